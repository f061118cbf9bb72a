#include "activation/type_keys.h"

#include <algorithm>
#include <cstring>

#include "activation/dispatcher.h"
#include "activation/refusal_texts.h"
#include "activation/text_compare.h"
#include "core/messages.h"
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {


constexpr std::size_t kTypedKeep = 10;
constexpr std::uint8_t kBackspaceKey = 0x08;
constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr std::uint32_t kSettleMs = 100;

constexpr std::uint16_t KindValue(MacroKind kind) { return static_cast<std::uint16_t>(kind); }

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TypeKeyOptions TypeKeyOptionsOf(const Settings& settings) {
    TypeKeyOptions options;
    options.useSuffix = settings.UseSuffix != 0;
    options.prefixKeys = ReadShortString(settings.PrefixKeys);
    options.caseSensitive = settings.CaseSensitive != 0;
    options.solitaryUsage = settings.SolitaryUsage != 0;
    return options;
}

bool AllTypeKeyChars(const std::string& text) { return std::all_of(text.begin(), text.end(), IsTypeKeyChar); }

void AppendTyped(std::string& typedText, char c, const TypeKeyOptions& options) {
    typedText.push_back(c);
    const std::size_t keep = std::min(options.prefixKeys.size() + kTypedKeep, kMaxTypedText);
    if (typedText.size() > keep) typedText.erase(0, typedText.size() - keep);
}

TypeKeyMatches MatchTypeKeys(const std::string& typedText, const TypeKeyOptions& options, const ActivationTable& table,
                             const Settings& settings) {
    TypeKeyMatches matches;
    const std::string prefix = options.useSuffix ? std::string() : options.prefixKeys;
    if (!prefix.empty() && !Contains(typedText, prefix)) return matches;
    const std::string typed = options.caseSensitive ? typedText : UpperCase(typedText);
    const bool whole = options.solitaryUsage || options.useSuffix;

    const int count = std::clamp(table.Count, 0, kMaxMacros);
    for (int k = 1; k <= count && matches.records.size() < kMaxTypeKeyMatches; ++k) {
        if (table.HotKeys[k - 1] != HK_TYPEKEY || table.Actives[k - 1] != 1) continue;
        const std::string text = TypeKeyTextOf(settings, k);
        // An empty abbreviation would fire on every character typed.
        if (text.empty()) continue;
        std::string wanted = prefix + text;
        if (!options.caseSensitive) wanted = UpperCase(wanted);
        if (whole ? typed != wanted : !EndsWith(typed, wanted)) continue;
        matches.records.push_back(k);
        const std::uint16_t kind = table.Kinds[k - 1];
        matches.anyGlobal |= kind == KindValue(MacroKind::Global);
        matches.anyWindow |= kind == KindValue(MacroKind::Window);
        matches.anyProgram |= kind == KindValue(MacroKind::Program);
    }
    return matches;
}

TypeKeyIndex TypeKeyIndexOf(const ActivationTable& table, const Settings& settings) {
    const TypeKeyOptions options = TypeKeyOptionsOf(settings);
    const std::string prefix = options.useSuffix ? std::string() : options.prefixKeys;
    std::vector<std::string> endings;
    const int count = std::clamp(table.Count, 0, kMaxMacros);
    for (int k = 1; k <= count; ++k) {
        if (table.HotKeys[k - 1] != HK_TYPEKEY || table.Actives[k - 1] != 1) continue;
        const std::string text = TypeKeyTextOf(settings, k);
        if (text.empty()) continue;
        endings.push_back(options.caseSensitive ? prefix + text : UpperCase(prefix + text));
    }
    return BuildTypeKeyIndex(endings, options.useSuffix, options.caseSensitive);
}

// A scoped match whose window or program is not in front gives way to the next
// choice, so the same abbreviation can be global elsewhere.
int ChooseTypeKey(const TypeKeyMatches& matches, const ActivationTable& table, const std::string& upperTitle,
                  const std::string& upperProgram) {
    const auto firstOf = [&](MacroKind kind, const std::string& where) {
        for (int k : matches.records) {
            if (table.Kinds[k - 1] != KindValue(kind)) continue;
            if (kind == MacroKind::Global) return k;
            if (!where.empty() && Contains(where, UpperCase(ScopeTextOf(table, k)))) return k;
        }
        return 0;
    };
    if (matches.anyWindow)
        if (const int k = firstOf(MacroKind::Window, upperTitle); k > 0) return k;
    if (matches.anyProgram)
        if (const int k = firstOf(MacroKind::Program, upperProgram); k > 0) return k;
    if (matches.anyGlobal) return firstOf(MacroKind::Global, std::string());
    return 0;
}

int BackspaceCount(const TypeKeyOptions& options, const std::string& typeKeyText) {
    const std::size_t before = options.useSuffix ? 1 : options.prefixKeys.size();
    return static_cast<int>(before + typeKeyText.size());
}

// The events queued so far were watched with the old index: one of them could complete a
// TypeKey the library did not know, and replayed later it would fire late and erase newer
// text. They are dropped, and the typed text starts a new word.
bool TypeKeys::PublishIndex() {
    const TypeKeyIndex index = TypeKeyIndexOf(parts_.table, parts_.settings);
    if (published_ && std::memcmp(&index, &publishedIndex_, sizeof index) == 0) return false;
    parts_.hooks.UpTypeKeys(index);
    publishedIndex_ = index;
    published_ = true;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    while (parts_.hooks.TakeTypedEvent(wParam, lParam)) {}
    typedText_.clear();
    return true;
}

void TypeKeys::OnTypeKeyChar(std::uint32_t wParam, std::int32_t lParam) {
    if (wParam != kTypedEventsWaiting) {
        OnTypedEvent(wParam, lParam);
        return;
    }
    // A change the program made without republishing shows here at the latest.
    PublishIndex();
    TakeTypedEvents();
}

// One at a time: a TypeKey started by one event pumps messages, and the events queued while it
// erases its abbreviation must meet `starting_` as their own messages did.
void TypeKeys::TakeTypedEvents() {
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
    while (parts_.hooks.TakeTypedEvent(wParam, lParam)) OnTypedEvent(wParam, lParam);
}

void TypeKeys::OnTypedEvent(std::uint32_t wParam, std::int32_t lParam) {
    // Characters typed while an abbreviation is being erased belong to no abbreviation.
    if (starting_) return;
    if (parts_.table.Count <= 0 || parts_.table.HasTypeKeys == 0) return;
    if (wParam == 1) {
        typedText_.clear();
        return;
    }
    parts_.dispatcher.SetCapsLockWasOn(wParam == 2);
    const TypeKeyOptions options = TypeKeyOptionsOf(parts_.settings);
    const char c = static_cast<char>(lParam & 0xFF);
    if (IsTypeKeyChar(c)) {
        AppendTyped(typedText_, c, options);
        if (!options.useSuffix) TestIt();
        return;
    }
    if (c == kBackspace) {
        if (!typedText_.empty()) typedText_.pop_back();
        return;
    }
    if (options.useSuffix && (c == ' ' || c == kEnter)) TestIt();
    typedText_.clear();
}

void TypeKeys::TestIt() {
    const TypeKeyOptions options = TypeKeyOptionsOf(parts_.settings);
    const TypeKeyMatches matches = MatchTypeKeys(typedText_, options, parts_.table, parts_.settings);
    if (matches.records.empty()) return;
    // The refused abbreviation stays unfired: later keys must not fire it and erase newer text.
    if (Refused()) {
        typedText_.clear();
        return;
    }

    const WindowId foreground = parts_.windows.Foreground();
    const std::string title = foreground != 0 ? UpperCase(parts_.windows.WindowTitle(foreground)) : std::string();
    const std::string program =
        matches.anyProgram && foreground != 0 ? UpperCase(parts_.windows.ProgramOfWindow(foreground)) : std::string();
    const int k = ChooseTypeKey(matches, parts_.table, title, program);
    if (k <= 0) return;
    parts_.dispatcher.SetTargetWindow(foreground);
    Start(k, options);
}

bool TypeKeys::Refused() {
    if (RefusedByPopupOrCapture(parts_)) return true;
    if (parts_.flags.inPause) {
        parts_.messages.DoAMessage("Warning", kPauseText);
        return true;
    }
    // Erasing the abbreviation while another macro types would cut into its text, and
    // nothing would play after it.
    return parts_.player.MacroRunning();
}

void TypeKeys::Start(int k, const TypeKeyOptions& options) {
    typedText_.clear();
    Dispatcher& dispatcher = parts_.dispatcher;
    // An unreadable file would play the previous macro: nothing is erased or played.
    if (!parts_.records.ReadRecord(k, dispatcher.RunRecord())) return;
    dispatcher.SetMacroInHand(k);
    parts_.table.MacroInUse = 1;
    parts_.hooks.UpInUse(parts_.table);

    starting_ = true;
    const int backspaces = BackspaceCount(options, TypeKeyTextOf(parts_.settings, k));
    for (int i = 0; i < backspaces; ++i) {
        PressAndRelease(kBackspaceKey);
        parts_.pump.PumpPending();
    }
    // The target must have handled the Backspaces before the macro's own keys arrive.
    const std::uint32_t start = parts_.clock.TickCount();
    for (std::uint32_t elapsed = 0; elapsed < kSettleMs; elapsed = parts_.clock.TickCount() - start)
        parts_.pump.PumpPendingWithin(kSettleMs - elapsed);
    // Keys typed meanwhile belong to no abbreviation, queued or not.
    TakeTypedEvents();
    starting_ = false;

    dispatcher.IntoProgram();
    PressAndRelease(kExecuteKey);
    parts_.timers.Start(DispatchTimer::Clear);
    typedText_.clear();
}

void TypeKeys::PressAndRelease(std::uint8_t virtualKey) {
    const std::uint8_t scan = parts_.layout.ScanCodeOf(virtualKey);
    parts_.input.KeyEvent(virtualKey, scan, false);
    parts_.input.KeyEvent(virtualKey, scan, true);
}
