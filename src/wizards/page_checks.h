#pragma once
// "&Next >"'s checks of every page: the message a refusal shows (title "Error", OK) and
// the field that gets the focus. A refusal with an empty message keeps the page without
// a message (the user answered No to a question already asked).
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/refusal.h"
#include "dialogs/hot_key_list.h"
#include "wizards/wizard_files.h"
#include "wizards/wizard_values.h"

struct MessageBoxes;

// A popup-menu macro page 9 offers.
struct MenuChoice {
    int record = 0;
    std::string nickname;
    int itemCount = 0;
};

struct CheckContext {
    WizardFiles& files;
    MessageBoxes& boxes;
    const HotKeyUsage& usage;
    LocalTime today;
    std::vector<MenuChoice> menus;
};

// Checks page `page`; may change the values as the page's answer requires (the scope forced
// to a window after a global conflict).
std::optional<Refusal> CheckPage(int page, WizardValues& values, CheckContext& context);

namespace wizard_text {
inline constexpr char kNoHotKey[] = "A hot key has not been selected. Please select one.";
inline constexpr char kMenuNeedsGlobal[] =
    "A Global Macro already exists for this Hot Key combination. Popup Menus can only be assigned on a global "
    "basis.";
inline constexpr char kGlobalConflict[] =
    "A Global Macro already exists for this Hot Key combination. You will not be able to make this macro "
    "\"Global\".  Do you wish to continue?";
inline constexpr char kNoTypeKey[] = "A TypeKey name has not been entered. Please enter one.";
inline constexpr char kNoWindowTitle[] = "No window title name has been entered. Please enter one.";
inline constexpr char kNoProgramName[] = "No program name has been entered. Please enter one.";
inline constexpr char kNoProgramChosen[] = "A program has not been selected. Please select one.";
inline constexpr char kNoPopupMenu[] = "No popup macro has been selected. Please select one.";
inline constexpr char kPopupMenuFull[] =
    "This popup menu already holds 36 macros.  Please choose another menu or answer No.";
inline constexpr char kNoNickname[] = "No nickname has been entered.";
inline constexpr char kNoText[] = "No text has been entered.";
inline constexpr char kMissingFile[] = "Specified file does not exist.  Please correct.";
inline constexpr char kNoFolder[] = "A folder name has not been entered. Please correct.";
inline constexpr char kMissingFolder[] = "Specified folder does not exist.  Please correct.";
inline constexpr char kNoFileName[] = "A file name has not been entered. Please correct.";
inline constexpr char kTitleInToken[] =
    "A window title used inside a macro command may not contain the character \">\".  Please correct.";
inline constexpr char kTextInToken[] = "The reminder text may not contain the character \">\".  Please correct.";
inline constexpr char kNicknameInToken[] =
    "A nickname used inside a macro command may not contain the character \">\".  Please correct.";
inline constexpr char kTooManyMenuItems[] = "A popup menu holds at most 36 macros.  Please select fewer macros.";
inline constexpr char kNoMidiChoice[] = "No MIDI sound control has been selected. Please select one.";
}  // namespace wizard_text
