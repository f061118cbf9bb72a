#pragma once
// Everything the pages of one wizard window hold: the common activation pages and every
// task page. The window copies its controls into these and the pages' rules, checks and
// script writers read only these.
#include <string>
#include <vector>

#include "activation/schedule_dialog_model.h"
#include "wizards/running_programs_panel.h"

enum class Activation { HotKey, TypeKey, Timed, None, WindowTitle };
enum class Scope { AllPrograms, Program, Window };

// A macro offered by pages 9, 26 and 50: its record number and what the row shows.
struct MacroChoice {
    int record = 0;
    std::string nickname;
};

struct WizardValues {
    int kind = 1;

    //--- common pages
    Activation activation = Activation::HotKey;  // page 2
    int hotKeyCode = -1;                         // page 3: the selected row, -1 for none
    std::string typeKeyName;
    SetScheduleModel schedule;
    Scope scope = Scope::AllPrograms;  // page 7
    bool allProgramsEnabled = true;
    std::string scopeTitle;                // page 8, window
    bool programFromList = true;           // page 8, program
    std::string installedProgramEntry;     // the chosen row of the installed list, empty for none
    std::string programExe;                // typed
    RunningProgramsPanel runningPrograms;  // its "&List Programs Running" panel
    std::string activationTitle;           // page 37
    bool addToMenu = false;                // page 9
    int menuRecord = 0;                    // the chosen menu, 0 for none
    std::string nickname;                  // page 10
    std::string iconName = "MAIN";

    //--- task pages (shared where several wizards use the same page)
    std::string text;  // pages 12, 14, 26
    int choice = 0;    // the "Would you like to" radio group of the wizard's first task page
    int choice2 = 0;   // its second radio group
    std::string path;  // the main path or address field
    std::string path2;
    std::string title;     // pages 33 and 40
    std::string folder;    // pages 31, 49 (folders)
    std::string document;  // page 34
    bool flag = false;     // 31 "&Yes", 59 keys, 29 permanent, 26 delete, 46 wait, 22 special folder
    bool flag2 = false;
    std::string number1, number2;  // small numeric fields (days, track, minutes, positions)
    int listRow = -1;              // the chosen row of the task page's list
    std::string listText;          // its text (printer, phone book entry, chosen title)

    // Wizard 3.
    int symbolIndex = 75;
    // Wizard 6: the two format lists.
    int dateFormat = -1, timeFormat = -1;
    // Wizard 8.
    bool statusShown = true, forced = false, defaultLogon = true;
    std::string logonName, password;
    // Wizard 17: the audio and MIDI token lists (-1 for none chosen).
    int audioChoice = 4, midiChoice = -1;
    // Wizard 7 (keys and mouse are `flag` and `flag2`).
    bool captureAlt = false;
    int captureRelative = 1;  // 1 screen, 2 top most window, 3 last position
    bool captureClicksOnly = false;
    int captureSpeedChoice = 0;  // page 61: as fast as possible, same, twice, four times, ten times, half
    bool captureProgramScope = false;
    // Wizard 25.
    std::vector<int> menuItems;  // record numbers in list order
    int menuStyle = 0;           // 0 first part, 1 icons, 2 nickname and scope
    int iconSizeIndex = 0;       // 16, 24, 32, 48, 64
    bool menuInTray = true;
    // Wizard 26.
    std::vector<MacroChoice> combined;
    // Wizard 27.
    std::string commandText;
};

// The defaults a kind starts with (the pages' initial choices).
WizardValues DefaultValues(int kind, const LocalTime& today);

struct Settings;
// Pages 59 to 61 start from the capture options.
void SetCaptureDefaults(WizardValues& values, const Settings& settings);
struct CaptureChoice;
// What the capture wizard's "&Finish" asks of the capture.
CaptureChoice CaptureChoiceOf(const WizardValues& values);

// Fields a failed check puts the focus on.
enum class WizField : int {
    None = 0,
    HotKeyList,
    TypeKeyName,
    ScopeTitle,
    ProgramExe,
    ProgramList,
    ActivationTitle,
    MenuList,
    Nickname,
    Text,
    Path,
    Path2,
    Title,
    Number1,
    Number2,
    List,
    DateList,
    TimeList,
    LogonName,
    Password,
    CommandButton,
    Folder,
    Document,
    ScheduleBase = 100,  // + ScheduleField
};

// A field's text without the blanks around it.
std::string Trimmed(const std::string& text);
// Text that goes inside a token must not end it early.
bool FitsInToken(const std::string& text);
