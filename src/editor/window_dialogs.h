#pragma once
// Models of the dialogs that name windows and programs: activate or launch, size or position,
// window controls, waits, and the mouse.
#include <string>

#include "editor/command_dialog.h"

// `TDoActive`, "Activate/Launch Program".
class ActivateDialogModel : public CommandDialogModel {
public:
    enum Field { kWinTitle = 1, kProgPath, kParams, kDelaySecs };
    enum Option { kActiveOnly, kLaunchOnly, kLaunchAct, kActiveLaunch };
    Option option = kActiveOnly;
    std::string winTitle, progPath, params, delaySecs;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// The window choice shared by the size and the window-control dialogs.
struct WindowChoice {
    bool currentWindow = false;  // `CurrentWin`, else `SpecificWin`
    std::string winTitle;
};

// `TDoSizeIt`, "Size or Position a Window".
class SizeDialogModel : public CommandDialogModel {
public:
    enum Field { kWinTitle = 1, kFirst, kSecond };
    bool position = false;  // `PositionWin`, else `ResizeWin`
    WindowChoice window;
    std::string first, second;  // width and height, or left and top

    std::size_t MaxLength() const { return position ? 5 : 4; }
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoSystemCommand`, "Window Controls".
class WindowControlDialogModel : public CommandDialogModel {
public:
    enum Field { kWinTitle = 1 };
    enum Option { kMaximize, kMinimize, kRestore, kClose, kHide, kShow, kShutDown };
    Option option = kMaximize;
    WindowChoice window;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoWaitWin`, "Wait For".
class WaitDialogModel : public CommandDialogModel {
public:
    enum Field { kWaitMin = 1, kWinTitle, kProgName, kTheText, kTheKey, kMinutes, kSeconds };
    enum Option {
        kWaitTitle,
        kWaitLose,
        kWaitProg,
        kWaitKey,
        kWaitText,
        kWaitLeft,
        kWaitRight,
        kWaitMiddle,
        kWaitPlayBack,
        kWaitTime
    };
    Option option = kWaitTitle;
    bool waitIndefinitely = true;  // `WaitIndef`, else `WaitMax` with `waitMin` minutes
    std::string waitMin;
    std::string winTitle, progName, theText;
    bool caseSensitive = false;
    int theKey = -1;  // index into KeyNames(), -1 for none
    std::string minutes = "10", seconds = "0";

    // "A" to "Z", "0" to "9", "F1" to "F12", "ESC", "TAB", "ENTER", "CTRL", "ALT", "SHIFT".
    static const std::vector<std::string>& KeyNames();
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoMouse`, "Mouse Commands".
class MouseDialogModel : public CommandDialogModel {
public:
    enum Field { kXPos = 1, kYPos, kNumClicks };
    enum Option { kButton, kMove, kWheelForward, kWheelBackward };
    enum Target { kToScreen, kToWindow, kToPosition, kToCaret };
    Option option = kButton;
    std::string_view button = "<LCLK>";  // one of the twelve button tokens
    Target target = kToScreen;
    std::string xPos, yPos, numClicks;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};
