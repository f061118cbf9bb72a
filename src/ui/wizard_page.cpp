/*
 * Builds the Quick Wizards page: a scrolling child window holding one bitmap button per wizard
 * face. Create registers the class, makes the window and its buttons, then DrawFaces paints every
 * button's bitmap once and AllowWizards sets which are enabled. WM_SIZE reflows the buttons
 * through ArrangeButtons, which also records columns_, contentHeight_ and the scroll range;
 * ScrollTo clamps scrollTop_ and reflows again. Each button is subclassed so ButtonProc can pass
 * Enter, Tab and arrow keys to OnButtonKey and scroll a focused button into view, while button
 * commands go on to the owner window.
 */
#include "ui/wizard_page.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "dialogs/wizard_button_faces.h"
#include "win32/window_proc.h"
#include "win32/gdi_scope.h"
#include "editor/quick_wizard_window_win32.h"
#include "ui/resource_ids.h"

namespace {

constexpr const char* kPageClassName = "TapwrightWizardPage";
// 96-DPI sizes of a button and of the room between buttons.
constexpr int kButtonWidth = 124;
constexpr int kButtonHeight = 48;
constexpr int kButtonGap = 4;
constexpr int kPictureSize = 24;
// Point size of the face text; the sign on the tile uses 7-point bold.
constexpr int kFacePoints = 9;

// Each wizard's picture: a tile of its own colour with a short sign on it.
struct Picture {
    COLORREF color;
    const char* sign;
};
// DrawFaces reads kPictures[kind - 1], so a face kind must lie in 1..27 to pick a tile.
constexpr Picture kPictures[] = {
    {RGB(0, 90, 170), "Abc"},   {RGB(0, 130, 120), "Pst"},  {RGB(120, 60, 160), "#@"},  {RGB(190, 90, 0), "Run"},
    {RGB(0, 110, 200), "www"},  {RGB(160, 120, 0), "12"},   {RGB(200, 30, 30), "Rec"},  {RGB(40, 100, 60), "Net"},
    {RGB(120, 0, 0), "Off"},    {RGB(220, 140, 0), "!"},    {RGB(90, 90, 90), "Cpy"},   {RGB(0, 80, 110), "Tel"},
    {RGB(60, 60, 150), "Res"},  {RGB(80, 80, 40), "Prn"},   {RGB(150, 0, 110), "CD"},   {RGB(100, 30, 130), "Vid"},
    {RGB(0, 140, 60), "Vol"},   {RGB(170, 130, 0), "$"},    {RGB(30, 120, 160), "Wp"},  {RGB(110, 70, 30), "Mov"},
    {RGB(70, 110, 150), "Max"}, {RGB(180, 150, 40), "Dir"}, {RGB(50, 130, 130), "Dsk"}, {RGB(20, 20, 90), "Zz"},
    {RGB(140, 40, 60), "Mnu"},  {RGB(60, 120, 20), "Bld"},  {RGB(40, 40, 40), "Cmd"},
};
// The build fails unless the table holds exactly 27 entries.
static_assert(std::size(kPictures) == 27);

HFONT PointFont(int points, bool bold, const char* face) {
    ScopedScreenDc screen;
    // A negative height asks for character height; 9 points at 96 DPI gives -MulDiv(9, 96, 72) =
    // -12. When no screen DC can be had, 96 DPI is assumed.
    const int height = -MulDiv(points, screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 96, 72);
    return CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

void DrawPicture(HDC dc, const Picture& picture, int size, HFONT signFont) {
    UniqueHbrush fill(CreateSolidBrush(picture.color));
    // Inset by one pixel on each side: a 24-pixel picture gives a tile from 1 to 23 with corner
    // ellipses 6 wide.
    const RECT tile{1, 1, size - 1, size - 1};
    // Without a brush the tile is skipped but the sign is still drawn.
    if (fill) {
        ScopedSelect brush(dc, fill.get());
        ScopedSelect pen(dc, GetStockObject(BLACK_PEN));
        RoundRect(dc, tile.left, tile.top, tile.right, tile.bottom, size / 4, size / 4);
    }
    // The caller has set the background mode to transparent, so only the white letters are drawn.
    ScopedSelect font(dc, signFont);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT text = tile;
    DrawTextA(dc, picture.sign, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// Destroying the page also destroys its child buttons.
WizardPage::~WizardPage() {
    if (hwnd_) DestroyWindow(hwnd_);
}

bool WizardPage::Create(HWND owner, const DisplayScale& scale) {
    owner_ = owner;
    scale_ = scale;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // hwnd_ is not assigned here, yet the buttons below use it as their parent; it is set while
    // the window is created from the this pointer passed as creation data.
    wc.lpfnWndProc = WindowProcOf<WizardPage>;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // The system-colour background brush is given as the colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPageClassName;
    if (!RegisterWindowClassOnce(wc)) return false;
    // Zero size and hidden at first; Place gives the real size, and the WM_SIZE that follows
    // arranges the buttons.
    if (!CreateWindowExA(WS_EX_CONTROLPARENT, kPageClassName, "",
                         WS_CHILD | WS_VSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, owner, nullptr,
                         instance, this))
        return false;
    for (const WizardFace& face : WizardFaces()) {
        // The text is not drawn over the bitmap; it is the button's name for a screen reader.
        const std::string name = FaceName(face);
        HWND button = CreateWindowExA(
            0, "BUTTON", name.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP, 0, 0,
            scale_.Px(kButtonWidth), scale_.Px(kButtonHeight), hwnd_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDM_WIZARD_BASE + face.kind)), instance, nullptr);
        // The buttons made so far stay in buttons_ and go with the page window when the destructor
        // destroys it.
        if (!button) return false;
        // Subclass id 1 with this page as reference data; ButtonProc removes it again on
        // WM_NCDESTROY.
        SetWindowSubclass(button, ButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
        buttons_.push_back(button);
    }
    DrawFaces();
    AllowWizards(true);
    return true;
}

void WizardPage::AllowWizards(bool allow) {
    const auto faces = WizardFaces();
    // Faces and buttons are matched by index, stopping at the shorter list; a button is on only
    // when allowed and QuickWizardAvailable agrees for its kind.
    for (std::size_t i = 0; i < faces.size() && i < buttons_.size(); ++i)
        EnableWindow(buttons_[i], allow && QuickWizardAvailable(faces[i].kind, true));
}

// Each face once: the picture at the top left and up to three lines of text beside it.
void WizardPage::DrawFaces() {
    // kFaceInset is taken unscaled from the scaled button size.
    const int width = scale_.Px(kButtonWidth) - kFaceInset, height = scale_.Px(kButtonHeight) - kFaceInset;
    UniqueHfont textFont(PointFont(kFacePoints, false, "MS Sans Serif"));
    UniqueHfont signFont(PointFont(7, true, "Arial"));
    ScopedScreenDc screen;
    // One memory DC paints every bitmap in turn; without it no face is drawn.
    UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
    if (!dc) return;
    const auto faces = WizardFaces();
    for (std::size_t i = 0; i < faces.size() && i < buttons_.size(); ++i) {
        // Compatible with the screen, not with the memory DC, so the bitmap has the screen's
        // colours rather than the memory DC's default monochrome.
        UniqueHbitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
        // A face whose bitmap cannot be made leaves its button without an image.
        if (!bitmap) continue;
        {
            // The inner scope deselects the bitmap and font again before BM_SETIMAGE, so the
            // button gets a bitmap no longer selected into the memory DC.
            ScopedSelect keep(dc.get(), bitmap.get());
            const RECT all{0, 0, width, height};
            FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
            SetBkMode(dc.get(), TRANSPARENT);
            DrawPicture(dc.get(), kPictures[faces[i].kind - 1], scale_.Px(kPictureSize), signFont.get());
            ScopedSelect font(dc.get(), textFont.get());
            SetTextColor(dc.get(), GetSysColor(COLOR_WINDOWTEXT));
            // Each line is measured with the text font already selected, so FaceTextSpots places
            // the lines by their real widths.
            std::vector<int> widths;
            const int lines = FaceLineCount(faces[i]);
            for (int l = 0; l < lines; ++l) {
                SIZE size{};
                const std::string_view line = faces[i].lines[static_cast<std::size_t>(l)];
                GetTextExtentPoint32A(dc.get(), line.data(), static_cast<int>(line.size()), &size);
                widths.push_back(size.cx);
            }
            const auto spots = FaceTextSpots(width, widths, scale_);
            // Only as many lines are drawn as FaceTextSpots returned positions for.
            for (std::size_t l = 0; l < spots.size(); ++l) {
                const std::string_view line = faces[i].lines[l];
                TextOutA(dc.get(), spots[l].x, spots[l].y, line.data(), static_cast<int>(line.size()));
            }
        }
        // The button does not take ownership of the image, so faces_ keeps each bitmap alive as
        // long as the page.
        SendMessageA(buttons_[i], BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get()));
        faces_.push_back(std::move(bitmap));
    }
}

void WizardPage::Place(const RECT& area) {
    // The resize reaches ArrangeButtons through WM_SIZE.
    if (hwnd_) MoveWindow(hwnd_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void WizardPage::Show(bool show) {
    if (hwnd_) ShowWindow(hwnd_, show ? SW_SHOW : SW_HIDE);
}

// With no enabled button the focus stays where it was.
void WizardPage::FocusFirst() {
    for (HWND button : buttons_) {
        if (!IsWindowEnabled(button)) continue;
        SetFocus(button);
        return;
    }
}

// The buttons reflow with the page's width; what does not fit below is reached by scrolling.
void WizardPage::ArrangeButtons() {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Sizes are scaled from 96-DPI units before WizardButtonSpots lays the buttons out across the
    // client width.
    const int w = scale_.Px(kButtonWidth), h = scale_.Px(kButtonHeight), gap = scale_.Px(kButtonGap);
    const auto spots = WizardButtonSpots(static_cast<int>(buttons_.size()), client.right, w, h, gap);
    if (spots.empty()) return;
    // The column count is the number of spots sharing the first row's y; Up and Down in
    // OnButtonKey step by it.
    columns_ = static_cast<int>(
        std::count_if(spots.begin(), spots.end(), [&](const ButtonSpot& s) { return s.y == spots.front().y; }));
    // Content runs to the bottom of the last row plus one gap.
    contentHeight_ = spots.back().y + h + gap;
    // Re-clamped whenever the layout changes: content 400 pixels high in a 300-pixel client allows
    // scrollTop_ from 0 to 100, and a client taller than the content forces 0.
    scrollTop_ = std::clamp(scrollTop_, 0, std::max(0, contentHeight_ - static_cast<int>(client.bottom)));
    for (std::size_t i = 0; i < spots.size(); ++i)
        SetWindowPos(buttons_[i], nullptr, spots[i].x, spots[i].y - scrollTop_, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Range 0..contentHeight_-1 with a page of the client height; nPage stays at least 1 for an
    // empty client.
    info.nMax = contentHeight_ - 1;
    info.nPage = static_cast<UINT>(std::max(1L, client.bottom));
    info.nPos = scrollTop_;
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void WizardPage::ScrollTo(int top) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // Same limits as ArrangeButtons; an unchanged position does no work.
    const int clamped = std::clamp(top, 0, std::max(0, contentHeight_ - static_cast<int>(client.bottom)));
    if (clamped == scrollTop_) return;
    scrollTop_ = clamped;
    ArrangeButtons();
    // The whole page is repainted so the background behind moved buttons is erased.
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void WizardPage::OnVScroll(int code) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // A line is one row of buttons plus its gap; a page is the client height.
    const int line = scale_.Px(kButtonHeight + kButtonGap);
    switch (code) {
        case SB_LINEUP: ScrollTo(scrollTop_ - line); break;
        case SB_LINEDOWN: ScrollTo(scrollTop_ + line); break;
        case SB_PAGEUP: ScrollTo(scrollTop_ - client.bottom); break;
        case SB_PAGEDOWN: ScrollTo(scrollTop_ + client.bottom); break;
        case SB_THUMBTRACK:
        // Reads the live thumb position with SIF_TRACKPOS, because the position carried in the
        // message is only 16 bits.
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            if (GetScrollInfo(hwnd_, SB_VERT, &info)) ScrollTo(info.nTrackPos);
            break;
        }
        default: break;
    }
}

void WizardPage::ScrollIntoView(HWND button) {
    RECT r, client;
    GetWindowRect(button, &r);
    // Converts the button's screen rectangle into page client coordinates; its two corners are the
    // two points.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(hwnd_, &client);
    // Scrolls only as far as needed, leaving one gap above a button cut off at the top or below
    // one cut off at the bottom.
    if (r.top < 0)
        ScrollTo(scrollTop_ + r.top - scale_.Px(kButtonGap));
    else if (r.bottom > client.bottom)
        ScrollTo(scrollTop_ + r.bottom - client.bottom + scale_.Px(kButtonGap));
}

LRESULT WizardPage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // The buttons open their wizards through the main window, as the menu does.
        case WM_COMMAND: return SendMessageA(owner_, WM_COMMAND, wParam, lParam);
        case WM_SIZE: ArrangeButtons(); return 0;
        case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
        case WM_MOUSEWHEEL:
            // Each WHEEL_DELTA of wheel movement scrolls one row; integer division drops partial
            // deltas, so a delta of 60 scrolls nothing.
            ScrollTo(scrollTop_ - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * scale_.Px(kButtonHeight + kButtonGap));
            return 0;
        default: break;
    }
    return DefWindowProcA(hwnd_, msg, wParam, lParam);
}

// Enter clicks the focused button (Space does by itself); Tab and the arrows move between
// the buttons that can be used.
bool WizardPage::OnButtonKey(HWND button, WPARAM key) {
    const auto at = std::find(buttons_.begin(), buttons_.end(), button);
    if (at == buttons_.end()) return false;
    const int index = static_cast<int>(at - buttons_.begin()), count = static_cast<int>(buttons_.size());
    int step = 0;
    bool wrap = false;
    switch (key) {
        case VK_RETURN:
            // Posted rather than sent, so the click is handled after the key message returns.
            PostMessageA(owner_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
            return true;
        case VK_TAB:
            // A negative key state means Shift is held, which reverses Tab.
            step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
            wrap = true;
            break;
        case VK_LEFT: step = -1; break;
        case VK_RIGHT: step = 1; break;
        // Up and Down step a whole row using columns_ from the last arrangement.
        case VK_UP: step = -columns_; break;
        case VK_DOWN: step = columns_; break;
        default: return false;
    }
    // Tries up to count buttons in the step's direction, skipping disabled ones; Tab wraps at the
    // ends, the arrows stop there. With 4 columns and 10 buttons, Down from index 9 reaches 13 and
    // stops with the focus unchanged.
    for (int next = index + step, tries = 0; tries < count; next += step, ++tries) {
        // Keeps negative indexes in range too: -1 with 27 buttons becomes 26.
        if (wrap) next = (next % count + count) % count;
        if (next < 0 || next >= count) break;
        HWND candidate = buttons_[static_cast<std::size_t>(next)];
        if (!IsWindowEnabled(candidate)) continue;
        SetFocus(candidate);
        break;
    }
    // A navigation key is consumed even when no button took the focus.
    return true;
}

LRESULT CALLBACK WizardPage::ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR selfData) noexcept {
    auto* self = reinterpret_cast<WizardPage*>(selfData);
    // No exception may leave the system's callback, so any is swallowed and the message still goes
    // to DefSubclassProc.
    try {
        switch (msg) {
            case WM_KEYDOWN:
                if (self->OnButtonKey(hwnd, wParam)) return 0;
                break;
            case WM_CHAR:
                // Drops the characters that Enter and Tab produce, so the button never receives
                // them after OnButtonKey has acted.
                if (wParam == '\r' || wParam == '\t') return 0;
                break;
            // The message goes on to the button after its row is scrolled into view.
            case WM_SETFOCUS: self->ScrollIntoView(hwnd); break;
            // Removed on the window's last message, with the same id 1 used in Create.
            case WM_NCDESTROY: RemoveWindowSubclass(hwnd, ButtonProc, 1); break;
            default: break;
        }
    } catch (...) {}
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}
