#include "ui/quick_wizard_pages.h"

#include <shlobj.h>

#include <array>

#include "editor/command_dialog_views_win32.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"

namespace {

constexpr int kLeft = 16;
constexpr int kWidth = kWizardWidth - 2 * kLeft;

RECT Box(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

int Field(WizField f) { return static_cast<int>(f); }

// Builds one page top to bottom.
class PageBuilder {
public:
    explicit PageBuilder(PageEnv& env) : env_(env), v_(env.values) {}

    std::vector<PageItem> items;
    int y = kPageTop;

    PageItem& Add(FormItem form) {
        items.push_back(PageItem{std::move(form)});
        return items.back();
    }
    void Label(const std::string& text, int height = 18, int x = kLeft, int width = kWidth) {
        Add(FormLabel(text, Box(x, y, width, height)));
        y += height + 4;
    }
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
    PageItem& Edit(std::string& member, std::size_t maxLength, WizField field, int x = kLeft, int width = kWidth) {
        PageItem& item = Add(FormEdit(member, Box(x, y, width, 22), maxLength, Field(field)));
        y += 28;
        return item;
    }
    PageItem& Check(bool& member, const char* caption, bool rebuild = false) {
        PageItem& item = Add(FormCheck(member, caption, Box(kLeft + 10, y, kWidth - 20, 20)));
        item.rebuild = rebuild;
        y += 24;
        return item;
    }
    // A list whose chosen row's text is the value.
    PageItem& TextList(std::string& member, const std::vector<std::string>& rows, int height, WizField field) {
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = rows;
        form.bounds = Box(kLeft, y, kWidth, height);
        form.field = Field(field);
        form.selected = [&member, rows] {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i] == member) return static_cast<int>(i);
            return -1;
        };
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
        FormItem form;
        form.kind = FormItem::Kind::List;
        form.rows = std::move(rows);
        form.bounds = bounds;
        form.selected = [&member] { return member - 1; };
        form.select = [&member](int row) {
            if (row >= 0) member = row + 1;
        };
        Add(std::move(form));
    }
    void Button(const char* caption, std::function<void(HWND)> press, int x = kLeft, int width = 110) {
        Add(FormButton(caption, Box(x, y, width, 24), std::move(press)));
    }
    void Examples() {
        Label("Examples:", 16);
        Label("    Microsoft Word - for the Word word processor", 16);
        Label("    WordPad - for the WordPad editor", 16);
        Label("    Notepad - for the Notepad text editor", 16);
    }

    PageEnv& env_;
    WizardValues& v_;
};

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

FormItem FolderBrowse(std::string& member, RECT bounds, const char* caption) {
    return FormButton(caption, bounds, [&member](HWND owner) {
        const std::string path = FolderDialog(owner, "Please choose a folder");
        if (!path.empty()) member = path;
    });
}

//--- common pages

void Introduction(PageBuilder& b) {
    const WizardKindInfo& info = KindInfo(b.v_.kind);
    b.Label("Functions", 18);
    b.Label("This wizard makes a macro that will " + std::string(info.title) +
                ".  Answer the questions on the following pages and press Finish at the end.",
            48);
    b.Label("Examples", 18);
    b.Label("Choose how the macro starts (a hot key, a TypeKey, a schedule...), where it plays, and give it a "
            "nickname.",
            48);
    Settings& settings = b.env_.parts.settings;
    FormItem bypass;
    bypass.kind = FormItem::Kind::Check;
    bypass.caption = "Bypass this &Function and Example screen";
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
    bool first = true;
    for (const Row& row : rows) {
        b.Add(FormRadio(b.v_.activation, row.value, row.caption, Box(kLeft + 10, b.y, 180, 20), first));
        first = false;
        b.Add(FormLabel(row.line, Box(kLeft + 200, b.y + 2, kWidth - 200, 40)));
        b.y += 50;
    }
}

void Schedule(PageBuilder& b) {
    SetScheduleModel& s = b.v_.schedule;
    b.Label("Run Macro", 18);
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
    auto field = [](ScheduleField f) { return static_cast<WizField>(Field(WizField::ScheduleBase) + static_cast<int>(f)); };
    auto timeOfDay = [&] {
        b.Label("Hour", 16, x, 60);
        b.y -= 20;
        b.Label("Minute", 16, x + 70, 60);
        b.Edit(s.hour, 2, field(ScheduleField::Hour), x, 50);
        b.y -= 28;
        b.Edit(s.minute, 2, field(ScheduleField::Minute), x + 70, 50);
        b.Radios(s.pm, {{false, "AM"}, {true, "PM"}}, x, 80);
    };
    auto days = [&] {
        static const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < 7; ++i) b.Add(FormCheck(s.days[i], kDays[i], Box(x + 180, top + 22 * i, 100, 20)));
    };
    switch (s.kind) {
        case SchedKind::Once:
            timeOfDay();
            b.Label("Month, Day, Year", 16, x, 200);
            b.OffsetList(s.month, {"January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December"},
                         Box(x + 150, b.y - 20, 110, 90));
            b.Edit(s.day, 2, field(ScheduleField::Day), x, 50);
            b.y -= 28;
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
        case SchedKind::AtStartup: break;
    }
}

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
    entry.bounds = Box(kLeft, b.y, 250, 22);
    entry.field = Field(WizField::HotKeyList);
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
    const std::size_t first = b.items.size();
    b.Radios(b.v_.scope, {{Scope::AllPrograms, "Play back in &all programs"},
                          {Scope::Program, "Play back in one specific &program"},
                          {Scope::Window, "Play back only when a specific &window is present"}});
    b.items[first].enabled = b.v_.allProgramsEnabled;
}

