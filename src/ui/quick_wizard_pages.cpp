/*
 * Builds the controls of each wizard page as a list of PageItem values, laid out from the current
 * WizardValues, first-time setup values and settings. BuildPage maps a page number to one builder
 * function. That function uses a PageBuilder to stack labels, radios, edits, lists and buttons
 * from top to bottom, moving a running y coordinate as it goes. Most form items hold references
 * into env.values, env.setup, env.parts or the settings, and their lambdas read and write that
 * state directly, so env must outlive the returned items. Many pages show, hide or enable controls
 * according to values already chosen, so the same page built again after a value changes can come
 * out different. PageBuilt reports which page numbers BuildPage handles.
 */
#include "ui/quick_wizard_pages.h"

#include <commdlg.h>
#include <shlobj.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "activation/build_menu_model.h"
#include "capture/capture_run.h"
#include "storage/hot_key_codes.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "ui/quick_wizard_commands.h"
#include "player/date_time_formats.h"
#include "wizards/page_checks.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"

namespace {

// The left margin, which is also kept as a right margin because kWidth takes it off both sides.
constexpr int kLeft = 16;
// The usable width between the two margins; full-width controls span kLeft to kLeft + kWidth.
constexpr int kWidth = kWizardWidth - 2 * kLeft;

// Turns a position and a size into a RECT with right and bottom edges; for example, Box(16, 40,
// 100, 22) gives {16, 40, 116, 62}.
RECT Box(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

// Form items carry field ids as plain ints, so each WizField is cast to its underlying value here.
int Field(WizField f) { return static_cast<int>(f); }

// Builds one page top to bottom.
class PageBuilder {
public:
    // v_ is a shortcut to env.values, the wizard answers that most pages bind to.
    explicit PageBuilder(PageEnv& env) : env_(env), v_(env.values) {}

    // Items in the order they were added, which is also the order BuildPage returns them.
    std::vector<PageItem> items;
    // Top of the next control; every helper except Button and OffsetList moves it down, and pages
    // that place controls side by side move it back up by the amount just added.
    int y = kPageTop;

    // The returned reference stays valid only until the next Add, because push_back may reallocate
    // items; callers set extra fields on it right away.
    PageItem& Add(FormItem form) {
        items.push_back(PageItem{std::move(form)});
        return items.back();
    }
    // Leaves a 4-pixel gap below the label, so the default height of 18 moves y down by 22.
    void Label(const std::string& text, int height = 18, int x = kLeft, int width = kWidth) {
        Add(FormLabel(text, Box(x, y, width, height)));
        y += height + 4;
    }
    // Adds one radio per (value, caption) pair, all bound to member. Only the first radio starts
    // the group. Each radio is marked rebuild. Each row takes 22 pixels and the group adds 4 more,
    // so three choices move y by 3*22 + 4 = 70.
    template <typename T>
    void Radios(T& member, std::initializer_list<std::pair<T, const char*>> choices, int x = kLeft + 10,
                int width = kWidth - 20) {
        bool first = true;
        for (const auto& [value, caption] : choices) {
            PageItem& item = Add(FormRadio(member, value, caption, Box(x, y, width, 20), first));
            item.rebuild = true;
            first = false;
            y += 22;
        }
        y += 4;
    }
    // Works like Radios but for an int. Values are assigned 0, 1, 2... in caption order, so member
    // is the index of the chosen caption.
    void Choices(int& member, std::initializer_list<const char*> captions, int x = kLeft + 10) {
        bool first = true;
        int value = 0;
        for (const char* caption : captions) {
            PageItem& item = Add(FormRadio(member, value++, caption, Box(x, y, kWidth - 20, 20), first));
            item.rebuild = true;
            first = false;
            y += 22;
        }
        y += 4;
    }
    // The edit is 22 tall and takes a 28-pixel row. maxLength and the field id are passed through
    // to FormEdit, and the item is returned so the caller can set enabled.
    PageItem& Edit(std::string& member, std::size_t maxLength, WizField field, int x = kLeft, int width = kWidth) {
        PageItem& item = Add(FormEdit(member, Box(x, y, width, 22), maxLength, Field(field)));
        y += 28;
        return item;
    }
    // Checks are indented like radios. rebuild is off unless asked for, since most checks do not
    // change what else the page shows.
    PageItem& Check(bool& member, const char* caption, bool rebuild = false) {
        PageItem& item = Add(FormCheck(member, caption, Box(kLeft + 10, y, kWidth - 20, 20)));
        item.rebuild = rebuild;
        y += 24;
        return item;
    }
    // A list whose chosen row's text is the value.
    PageItem& TextList(std::string& member, const std::vector<std::string>& rows, int height, WizField field) {
        // A list built by hand rather than with FormList, so that its value can be the row's text
        // instead of its index.
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = rows;
        form.bounds = Box(kLeft, y, kWidth, height);
        form.field = Field(field);
        // rows is captured by copy, so the lambdas keep their own list. A member value that
        // matches no row, including an empty one, selects nothing (-1).
        form.selected = [&member, rows] {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == member) return static_cast<int>(i);
            return -1;
        };
        // A row outside the list, such as -1 when nothing is selected, clears member to "".
        form.select = [&member, rows](int row) {
            member = row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : "";
        };
        PageItem& item = Add(std::move(form));
        y += height + 6;
        return item;
    }
    PageItem& IndexList(int& member, std::vector<std::string> rows, int height, WizField field) {
        PageItem& item = Add(FormList(std::move(rows), member, Box(kLeft, y, kWidth, height), Field(field)));
        y += height + 6;
        return item;
    }
    // A list whose value counts its rows from 1.
    void OffsetList(int& member, std::vector<std::string> rows, RECT bounds) {
        // y is not moved; the caller places the list by bounds, usually beside other controls.
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = std::move(rows);
        form.bounds = bounds;
        // Stored values count from 1, so member 1 selects row 0 and member 0 selects no row.
        form.selected = [&member] { return member - 1; };
        form.select = [&member](int row) {
            // A negative row (no selection) leaves the stored value as it was instead of writing
            // 0.
            if (row >= 0) member = row + 1;
        };
        Add(std::move(form));
    }
    // y is not moved, so callers can put several buttons on one row and must step y past it
    // themselves.
    void Button(const char* caption, std::function<void(HWND)> press, int x = kLeft, int width = 110) {
        Add(FormButton(caption, Box(x, y, width, 24), std::move(press)));
    }
    // Four 16-pixel labels, which move y down by 4 * 20 = 80.
    void Examples() {
        Label("Examples:", 16);
        Label("    Microsoft Word - for the Word word processor", 16);
        Label("    WordPad - for the WordPad editor", 16);
        Label("    Notepad - for the Notepad text editor", 16);
    }

    // Public so the page functions can reach the environment directly; it holds the shared row
    // selections, callbacks and system lists.
    PageEnv& env_;
    // The same object as env_.values.
    WizardValues& v_;
};

// Returns "" when the dialog is cancelled or when the chosen item has no file-system path.
std::string FolderDialog(HWND owner, const char* title) {
    BROWSEINFOA info{};
    char name[MAX_PATH] = {};
    info.hwndOwner = owner;
    info.pszDisplayName = name;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    // BIF_RETURNONLYFSDIRS limits the choice to real folders.
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
    if (chosen == nullptr) return "";
    char path[MAX_PATH] = {};
    const BOOL got = SHGetPathFromIDListA(chosen, path);
    // The item list returned by the shell is freed once its path has been read, whether or not
    // reading succeeded.
    CoTaskMemFree(chosen);
    return got ? path : "";
}

// A button that opens FolderDialog. A cancelled choice leaves member unchanged, and member is
// bound by reference, so it must outlive the item.
FormItem FolderBrowse(std::string& member, RECT bounds, const char* caption) {
    return FormButton(caption, bounds, [&member](HWND owner) {
        const std::string path = FolderDialog(owner, "Please choose a folder");
        if (!path.empty()) member = path;
    });
}

//--- common pages

void Introduction(PageBuilder& b) {
    // The kind's title is placed into the first sentence of the description.
    const WizardKindInfo& info = KindInfo(b.v_.kind);
    b.Label("Functions", 18);
    b.Label("This wizard makes a macro that will " + std::string(info.title) +
                ".  Answer the questions on the following pages and press Finish at the end.",
            48);
    b.Label("Examples", 18);
    b.Label("Choose how the macro starts (a hot key, a TypeKey, a schedule...), where it plays, and give it a "
            "nickname.",
            48);
    // This check is bound to the settings, not to the wizard values, so ticking or clearing it
    // writes settings.BypassWizardScreen right away. Any nonzero value shows as ticked, and choose
    // and clear store 1 and 0.
    Settings& settings = b.env_.parts.settings;
    FormItem bypass;
    bypass.kind = FormItem::Kind::Check;
    bypass.caption = "Bypass this &Function and Example screen";
    // It sits 20 pixels below the last label, and y is not moved because nothing follows it.
    bypass.bounds = Box(kLeft, b.y + 20, kWidth, 20);
    bypass.checked = [&settings] { return settings.BypassWizardScreen != 0; };
    bypass.choose = [&settings] { settings.BypassWizardScreen = 1; };
    bypass.clear = [&settings] { settings.BypassWizardScreen = 0; };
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
    // Each radio has a wrapped description label 40 pixels tall beside it, so the rows sit 50
    // pixels apart. Unlike Radios, these items are not marked rebuild.
    bool first = true;
    for (const Row& row : rows) {
        b.Add(FormRadio(b.v_.activation, row.value, row.caption, Box(kLeft + 10, b.y, 180, 20), first));
        first = false;
        b.Add(FormLabel(row.line, Box(kLeft + 200, b.y + 2, kWidth - 200, 40)));
        b.y += 50;
    }
}

void Schedule(PageBuilder& b) {
    // All schedule fields live in values.schedule; only the fields that the chosen kind needs are
    // built.
    SetScheduleModel& s = b.v_.schedule;
    b.Label("Run Macro", 18);
    // The kind radios fill a narrow left column from top. b.y is then reset to top so the fields
    // for the chosen kind fill the column at x = 150.
    const int top = b.y;
    b.Radios(s.kind, {{SchedKind::Once, "&Once"},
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
    // Each ScheduleField becomes its own field id by adding its offset to WizField::ScheduleBase.
    auto field = [](ScheduleField f) { return static_cast<WizField>(Field(WizField::ScheduleBase) + static_cast<int>(f)); };
    // Puts the Hour and Minute labels, and then the two edits, side by side by undoing each step:
    // a 16-pixel label adds 20 and an edit adds 28, so subtracting those amounts puts the second
    // item on the same row. The AM/PM radios go below.
    auto timeOfDay = [&] {
        b.Label("Hour", 16, x, 60);
        b.y -= 20;
        b.Label("Minute", 16, x + 70, 60);
        b.Edit(s.hour, 2, field(ScheduleField::Hour), x, 50);
        b.y -= 28;
        b.Edit(s.minute, 2, field(ScheduleField::Minute), x + 70, 50);
        b.Radios(s.pm, {{false, "AM"}, {true, "PM"}}, x, 80);
    };
    // Seven day checks in a third column at x + 180. They are placed from top in 22-pixel steps
    // and do not move b.y; days[0] is Monday.
    auto days = [&] {
        static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < 7; ++i) b.Add(FormCheck(s.days[i], kDays[i], Box(x + 180, top + 22 * i, 100, 20)));
    };
    switch (s.kind) {
        case SchedKind::Once:
            timeOfDay();
            b.Label("Month, Day, Year", 16, x, 200);
            // The month list sits to the right of the time and date edits. It stores 1 to 12, so
            // s.month 1 is January.
            b.OffsetList(s.month, {"January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December"},
                         Box(x + 150, b.y - 20, 110, 90));
            b.Edit(s.day, 2, field(ScheduleField::Day), x, 50);
            b.y -= 28;
            // The year edit shares the day edit's row, through the same 28-pixel step back.
            b.Edit(s.year, 4, field(ScheduleField::Year), x + 70, 60);
            break;
        case SchedKind::Hourly:
            b.Label("Minutes after the hour", 16, x, 200);
            b.Edit(s.hourlyMinutes, 2, field(ScheduleField::HourlyMinutes), x, 50);
            days();
            break;
        case SchedKind::Daily: timeOfDay(); days(); break;
        case SchedKind::Weekly:
            timeOfDay();
            b.Label("Weekday", 16, x, 250);
            // Here the week starts on Sunday, so s.weekday 1 is Sunday, unlike the Monday-first
            // day checks.
            b.OffsetList(s.weekday, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                         Box(x, b.y, 150, 100));
            break;
        case SchedKind::Monthly:
            timeOfDay();
            b.Label("Day of the month", 16, x, 200);
            b.Edit(s.monthlyDay, 2, field(ScheduleField::MonthlyDay), x, 50);
            break;
        case SchedKind::Other:
            b.Label("Every how many minutes", 16, x, 200);
            b.Edit(s.otherMinutes, 3, field(ScheduleField::OtherMinutes), x, 60);
            days();
            break;
        case SchedKind::TimeOut:
            b.Label("Minutes of inactivity", 16, x, 200);
            b.Edit(s.timeOutMinutes, 2, field(ScheduleField::TimeOutMinutes), x, 60);
            break;
        // A startup schedule needs no further fields.
        case SchedKind::AtStartup: break;
    }
}

void ActivationDetails(PageBuilder& b) {
    WizardValues& v = b.v_;
    // A TypeKey needs only its name, which is at most 10 characters.
    if (v.activation == Activation::TypeKey) {
        b.Label("TypeKey Name");
        b.Edit(v.typeKeyName, 10, WizField::TypeKeyName, kLeft, 150);
        return;
    }
    // A timed activation takes the whole schedule page in place of the hot key fields.
    if (v.activation == Activation::Timed) return Schedule(b);
    // Every other activation (hot key, none, window title) gets the hot key entry and list.
    b.Label("Place cursor in field below and Press the Hot Key to select");
    FormItem entry;
    entry.kind = FormItem::Kind::Edit;
    entry.bounds = Box(kLeft, b.y, 250, 22);
    // The entry and the list carry no value binding of their own; only their special tags mark
    // them.
    b.Add(std::move(entry)).special = PageItem::Special::HotKeyEntry;
    b.y += 28;
    b.Label("or you may select directly from the list below");
    FormItem list;
    list.kind = FormItem::Kind::List;
    list.bounds = Box(kLeft, b.y, kWidth, 180);
    list.field = Field(WizField::HotKeyList);
    b.Add(std::move(list)).special = PageItem::Special::HotKeyList;
}

void ScopeChoice(PageBuilder& b) {
    b.Label("Would you like the macro to");
    // The index of the "all programs" radio, so that only that choice can be disabled when
    // allProgramsEnabled is false.
    const std::size_t first = b.items.size();
    b.Radios(b.v_.scope, {{Scope::AllPrograms, "Play back in &all programs"},
                          {Scope::Program, "Play back in one specific &program"},
                          {Scope::Window, "Play back only when a specific &window is present"}});
    b.items[first].enabled = b.v_.allProgramsEnabled;
}

void ScopeTarget(PageBuilder& b) {
    WizardValues& v = b.v_;
    // The window scope asks for a title. Any other scope reaching this page is treated as the
    // one-program scope.
    if (v.scope == Scope::Window) {
        b.Label("Enter the title of the window where you would like the macro to play back.  The \"title\" is what "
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
    // Which of the EXE edit and the installed-program list is enabled follows programFromList at
    // build time; the radios are marked rebuild.
    b.Edit(v.programExe, 50, WizField::ProgramExe, kLeft, 250).enabled = !v.programFromList;
    // The list's value is the chosen row's text from env.installedNames().
    b.TextList(v.installedProgramEntry, b.env_.installedNames(), 150, WizField::ProgramList).enabled =
        v.programFromList;
}

void ActivationTitle(PageBuilder& b) {
    b.Label("Enter the title of the window that should appear to activate the macro.  The \"title\" is what "
            "appears in the blue caption bar at the top of a window.  A partial title may be entered.",
            48);
    b.Edit(b.v_.activationTitle, 20, WizField::ActivationTitle, kLeft, 250);
    b.Examples();
}

// Alt+N belongs to "&Next >" on every page: "&No" of the yes/no pages answers to Alt+O, and
// the other choices that would take N use another letter of their text.
void PopupMenuChoice(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like to add this macro to a popup menu?");
    // Alt+O answers "N&o", and the list below is enabled only while the answer is Yes.
    b.Radios(v.addToMenu, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("Defined Popup Menus", 16);
    std::vector<std::string> rows;
    for (const MenuChoice& m : b.env_.parts.menus) rows.push_back(m.nickname);
    FormItem list;
    list.kind = FormItem::Kind::List;
    list.rows = rows;
    list.bounds = Box(kLeft, b.y, kWidth, 150);
    list.field = Field(WizField::MenuList);
    // The list shows menu nicknames but stores the menu's record. The lambdas hold a reference to
    // env.parts.menus, which must stay unchanged while the page is shown.
    const std::vector<MenuChoice>& menus = b.env_.parts.menus;
    list.selected = [&v, &menus] {
        for (std::size_t i = 0; i < menus.size(); ++i)
            if (menus[i].record == v.menuRecord) return static_cast<int>(i);
        return -1;
    };
    list.select = [&v, &menus](int row) {
        // With no row chosen, menuRecord becomes 0.
        v.menuRecord = row >= 0 && row < static_cast<int>(menus.size()) ? menus[static_cast<std::size_t>(row)].record : 0;
    };
    b.Add(std::move(list)).enabled = v.addToMenu;
}

// The file operations PickIcon needs, done with Win32 calls.
class IconFilesWin32 : public IconFiles {
public:
    bool Exists(const std::string& path) override {
        // True only for a path that exists and is not a folder.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    bool Copy(const std::string& from, const std::string& to) override {
        // TRUE makes the copy fail when the target already exists, so an existing icon is never
        // overwritten.
        return CopyFileA(from.c_str(), to.c_str(), TRUE) != FALSE;
    }
    std::string ShortName(const std::string& path) override {
        char shortPath[MAX_PATH] = {};
        // The short path is used only when the call succeeded and the result fit in the buffer;
        // otherwise the full path is used.
        const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
        const std::string name = length > 0 && length < MAX_PATH ? shortPath : path;
        // Keeps the part after the last slash or backslash. With neither present, find_last_of
        // returns npos, npos + 1 wraps to 0, and the whole name is kept.
        return name.substr(name.find_last_of("\\/") + 1);
    }
};

// The icon file as the popup-menu builder picks one: copied into the Icons folder first.
void ChooseIcon(HWND owner, const std::string& iconsFolder, std::string& iconName) {
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The filter is a list of NUL-terminated pairs; the literal's own final NUL ends the list.
    dialog.lpstrFilter = "Icons (*.ico)\0*.ICO\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = iconsFolder.c_str();
    dialog.lpstrTitle = "Load in Icon";
    dialog.Flags = OFN_HIDEREADONLY;
    // A cancelled dialog leaves iconName unchanged.
    if (!GetOpenFileNameA(&dialog)) return;
    IconFilesWin32 files;
    // PickIcon decides whether the file can be used and gives back the name to store, along with
    // any message to show.
    const IconPick pick = PickIcon(file, iconsFolder, files);
    if (!pick.message.empty())
        MessageBoxA(owner, pick.message.c_str(), pick.isError ? "Error" : "Warning",
                    MB_OK | (pick.isError ? MB_ICONERROR : MB_ICONWARNING));
    // A warning is shown but the icon is still taken; only an error keeps the old name.
    if (!pick.isError) iconName = pick.iconName;
}

void NicknameAndIcon(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Macro Nickname", 16);
    b.Edit(v.nickname, 50, WizField::Nickname);
    b.Label("The macro nickname is a name you give the macro to indicate what the macro does.  The nickname "
            "becomes very important if you choose to have a macro call another macro as this is accomplished "
            "through the use of the nickname.",
            64);
    b.Label("Macro Icon", 16);
    b.Label("Current icon representing this macro: " + v.iconName, 18);
    // The folder path is captured by copy below, because this local string ends with the function.
    const std::string iconsFolder = b.env_.parts.appDir + "\\Icons";
    b.Button("Change the &Icon", [&v, iconsFolder](HWND owner) { ChooseIcon(owner, iconsFolder, v.iconName); }, kLeft, 140);
    // The button does not move y. The 8-pixel label (12 with its gap) plus 26 more puts the next
    // text below the 24-pixel button row.
    b.Label("", 8);
    b.y += 26;
    // For the menu wizard the icon is also the tray icon; for other kinds it stands for the macro
    // in a popup menu.
    b.Label(v.kind == kMenuWizard ? "If you have chosen to place an icon in the system tray for this menu, then this "
                                    "will be the icon shown there."
                                  : "An icon can be used to represent a macro in a  \"Popup Menu\".  ",
            36);
}

//--- task pages

void TypeText(PageBuilder& b) {
    b.Label("Enter the text you want typed into your programs.");
    b.Label("You may mix special keys (such as F1, TAB, RIGHT ARROW, etc) in with your text by pressing the "
            "\"Keystrokes\" button.  You may also place International characters and symbols in your text by "
            "pressing the \"Symbols\" button.",
            48);
    // The memo shrinks from 170 to 90 pixels while the keystroke list is shown, so the list fits
    // below the buttons.
    const int memoHeight = b.env_.showKeystrokes ? 90 : 170;
    b.Add(FormMemo(b.v_.text, Box(kLeft, b.y, kWidth, memoHeight), 4000, Field(WizField::Text))).special =
        PageItem::Special::Memo;
    b.y += memoHeight + 6;
    PageEnv& env = b.env_;
    // This only flips the environment flag; the page shows or hides the keystroke list the next
    // time it is built.
    b.Button("&Keystrokes", [&env](HWND) { env.showKeystrokes = !env.showKeystrokes; });
    b.Button("&Symbols", [&env](HWND owner) {
        SymbolModel symbol;
        symbol.charactersOnly = true;
        // Only a chosen code is inserted, as a single char; a cancelled dialog inserts nothing.
        if (ShowSymbolDialog(owner, symbol) && symbol.chosenCode)
            env.insertIntoMemo(std::string(1, static_cast<char>(*symbol.chosenCode)));
    }, kLeft + 120);
    b.y += 30;
    // Without the keystroke panel the page ends after the two buttons.
    if (!env.showKeystrokes) return;
    b.Label("Choose a Keystroke", 16);
    std::vector<std::string> names;
    for (const NamedToken& k : kKeystrokeList) names.emplace_back(k.name);
    // Checks that keystrokeRow is a valid row and, if it is, hides the panel and inserts that
    // keystroke's token into the memo. It returns false when nothing is selected, so that Ok can
    // say so while a double-click does nothing.
    auto insert = [&env] {
        if (env.keystrokeRow < 0 || env.keystrokeRow >= static_cast<int>(kKeystrokeList.size())) return false;
        env.showKeystrokes = false;
        env.insertIntoMemo(std::string(kKeystrokeList[static_cast<std::size_t>(env.keystrokeRow)].token));
        return true;
    };
    // Field id 0 is used for this list, so it has no wizard field of its own.
    PageItem& list = b.Add(FormList(names, env.keystrokeRow, Box(kLeft, b.y, 200, 80), 0));
    list.form.doubleClick = [insert] { insert(); };
    b.Add(FormButton("&Ok", Box(kLeft + 210, b.y, 75, 24), [insert](HWND owner) {
        if (!insert()) MessageBoxA(owner, "No keystroke selected.", "Error", MB_OK | MB_ICONERROR);
    }));
    // Cancel only hides the panel and inserts nothing.
    b.Add(FormButton("&Cancel", Box(kLeft + 210, b.y + 30, 75, 24), [&env](HWND) { env.showKeystrokes = false; }));
}

void FileAction(PageBuilder& b) {
    b.Label("Would you like to:");
    // choice holds 0 to 4 in this order; FilePaths picks its label and fields from it.
    b.Choices(b.v_.choice, {"Ch&ange The Current Folder", "Cr&eate A New Folder", "Cop&y A File", "&Rename A File",
                            "&Delete A File"});
}

void FilePaths(PageBuilder& b) {
    WizardValues& v = b.v_;
    static const char* const kLabels[] = {"Name of folder to change to", "Name of folder to create",
                                          "Path and name of file to copy", "Path and name of file to rename",
                                          "Path and name of file to delete"};
    // A choice outside 0 to 4 falls back to the first label.
    b.Label(kLabels[v.choice >= 0 && v.choice < 5 ? v.choice : 0]);
    b.Edit(v.path, 255, WizField::Path, kLeft, kWidth - 100);
    // The browse button goes at the right end of the edit row just added, which is why it is
    // placed 28 pixels back up.
    const RECT browse = Box(kLeft + kWidth - 90, b.y - 28, 90, 24);
    // The first two actions work on folders and get a folder picker; the file actions get a file
    // browser.
    if (v.choice <= 1)
        b.Add(FolderBrowse(v.path, browse, "&Browse"));
    else
        b.Add(FormBrowse(v.path, browse, "All Files", "All Files (*.*)|*.*"));
    // Only copy (2) and rename (3) need a second path: the new file for a copy and the new name
    // for a rename.
    if (v.choice != 2 && v.choice != 3) return;
    b.Label(v.choice == 2 ? "Path and name of new file" : "New name of file");
    b.Edit(v.path2, 255, WizField::Path2, kLeft, kWidth - 100);
}


// A path field with its browse button at the right.
void PathRow(PageBuilder& b, std::string& member, const char* browseCaption, const char* title, const char* filter,
             WizField field = WizField::Path) {
    // The edit leaves 100 pixels for the 90-pixel button and a 10-pixel gap.
    b.Edit(member, 255, field, kLeft, kWidth - 100);
    const RECT browse = Box(kLeft + kWidth - 90, b.y - 28, 90, 24);
    // With no filter the button picks a folder and title is not used. Otherwise a file browser is
    // made and its caption is replaced with browseCaption.
    if (filter == nullptr)
        b.Add(FolderBrowse(member, browse, browseCaption));
    else {
        FormItem item = FormBrowse(member, browse, title, filter);
        item.caption = browseCaption;
        b.Add(std::move(item));
    }
}

void PasteChoice(PageBuilder& b) {
    b.Label("What would you like to paste into your program?");
    b.Choices(b.v_.choice, {"&Text", "Text From A &File", "A &Graphic Image From A Bitmap"});
}

void PasteWhat(PageBuilder& b) {
    WizardValues& v = b.v_;
    // choice 0 is typed text in a memo, 1 is a text file, and anything else is a bitmap file.
    if (v.choice == 0) {
        b.Label("Enter the text you want pasted into your program.");
        b.Add(FormMemo(v.text, Box(kLeft, b.y, kWidth, 200), 4000, Field(WizField::Text))).special =
            PageItem::Special::Memo;
        b.y += 206;
        PageEnv& env = b.env_;
        b.Button("&Symbols", [&env](HWND owner) {
            SymbolModel symbol;
            symbol.charactersOnly = true;
            if (ShowSymbolDialog(owner, symbol) && symbol.chosenCode)
                env.insertIntoMemo(std::string(1, static_cast<char>(*symbol.chosenCode)));
        });
        return;
    }
    if (v.choice == 1) {
        b.Label("Enter the path and name of the text file to be pasted into your program.");
        PathRow(b, v.path, "&Browse", "Text Files", "Text Files (*TXT)|*.TXT|Any Files (*.*)|*.*");
        return;
    }
    b.Label("Enter the path and name of the bitmap file to be pasted into your program.");
    PathRow(b, v.path, "&Browse", "Bitmap Files", "Bitmap Files (*.BMP)|*.BMP");
}

void SymbolGrid(PageBuilder& b) {
    b.Label("Choose the desired character or symbol");
    // A grid of 128 push-like radios, 16 columns by 8 rows, numbered down each column: index = 8 *
    // column + row. Column 2, row 3 gives index 19, whose caption is the character 128 + 19 = 147,
    // so symbolIndex 0 to 127 stands for character codes 128 to 255. b.y is not moved past the
    // grid.
    const int top = b.y;
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 8; ++row) {
            const int index = 8 * column + row;
            PageItem& cell = b.Add(FormRadio(b.v_.symbolIndex, index, std::string(1, static_cast<char>(128 + index)),
                                             Box(kLeft + 26 * column, top + 24 * row, 26, 24), index == 0));
            cell.form.pushLike = true;
        }
    }
}

void LaunchChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Launch a Program", "&Open a Document", "&Activate a Program (Window)",
                            "Ac&tivate a Program If Is Running; Otherwise, Launch It", "L&aunch a Program and Activate It"});
}

