// The three visibility modes: normal window, tray icon, fully hidden.
#include <windows.h>
#include <commctrl.h>

#include "core/messages.h"
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "ui/main_window.h"
#include "ui/named_objects_win32.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

void MainWindow::HideMe() { ShowWindow(hwnd_, SW_HIDE); }

void MainWindow::AppDeactivate() {
    // AfterCapture sets this flag so that the deactivation while the window is brought forward
    // does not hide it again; it is used up by one call.
    if (skipDeactivateOnce_) {
        skipDeactivateOnce_ = false;
        return;
    }
    if (terminating_ || !InTrayOrHiddenMode()) return;
    // A pause, a popup menu or an open dialog keeps the window up in the tray modes.
    if (services_->InPause() || services_->PopupShowing() || dialogOpen_.AnyOpen()) return;
    // The window is restored before hiding, so a later SW_SHOW brings back a normal window and not
    // a minimized one.
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    HideMe();
}

void MainWindow::SysTrayOpen() {
    if (!InTrayOrHiddenMode()) {
        SetForegroundWindow(hwnd_);
        return;
    }
    // An open editing dialog keeps its claim on a shared macro file until it closes: released
    // here, the dialog could still write afterwards without one.
    ActivateMe();
}

void MainWindow::ActivateMe() {
    // A pause, then a popup menu, then a recording each refuse activation with a warning, checked
    // in that order.
    if (services_->InPause()) {
        services_->DoAMessage("Warning",
                              "A current playback macro is in the middle of a PAUSE. Tapwright 99 cannot be invoked "
                              "until the PAUSE is either cancelled or resumed.");
        return;
    }
    if (services_->PopupShowing()) {
        services_->DoAMessage("Warning",
                              "A Tapwright 99 Popup Menu is currently being displayed. Tapwright 99 cannot be invoked "
                              "until this menu has been cleared.");
        return;
    }
    if (app_.table->CaptureOn) {
        services_->DoAMessage("Warning",
                              "A macro is currently being recorded. Tapwright 99 cannot be invoked until the recording "
                              "is completed.");
        return;
    }
    // A visible window in normal mode is only restored and raised; column widths and the selection
    // are applied again only when the window comes back from hiding.
    if (!InTrayOrHiddenMode() && IsWindowVisible(hwnd_)) {
        if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
        services_->BringToFront(hwnd_, os_.needsAttachInput);
        return;
    }
    ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
    services_->BringToFront(hwnd_, os_.needsAttachInput);
    if (list_) ApplyColumnWidths();
    if (list_ && selectedRow_ > 0) SelectRow(selectedRow_);
}

void MainWindow::ShowRunningIcon(bool running) {
    if (running)
        trayIcon_->Set(runningIcon_, "Macro Is Running - Right Click to Abort");
    else
        trayIcon_->Set(programIcon_, kProgramTitle);
}

void MainWindow::OnTrayNotify(LPARAM event) {
    // A left click opens the window unless a macro runs; a right click ends a capture, otherwise
    // aborts the running macro, otherwise shows the menu.
    switch (event) {
        case WM_LBUTTONUP:
            if (!services_->MacroRunning()) SysTrayOpen();
            break;
        case WM_RBUTTONUP:
            if (services_->Capturing())
                services_->EndCapture();
            else if (services_->MacroRunning())
                services_->RequestAbort();
            else
                ShowTrayMenu();
            break;
        default: break;
    }
}

void MainWindow::ShowTrayMenu() {
    // The menu is built on first use and then kept in trayMenu_.
    if (!trayMenu_) {
        trayMenu_.reset(CreatePopupMenu());
        AppendMenuA(trayMenu_.get(), MF_STRING, IDM_TRAY_OPEN, "&Open");
        AppendMenuA(trayMenu_.get(), MF_STRING, IDM_TRAY_HELP, "&Help");
        AppendMenuA(trayMenu_.get(), MF_STRING, IDM_TRAY_HOME_PAGE, "&Tapwright Home Page");
        AppendMenuA(trayMenu_.get(), MF_SEPARATOR, 0, nullptr);
        AppendMenuA(trayMenu_.get(), MF_STRING, IDM_TRAY_TERMINATE, "&Terminate Tapwright");
    }
    POINT p;
    GetCursorPos(&p);
    // The menu closes properly only when its owner is the foreground window.
    SetForegroundWindow(hwnd_);
    TrackPopupMenu(trayMenu_.get(), TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd_, nullptr);
    // The posted WM_NULL makes the window handle a message after the menu returns, so the menu can
    // close properly the next time.
    PostMessageA(hwnd_, WM_NULL, 0, 0);
}

// The screen saver stays off while an active timed macro could be due.
bool MainWindow::RefuseScreenSaver() const {
    if (!app_.settings->DisableScreenSaver) return false;
    const ActivationTable& t = *app_.table;
    // Macros are numbered from 1 in arrays indexed from 0, and the loop never passes kMaxMacros
    // even if Count is larger.
    for (int k = 1; k <= t.Count && k <= kMaxMacros; ++k)
        if (t.Actives[k - 1] == 1 && t.HotKeys[k - 1] == HK_TIMED) return true;
    return false;
}

void MainWindow::OnForwardedChar(WPARAM kind, LPARAM value) {
    // A forward is kForwardBegin, then one message per character with a positive value, then one
    // with value 0 or less that ends it.
    if (kind == kForwardBegin) {
        forwardBuffer_.Begin();
        return;
    }
    if (value > 0) {
        forwardBuffer_.Append(static_cast<char>(value & 0xFF));
        return;
    }
    // Before creation the ending is put off: kForwardDoneMessage finishes it later.
    if (!created_) {
        forwardPending_ = true;
        return;
    }
    FinishForward();
}

void MainWindow::FinishForward() {
    forwardPending_ = false;
    // When the forwarded text runs no macro, the second start only brings the program forward.
    const bool runsMacro = forwardBuffer_.Finish();
    if (!runsMacro) {
        if (InTrayOrHiddenMode())
            SysTrayOpen();
        else
            ActivateMe();
    }
    // The message is sent, not posted, so the nickname runs and the buffer is cleared before this
    // returns, whether or not a macro was found.
    SendMessageA(hwnd_, UM_RUNNICKNAME, 0, 0);
}
