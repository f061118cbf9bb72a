#pragma once
// The script editor's "Scripting Wizard": four tabs of command families, each a button
// with a label whose underlined letter presses it while its tab is shown.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The script editor's routine a family button calls.
enum class EditorRoutine {
    MyText,
    MyMouseStuff,
    MyDate,
    MyClip,
    MyRemark,
    MyKeyUp,
    MyTextInsert,
    MyCDRom,
    MyNetwork,
    MySizeIt,
    MyCommand,
    MyDialup,
    MyVolume,
    MyPrinter,
    MyDisplay,
    MyDeskTop,
    MyReboot,
    MySys,
    MyActive,
    MyWeb,
    MyDosStuff,
    MyBeep,
    MyAVI,
    MyExplore,
    MySpeed2,
    MyDelay,
    MyRepeat,
    MyWaitWin,
    MyConnect,
    MyPause,
    MySwap,
    MyTextWindow,
};

struct FamilyButton {
    std::string_view label;
    std::string_view button;
    EditorRoutine routine;
    int commandKind = 0;  // the command kind whose dialog opens (the editor's numbering)
    int variant = 0;      // MyWeb: 0 web site, 1 FTP; MyNetwork: 1 "C&onnect Drive"
};

struct ScriptingTab {
    std::string_view caption;
    std::span<const FamilyButton> buttons;
};

constexpr int kScriptingTabCount = 4;
// In showing order of the tab control; "&Macro Control" (the last) is shown first.
const std::array<ScriptingTab, kScriptingTabCount>& ScriptingTabs();
constexpr int kFirstShownTab = 3;

// The name a screen reader gives a family's picture button: its label without the
// underline mark, which belongs to the label's button alone.
std::string PictureButtonName(const FamilyButton& family);

// The button Alt + `letter` presses on tab `tab`: only labels of that tab count.
std::optional<int> ButtonForAltLetter(int tab, char letter);

// The small picture on a family's button, drawn by the window; None for a name no family has.
enum class FamilyPicture {
    None,
    Text,
    Mouse,
    Calendar,
    Clock,
    Clipboard,
    Note,
    Key,
    Disc,
    Network,
    Window,
    Resize,
    Phone,
    Speaker,
    Printer,
    Monitor,
    Tiles,
    Power,
    Launch,
    Globe,
    Download,
    Files,
    Film,
    Folder,
    Loop,
    Macros,
    Pause,
    Swap,
    TextBox,
    Speed,
    Hourglass,
};
// The picture of the family whose button is named `button` ("TextSpeed", ...).
FamilyPicture PictureOf(std::string_view button);

inline constexpr char kAddedQuestion[] = "Macro object successfully added.  Continue with wizard?";