void LaunchFolder(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like to specify a default folder for the program before launching it?");
    b.Radios(v.flag, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("Folder Name", 16);
    // Records where the path row starts, so that its edit and button are enabled only when the
    // answer is Yes.
    const std::size_t first = b.items.size();
    PathRow(b, v.folder, "B&rowse", nullptr, nullptr, WizField::Folder);
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.flag;
}

void LaunchProgram(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Choose the program to launch");
    // The first of two radios for choice2 comes from Radios; the second is added by hand below the
    // path row so the path fields sit between them.
    b.Radios(v.choice2, {{0, "&Enter the program path and name "}});
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "B&rowse", "Program Files", "Program Files (*.EXE)|*.EXE");
    // The path edit and its button are usable only with choice2 0.
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.choice2 == 0;
    PageItem& second = b.Add(FormRadio(v.choice2, 1, "&Select program from list of installed programs on your computer",
                                       Box(kLeft + 10, b.y, kWidth - 20, 20)));
    // Both radios are marked rebuild, so switching between path entry and the list goes through a
    // rebuild.
    second.rebuild = true;
    b.y += 24;
    // The list's value is the chosen text from env.installedPaths().
    b.TextList(v.listText, b.env_.installedPaths(), 150, WizField::List).enabled = v.choice2 == 1;
}

