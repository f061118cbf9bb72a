// The task wizards' own pages, from typing a text to combining macros.
#include "editor/quick_wizard_page_builder_win32.h"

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
#include "editor/date_time_examples.h"
#include "editor/dialog_view_win32.h"
#include "editor/quick_wizard_commands_win32.h"
#include "win32/sample_rows_win32.h"
#include "player/date_time_formats.h"
#include "wizards/page_checks.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"


namespace wizard_pages {
namespace {

//--- task pages

void TypeText(PageBuilder& b) {
    b.Label("Enter the text you want typed into your programs.");
    b.Label(
        "You may mix special keys (such as F1, TAB, RIGHT ARROW, etc) in with your text by pressing the "
        "\"Keystrokes\" button.  You may also place International characters and symbols in your text by "
        "pressing the \"Symbols\" button.",
        48);
    // Opening the keystroke panel shrinks the memo from 170 to 90 pixels to make room for the list
    // below it.
    const int memoHeight = b.env_.showKeystrokes ? 90 : 170;
    b.Add(FormMemo(b.v_.text, At(kLeft, b.y, kWidth, memoHeight), 4000, Field(WizField::Text))).special =
        PageItem::Special::Memo;
    b.y += memoHeight + 6;
    PageEnv& env = b.env_;
    // showKeystrokes lives in the environment and survives each rebuild; this page reads it only
    // while building, to choose the memo height and whether the panel appears.
    b.Button("&Keystrokes", [&env](HWND) { env.showKeystrokes = !env.showKeystrokes; });
    b.Button(
        "&Symbols",
        [&env](HWND owner) {
            SymbolModel symbol;
            symbol.charactersOnly = true;
            // A character is inserted only when the dialog is confirmed and a code was chosen; the
            // code is narrowed to a single char.
            if (ShowSymbolDialog(owner, symbol) && symbol.chosenCode)
                env.insertIntoMemo(std::string(1, static_cast<char>(*symbol.chosenCode)));
        },
        kLeft + 120);
    b.y += 30;
    // Without the panel, the page ends after the two buttons.
    if (!env.showKeystrokes) return;
    b.Label("Choose a Keystroke", 16);
    std::vector<std::string> names;
    for (const NamedToken& k : kKeystrokeList) names.emplace_back(k.name);
    // insert checks the row against kKeystrokeList's size. A valid row closes the panel and
    // inserts that entry's token, not its displayed name; no row or an out-of-range row returns
    // false so that Ok can report it.
    auto insert = [&env] {
        if (env.keystrokeRow < 0 || env.keystrokeRow >= static_cast<int>(kKeystrokeList.size())) return false;
        env.showKeystrokes = false;
        env.insertIntoMemo(std::string(kKeystrokeList[static_cast<std::size_t>(env.keystrokeRow)].token));
        return true;
    };
    // The selection is bound to env.keystrokeRow, which lives outside the page, so it survives
    // rebuilds.
    PageItem& list = b.Add(FormList(names, env.keystrokeRow, At(kLeft, b.y, 200, 80), 0));
    // A double-click with nothing selected does nothing, while Ok shows an error.
    list.form.doubleClick = [insert] { insert(); };
    b.Add(FormButton("&Ok", At(kLeft + 210, b.y, 75, 24), [insert](HWND owner) {
        if (!insert()) MessageBoxA(owner, "No keystroke selected.", "Error", MB_OK | MB_ICONERROR);
    }));
    b.Add(FormButton("&Cancel", At(kLeft + 210, b.y + 30, 75, 24), [&env](HWND) { env.showKeystrokes = false; }));
}

void FileAction(PageBuilder& b) {
    b.Label("Would you like to:");
    // choice gets 0 to 4 in the order listed: change folder, create folder, copy, rename, delete.
    // Page 49 reads it.
    b.Choices(b.v_.choice, {"Ch&ange The Current Folder", "Cr&eate A New Folder", "Cop&y A File", "&Rename A File",
                            "&Delete A File"});
}

void FilePaths(PageBuilder& b) {
    WizardValues& v = b.v_;
    static const char* const kLabels[] = {"Name of folder to change to", "Name of folder to create",
                                          "Path and name of file to copy", "Path and name of file to rename",
                                          "Path and name of file to delete"};
    // A choice outside 0 to 4 shows the first label.
    b.Label(kLabels[v.choice >= 0 && v.choice < 5 ? v.choice : 0]);
    b.Edit(v.path, 255, WizField::Path, kLeft, kWidth - 100);
    // y - 28 puts the browse button on the edit's row. With kWidth = 488, the 388-pixel edit ends
    // at 404 and the button spans 414 to 504.
    const RECT browse = At(kLeft + kWidth - 90, b.y - 28, 90, 24);
    // Choices 0 and 1 name folders and so browse for a folder; the other choices browse for any
    // file.
    if (v.choice <= 1)
        b.Add(FolderBrowse(v.path, browse, "&Browse"));
    else
        b.Add(FormBrowse(v.path, browse, "All Files", "All Files (*.*)|*.*"));
    // Only copy (2) and rename (3) need a second path.
    if (v.choice != 2 && v.choice != 3) return;
    b.Label(v.choice == 2 ? "Path and name of new file" : "New name of file");
    b.Edit(v.path2, 255, WizField::Path2, kLeft, kWidth - 100);
}


void PasteChoice(PageBuilder& b) {
    b.Label("What would you like to paste into your program?");
    b.Choices(b.v_.choice, {"&Text", "Text From A &File", "A &Graphic Image From A Bitmap"});
}

void PasteWhat(PageBuilder& b) {
    WizardValues& v = b.v_;
    // Choice 0 gets a text memo, choice 1 a text file path, and any other choice a bitmap path.
    if (v.choice == 0) {
        b.Label("Enter the text you want pasted into your program.");
        b.Add(FormMemo(v.text, At(kLeft, b.y, kWidth, 200), 4000, Field(WizField::Text))).special =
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
    const int top = b.y;
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 8; ++row) {
            // The cells are numbered down each column: column 2, row 3 is index 19. Index 0 to 127
            // sets symbolIndex, and each caption is the single character whose code is 128 +
            // index, so the codes run from 128 to 255.
            const int index = 8 * column + row;
            PageItem& cell = b.Add(FormRadio(b.v_.symbolIndex, index, std::string(1, static_cast<char>(128 + index)),
                                             At(kLeft + 26 * column, top + 24 * row, 26, 24), index == 0));
            // Push-like cells in a grid 16 × 26 = 416 pixels wide; only index 0 starts the group.
            cell.form.pushLike = true;
        }
    }
}

void LaunchChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice,
              {"&Launch a Program", "&Open a Document", "&Activate a Program (Window)",
               "Ac&tivate a Program If Is Running; Otherwise, Launch It", "L&aunch a Program and Activate It"});
}

