// The system macro "Menu of Macros for Top Most Window".
#include "activation/dispatcher.h"
#include "activation/popup_menu_model.h"
#include "activation/text_compare.h"

namespace {
constexpr char kNoTopWindowMacrosText[] =
    "There are no macros defined with a specific window title or program name that match the current top most "
    "active window.";
}

void Dispatcher::MenuTopWindow() {
    const WindowId foreground = parts_.windows.Foreground();
    const std::string title = foreground != 0 ? UpperCase(parts_.windows.WindowTitle(foreground)) : std::string();
    const std::string program = foreground != 0 ? UpperCase(parts_.windows.ProgramOfWindow(foreground)) : std::string();
    const std::vector<int> items = TopWindowMenuItems(parts_.table, title, program);
    if (items.empty()) {
        parts_.messages.DoAMessage("Warning", kNoTopWindowMacrosText);
        return;
    }
    // A macro playing must not have its record replaced by the menu under it.
    if (parts_.player.MacroRunning()) return;

    runRecord_ = TopWindowMenuRecord(items, SystemMenu(parts_.settings));
    targetWindow_ = foreground;
    fromTrayIcon_ = false;
    const int chosen = ShowPopupMenu();
    if (chosen <= 0) return;
    macroInHand_ = chosen;
    RunMacro();
}
