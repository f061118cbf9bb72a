// Shows one of the program's dialogs on its own and logs what it returned:
//   tpwdialog.exe <log file> schedule|menu
// "Set Schedule" starts from the default schedule of a new macro, dated
// 2026-12-13; the log gets "updated <description>" or "cancelled <description>".
// "Build Macro Menu" builds a new menu over four macros (the second a system
// macro); the log gets "updated items:K,K tray:Y|N style:S" or "cancelled".
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "activation/popup_menu_model.h"
#include "activation/scheduler.h"
#include "core/short_string.h"
#include "storage/macro_record_fields.h"
#include "activation/build_menu_window_win32.h"
#include "core/window_system_win32.h"
#include "storage/macro_record.h"
#include "activation/set_schedule_window_win32.h"

namespace {

MacroRecord Macro(MacroKind kind, const char* nickname, const char* scope) {
    MacroRecord r{};
    SetKind(r, kind);
    SetHotKeyCode(r, 0);
    WriteShortString(r.Nickname, nickname);
    WriteShortString(r.ScopeText, scope);
    SetScript(r, std::string("script of ") + nickname);
    r.Active = 1;
    return r;
}

int BuildMenu(const std::string& log) {
    const std::vector<MacroRecord> file = {Macro(MacroKind::Global, "First", ""), Macro(MacroKind::System, "Sys", "1"),
                                           Macro(MacroKind::Window, "Notes", "Notepad"),
                                           Macro(MacroKind::Global, "Last", "")};
    BuildMenuRequest request;
    request.file = &file;
    request.hotKeyText = "Hot Key: Ctrl+Alt+Shift+M";
    request.iconsFolder = "C:\\";
    MacroRecord record{};
    WindowSystemWin32 windows(true);
    bool rebuildTray = false;
    const bool stored = ShowBuildMenu(nullptr, windows, request, record, rebuildTray);
    FILE* out = std::fopen(log.c_str(), "wb");
    if (!out) return 1;
    if (!stored) {
        std::fprintf(out, "cancelled\n");
    } else {
        std::string items;
        for (int k : MenuItemsToShow(record, static_cast<int>(file.size())))
            items += (items.empty() ? "" : ",") + std::to_string(k);
        const PopupMenuOptions options = MenuOptionsOf(record);
        std::fprintf(out, "updated items:%s tray:%s style:%d name:%s\n", items.c_str(), options.inTray ? "Y" : "N",
                     static_cast<int>(options.style), ReadShortString(record.Nickname).c_str());
    }
    std::fclose(out);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    const std::string log = __argv[1];
    const std::string dialog = __argv[2];
    if (dialog == "menu") return BuildMenu(log);
    if (dialog != "schedule") return 2;

    LocalTime today;
    today.year = 2026;
    today.month = 12;
    today.day = 13;
    today.dayOfWeek = 0;
    MacroRecord record{};
    DefaultTimer(record, today);
    WindowSystemWin32 windows(true);
    const bool updated = ShowSetSchedule(nullptr, windows, record, today);

    FILE* out = std::fopen(log.c_str(), "wb");
    if (!out) return 1;
    std::fprintf(out, "%s %s\n", updated ? "updated" : "cancelled", GetSched(record).c_str());
    std::fclose(out);
    return 0;
}
