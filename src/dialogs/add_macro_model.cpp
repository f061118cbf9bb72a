/*
 * Turns an activation choice into the form's layout and checks a choice before a writing button
 * hands the macro on. Arrange is static and only picks which fields and buttons are on. The
 * constructor counts hot-key usage over the table once. CheckWriting, with CheckBuildMenu for
 * popup menus, uses that count to refuse keys, asks the reserved-key question through the boxes
 * and writes the activation into the caller's record. A refusal comes back as message text; a No
 * to the question comes back as `declined` with no message.
 */
#include "dialogs/add_macro_model.h"

#include <algorithm>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Strips blanks only, not tabs: for "  ab  " first is 2 and the last non-blank is 3, so substr(2,
// 2) gives "ab"; an empty or all-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr const char* kNoKey = "No hot key selected.  Please select one.";

}  // namespace

// Every choice starts with the script editor enabled and the "Enter Directly" caption; only
// PopupMenu turns the editor off and renames the button.
AddMacroModel::Arrangement AddMacroModel::Arrange(Choice choice) {
    Arrangement a;
    a.enterCaption = "Enter Directly";
    a.scriptEditor = true;
    switch (choice) {
        case Choice::HotKey: a.keyList = a.capture = true; break;
        case Choice::TypeKey:
            a.textField = a.capture = true;
            a.textLabel = "TypeKey Name";
            a.textLimit = 10;
            break;
        case Choice::WindowTitle:
            // Capture would get neither the title nor its code: it is not offered here.
            a.textField = true;
            a.textLabel = "Window Title";
            a.textLimit = 20;
            break;
        case Choice::Timed:
        // Timed and None keep only the defaults: no key list, no text field and no capture.
        case Choice::None: break;
        case Choice::PopupMenu:
            a.keyList = true;
            a.scriptEditor = false;
            a.enterCaption = "Build Menu";
            break;
    }
    return a;
}

// hasUserMacros_ becomes true as soon as any of the first Count kinds, with Count clamped to
// 0..kMaxMacros, differs from 5; an empty table leaves it false.
AddMacroModel::AddMacroModel(const ActivationTable& table) : usage_(CountHotKeyUsage(table)) {
    for (int k = 1; k <= std::clamp(table.Count, 0, kMaxMacros); ++k)
        hasUserMacros_ = hasUserMacros_ || table.Kinds[k - 1] != 5;
}

std::optional<std::string> AddMacroModel::CheckBuildMenu(std::optional<std::uint16_t> code, MessageBoxes& boxes,
                                                         bool& declined) const {
    declined = false;
    // Checked before the key, so this refusal is shown even when no key is picked.
    if (!hasUserMacros_) return "No macros have been defined yet.  A popup menu is created with existing macros.";
    if (!code || *code > kLastHotKeyCode) return kNoKey;
    if (usage_.globalInUse[*code])
        return "Selected Hot Key is already either a GLOBAL or Popup Menu Hot Key.  Hot Key cannot be added.";
    // declined true means the user answered No; the result is still nullopt, so the caller shows
    // nothing and the form stays open.
    declined = !CheckBad(*code, boxes);
    return std::nullopt;
}

std::optional<std::string> AddMacroModel::CheckWriting(Choice choice, std::optional<std::uint16_t> code,
                                                       const std::string& text, MacroRecord& record,
                                                       MessageBoxes& boxes, bool& declined) const {
    declined = false;
    // Trimmed once here; only the TypeKey and Window Title branches read it.
    const std::string trimmed = Trimmed(text);
    switch (choice) {
        case Choice::HotKey:
            if (!code || *code > kLastHotKeyCode) return kNoKey;
            declined = !CheckBad(*code, boxes);
            // The code is stored only when it is not reserved or the user said Yes, so a No leaves
            // the record untouched.
            if (!declined) SetHotKeyCode(record, *code);
            return std::nullopt;
        case Choice::TypeKey:
            if (trimmed.empty()) return "No TypeKey name entered.";
            // The trimmed name is cut to 10 characters, the same limit Arrange gives this text
            // field.
            WriteShortString(record.TypeKeyText, trimmed.substr(0, 10));
            SetHotKeyCode(record, HK_TYPEKEY);
            return std::nullopt;
        case Choice::WindowTitle:
            if (trimmed.empty()) return "No Window title has been entered.";
            // The trimmed title is cut to 30 characters before it is stored.
            WriteShortString(record.ScopeText, trimmed.substr(0, 30));
            SetHotKeyCode(record, HK_WINDOWTITLE);
            return std::nullopt;
        case Choice::Timed: SetHotKeyCode(record, HK_TIMED); return std::nullopt;
        case Choice::None: SetHotKeyCode(record, HK_NONE); return std::nullopt;
        case Choice::PopupMenu: {
            auto refusal = CheckBuildMenu(code, boxes, declined);
            // A refusal may mean there is no code at all, so *code is read only when
            // CheckBuildMenu passed every check and the question was not declined.
            if (!refusal && !declined) SetHotKeyCode(record, *code);
            return refusal;
        }
    }
    // Reached only for a value outside the six enumerators, which then passes without writing
    // anything.
    return std::nullopt;
}