void LaunchFolder(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like to specify a default folder for the program before launching it?");
    b.Radios(v.flag, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("Folder Name", 16);
    // The range from first covers both items that PathRow adds, the edit and the folder button
    // (its filter is null), and it enables them only for Yes.
    const std::size_t first = b.items.size();
    PathRow(b, v.folder, "B&rowse", nullptr, nullptr, WizField::Folder);
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.flag;
}

void LaunchProgram(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Choose the program to launch");
    // The two choice2 radios sit on either side of the path row, each just above the control it
    // enables: value 0 here, and value 1 added by hand after the row.
    b.Radios(v.choice2, {{0, "&Enter the program path and name "}});
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "B&rowse", "Program Files", "Program Files (*.EXE)|*.EXE");
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.choice2 == 0;
    PageItem& second = b.Add(FormRadio(v.choice2, 1, "&Select program from list of installed programs on your computer",
                                       At(kLeft + 10, b.y, kWidth - 20, 20)));
    // Like the first radio, the second is a rebuild choice, so switching between them refreshes
    // which control is enabled.
    second.rebuild = true;
    b.y += 24;
    // The list shows installed program paths, and the chosen row's text is stored in listText.
    b.TextList(v.listText, b.env_.installedPaths(), 150, WizField::List).enabled = v.choice2 == 1;
}

