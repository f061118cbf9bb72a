/*
 * Describes the wizard's common pages (introduction, activation method and details, playback
 * scope, window-title activation, popup menu, nickname and icon) and maps page numbers to page
 * builders. BuildPage makes a fresh PageBuilder whose y starts at kPageTop, runs one page function
 * that appends items while moving y down, and returns the collected items. Numbers not handled
 * here go to BuildTaskPage and then to BuildMorePage. The items' lambdas hold references into the
 * wizard values, the settings and the environment, so those must outlive the returned list.
 * PageBuilt reports which numbers have a description.
 */
#include "editor/quick_wizard_pages_win32.h"
#include "editor/quick_wizard_page_builder_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "activation/build_menu_model.h"
#include "activation/icon_files_win32.h"
#include "capture/capture_run.h"
#include "storage/hot_key_codes.h"
#include "core/window_system_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/pickers.h"
#include "editor/dialog_view_win32.h"
#include "editor/quick_wizard_commands_win32.h"
#include "player/date_time_formats.h"
#include "wizards/page_checks.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"


namespace wizard_pages {
namespace {

// A failed version query counts as not NT. The answer is passed to the window system that the
// running-programs button builds.
bool IsWindowsNT() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// Returns the chosen folder's path, or an empty string when the browser is cancelled or the chosen
// item has no file-system path. The item list the browser hands back is freed before the path is
// returned.
std::string FolderDialog(HWND owner, const char* title) {
    BROWSEINFOA info{};
    char name[MAX_PATH] = {};
    info.hwndOwner = owner;
    info.pszDisplayName = name;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    if (chosen == nullptr) return "";
    char path[MAX_PATH] = {};
    const BOOL got = SHGetPathFromIDListA(chosen, path);
    CoTaskMemFree(chosen);
    return got ? path : "";
}

}  // namespace

// The button's lambda keeps a reference to the bound string, so that string must live as long as
// the form item does.
FormItem FolderBrowse(std::string& member, RECT bounds, const char* caption) {
    return FormButton(caption, bounds, [&member](HWND owner) {
        const std::string path = FolderDialog(owner, "Please choose a folder");
        // An empty result leaves the string alone, so cancelling the browser keeps a path that was
        // already typed.
        if (!path.empty()) member = path;
    });
}


namespace {

//--- common pages

void Introduction(PageBuilder& b) {
    // The first paragraph names the wizard through its kind's title, which is spliced between the
    // two fixed halves of the sentence.
    const WizardKindInfo& info = KindInfo(b.v_.kind);
    b.Label("Functions", 18);
    b.Label("This wizard makes a macro that will " + std::string(info.title) +
                ".  Answer the questions on the following pages and press Finish at the end.",
            48);
    b.Label("Examples", 18);
    b.Label(
        "Choose how the macro starts (a hot key, a TypeKey, a schedule...), where it plays, and give it a "
        "nickname.",
        48);
    // The bypass box is bound to a program setting, not a wizard value, so its three lambdas read
    // and write Settings directly and keep BypassWizardScreen at 0 or 1.
    Settings& settings = b.env_.parts.settings;
    FormItem bypass;
    bypass.kind = FormItem::Kind::Check;
    bypass.caption = "Bypass this &Function and Example screen";
    // It is placed 20 pixels below the last label without advancing y, because nothing follows it
    // on the page.
    bypass.bounds = At(kLeft, b.y + 20, kWidth, 20);
    bypass.checked = [&settings] { return settings.BypassWizardScreen != 0; };
    bypass.choose = [&settings] { settings.BypassWizardScreen = 1; };
    bypass.clear = [&settings] { settings.BypassWizardScreen = 0; };
    // Marking the box as rebuild redraws the page from the setting after each toggle.
    b.Add(std::move(bypass)).rebuild = true;
}

void ActivationMethod(PageBuilder& b) {
    b.Label("Choose a method to activate the macro", 20);
    struct Row {
        Activation value;
        const char* caption;
        const char* line;
    };
    // "None" gives up the N of "&Next >", which would otherwise take Alt+N from it.
    const Row rows[] = {
        {Activation::HotKey, "&Hot Key", "A key combination such as CTRL+ALT+A, ALT+F2, CTRL+Right Mouse Click, etc."},
        {Activation::TypeKey, "&TypeKey", "A set of characters such as abc, myname, etc"},
        {Activation::Timed, "&Timed Schedule",
         "On a specific timed event, such as a given time each day, once a week, every 5 minutes, after 2 minutes "
         "of computer inactivity, etc."},
        {Activation::None, "N&one", "Use this later inside another macro or place it in a pop-up menu of macros."},
        {Activation::WindowTitle, "&Window Title Appears", "A macro launches when a specific window gains focus."},
    };
    // Each method's radio sits at the left and its explanation sits at the right of one 50-pixel
    // band, which is why the builder's Radios is not used here. Only the first row passes true for
    // first, as Radios does.
    bool first = true;
    for (const Row& row : rows) {
        b.Add(FormRadio(b.v_.activation, row.value, row.caption, At(kLeft + 10, b.y, 180, 20), first));
        first = false;
        b.Add(FormLabel(row.line, At(kLeft + 200, b.y + 2, kWidth - 200, 40)));
        // With 50 pixels per row, the 40-pixel explanation labels have room for two lines, and the
        // five rows take 250 pixels.
        b.y += 50;
    }
}

// The panels of the "Set Schedule" dialog, with its spin buttons and their limits.
void Schedule(PageBuilder& b) {
    SetScheduleModel& s = b.v_.schedule;
    b.Label("Run Macro", 18);
    // After the kind radios run down the left column, y goes back to their top so that the chosen
    // kind's panel fills the column at x = 150 beside them.
    const int top = b.y;
    b.Radios(s.kind,
             {{SchedKind::Once, "&Once"},
              {SchedKind::Hourly, "&Hourly"},
              {SchedKind::Daily, "&Daily"},
              {SchedKind::Weekly, "&Weekly"},
              {SchedKind::Monthly, "&Monthly"},
              {SchedKind::Other, "O&ther"},
              {SchedKind::AtStartup, "&At Startup"},
              {SchedKind::TimeOut, "&Time Out"}},
             kLeft + 10, 110);
    const int x = 150;
    b.y = top;
    // Each schedule field gets its own WizField, ScheduleBase plus the field's value; a field
    // whose value is 2 maps to ScheduleBase + 2. Its spin limits come from ScheduleSpin.
    auto number = [&](std::string& member, std::size_t length, ScheduleField f, int left, int width) {
        const auto wizField = static_cast<WizField>(Field(WizField::ScheduleBase) + static_cast<int>(f));
        b.Edit(member, length, wizField, left, width).spin = ScheduleSpin(f);
    };
    // The label sits 3 pixels below y to line up with an edit on the same row, and it does not
    // advance y.
    auto label = [&](const char* text, int left, int width) { b.Add(FormLabel(text, At(left, b.y + 3, width, 16))); };
    // Hour, colon and minute share one row because each Edit advances y by 28, and pulling y back
    // 28 after the hour keeps the minute on that row. The AM/PM radios then follow below.
    auto timeOfDay = [&] {
        label("Start Macro At", x, 90);
        number(s.hour, 2, ScheduleField::Hour, x + 92, 30);
        b.y -= 28;
        label(":", x + 124, 6);
        number(s.minute, 2, ScheduleField::Minute, x + 132, 30);
        b.Radios(s.pm, {{false, "AM"}, {true, "PM"}}, x + 92, 60);
    };
    // The day boxes form their own column at x + 210, measured from the top of the kind radios and
    // not from y, 22 pixels apart, so the seventh box is at top + 132.
    auto days = [&] {
        static const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < 7; ++i) b.Add(FormCheck(s.days[i], kDays[i], At(x + 210, top + 22 * i, 100, 20)));
    };
    // Only the current kind's panel is built. The kind radios are rebuild choices, so picking
    // another kind rebuilds the page with that kind's panel.
    switch (s.kind) {
        case SchedKind::Once:
            timeOfDay();
            label("on", x, 20);
            // The month is stored counting from 1: January is stored as 1 and shown as row 0, and
            // a click on row r stores r + 1.
            b.OffsetList(s.month,
                         {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                          "October", "November", "December"},
                         At(x + 24, b.y, 100, 90));
            number(s.day, 2, ScheduleField::Day, x + 130, 50);
            // Undoing the day edit's advance puts the year on the same row as the day.
            b.y -= 28;
            number(s.year, 4, ScheduleField::Year, x + 186, 66);
            break;
        case SchedKind::Hourly:
            label("Start Macro At", x, 90);
            number(s.hourlyMinutes, 2, ScheduleField::HourlyMinutes, x + 92, 50);
            b.y -= 28;
            label("minutes after the hour", x + 148, 150);
            break;
        case SchedKind::Daily:
            timeOfDay();
            days();
            break;
        case SchedKind::Weekly:
            timeOfDay();
            label("every", x, 40);
            b.OffsetList(s.weekday, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                         At(x + 44, b.y, 130, 100));
            break;
        case SchedKind::Monthly:
            timeOfDay();
            label("on the", x, 40);
            number(s.monthlyDay, 2, ScheduleField::MonthlyDay, x + 44, 50);
            b.y -= 28;
            label("day of the month", x + 100, 120);
            break;
        case SchedKind::Other:
            label("Start Macro", x, 70);
            // Unlike label, this moves y down, so the "every" row lands below "Start Macro".
            b.y += 22;
            label("every", x, 40);
            number(s.otherMinutes, 3, ScheduleField::OtherMinutes, x + 44, 60);
            b.y -= 28;
            label("minutes", x + 110, 80);
            break;
        case SchedKind::TimeOut:
            label("Start Macro", x, 70);
            b.y += 22;
            label("after", x, 40);
            number(s.timeOutMinutes, 2, ScheduleField::TimeOutMinutes, x + 44, 60);
            b.y -= 28;
            label("minutes of idle time", x + 110, 150);
            break;
        // At Startup has no settings, so only the kind radios show.
        case SchedKind::AtStartup: break;
    }
}

// TypeKey gets a 10-character name field and Timed gets the schedule panels. Any other activation
// falls through to the hot-key controls.
void ActivationDetails(PageBuilder& b) {
    WizardValues& v = b.v_;
    if (v.activation == Activation::TypeKey) {
        b.Label("TypeKey Name");
        b.Edit(v.typeKeyName, 10, WizField::TypeKeyName, kLeft, 150);
        return;
    }
    if (v.activation == Activation::Timed) return Schedule(b);
    b.Label("Place cursor in field below and Press the Hot Key to select");
    FormItem entry;
    entry.kind = FormItem::Kind::Edit;
    entry.bounds = At(kLeft, b.y, 250, 22);
    // The entry carries no binding of its own; it is told apart only by its HotKeyEntry tag.
    b.Add(std::move(entry)).special = PageItem::Special::HotKeyEntry;
    b.y += 28;
    b.Label("or you may select directly from the list below");
    FormItem list;
    list.kind = FormItem::Kind::List;
    list.bounds = At(kLeft, b.y, kWidth, 180);
    list.field = Field(WizField::HotKeyList);
    // The list is added with no rows and is told apart by its HotKeyList tag.
    b.Add(std::move(list)).special = PageItem::Special::HotKeyList;
}

void ScopeChoice(PageBuilder& b) {
    b.Label("Would you like the macro to");
    // The index of the first radio is remembered so that, once Radios has added all three, "all
    // programs" alone can follow allProgramsEnabled.
    const std::size_t first = b.items.size();
    b.Radios(b.v_.scope, {{Scope::AllPrograms, "Play back in &all programs"},
                          {Scope::Program, "Play back in one specific &program"},
                          {Scope::Window, "Play back only when a specific &window is present"}});
    b.items[first].enabled = b.v_.allProgramsEnabled;
}

void ScopeTarget(PageBuilder& b) {
    WizardValues& v = b.v_;
    // A window scope asks for a title; any other scope gets the program controls.
    if (v.scope == Scope::Window) {
        b.Label(
            "Enter the title of the window where you would like the macro to play back.  The \"title\" is what "
            "appears in the blue caption bar at the top of a window.  A partial title may be entered.",
            48);
        b.Edit(v.scopeTitle, 50, WizField::ScopeTitle);
        b.Examples();
        return;
    }
    b.Label("Play back macro in one specific program");
    b.Radios(v.programFromList, {{true, "&Select program from list of installed programs on your computer"},
                                 {false, "&Enter the program EXE name (can be a partial match on the name)"}});
    b.Label("Program EXE", 16);
    // The typed EXE field and the running-programs button are enabled only while the program is
    // not being picked from the installed list.
    b.Edit(v.programExe, 50, WizField::ProgramExe, kLeft, 250).enabled = !v.programFromList;
    RunningProgramsPanel& panel = v.runningPrograms;
    // Placing the button at y - 28 undoes the Edit's advance and puts it beside the EXE field. A
    // press opens the panel through a window system built for the current platform.
    PageItem& running = b.Add(FormButton("&List Programs Running", At(kLeft + 260, b.y - 28, 170, 24), [&panel](HWND) {
        WindowSystemWin32 windows(IsWindowsNT());
        panel.Open(windows);
    }));
    running.enabled = !v.programFromList;
    // The installed list shows when the list choice is made or when the running panel is closed;
    // under the typed choice it shows disabled.
    if (v.programFromList || !panel.Shown()) {
        b.TextList(v.installedProgramEntry, b.env_.installedNames(), 150, WizField::ProgramList).enabled =
            v.programFromList;
        return;
    }
    // The panel takes the installed list's place while the typed name is chosen.
    b.Label("Choose a Program", 16);
    std::string& field = v.programExe;
    // take asks the panel to accept its selection into the EXE field. A returned message appears
    // in an error box; otherwise nothing is shown.
    auto take = [&panel, &field](HWND owner) {
        if (const auto message = panel.Ok(field)) MessageBoxA(owner, message->c_str(), "Error", MB_OK | MB_ICONERROR);
    };
    PageItem& list = b.Add(FormList(panel.Names(), panel.selected, At(kLeft, b.y, 250, 126), 0));
    // A double-click has no window handle, so any error box it raises gets a null owner.
    list.form.doubleClick = [take] { take(nullptr); };
    b.Add(FormButton("&Ok", At(kLeft + 260, b.y, 75, 24), take));
    b.Add(FormButton("&Cancel", At(kLeft + 260, b.y + 30, 75, 24), [&panel](HWND) { panel.Cancel(); }));
}

void ActivationTitle(PageBuilder& b) {
    b.Label(
        "Enter the title of the window that should appear to activate the macro.  The \"title\" is what "
        "appears in the blue caption bar at the top of a window.  A partial title may be entered.",
        48);
    // The 20-character limit matches WindowTitlePage's field, but this field is bound to
    // activationTitle instead of title.
    b.Edit(b.v_.activationTitle, 20, WizField::ActivationTitle, kLeft, 250);
    b.Examples();
}

// Alt+N belongs to "&Next >" on every page: "&No" of the yes/no pages answers to Alt+O, and
// the other choices that would take N use another letter of their text.
void PopupMenuChoice(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like to add this macro to a popup menu?");
    // The yes/no radios are rebuild choices, so the menu list's enabled state is refreshed from
    // addToMenu after each answer.
    b.Radios(v.addToMenu, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("Defined Popup Menus", 16);
    std::vector<std::string> rows;
    for (const MenuChoice& m : b.env_.parts.menus) rows.push_back(m.nickname);
    FormItem list;
    list.kind = FormItem::Kind::List;
    list.rows = rows;
    list.bounds = At(kLeft, b.y, kWidth, 150);
    list.field = Field(WizField::MenuList);
    const std::vector<MenuChoice>& menus = b.env_.parts.menus;
    // Rows show nicknames, but the selection goes through menuRecord. selected finds the row whose
    // record matches and returns -1 when none does, and select stores that row's record, or 0 for
    // an out-of-range row.
    list.selected = [&v, &menus] {
        for (std::size_t i = 0; i < menus.size(); ++i)
            if (menus[i].record == v.menuRecord) return static_cast<int>(i);
        return -1;
    };
    list.select = [&v, &menus](int row) {
        v.menuRecord =
            row >= 0 && row < static_cast<int>(menus.size()) ? menus[static_cast<std::size_t>(row)].record : 0;
    };
    b.Add(std::move(list)).enabled = v.addToMenu;
}

void NicknameAndIcon(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Macro Nickname", 16);
    b.Edit(v.nickname, 50, WizField::Nickname);
    b.Label(
        "The macro nickname is a name you give the macro to indicate what the macro does.  The nickname "
        "becomes very important if you choose to have a macro call another macro as this is accomplished "
        "through the use of the nickname.",
        64);
    b.Label("Macro Icon", 16);
    // The icon button shows the chosen icon's picture and picks another as the popup-menu
    // builder's does.
    const std::string iconsFolder = b.env_.parts.appDir + "\\Icons";
    b.Add(FormButton("", At(kLeft, b.y, 44, 44), [&v, iconsFolder](HWND owner) {
         // Cancelling leaves iconName unchanged.
         if (const auto name = ChooseIconFile(owner, iconsFolder)) v.iconName = *name;
     })).special = PageItem::Special::IconButton;
    b.Add(FormLabel("Current icon representing this macro", At(kLeft + 54, b.y + 4, 300, 16)));
    b.Add(FormLabel("(Click on the icon to change it)", At(kLeft + 54, b.y + 24, 300, 16)));
    // The 52-pixel advance clears the 44-pixel icon button and its two side labels.
    b.y += 52;
    b.Label(v.kind == kMenuWizard ? "If you have chosen to place an icon in the system tray for this menu, then this "
                                    "will be the icon shown there."
                                  : "An icon can be used to represent a macro in a  \"Popup Menu\".  ",
            36);
}


}  // namespace
}  // namespace wizard_pages

