#pragma once
// Which dialog changes a line of each command kind: one family per dialog form.
#include "editor/command_kind.h"

enum class DialogFamily {
    None,
    Text,
    DateTime,
    Delay,
    Pause,
    Repeat,
    Speed,
    Activate,
    Sound,
    Swap,
    TextFile,
    Size,
    WindowControl,
    Mouse,
    Remark,
    Clipboard,
    KeysUpOrDown,
    Web,
    Files,
    MacroCommand,
    Network,
    TextBox,
    Video,
    Cd,
    Explore,
    Desktop,
    Printer,
    Screen,
    Reboot,
    SystemControls,
    Speaker,
    Wait,
    DialUp,
};

// None outside 1..111.
DialogFamily DialogFamilyOf(CommandKind kind);
