// Shows the quick wizard on its own and logs what it made:
//   tpwwizard.exe <log file> <kind> [bypass]
// The wizard works over an empty macro file whose hot key Ctrl+F1 is taken by a global
// macro, with one popup menu "Tools" (record 2). The log gets "cancelled", or "added"
// and the new record's fields one per line ("script=...", "code=...", ...), or for the
// first-time setup the settings it wrote.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/clock_win32.h"
#include "core/short_string.h"
#include "fakes/fake_hook_library.h"
#include "storage/macro_record_fields.h"
#include "editor/quick_wizard_window_win32.h"

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 32 || c > 126) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    const std::string log = __argv[1];
    const int kind = std::atoi(__argv[2]);
    auto settings = std::make_unique<Settings>();
    *settings = Settings{};
    settings->FirstUse = 1;
    settings->BypassWizardScreen = __argc > 3 && std::string(__argv[3]) == "bypass" ? 1 : 0;
    auto table = std::make_unique<ActivationTable>();
    *table = ActivationTable{};
    table->Count = 2;
    table->HotKeys[0] = 0;  // Ctrl+F1... whatever code 0 names, taken by a global macro
    table->Kinds[0] = 1;
    table->HotKeys[1] = 30000;
    table->Kinds[1] = 4;
    FakeHookLibrary hooks;
    SystemClock clock;
    MacroRecord record{};
    QuickWizardParts parts{*settings, *table, hooks, clock,   record,  {},      {},
                           {},        "",     true,  nullptr, nullptr, nullptr, nullptr};
    parts.menus = {{2, "Tools", 3}};
    parts.macros = {{1, "First"}, {3, "Third"}};
    parts.menuCandidates = {{1, "Ctrl+A\tFirst\tGlobal"}, {2, "None\tTools\tMenu"}};
    const WizardOutcome outcome = RunQuickWizard(nullptr, kind, parts);

    FILE* out = std::fopen(log.c_str(), "wb");
    if (!out) return 1;
    std::fprintf(out, "bypass=%d\n", settings->BypassWizardScreen);
    if (kind == 28) {
        std::fprintf(out, "setup tray=%d network=%d sync=%d prefix=%s suffix=%d firstuse=%d\n", settings->UseTray,
                     settings->NetworkMode, settings->SyncMinutes, ReadShortString(settings->PrefixKeys).c_str(),
                     settings->UseSuffix, settings->FirstUse);
        std::string choices;
        for (bool c : outcome.firstTimeChoices) choices += c ? '1' : '0';
        std::fprintf(out, "choices=%s\n", choices.c_str());
    } else if (!outcome.recordAdded) {
        std::fprintf(out, "cancelled\n");
    } else {
        std::fprintf(out, "added\nnickname=%s\ncode=%u\nkind=%u\nscope=%s\ntypekey=%s\nicon=%s\nsched=%u\njoin=%d\n",
                     ReadShortString(record.Nickname).c_str(), HotKeyCodeOf(record), KindOf(record),
                     ReadShortString(record.ScopeText).c_str(), ReadShortString(record.TypeKeyText).c_str(),
                     ReadShortString(record.IconName).c_str(), SchedTypeOf(record), outcome.joinMenu);
        std::fprintf(out, "script=%s\n", Escaped(ScriptOf(record)).c_str());
        if (KindOf(record) == 4) {
            std::string items;
            for (std::uint16_t i = 0; i < MenuCountOf(record); ++i)
                items += std::to_string(MenuItemOf(record, i)) + ",";
            std::fprintf(out, "menu=%s items=%s tray=%d\n", ReadShortString(record.TypeKeyText).c_str(), items.c_str(),
                         outcome.trayMenusChanged ? 1 : 0);
        }
    }
    std::fclose(out);
    return 0;
}
