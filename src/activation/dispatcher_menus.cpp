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
    const WindowId foreground = windows_.Foreground();
    const std::string title = foreground != 0 ? UpperCase(windows_.WindowTitle(foreground)) : std::string();
    const std::string program = foreground != 0 ? UpperCase(windows_.ProgramOfWindow(foreground)) : std::string();
    const std::vector<int> items = TopWindowMenuItems(table_, title, program);
    if (items.empty()) {
        messages_.DoAMessage("Warning", kNoTopWindowMacrosText);
        return;
    }
    // A macro playing must not have its record replaced by the menu under it.
    if (player_.MacroRunning()) return;

    runRecord_ = TopWindowMenuRecord(items, SystemMenu(settings_));
    targetWindow_ = foreground;
    fromTrayIcon_ = false;
    const int chosen = ShowPopupMenu();
    if (chosen <= 0) return;
    macroInHand_ = chosen;
    RunMacro();
}
