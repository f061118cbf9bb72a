#pragma once
// The one base of the program's modal windows: a captioned frame built in code, controls in
// the default GUI font and sized for 96 DPI, Enter for Ok, and a modal loop that disables the
// owner while it runs.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "core/display_scale.h"
#include "core/message_box.h"
#include "core/refusal.h"
#include "win32/window_proc.h"

constexpr int kIdOk = IDOK;
constexpr int kIdCancel = IDCANCEL;

struct FrameOptions {
    // Each family of windows keeps its own class name: tools that find our windows by class see
    // the names they always saw.
    const char* className = nullptr;
    // Above every window that is not topmost, also while the frame is being built.
    bool topmost = false;
};

class ModalFrame {
public:
    ModalFrame(const ModalFrame&) = delete;
    ModalFrame& operator=(const ModalFrame&) = delete;
    virtual ~ModalFrame();

protected:
    ModalFrame() = default;

    // A hidden frame with this client size (96-DPI units); `owner` may be null.
    bool CreateModalFrame(HWND owner, const std::string& caption, SIZE client, const FrameOptions& options);
    HWND AddControl(const char* className, const std::string& text, DWORD style, RECT bounds, int id,
                    DWORD exStyle = 0);
    HWND AddEdit(int id, RECT bounds, std::size_t maxLength);

    SIZE OuterSize() const;
    void MoveTo(POINT origin);
    // Truncation toward zero, as the portable placement rule has it.
    void CentreOnScreen();
    void MakeTopmost();

    // Shows the frame, lets `present` bring it forward and focus it, and handles messages until
    // EndModal or the window goes; the frame is destroyed then. The owner is disabled meanwhile.
    void RunModalFrame(const std::function<void()>& present);
    void EndModal(bool ok = false) {
        ended_ = true;
        ok_ = ok;
    }
    bool EndedWithOk() const { return ok_; }

    //--- refusals: a check failed on Ok or on leaving a field
    // Where refusals and questions go; boxes owned by the frame unless a subclass hands others.
    virtual MessageBoxes& Boxes();
    // The "Error" box (none for an empty message), then the focus on the field (none: it stays).
    void RefuseField(const Refusal& refusal, HWND field);

    //--- controls by id
    std::string Text(int id) const;
    void SetText(int id, const std::string& text);
    bool Checked(int id) const;
    void Check(int id, bool on);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A message of the modal loop before dialog navigation sees it; true when taken.
    virtual bool PreTranslate(const MSG& message) { return static_cast<void>(message), false; }
    // Ok and Cancel close the window unless a subclass answers them.
    virtual void OnCommand(int id, int notification);
    // The close box; the window ends unless the subclass says otherwise.
    virtual void OnClose() { EndModal(false); }
    // The field that takes the keys when the frame itself gets the focus (the focus hand-over,
    // a closed message box); none gives them to the control that last had them, if any, else
    // leaves them on the frame.
    virtual HWND FocusTarget() { return nullptr; }
    // The first field in tab order.
    HWND FirstField() const { return GetNextDlgTabItem(hwnd_, nullptr, FALSE); }

    HWND hwnd_ = nullptr;
    // Sizes handed to CreateModalFrame and AddControl are for 96 DPI; this scales them to the screen.
    DisplayScale scale_;

private:
    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    void OnDetached() noexcept { ended_ = true; }
    LRESULT OnHandlerFailed() noexcept {
        EndModal(false);
        return 0;
    }

    // The control that had the keys when the frame lost the activation: it gets them back, as
    // in a system dialog, instead of the frame itself.
    bool RestoreFocus();

    HWND owner_ = nullptr;
    HWND lastFocus_ = nullptr;
    std::unique_ptr<MessageBoxes> ownBoxes_;
    bool ended_ = false;
    bool ok_ = false;
};
