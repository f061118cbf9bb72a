// Shows one of the program's dialogs on its own and logs what it returned:
//   tpwdialog.exe <log file> schedule
// "Set Schedule" starts from the default schedule of a new macro, dated
// 2026-12-13; the log gets "updated <description>" or "cancelled <description>".
#include <windows.h>

#include <cstdio>
#include <string>

#include "activation/scheduler.h"
#include "core/window_system_win32.h"
#include "storage/macro_record.h"
#include "ui/set_schedule_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    const std::string log = __argv[1];
    const std::string dialog = __argv[2];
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
