/*
 * Builds and runs a modal window made in code. CreateModalFrame registers the class and creates a
 * hidden frame whose client size is scaled from 96-DPI units, and the Add methods place controls
 * in it. RunModalFrame then disables the owner, shows the frame and runs a nested loop until
 * EndModal is called or the window is destroyed. WindowProcOf<ModalFrame> routes the window's
 * messages to the virtual HandleMessage, so a subclass's overrides of OnCommand, OnClose,
 * PreTranslate and FocusTarget take part. lastFocus_ carries the keyboard focus across activation
 * changes, and the refusal boxes are made only when first needed.
 */
#include "win32/modal_frame.h"

#include "core/display_scale_win32.h"
#include "win32/controls.h"
#include "win32/dialog_boxes.h"
#include "win32/layout.h"
#include "win32/modal_loop.h"

namespace {

constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

ModalFrame::~ModalFrame() { HwndDetachAndDestroy(hwnd_); }

bool ModalFrame::CreateModalFrame(HWND owner, const std::string& caption, SIZE client, const FrameOptions& options) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProcOf<ModalFrame>;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = options.className;
    // A later frame of the same family reuses the class that is already registered. If
    // registration fails, the method returns before owner_ or scale_ is touched.
    if (!RegisterWindowClassOnce(wc)) return false;
    owner_ = owner;
    scale_ = ScreenDisplayScale();
    const DWORD exStyle = kFrameExStyle | (options.topmost ? WS_EX_TOPMOST : 0);
    RECT frame{0, 0, scale_.Px(client.cx), scale_.Px(client.cy)};
    // Turns the scaled client rectangle into the outer size for this exact style and extended
    // style, so the client area comes out at the size asked for.
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, exStyle);
    // The returned handle is not needed. WindowProcOf stores the handle in hwnd_ during
    // WM_NCCREATE, and WM_NCDESTROY clears it if creation fails later, so hwnd_ alone tells the
    // outcome. The frame stays hidden at 0,0 because kFrameStyle has no WS_VISIBLE.
    CreateWindowExA(exStyle, options.className, caption.c_str(), kFrameStyle, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, owner, nullptr, instance, this);
    return hwnd_ != nullptr;
}

HWND ModalFrame::AddControl(const char* className, const std::string& text, DWORD style, RECT layout, int id,
                            DWORD exStyle) {
    return HwndAddControl(hwnd_, scale_, ControlSpec{className, text.c_str(), style, exStyle, layout, id});
}

HWND ModalFrame::AddEdit(int id, RECT bounds, std::size_t maxLength) {
    HWND edit = AddControl("EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, bounds, id, WS_EX_CLIENTEDGE);
    // The limit is applied only when the control was created; a null result is passed back to the
    // caller unchanged.
    if (edit != nullptr) SendMessageA(edit, EM_LIMITTEXT, maxLength, 0);
    return edit;
}

SIZE ModalFrame::OuterSize() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void ModalFrame::MoveTo(POINT origin) {
    SetWindowPos(hwnd_, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ModalFrame::CentreOnScreen() {
    const SIZE size = OuterSize();
    // Integer division truncates. A 1920-pixel screen and a 501-pixel frame give x = 1419 / 2 =
    // 709.
    MoveTo({(GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2});
}

void ModalFrame::MakeTopmost() {
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ModalFrame::RunModalFrame(const std::function<void()>& present) {
    // The owner is disabled as any modal window's is, unless someone else already did.
    const bool disableOwner = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disableOwner) EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    if (present) present();
    // The loop stops on EndModal, or when the window is destroyed elsewhere, because WM_NCDESTROY
    // clears hwnd_. The hwnd_ check keeps IsDialogMessageA away from a dead handle. PreTranslate
    // sees each message before dialog navigation does.
    RunModalLoop([this] { return ended_ || hwnd_ == nullptr; },
                 [this](MSG& msg) { return PreTranslate(msg) || (hwnd_ != nullptr && IsDialogMessageA(hwnd_, &msg)); });
    // The owner is enabled before the window goes, so that it can take the activation back.
    if (disableOwner) EnableWindow(owner_, TRUE);
    // This also runs when the loop stopped on WM_QUIT. Nulling hwnd_ afterwards makes the
    // destructor's own destroy call do nothing.
    HwndDetachAndDestroy(hwnd_);
    hwnd_ = nullptr;
}

MessageBoxes& ModalFrame::Boxes() {
    // Created on the first call with the handle hwnd_ holds at that moment, and kept for the
    // frame's lifetime. A subclass that overrides Boxes bypasses it.
    if (!ownBoxes_) ownBoxes_ = std::make_unique<DialogBoxes>(hwnd_);
    return *ownBoxes_;
}

void ModalFrame::RefuseField(const Refusal& refusal, HWND field) {
    // An empty message shows no box; a null field leaves the focus where it is.
    if (!refusal.message.empty()) Boxes().Show(refusal.title, refusal.message);
    if (field != nullptr) SetFocus(field);
}

std::string ModalFrame::Text(int id) const { return HwndText(GetDlgItem(hwnd_, id)); }

void ModalFrame::SetText(int id, const std::string& text) { SetDlgItemTextA(hwnd_, id, text.c_str()); }

bool ModalFrame::Checked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }

void ModalFrame::Check(int id, bool on) { CheckDlgButton(hwnd_, id, on ? BST_CHECKED : BST_UNCHECKED); }

LRESULT ModalFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_CLOSE: OnClose(); return 0;
        // IsDialogMessageA asks for the default id when Enter is pressed, so answering kIdOk turns
        // Enter into a WM_COMMAND for kIdOk.
        case DM_GETDEFID: return MAKELRESULT(kIdOk, DC_HASDEFID);
        case WM_ACTIVATE: {
            HWND focus = GetFocus();
            const bool ours = focus != nullptr && IsChild(hwnd_, focus);
            if (LOWORD(wParam) == WA_INACTIVE) {
                // On deactivation, only a focus held by one of the frame's own children is
                // remembered; any other focus clears the memory.
                lastFocus_ = ours ? focus : nullptr;
                break;
            }
            // An activation that comes again while a control has the keys leaves them there
            // (the default would move them to the frame).
            if (ours && !IsIconic(hwnd_)) return 0;
            break;
        }
        case WM_SETFOCUS:
            // FocusTarget wins over the remembered control. When both give nothing, the default
            // handling leaves the focus on the frame.
            if (HWND target = FocusTarget()) {
                SetFocus(target);
                return 0;
            }
            if (RestoreFocus()) return 0;
            break;
        default: break;
    }
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool ModalFrame::RestoreFocus() {
    HWND last = lastFocus_;
    // Cleared first, so a remembered control is tried only once. A control that was destroyed,
    // hidden or disabled in the meantime is passed over and false is returned.
    lastFocus_ = nullptr;
    if (last == nullptr || !IsChild(hwnd_, last) || !IsWindowVisible(last) || !IsWindowEnabled(last)) return false;
    SetFocus(last);
    return true;
}

void ModalFrame::OnCommand(int id, int) {
    // Both ids go through OnClose, whose default calls EndModal(false). So Ok ends with
    // EndedWithOk false unless a subclass handles kIdOk itself. The notification code is ignored.
    if (id == kIdOk || id == kIdCancel) OnClose();
}
