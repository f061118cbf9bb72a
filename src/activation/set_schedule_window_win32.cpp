/*
 * Shows the modal "Set Schedule" dialog over a SetScheduleModel built from the macro record. Build
 * creates the eight kind radio buttons and every panel control at once, and tags each control with
 * a bit mask of the kinds it belongs to. ShowPanel shows and enables only the controls whose mask
 * holds the chosen kind. On "&Update", Read copies every control into the model and the model's
 * Update checks it against today and writes it into the record. A rejected field shows its message
 * and gets the focus.
 */
#include "activation/set_schedule_window_win32.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "win32/playback_window_base.h"
#include "win32/controls.h"

namespace {

// OnCommand takes ids 301 through 308 and indexes kKindOrder with the id minus 301, so id 303
// chooses Daily.
constexpr int kFirstKindId = 301;  // the eight radio buttons, in SchedKind order below
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// Panel controls start to the right of the radio group box, which ends at x 120.
constexpr int kPanelLeft = 130;

// The radio buttons top to bottom and the kind each one chooses.
constexpr SchedKind kKindOrder[] = {SchedKind::Once,    SchedKind::Hourly, SchedKind::Daily,     SchedKind::Weekly,
                                    SchedKind::Monthly, SchedKind::Other,  SchedKind::AtStartup, SchedKind::TimeOut};
// Indexed like kKindOrder; the ampersand marks each button's access key.
constexpr const char* kKindLabels[] = {"&Once",    "&Hourly", "&Daily",      "&Weekly",
                                       "&Monthly", "Oth&er",  "&At Startup", "&Time Out"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Check boxes left to right, and the Monday-first day flag each one sets.
constexpr const char* kDayLabels[] = {"Su&n", "&Mon", "&Tue", "&Wed", "Th&u", "&Fri", "&Sat"};
// Example: check box 0 (Sunday) reads and writes model days[6], and box 1 (Monday) reads and
// writes days[0].
constexpr int kDayFlag[] = {6, 0, 1, 2, 3, 4, 5};

// Each kind becomes one bit by its enum value: AtStartup 1, Once 2, up to TimeOut 128.
unsigned Bit(SchedKind kind) { return 1u << static_cast<unsigned>(kind); }

class SetScheduleWindow : public PlaybackWindowBase {
public:
    // The record is held by reference and changed only through model_.Update when "&Update"
    // succeeds.
    SetScheduleWindow(MacroRecord& record, const LocalTime& today)
        : record_(record), today_(today), model_(SetScheduleModel::FromRecord(record)) {}

    bool Run(HWND owner, WindowSystem& windows) {
        // The up-down class is registered before Build creates the spin controls of Number.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        if (!CreateFrame(owner, "Set Schedule", {420, 230})) return false;
        Build();
        ShowPanel(model_.kind);
        CentreOnScreen();
        RunModal(windows, false);
        // False when the frame was not created, or when the dialog closed without a successful
        // Update.
        return updated_;
    }

private:
    // A control of one or more panels: shown and enabled only with them.
    HWND Add(unsigned kinds, const char* className, const std::string& text, DWORD style, RECT bounds, int id = -1) {
        // Every control added here is kept with its mask, so that ShowPanel can toggle it.
        HWND control = AddControl(className, text, style, bounds, id);
        panels_.push_back({control, kinds});
        return control;
    }

    HWND Number(unsigned kinds, const std::string& text, RECT bounds, ScheduleField field) {
        HWND edit = Add(kinds, "EDIT", text, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, bounds);
        // Created with empty bounds; UDS_ALIGNRIGHT places it beside its buddy edit once
        // UDM_SETBUDDY attaches it. A field without a spin range gets a default SpinRange.
        HWND spin = Add(kinds, UPDOWN_CLASSA, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, RECT{0, 0, 0, 0});
        const SpinRange range = ScheduleSpin(field).value_or(SpinRange{});
        SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
        SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(range.low), static_cast<LPARAM>(range.high));
        // Set again after the buddy and range, so the edit ends up showing the model's text.
        SetWindowTextA(edit, text.c_str());
        return edit;
    }

    HWND List(unsigned kinds, const char* const* items, int count, int selected, RECT bounds) {
        // The 200-pixel height is the height of the dropped list; bounds.bottom is not used.
        HWND combo = Add(kinds, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                         RECT{bounds.left, bounds.top, bounds.right, bounds.top + 200});
        for (int i = 0; i < count; ++i) ComboBoxAdd(combo, items[i]);
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        return combo;
    }

    void Build() {
        AddControl("BUTTON", "Run Macro", BS_GROUPBOX, RECT{6, 4, 120, 200}, -1);
        // Radio rows are 22 pixels apart, so the last one (i = 7) spans 176 to 194, inside the
        // group box.
        for (int i = 0; i < 8; ++i) {
            // Only the first radio button gets WS_GROUP and WS_TABSTOP, so Tab enters the group
            // once and the arrow keys move within it.
            HWND radio = AddControl("BUTTON", kKindLabels[i], BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                                    RECT{14, 22 + i * 22, 116, 40 + i * 22}, kFirstKindId + i);
            if (kKindOrder[i] == model_.kind) SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
        }

        const unsigned timed =
            Bit(SchedKind::Once) | Bit(SchedKind::Daily) | Bit(SchedKind::Weekly) | Bit(SchedKind::Monthly);
        const int x = kPanelLeft;
        // Hourly shares this label but not the hour and minute edits; its own minutes field takes
        // the hour edit's place.
        Add(timed | Bit(SchedKind::Hourly), "STATIC", "Start Macro At", SS_LEFT, RECT{x, 24, x + 90, 40});
        Add(Bit(SchedKind::Other) | Bit(SchedKind::TimeOut), "STATIC", "Start Macro", SS_LEFT, RECT{x, 24, x + 90, 40});
        // WS_GROUP ends the radio group, so the arrow keys stay inside the radio buttons.
        hour_ = Add(timed, "EDIT", model_.hour, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                    RECT{x + 92, 21, x + 118, 43});
        Add(timed, "STATIC", ":", SS_CENTER, RECT{x + 118, 24, x + 126, 40});
        minute_ =
            Add(timed, "EDIT", model_.minute, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{x + 126, 21, x + 152, 43});
        SendMessageA(hour_, EM_LIMITTEXT, 2, 0);
        SendMessageA(minute_, EM_LIMITTEXT, 2, 0);
        const char* const amPm[] = {"AM", "PM"};
        // Index 1 is PM.
        pm_ = List(timed, amPm, 2, model_.pm ? 1 : 0, RECT{x + 158, 21, x + 210, 43});

        Add(Bit(SchedKind::Once), "STATIC", "on", SS_LEFT, RECT{x, 60, x + 30, 76});
        // The model's month is 1-based: month 3 selects index 2, "March".
        month_ = List(Bit(SchedKind::Once), kMonths, 12, model_.month - 1, RECT{x + 32, 57, x + 132, 79});
        day_ = Number(Bit(SchedKind::Once), model_.day, RECT{x + 138, 57, x + 180, 79}, ScheduleField::Day);
        year_ = Number(Bit(SchedKind::Once), model_.year, RECT{x + 186, 57, x + 250, 79}, ScheduleField::Year);

        // Same rectangle as the hour edit; only one of them is shown, since their masks differ.
        hourly_ = Number(Bit(SchedKind::Hourly), model_.hourlyMinutes, RECT{x + 92, 21, x + 134, 43},
                         ScheduleField::HourlyMinutes);
        Add(Bit(SchedKind::Hourly), "STATIC", "minutes after the hour", SS_LEFT, RECT{x + 140, 24, x + 280, 40});

        for (int i = 0; i < 7; ++i)
            days_[i] =
                Add(Bit(SchedKind::Daily), "BUTTON", kDayLabels[i],
                    BS_AUTOCHECKBOX | WS_TABSTOP | (i == 0 ? WS_GROUP : 0), RECT{x + i * 40, 60, x + i * 40 + 40, 78});
        for (int i = 0; i < 7; ++i)
            SendMessageA(days_[i], BM_SETCHECK, model_.days[kDayFlag[i]] ? BST_CHECKED : BST_UNCHECKED, 0);

        Add(Bit(SchedKind::Weekly), "STATIC", "every", SS_LEFT, RECT{x, 60, x + 40, 76});
        // Weekday 1 (Sunday) selects index 0, which matches the order of kWeekdays.
        weekday_ = List(Bit(SchedKind::Weekly), kWeekdays, 7, model_.weekday - 1, RECT{x + 42, 57, x + 150, 79});

        Add(Bit(SchedKind::Monthly), "STATIC", "on the", SS_LEFT, RECT{x, 60, x + 40, 76});
        monthly_ =
            Number(Bit(SchedKind::Monthly), model_.monthlyDay, RECT{x + 42, 57, x + 84, 79}, ScheduleField::MonthlyDay);
        Add(Bit(SchedKind::Monthly), "STATIC", "day of the month", SS_LEFT, RECT{x + 90, 60, x + 220, 76});

        // Other and TimeOut share the same positions, and only one of them is shown at a time.
        Add(Bit(SchedKind::Other), "STATIC", "every", SS_LEFT, RECT{x + 92, 24, x + 130, 40});
        other_ = Number(Bit(SchedKind::Other), model_.otherMinutes, RECT{x + 132, 21, x + 180, 43},
                        ScheduleField::OtherMinutes);
        Add(Bit(SchedKind::Other), "STATIC", "minutes", SS_LEFT, RECT{x + 186, 24, x + 260, 40});

        Add(Bit(SchedKind::TimeOut), "STATIC", "after", SS_LEFT, RECT{x + 92, 24, x + 130, 40});
        timeOut_ = Number(Bit(SchedKind::TimeOut), model_.timeOutMinutes, RECT{x + 132, 21, x + 180, 43},
                          ScheduleField::TimeOutMinutes);
        Add(Bit(SchedKind::TimeOut), "STATIC", "minutes of idle time", SS_LEFT, RECT{x + 186, 24, x + 300, 40});

        // In the 420-wide frame, Update spans 254 to 329 and Cancel spans 337 to 412.
        AddControl("BUTTON", "&Update", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   RECT{420 - 2 * kButtonWidth - 16, 196, 420 - kButtonWidth - 16, 196 + kButtonHeight}, kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{420 - kButtonWidth - 8, 196, 420 - 8, 196 + kButtonHeight}, IDCANCEL);
    }

    void ShowPanel(SchedKind kind) {
        // Stored in the model so that Update uses the kind last clicked.
        model_.kind = kind;
        for (const Panel& panel : panels_) {
            const bool on = (panel.kinds & Bit(kind)) != 0;
            ShowWindow(panel.control, on ? SW_SHOW : SW_HIDE);
            // Controls of the other kinds are disabled as well as hidden.
            EnableWindow(panel.control, on);
        }
    }

    // Every field is read, including those on hidden panels.
    void Read() {
        model_.hour = HwndText(hour_);
        model_.minute = HwndText(minute_);
        model_.pm = ComboBoxSelection(pm_) == 1;
        model_.month = static_cast<int>(ComboBoxSelection(month_)) + 1;
        model_.day = HwndText(day_);
        model_.year = HwndText(year_);
        model_.hourlyMinutes = HwndText(hourly_);
        for (int i = 0; i < 7; ++i) model_.days[kDayFlag[i]] = HwndChecked(days_[i]);
        model_.weekday = static_cast<int>(ComboBoxSelection(weekday_)) + 1;
        model_.monthlyDay = HwndText(monthly_);
        model_.otherMinutes = HwndText(other_);
        model_.timeOutMinutes = HwndText(timeOut_);
    }

    // Maps an error's field number back to its control. Any other value gives nullptr, and
    // OnCommand then leaves the focus where it is.
    HWND FieldOf(int field) const {
        switch (static_cast<ScheduleField>(field)) {
            case ScheduleField::Hour: return hour_;
            case ScheduleField::Minute: return minute_;
            case ScheduleField::Year: return year_;
            case ScheduleField::Month: return month_;
            case ScheduleField::Day: return day_;
            case ScheduleField::HourlyMinutes: return hourly_;
            case ScheduleField::MonthlyDay: return monthly_;
            case ScheduleField::OtherMinutes: return other_;
            case ScheduleField::TimeOutMinutes: return timeOut_;
        }
        return nullptr;
    }

    HWND FocusTarget() override { return FirstField(); }

    void OnCommand(int id, int notification) override {
        if (id >= kFirstKindId && id < kFirstKindId + 8 && notification == BN_CLICKED) {
            ShowPanel(kKindOrder[id - kFirstKindId]);
            return;
        }
        if (id == IDCANCEL) {
            EndModal();
            return;
        }
        if (id != kIdOk) return;
        Read();
        // On an error the dialog stays open and updated_ stays false.
        if (const auto error = model_.Update(record_, today_)) {
            MessageBoxA(hwnd_, error->message.c_str(), "Error", MB_OK | MB_ICONERROR);
            if (HWND field = FieldOf(error->field)) SetFocus(field);
            return;
        }
        // Set only after Update has accepted the fields; Run returns it.
        updated_ = true;
        EndModal();
    }

    // One control and the bit mask of the kinds that show it.
    struct Panel {
        HWND control;
        unsigned kinds;
    };

    // Must outlive the window; ShowSetSchedule keeps the window only for the length of the call.
    MacroRecord& record_;
    LocalTime today_;
    SetScheduleModel model_;
    std::vector<Panel> panels_;
    HWND hour_ = nullptr, minute_ = nullptr, pm_ = nullptr, month_ = nullptr, day_ = nullptr, year_ = nullptr;
    HWND hourly_ = nullptr, weekday_ = nullptr, monthly_ = nullptr, other_ = nullptr, timeOut_ = nullptr;
    // In check-box order, Sunday first; kDayFlag maps each box to its flag.
    HWND days_[7] = {};
    bool updated_ = false;
};

}  // namespace

// The window lives on the stack, so the dialog exists only within this call.
bool ShowSetSchedule(HWND owner, WindowSystem& windows, MacroRecord& record, const LocalTime& today) {
    SetScheduleWindow window(record, today);
    return window.Run(owner, windows);
}
