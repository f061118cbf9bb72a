// The network dialog's share picker: the network through the WNet enumeration, and a list window.
#include <windows.h>
// winnetwk.h needs windows.h before it.
#include <winnetwk.h>

#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/share_browser.h"
#include "win32/controls.h"

namespace {

constexpr int kIdList = 1001;

// Closes an open enumeration however the listing ends.
class Enumeration {
public:
    Enumeration() = default;
    Enumeration(const Enumeration&) = delete;
    Enumeration& operator=(const Enumeration&) = delete;
    ~Enumeration() {
        // A failed close loses nothing that was listed; there is no one to tell.
        if (handle != nullptr) static_cast<void>(WNetCloseEnum(handle));
    }
    // Set by WNetOpenEnumA; a null handle means there is nothing to close.
    HANDLE handle = nullptr;
};

class NetworkResourcesWin32 : public NetworkResources {
public:
    std::optional<std::vector<NetworkResource>> Children(const NetworkResource* parent) override {
        // The start record's strings must outlive the enumeration's opening only.
        std::string remote = parent ? parent->remoteName : "", provider = parent ? parent->provider : "";
        NETRESOURCEA start{};
        start.dwScope = RESOURCE_GLOBALNET;
        start.dwType = RESOURCETYPE_DISK;
        start.dwUsage = RESOURCEUSAGE_CONTAINER;
        start.lpRemoteName = remote.empty() ? nullptr : remote.data();
        start.lpProvider = provider.empty() ? nullptr : provider.data();
        Enumeration enumeration;
        // A null start record lists the top of the network; a parent's remote name and provider
        // select what that parent holds.
        if (WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_DISK, 0, parent ? &start : nullptr, &enumeration.handle) !=
            NO_ERROR)
            return std::nullopt;
        std::vector<NetworkResource> found;
        // The returned entries point into this buffer for their strings, so Resource copies each
        // one before the next call reuses the buffer.
        std::vector<BYTE> buffer(16384);
        for (;;) {
            // A count of 0xFFFFFFFF asks for as many entries as fit in the buffer.
            DWORD count = 0xFFFFFFFF, size = static_cast<DWORD>(buffer.size());
            const DWORD status = WNetEnumResourceA(enumeration.handle, &count, buffer.data(), &size);
            if (status == ERROR_NO_MORE_ITEMS) break;
            // ERROR_MORE_DATA with a larger size means an entry did not fit, so the buffer grows
            // to that size and the call repeats. Any other failure, including ERROR_MORE_DATA
            // without a larger size, drops the whole listing.
            if (status == ERROR_MORE_DATA && size > buffer.size()) {
                buffer.resize(size);
                continue;
            }
            if (status != NO_ERROR) return std::nullopt;
            const auto* resources = reinterpret_cast<const NETRESOURCEA*>(buffer.data());
            for (DWORD i = 0; i < count; ++i) found.push_back(Resource(resources[i]));
        }
        return found;
    }

private:
    static NetworkResource Resource(const NETRESOURCEA& r) {
        NetworkResource resource;
        resource.remoteName = r.lpRemoteName ? r.lpRemoteName : "";
        resource.provider = r.lpProvider ? r.lpProvider : "";
        resource.container = (r.dwUsage & RESOURCEUSAGE_CONTAINER) != 0;
        // A printer share does not count as a share, so it shows as a plain row that cannot be
        // picked.
        resource.share = r.dwDisplayType == RESOURCEDISPLAYTYPE_SHARE && r.dwType != RESOURCETYPE_PRINT;
        return resource;
    }
};

class ShareBrowserView : public DialogView {
public:
    ShareBrowserView(ShareBrowserModel& model, NetworkResources& network) : model_(model), network_(network) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, std::string(ShareBrowserModel::kTitle), SIZE{400, 300})) return false;
        HWND list = AddControl("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, RECT{10, 10, 390, 255}, kIdList,
                               WS_EX_CLIENTEDGE);
        // Ties the model's kShareList field to the list, so a refusal that names that field points
        // at the list.
        fieldControls_[ShareBrowserModel::kShareList] = kIdList;
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{10, 265, 85, 290}, kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{95, 265, 170, 290}, kIdCancel);
        Refill();
        return RunModal(list);
    }

private:
    void OnCommand(int id, int notification) override {
        if (id == kIdList && notification == LBN_DBLCLK) {
            // A picked share ends the dialog with true. Otherwise the tree may have changed, so
            // the list is rebuilt.
            if (model_.Activate(Selection(), network_, Boxes())) return EndModal(true);
            return Refill();
        }
        DialogView::OnCommand(id, notification);
    }

    void OnOk() override {
        // The model learns the selection only here, just before Ok reads it.
        model_.selected = Selection();
        const auto refusal = model_.Ok(network_, Boxes());
        if (!refusal) return EndModal(true);
        // The list is rebuilt before the refusal, since Ok may have opened or closed the selected
        // container.
        Refill();
        Refuse(*refusal);
    }

    int Selection() const {
        const LRESULT index = ListBoxSelection(GetDlgItem(hwnd_, kIdList));
        // LB_ERR, which means no selection, maps to the model's -1.
        return index == LB_ERR ? -1 : static_cast<int>(index);
    }

    void Refill() {
        SendDlgItemMessageA(hwnd_, kIdList, LB_RESETCONTENT, 0, 0);
        for (const std::string& row : model_.RowTexts()) ListBoxAdd(GetDlgItem(hwnd_, kIdList), row);
        // A selected of -1 is sent with all bits set, which LB_SETCURSEL takes as clearing the
        // selection.
        SendDlgItemMessageA(hwnd_, kIdList, LB_SETCURSEL, static_cast<WPARAM>(model_.selected), 0);
    }

    ShareBrowserModel& model_;
    NetworkResources& network_;
};

}  // namespace

void BrowseNetworkShare(HWND owner, std::string& path) {
    NetworkResourcesWin32 network;
    DialogBoxes boxes(owner);
    ShareBrowserModel model;
    // When there is nothing to list, the user has already been told and no dialog opens.
    if (!model.Fill(network, boxes)) return;
    ShareBrowserView view(model, network);
    // path changes only when the dialog ended with true and a share was chosen.
    if (view.Show(owner)) model.Apply(path);
}