void WindowTitlePage(PageBuilder& b, const char* text) {
    b.Label(text, 48);
    b.Label("Window Title", 16);
    b.Edit(b.v_.title, 20, WizField::Title, kLeft, 250);
    b.Examples();
}

void Document(PageBuilder& b) {
    b.Label("Enter the path and name of the document to open");
    b.Label("This can be most any kind of document such as a text file, a Word file, and Excel file, etc.", 32);
    PathRow(b, b.v_.document, "B&rowse", "Document Files",
            "All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT|Word Files (*.DOC)|*.DOC|Excel Files (*.XLS, *.XLA, "
            "*.XL)|*.XLS;*.XLA;*.XL|Word Perfect (*.WPD)|*.WPD|Lotus 123 (*.WK)|*.WK|Rich Text Format "
            "(*.RTF)|*.RTF",
            WizField::Document);
}

void WebChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Launch a Web Site", "&Initiate a Web download (via FTP)"});
}

void WebAddress(PageBuilder& b) {
    const bool web = b.v_.choice == 0;
    b.Label(web ? "Enter the URL of the web site (without the http://)" : "Enter the URL of the ftp site (without the ftp://)");
    // The scheme is shown as a fixed label in front of the edit, which starts at kLeft + 52 and
    // takes the rest of the row.
    b.Add(FormLabel(web ? "http://" : "ftp://", Box(kLeft, b.y + 3, 50, 18)));
    b.Edit(b.v_.path, 255, WizField::Path, kLeft + 52, kWidth - 52);
    b.Label(web ? "Example: www.example.com/index.html" : "Example: ftp.example.com/pub/file.zip");
}

