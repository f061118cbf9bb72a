// The commands on the selected macro and on macro files. Every writer of the macro file
// takes the shared-file claim first and lets the guard release it on every way out.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

#include <algorithm>
#include <array>

#include "activation/scheduler.h"
#include "core/about_text.h"
#include "core/clock.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "core/unique_handle_win32.h"
#include "dialogs/key_remapping.h"
#include "dialogs/macro_command_texts.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "storage/macro_set_edits.h"
#include "dialogs/option_models.h"
#include "dialogs/add_macro_window_win32.h"
#include "activation/build_menu_window_win32.h"
#include "activation/copy_move_window_win32.h"
#include "ui/main_window.h"
#include "ui/dialog_open_mark.h"
#include "dialogs/system_hot_keys_window_win32.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

namespace {

// CheckedSelection shows this when the table holds no macros. That check comes before the
// selection check, so an empty table never gets the "no selection" message.
constexpr const char* kNoMacros = "No hot keys have been added yet.  Please add one first.";
constexpr const char* kNoSelection = "No hot key selected.  Please select one.";

// Changes only the text of the item whose command is `id`, because MIIM_STRING is the only mask
// bit and FALSE means by command. The const_cast is there only because the dwTypeData field is
// declared non-const.
void SetMenuCaption(HMENU menu, WORD id, const std::string& caption) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(caption.c_str());
    SetMenuItemInfoA(menu, id, FALSE, &info);
}

// The folder comes from the "Desktop" value under Explorer's Shell Folders key. If that fails, it
// comes from SHGetSpecialFolderPathA. An empty result means neither source answered, and
// PlaceOnDesktop treats that as failure.
std::string DesktopFolder() {
    UniqueHkey key;
    std::string folder;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, key.put()) == ERROR_SUCCESS) {
        char value[MAX_PATH] = {};
        // The size is one less than the buffer, so the zero-filled last byte stays a terminator
        // even if the stored value has none.
        DWORD size = sizeof value - 1;
        DWORD type = 0;
        if (RegQueryValueExA(key.get(), "Desktop", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            folder = value;
    }
    // A non-empty REG_SZ value from the registry wins; any other value type falls through to the
    // shell call.
    if (!folder.empty()) return folder;
    char path[MAX_PATH] = {};
    // FALSE asks the shell not to create the folder if it is missing.
    if (SHGetSpecialFolderPathA(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE)) folder = path;
    return folder;
}

// The shortcut object saved as `linkPath`; false when any step fails.
bool SaveShellLink(const std::string& target, const std::string& arguments, const std::string& linkPath) {
    // The link object comes from COM, so COM must be initialised on the calling thread. If it is
    // not, CoCreateInstance fails and the result is false.
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    // The working directory is the target's folder, everything before the last backslash:
    // "C:\App\TAPWRT.EXE" gives "C:\App".
    const std::string folder = target.substr(0, target.find_last_of('\\'));
    // The && chain stops at the first setter that fails, so later setters are skipped and ok stays
    // false. The icon is index 0 of the target itself.
    bool ok = SUCCEEDED(link->SetPath(target.c_str())) && SUCCEEDED(link->SetArguments(arguments.c_str())) &&
              SUCCEEDED(link->SetIconLocation(target.c_str(), 0)) &&
              SUCCEEDED(link->SetWorkingDirectory(folder.c_str()));
    IPersistFile* file = nullptr;
    // The else branch covers both an earlier setter failure and a failed QueryInterface, so no
    // half-configured link is ever saved.
    if (ok && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t wide[MAX_PATH] = {};
        // The path is converted through the ANSI code page into at most MAX_PATH wide characters;
        // a conversion that fails returns 0 and counts as failure. TRUE makes the saved file the
        // object's current file.
        ok = MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH) > 0 &&
             SUCCEEDED(file->Save(wide, TRUE));
        file->Release();
    } else {
        ok = false;
    }
    // The link is released on every path once it was created.
    link->Release();
    return ok;
}

}  // namespace

