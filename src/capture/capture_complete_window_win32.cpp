/*
 * Shows Capture Complete as a modal window built around CaptureCompleteModel. Run creates the
 * frame at the model's height, builds every control at once, lays them out, centres the window and
 * runs the modal loop. Afterwards it withdraws any published hot key window and returns whether Ok
 * stored the record. Each type or scope radio click calls Read, which copies the controls back
 * into the model, and then Layout, which shows only the chosen type's fields and resizes the
 * frame. The hot key entry publishes this window only while it has the focus, so pressed keys
 * arrive as UM_HOTKEYENTRY and select a list row.
 */
#include "capture/capture_complete_window_win32.h"

#include <optional>

#include "capture/capture_complete.h"
#include "core/display_scale_win32.h"
#include "core/help_win32.h"
#include "core/messages.h"
#include "core/unique_handle_win32.h"
#include "dialogs/hot_key_list_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"
#include "win32/layout.h"

namespace {

constexpr int kClientWidth = 360;
constexpr int kRowHeight = 18;
// The hot key fields and the TypeKey fields share the area below the Scope group, and both start
// at this top. Layout shows one set at a time.
constexpr int kTypeAreaTop = 155;

// Control ids start at 301. Static labels that are never addressed pass -1 instead.
enum : int {
    kNickname = 301,
    kTypeKeys,
    kHotKeys,
    kNone,
    kProgram,
    kGlobal,
    kEntry,
    kList,
    kTypeKeyName,
    kHelp,
    kHotKeyLabel,
    kHotKeyHint,
    kTypeKeyLabel
};


class CaptureCompleteWindow : public PlaybackWindowBase {
public:
    CaptureCompleteWindow(const CaptureCompleteContext& context, const MacroRecord& record)
        : context_(context),
          model_(context.table, context.settings, record),
          publisher_(context.table, context.hooks) {}

    bool Run(MacroRecord& record, const std::string& topProgram) {
        record_ = &record;
        topProgram_ = topProgram;
        // If the frame cannot be created, false is returned and the record is left untouched.
        if (!CreateFrame(context_.owner, "Capture Complete", {kClientWidth, model_.ClientHeight()})) return false;
        Build();
        Layout();
        CentreOnScreen();
        RunModal(context_.windows, context_.attachInput);
        // The entry may still have the focus when the loop ends, so the publication is withdrawn
        // here as well as on EN_KILLFOCUS.
        publisher_.Unpublish();
        return stored_;
    }

private:
    void Build() {
        AddControl("STATIC", "Macro Capture Complete", SS_LEFT, At(12, 8, 330, 16), -1);
        AddControl("STATIC", "Please assign this macro to a hot key or typekey.", SS_LEFT, At(12, 26, 330, 16), -1);
        AddControl("STATIC", "NickName", SS_LEFT, At(12, 52, 70, 16), -1);
        nickname_ = AddControl("EDIT", model_.nickname, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, At(86, 49, 262, 22),
                               kNickname);
        // The edit takes at most 50 characters, the same cut Apply makes.
        SendMessageA(nickname_, EM_LIMITTEXT, CaptureCompleteModel::kNicknameLength, 0);
        AddControl("BUTTON", "Macro Type", BS_GROUPBOX, At(8, 78, 344, 42), -1);
        // WS_GROUP on the first radio of each box starts a group, so the arrow keys move only
        // within Macro Type or within Scope.
        typeKeys_ = AddControl("BUTTON", "&TypeKeys", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, At(16, 95, 90, 18),
                               kTypeKeys);
        hotKeys_ = AddControl("BUTTON", "&Hot Keys", BS_AUTORADIOBUTTON, At(112, 95, 90, 18), kHotKeys);
        none_ = AddControl("BUTTON", "&None (use later)", BS_AUTORADIOBUTTON, At(208, 95, 130, 18), kNone);
        AddControl("BUTTON", "Scope", BS_GROUPBOX, At(8, 120, 344, 32), -1);
        program_ =
            AddControl("BUTTON", "&Program", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, At(16, 134, 90, 16), kProgram);
        global_ = AddControl("BUTTON", "&Global", BS_AUTORADIOBUTTON, At(112, 134, 90, 16), kGlobal);

        hotKeyLabel_ = AddControl("STATIC", "Select Hot Key", SS_LEFT, At(12, kTypeAreaTop + 4, 330, 16), kHotKeyLabel);
        hotKeyHint_ = AddControl("STATIC", "Place cursor in field below and Press the Hot Key to select", SS_LEFT,
                                 At(12, kTypeAreaTop + 22, 340, 16), kHotKeyHint);
        entry_ = AddControl("EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                            At(12, kTypeAreaTop + 42, 336, 22), kEntry);
        list_ = AddControl("LISTBOX", "",
                           LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                           At(12, kTypeAreaTop + 70, 336, 190), kList);
        // The view is made only once both the list and the entry exist, since it takes both.
        listView_.emplace(list_, entry_, scale_.Px(kRowHeight));
        // The list measured its rows while it was made, before the view could answer.
        SendMessageA(list_, LB_SETITEMHEIGHT, 0, scale_.Px(kRowHeight));
        listView_->Fill(model_.Usage());

        typeKeyLabel_ = AddControl("STATIC", "TypeKey Name", SS_LEFT, At(12, kTypeAreaTop + 4, 90, 16), kTypeKeyLabel);
        typeKeyName_ = AddControl("EDIT", model_.typeKeyName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                  At(106, kTypeAreaTop + 1, 120, 22), kTypeKeyName);
        SendMessageA(typeKeyName_, EM_LIMITTEXT, CaptureCompleteModel::kTypeKeyLength, 0);

        // The buttons are created at y 0, and Layout moves them to the bottom row for the current
        // height.
        ok_ = AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, At(188, 0, 75, 23), kIdOk);
        help_ = AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(272, 0, 75, 23), kHelp);

