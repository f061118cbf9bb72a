/*
 * Shows the Network Considerations dialog over its owner and returns what it holds when closed.
 * The window is built from the settings' model, and the locking check box enables or disables the
 * other two fields. After the modal loop ends, the controls are read back into the model, which
 * ShowNetworkOptions applies to the settings.
 */
#include "dialogs/network_options_window_win32.h"

#include "win32/playback_window_base.h"
#include "win32/controls.h"

namespace {

class NetworkOptionsWindow : public PlaybackWindowBase {
public:
    explicit NetworkOptionsWindow(const Settings& settings) : model_(NetworkOptionsModel::FromSettings(settings)) {}

    NetworkOptionsModel Run(HWND owner, WindowSystem& windows) {
        // The layout is in 96-DPI units, which the base scales.
        if (!CreateFrame(owner, "Network Considerations", Point{300, 128})) return model_;
        locking_ = AddControl("BUTTON", "&File Locking of Macro Files", BS_AUTOCHECKBOX | WS_TABSTOP,
                              RECT{12, 12, 290, 30}, kLocking);
        autoSync_ = AddControl("BUTTON", "&Automatic Synchronization Updating", BS_AUTOCHECKBOX | WS_TABSTOP,
                               RECT{12, 36, 290, 54}, kAutoSync);
        AddControl("STATIC", "Synchronize every", SS_LEFT, RECT{30, 64, 130, 80}, -1);
        minutes_ = AddControl("EDIT", model_.minutesText, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                              RECT{132, 61, 160, 83}, kMinutes);
        // The minutes field takes at most two typed characters.
        SendMessageA(minutes_, EM_LIMITTEXT, 2, 0);
        AddControl("STATIC", "minutes", SS_LEFT, RECT{166, 64, 230, 80}, -1);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{113, 96, 188, 119}, kIdOk);
        HwndCheck(locking_, model_.networkMode);
        HwndCheck(autoSync_, model_.autoSync);
        // Sets the enabled state once for the initial check box state; OnCommand repeats this on
        // each toggle.
        Follow();
        CentreOnScreen();
        RunModal(windows, false);
        // Read runs after the loop whichever button ended it, so Cancel applies the fields too.
        Read();
        return model_;
    }

private:
    enum { kLocking = 201, kAutoSync, kMinutes };

    void Read() {
        model_.networkMode = HwndChecked(locking_);
        model_.autoSync = HwndChecked(autoSync_);
        model_.minutesText = HwndText(minutes_);
    }
    void Follow() {
        EnableWindow(autoSync_, model_.SyncEnabled());
        EnableWindow(minutes_, model_.SyncEnabled());
    }
    void OnCommand(int id, int) override {
        if (id == kIdOk || id == IDCANCEL) {
            EndModal();
            return;
        }
        if (id == kLocking) {
            // Read must come first, since Follow looks at model_.networkMode.
            Read();
            Follow();
        }
    }

    NetworkOptionsModel model_;
    HWND locking_ = nullptr, autoSync_ = nullptr, minutes_ = nullptr;
};

}  // namespace

NetworkOptionsEffect ShowNetworkOptions(HWND owner, WindowSystem& windows, Settings& settings) {
    NetworkOptionsWindow window(settings);
    const NetworkOptionsModel model = window.Run(owner, windows);
    return ApplyNetworkOptions(model, settings);
}
