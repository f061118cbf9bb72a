/*
 * Gives the playback and option windows a shared popup frame: one class whose procedure routes
 * messages to the object kept in the window's user data, controls scaled to the screen, placement
 * helpers and a modal loop. CreateFrame must come first, since it sets hwnd_ and the scale that
 * AddControl and the placement calls use. The link from window to object is cut in the destructor,
 * on WM_NCDESTROY and at the end of RunModal, so no message reaches an object that is gone.
 */
#include "ui/playback_window_base.h"

#include "core/display_scale_win32.h"
#include "core/unique_handle_win32.h"

namespace {

constexpr char kClassName[] = "TpwPlaybackWindow";
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

}  // namespace

PlaybackWindowBase::~PlaybackWindowBase() {
    if (hwnd_ == nullptr) return;
    // Detach first: the window must not call back into a half-destroyed object.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

LRESULT CALLBACK PlaybackWindowBase::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // WM_NCCREATE carries lpCreateParams, so the object is bound here; messages before it find
    // user data 0 and go to DefWindowProcA.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* self = static_cast<PlaybackWindowBase*>(create->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PlaybackWindowBase*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    // On WM_NCDESTROY the object forgets its handle and is marked ended, so RunModal's loop stops
    // and neither it nor the destructor destroys the window again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self->ended_ = true;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through the system's window procedure.
        self->ended_ = true;
        return 0;
    }
}

// The class is registered on first use and found by GetClassInfoExA on later calls. The scaled
// client size is grown to the outer frame by AdjustWindowRectEx, and this is passed as the create
// parameter, so hwnd_ is set during CreateWindowExA; its value tells whether creation worked.
bool PlaybackWindowBase::CreateFrame(HWND owner, const std::string& caption, Point clientSize) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExA(instance, kClassName, &existing)) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &PlaybackWindowBase::WindowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kClassName;
        if (RegisterClassExA(&wc) == 0) return false;
    }
    owner_ = owner;
    scale_ = ScreenDisplayScale();
    RECT frame{0, 0, scale_.Px(clientSize.x), scale_.Px(clientSize.y)};
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, kFrameExStyle);
    CreateWindowExA(kFrameExStyle, kClassName, caption.c_str(), kFrameStyle, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, owner, nullptr, instance, this);
    return hwnd_ != nullptr;
}

HWND PlaybackWindowBase::AddControl(const char* className, const std::string& text, DWORD style, RECT layout, int id,
                                    DWORD exStyle) {
    // Each edge of the layout is scaled on its own, and width and height are taken from the scaled
    // edges.
    const RECT bounds{scale_.Px(layout.left), scale_.Px(layout.top), scale_.Px(layout.right), scale_.Px(layout.bottom)};
    HWND control = CreateWindowExA(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left,
                                   bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, hwnd_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                   nullptr);
    if (control != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

Point PlaybackWindowBase::OuterSize() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void PlaybackWindowBase::MoveTo(Point origin) {
    SetWindowPos(hwnd_, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaybackWindowBase::CentreOnScreen() {
    const Point screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const Point size = OuterSize();
    // Truncation toward zero, as the portable placement rule has it.
    MoveTo({(screen.x - size.x) / 2, (screen.y - size.y) / 2});
}

void PlaybackWindowBase::MakeTopmost() {
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The loop ends when the window has ended or is gone, on WM_QUIT, which is posted again so the
// outer loop also sees it, or on a GetMessageA error. Each message goes to PreTranslate first,
// then to IsDialogMessageA for tab and Enter handling, and only then is dispatched.
void PlaybackWindowBase::RunModal(WindowSystem& windows, bool attachInput) {
    // Our own owner is disabled as any modal window's is, unless someone else already did.
    const bool disableOwner = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disableOwner) EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    windows.FocusHandOver(FromHwnd(hwnd_), attachInput);
    MSG msg;
    while (!ended_ && hwnd_ != nullptr) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1) break;
        if (PreTranslate(msg)) continue;
        if (hwnd_ != nullptr && IsDialogMessageA(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // The owner is enabled before the window goes, so that it can take the activation back.
    if (disableOwner) EnableWindow(owner_, TRUE);
    if (hwnd_ != nullptr) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
}

LRESULT PlaybackWindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_CLOSE: OnClose(); return 0;
        // Reporting kIdOk as the default button makes Enter in IsDialogMessageA send Ok.
        case DM_GETDEFID: return MAKELRESULT(kIdOk, DC_HASDEFID);
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                OnActivate(LOWORD(wParam) == WA_CLICKACTIVE);
                return 0;
            }
            break;
        default: break;
    }
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void PlaybackWindowBase::OnCommand(int id, int) {
    if (id == kIdOk || id == IDCANCEL) OnClose();
}

// Each activation puts the window back on top of other topmost windows.
void PlaybackWindowBase::OnActivate(bool) { MakeTopmost(); }
