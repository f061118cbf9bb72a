/*
 * Shows the Build Macro Menu window as a modal Win32 view over BuildMenuModel. Build creates the
 * controls from the model's starting values. Refill redraws both list views from the model's
 * vectors and updates which buttons are enabled, and each button runs a model operation and then
 * refills. List notifications write the selected rows into the model's indexes, and Ok copies the
 * edit box, check box, radios and combo into the model before it writes the record. ShowBuildMenu
 * returns whether Ok stored the record and passes on the model's tray-rebuild answer.
 */
#include "activation/build_menu_window_win32.h"

#include <commctrl.h>
#include <commdlg.h>

#include "activation/icon_files_win32.h"
#include "activation/popup_menu_model.h"
#include "core/file_exists_win32.h"
#include "core/short_string.h"
#include "core/unique_handle_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"

namespace {

// Ids run in order from 401; kAdd through kDown must stay consecutive because the six buttons are
// created as kAdd + i.
enum : int {
    kNickname = 401,
    kInTray,
    kStyleNickname,
    kStyleFirstPart,
    kStyleIcons,
    kIconSize,
    kIcon,
    kItems,
    kAvailable,
    kAdd,
    kInsertBefore,
    kInsertAfter,
    kRemove,
    kUp,
    kDown
};
constexpr int kWidth = 560;
constexpr int kHeight = 372;
// Parallel to kIconSizeNames: combo row i stands for kIconSizes[i].
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};
constexpr const char* kIconSizeNames[] = {"16 x 16", "24 x 24", "32 x 32", "48 x 48", "64 x 64"};

class BuildMenuWindow : public PlaybackWindowBase {
public:
    BuildMenuWindow(const BuildMenuRequest& request, MacroRecord& record)
        : request_(request), record_(record), model_(*request.file, request.isNew ? nullptr : &record) {}

    bool Run(HWND owner, WindowSystem& windows, bool& rebuildTray) {
        // The list views need the common controls set up before they are created.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        if (!CreateFrame(owner, "Build Macro Menu", {kWidth, kHeight})) return false;
        Build();
        Refill();
        CentreOnScreen();
        RunModal(windows, false);
        // rebuildTray_ and stored_ are set only on Ok, so Cancel or closing the window leaves both
        // false.
        rebuildTray = rebuildTray_;
        return stored_;
    }

private:
    // Builds a heading and a three-column report list at the given left edge; both lists share the
    // same top and height.
    HWND List(const char* heading, int left, int id) {
        AddControl("STATIC", heading, SS_LEFT, RECT{left, 110, left + 200, 126}, -1);
        HWND list =
            AddControl(WC_LISTVIEWA, "", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                       RECT{left, 126, left + 262, 310}, id);
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        const char* const headings[] = {"Activation", "Nickname", "Scope"};
        const int widths[] = {80, 100, 78};
        for (int c = 0; c < 3; ++c) {
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<char*>(headings[c]);
            column.cx = widths[c];
            SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        }
        return list;
    }

