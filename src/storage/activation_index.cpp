/*
 * Copies fields of macro records into the ActivationTable and the per-macro Settings, and passes
 * changes to the hook library. Record numbers k run from 1, stored at index k - 1; any k outside
 * 1..kMaxMacros is ignored. SetHotKeys rebuilds the hot-key flags from scratch and then publishes
 * them with UpKeys.
 */
#include "storage/activation_index.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

constexpr std::size_t kTableScopeLength = 20;

}  // namespace

void SetHotKeys(ActivationTable& table, HookLibrary& hooks) {
    // Clearing first means keys of macros that were deleted or deactivated since the last call no
    // longer count as in use.
    std::memset(table.KeyInUse, 0, sizeof(table.KeyInUse));
    table.HasTypeKeys = 0;
    // A damaged Count cannot index past the arrays, and a negative one gives no entries.
    const int count = std::clamp(table.Count, 0, kMaxMacros);
    for (int i = 0; i < count; ++i) {
        const std::uint16_t code = table.HotKeys[i];
        // This holds for any TypeKey macro, active or not.
        if (code == HK_TYPEKEY) table.HasTypeKeys = 1;
        // A damaged record may carry any number; only real hot keys have a byte.
        if (table.Actives[i] == 1 && code <= kLastHotKeyCode) table.KeyInUse[code] = 1;
    }
    hooks.UpKeys(table);
}

void FillTableEntry(ActivationTable& table, int k, const MacroRecord& record) {
    if (!IsIndexEntry(k)) return;
    // Record 1 lives at index 0.
    const int i = k - 1;
    table.Kinds[i] = KindOf(record);
    // The scope text is cut to its first 20 characters (kTableScopeLength) before it is stored.
    WriteShortString(table.ScopeTexts[i], ReadShortString(record.ScopeText).substr(0, kTableScopeLength));
    table.Actives[i] = record.Active;
    table.HotKeys[i] = HotKeyCodeOf(record);
    table.TopMost[i] = record.TopMostOnly;
}

void FillSettingsEntry(Settings& settings, int k, const MacroRecord& record) {
    if (!IsIndexEntry(k)) return;
    SetNickname(settings, k, ReadShortString(record.Nickname));
    SetTypeKeyText(settings, k, ReadShortString(record.TypeKeyText));
}

void TpwUpItem(HookLibrary& hooks, const ActivationTable& table, int k) {
    if (!IsIndexEntry(k)) return;
    // The 16-bit cast cannot truncate, because the guard above keeps k within 1..kMaxMacros.
    hooks.UpItem(table, static_cast<std::uint16_t>(k));
}

void TpwUpNumKeys(HookLibrary& hooks, const ActivationTable& table) { hooks.UpNumKeys(table); }