void Document(PageBuilder& b) {
    b.Label("Enter the path and name of the document to open");
    b.Label("This can be most any kind of document such as a text file, a Word file, and Excel file, etc.", 32);
    // Unlike most PathRow calls, this one binds its own field, Document, instead of the default
    // Path.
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
    // Choice 0 means a web site; any other value means FTP.
    const bool web = b.v_.choice == 0;
    b.Label(web ? "Enter the URL of the web site (without the http://)"
                : "Enter the URL of the ftp site (without the ftp://)");
    // The prefix label takes the first 50 pixels and does not advance y, so the edit that starts
    // at kLeft + 52 shares its row and ends at kLeft + kWidth.
    b.Add(FormLabel(web ? "http://" : "ftp://", At(kLeft, b.y + 3, 50, 18)));
    b.Edit(b.v_.path, 255, WizField::Path, kLeft + 52, kWidth - 52);
    b.Label(web ? "Example: www.example.com/index.html" : "Example: ftp.example.com/pub/file.zip");
}

void DateOrTime(PageBuilder& b) {
    b.Label("What would you like to type into your program?");
    b.Choices(b.v_.choice, {"&Date", "&Time", "D&ate and Time"});
}

// A format list: each row the format's name and, from half its width, its sample.
void FormatList(PageBuilder& b, int& member, const std::vector<FormatSample>& samples, WizField field) {
    std::vector<std::string> rows;
    // Each row joins a format's name and its example through SampleRowText. The list stores the
    // row index in member and is tagged SampleList.
    for (const FormatSample& row : samples) rows.push_back(SampleRowText(row.name, row.example));
    b.IndexList(member, std::move(rows), 230, field).special = PageItem::Special::SampleList;
}

void DateFormat(PageBuilder& b) {
    b.Label("Select Date Format");
    FormatList(b, b.v_.dateFormat, DateFormatSamples(), WizField::DateList);
}

void DateWhen(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Would you like the date to be");
    b.Choices(v.choice2, {"&Today's date", "T&ommorrow's date", "&Yesterday's date", "In the &Future", "In the &past"});
    // Choices 0 to 2 need no count. Future (3) and past (4) ask for up to three digits of days.
    if (v.choice2 < 3) return;
    b.Label(v.choice2 == 3 ? "Days in the future" : "Days in the past", 16);
    b.Edit(v.number1, 3, WizField::Number1, kLeft, 60);
}

void TimeFormat(PageBuilder& b) {
    b.Label("Select Time Format");
    FormatList(b, b.v_.timeFormat, TimeFormatSamples(), WizField::TimeList);
}

void Reboot(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Logoff", "&Reboot", "&Shut Down", "Shut Down and &Power Off"});
}

void Reminder(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the text for your reminder");
    b.Add(FormMemo(v.text, At(kLeft, b.y, kWidth, 110), 4000, Field(WizField::Text))).special = PageItem::Special::Memo;
    b.y += 116;
    b.Label("Notify with", 16);
    b.Choices(v.choice, {"B&eep", "&Wave File", "N&o Sound"});
    b.Label("Wave File", 16);
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "B&rowse", "Select Wave File", "Wave Files (*.WAV)|*.WAV");
    // The wave-file row is enabled only for choice 1. The Choices radios are rebuild choices, so
    // it follows the sound choice.
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.choice == 1;
    b.Check(v.flag, "&Delete this macro after displaying the reminder");
}

void CdChoice(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like to do?");
    b.Choices(v.choice, {"&Play CD", "&Stop CD", "P&ause CD", "Go To Ne&xt Track on CD", "Go To P&revious Track on CD",
                         "&Go To Track", "&Eject CD", "Close CD &Tray"});
    // The eight radios plus the trailing 4 move y down 180 pixels from the first radio's row.
    // Pulling back 70 leaves y at 110 = 5 × 22, the row of index 5, "Go To Track", so the
    // two-digit track edit sits beside it.
    b.y -= 22 * 3 + 4;
    // The track edit is enabled only while choice is 5.
    b.Edit(v.number1, 2, WizField::Number1, kLeft + 160, 40).enabled = v.choice == 5;
}

