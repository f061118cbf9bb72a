/*
 * Validates a wizard page before the wizard moves on. CheckPage first tries the pages every wizard
 * shares (activation, scope, window title, menu choice, nickname) and passes any other page to the
 * task checks. Each refusal names a message and the WizField that should take the focus; an empty
 * message means the page stays and no further box appears. Some checks change the values: the
 * hot-key check can narrow the scope after a Yes answer. File and folder checks ask WizardFiles
 * and trim paths first.
 */
#include "wizards/page_checks.h"

#include "activation/activation_dialog_models.h"
#include "core/message_box.h"

using namespace wizard_text;

namespace {

// The field is stored as its int value, so the caller can set the focus on that field.
Refusal Refuse(const char* message, WizField field) { return Refusal{message, static_cast<int>(field)}; }
// The page stays without a second message; the focus goes back to `field`.
Refusal Stay(WizField field) { return Refusal{"", static_cast<int>(field)}; }

// Text that WholeNumber rejects fails, as does any number below low. With low 1, "0" fails and "1"
// passes.
bool NumberAtLeast(const std::string& text, int low) {
    const std::optional<int> n = WholeNumber(text);
    return n && *n >= low;
}

bool NumberWithin(const std::string& text, int low, int high) {
    const std::optional<int> n = WholeNumber(text);
    return n && *n >= low && *n <= high;
}

// Drops a single trailing backslash only: "C:\Data\" becomes "C:\Data".
std::string WithoutTrailingBackslash(std::string path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

bool FileThere(WizardFiles& files, const std::string& path) {
    // The path is trimmed both for the emptiness test and for the lookup; the file counts as
    // present when ShortPath yields a value.
    return !Trimmed(path).empty() && files.ShortPath(Trimmed(path)).has_value();
}

// A file field: empty, then missing.
std::optional<Refusal> NeedFile(WizardFiles& files, const std::string& path, const char* missing, WizField field,
                                const char* empty = kNoFileName) {
    // Emptiness is tested before existence, so an empty field gets the `empty` message and not the
    // missing-file message.
    if (Trimmed(path).empty()) return Refuse(empty, field);
    if (!FileThere(files, path)) return Refuse(missing, field);
    return std::nullopt;
}

std::optional<Refusal> NeedFolder(WizardFiles& files, const std::string& path, WizField field) {
    if (Trimmed(path).empty()) return Refuse(kNoFolder, field);
    // The trimmed path loses one trailing backslash before FolderExists sees it.
    if (!files.FolderExists(WithoutTrailingBackslash(Trimmed(path)))) return Refuse(kMissingFolder, field);
    return std::nullopt;
}

std::optional<Refusal> NeedTokenTitle(const std::string& title, WizField field) {
    if (Trimmed(title).empty()) return Refuse(kNoWindowTitle, field);
    // Emptiness is tested on the trimmed title, but FitsInToken gets the title untrimmed.
    if (!FitsInToken(title)) return Refuse(kTitleInToken, field);
    return std::nullopt;
}

std::optional<Refusal> CheckHotKey(WizardValues& v, CheckContext& c) {
    // An index outside 0..kHotKeyCount-1 means no hot key was picked from the list.
    if (v.hotKeyCode < 0 || v.hotKeyCode >= kHotKeyCount) return Refuse(kNoHotKey, WizField::HotKeyList);
    // Set back to true on every check, so the outcome of an earlier conflict answer does not carry
    // over to a key that is free.
    v.allProgramsEnabled = true;
    if (!c.usage.globalInUse[static_cast<std::size_t>(v.hotKeyCode)]) return std::nullopt;
    // For kinds 7 and 25 a key already used globally is refused outright, with no question asked.
    if (v.kind == 7 || v.kind == 25) return Refuse(kMenuNeedsGlobal, WizField::HotKeyList);
    // No keeps the page with no second message and the focus on the hot-key list.
    if (!c.boxes.AskYesNo("Warning", kGlobalConflict)) return Stay(WizField::HotKeyList);
    v.allProgramsEnabled = false;
    // Yes keeps the key but turns off the all-programs choice and narrows the scope to a window.
    v.scope = Scope::Window;
    return std::nullopt;
}

std::optional<Refusal> CheckActivationDetails(WizardValues& v, CheckContext& c) {
    switch (v.activation) {
        case Activation::HotKey: return CheckHotKey(v, c);
        case Activation::TypeKey:
            if (Trimmed(v.typeKeyName).empty()) return Refuse(kNoTypeKey, WizField::TypeKeyName);
            return std::nullopt;
        case Activation::Timed: {
            // The schedule is tried on a scratch record, so the check leaves no trace. The error's
            // field is an offset: field 2 maps to ScheduleBase + 2.
            MacroRecord scratch{};
            if (auto error = v.schedule.Update(scratch, c.today))
                return Refusal{error->message, static_cast<int>(WizField::ScheduleBase) + error->field};
            return std::nullopt;
        }
        // None and WindowTitle activations need nothing more on this page.
        default: return std::nullopt;
    }
}

std::optional<Refusal> CheckScopeTarget(const WizardValues& v) {
    // A window scope needs a title, a program scope needs a typed name or a chosen entry depending
    // on programFromList, and All Programs passes.
    if (v.scope == Scope::Window) {
        if (Trimmed(v.scopeTitle).empty()) return Refuse(kNoWindowTitle, WizField::ScopeTitle);
        return std::nullopt;
    }
    if (v.scope != Scope::Program) return std::nullopt;
    if (!v.programFromList && Trimmed(v.programExe).empty()) return Refuse(kNoProgramName, WizField::ProgramExe);
    if (v.programFromList && v.installedProgramEntry.empty()) return Refuse(kNoProgramChosen, WizField::ProgramList);
    return std::nullopt;
}

std::optional<Refusal> CheckMenuChoice(const WizardValues& v, const CheckContext& c) {
    if (!v.addToMenu) return std::nullopt;
    // The chosen menu is found by its record. If no listed menu has that record, the refusal is
    // that no menu was chosen.
    for (const MenuChoice& menu : c.menus) {
        if (menu.record != v.menuRecord) continue;
        // The new macro joins the chosen menu; a full one could not take it.
        if (menu.itemCount >= 36) return Refuse(kPopupMenuFull, WizField::MenuList);
        return std::nullopt;
    }
    return Refuse(kNoPopupMenu, WizField::MenuList);
}

std::optional<Refusal> CheckNickname(const WizardValues& v) {
    // Emptiness is judged on the trimmed nickname.
    if (Trimmed(v.nickname).empty()) return Refuse(kNoNickname, WizField::Nickname);
    // The reminder's "<MACDEL:" names the macro by its nickname.
    if (v.kind == 10 && v.flag && !FitsInToken(Trimmed(v.nickname)))
        return Refuse(kNicknameInToken, WizField::Nickname);
    return std::nullopt;
}

std::optional<Refusal> CheckCommonPage(int page, WizardValues& v, CheckContext& c, bool& known) {
    // known is set first and cleared only in the default case, so CheckPage can tell a shared page
    // that passed from a page this switch does not handle.
    known = true;
    switch (page) {
        case 3: return CheckActivationDetails(v, c);
        case 8: return CheckScopeTarget(v);
        case 37:
            if (Trimmed(v.activationTitle).empty()) return Refuse(kNoWindowTitle, WizField::ActivationTitle);
            return std::nullopt;
        case 9: return CheckMenuChoice(v, c);
        case 10: return CheckNickname(v);
        default: known = false; return std::nullopt;
    }
}

std::optional<Refusal> CheckFileManagement(const WizardValues& v, WizardFiles& files) {
    // Choice 0 needs an existing folder, choice 1 only a non-empty folder name, and any other
    // choice an existing file. Choices 2 and 3 also need a second name.
    switch (v.choice) {
        case 0: return NeedFolder(files, v.path, WizField::Path);
        case 1:
            if (Trimmed(v.path).empty()) return Refuse(kNoFolder, WizField::Path);
            return std::nullopt;
        default: {
            if (auto error = NeedFile(files, v.path, kMissingFile, WizField::Path)) return error;
            if ((v.choice == 2 || v.choice == 3) && Trimmed(v.path2).empty())
                return Refuse("No new file name specified.  Please correct.", WizField::Path2);
            return std::nullopt;
        }
    }
}

std::optional<Refusal> CheckPositions(const WizardValues& v, const char* first, const char* second, int low) {
    // The first number is checked first, so with low 1 a "0" in number1 gives the first message
    // even when number2 is bad too.
    if (!NumberAtLeast(v.number1, low)) return Refuse(first, WizField::Number1);
    if (!NumberAtLeast(v.number2, low)) return Refuse(second, WizField::Number2);
    return std::nullopt;
}

std::optional<Refusal> CheckTaskPage(int page, WizardValues& v, CheckContext& c) {
    WizardFiles& files = c.files;
    switch (page) {
        case 12:
            // Choice 0 needs text; the text is not trimmed, so spaces alone pass. Any other choice
            // needs an existing file, and an empty path gets the missing-file message.
            if (v.choice == 0) {
                if (v.text.empty()) return Refuse(kNoText, WizField::Text);
                return std::nullopt;
            }
            if (!FileThere(files, v.path)) return Refuse(kMissingFile, WizField::Path);
            return std::nullopt;
        case 14:
            if (v.text.empty()) return Refuse(kNoText, WizField::Text);
            return std::nullopt;
        case 31:
            // The folder is checked only when flag is set.
            if (!v.flag) return std::nullopt;
            return NeedFolder(files, v.folder, WizField::Folder);
        case 32:
            // Only choice2 values 0 and 1 need anything; other values pass.
            if (v.choice2 == 0 && Trimmed(v.path).empty()) return Refuse(kNoProgramName, WizField::Path);
            if (v.choice2 == 1 && v.listText.empty()) return Refuse(kNoProgramChosen, WizField::List);
            return std::nullopt;
        case 33:
        // Pages 33 and 40 share the window-title check.
        case 40: return NeedTokenTitle(v.title, WizField::Title);
        case 34: return NeedFile(files, v.document, kMissingFile, WizField::Document);
        case 22:
            if (Trimmed(v.path).empty())
                return Refuse(v.choice == 0 ? "No web URL has been entered. Please enter one."
                                            : "No FTP URL has been entered. Please enter one.",
                              WizField::Path);
            return std::nullopt;
        case 18:
            if (v.dateFormat < 0)
                return Refuse("No date format has been selected. Please select one.", WizField::DateList);
            return std::nullopt;
        case 20:
            // Days are checked only for choice2 3 and above, and 0 passes.
            if (v.choice2 >= 3 && !NumberAtLeast(v.number1, 0))
                return Refuse("Invalid days specified. Please correct.", WizField::Number1);
            return std::nullopt;
        case 19:
            if (v.timeFormat < 0)
                return Refuse("No time format has been selected. Please select one.", WizField::TimeList);
            return std::nullopt;
        case 6:
            // Every choice except 1 needs a drive.
            if (v.choice != 1 && Trimmed(v.path).empty())
                return Refuse("A network drive has not been entered.", WizField::Path);
            return std::nullopt;
        case 29:
            // Choice 1 or the default logon skips both fields; otherwise the name is checked
            // before the password.
            if (v.choice == 1 || v.defaultLogon) return std::nullopt;
            if (Trimmed(v.logonName).empty())
                return Refuse("No logon name has been entered. Please correct.", WizField::LogonName);
            if (Trimmed(v.password).empty())
                return Refuse("No password has been entered. Please correct.", WizField::Password);
            return std::nullopt;
        case 26:
            if (v.text.empty()) return Refuse(kNoText, WizField::Text);
            // The untrimmed text must fit in a token; choice 1 also needs an existing WAV file.
            if (!FitsInToken(v.text)) return Refuse(kTextInToken, WizField::Text);
            if (v.choice == 1)
                return NeedFile(files, v.path, "Specified WAV file does not exist.  Please correct.", WizField::Path);
            return std::nullopt;
        case 49: return CheckFileManagement(v, files);
        case 28:
            if (v.listText.empty())
                return Refuse("A phone booke entry has not been selected. Please select one.", WizField::List);
            if (Trimmed(v.logonName).empty())
                return Refuse("No user name has been entered. Please correct.", WizField::LogonName);
            if (Trimmed(v.password).empty())
                return Refuse("No password has been entered. Please correct.", WizField::LogonName);
            return std::nullopt;
        case 16:
            if (v.listRow < 0)
                return Refuse("No display setting has been selected. Please select one.", WizField::List);
            return std::nullopt;
        case 15:
            if (v.listText.empty()) return Refuse("No printer has been selected. Please select one.", WizField::List);
            return std::nullopt;
        case 42:
            // A track number is checked only for choice 5, and 0 passes.
            if (v.choice == 5 && !NumberAtLeast(v.number1, 0))
                return Refuse("Invalid track specified. Please correct.", WizField::Number1);
            return std::nullopt;
        case 24: return NeedFile(files, v.path, "Specified AVI file does not exist.  Please correct.", WizField::Path);
        case 45:
            if (v.midiChoice < 0) return Refuse(kNoMidiChoice, WizField::List);
            return std::nullopt;
        case 46: return NeedFile(files, v.path, "Specified WAV file does not exist.  Please correct.", WizField::Path);
        case 23:
            // A bitmap has its own empty-name message. Positions are checked only for choice 3,
            // and each must be at least 1.
            if (auto error = NeedFile(files, v.path, "Specified bitmap file does not exist.  Please correct.",
                                      WizField::Path, "A bitmap name has not been entered. Please correct."))
                return error;
            if (v.choice != 3) return std::nullopt;
            return CheckPositions(v, "Invalid top position specified. Please correct.",
                                  "Invalid left position specified. Please correct.", 1);
        case 36:
            // Choices 0 and 1 check two positions and any other choice checks width and height; in
            // both cases 0 is allowed.
            if (v.choice <= 1)
                return CheckPositions(v, "Invalid top position specified. Please correct.",
                                      "Invalid left position specified. Please correct.", 0);
            return CheckPositions(v, "Invalid width specified. Please correct.",
                                  "Invalid height specified. Please correct.", 0);
        case 25:
            // With flag set, a row of the special-folder list is required; otherwise the typed
            // folder must exist.
            if (v.flag) {
                if (v.listRow < 0)
                    return Refuse("A special folder has not been selected. Please select one.", WizField::List);
                return std::nullopt;
            }
            return NeedFolder(files, v.path, WizField::Path);
        case 41:
            // Only choice 2 needs minutes, from 1 to 60 inclusive: 60 passes and 61 fails.
            if (v.choice == 2 && !NumberWithin(v.number1, 1, 60))
                return Refuse("Invalid minutes specified. Value must be between 1 and 60. Please correct.",
                              WizField::Number1);
            return std::nullopt;
        case 50:
            // A menu needs between 1 and 36 macros.
            if (v.menuItems.empty())
                return Refuse("No macros have been selected for the menu. Please correct.", WizField::List);
            if (v.menuItems.size() > 36) return Refuse(kTooManyMenuItems, WizField::List);
            return std::nullopt;
        case 64:
            if (v.combined.empty())
                return Refuse("No macro commands have been moved over to form the new macro.", WizField::List);
            // Every nickname in the combined macro must fit in a token, taken untrimmed; the first
            // that does not refuses.
            for (const MacroChoice& m : v.combined)
                if (!FitsInToken(m.nickname)) return Refuse(kNicknameInToken, WizField::List);
            return std::nullopt;
        case 58:
            if (Trimmed(v.commandText).empty())
                return Refuse("A macro command has not been chosen yet.", WizField::CommandButton);
            return std::nullopt;
        case 60:
            // At least one of flag and flag2 must be set.
            if (!v.flag && !v.flag2)
                return Refuse("You must capture either keystrokes, mouse or both.", WizField::None);
            return std::nullopt;
        case 62:
            if (v.listText.empty()) return Refuse("No window title has been selected.", WizField::List);
            return std::nullopt;
        // Pages not listed here need no check.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Refusal> CheckPage(int page, WizardValues& values, CheckContext& context) {
    bool known = false;
    // A refusal from a shared page returns at once, and a shared page that passed skips the task
    // checks.
    if (auto error = CheckCommonPage(page, values, context, known)) return error;
    if (known) return std::nullopt;
    return CheckTaskPage(page, values, context);
}
