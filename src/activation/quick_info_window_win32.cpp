/*
 * Builds and runs a modal, read-only window that summarises one macro record. ShowQuickInfo
 * creates a QuickInfoWindow on the stack and calls Run. Run lays out static labels, an optional
 * read-only script box and an Ok button through the window base, then blocks in RunModal until
 * OnCommand ends it. The QuickInfo summary is computed once, with GetSched passed in to describe a
 * record's schedule, and it decides both the window's height and whether the script is shown.
 */
#include "activation/quick_info_window_win32.h"

#include "activation/scheduler.h"
#include "core/clock.h"
#include "core/display_scale_win32.h"
#include "dialogs/macro_command_texts.h"
#include "storage/macro_record_fields.h"
#include "win32/playback_window_base.h"

namespace {

// Converts the record's last-modified date-time to local fields and copies them into a SYSTEMTIME,
// leaving milliseconds and weekday at zero. The user's locale then formats the short date and the
// time. Both buffers start zeroed, so a part that is not written stays empty.
std::string LastModifiedText(const MacroRecord& record) {
    const LocalTime t = FromDateTime(LastModifiedOf(record));
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.year), st.wMonth = static_cast<WORD>(t.month), st.wDay = static_cast<WORD>(t.day);
    st.wHour = static_cast<WORD>(t.hour), st.wMinute = static_cast<WORD>(t.minute);
    st.wSecond = static_cast<WORD>(t.second);
    char date[64] = {}, time[64] = {};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, sizeof time);
    return std::string("Last Modified On ") + date + " " + time;
}

class QuickInfoWindow : public PlaybackWindowBase {
public:
    // Returns false only when the frame cannot be created. Otherwise it runs modally and returns
    // true once the window is closed.
    bool Run(HWND owner, WindowSystem& windows, const MacroRecord& record, HICON icon) {
        const DisplayScale s{};  // the layout is in 96-DPI units, which the window base scales
        const QuickInfo info = QuickInfoOf(record, [](const MacroRecord& r) { return GetSched(r); });
        // The height is 330 with the script and 170 without, in 96-DPI units; the same choice is
        // repeated for `bottom`, and the two must stay equal so the Ok button sits at the frame's
        // bottom.
        if (!CreateFrame(owner, "Quick Info", {s.Px(420), s.Px(info.showScript ? 330 : 170)})) return false;
        AddControl("STATIC", LastModifiedText(record), SS_LEFT, RECT{s.Px(60), s.Px(10), s.Px(410), s.Px(26)}, -1);
        HWND picture = AddControl("STATIC", "", SS_ICON, RECT{s.Px(12), s.Px(8), s.Px(44), s.Px(40)}, -1);
        if (icon) SendMessageA(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        const std::pair<std::string, std::string> rows[] = {{info.activationLabel, info.activationValue},
                                                            {"NickName:", info.nickname},
                                                            {"Scope:", info.scope},
                                                            {"Active:", info.active}};
        // At 96 DPI the four rows start at 48, 68, 88 and 108, so y ends at 128. The script label
        // goes there and its edit box spans 146 to 276, above the Ok button at 298 to 322.
        int y = s.Px(48);
        for (const auto& [label, value] : rows) {
            // SS_NOPREFIX shows an ampersand in a nickname or value literally instead of turning
            // it into an underlined mnemonic.
            AddControl("STATIC", label, SS_LEFT | SS_NOPREFIX, RECT{s.Px(12), y, s.Px(100), y + s.Px(16)}, -1);
            AddControl("STATIC", value, SS_LEFT | SS_NOPREFIX, RECT{s.Px(104), y, s.Px(410), y + s.Px(16)}, -1);
            y += s.Px(20);
        }
        if (info.showScript) {
            AddControl("STATIC", "Macro Text:", SS_LEFT, RECT{s.Px(12), y, s.Px(100), y + s.Px(16)}, -1);
            AddControl("EDIT", info.script,
                       ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                       RECT{s.Px(12), y + s.Px(18), s.Px(410), y + s.Px(148)}, -1);
        }
        const int bottom = s.Px(info.showScript ? 330 : 170);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
                   RECT{s.Px(330), bottom - s.Px(32), s.Px(410), bottom - s.Px(8)}, kIdOk);
        CentreOnScreen();
        RunModal(windows, false);
        return true;
    }

private:
    // The Ok button and IDCANCEL both end the modal loop; every other id is ignored.
    void OnCommand(int id, int) override {
        if (id == kIdOk || id == IDCANCEL) EndModal();
    }
};

}  // namespace

// The window lives on the stack for the whole modal run, and Run's result is not passed on to the
// caller.
void ShowQuickInfo(HWND owner, WindowSystem& windows, const MacroRecord& record, HICON icon) {
    QuickInfoWindow window;
    window.Run(owner, windows, record, icon);
}
