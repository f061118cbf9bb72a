#pragma once
// The Quick Wizards page of the main window: one picture button per quick wizard in a
// page of its own that scrolls when the buttons do not fit. A button sends its command
// (IDM_WIZARD_BASE + kind) to the main window, as the "&Wizards" menu does.
#include <windows.h>

#include <vector>

#include "core/display_scale.h"
#include "core/unique_handle_win32.h"

class WizardPage {
public:
    WizardPage() = default;
    WizardPage(const WizardPage&) = delete;
    WizardPage& operator=(const WizardPage&) = delete;
    ~WizardPage();

    // The faces are drawn here, once.
    bool Create(HWND owner, const DisplayScale& scale);
    void Place(const RECT& area);
    void Show(bool show);
    void FocusFirst();
    // Off in the browse modes, where no wizard may add a macro; a wizard this build cannot
    // show stays off either way.
    void AllowWizards(bool allow);
    HWND Hwnd() const { return hwnd_; }
    const std::vector<HWND>& Buttons() const { return buttons_; }

private:
    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    static LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self) noexcept;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    bool OnButtonKey(HWND button, WPARAM key);
    void DrawFaces();
    void ArrangeButtons();
    void ScrollTo(int top);
    void OnVScroll(int code);
    void ScrollIntoView(HWND button);

    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    DisplayScale scale_;
    std::vector<HWND> buttons_;
    std::vector<UniqueHbitmap> faces_;
    int columns_ = 1;
    int contentHeight_ = 0;
    int scrollTop_ = 0;
};