void DateOrTime(PageBuilder& b) {
    b.Label("What would you like to type into your program?");
    b.Choices(b.v_.choice, {"&Date", "&Time", "D&ate and Time"});
}

template <std::size_t N>
std::vector<std::string> Names(const std::array<std::string_view, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

void DateFormat(PageBuilder& b) {
    b.Label("Select Date Format");
    b.IndexList(b.v_.dateFormat, Names(kDateFormatNames), 230, WizField::DateList);
}

void DateWhen(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like the date to be");
    b.Choices(v.choice2, {"&Today's date", "T&ommorrow's date", "&Yesterday's date", "In the &Future", "In the &past"});
    // Today, tomorrow and yesterday (0 to 2) need no count; the future (3) and the past (4) ask
    // for a number of days.
    if (v.choice2 < 3) return;
    b.Label(v.choice2 == 3 ? "Days in the future" : "Days in the past", 16);
    b.Edit(v.number1, 3, WizField::Number1, kLeft, 60);
}

void TimeFormat(PageBuilder& b) {
    b.Label("Select Time Format");
    b.IndexList(b.v_.timeFormat, Names(kTimeFormatNames), 230, WizField::TimeList);
}

void Reboot(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Logoff", "&Reboot", "&Shut Down", "Shut Down and &Power Off"});
}

void Reminder(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the text for your reminder");
    b.Add(FormMemo(v.text, Box(kLeft, b.y, kWidth, 110), 4000, Field(WizField::Text))).special = PageItem::Special::Memo;
    b.y += 116;
    b.Label("Notify with", 16);
    b.Choices(v.choice, {"B&eep", "&Wave File", "N&o Sound"});
    b.Label("Wave File", 16);
    // The wave path row is enabled only for the "Wave File" choice (1).
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "B&rowse", "Select Wave File", "Wave Files (*.WAV)|*.WAV");
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.choice == 1;
    b.Check(v.flag, "&Delete this macro after displaying the reminder");
}

void CdChoice(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like to do?");
    b.Choices(v.choice, {"&Play CD", "&Stop CD", "P&ause CD", "Go To Ne&xt Track on CD", "Go To P&revious Track on CD",
                         "&Go To Track", "&Eject CD", "Close CD &Tray"});
    // After eight choices y is 8*22 + 4 below the start of the group. Going back 3*22 + 4 leaves y
    // at 5*22, the top of row 5, "Go To Track", so the track number edit sits beside that choice.
    b.y -= 22 * 3 + 4;
    // The track number is used only when choice is 5.
    b.Edit(v.number1, 2, WizField::Number1, kLeft + 160, 40).enabled = v.choice == 5;
}

void Video(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the path and name of the video clip file (AVI file)");
    PathRow(b, v.path, "&Browse", "Video Clip Files", "Video Clips (*.AVI)|*.AVI");
    b.Label("Do you want to ");
    b.Choices(v.choice, {"&Play it immediately and remain in video player", "P&lay it immediately and exit video player",
                         "&Wait to play it"});
}

