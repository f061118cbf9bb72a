#pragma once
// TMainWin: the program's one main window. It owns all program state, the hooks'
// shared areas, the tray icon and the visibility modes.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/profile_store.h"
#include "core/unique_handle_win32.h"
#include "dialogs/after_load.h"
#include "dialogs/macro_list_model.h"
#include "dialogs/printer_choice.h"
#include "storage/shared_file_claim.h"
#include "dialogs/add_macro_window_win32.h"
#include "ui/app_state.h"
#include "dialogs/macro_grid_win32.h"
#include "ui/main_window_side.h"
#include "ui/os_flags_win32.h"
#include "ui/tray_icon.h"
#include "ui/wizard_page.h"

struct ChosenPrinter;
struct HookLibrary;
class KeyRemapping;
struct EditorServices;
struct PathChecks;
class ProgramServices;

class MainWindow : public MainWindowSide {
public:
    MainWindow(AppState& app, ProfileStore& profile);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow() override;

    bool Create();
    int RunMessageLoop();

    //--- used by the parts that dispatch hook messages and play macros
    HWND Hwnd() const override { return hwnd_; }
    void ActivateMe() override;
    void SysTrayOpen();
    void ShowRunningIcon(bool running) override;
    bool InTrayOrHiddenMode() const override;
    // A script changed the macro set or the open file.
    void MacroSetChanged() override;
    void SwapMacroFile(const std::string& path) override;
    // Another user changed the shared macro file (or the sync period came round).
    void ReloadShared() override;
    // Each tick of the scheduler's check refreshes the clock in the caption.
    void RefreshDateCaption() override {
        if (app_.settings->ShowDate) DoCaption();
    }