// Routes menu, accelerator and button ids to their commands; ids not listed are ignored. IDM_COPY
// and IDM_RENAME share one method, with move false or true. IDM_MODIFY opens the menu builder for
// a popup menu macro and the keystroke editor for any other kind.
void MainWindow::OnMacroCommand(WORD id) {
    switch (id) {
        case IDM_ADD: DoAdd(); break;
        case IDM_SCRIPT_EDITOR: DoEditExisting(HandOverTo::ScriptEditor); break;
        case IDM_MODIFY:
            if (IsMenuSelected())
                DoModifyMenu();
            else
                DoEditExisting(HandOverTo::KeystrokeEditor);
            break;
        case IDM_RECAPTURE: Recapture(); break;
        case IDM_COPY: DoCopyOrMove(false); break;
        case IDM_RENAME: DoCopyOrMove(true); break;
        case IDM_ACTIVATE: DoActivate(); break;
        case IDM_REMOVE: DoClear(); break;
        case IDM_DESKTOP: PlaceOnDesktop(); break;
        case IDM_QUICK_INFO: DoInfo(selectedRow_); break;
        case IDM_NEW_FILE: DoNewOrOpen(true); break;
        case IDM_OPEN_FILE: DoNewOrOpen(false); break;
        case IDM_OUTPUT: OutputMacroInformation(); break;
        case IDM_PRINT: PrintMacroList(); break;
        case IDM_PRINTER_FONT: PrinterFont(); break;
        case IDM_PRINTER_SETUP: PrinterSetup(); break;
        case IDM_RESTORE_KEYBOARD: RestoreHooks(true); break;
        case IDM_RESTORE_MOUSE: RestoreHooks(false); break;
        case IDM_MOUSE_LOCATOR: MouseLocator(); break;
        case IDM_ABOUT: ShowAbout(); break;
        // Sort, Settings and Appearance fall through to one handler, which branches on the id
        // again.
        case IDM_SORT:
        case IDM_SETTINGS:
        case IDM_APPEARANCE: OnOptionDialog(id); break;
        default: break;
    }
}