void ScopeTarget(PageBuilder& b) {
    WizardValues& v = b.v_;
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
    b.Edit(v.programExe, 50, WizField::ProgramExe, kLeft, 250).enabled = !v.programFromList;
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

void PopupMenuChoice(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like to add this macro to a popup menu?");
    b.Radios(v.addToMenu, {{true, "&Yes"}, {false, "&No"}});
    b.Label("Defined Popup Menus", 16);
    std::vector<std::string> rows;
    for (const MenuChoice& m : b.env_.parts.menus) rows.push_back(m.nickname);
    FormItem list;
    list.kind = FormItem::Kind::List;
    list.rows = rows;
    list.bounds = Box(kLeft, b.y, kWidth, 150);
    list.field = Field(WizField::MenuList);
    const std::vector<MenuChoice>& menus = b.env_.parts.menus;
    list.selected = [&v, &menus] {
        for (std::size_t i = 0; i < menus.size(); ++i)
            if (menus[i].record == v.menuRecord) return static_cast<int>(i);
        return -1;
    };
    list.select = [&v, &menus](int row) {
        v.menuRecord = row >= 0 && row < static_cast<int>(menus.size()) ? menus[static_cast<std::size_t>(row)].record : 0;
    };
    b.Add(std::move(list)).enabled = v.addToMenu;
}

void NicknameAndIcon(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Macro &Nickname", 16);
    b.Edit(v.nickname, 50, WizField::Nickname);
    b.Label("The macro nickname is a name you give the macro to indicate what the macro does.  The nickname "
            "becomes very important if you choose to have a macro call another macro as this is accomplished "
            "through the use of the nickname.",
            64);
    b.Label("Macro Icon", 16);
    b.Label("Current icon representing this macro: " + v.iconName, 18);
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
    const int memoHeight = b.env_.showKeystrokes ? 90 : 170;
    b.Add(FormMemo(b.v_.text, Box(kLeft, b.y, kWidth, memoHeight), 4000, Field(WizField::Text))).special =
        PageItem::Special::Memo;
    b.y += memoHeight + 6;
    PageEnv& env = b.env_;
    b.Button("&Keystrokes", [&env](HWND) { env.showKeystrokes = !env.showKeystrokes; });
    b.Button("&Symbols", [&env](HWND owner) {
        SymbolModel symbol;
        symbol.charactersOnly = true;
        if (ShowSymbolDialog(owner, symbol) && symbol.chosenCode)
            env.insertIntoMemo(std::string(1, static_cast<char>(*symbol.chosenCode)));
    }, kLeft + 120);
    b.y += 30;
    if (!env.showKeystrokes) return;
    b.Label("Choose a Keystroke", 16);
    std::vector<std::string> names;
    for (const NamedToken& k : kKeystrokeList) names.emplace_back(k.name);
    auto insert = [&env] {
        if (env.keystrokeRow < 0 || env.keystrokeRow >= static_cast<int>(kKeystrokeList.size())) return false;
        env.showKeystrokes = false;
        env.insertIntoMemo(std::string(kKeystrokeList[static_cast<std::size_t>(env.keystrokeRow)].token));
        return true;
    };
    PageItem& list = b.Add(FormList(names, env.keystrokeRow, Box(kLeft, b.y, 200, 80), 0));
    list.form.doubleClick = [insert] { insert(); };
    b.Add(FormButton("&Ok", Box(kLeft + 210, b.y, 75, 24), [insert](HWND owner) {
        if (!insert()) MessageBoxA(owner, "No keystroke selected.", "Error", MB_OK | MB_ICONERROR);
    }));
    b.Add(FormButton("&Cancel", Box(kLeft + 210, b.y + 30, 75, 24), [&env](HWND) { env.showKeystrokes = false; }));
}

void FileAction(PageBuilder& b) {
    b.Label("Would you like to:");
    b.Choices(b.v_.choice, {"Ch&ange The Current Folder", "Cr&eate A New Folder", "Cop&y A File", "&Rename A File",
                            "&Delete A File"});
}

void FilePaths(PageBuilder& b) {
    WizardValues& v = b.v_;
    static const char* const kLabels[] = {"Name of folder to change to", "Name of folder to create",
                                          "Path and name of file to copy", "Path and name of file to rename",
                                          "Path and name of file to delete"};
    b.Label(kLabels[v.choice >= 0 && v.choice < 5 ? v.choice : 0]);
    b.Edit(v.path, 255, WizField::Path, kLeft, kWidth - 100);
    const RECT browse = Box(kLeft + kWidth - 90, b.y - 28, 90, 24);
    if (v.choice <= 1)
        b.Add(FolderBrowse(v.path, browse, "&Browse"));
    else
        b.Add(FormBrowse(v.path, browse, "All Files", "All Files (*.*)|*.*"));
    if (v.choice != 2 && v.choice != 3) return;
    b.Label(v.choice == 2 ? "Path and name of new file" : "New name of file");
    b.Edit(v.path2, 255, WizField::Path2, kLeft, kWidth - 100);
}

}  // namespace

bool PageBuilt(int page) {
    switch (page) {
        case 1: case 2: case 3: case 7: case 8: case 9: case 10: case 37:
        case 14: case 48: case 49: return true;
        default: return false;
    }
}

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
        case 14: TypeText(b); break;
        case 48: FileAction(b); break;
        case 49: FilePaths(b); break;
        default: break;
    }
    return std::move(b.items);
}
