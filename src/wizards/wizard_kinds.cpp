/*
 * Holds the static tables for the 28 wizard kinds: one row of display strings and one page
 * sequence per kind, both reached by kind - 1. IsWizardKind decides whether a kind is in range.
 * For any other value, KindInfo and PageSequence fall back to kind 1's entries instead of indexing
 * out of bounds. Most task sequences open with page 1 and include the shared activation pages. The
 * capture, reminder and menu wizards keep only part of that tail, and the first-time setup has
 * only its own pages.
 */
#include "wizards/wizard_kinds.h"

#include <array>

namespace {

// Rows are in kind order, with row k - 1 for kind k. The last row, the setup, has an empty button
// name.
constexpr std::array<WizardKindInfo, 28> kKinds = {{
    {"WizText", "&Type Text and Keystrokes", "&Text and Clipboard", "Type Text and Keystrokes", "Type Text"},
    {"WizClip", "&Paste Text or Graphics", "&Text and Clipboard", "Paste Text or Graphic", "Paste"},
    {"WizSymbol", "Type A &Symbol", "&Text and Clipboard", "Type Symbol", "Symbols"},
    {"WizLaunch", "&Launch or Activate Programs", "&Programs, Windows and Files", "Launch or Activate", "Launch"},
    {"WizWeb", "&Go To A Web Site", "&Web and Miscellaneous", "Go To A Web Site", "WEB"},
    {"WizTime", "Type A &Date or Time", "&Text and Clipboard", "Type Date or Time", "Date Or Time"},
    {"WizCapture", "&Capture A Macro", "&Macro Functions", "Capture A Macro", "Capture"},
    {"WizNetwork", "&Connect Network", "&System", "Network Connections", "Network"},
    {"WizReboot", "&Reboot or Shut Down", "&System", "Reboot Or Logoff", "Reboot"},
    {"WizRemind", "&Create A Reminder", "&Web and Miscellaneous", "Create A Reminder", "Reminder"},
    {"WizFile", "&Copy, Delete, Rename", "&Programs, Windows and Files", "File Management", "Files"},
    {"WizPause", "&Dial-Up Networking", "&System", "Dialup Networking", "Dial-Up"},
    {"WizScreen", "&Set Display Resolution", "&System", "Set Display Resolution", "Display"},
    {"WizPrinter", "Choose A &Printer", "&System", "Set Default Printer", "Printer"},
    {"WizCDRom", "&Play Audio CD-Rom", "&System", "CD-Rom Functions", "Audio CD"},
    {"WizAVI", "Pla&y A Video Clip", "&System", "Play A Video Clip", "Video Clip"},
    {"WizSound", "Sounds and &Volume", "&System", "Sounds and Volume", "Sound"},
    {"WizSweeps", "&Web Sweepstakes", "&Web and Miscellaneous", "Enter On-Line Sweepstakes", "Sweepstakes"},
    {"WizWall", "Change Desktop &Wallpaper", "&System", "Change Desktop Wallpaper", "Wallpaper"},
    {"WizSize", "&Move or Size a Window", "&Programs, Windows and Files", "Change Window Size Or Position",
     "Window Size"},
    {"WizMax", "Ma&ximize, Minimize Windows", "&Programs, Windows and Files", "Maximize, Minimize, Restore Windows",
     "Maximize"},
    {"WizExplore", "&Open an Explorer Folder", "&Programs, Windows and Files", "Open Explorer Folder", "Explorer"},
    {"WizDesktop", "&Desktop Goodies", "&Programs, Windows and Files", "Desktop Goodies", "Desktop"},
    {"WizSaver", "Screen Saver &Options", "&System", "Screen Saver Options", "Screen Saver"},
    {"WizMenu", "Create &Menu of Macros", "&Macro Functions", "Create Popup Menu", "Menu"},
    {"WizBuild", "&Build Macros From Other Macros", "&Macro Functions", "Build Macros From Other Macros", "Build"},
    {"WizBlocks", "Create Macro &Using Any Macro Command", "&Macro Functions", "Create a Single Macro Command",
     "Single"},
    {"", "&First Time Setup", "&Help", "Set Up The Program For The First Time", "First Use"},
}};

// The common activation pages every task wizard ends with.
#define TAIL 2, 3, 7, 8, 37, 9, 10

// There is one array per kind, k1 for kind 1 and so on. The values are page numbers, not
// positions.
constexpr int k1[] = {1, 14, TAIL};
constexpr int k2[] = {1, 13, 12, TAIL};
constexpr int k3[] = {1, 4, TAIL};
constexpr int k4[] = {1, 30, 31, 32, 33, 34, TAIL};
constexpr int k5[] = {1, 21, 22, TAIL};
constexpr int k6[] = {1, 17, 18, 20, 19, TAIL};
// The capture wizard skips most of the tail. After its own pages 59 to 61 it takes only pages 3
// and 10 of the shared set, then 62 and 63.
constexpr int k7[] = {1, 59, 60, 61, 3, 10, 62, 63};
constexpr int k8[] = {1, 5, 6, 29, TAIL};
constexpr int k9[] = {1, 11, TAIL};
// The reminder and menu wizards (k10 and k25) likewise keep only pages 3 and 10 after their task
// pages.
constexpr int k10[] = {1, 26, 3, 10};
constexpr int k11[] = {1, 48, 49, TAIL};
constexpr int k12[] = {1, 27, 28, TAIL};
constexpr int k13[] = {1, 16, TAIL};
constexpr int k14[] = {1, 15, TAIL};
constexpr int k15[] = {1, 42, TAIL};
constexpr int k16[] = {1, 24, TAIL};
constexpr int k17[] = {1, 43, 44, 45, 46, TAIL};
// Page 73 comes after the whole shared tail; this is the only sequence with a task page after it.
constexpr int k18[] = {1, 71, 72, TAIL, 73};
constexpr int k19[] = {1, 23, TAIL};
constexpr int k20[] = {1, 35, 33, 36, TAIL};
constexpr int k21[] = {1, 38, 39, 40, TAIL};
constexpr int k22[] = {1, 25, TAIL};
constexpr int k23[] = {1, 47, TAIL};
constexpr int k24[] = {1, 41, TAIL};
constexpr int k25[] = {1, 50, 51, 52, 3, 10};
constexpr int k26[] = {1, 64, TAIL};
constexpr int k27[] = {1, 53, 54, 55, 56, 57, 58, TAIL};
// The setup sequence starts at page 65 instead of page 1.
constexpr int k28[] = {65, 70, 66, 67, 68, 69};

#undef TAIL

// These spans point at the static arrays above, so each keeps its own length. Their order must
// match kKinds.
constexpr std::array<std::span<const int>, 28> kSequences = {
    k1,  k2,  k3,  k4,  k5,  k6,  k7,  k8,  k9,  k10, k11, k12, k13, k14,
    k15, k16, k17, k18, k19, k20, k21, k22, k23, k24, k25, k26, k27, k28,
};

}  // namespace

// Accepts 1 through 28, so the first-time setup counts as a wizard kind here.
bool IsWizardKind(int kind) { return kind >= 1 && kind <= kFirstTimeSetup; }

// Any other kind reads row 0, which is the text wizard's entry.
const WizardKindInfo& KindInfo(int kind) { return kKinds[IsWizardKind(kind) ? kind - 1 : 0]; }

std::string_view CaptionPrefix() { return "Quick Wizard: "; }

std::span<const int> PageSequence(int kind) { return kSequences[IsWizardKind(kind) ? kind - 1 : 0]; }