void Video(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the path and name of the video clip file (AVI file)");
    PathRow(b, v.path, "&Browse", "Video Clip Files", "Video Clips (*.AVI)|*.AVI");
    b.Label("Do you want to ");
    b.Choices(v.choice, {"&Play it immediately and remain in video player",
                         "P&lay it immediately and exit video player", "&Wait to play it"});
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
    // Each label and its 60-pixel edit stack vertically, Top above Left.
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
    // Choices 0 and 1 reposition and 2 and 3 resize. number1 holds the top or the width, and
    // number2 the left or the height.
    const bool move = v.choice <= 1;
    b.Label(move ? "Enter the new screen position" : "Enter the new window size");
    b.Label(move ? "Top" : "Width", 16, kLeft, 60);
    b.Edit(v.number1, 4, WizField::Number1, kLeft, 60);
    b.Label(move ? "Left" : "Height", 16, kLeft, 60);
    b.Edit(v.number2, 4, WizField::Number2, kLeft, 60);
}

// Indexed by choice 0 to 3, in the same order as MaxChoice's radios.
constexpr const char* kWindowVerbs[] = {"maximize", "minimize", "restore", "close"};

void MaxChoice(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Maximize a Window", "M&inimize a Window", "&Restore a Window", "Cl&ose a Window"});
}

void MaxWhich(PageBuilder& b) {
    // Clamping turns an unset or out-of-range choice into 0 to 3; -1 reads as maximize and 7 as
    // close.
    const int action = std::clamp(b.v_.choice, 0, 3);
    b.Label(std::string("Would you like to ") + kWindowVerbs[action]);
    b.Choices(b.v_.choice2, {"&The Current Top Most Window", "&A Window of Your Choice"});
}

void MaxTitle(PageBuilder& b) {
    // Past-tense words in the same order as kWindowVerbs.
    static const char* const kDone[] = {"maximized", "minimized", "restoredd", "closed"};
    const std::string text = std::string("Enter the title of the window that should be ") +
                             kDone[std::clamp(b.v_.choice, 0, 3)] +
                             ".  The \"title\" is what appears in the blue caption bar at the top of a window.  A "
                             "partial title may be entered.";
    // The composed text lives in a local string, which remains alive for the whole WindowTitlePage
    // call that receives its c_str.
    WindowTitlePage(b, text.c_str());
}

void Explore(PageBuilder& b) {
    WizardValues& v = b.v_;
    // With webBrowserFlag, flag picks between a typed folder (false) and a special folder from the
    // list (true); without it, only the typed folder is offered.
    const bool specials = b.env_.parts.webBrowserFlag;
    if (specials)
        b.Radios(v.flag, {{false, "Enter the name of the folder"}});
    else
        b.Label("Enter the name of the folder");
    const std::size_t first = b.items.size();
    PathRow(b, v.path, "&Browse", nullptr, nullptr);
    // The typed path row is enabled while flag is false.
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = !v.flag;
    if (!specials) return;
    PageItem& special = b.Add(FormRadio(v.flag, true, "Select a special folder", At(kLeft + 10, b.y, kWidth - 20, 20)));
    special.rebuild = true;
    b.y += 24;
    std::vector<std::string> names;
    for (const NamedToken& f : kSpecialFolders) names.emplace_back(f.name);
    // listRow is a row index into kSpecialFolders.
    b.IndexList(v.listRow, names, 150, WizField::List).enabled = v.flag;
}

void Desktop(PageBuilder& b) {
    b.Label("Would you like to");
    const std::size_t first = b.items.size();
    b.Choices(b.v_.choice, {"C&ascade all Windows on the DeskTop", "&Tile Vertically all Windows on the DeskTop",
                            "Tile &Horizontally all Windows on the DeskTop", "&Minimize all Windows on the DeskTop",
                            "&Restore all Windows on the DeskTop", "&Eject Your Computer from a Docking Station",
                            "&Suspend Your Computer"});
    if (b.env_.parts.webBrowserFlag) return;
    // Without webBrowserFlag, the items from first + 3 on, namely minimize, restore, eject and
    // suspend, are disabled. The note below is added after this loop, so it stays enabled.
    for (std::size_t i = first + 3; i < b.items.size(); ++i) b.items[i].enabled = false;
    b.Label(
        "NOTE: Items grayed out are not available on your computer.  These require either Windows 98 or NT.  Or "
        "it requires Windows 95 that has Internet Explorer 4.0 or greater installed.",
        48);
}

