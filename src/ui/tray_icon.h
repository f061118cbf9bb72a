#pragma once
// One icon in the notification area. Added by Show(), removed by Hide() or the
// destructor; re-added when the taskbar is recreated.
#include <windows.h>

#include <string>

class TrayIcon {
public:
    TrayIcon(HWND owner, UINT id, UINT callbackMessage);
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon();

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    // Changes picture and tooltip; takes effect at once when shown. The icon is not owned.
    void Set(HICON icon, const std::string& tooltip);
    void OnTaskbarCreated();

private:
    NOTIFYICONDATAA Data(UINT flags) const;

    HWND owner_;
    UINT id_;
    UINT callbackMessage_;
    HICON icon_ = nullptr;
    std::string tooltip_;
    bool visible_ = false;
};
