#include "editor/dialog_view_win32.h"

#include "core/display_scale_win32.h"
#include "core/file_exists_win32.h"
#include "core/help_win32.h"

#include <vector>

namespace {

constexpr char kClassName[] = "TpwCommandDialog";
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFrameExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

std::optional<std::string> ShortPath(std::string_view path, bool folder) {
    const std::string whole(path);
    if (whole.empty()) return std::nullopt;
    if (!(folder ? FolderExists(whole) : FileExists(whole))) return std::nullopt;
    const DWORD needed = GetShortPathNameA(whole.c_str(), nullptr, 0);
    if (needed == 0) return std::nullopt;
    std::vector<char> buffer(needed + 1);
    const DWORD got = GetShortPathNameA(whole.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (got == 0 || got >= buffer.size()) return std::nullopt;
    return std::string(buffer.data(), got);
}

RECT ScaledRect(const DisplayScale& scale, RECT r) {
    return RECT{scale.Px(r.left), scale.Px(r.top), scale.Px(r.right), scale.Px(r.bottom)};
}

}  // namespace

DialogView::~DialogView() {
    if (hwnd_ == nullptr) return;
    // Detach first: the window must not call back into a half-destroyed object.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

LRESULT CALLBACK DialogView::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* self = static_cast<DialogView*>(create->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<DialogView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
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
        self->EndModal(false);
        return 0;
    }
}

bool DialogView::CreateFrame(HWND owner, const std::string& caption, SIZE client) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExA(instance, kClassName, &existing)) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &DialogView::WindowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        wc.lpszClassName = kClassName;
        if (RegisterClassExA(&wc) == 0) return false;
    }
    owner_ = owner;
    scale_ = ScreenDisplayScale();
    RECT frame{0, 0, scale_.Px(client.cx), scale_.Px(client.cy)};
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, kFrameExStyle);
    CreateWindowExA(kFrameExStyle, kClassName, caption.c_str(), kFrameStyle, 0, 0, frame.right - frame.left,
                    frame.bottom - frame.top, owner, nullptr, instance, this);
    return hwnd_ != nullptr;
}

HWND DialogView::AddControl(const char* className, const std::string& text, DWORD style, RECT layout, int id,
                            DWORD exStyle) {
    const RECT bounds = ScaledRect(scale_, layout);
    HWND control = CreateWindowExA(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, bounds.left,
                                   bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, hwnd_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                   nullptr);
    if (control != nullptr)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

HWND DialogView::AddEdit(int id, RECT bounds, std::size_t maxLength) {
    HWND edit = AddControl("EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, bounds, id, WS_EX_CLIENTEDGE);
    if (edit != nullptr) SendMessageA(edit, EM_LIMITTEXT, maxLength, 0);
    return edit;
}

bool DialogView::RunModal(HWND first) {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The owner is disabled as any modal dialog's is, unless someone else already did.
    const bool disableOwner = owner_ != nullptr && IsWindowEnabled(owner_);
    if (disableOwner) EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    if (first != nullptr) SetFocus(first);
    MSG msg;
    while (!ended_ && hwnd_ != nullptr) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1) break;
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
    return ok_;
}

std::string DialogView::Text(int id) const {
    HWND control = GetDlgItem(hwnd_, id);
    if (control == nullptr) return {};
    const int length = GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(control, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

void DialogView::SetText(int id, const std::string& text) { SetDlgItemTextA(hwnd_, id, text.c_str()); }

bool DialogView::Checked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }

void DialogView::Check(int id, bool on) { CheckDlgButton(hwnd_, id, on ? BST_CHECKED : BST_UNCHECKED); }

MessageBoxes& DialogView::Boxes() {
    if (boxes_ != nullptr) return *boxes_;
    if (!ownBoxes_) ownBoxes_ = std::make_unique<DialogBoxes>(hwnd_);
    return *ownBoxes_;
}

void DialogView::Refuse(const Refusal& refusal) {
    if (!refusal.message.empty()) Boxes().Show(refusal.title, refusal.message);
    const auto control = fieldControls_.find(refusal.field);
    if (control != fieldControls_.end()) SetFocus(GetDlgItem(hwnd_, control->second));
}

LRESULT DialogView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_CLOSE: EndModal(false); return 0;
        case DM_GETDEFID: return MAKELRESULT(kIdOk, DC_HASDEFID);
        case WM_NEXTDLGCTL: {
            // A label's mnemonic moves the focus through here, as in a system dialog.
            HWND next = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                            : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
            if (next != nullptr) SetFocus(next);
            return 0;
        }
        default: break;
    }
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void DialogView::AddButtons(int left, int top, const char* helpKeyword) {
    helpKeyword_ = helpKeyword;
    AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{left, top, left + 75, top + 25}, kIdOk);
    AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{left + 85, top, left + 160, top + 25}, kIdCancel);
    AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, RECT{left + 170, top, left + 245, top + 25}, kIdHelp);
}

void DialogView::OnCommand(int id, int) {
    if (id == kIdOk) {
        OnOk();
    } else if (id == kIdCancel) {
        EndModal(false);
    } else if (id == kIdHelp && helpKeyword_ != nullptr) {
        OpenHelp(hwnd_, helpKeyword_);
    }
}

void DialogBoxes::Show(const std::string& title, const std::string& text) {
    MessageBoxA(owner_, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

bool DialogBoxes::AskYesNo(const std::string& title, const std::string& text) {
    return MessageBoxA(owner_, text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::optional<std::string> PathChecksWin32::ShortFilePath(std::string_view path) const { return ShortPath(path, false); }

std::optional<std::string> PathChecksWin32::ShortFolderPath(std::string_view path) const {
    return ShortPath(path, true);
}