void Saver(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like to do?");
    b.Choices(v.choice,
              {"&Turn the screen saver on", "&Set the screen saver off", "S&et the idle time for the screen saver"});
    b.Label("Minutes to wait before screen saver kicks in", 16);
    // The idle-time edit is enabled only for choice 2.
    b.Edit(v.number1, 2, WizField::Number1, kLeft, 50).enabled = v.choice == 2;
}

void Combine(PageBuilder& b) {
    WizardValues& v = b.v_;
    PageEnv& env = b.env_;
    b.Label("Available Macros", 16, kLeft, 200);
    // A 16-pixel label advances y by 20, so pulling back 22 sets the second heading 2 pixels above
    // the first, on the same row.
    b.y -= 22;
    b.Label("New Combined Macro", 16, kLeft + 290, 200);
    std::vector<std::string> available;
    for (const MacroChoice& m : env.parts.macros) available.push_back(m.nickname);
    // The available list shows parts.macros by nickname, and its selection is held in
    // env.availableRow.
    PageItem& from = b.Add(FormList(available, env.availableRow, At(kLeft, b.y, 200, 230), Field(WizField::List)));
    // take inserts a copy of the selected available macro at position at, clamped into 0 to size,
    // and selects the new row. With 3 combined and at = 5, the macro is appended at 3. With no
    // valid selection, it shows an error and changes nothing.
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
    // A double-click on an available macro appends it, as Add does.
    from.form.doubleClick = [take, &v] { take(static_cast<int>(v.combined.size())); };
    std::vector<std::string> chosen;
    for (const MacroChoice& m : v.combined) chosen.push_back(m.nickname);
    b.Add(FormList(chosen, env.combinedRow, At(kLeft + 290, b.y, 200, 230), 0));
    const int x = kLeft + 210;
    int y = b.y;
    // The buttons stack in the middle column at x = 226, 30 pixels apart, starting level with the
    // tops of the lists.
    auto button = [&](const char* caption, std::function<void(HWND)> press, bool enabled = true) {
        PageItem& item = b.Add(FormButton(caption, At(x, y, 70, 24), std::move(press)));
        item.enabled = enabled;
        y += 30;
    };
    // The enabled states are taken from the selection and size at build time.
    const int selected = env.combinedRow;
    const int size = static_cast<int>(v.combined.size());
    button("&Add", [take, &v](HWND) { take(static_cast<int>(v.combined.size())); });
    // Inserts before the selected row, or at the top when nothing is selected.
    button("Ins&ert", [take, &env](HWND) { take(env.combinedRow < 0 ? 0 : env.combinedRow); });
    // Inserts after the selected row. With nothing selected, it inserts at 1 when the list has
    // rows and at 0 when it is empty.
    button("&Insert",
           [take, &env, &v](HWND) { take(env.combinedRow >= 0 ? env.combinedRow + 1 : (v.combined.empty() ? 0 : 1)); });
    button(
        "&Up",
        [&env, &v](HWND) {
            // The button is enabled only for a selection from 1 to size - 1. It swaps the row with
            // the one above, and the selection follows the row.
            std::swap(v.combined[static_cast<std::size_t>(env.combinedRow)],
                      v.combined[static_cast<std::size_t>(env.combinedRow - 1)]);
            --env.combinedRow;
        },
        selected > 0 && selected < size);
    button(
        "&Down",
        [&env, &v](HWND) {
            // The button is enabled only for a selection from 0 to size - 2. It swaps the row with
            // the one below, and the selection follows the row.
            std::swap(v.combined[static_cast<std::size_t>(env.combinedRow)],
                      v.combined[static_cast<std::size_t>(env.combinedRow + 1)]);
            ++env.combinedRow;
        },
        selected >= 0 && selected + 1 < size);
    button(
        "De&lete",
        [&env, &v](HWND) {
            if (env.combinedRow < 0 || env.combinedRow >= static_cast<int>(v.combined.size())) {
                MessageBoxA(nullptr, "No line selected.  Please select one.", "Error", MB_OK | MB_ICONERROR);
                return;
            }
            v.combined.erase(v.combined.begin() + env.combinedRow);
            // The selection stays at the same index, or moves to the new last row. Deleting row 2
            // of 3 selects row 1, and deleting the only row leaves -1.
            env.combinedRow = std::min(env.combinedRow, static_cast<int>(v.combined.size()) - 1);
        },
        selected >= 0 && selected < size);
}


}  // namespace

