#pragma once
// The wizard kinds: what each is called on the main window, its caption and logo word,
// and the numbered pages it walks through.
#include <span>
#include <string_view>

constexpr int kTaskWizardCount = 27;
constexpr int kFirstTimeSetup = 28;
constexpr int kCaptureWizard = 7;
constexpr int kReminderWizard = 10;
constexpr int kDialUpWizard = 12;
constexpr int kSweepsWizard = 18;
constexpr int kMenuWizard = 25;
constexpr int kSingleCommandWizard = 27;

struct WizardKindInfo {
    std::string_view button;     // the wizard panel's button
    std::string_view menuEntry;  // entry of the "&Wizards" menu ("&Help" for the setup)
    std::string_view submenu;
    std::string_view title;  // after "Quick Wizard: "
    std::string_view logo;
};

bool IsWizardKind(int kind);
const WizardKindInfo& KindInfo(int kind);
// "Quick Wizard: " + title.
std::string_view CaptionPrefix();
// The kind's pages in order; position p (1-based) is element p - 1.
std::span<const int> PageSequence(int kind);

constexpr char kDialUpMissing[] =
    "Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not been "
    "installed.  Missing RASAPI32.DLL";
