/*
 * Creates a visible child control from a ControlSpec, its 96-DPI rectangle scaled first, and gives
 * it the default GUI font.
 */
#include "win32/layout.h"

HWND HwndAddControl(HWND parent, const DisplayScale& scale, const ControlSpec& spec) {
    const RECT bounds = ScaledRECT(scale, spec.layout);
    HWND control =
        CreateWindowExA(spec.exStyle, spec.className, spec.text, WS_CHILD | WS_VISIBLE | spec.style, bounds.left,
                        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)), GetModuleHandleA(nullptr), nullptr);
    // The font is set without a redraw, and only when the control exists.
    if (control != nullptr)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}
