/*
 * Builds the hot-key list data shared by the pick forms, runs the reserved-key question, and hands
 * the hook library's key entry to a form. CountHotKeyUsage produces the HotKeyUsage that
 * HotKeyListItems turns into rows and that the models use to refuse Global keys; SplitHotKeyItem
 * takes a row apart again for drawing. SecondWindowPublisher keeps one flag so that Unpublish
 * restores the main window only after a Publish, and it pushes each change to the hooks with
 * UpWindow2.
 */
#include "dialogs/hot_key_list.h"

#include <algorithm>

#include "core/hook_library.h"
#include "core/message_box.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record.h"

HotKeyUsage CountHotKeyUsage(const ActivationTable& table, GlobalUseRule rule) {
    HotKeyUsage usage;
    // A negative or oversized Count is clamped, so the loop never reads past kMaxMacros entries.
    const int count = std::clamp<int>(table.Count, 0, kMaxMacros);
    for (int i = 0; i < count; ++i) {
        const std::uint16_t code = table.HotKeys[i];
        if (code > kLastHotKeyCode) continue;  // timed, TypeKey, Window Title, none
        // Counted before the except check, so a moved macro still shows in its row's count.
        ++usage.macros[code];
        // except is 1-based: entry i matches when i + 1 equals it, and 0 matches no entry.
        if (i + 1 == rule.except) continue;
        const auto kind = static_cast<MacroKind>(table.Kinds[i]);
        const bool system = kind == MacroKind::System && rule.systemMacros;
        if (kind == MacroKind::Global || kind == MacroKind::PopupMenu || system) usage.globalInUse[code] = true;
    }
    return usage;
}

std::string HotKeyListItem(std::uint16_t code, const HotKeyUsage& usage) {
    std::string item = HotKeyName(code);
    // A code past the list reads no count and shows "(Not in Use)".
    const int n = code <= kLastHotKeyCode ? usage.macros[code] : 0;
    if (n == 0) return item + "  (Not in Use)";
    if (n == 1) return item + "  (1 macro in use)";
    return item + "  (" + std::to_string(n) + " macros in use)";
}

std::vector<std::string> HotKeyListItems(const HotKeyUsage& usage) {
    std::vector<std::string> items;
    items.reserve(kHotKeyCount);
    // Codes are pushed from 0 upward without gaps, so a row's index equals its code.
    for (std::uint16_t code = 0; code <= kLastHotKeyCode; ++code) items.push_back(HotKeyListItem(code, usage));
    return items;
}

HotKeyItemParts SplitHotKeyItem(std::string_view item) {
    const auto open = item.find('(');
    if (open == std::string_view::npos) return {std::string(item), ""};
    // For "Ctrl+A  (3 macros in use)", the name becomes "Ctrl+A" after at most two trailing blanks
    // are dropped, and the note becomes "3 macros in use".
    std::string_view name = item.substr(0, open);
    // The name is followed by two blanks before the note.
    for (int i = 0; i < 2 && !name.empty() && name.back() == ' '; ++i) name.remove_suffix(1);
    std::string_view note = item.substr(open + 1);
    // Without a closing parenthesis the note keeps the rest of the text.
    if (const auto close = note.find(')'); close != std::string_view::npos) note = note.substr(0, close);
    return {std::string(name), std::string(note)};
}

bool IsReservedHotKey(std::uint16_t code) {
    static constexpr std::uint16_t kReserved[] = {89, 185, 233, 557, 558, 559, 566, 571, 590, 607};
    return std::find(std::begin(kReserved), std::end(kReserved), code) != std::end(kReserved);
}

bool CheckBad(std::uint16_t code, MessageBoxes& boxes) {
    // A code that is not reserved passes without asking.
    if (!IsReservedHotKey(code)) return true;
    const std::string name = HotKeyName(code);
    return boxes.AskYesNo("Warning", name + " may be used internally by Windows 95, 98 or NT. " +
                                         " This may cause the hot key not to function correctly." +
                                         " Would you still like to use " + name + "?");
}

void SecondWindowPublisher::Publish(WindowId form) {
    SetSecondWindow(table_, form);
    // The table is updated before UpWindow2 hands it to the hooks.
    table_.UseSecondWindow = 1;
    hooks_.UpWindow2(table_);
    published_ = true;
}

void SecondWindowPublisher::Unpublish() {
    // Without an earlier Publish nothing is sent, so the destructor and repeated focus losses do
    // nothing.
    if (!published_) return;
    SetSecondWindow(table_, table_.MainWindow);
    table_.UseSecondWindow = 0;
    hooks_.UpWindow2(table_);
    published_ = false;
}

std::optional<std::string> EntryTextForCode(std::uint32_t code) {
    // A code above kLastHotKeyCode gives nullopt; the narrowing to 16 bits happens only after that
    // check.
    if (code > kLastHotKeyCode) return std::nullopt;
    return HotKeyName(static_cast<std::uint16_t>(code));
}
