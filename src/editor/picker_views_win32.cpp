// The title-or-program chooser's window.
#include "core/file_exists_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "win32/controls.h"

namespace {

constexpr int kIdTheTitle = 301, kIdList = 302, kIdOnTop = 303, kIdRunning = 304, kIdInstalled = 305;

class SpecWindView : public DialogView {
public:
    SpecWindView(SpecWindModel& model, WindowSystem& windows, const std::vector<InstalledProgram>* installed)
        : model_(model), windows_(windows), installed_(installed) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, std::string(model_.Caption()), SIZE{330, 300})) return false;
        AddControl("STATIC", std::string(model_.Label()), SS_LEFT, RECT{10, 8, 320, 24}, -1);
        HWND title = AddEdit(kIdTheTitle, RECT{10, 26, 200, 48}, SpecWindModel::kTitleLength);
        AddControl("STATIC", std::string(model_.ListLabel()), SS_LEFT, RECT{10, 56, 320, 72}, -1);
        HWND list = AddControl("LISTBOX", "", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, RECT{10, 74, 320, 200}, kIdList,
                               WS_EX_CLIENTEDGE);
        const std::string what = model_.programMode ? "Program" : "Window";
        AddControl("BUTTON", "&Run Macro If " + what + " On Top", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
                   RECT{10, 206, 320, 226}, kIdOnTop);
        AddControl("BUTTON", "R&un Macro If " + what + " Running", BS_AUTORADIOBUTTON, RECT{10, 228, 320, 248},
                   kIdRunning);
        AddButtons(10, 262, model_.HelpKeyword().data());
        if (model_.programMode && installed_ != nullptr)
            AddControl("BUTTON", "&Select from list of installed programs", BS_PUSHBUTTON | WS_TABSTOP,
                       RECT{210, 24, 320, 50}, kIdInstalled);
        fieldControls_[SpecWindModel::kTheTitle] = kIdTheTitle;
        model_.Fill(windows_);
        for (const std::string& item : model_.list) ListBoxAdd(list, item);
        SetText(kIdTheTitle, model_.theTitle);
        Check(model_.onTop ? kIdOnTop : kIdRunning, true);
        return RunModal(title);
    }

private:
    void OnCommand(int id, int notification) override {
        if (id == kIdList && notification == LBN_DBLCLK) {
            model_.Pick(Selected());
            SetText(kIdTheTitle, model_.theTitle);
            return;
        }
        if (id == kIdInstalled && installed_ != nullptr) {
            AllProgsModel programs;
            programs.Fill(*installed_, FileExists);
            if (!ShowAllProgs(hwnd_, programs, boxes_) || programs.chosen.empty()) return;
            const std::size_t slash = programs.chosen.find_last_of('\\');
            SetText(kIdTheTitle, programs.chosen.substr(slash == std::string::npos ? 0 : slash + 1));
            return;
        }
        DialogView::OnCommand(id, notification);
    }

    int Selected() const {
        const LRESULT index = ListBoxSelection(GetDlgItem(hwnd_, kIdList));
        return index == LB_ERR ? -1 : static_cast<int>(index);
    }

    void OnOk() override {
        model_.theTitle = Text(kIdTheTitle);
        model_.selected = Selected();
        model_.onTop = Checked(kIdOnTop);
        if (const auto refusal = model_.Ok(Boxes())) return Refuse(*refusal);
        EndModal(true);
    }

    SpecWindModel& model_;
    WindowSystem& windows_;
    const std::vector<InstalledProgram>* installed_;
};

}  // namespace

bool ShowSpecWind(HWND owner, SpecWindModel& model, WindowSystem& windows, MessageBoxes* boxes,
                  const std::vector<InstalledProgram>* installed) {
    model.chosen.clear();
    SpecWindView view(model, windows, installed);
    view.UseBoxes(boxes);
    return view.Show(owner);
}