    void Build() {
        AddControl("STATIC", request_.hotKeyText, SS_LEFT | SS_NOPREFIX, RECT{8, 8, 400, 24}, -1);
        AddControl("STATIC", "Nickname", SS_LEFT, RECT{8, 33, 68, 49}, -1);
        nickname_ = AddControl("EDIT", model_.nickname, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{70, 30, 400, 52},
                               kNickname);
        // The nickname is limited to 50 characters of typing.
        SendMessageA(nickname_, EM_LIMITTEXT, 50, 0);
        // The text is the button's name for a screen reader; the icon covers it.
        icon_ =
            AddControl("BUTTON", kIconButtonName, BS_PUSHBUTTON | BS_ICON | WS_TABSTOP, RECT{500, 8, 548, 56}, kIcon);
        inTray_ =
            AddControl("BUTTON", "&Place in System Tray", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{8, 58, 200, 76}, kInTray);
        SendMessageA(inTray_, BM_SETCHECK, model_.options.inTray ? BST_CHECKED : BST_UNCHECKED, 0);
        const struct {
            const char* text;
            MenuStyle style;
            int id;
        } styles[] = {{"&Nickname and Scope", MenuStyle::NicknameAndScope, kStyleNickname},
                      {"&First Part of Macro", MenuStyle::FirstPart, kStyleFirstPart},
                      {"&Icons", MenuStyle::Icons, kStyleIcons}};
        for (int i = 0; i < 3; ++i) {
            HWND radio = AddControl("BUTTON", styles[i].text, BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                                    RECT{8 + i * 150, 82, 150 + i * 150, 100}, styles[i].id);
            // Only the radio matching the model's style is checked; WS_GROUP on the first one
            // starts the radio group.
            if (model_.options.style == styles[i].style) SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
        }
        iconSize_ = AddControl("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                               RECT{460, 80, 552, 200}, kIconSize);
        for (int i = 0; i < 5; ++i) {
            ComboBoxAdd(iconSize_, kIconSizeNames[i]);
            // A size that is not one of the five leaves the combo with no selection, and Ok then
            // stores 16.
            if (kIconSizes[i] == model_.options.iconSize)
                SendMessageA(iconSize_, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
        items_ = List("Macros in Menu", 8, kItems);
        available_ = List("Available Macros", 290, kAvailable);
        const char* const buttons[] = {"&Add", "I&nsert", "&Insert", "&Remove", "&Up", "&Down"};
        // buttons_ follows the id order: 0 to 2 add and insert, 3 remove, 4 up, 5 down.
        for (int i = 0; i < 6; ++i)
            buttons_[i] = AddControl("BUTTON", buttons[i], BS_PUSHBUTTON | WS_TABSTOP,
                                     RECT{8 + i * 74, 316, 78 + i * 74, 339}, kAdd + i);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{kWidth - 160, 344, kWidth - 86, 367}, kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{kWidth - 80, 344, kWidth - 8, 367}, IDCANCEL);
        ShowIcon();
    }

    void ShowIcon() {
        const std::string path = request_.iconsFolder + "\\" + model_.iconName;
        HICON icon = nullptr;
        // MENU stands for the built-in icon, so no file is tried for it.
        if (model_.iconName != "MENU")
            icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
        if (!icon) {
            // The built-in menu icon, when the named file is missing: the name follows.
            model_.iconName = "MENU";
            icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MENUICON", IMAGE_ICON, 32, 32, 0));
        }
        // iconHandle_ holds the handle now on the button in place of the previous one.
        iconHandle_.reset(icon);
        SendMessageA(icon_, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }

    void FillList(HWND list, const std::vector<int>& records, int selected) {
        SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        for (std::size_t row = 0; row < records.size(); ++row) {
            // Record numbers are 1-based, hence the minus one when indexing the file.
            const MacroRecord& r = (*request_.file)[static_cast<std::size_t>(records[row] - 1)];
            const std::string texts[] = {ActivationText(r), ReadShortString(r.Nickname), ScopeColumnText(r)};
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.pszText = const_cast<char*>(texts[0].c_str());
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            for (int c = 1; c < 3; ++c) {
                item.iSubItem = c;
                item.pszText = const_cast<char*>(texts[c].c_str());
                // Subitem texts are set after the row exists, with the row index passed as wParam.
                SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            }
        }
        // -1 leaves the list with nothing selected.
        if (selected >= 0) {
            ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list, selected, FALSE);
        }
    }

    void Refill() {
        // Deleting and inserting rows raises LVN_ITEMCHANGED; the flag stops those notifications
        // from overwriting the model's selection.
        refilling_ = true;
        FillList(items_, model_.MenuItems(), model_.selectedItem);
        FillList(available_, model_.Available(), model_.selectedAvailable);
        refilling_ = false;
        Enable();
    }

    void Enable() {
        // Remove (index 3) is never disabled here; Remove itself reports a missing selection.
        for (int i = 0; i < 3; ++i) EnableWindow(buttons_[i], model_.CanAdd());
        EnableWindow(buttons_[4], model_.CanUp());
        EnableWindow(buttons_[5], model_.CanDown());
    }

    // Runs one model button action; an error string is shown in a box and the lists are not
    // redrawn.
    void Run(std::optional<std::string> (BuildMenuModel::*operation)()) {
        if (const auto error = (model_.*operation)()) {
            MessageBoxA(hwnd_, error->c_str(), "Error", MB_OK | MB_ICONERROR);
            return;
        }
        Refill();
    }

    void PickIcon() {
        const auto name = ChooseIconFile(hwnd_, request_.iconsFolder);
        // Cancelling the file dialog leaves the icon as it was.
        if (!name) return;
        model_.iconName = *name;
        ShowIcon();
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            // Focus given to the frame is passed on to the nickname field.
            case WM_SETFOCUS: SetFocus(nickname_); return 0;
            case WM_NOTIFY: OnNotify(*reinterpret_cast<const NMHDR*>(lParam)); return 0;
            case WM_CONTEXTMENU:
                // A right-click on the icon button offers to go back to the built-in icon.
                if (reinterpret_cast<HWND>(wParam) == icon_ &&
                    MessageBoxA(hwnd_, "Reset icon to program default?", "Confirm", MB_YESNO | MB_ICONQUESTION) ==
                        IDYES) {
                    model_.iconName = "MENU";
                    ShowIcon();
                }
                return 0;
            default: break;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnNotify(const NMHDR& header) {
        if (header.hwndFrom != items_ && header.hwndFrom != available_) return;
        const bool available = header.hwndFrom == available_;
        if (header.code == LVN_ITEMCHANGED && !refilling_) {
            // Reads the first selected row, or -1 for none, into the selection of whichever list
            // sent the change.
            const int selected = static_cast<int>(
                SendMessageA(header.hwndFrom, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
            (available ? model_.selectedAvailable : model_.selectedItem) = selected;
            Enable();
        }
        // Double-clicking an available macro acts like Add.
        if (header.code == NM_DBLCLK && available) Run(&BuildMenuModel::Add);
        if (header.code == NM_RCLICK) {
            const auto& activate = reinterpret_cast<const NMITEMACTIVATE&>(header);
            const std::vector<int>& rows = available ? model_.Available() : model_.MenuItems();
            // A right-click outside any row gives an item index of -1 and is ignored.
            if (activate.iItem < 0 || activate.iItem >= static_cast<int>(rows.size())) return;
            const MacroRecord& r =
                (*request_.file)[static_cast<std::size_t>(rows[static_cast<std::size_t>(activate.iItem)] - 1)];
            MessageBoxA(hwnd_, QuickInfoText(r).c_str(), "Quick Info", MB_OK | MB_ICONINFORMATION);
        }
    }

    void OnCommand(int id, int notification) override {
        switch (id) {
            case kAdd: Run(&BuildMenuModel::Add); return;
            case kInsertBefore: Run(&BuildMenuModel::InsertBefore); return;
            case kInsertAfter: Run(&BuildMenuModel::InsertAfter); return;
            case kRemove: Run(&BuildMenuModel::Remove); return;
            case kUp:
                model_.Up();
                Refill();
                return;
            case kDown:
                model_.Down();
                Refill();
                return;
            case kIcon:
                if (notification == BN_CLICKED) PickIcon();
                return;
            case IDCANCEL: EndModal(); return;
            case kIdOk: break;
            default: return;
        }
        // The controls are read only here, so the model's nickname, options and size are the
        // starting values until Ok.
        model_.nickname = HwndText(nickname_);
        model_.options.inTray = HwndChecked(inTray_);
        // Falls back to NicknameAndScope when neither of the other two radios is checked.
        model_.options.style = IsDlgButtonChecked(hwnd_, kStyleFirstPart) == BST_CHECKED ? MenuStyle::FirstPart
                               : IsDlgButtonChecked(hwnd_, kStyleIcons) == BST_CHECKED   ? MenuStyle::Icons
                                                                                         : MenuStyle::NicknameAndScope;
        const LRESULT size = ComboBoxSelection(iconSize_);
        // A combo with no selection (-1) stores 16.
        model_.options.iconSize = size >= 0 && size < 5 ? kIconSizes[size] : 16;
        rebuildTray_ = model_.Ok(record_);
        stored_ = true;
        EndModal();
    }

    const BuildMenuRequest& request_;
    MacroRecord& record_;
    BuildMenuModel model_;
    HWND nickname_ = nullptr, icon_ = nullptr, inTray_ = nullptr, iconSize_ = nullptr;
    HWND items_ = nullptr, available_ = nullptr;
    HWND buttons_[6] = {};
    UniqueHicon iconHandle_;
    bool refilling_ = false;
    bool stored_ = false;
    bool rebuildTray_ = false;
};

}  // namespace

bool ShowBuildMenu(HWND owner, WindowSystem& windows, const BuildMenuRequest& request, MacroRecord& record,
                   bool& rebuildTray) {
    rebuildTray = false;
    // Without a file there is nothing to list, so the window is not shown and false is returned.
    if (!request.file) return false;
    BuildMenuWindow window(request, record);
    return window.Run(owner, windows, rebuildTray);
}
