#pragma once
// `DoQuickWiz` and `DoFirstTime` of the main window, over the few things they need of it.
#include <array>
#include <functional>
#include <string>

struct MessageBoxes;

// The ten items of the first-time setup's last page, in their order.
enum class FirstTimeChoice { Name, Email, Date, Dial, Net, Logoff, CD, Pause, Mute, Print };
constexpr int kFirstTimeChoiceCount = 10;
using FirstTimeChoices = std::array<bool, kFirstTimeChoiceCount>;

// The capture the capture wizard asks for.
struct CaptureChoice {
    bool keys = true, mouse = false, doubleAlt = false, clicksOnly = false, timing = false, programScope = false;
    int relativeTo = 1;  // 1 screen, 2 top most window, 3 last position
    int speed = 1;       // 1 same, 2 half, 3 twice, 4 four times, 5 ten times
    int hotKeyCode = 0;
    std::string targetTitle, nickname;
};

// What the wizard window reports when it closes.
struct WizardOutcome {
    bool recordAdded = false;
    bool trayMenusChanged = false;
    int joinMenu = 0;           // the popup menu (record number) page 9 chose, 0 for none
    bool startCapture = false;  // the capture wizard: a capture fills the new macro's script
    CaptureChoice capture;
    FirstTimeChoices firstTimeChoices{};
};

struct QuickWizHost {
    virtual ~QuickWizHost() = default;
    virtual int Count() = 0;
    // The claim of the macro file (network mode); false when refused (already told).
    virtual bool Claim() = 0;
    virtual void Release(bool changed) = 0;
    // Shows the wizard modally; it fills the main window's record buffer.
    virtual WizardOutcome RunWizard(int kind) = 0;
    // Appends the record buffer; Count rises only when the record is stored.
    virtual bool AppendRecord() = 0;
    // The capture wizard's end: starts the capture into the new macro and appends it
    // (empty script); the capture's end fills the script. False when nothing was added.
    virtual bool StartCaptureAndAppend() = 0;
    // Adds macro `record` to the items of popup menu `menu`; false when it could not be stored.
    virtual bool AddToMenu(int menu, int record) = 0;
    // The list refilled with the new macro selected, the scheduler's rebuild for a timed
    // macro, `SetHotKeys`.
    virtual void AfterAppend() = 0;
    virtual void RebuildTrayMenus() = 0;
    virtual bool DialUpAvailable() = 0;
    virtual MessageBoxes& Boxes() = 0;
};

inline constexpr char kTooManyMacros[] = "Maximum number of hot keys has been reached.  A macro cannot be added.";
inline constexpr char kAppendFailed[] =
    "The new macro could not be written to the macro file.  The macro has not been added.";
inline constexpr char kMenuJoinFailed[] = "The new macro could not be added to the chosen popup menu.";

// True when a macro was added. Kind 28 returns the setup's choices through `outcome`.
bool DoQuickWiz(int kind, QuickWizHost& host, WizardOutcome* outcome = nullptr);

// The message shown before each follow-up wizard, and that wizard's kind.
struct FirstTimeFollowUp {
    const char* message;
    int kind;
};
const FirstTimeFollowUp& FollowUpOf(FirstTimeChoice choice);

// `stop` answers true once the program is ending: no further wizard opens then.
void DoFirstTime(QuickWizHost& host, const std::function<bool()>& stop = {});
