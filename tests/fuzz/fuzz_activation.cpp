// Arbitrary bytes as a macro record read from a file (schedules, popup menus,
// TypeKey texts) and as characters typed by the user: the scheduler's rules and
// descriptions, the menu model, Quick Info, "Set Schedule" and TypeKey recognition
// must take any value without reading outside a field or failing.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "activation/popup_menu_model.h"
#include "activation/schedule_dialog_model.h"
#include "activation/scheduler.h"
#include "activation/text_compare.h"
#include "activation/type_keys.h"
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto table = std::make_unique<ActivationTable>();
    static const auto settings = std::make_unique<Settings>();

    MacroRecord record{};
    std::memcpy(&record, data, std::min(size, sizeof record));
    const std::string typed(reinterpret_cast<const char*>(data) + std::min(size, sizeof record),
                            size - std::min(size, sizeof record));

    static_cast<void>(GetSched(record));
    static_cast<void>(QuickInfoText(record));
    static_cast<void>(NicknameColumnText(record));
    static_cast<void>(ScriptColumnText(record));
    const PopupMenuOptions options = MenuOptionsOf(record);
    static_cast<void>(IconGeometry(static_cast<int>(MenuItemsToShow(record, kMaxMacros).size()), options.iconSize));

    TimerEntry entry = EntryOf(1, record, 46000.25);
    const CheckMoment last = MomentOf(FromDateTime(46000.99));
    const CheckMoment now = MomentOf(FromDateTime(46001.01));
    static_cast<void>(EntryFires(entry, last, now, static_cast<std::uint32_t>(size) * 60u));

    LocalTime today = FromDateTime(46000.5);
    MacroRecord updated = record;
    static_cast<void>(SetScheduleModel::FromRecord(record).Update(updated, today));

    // The record as the one TypeKey of the file, under options taken from its reserved bytes.
    std::memset(table.get(), 0, sizeof(ActivationTable));
    table->Count = 1;
    table->HotKeys[0] = HK_TYPEKEY;
    table->Actives[0] = 1;
    table->Kinds[0] = KindOf(record);
    std::memcpy(table->ScopeTexts[0], record.ScopeText, sizeof table->ScopeTexts[0]);
    SetTypeKeyText(*settings, 1, ReadShortString(record.TypeKeyText));
    settings->UseSuffix = record.Reserved98[0] & 1;
    settings->CaseSensitive = record.Reserved98[0] & 2;
    settings->SolitaryUsage = record.Reserved98[0] & 4;
    std::memcpy(settings->PrefixKeys, record.Reserved98, sizeof settings->PrefixKeys);
    const TypeKeyOptions typeKeyOptions = TypeKeyOptionsOf(*settings);
    std::string buffer;
    for (char c : typed) {
        if (!IsTypeKeyChar(c)) {
            buffer.clear();
            continue;
        }
        AppendTyped(buffer, c, typeKeyOptions);
        if (buffer.size() > kMaxTypedText) __builtin_trap();
        const TypeKeyMatches matches = MatchTypeKeys(buffer, typeKeyOptions, *table, *settings);
        if (!matches.records.empty())
            static_cast<void>(ChooseTypeKey(matches, *table, UpperCase(buffer), UpperCase(typed)));
    }
    return 0;
}