void Wallpaper(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Path and Name of the Bitmap Graphic to use as the wallpaper");
    PathRow(b, v.path, "&Browse", "Bitmap Files", "Bitmap Files (*.BMP)|*.BMP");
    b.Label("Would you like the bitmap to be");
    b.Choices(v.choice, {"&Tiled", "&Stretched", "C&entered", "&Positioned where you want"});
    // Only "Positioned" (3) asks for a screen position.
    if (v.choice != 3) return;
    b.Label("Screen Position", 16);
    b.Label("Top", 16, kLeft, 60);
    b.Edit(v.number1, 4, WizField::Number1, kLeft, 60);
    b.Label("Left", 16, kLeft, 60);
    b.Edit(v.number2, 4, WizField::Number2, kLeft, 60);
}

void SizeChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Reposition the current top most window", "R&eposition a window of your choice",
                            "Re&size the current top most window", "Resi&ze a window of your choice"});
}

void SizeNumbers(PageBuilder& b) {
    WizardValues& v = b.v_;
    // Choices 0 and 1 move a window and ask for Top and Left; choices 2 and 3 resize it and ask
    // for Width and Height.
    const bool move = v.choice <= 1;
    b.Label(move ? "Enter the new screen position" : "Enter the new window size");
    b.Label(move ? "Top" : "Width", 16, kLeft, 60);
    b.Edit(v.number1, 4, WizField::Number1, kLeft, 60);
    b.Label(move ? "Left" : "Height", 16, kLeft, 60);
    b.Edit(v.number2, 4, WizField::Number2, kLeft, 60);
}

// Indexed by MaxChoice's choice, 0 to 3, in the same order.
constexpr const char* kWindowVerbs[] = {"maximize", "minimize", "restore", "close"};

void MaxChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Maximize a Window", "M&inimize a Window", "&Restore a Window", "Cl&ose a Window"});
}

void MaxWhich(PageBuilder& b) {
    // The choice is clamped to 0..3, so the array index stays in range even for a stray value.
    const int action = std::clamp(b.v_.choice, 0, 3);
    b.Label(std::string("Would you like to ") + kWindowVerbs[action]);
    b.Choices(b.v_.choice2, {"&The Current Top Most Window", "&A Window of Your Choice"});
}

void MaxTitle(PageBuilder& b) {
    static const char* const kDone[] = {"maximized", "minimized", "restoredd", "closed"};
    const std::string text = std::string("Enter the title of the window that should be ") +
                             kDone[std::clamp(b.v_.choice, 0, 3)] +
                             ".  The \"title\" is what appears in the blue caption bar at the top of a window.  A "
                             "partial title may be entered.";
    WindowTitlePage(b, text.c_str());
}

void Explore(PageBuilder& b) {
    WizardValues& v = b.v_;
    // webBrowserFlag decides whether the special-folder choice is offered; without it the page has
    // only the folder path.
    const bool specials = b.env_.parts.webBrowserFlag;
    if (specials) b.Radios(v.flag, {{false, "Enter the name of the folder"}});
    else b.Label("Enter the name of the folder");
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "&Browse", nullptr, nullptr);
    // The path row is enabled while flag is false, which is the "enter the name" choice.
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = !v.flag;
    if (!specials) return;
    PageItem& special = b.Add(FormRadio(v.flag, true, "Select a special folder", Box(kLeft + 10, b.y, kWidth - 20, 20)));
    special.rebuild = true;
    b.y += 24;
    std::vector<std::string> names;
    for (const NamedToken& f : kSpecialFolders) names.emplace_back(f.name);
    // The list stores the row index into kSpecialFolders.
    b.IndexList(v.listRow, names, 150, WizField::List).enabled = v.flag;
}

void Desktop(PageBuilder& b) {
    b.Label("Would you like to");
    const std::size_t first = b.items.size();
    b.Choices(b.v_.choice, {"C&ascade all Windows on the DeskTop", "&Tile Vertically all Windows on the DeskTop",
                            "Tile &Horizontally all Windows on the DeskTop", "&Minimize all Windows on the DeskTop",
                            "&Restore all Windows on the DeskTop", "&Eject Your Computer from a Docking Station",
                            "&Suspend Your Computer"});
    // With webBrowserFlag every choice is left enabled.
    if (b.env_.parts.webBrowserFlag) return;
    // Choices adds its radios in order from first, so first + 3 is "Minimize all Windows", and it
    // and every later radio are disabled.
    for (std::size_t i = first + 3; i < b.items.size(); ++i) b.items[i].enabled = false;
    b.Label("NOTE: Items grayed out are not available on your computer.  These require either Windows 98 or NT.  Or "
            "it requires Windows 95 that has Internet Explorer 4.0 or greater installed.",
            48);
}

void Saver(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like to do?");
    b.Choices(v.choice, {"&Turn the screen saver on", "&Set the screen saver off", "S&et the idle time for the screen saver"});
    b.Label("Minutes to wait before screen saver kicks in", 16);
    b.Edit(v.number1, 2, WizField::Number1, kLeft, 50).enabled = v.choice == 2;
}