        // The form opens on Hot Keys, which matches the model's default type, so the height used
        // to create the frame agrees with the radio shown.
        HwndCheck(hotKeys_, true);
        HwndCheck(global_, model_.globalScope);
        HwndCheck(program_, !model_.globalScope);
    }

    // Shows the fields of the chosen type and fits the window to them.
    void Layout() {
        const bool hot = model_.ShowsHotKeys(), typeKey = model_.ShowsTypeKeyName();
        for (HWND control : {hotKeyLabel_, hotKeyHint_, entry_, list_}) ShowWindow(control, hot ? SW_SHOW : SW_HIDE);
        for (HWND control : {typeKeyLabel_, typeKeyName_}) ShowWindow(control, typeKey ? SW_SHOW : SW_HIDE);
        const int height = model_.ClientHeight();
        // For Hot Keys, 443 - 23 puts the buttons at 420 pixels at 96 DPI, scaled to the display.
        const int buttons = scale_.Px(height - CaptureCompleteModel::kButtonRowHeight);
        SetWindowPos(ok_, nullptr, scale_.Px(188), buttons, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetWindowPos(help_, nullptr, scale_.Px(272), buttons, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        RECT frame{0, 0, scale_.Px(kClientWidth), scale_.Px(height)};
        // The client rectangle is grown by the frame and caption, so the client area comes out
        // exactly at the scaled height.
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(hwnd_, GWL_EXSTYLE)));
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // With the hot key fields hidden, the publication is withdrawn so that hot keys are not
        // routed here.
        if (!hot) publisher_.Unpublish();
    }

    void Read() {
        // Hot Keys is the fallback whenever neither TypeKeys nor None is checked.
        model_.type = HwndChecked(typeKeys_) ? CapturedMacroType::TypeKey
                      : HwndChecked(none_)   ? CapturedMacroType::None
                                             : CapturedMacroType::HotKey;
        model_.globalScope = HwndChecked(global_);
        model_.nickname = HwndText(nickname_);
        model_.typeKeyName = HwndText(typeKeyName_);
        // This is empty when no row is selected, and Apply refuses that for Hot Keys.
        model_.hotKey = listView_->SelectedCode();
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            // Focus given to the window passes to a child: the entry when the hot key fields show,
            // so that a pressed key picks a row, otherwise the nickname.
            case WM_SETFOCUS: SetFocus(model_.ShowsHotKeys() ? entry_ : nickname_); return 0;
            case WM_MEASUREITEM:
                // listView_ is empty until Build emplaces it, yet the list already sends measure
                // requests while it is being created.
                if (listView_ && listView_->OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
                break;
            case WM_DRAWITEM:
                if (listView_ && listView_->OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
                break;
            case UM_HOTKEYENTRY:
                if (listView_) listView_->OnHotKeyEntry(wParam);
                return 0;
            default: break;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        switch (id) {
            case kIdOk: Ok(); return;
            // Cancel closes without storing, so stored_ stays false and Run reports no change.
            case IDCANCEL: OnClose(); return;
            case kHelp: OpenHelp(hwnd_, "Capture Complete"); return;
            case kTypeKeys:
                Read();
                Layout();
                // After TypeKeys, the focus moves to the name field that Layout has just shown.
                SetFocus(typeKeyName_);
                return;
            case kHotKeys:
            case kNone:
            case kProgram:
            case kGlobal:
                Read();
                Layout();
                return;
            case kEntry:
                // While the entry has the focus a pressed hot key names itself here.
                if (notification == EN_SETFOCUS) publisher_.Publish(FromHwnd(hwnd_));
                if (notification == EN_KILLFOCUS) publisher_.Unpublish();
                return;
            case kList:
                if (notification == LBN_SELCHANGE) listView_->OnSelectionChanged();
                return;
            default: return;
        }
    }

    void Ok() {
        Read();
        // Apply changes the record only when it accepts, so a refused Ok leaves the caller's
        // record as it was.
        const auto error = model_.Apply(*record_, topProgram_, context_.boxes);
        if (!error) {
            stored_ = true;
            EndModal();
            return;
        }
        // An empty message means CheckBad has already asked the user, so no second box is shown.
        if (!error->message.empty())
            MessageBoxA(hwnd_, error->message.c_str(), error->title.c_str(), MB_OK | MB_ICONERROR);
        if (error->field == static_cast<int>(CaptureCompleteField::TypeKeyName)) SetFocus(typeKeyName_);
        if (error->field == static_cast<int>(CaptureCompleteField::HotKey)) SetFocus(entry_);
    }

    const CaptureCompleteContext& context_;
    CaptureCompleteModel model_;
    SecondWindowPublisher publisher_;
    std::optional<HotKeyListView> listView_;
    MacroRecord* record_ = nullptr;
    std::string topProgram_;
    bool stored_ = false;
    HWND nickname_ = nullptr, typeKeys_ = nullptr, hotKeys_ = nullptr, none_ = nullptr, program_ = nullptr,
         global_ = nullptr, entry_ = nullptr, list_ = nullptr, typeKeyName_ = nullptr, ok_ = nullptr, help_ = nullptr,
         hotKeyLabel_ = nullptr, hotKeyHint_ = nullptr, typeKeyLabel_ = nullptr;
};

}  // namespace

// The same record seeds the form's starting values and receives the choices when Ok succeeds.
bool ShowCaptureComplete(const CaptureCompleteContext& context, MacroRecord& record, const std::string& topProgram) {
    CaptureCompleteWindow window(context, record);
    return window.Run(record, topProgram);
}
