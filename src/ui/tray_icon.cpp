/*
 * Keeps one notification-area icon in step with the shell. Data builds the shell record from the
 * owner, id, callback message, icon and tooltip; Show, Hide and Set add, delete or modify the icon
 * with it. visible_ is true only after an add succeeded, so Hide and Set do nothing to the shell
 * until Show has worked.
 */
#include "ui/tray_icon.h"

#include <shellapi.h>

#include <cstring>

TrayIcon::TrayIcon(HWND owner, UINT id, UINT callbackMessage)
    : owner_(owner), id_(id), callbackMessage_(callbackMessage) {}

TrayIcon::~TrayIcon() { Hide(); }

NOTIFYICONDATAA TrayIcon::Data(UINT flags) const {
    NOTIFYICONDATAA data{};
    // The oldest layout, which every system from Windows 95 on accepts.
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = owner_;
    data.uID = id_;
    data.uFlags = flags;
    data.uCallbackMessage = callbackMessage_;
    data.hIcon = icon_;
    // The tooltip is cut at 63 characters; the zeroed record keeps the last byte of the
    // 64-character tip as its terminator.
    std::strncpy(data.szTip, tooltip_.c_str(), 63);
    return data;
}

void TrayIcon::Show() {
    if (visible_) return;
    NOTIFYICONDATAA data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    visible_ = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
}

void TrayIcon::Hide() {
    if (!visible_) return;
    NOTIFYICONDATAA data = Data(0);
    Shell_NotifyIconA(NIM_DELETE, &data);
    visible_ = false;
}

void TrayIcon::Set(HICON icon, const std::string& tooltip) {
    icon_ = icon;
    tooltip_ = tooltip;
    if (!visible_) return;
    NOTIFYICONDATAA data = Data(NIF_ICON | NIF_TIP);
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

void TrayIcon::OnTaskbarCreated() {
    if (!visible_) return;
    // Cleared first so that Show does not return early and adds the icon again to the new taskbar.
    visible_ = false;
    Show();
}