    //--- main_window_refresh.cpp: after a capture
    bool BrowseMode() const override { return browseMode_ || strictBrowseMode_; }
    DialogFlags& DialogOpen() override { return dialogOpen_; }
    void ShowRecordingIcon(bool recording) override;
    // The end of a capture: the window shows again with macro k selected.
    void AfterCapture(int k) override;
    // "Re&capture Macro" on the selected row.
    void Recapture();

private:
    //--- main_window_wizards.cpp: the "&Wizards" menu, the first-time setup, DoQuickWiz
    class WizardHost;
    void AppendWizardMenus(HMENU bar);
    bool OnWizardCommand(WORD id);
    void DoQuickWiz(int kind);
    void DoFirstTime();

    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    // The window has gone (WM_NCDESTROY): so have its children.
    void OnDetached() noexcept { list_ = nullptr; }
    static LRESULT CALLBACK ForwardReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR self) noexcept;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    //--- main_window.cpp: life of the window
    bool FormCreate();
    void FormShow();
    void FormClose();
    bool CreateHookAreas();
    void PublishInitialTable();
    void ProcessArguments();
    void OpenMacroFile(const std::string& path);
    int InitialShowCommand() const;
    void DoCaption();

    //--- main_window_refresh.cpp: after a load
    // The file named in the settings, at start.
    void LoadCurrentMacroFile();
    // Makes `path` the open macro file, loads it and redoes what a load from `origin` changed.
    void LoadAndShow(LoadOrigin origin, const std::string& path);
    void RunAfterLoadStep(AfterLoadStep step, const std::string& path, const std::string& leaving);

    //--- main_window_tray.cpp: visibility modes and the tray
    void AppDeactivate();
    void HideMe();
    void OnTrayNotify(LPARAM event);
    void ShowTrayMenu();
    bool RefuseScreenSaver() const;
    void OnForwardedChar(WPARAM kind, LPARAM value);
    void FinishForward();

    //--- main_window_network.cpp: shared macro files and key remapping
    void StartNetworkAndRemap();
    void StartAutoSync();
    bool OnNetworkCommand(WORD id);
    void ShowNetworkDialog();
    void ShowRemapper();
    void ImportMacros();
    void ExportMacros();
    void ReleaseNetworkAndRemap();

    //--- main_window_menu.cpp
    void CreateMainMenu();
    void OnCommand(WORD id);
    void OnMacroCommand(WORD id);

    //--- main_window_list.cpp: the macro list
    class ListOwner;
    void CreateMacroList();
    void ApplyListFonts();
    void ApplyColumnWidths();
    void FillList();
    void SelectRow(int row);
    void SelectRecord(int k);
    int SelectedRecord() const;
    void LayoutChildren();
    std::string CellText(int row, int column) const;
    bool ValidRow(int row) const { return row >= 1 && row <= static_cast<int>(rowRecord_.size()); }
    int RecordAt(int row) const { return rowRecord_[static_cast<std::size_t>(row - 1)]; }
    void MyGridClick();
    void UpdateCommands();
    BrowseLevel Browsing() const;
    std::vector<std::pair<WORD, bool>> ProgramCommandStates() const;
    bool ProgramCommandAllowed(WORD id) const;
    bool HideAllowed() const;
    void OnHeaderRightClick(int column);
    void OnColumnDragged(int column, int width);
    void OnListChar(unsigned char c);
    void DoInfo(int row);

    //--- main_window_pages.cpp: the page control and the Quick Wizards page
    void CreatePages();
    RECT LayoutPages();
    void MyPageChange();
    void ShowPage(bool wizards);
    bool OnPageKey(const MSG& msg);
    LRESULT OnNotify(NMHDR* header);

    //--- main_window_panels.cpp: the command buttons beside or above the list
    void CreatePanels();
    void LayoutPanels(const RECT& page);
    void ShowPanels(bool show);

    //--- main_window_handover.cpp: where the editors and the capture take a macro on
    enum class HandOverTo { ScriptEditor, KeystrokeEditor, Capture };
    // Saves into `record` and answers true when the macro was changed.
    using ExistingHandOver = std::function<bool(int k, MacroRecord& record)>;
    AddMacroRequest::HandOver NewMacroHandOver(HandOverTo to);
    ExistingHandOver ExistingMacroHandOver(HandOverTo to);
    void DoEditExisting(HandOverTo to);
    EditorServices EditorServicesFor(const PathChecks& paths);

    //--- main_window_commands.cpp: the commands on macros and files
    std::optional<int> CheckedSelection();
    // Macro k from the file; false, after telling the user, when it cannot be read.
    bool ReadMacro(int k, MacroRecord& record);
    void DoActivate();
    bool IsMenuSelected() const;
    void DoModifyMenu();
    void DoClear();
    void DoCopyOrMove(bool move);
    void DoAdd();
    void DoSystemHotKeys(int selectRecord);
    void PlaceOnDesktop();
    void DoNewOrOpen(bool isNew);
    void OpenSaveFile(int n);
    void ChangeFile(const std::string& path, bool trayIcons);
    // The file left goes to the top of the recent files.
    void RememberRecentFile(const std::string& leaving, const std::string& path);
    void SetMenuLastFiles();
    void OutputMacroInformation();
    void PrintMacroList();
    bool AskPrintFile(std::string& path);
    bool PrintList(ChosenPrinter& printer);
    void PrinterFont();
    void PrinterSetup();
    void RestoreHooks(bool keyboard);
    void MouseLocator();
    void ShowAbout();
    void OpenTutorial();
    void OnOptionDialog(WORD id);
    void AfterChange(int k, bool timed, bool hotKeys);

    AppState& app_;
    ProfileStore& profile_;
    HWND hwnd_ = nullptr;
    HWND list_ = nullptr;  // the grid's window
    std::unique_ptr<MacroGridOwner> listOwner_;
    std::unique_ptr<MacroGrid> grid_;
    HWND page_ = nullptr;  // MyPage
    WizardPage wizardPage_;
    bool wizardPageShown_ = false;
    std::vector<HWND> letterButtons_;
    std::vector<HWND> speedButtons_;
    HWND tooltip_ = nullptr;
    UniqueHfont gridFont_;
    UniqueHfont gridItalicFont_;
    UniqueHfont gridTitleFont_;
    std::vector<int> rowRecord_;  // record number shown in each row, row 1 first
    TypeAhead typeAhead_;
    CommandState commands_;
    HMENU fileMenu_ = nullptr;
    HMENU optionsMenu_ = nullptr;
    HMENU schedulerMenu_ = nullptr;               // the Options menu's "&Scheduler" submenu
    HMENU screenSaverMenu_ = nullptr;             // the Options menu's "Screen Sa&ver" submenu
    bool printing_ = false;                       // the macro list is being printed
    PrinterChoice<UniqueHglobal> printerChoice_;  // Printer Setup's and the print dialog's last choice
    int fileMenuFixedItems_ = 0;
    OsFlags os_;
    UINT forwardMessage_ = 0;
    UINT taskbarCreatedMessage_ = 0;
    ForwardBuffer forwardBuffer_;
    std::unique_ptr<ProgramServices> services_;
    std::unique_ptr<TrayIcon> trayIcon_;
    HICON programIcon_ = nullptr;
    HICON runningIcon_ = nullptr;
    HICON recordingIcon_ = nullptr;
    UniqueHmenu trayMenu_;

    UniqueKernelHandle remapMapping_;
    UniqueMapView remapArea_;
    UniqueKernelHandle hookWindowMapping_;
    UniqueMapView hookWindowArea_;
    std::unique_ptr<KeyRemapping> remapping_;

    DialogFlags dialogOpen_;
    bool closing_ = false;
    bool created_ = false;         // FormCreate has finished
    bool forwardPending_ = false;  // a forwarded command line ended before that
    bool oleInitialized_ = false;
    bool terminating_ = false;
    bool closeRequested_ = false;
    bool skipDeactivateOnce_ = false;
    bool hideOnFirstPaint_ = false;
    bool firstPaintDone_ = false;
    bool firstShowDone_ = false;
    bool browseMode_ = false;
    bool strictBrowseMode_ = false;
    bool startNicknameGiven_ = false;
    std::string startNickname_;
    std::string startDir_;
    std::string captionFileName_;
    int initialShowCmd_ = SW_SHOWNORMAL;
    int selectedRow_ = 0;
    bool modernBrowser_ = false;  // read by the web commands
};