namespace {

// A submenu's item is found by its handle: it has no command of its own.
void EnableSubmenu(HMENU parent, HMENU submenu, bool on) {
    // With a missing parent or submenu handle nothing is changed.
    if (!parent || !submenu) return;
    const int count = GetMenuItemCount(parent);
    // Each position is compared by handle, and a match is enabled or greyed by position. If the
    // submenu sits at more than one position, every one of them changes.
    for (int i = 0; i < count; ++i)
        if (GetSubMenu(parent, i) == submenu)
            EnableMenuItem(parent, static_cast<UINT>(i), MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

BrowseLevel MainWindow::Browsing() const {
    // Strict mode takes precedence: with both flags set the level is Strict, and with neither it
    // is None.
    return strictBrowseMode_ ? BrowseLevel::Strict : browseMode_ ? BrowseLevel::Browse : BrowseLevel::None;
}

// Hide only makes sense where the window can be brought back without a taskbar button.
bool MainWindow::HideAllowed() const { return InTrayOrHiddenMode() && ProgramCommandsFor(Browsing()).hide; }

// The menu commands the browse modes govern, each with whether the current mode leaves it on.
std::vector<std::pair<WORD, bool>> MainWindow::ProgramCommandStates() const {
    // The list is rebuilt from the current browse mode on each call, so callers always see the
    // present mode.
    const ProgramCommands c = ProgramCommandsFor(Browsing());
    // Appearance and Sort also need the macros page rather than the wizard page.
    const bool macrosPage = !wizardPageShown_;
    std::vector<std::pair<WORD, bool>> states = {
        {IDM_NEW_FILE, c.newFile},
        {IDM_OPEN_FILE, c.openFile},
        {IDM_OUTPUT, c.output},
        {IDM_PRINT, c.print},
        {IDM_PRINTER_FONT, c.printerFont},
        {IDM_PRINTER_SETUP, c.printerSetup},
        {IDM_HIDE, HideAllowed()},
        {IDM_APPEARANCE, macrosPage && c.appearance},
        {IDM_SETTINGS, c.settings},
        {IDM_NETWORK, c.network},
        {IDM_TYPEKEY_OPTIONS, c.typeKeyOptions},
        {IDM_CAPTURE_DEFAULTS, c.captureOptions},
        {IDM_SHOW_DATE, c.scheduler},
        {IDM_SCHEDULER_ALARM, c.scheduler},
        {IDM_SCHEDULER_INTERVAL, c.scheduler},
        {IDM_DISABLE_SCREEN_SAVER, c.screenSaver},
        {IDM_REMAP, c.remap},
        {IDM_SORT, macrosPage && c.sort},
    };
    // The five recent-file ids are consecutive from IDM_LAST_FILE_1, and all follow c.lastFiles;
    // SetMenuLastFiles uses the same five ids.
    for (WORD n = 0; n < 5; ++n) states.push_back({static_cast<WORD>(IDM_LAST_FILE_1 + n), c.lastFiles});
    return states;
}

// Commands can also arrive by accelerator or message: one that is off does nothing.
bool MainWindow::ProgramCommandAllowed(WORD id) const {
    // The search is linear and the first match decides.
    for (const auto& [command, on] : ProgramCommandStates())
        if (command == id) return on;
    // An id absent from the list, such as IDM_ADD, passes here; the selected-macro commands are
    // governed by commands_ in UpdateCommands instead.
    return true;
}

// The enabling and captions of the commands for the selected macro, on menu and buttons alike.
void MainWindow::UpdateCommands() {
    const BrowseLevel browse = Browsing();
    const int k = SelectedRecord();
    // A record number of 0 or less becomes "no selection". The result is kept in commands_ for the
    // rest of the window to read.
    commands_ = CommandsFor(*app_.table, k > 0 ? std::optional<int>(k) : std::nullopt, browse);
    // On the wizard page the command set is narrowed further after it is computed.
    if (wizardPageShown_) commands_ = OnWizardPage(commands_);
    HMENU menu = GetMenu(hwnd_);
    std::vector<std::pair<WORD, bool>> states = {
        {IDM_ADD, commands_.addMacro},
        {IDM_COPY, commands_.copy},
        {IDM_RENAME, commands_.rename},
        {IDM_ACTIVATE, commands_.activate},
        {IDM_REMOVE, commands_.remove},
        {IDM_DESKTOP, commands_.placeOnDesktop},
        {IDM_SCRIPT_EDITOR, commands_.scriptEditor},
        {IDM_MODIFY, commands_.modify},
        {IDM_RECAPTURE, commands_.recapture},
        {IDM_QUICK_INFO, commands_.quickInfo},
        {IDM_IMPORT, commands_.importExport},
        {IDM_EXPORT, commands_.importExport},
    };
    const auto program = ProgramCommandStates();
    states.insert(states.end(), program.begin(), program.end());
    const ProgramCommands c = ProgramCommandsFor(browse);
    // The Scheduler and Screen Saver submenus have no command id, so they are enabled through
    // their handles in the Options menu.
    EnableSubmenu(optionsMenu_, schedulerMenu_, c.scheduler);
    EnableSubmenu(optionsMenu_, screenSaverMenu_, c.screenSaver);
    // Each state is applied to the menu item and to any letter or speed button whose control id
    // equals the command id, so a menu and a button never disagree.
    for (const auto& [id, on] : states) {
        if (menu) EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
        for (HWND b : letterButtons_)
            if (GetDlgCtrlID(b) == id) EnableWindow(b, on);
        for (HWND b : speedButtons_)
            if (GetDlgCtrlID(b) == id) EnableWindow(b, on);
    }
    // This runs after the loop, so the Open and Print speed buttons end up with openButton and
    // printButton, replacing what openFile and print set on them above.
    for (HWND b : speedButtons_) {
        if (GetDlgCtrlID(b) == IDM_OPEN_FILE) EnableWindow(b, c.openButton);
        if (GetDlgCtrlID(b) == IDM_PRINT) EnableWindow(b, c.printButton);
    }
    if (menu) SetMenuCaption(menu, IDM_ACTIVATE, commands_.activateCaption);
    if (menu) SetMenuCaption(menu, IDM_MODIFY, commands_.modifyCaption);
    if (menu) DrawMenuBar(hwnd_);  // "&Remap" sits on the bar itself
    // The letter buttons carry the same Activate and Modify captions as the menu.
    for (HWND b : letterButtons_) {
        if (GetDlgCtrlID(b) == IDM_ACTIVATE) SetWindowTextA(b, commands_.activateCaption.c_str());
        if (GetDlgCtrlID(b) == IDM_MODIFY) SetWindowTextA(b, commands_.modifyCaption.c_str());
    }
}

// The checks every command on the selected macro makes first, in their order.
std::optional<int> MainWindow::CheckedSelection() {
    // The two checks run in order: first whether any macro exists, then whether a row is selected.
    // The result is the selected record's 1-based number; each failure shows its own message.
    MessageBoxes& boxes = services_->Boxes();
    if (app_.table->Count <= 0) {
        boxes.Show("Error", kNoMacros);
        return std::nullopt;
    }
    const int k = SelectedRecord();
    if (k <= 0) {
        boxes.Show("Error", kNoSelection);
        return std::nullopt;
    }
    return k;
}

// Reports a failed read itself, so callers only return on false.
bool MainWindow::ReadMacro(int k, MacroRecord& record) {
    if (services_->File().ReadRecord(k, record)) return true;
    services_->Boxes().Show("Error", "The macro could not be read from the macro file.");
    return false;
}

// The refresh after a record was written: list, selection, commands, schedule, hot keys.
void MainWindow::AfterChange(int k, bool timed, bool hotKeys) {
    // The list is refilled before record k is selected again. Timers and hot keys are rebuilt only
    // when the caller says the change touched them.
    FillList();
    SelectRecord(k);
    if (timed) services_->RebuildTimers();
    if (hotKeys) services_->SetHotKeys();
}

// Toggles the selected macro's active state under the shared-file claim. If the claim cannot be
// held, the method returns without a message.
void MainWindow::DoActivate() {
    const auto k = CheckedSelection();
    if (!k) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    ActivationTable& t = *app_.table;
    // An Actives value of 1 becomes inactive, and any other value becomes active: 0 → true, 1 →
    // false.
    const bool active = t.Actives[*k - 1] != 1;
    if (!SetMacroActive(services_->File(), t, services_->Hooks(), services_->Boxes(), *k, active)) {
        services_->Boxes().Show("Error", "Saving of keystrokes failed.");
        return;
    }
    // Tells the claim the file was written, after the write succeeded.
    claim.Changed();
    // Only a timed macro takes part in the schedule, so only then are the timers rebuilt.
    if (t.HotKeys[*k - 1] == HK_TIMED) services_->RebuildTimers();
    // Activation changes only how a row is drawn, so the list is repainted rather than refilled.
    InvalidateRect(list_, nullptr, TRUE);
    UpdateCommands();
}

void MainWindow::DoClear() {
    const auto k = CheckedSelection();
    if (!k) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    ActivationTable& t = *app_.table;
    MessageBoxes& boxes = services_->Boxes();
    // The row is saved before the questions, because RowAfterRemove needs the old position once
    // the list has been refilled.
    const int row = selectedRow_;
    const std::uint16_t code = t.HotKeys[*k - 1];
    const std::string typeKey = TypeKeyTextOf(*app_.settings, *k);
    // The questions pump messages: a macro ("<MACDEL:") may change the list meanwhile.
    const std::string nickname = Nickname(*app_.settings, *k);
    // The count and nickname are snapshots. `moved` is true if the count changed or record k now
    // has another nickname, and in that case nothing is deleted.
    const int count = t.Count;
    const auto moved = [&] { return t.Count != count || Nickname(*app_.settings, *k) != nickname; };
    if (!boxes.AskYesNo("Delete", RemoveQuestion(code, typeKey))) return;
    bool inMenu = false;
    bool anyMenu = false;
    // Scans the popup menu macros for an item that points at record k, stopping at the first hit.
    // A menu that cannot be read is skipped. anyMenu records that at least one menu was met before
    // the scan ended.
    for (int m = 1; m <= t.Count && !inMenu; ++m) {
        if (t.Kinds[m - 1] != static_cast<std::uint16_t>(MacroKind::PopupMenu)) continue;
        anyMenu = true;
        MacroRecord menu{};
        if (!services_->File().ReadRecord(m, menu)) continue;
        // The item count is capped at kMaxMenuItems, so a count stored in the record never indexes
        // past the item slots.
        for (std::size_t i = 0; i < std::min<std::size_t>(MenuCountOf(menu), kMaxMenuItems); ++i)
            inMenu = inMenu || MenuItemOf(menu, i) == *k;
    }
    // The second question is asked only when the macro is used by a menu; a No leaves the file
    // untouched.
    if (inMenu && !boxes.AskYesNo("Delete", RemoveFromMenuQuestion(code, typeKey))) return;
    if (moved()) {
        boxes.Show("Error",
                   "The list of macros changed while you were asked, so nothing was removed.  Please "
                   "select the macro again.");
        FillList();
        return;
    }
    // The kind is read before the delete, because the delete renumbers the table's entries.
    const bool wasMenu = t.Kinds[*k - 1] == static_cast<std::uint16_t>(MacroKind::PopupMenu);
    const bool removed = DeleteMacroRecord(services_->File(), t, services_->Hooks(), boxes, *k);
    // Even a refused delete may have renumbered a menu: the claim reports a change either way.
    if (removed || anyMenu) claim.Changed();
    // A refused delete returns without refilling the list, after the claim has already been told
    // of any change.
    if (!removed) {
        boxes.Show("Error", "The macro could not be removed from the macro file.");
        return;
    }
    // Every later record number moved: the schedule and the tray menus are looked up again.
    services_->RebuildTimers();
    // The tray menus are rebuilt when the deleted macro was a menu, or when some menu existed
    // whose item numbers may have shifted.
    if (wasMenu || anyMenu) services_->RebuildMenuTrayIcons();
    FillList();
    // The next row is computed from the old row and the new row count; a result of 0 or less
    // leaves nothing selected.
    const int next = RowAfterRemove(row, static_cast<int>(rowRecord_.size()));
    if (next > 0) SelectRow(next);
}

// Only reads the macro file, so it takes no claim. The nicknames are gathered in record order, so
// record k's name sits at index k-1.
void MainWindow::PlaceOnDesktop() {
    const auto k = CheckedSelection();
    if (!k) return;
    std::vector<std::string> nicknames;
    for (int m = 1; m <= app_.table->Count; ++m) nicknames.push_back(Nickname(*app_.settings, m));
    MessageBoxes& boxes = services_->Boxes();
    // Any refusal text from DesktopLinkRefusal is shown as it is, and no shortcut is written.
    if (const auto refusal = DesktopLinkRefusal(nicknames, *k)) {
        boxes.Show("Error", *refusal);
        return;
    }
    const std::string nickname = nicknames[static_cast<std::size_t>(*k - 1)];
    const std::string desktop = DesktopFolder();
    const std::string linkPath = desktop + "\\" + DesktopLinkFileName(nickname);
    // The shortcut starts TAPWRT.EXE in the program folder, with arguments built from the
    // nickname. An empty desktop folder counts as failure before any COM call.
    if (desktop.empty() || !SaveShellLink(app_.appDir + "\\TAPWRT.EXE", DesktopLinkArguments(nickname), linkPath)) {
        boxes.Show("Error", "The desktop shortcut \"" + linkPath + "\" could not be saved.");
        return;
    }
    // The empty title is the success notice.
    boxes.Show("", "DeskTop Icon Added.");
}

// Reinstalls one hook after a Yes. The order is: unhook the old one, hook again, store the new id
// in the table, then call UpKeyHook or UpMouseHook with the table. A new id of 0 is still stored,
// and it is reported.
void MainWindow::RestoreHooks(bool keyboard) {
    static const char* const kKeyboardText =
        "It is possible for other programs which are run after Tapwright 99 to improperly install themselves into "
        "the system wide Windows keyboard hooks.  This causes Tapwright 99 to no longer be able to monitor "
        "keystrokes.  This option will reinstall the Windows keyboard hooks used by Tapwright 99 so that Tapwright "
        "99 will have the first look at the keystrokes and will be able to monitor the keystrokes again.  Continue?";
    static const char* const kMouseText =
        "It is possible for other programs which are run after Tapwright 99 to improperly install themselves into "
        "the system wide Windows mouse hooks.  This causes Tapwright 99 to no longer be able to monitor mouse "
        "movements and clicks.  This option will reinstall the Windows mouse hooks used by Tapwright 99 so that "
        "Tapwright 99 will have the first look at the mouse movements and will be able to monitor the mouse again.  "
        "Continue?";
    MessageBoxes& boxes = services_->Boxes();
    // The title and the text both follow `keyboard`; a No changes nothing.
    if (!boxes.AskYesNo(keyboard ? "Keyboard Hooks" : "Mouse Hooks", keyboard ? kKeyboardText : kMouseText)) return;
    HookLibrary& hooks = services_->Hooks();
    ActivationTable& t = *app_.table;
    if (keyboard) {
        hooks.UnHook(KeyboardHookOf(t));
        const HookId hook = hooks.HookKeyboard();
        SetKeyboardHook(t, hook);
        hooks.UpKeyHook(t);
        if (hook == 0) boxes.Show("Error", "The keyboard hook could not be installed again.");
        // The remap hook must stand before another program's hook as well.
        if (remapping_) remapping_->Rehook();
        return;
    }
    hooks.UnHook(MouseHookOf(t));
    const HookId hook = hooks.HookMouse();
    SetMouseHook(t, hook);
    hooks.UpMouseHook(t);
    if (hook == 0) boxes.Show("Error", "The mouse hook could not be installed again.");
}

// Starts the mouse locator program from the program folder, with that folder as its working
// directory.
void MainWindow::MouseLocator() {
    const std::string program = app_.appDir + "\\PTFINDER.EXE";
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(hwnd_, "open", program.c_str(), "ZAB", app_.appDir.c_str(), SW_SHOWNORMAL));
    // ShellExecuteA signals failure with a value of 32 or less, and success with anything greater.
    if (result <= 32) services_->Boxes().Show("Error", "The mouse locator \"" + program + "\" could not be started.");
}

void MainWindow::ShowAbout() {
    // Uses a plain MessageBoxA owned by the main window rather than the MessageBoxes service.
    MessageBoxA(hwnd_, AboutText(app_.places).c_str(), "About Tapwright 99", MB_OK | MB_ICONINFORMATION);
}

namespace {

// Copies the local SYSTEMTIME field by field; dayOfWeek keeps SYSTEMTIME's numbering, in which 0
// is Sunday.
LocalTime NowLocal() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    LocalTime t;
    t.year = st.wYear, t.month = st.wMonth, t.day = st.wDay;
    t.hour = st.wHour, t.minute = st.wMinute, t.second = st.wSecond, t.millisecond = st.wMilliseconds;
    t.dayOfWeek = st.wDayOfWeek;
    return t;
}

constexpr const char* kMaximumReached = "Maximum number of hot keys has been reached.  Add not allowed.";

}  // namespace

void MainWindow::DoAdd() {
    ActivationTable& t = *app_.table;
    // The limit is checked before the claim, so a full table never takes the claim.
    if (t.Count >= kMaxMacros) {
        services_->Boxes().Show("Error", kMaximumReached);
        return;
    }
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    MacroRecord record{};
    AddMacroRequest request;
    request.table = &t;
    request.hooks = &services_->Hooks();
    // The new macro will take the next record number, Count + 1.
    request.newRecord = t.Count + 1;
    // The menu builder reads the whole file when it is chosen, so it sees the current Count. A
    // record that fails to read stays default-initialised. `done` and `saved` both take the
    // builder's result.
    request.buildMenu = [this](AddMacroModel::Choice, MacroRecord& r, const std::string& keyName, bool) {
        std::vector<MacroRecord> file(static_cast<std::size_t>(app_.table->Count));
        for (int k = 1; k <= app_.table->Count; ++k)
            services_->File().ReadRecord(k, file[static_cast<std::size_t>(k - 1)]);
        // true marks a new menu; DoModifyMenu passes false for an existing one.
        BuildMenuRequest menu{&file, true, keyName, app_.appDir + "\\Icons"};
        AddMacroResult result;
        result.done = result.saved = ShowBuildMenu(hwnd_, services_->Windows(), menu, r, result.tray);
        return result;
    };
    request.scriptEditor = NewMacroHandOver(HandOverTo::ScriptEditor);
    request.enterDirectly = NewMacroHandOver(HandOverTo::KeystrokeEditor);
    request.capture = NewMacroHandOver(HandOverTo::Capture);
    const DialogOpenMark open(dialogOpen_);
    const AddMacroResult result = ShowAddMacro(hwnd_, services_->Windows(), request, record);
    if (!result.saved) return;
    // The modification time is stamped only after the dialog saved.
    SetLastModified(record, ToDateTime(NowLocal()));
    if (!services_->Saved(services_->File().AppendRecord(record))) return;  // the user was told; Count is as it was
    claim.Changed();
    // The appended record is the last one, so t.Count is its number. A timed hot key rebuilds the
    // timers.
    AfterChange(t.Count, HotKeyCodeOf(record) == HK_TIMED, true);
    // Tray icons are rebuilt when the dialog asked for a tray icon or the new macro is a popup
    // menu.
    if (result.tray || IsKind(record, MacroKind::PopupMenu)) services_->RebuildMenuTrayIcons();
}

void MainWindow::DoCopyOrMove(bool move) {
    const auto k = CheckedSelection();
    if (!k) return;
    ActivationTable& t = *app_.table;
    MessageBoxes& boxes = services_->Boxes();
    // Only a copy adds a record, so only a copy needs room.
    if (!move && t.Count >= kMaxMacros) {
        boxes.Show("Error", kMaximumReached);
        return;
    }
    // Renaming a System macro opens the system hot keys dialog instead. That happens before the
    // claim here, because DoSystemHotKeys takes its own.
    if (move && t.Kinds[*k - 1] == static_cast<std::uint16_t>(MacroKind::System)) {
        DoSystemHotKeys(*k);
        return;
    }
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    MacroRecord record{};
    if (!ReadMacro(*k, record)) return;
    const std::uint16_t oldCode = HotKeyCodeOf(record);
    // The record as read is kept, and the write-back for a move goes through WriteOpenedRecord
    // with it.
    const OpenedMacro opened = OpenedAs(*k, record);
    CopyMoveRequest request{
        &t,        &services_->Hooks(), *k, move, CopyMoveHeading(move, oldCode, ReadShortString(record.TypeKeyText)),
        NowLocal()};
    const DialogOpenMark open(dialogOpen_);
    if (!ShowCopyMove(hwnd_, services_->Windows(), request, record)) return;
    SetLastModified(record, ToDateTime(NowLocal()));
    const bool timed = HotKeyCodeOf(record) == HK_TIMED;
    // A move rewrites record k in place. A copy is appended, and then the new last record is
    // selected.
    if (move) {
        if (!services_->Saved(services_->File().WriteOpenedRecord(opened, record))) return;
        claim.Changed();
        AfterChange(*k, timed || oldCode == HK_TIMED, true);
        if (IsKind(record, MacroKind::PopupMenu)) services_->RebuildMenuTrayIcons();
        return;
    }
    if (!services_->Saved(services_->File().AppendRecord(record))) return;
    claim.Changed();
    AfterChange(t.Count, timed, true);
    if (IsKind(record, MacroKind::PopupMenu)) services_->RebuildMenuTrayIcons();
}

// Rename of a system macro: its key among the four system keys.
void MainWindow::DoSystemHotKeys(int selectRecord) {
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    ActivationTable& t = *app_.table;
    // Missing system macros get HK_NONE, so the model always sees four codes.
    std::array<std::uint16_t, 4> codes{};
    for (int f = 0; f < 4; ++f) {
        const int k = SystemMacroRecord(t, f);
        codes[static_cast<std::size_t>(f)] = k > 0 ? t.HotKeys[k - 1] : HK_NONE;
    }
    SystemHotKeysModel model(codes, SystemMenu(*app_.settings));
    const std::string scope = ScopeTextOf(t, selectRecord);
    // The first character of the scope text picks the key: '1' → 0, '2' → 1; an empty scope gives
    // 0.
    const int preselected = scope.empty() ? 0 : scope[0] - '1';
    const DialogOpenMark open(dialogOpen_);
    if (!ShowSystemHotKeys(hwnd_, services_->Windows(), t, services_->Hooks(), preselected, model)) return;
    // The system menu setting is saved whenever the dialog returns OK, even if no key changed.
    SetSystemMenu(*app_.settings, model.systemMenu);
    SaveSettings(profile_, *app_.settings, app_.fonts);
    for (int f = 0; f < 4; ++f) {
        const int k = SystemMacroRecord(t, f);
        // Only keys the model reports as changed, and whose system macro exists, are written. An
        // unreadable record is skipped, and the other keys are still written.
        if (k <= 0 || !model.Changed(f)) continue;
        MacroRecord record{};
        if (!services_->File().ReadRecord(k, record)) continue;
        SetHotKeyCode(record, model.codes[static_cast<std::size_t>(f)]);
        // The claim is told of a change for each successful write.
        if (services_->Saved(services_->File().WriteRecord(k, record))) claim.Changed();
    }
    // System keys are never timed, so only the hot keys are refreshed.
    AfterChange(selectRecord, false, true);
}

bool MainWindow::IsMenuSelected() const {
    const int k = SelectedRecord();
    // True only for a selected record whose kind is PopupMenu.
    return k > 0 && app_.table->Kinds[k - 1] == static_cast<std::uint16_t>(MacroKind::PopupMenu);
}

// "Mo&dify Popup Menu": the menu builder on the existing menu.
void MainWindow::DoModifyMenu() {
    // Edits an existing popup menu under the claim.
    const auto k = CheckedSelection();
    if (!k) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    MacroRecord record{};
    if (!ReadMacro(*k, record)) return;
    const OpenedMacro opened = OpenedAs(*k, record);
    std::vector<MacroRecord> file(static_cast<std::size_t>(app_.table->Count));
    // The builder gets every record, so it can list other macros as items; an unreadable record
    // stays default-initialised.
    for (int m = 1; m <= app_.table->Count; ++m) services_->File().ReadRecord(m, file[static_cast<std::size_t>(m - 1)]);
    // false marks an existing menu. The key name shown is taken from the record's current hot key.
    BuildMenuRequest menu{&file, false, HotKeyName(HotKeyCodeOf(record)), app_.appDir + "\\Icons"};
    bool tray = false;
    const DialogOpenMark open(dialogOpen_);
    const bool saved = ShowBuildMenu(hwnd_, services_->Windows(), menu, record, tray);
    if (saved) {
        SetLastModified(record, ToDateTime(NowLocal()));
        if (!services_->Saved(services_->File().WriteOpenedRecord(opened, record))) return;
        claim.Changed();
        AfterChange(*k, false, false);
    }
    // The tray icons are rebuilt whenever the builder set `tray`, whether or not the menu was
    // saved.
    if (tray) services_->RebuildMenuTrayIcons();
}