void Combine(PageBuilder& b) {
    WizardValues& v = b.v_;
    PageEnv& env = b.env_;
    // The two list headings share a row because y is moved back 22 (the 16-pixel label's step plus
    // 2).
    b.Label("Available Macros", 16, kLeft, 200);
    b.y -= 22;
    b.Label("New Combined Macro", 16, kLeft + 290, 200);
    std::vector<std::string> available;
    for (const MacroChoice& m : env.parts.macros) available.push_back(m.nickname);
    // The left list shows every macro from env.parts.macros. Its selection is env.availableRow,
    // which stays in the environment across rebuilds.
    PageItem& from = b.Add(FormList(available, env.availableRow, Box(kLeft, b.y, 200, 230), Field(WizField::List)));
    // Inserts the selected available macro at position at, clamped to 0..size, and selects the new
    // row. With no valid selection it shows an error and changes nothing. For example, with 2
    // combined rows and at = 5, the macro goes in at 2, the end.
    auto take = [&env, &v](int at) {
        const auto& macros = env.parts.macros;
        if (env.availableRow < 0 || env.availableRow >= static_cast<int>(macros.size())) {
            MessageBoxA(nullptr, "No macro selected.  Please select one.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        at = std::clamp(at, 0, static_cast<int>(v.combined.size()));
        v.combined.insert(v.combined.begin() + at, macros[static_cast<std::size_t>(env.availableRow)]);
        env.combinedRow = at;
    };
    // A double-click appends, like Add.
    from.form.doubleClick = [take, &v] { take(static_cast<int>(v.combined.size())); };
    std::vector<std::string> chosen;
    for (const MacroChoice& m : v.combined) chosen.push_back(m.nickname);
    // The right list shows the combined macros, with selection env.combinedRow and field id 0.
    b.Add(FormList(chosen, env.combinedRow, Box(kLeft + 290, b.y, 200, 230), 0));
    const int x = kLeft + 210;
    int y = b.y;
    // The buttons stack in a column between the lists, 30 pixels apart, using a local y so b.y
    // stays at the top of the lists.
    auto button = [&](const char* caption, std::function<void(HWND)> press, bool enabled = true) {
        PageItem& item = b.Add(FormButton(caption, Box(x, y, 70, 24), std::move(press)));
        item.enabled = enabled;
        y += 30;
    };
    // The selection and size are read once here, at build time, to decide which buttons are
    // enabled.
    const int selected = env.combinedRow;
    const int size = static_cast<int>(v.combined.size());
    button("&Add", [take, &v](HWND) { take(static_cast<int>(v.combined.size())); });
    // Inserts before the selected row, or at the top when nothing is selected.
    button("Ins&ert", [take, &env](HWND) { take(env.combinedRow < 0 ? 0 : env.combinedRow); });
    button("&Insert", [take, &env, &v](HWND) {
        // Inserts after the selected row. With nothing selected it goes at 0 in an empty list and
        // at 1 otherwise.
        take(env.combinedRow >= 0 ? env.combinedRow + 1 : (v.combined.empty() ? 0 : 1));
    });
    // Swaps the selected row with the one above and moves the selection with it; the button is
    // enabled only when the selection is a valid row other than the first.
    button("&Up", [&env, &v](HWND) {
        std::swap(v.combined[static_cast<std::size_t>(env.combinedRow)], v.combined[static_cast<std::size_t>(env.combinedRow - 1)]);
        --env.combinedRow;
    }, selected > 0 && selected < size);
    // Swaps the selected row with the one below; enabled only when a row below the selection
    // exists.
    button("&Down", [&env, &v](HWND) {
        std::swap(v.combined[static_cast<std::size_t>(env.combinedRow)], v.combined[static_cast<std::size_t>(env.combinedRow + 1)]);
        ++env.combinedRow;
    }, selected >= 0 && selected + 1 < size);
    button("De&lete", [&env, &v](HWND) {
        if (env.combinedRow < 0 || env.combinedRow >= static_cast<int>(v.combined.size())) {
            MessageBoxA(nullptr, "No line selected.  Please select one.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        v.combined.erase(v.combined.begin() + env.combinedRow);
        // The selection stays on the same index, or on the new last row when the last row was
        // deleted. For example, deleting row 2 of 3 leaves size 2 and selection min(2, 1) = 1.
        // Emptying the list leaves -1.
        env.combinedRow = std::min(env.combinedRow, static_cast<int>(v.combined.size()) - 1);
    }, selected >= 0 && selected < size);
}

//--- the first-time setup

void Welcome(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    Settings& settings = b.env_.parts.settings;
    b.Label("Welcome to Tapwright!", 24);
    b.Label("Tapwright types text, presses keys, clicks the mouse, starts programs and changes settings for you, "
            "each at the touch of a key, a few typed letters, or on a schedule.",
            48);
    b.Label("The next pages set a few options and can make your first macros.  You can change every option later.", 48);
    FormItem box;
    box.kind = FormItem::Kind::Check;
    box.caption = "Do not show this on program startup.";
    box.bounds = Box(kLeft, b.y + 20, kWidth, 20);
    box.checked = [&s] { return s.doNotShow; };
    // The check keeps two values in step: ticking it sets doNotShow and stores FirstUse 0, and
    // clearing it does the reverse.
    box.choose = [&s, &settings] { s.doNotShow = true; settings.FirstUse = 0; };
    box.clear = [&s, &settings] { s.doNotShow = false; settings.FirstUse = 1; };
    b.Add(std::move(box)).rebuild = true;
}

void Capabilities(PageBuilder& b) {
    b.Label("Before we begin, here is a partial list of some of the things you can do with Tapwright...", 36);
    // Two columns of five lines. b.y is reset to top for the right column, which ends on the same
    // row as the left.
    const int top = b.y;
    for (const char* line : {"Type text and keystrokes", "Launch and activate programs", "Go to web sites",
                             "Type the date and time", "Move and size windows"})
        b.Label(std::string("  - ") + line, 18, kLeft, 240);
    b.y = top;
    for (const char* line : {"Connect network drives", "Play audio CDs and sounds", "Copy, rename and delete files",
                             "Change the display and printer", "Run macros on a schedule"})
        b.Label(std::string("  - ") + line, 18, kLeft + 250, 240);
    b.Label("...and all can be done with the touch of a key, by themselves or multiple actions grouped together!", 36);
}

void TypeKeySettings(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("TypeKey Settings", 20);
    b.Check(s.usePrefix, "Use &Prefix Keys");
    b.Label("Prefix Keys", 16);
    // The prefix edit uses the WizField::Text id and takes at most 2 characters.
    b.Edit(s.prefix, 2, WizField::Text, kLeft, 50);
    b.Label("A TypeKey is typed after the prefix keys, so that ordinary words do not start macros.", 32);
    b.Check(s.caseSensitive, "Case &Sensitive");
    b.Label("The TypeKey must be typed with the same upper and lower case letters.", 32);
    b.Check(s.solitaryUsage, "&Solitary Usage");
    b.Label("The TypeKey counts only when it is not part of a longer word.", 32);
}

void CaptureSettings(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Macro Capture Options", 20);
    b.Label("These are the default options to use when capturing mouse and keyboard for future playback.", 32);
    b.Check(s.captureKeys, "Capture &Keystrokes");
    // Ticking or clearing these checks is marked rebuild, because they enable or disable the
    // controls below them.
    b.Check(s.captureMouse, "Capture &Mouse Relative To", true);
    const std::size_t mouseFirst = b.items.size();
    b.Radios(s.relativeTo, {{1, "&Screen"}, {2, "&Window"}, {3, "Pos&ition"}}, kLeft + 30, 200);
    b.Check(s.clicksOnly, "Capture Mouse Movements Onl&y In Relation With A Mouse Click");
    // The relative-to radios (1 to 3) and the clicks-only check are usable only while mouse
    // capture is on.
    for (std::size_t i = mouseFirst; i < b.items.size(); ++i) b.items[i].enabled = s.captureMouse;
    b.Check(s.captureTiming, "Captur&e At", true);
    const std::size_t speedFirst = b.items.size();
    b.Radios(s.speed, {{1, "&Actual Speed"}, {2, "&Half Speed"}, {3, "Do&uble Speed"}, {4, "&Quadruple Speed"}},
             kLeft + 30, 200);
    // The speed radios (1 to 4) are usable only while timing capture is on.
    for (std::size_t i = speedFirst; i < b.items.size(); ++i) b.items[i].enabled = s.captureTiming;
}

void NetworkAndTray(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Networking", 20);
    b.Check(s.networkMode, "&Enable Network Mode");
    b.Label("Share one macro file with other users on your network.", 32);
    b.Label("System Tray", 20);
    b.Check(s.useTray, "&Place In System Tray");
    b.Label("Keep the program as a small icon beside the clock instead of a window on the task bar.", 32);
}

void FirstMacros(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Check off those items for which you would like to create a macro", 20);
    // One check per first-time choice, bound to s.choices in the same order as
    // kFirstTimeChoiceLabels.
    for (int i = 0; i < kFirstTimeChoiceCount; ++i) {
        b.Add(FormCheck(s.choices[static_cast<std::size_t>(i)], kFirstTimeChoiceLabels[i],
                        Box(kLeft + 10, b.y, kWidth - 20, 20)));
        b.y += 22;
    }
    b.Label("Click on the finish button and you will be taken through wizards for each of the items checked.", 32);
}

//--- network, dial-up, display, printer, sound

void NetworkAction(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"C&onnect to a Network Drive", "&Disconnect from a Network Drive",
                            "&Toggle Connecting and Disconnecting to a Network Drive"});
}

// Letters free on this computer and letters of connected network disks, "X:" each.
std::vector<std::string> DriveLetters() {
    // Bit 0 of the mask is A:, bit 1 is B:, and so on.
    const DWORD used = GetLogicalDrives();
    std::vector<std::string> letters;
    const std::vector<std::string> connected = ConnectedDrives();
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string drive = std::string(1, c) + ":";
        bool network = false;
        // A connection counts for this letter when its line starts with "X:".
        for (const std::string& line : connected) network = network || line.rfind(drive, 0) == 0;
        // A letter is listed when no drive uses it, or when a network connection uses it. A local
        // drive such as C: is skipped.
        if ((used & (1u << (c - 'A'))) == 0 || network) letters.push_back(drive);
    }
    return letters;
}

void NetworkDrive(PageBuilder& b) {
    WizardValues& v = b.v_;
    const bool disconnect = v.choice == 1;
    b.Label(disconnect ? "Disconnect Local Drive" : "Connect Local Drive", 16);
    // The letter list comes through env.systemList, which is given DriveLetters to produce it.
    const std::vector<std::string>& letters = b.env_.systemList(6, DriveLetters);
    // When nothing is chosen yet, the second letter is preselected if there is more than one,
    // otherwise the first. For example, {"A:", "B:", "E:"} preselects "B:".
    if (v.listText.empty() && !letters.empty()) v.listText = letters[letters.size() > 1 ? 1 : 0];
    b.TextList(v.listText, letters, 90, WizField::List);
    // Disconnecting needs only the local letter; connecting also asks for the share.
    if (disconnect) return;
    b.Label("To Network Drive", 16);
    b.Edit(v.path, 255, WizField::Path, kLeft, kWidth - 100);
    std::string& path = v.path;
    b.Add(FormButton("B&rowse", Box(kLeft + kWidth - 90, b.y - 28, 90, 24),
                     [&path](HWND owner) { BrowseNetworkShare(owner, path); }));
}

void NetworkOptions(PageBuilder& b) {
    WizardValues& v = b.v_;
    const bool disconnect = v.choice == 1;
    b.Label(disconnect ? "Disconnect Options" : "Connect Options", 16);
    // flag means a permanent connection or a permanent disconnection, depending on the action.
    b.Check(v.flag, disconnect ? "&Make Disconnection Permanent (Do not Map Drive on Bootup)"
                               : "&Make Connection Permanent (Map Drive on Windows Bootup)");
    b.Check(v.statusShown, "D&isplay Connection Status");
    if (disconnect) {
        b.Check(v.forced, "&Force Disconnection Even if Drive in Use");
        return;
    }
    b.Label("Logon Name and Password", 16);
    b.Check(v.defaultLogon, "&Use Default Logon Name and Password", true);
    b.Label("Logon Name", 16);
    // The logon name and password are used only when the default logon is not.
    b.Edit(v.logonName, 50, WizField::LogonName, kLeft, 250).enabled = !v.defaultLogon;
    b.Label("Logon Password", 16);
    b.Edit(v.password, 50, WizField::Password, kLeft, 250).enabled = !v.defaultLogon;
}

void DialAction(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Dial a phone book entry", "&Hang up"});
}

void DialEntry(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Choose a phone book entry", 16);
    // The phone book entries come through env.systemList, from DialUpEntries.
    const std::vector<std::string>& entries = b.env_.systemList(28, DialUpEntries);
    b.TextList(v.listText, entries, 100, WizField::List);
    b.Label("Enter the user name and password for the chosen entry", 16);
    b.Label("User Name", 16);
    b.Edit(v.logonName, 50, WizField::LogonName, kLeft, 250);
    b.Label("Password", 16);
    b.Edit(v.password, 50, WizField::Password, kLeft, 250);
    b.Button("&Retrieve", [&v](HWND owner) {
        if (v.listText.empty()) {
            MessageBoxA(owner, "No phone book entry has been selected.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        std::string user, password;
        // When nothing is stored for the entry, the fields are left alone. The password is
        // replaced only when a stored one comes back, so a typed password is not erased.
        if (!StoredDialParameters(v.listText, user, password)) return;
        v.logonName = user;
        if (!password.empty()) v.password = password;
    });
}

std::string DisplayRow(const DisplayMode& m) {
    char text[96];
    // Colors are 2 to the power of bitsPerPixel, so 16 bits gives 65536. Depths of 63 or more
    // print 0 to keep the shift in range.
    const unsigned long long colors = m.bitsPerPixel < 63 ? 1ull << m.bitsPerPixel : 0;
    // For example, 1024 x 768 at 32 bits and 60 Hz gives "1024 x  768  4294967296 Colors  60
    // hertz", well inside the 96-character buffer.
    std::snprintf(text, sizeof text, "%4lu x %4lu  %llu Colors  %lu hertz", static_cast<unsigned long>(m.width),
                  static_cast<unsigned long>(m.height), colors, static_cast<unsigned long>(m.frequency));
    return text;
}

void Display(PageBuilder& b) {
    b.Label("Choose Display Resolution");
    std::vector<std::string> rows;
    for (const DisplayMode& m : DisplayModes()) rows.push_back(DisplayRow(m));
    // listRow is the index of the mode in the order DisplayModes returns.
    b.IndexList(b.v_.listRow, rows, 230, WizField::List);
}

void Printer(PageBuilder& b) {
    b.Label("Choose A Default Printer");
    const std::vector<std::string>& printers = b.env_.systemList(15, InstalledPrinters);
    // The value is the chosen printer's name from the list env.systemList gives.
    b.TextList(b.v_.listText, printers, 230, WizField::List);
}

void SoundChoice(PageBuilder& b) {
    b.Label("What would you like to do?");
    b.Choices(b.v_.choice, {"Play a sound", "Adjust Audio Sound Controls", "Adjust MIDI Sound Controls"});
}

void AudioControls(PageBuilder& b) {
    b.Label("Would you like to:");
    // Values 0 to 5 fill the left column through Choices. y then goes back to top, and values 6 to
    // 11 are added by hand in a right column at kLeft + 250.
    const int top = b.y;
    b.Choices(b.v_.audioChoice, {"Set Audio &Volume Off", "Set Audio Volume On &Full", "Move Audio Volume &Up",
                                 "Move Audo Volume &Down", "&Toggle Audio Mute", "Move Audio Balance to &Left"});
    b.y = top;
    const std::size_t first = b.items.size();
    for (int i = 6; i < 12; ++i) {
        static const char* const kRest[] = {"Move Audio Balance to &Right", "C&enter Audio Balance",
                                            "Move Treble &Volume Up",         "Move Treble V&olume Down",
                                            "Move Bass Vol&ume Up",           "Move Bass Volu&me Down"};
        // Row i uses caption kRest[i - 6], so value 6 is "Balance to Right". These radios are not
        // marked rebuild.
        b.Add(FormRadio(b.v_.audioChoice, i, kRest[i - 6], Box(kLeft + 250, b.y, 230, 20)));
        b.y += 22;
    }
    (void)first;
}

void MidiControls(PageBuilder& b) {
    b.Label("Would you like to:");
    // midiChoice holds 0 to 7 in caption order.
    b.Choices(b.v_.midiChoice, {"Set MIDI Volume &Off", "SetMIDI Volume On &Full", "Move MIDI Volume &Up",
                                "Move MIDI Volume &Down", "&Toggle MIDI Mute", "Move MIDI Balance to &Left",
                                "Move MIDI Balance to &Right", "C&enter MIDI Balance"});
}

void SoundFile(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the name of the sound file (WAV)");
    PathRow(b, v.path, "B&rowse", "Select Wave File", "Wave Files (*.WAV)|*.WAV");
    b.Button("&Play It", [&v](HWND owner) {
        PathChecksWin32 paths;
        // The file is checked before playing, so a wrong path gives a message instead of silence.
        if (!paths.ShortFilePath(Trimmed(v.path))) {
            MessageBoxA(owner, "Specified WAV File does not exist.  Please correct.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        // The sound plays without waiting, and SND_NODEFAULT keeps the system's default sound from
        // playing if the file cannot be played.
        PlaySoundA(Trimmed(v.path).c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    });
    // Steps past the button row, because Button does not move y.
    b.y += 30;
    b.Check(v.flag, "&Wait for wave file to finish before continuing with macro");
}

//--- the single-command wizard

void CommandGroup(PageBuilder& b) {
    b.Label("What type of macro command would you like?");
    // choice is the command group 0 to 3. BuildPage turns it into pages 54 to 57, and FinalCommand
    // passes it to ChooseCommand.
    b.Choices(b.v_.choice, {"&Text and Mouse", "&System and Windows", "&Program and Files", "&Macro Control"});
}

void CommandOfGroup(PageBuilder& b, int group) {
    WizardValues& v = b.v_;
    b.Label("Choose a macro command");
    const auto& captions = CommandCaptions(group);
    // choice2 may still hold a command from a larger group; when it is past this group's last
    // caption it is reset to 0. For example, 7 followed by a group of 5 captions becomes 0.
    if (v.choice2 >= static_cast<int>(captions.size())) v.choice2 = 0;
    bool first = true;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // One radio per caption, valued by its index. These radios are not marked rebuild.
        b.Add(FormRadio(v.choice2, static_cast<int>(i), captions[i], Box(kLeft + 10, b.y, kWidth - 20, 20), first));
        first = false;
        b.y += 22;
    }
}

void FinalCommand(PageBuilder& b) {
    WizardValues& v = b.v_;
    PageEnv& env = b.env_;
    b.Label("Macro Command", 16);
    // A single space keeps the label from being empty before a command is chosen.
    FormItem shown = FormLabel(v.commandText.empty() ? " " : v.commandText, Box(kLeft, b.y, kWidth, 60));
    b.Add(std::move(shown));
    b.y += 66;
    PageItem& button = b.Add(FormButton("C&hoose Final Macro Command", Box(kLeft, b.y, 220, 26), [&v, &env](HWND owner) {
        // The text is cleared first, so a cancelled dialog, which returns "", leaves no stale
        // command behind.
        v.commandText.clear();
        // A new context is made on each press, with the nicknames of env.parts.macros, for the
        // macro-command dialogs.
        CommandContext context{env.parts.settings, {}};
        for (const MacroChoice& m : env.parts.macros) context.nicknames.push_back(m.nickname);
        v.commandText = ChooseCommand(owner, v.choice, v.choice2, context);
    }));
    button.form.field = Field(WizField::CommandButton);
}

//--- the popup-menu wizard

void MenuMacros(PageBuilder& b) {
    b.Label("Click on each of the macros you want in the menu", 18);
    // The three column headings share one row, with y moved back 20 after each 16-pixel label.
    b.Label("Activation", 16, kLeft, 150);
    b.y -= 20;
    b.Label("NickName", 16, kLeft + 160, 150);
    b.y -= 20;
    b.Label("Scope", 16, kLeft + 330, 150);
    FormItem list;
    list.kind = FormItem::Kind::List;
    for (const MacroChoice& m : b.env_.parts.menuCandidates) list.rows.push_back(m.nickname);
    list.bounds = Box(kLeft, b.y, kWidth, 230);
    list.field = Field(WizField::List);
    // The rows are the nicknames of env.parts.menuCandidates; the MenuItems tag is its only other
    // marking.
    b.Add(std::move(list)).special = PageItem::Special::MenuItems;
}

void MenuShows(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like the popup menu to show?");
    b.Choices(v.menuStyle, {"&First Part of Macro Text", "&Icons", "Ni&ckname and Scope"});
    b.Label("Icon Size", 16);
    const std::size_t first = b.items.size();
    b.Choices(v.iconSizeIndex, {"16 x 16", "24 x 24", "32 x 32", "48 x 48", "64 x 64"});
    // Icon sizes are enabled only for the Icons style (1).
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.menuStyle == 1;
}

void MenuTray(PageBuilder& b) {
    b.Label("Would you like to be able to activate this menu from the system tray?");
    b.Radios(b.v_.menuInTray, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("A menu in the system tray opens with a click on its icon beside the clock.", 32);
}

//--- the capture wizard

void CaptureKeys(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Do you wish to capture keystrokes?");
    b.Radios(v.flag, {{true, "&Yes"}, {false, "N&o"}});
    // The ALT option is usable only when keystrokes are captured.
    b.Check(v.captureAlt, "&You plan to capture the ALT key by invoking a menu").enabled = v.flag;
    b.Label("(i.e. you may be pressing ALT+F to open up the File Menu Bar in the program you will be capturing the "
            "macro in.)",
            32);
}

void CaptureMouse(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Do you wish to capture the mouse movements and clicks?");
    b.Radios(v.flag2, {{true, "&Yes"}, {false, "N&o"}});
    // Without mouse capture, the relative and frequency choices are left off the page.
    if (!v.flag2) return;
    b.Label("Capture mouse movements relative to", 16);
    b.Radios(v.captureRelative, {{1, "&Screen"}, {2, "&Top Most Window"}, {3, "&Last Mouse Position"}});
    b.Label("Mouse Movement Frequency", 16);
    b.Radios(v.captureClicksOnly, {{false, "C&apture All Mouse Movements"},
                                   {true, "Ca&pture Mouse Movement Only Before A Mouse Click"}});
}

void CaptureSpeed(PageBuilder& b) {
    b.Label("Do you wish the macro to play back");
    b.Choices(b.v_.captureSpeedChoice,
              {"&As fast as possible", "At the same speed as recorded", "At twice the speed as recorded",
               "At four times the speed as recorded", "At ten times the speed as recorded",
               "At half the speed as recorded"});
    b.Label("WARNING: Playing back a macro too fast may cause the macro to not perform as intended.", 32);
}

BOOL CALLBACK CollectTitle(HWND window, LPARAM list) {
    // This is an EnumWindows callback; returning TRUE keeps the enumeration going. Hidden and
    // minimized windows are skipped.
    if (!IsWindowVisible(window) || IsIconic(window)) return TRUE;
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    const std::string text = Trimmed(title);
    // The title is pushed as read. Trimming is used only to drop titles that are blank or all
    // spaces.
    if (!text.empty()) reinterpret_cast<std::vector<std::string>*>(list)->push_back(title);
    return TRUE;
}

std::vector<std::string> VisibleWindowTitles() {
    std::vector<std::string> titles;
    EnumWindows(CollectTitle, reinterpret_cast<LPARAM>(&titles));
    // Sorted so the list reads alphabetically rather than in window order.
    std::sort(titles.begin(), titles.end());
    return titles;
}

void CaptureWindow(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("The following is a list of the Window Titles of all active Windows on your computer.  Choose the one "
            "you would like to start your recording in.",
            32);
    // The value is the chosen title text, taken from the list env.systemList gives.
    b.TextList(v.listText, b.env_.systemList(62, VisibleWindowTitles), 200, WizField::List);
    b.Check(v.captureProgramScope, "&Make this macro specific to this program only");
}

void CaptureStart(PageBuilder& b) {
    const WizardValues& v = b.v_;
    b.Label("Click the Finish Button to start capturing your macro.", 24);
    std::string keys = "To end the capture, press either ";
    // A negative hotKeyCode means no hot key, and then its name is left out.
    if (v.hotKeyCode >= 0) keys += HotKeyName(static_cast<std::uint16_t>(v.hotKeyCode));
    // The result counts from 1 into the table's HotKeys, so a positive stop names HotKeys[stop -
    // 1], and 0 or less adds nothing.
    const int stop = StartStopCaptureMacro(b.env_.parts.table);
    if (stop > 0) keys += " or " + HotKeyName(b.env_.parts.table.HotKeys[stop - 1]);
    b.Label(keys, 40);
}
}  // namespace

// These are the same page numbers BuildPage handles; the two lists must stay in step.
bool PageBuilt(int page) {
    switch (page) {
        case 1: case 2: case 3: case 7: case 8: case 9: case 10: case 37:
        case 14: case 48: case 49: case 13: case 12: case 4: case 30: case 31: case 32: case 33: case 34:
        case 21: case 22: case 17: case 18: case 20: case 19: case 11: case 26: case 42: case 24: case 23:
        case 35: case 36: case 38: case 39: case 40: case 25: case 47: case 41: case 64:
        case 65: case 70: case 66: case 67: case 68: case 69:
        case 5: case 6: case 29: case 27: case 28: case 16: case 15: case 43: case 44: case 45: case 46:
        case 53: case 54: case 55: case 56: case 57: case 58: case 50: case 51: case 52:
        case 59: case 60: case 61: case 62: case 63: return true;
        default: return false;
    }
}

std::vector<PageItem> BuildPage(int page, PageEnv& env) {
    // A new builder for each call, so every build starts at kPageTop with no items.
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
        case 14: TypeText(b); break;
        case 48: FileAction(b); break;
        case 49: FilePaths(b); break;
        case 13: PasteChoice(b); break;
        case 12: PasteWhat(b); break;
        case 4: SymbolGrid(b); break;
        case 30: LaunchChoice(b); break;
        case 31: LaunchFolder(b); break;
        case 32: LaunchProgram(b); break;
        case 33:
            // When values.kind is 20 the text asks for a window to move or resize; every other
            // kind asks for a window to activate.
            WindowTitlePage(b, env.values.kind == 20
                                   ? "Enter the title of the window of the program you wish to move or resize. The "
                                     "\"title\" is what appears in the blue caption bar at the top of a window.  A "
                                     "partial title may be entered."
                                   : "Enter the title of the window of the program you wish to activate.  The "
                                     "\"title\" is what appears in the blue caption bar at the top of a window.  A "
                                     "partial title may be entered.");
            break;
        case 34: Document(b); break;
        case 21: WebChoice(b); break;
        case 22: WebAddress(b); break;
        case 17: DateOrTime(b); break;
        case 18: DateFormat(b); break;
        case 20: DateWhen(b); break;
        case 19: TimeFormat(b); break;
        case 11: Reboot(b); break;
        case 26: Reminder(b); break;
        case 42: CdChoice(b); break;
        case 24: Video(b); break;
        case 23: Wallpaper(b); break;
        case 35: SizeChoice(b); break;
        case 36: SizeNumbers(b); break;
        case 38: MaxChoice(b); break;
        case 39: MaxWhich(b); break;
        case 40: MaxTitle(b); break;
        case 25: Explore(b); break;
        case 47: Desktop(b); break;
        case 41: Saver(b); break;
        case 64: Combine(b); break;
        case 5: NetworkAction(b); break;
        case 6: NetworkDrive(b); break;
        case 29: NetworkOptions(b); break;
        case 27: DialAction(b); break;
        case 28: DialEntry(b); break;
        case 16: Display(b); break;
        case 15: Printer(b); break;
        case 43: SoundChoice(b); break;
        case 44: AudioControls(b); break;
        case 45: MidiControls(b); break;
        case 46: SoundFile(b); break;
        case 59: CaptureKeys(b); break;
        case 60: CaptureMouse(b); break;
        case 61: CaptureSpeed(b); break;
        case 62: CaptureWindow(b); break;
        case 63: CaptureStart(b); break;
        case 50: MenuMacros(b); break;
        case 51: MenuShows(b); break;
        case 52: MenuTray(b); break;
        case 53: CommandGroup(b); break;
        // Pages 54 to 57 share one builder and pass groups 0 to 3.
        case 54: case 55: case 56: case 57: CommandOfGroup(b, page - 54); break;
        case 58: FinalCommand(b); break;
        case 65: Welcome(b); break;
        case 70: Capabilities(b); break;
        case 66: TypeKeySettings(b); break;
        case 67: CaptureSettings(b); break;
        case 68: NetworkAndTray(b); break;
        case 69: FirstMacros(b); break;
        // An unknown page gives an empty list.
        default: break;
    }
    // The items are moved out of the builder; their references still point into env.
    return std::move(b.items);
}
