// The main window's one message handler.
#include <windows.h>
#include <commctrl.h>

#include "core/messages.h"
#include "ui/main_window.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

// Installed over the window procedure at creation: collects a second start's command line.
LRESULT CALLBACK MainWindow::ForwardReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR selfData) noexcept {
    // selfData is the reference data given when the subclass was installed under id 1, so it
    // points back to the MainWindow that owns this window.
    auto* self = reinterpret_cast<MainWindow*>(selfData);
    // forwardMessage_ is a registered message id; the second test keeps WM_NULL, which is 0, from
    // being taken as a forwarded character when registration gave no id.
    if (msg == self->forwardMessage_ && self->forwardMessage_ != 0) {
        // The procedure is noexcept, so an exception leaving it would end the process; one from
        // the forwarded character is dropped here instead.
        try {
            self->OnForwardedChar(wParam, lParam);
        } catch (...) {}
        return 0;
    }
    // The subclass is removed on the window's last message, and the message still goes on through
    // DefSubclassProc.
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ForwardReceiverProc, 1);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

LRESULT MainWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Every message from UM_HOTKEYENTRY to UM_MODIFIERSUP is a hook report for the services; once
    // closing_ is set, the foreground and program reports are dropped.
    if (msg >= UM_HOTKEYENTRY && msg <= UM_MODIFIERSUP) {
        if (closing_ && (msg == UM_FOREGROUND || msg == UM_PROGRAMS)) return 0;
        // FinishForward sends this once a forwarded command line is complete; the buffer is
        // cleared after the run so the next forward starts empty.
        if (msg == UM_RUNNICKNAME) {
            services_->RunNickname(forwardBuffer_.Text());
            forwardBuffer_.Clear();
            return 0;
        }
        services_->OnHookMessage(msg, wParam, lParam);
        return 0;
    }
    // This registered message arrives when the taskbar is recreated, and the tray icons must be
    // added again.
    if (msg == taskbarCreatedMessage_ && taskbarCreatedMessage_ != 0) {
        if (trayIcon_) trayIcon_->OnTaskbarCreated();
        services_->OnTaskbarCreated();
        return 0;
    }
    switch (msg) {
        // Returning -1 makes window creation fail.
        case WM_CREATE: return FormCreate() ? 0 : -1;
        // A forward that ended before the window was created set forwardPending_ and is finished
        // when this message comes.
        case kForwardDoneMessage:
            if (forwardPending_) FinishForward();
            return 0;
        case kCheckTimerFailedMessage: services_->ShowCheckTimerFailure(); return 0;
        case WM_SHOWWINDOW:
            if (wParam) FormShow();
            break;
        case WM_PAINT:
            if (!firstPaintDone_) {
                firstPaintDone_ = true;
                if (hideOnFirstPaint_) HideMe();
            }
            break;
        case WM_SIZE: LayoutChildren(); return 0;
        case WM_SETFOCUS:
            // Typing goes to the list: its type-ahead finds macros by their activation.
            if (wizardPageShown_)
                wizardPage_.FocusFirst();
            else if (list_)
                SetFocus(list_);
            return 0;
        case WM_ACTIVATEAPP:
            if (!wParam) AppDeactivate();
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command's wParam are used by the system, so only the
            // rest is compared.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    // In the tray or hidden mode, minimizing hides the window instead, and
                    // returning 0 keeps the default minimize from running.
                    if (InTrayOrHiddenMode()) {
                        AppDeactivate();
                        return 0;
                    }
                    break;
                case SC_SCREENSAVE:
                    // Not passing SC_SCREENSAVE to DefWindowProcA keeps the screen saver from
                    // starting.
                    if (RefuseScreenSaver()) return -1;
                    break;
                default: break;
            }
            break;
        case WM_CLOSE:
            // With UseClose on, the close box only hides or minimizes, unless closeRequested_ is
            // set.
            if (!closeRequested_ && app_.settings->UseClose) {
                if (InTrayOrHiddenMode())
                    AppDeactivate();
                else
                    ShowWindow(hwnd_, SW_MINIMIZE);
                return 0;
            }
            // FormClose runs while the window and its children still exist.
            FormClose();
            DestroyWindow(hwnd_);
            return 0;
        case WM_ENDSESSION:
            // Logging off ends the process without WM_CLOSE: keep the settings all the same.
            if (wParam && !closing_) FormClose();
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_TIMER: services_->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;
        // Only the command id is kept; the panel buttons send their IDM ids this way too.
        case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
        case WM_NOTIFY: return OnNotify(reinterpret_cast<NMHDR*>(lParam));
        // wParam is the tray icon's id: only the idle icon is the window's own; any other belongs
        // to a popup menu's tray icon.
        case kTrayCallbackMessage:
            if (wParam != kIdleTrayIconId) {
                services_->OnMenuTrayNotify(static_cast<UINT>(wParam), lParam);
                return 0;
            }
            OnTrayNotify(lParam);
            return 0;
        default: break;
    }
    return DefWindowProcA(hwnd_, msg, wParam, lParam);
}
