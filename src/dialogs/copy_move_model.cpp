/*
 * Checks and applies a new activation for a copied or moved macro. The constructor counts hot-key
 * usage once, leaving system macros out of the Global marks and, for a move, the moved macro
 * itself; it also notes whether macro k has kind 4. Apply first rejects any choice that Allows
 * forbids for such a macro, then checks the text or the key and writes the activation into the
 * record. Its Outcome carries done, a message to show and the field the message concerns.
 */
#include "dialogs/copy_move_model.h"

#include <algorithm>
#include <string_view>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Strips blanks only: "  ab  " gives "ab", and an all-blank entry gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool IsTypeKeyNameChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // The view is built from the literal without its terminator, so a '\0' character is not found
    // and is refused.
    return std::string_view("!#$%&*+,-./;<=>?@^_").find(c) != std::string_view::npos;
}

// Only Global and popup-menu macros block a Global copy here; a moved macro does not block itself.
CopyMoveModel::CopyMoveModel(const ActivationTable& table, int k, bool move)
    : usage_(CountHotKeyUsage(table, {.systemMacros = false, .except = move ? k : 0})),
      move_(move),
      popupMenu_(k >= 1 && k <= table.Count && table.Kinds[k - 1] == 4) {}

bool CopyMoveModel::Allows(Choice choice) const {
    // True for every choice unless macro k has kind 4.
    return !popupMenu_ || choice == Choice::HotKey || choice == Choice::None;
}

CopyMoveModel::Outcome CopyMoveModel::Apply(Choice choice, std::optional<std::uint16_t> code, const std::string& entry,
                                            MacroRecord& record, MessageBoxes& boxes) const {
    if (!Allows(choice)) return {false, "A popup menu can only be given a hot key or none.", 0};
    const std::string text = Trimmed(entry);
    switch (choice) {
        // An all-default Outcome: not done and no message; the view then runs its schedule dialog.
        case Choice::Timed: return {};  // the view's schedule dialog
        case Choice::None: SetHotKeyCode(record, HK_NONE); return {true, "", 0};
        case Choice::TypeKey:
            if (text.empty()) return {false, "No TypeKey name was entered.", 1};
            // Only outer blanks were trimmed, so "Run Me" is refused for the blank inside it.
            if (!std::all_of(text.begin(), text.end(), IsTypeKeyNameChar))
                return {false,
                        "The TypeKey name has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 "
                        "and ' ! @ # $ % ^ & _ = < > ? . ; , * - / +",
                        1};
            SetHotKeyCode(record, HK_TYPEKEY);
            // The whole trimmed text was checked, but only its first 10 characters are stored.
            WriteShortString(record.TypeKeyText, text.substr(0, 10));
            return {true, "", 0};
        case Choice::WindowTitle:
            if (text.empty()) return {false, "No Window Title was entered.", 1};
            SetHotKeyCode(record, HK_WINDOWTITLE);
            WriteShortString(record.ScopeText, text.substr(0, 30));
            return {true, "", 0};
        case Choice::HotKey: break;
    }
    // Only HotKey reaches here.
    if (!code || *code > kLastHotKeyCode) return {false, "No hot key selected.  Please select one.", 0};
    // Only a record of kind 1 or 4 is checked against the marks; records of other kinds may take a
    // marked code.
    const std::uint16_t kind = KindOf(record);
    if ((kind == 1 || kind == 4) && usage_.globalInUse[*code])
        return {false,
                std::string("A \"GLOBAL\" or \"POPUP MENU\" hot key already exists for this selection. The \"") +
                    (move_ ? "MOVE" : "COPY") + "\" did not take place.",
                0};
    // A No returns a not-done Outcome with no message, so the form stays open without an error.
    if (!CheckBad(*code, boxes)) return {};
    SetHotKeyCode(record, *code);
    return {true, "", 0};
}