using namespace wizard_pages;

// The 73 cases cover each number from 1 to 73 once, in no numeric order; any other number gives
// false.
bool PageBuilt(int page) {
    switch (page) {
        case 1:
        case 2:
        case 3:
        case 7:
        case 8:
        case 9:
        case 10:
        case 37:
        case 14:
        case 48:
        case 49:
        case 13:
        case 12:
        case 4:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 21:
        case 22:
        case 17:
        case 18:
        case 20:
        case 19:
        case 11:
        case 26:
        case 42:
        case 24:
        case 23:
        case 35:
        case 36:
        case 38:
        case 39:
        case 40:
        case 25:
        case 47:
        case 41:
        case 64:
        case 65:
        case 70:
        case 66:
        case 67:
        case 68:
        case 69:
        case 5:
        case 6:
        case 29:
        case 27:
        case 28:
        case 16:
        case 15:
        case 43:
        case 44:
        case 45:
        case 46:
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 50:
        case 51:
        case 52:
        case 59:
        case 60:
        case 61:
        case 62:
        case 63:
        case 71:
        case 72:
        case 73: return true;
        default: return false;
    }
}

// Pages 1, 2, 3, 7, 8, 9, 10 and 37 are built here. When neither the task pages nor the other
// pages take a number, the list stays empty.
std::vector<PageItem> BuildPage(int page, PageEnv& env) {
    PageBuilder b(env);
    switch (page) {
        case 1: Introduction(b); break;
        case 2: ActivationMethod(b); break;
        case 3: ActivationDetails(b); break;
        case 7: ScopeChoice(b); break;
        case 8: ScopeTarget(b); break;
        case 37: ActivationTitle(b); break;
        case 9: PopupMenuChoice(b); break;
        case 10: NicknameAndIcon(b); break;
        default:
            if (!BuildTaskPage(page, b)) BuildMorePage(page, b);
            break;
    }
    // The items are moved out because the builder is discarded on return.
    return std::move(b.items);
}