// Returning false for any number not listed lets BuildPage pass that number on.
bool BuildTaskPage(int page, PageBuilder& b) {
    switch (page) {
        case 14: TypeText(b); return true;
        case 48: FileAction(b); return true;
        case 49: FilePaths(b); return true;
        case 13: PasteChoice(b); return true;
        case 12: PasteWhat(b); return true;
        case 4: SymbolGrid(b); return true;
        case 30: LaunchChoice(b); return true;
        case 31: LaunchFolder(b); return true;
        case 32: LaunchProgram(b); return true;
        case 34: Document(b); return true;
        case 21: WebChoice(b); return true;
        case 22: WebAddress(b); return true;
        case 17: DateOrTime(b); return true;
        case 18: DateFormat(b); return true;
        case 20: DateWhen(b); return true;
        case 19: TimeFormat(b); return true;
        case 11: Reboot(b); return true;
        case 26: Reminder(b); return true;
        case 42: CdChoice(b); return true;
        case 24: Video(b); return true;
        case 23: Wallpaper(b); return true;
        case 35: SizeChoice(b); return true;
        case 36: SizeNumbers(b); return true;
        case 38: MaxChoice(b); return true;
        case 39: MaxWhich(b); return true;
        case 40: MaxTitle(b); return true;
        case 25: Explore(b); return true;
        case 47: Desktop(b); return true;
        case 41: Saver(b); return true;
        case 64: Combine(b); return true;
        case 33:
            // Page 33 shares WindowTitlePage; kind 20 gets the move-or-resize wording, and any
            // other kind gets the activate wording.
            WindowTitlePage(b, b.v_.kind == 20
                                   ? "Enter the title of the window of the program you wish to move or resize. The "
                                     "\"title\" is what appears in the blue caption bar at the top of a window.  A "
                                     "partial title may be entered."
                                   : "Enter the title of the window of the program you wish to activate.  The "
                                     "\"title\" is what appears in the blue caption bar at the top of a window.  A "
                                     "partial title may be entered.");
            return true;

        default: return false;
    }
}

// A path field with its browse button at the right.
void PathRow(PageBuilder& b, std::string& member, const char* browseCaption, const char* title, const char* filter,
             WizField field) {
    // The 255-character edit spans kWidth - 100. The 90-pixel button fills the last 90 pixels of
    // the row, and y - 28 puts it on the edit's row.
    b.Edit(member, 255, field, kLeft, kWidth - 100);
    const RECT browse = At(kLeft + kWidth - 90, b.y - 28, 90, 24);
    // A null filter ignores title and gives a folder browser. Otherwise the caption FormBrowse set
    // is replaced by browseCaption.
    if (filter == nullptr)
        b.Add(FolderBrowse(member, browse, browseCaption));
    else {
        FormItem item = FormBrowse(member, browse, title, filter);
        item.caption = browseCaption;
        b.Add(std::move(item));
    }
}


void WindowTitlePage(PageBuilder& b, const char* text) {
    b.Label(text, 48);
    b.Label("Window Title", 16);
    // Every caller's title lands in the same 20-character field bound to v.title.
    b.Edit(b.v_.title, 20, WizField::Title, kLeft, 250);
    b.Examples();
}


}  // namespace wizard_pages
