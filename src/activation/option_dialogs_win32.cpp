/*
 * Modal option windows that share one frame, OptionWindow. Run creates the frame, lets the
 * subclass's Build add its fields, adds Ok and Cancel at the bottom right, centres the window and
 * runs it modally. Cancel ends the window with false, and each other subclass field goes to
 * OnField. Ok calls the subclass's Store, which either writes the model into the caller's settings
 * and ends the window with true, or returns a FieldError; Refuse then shows that error against the
 * control FieldOf picks, and the window stays open. Each Show function runs one window on the
 * stack and returns whether it ended through Ok.
 */
#include "activation/option_dialogs_win32.h"

#include <commdlg.h>

#include <string>

#include "core/file_exists_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"
#include "win32/common_dialogs.h"

namespace {

// The size of Ok and Cancel, in the same units as the RECTs given to AddControl.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;


// A frame with Ok and Cancel at the bottom right; subclasses add their fields and
// answer Ok with their model's check.
class OptionWindow : public PlaybackWindowBase {
public:
    bool Run(HWND owner, const std::string& caption, Point clientSize, WindowSystem& windows) {
        // When the frame cannot be created, no fields are built and the answer is false, the same
        // as for Cancel.
        if (!CreateFrame(owner, caption, clientSize)) return false;
        Build();
        // The buttons sit 8 above the bottom edge. For TypeKey Options, with client size {250,
        // 150}: top is 150 - 23 - 8 = 119, Ok spans x 84 to 159, and Cancel spans 167 to 242,
        // which leaves an 8 gap between the buttons and 8 to the right edge.
        const int top = clientSize.y - kButtonHeight - 8;
        AddControl(
            "BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
            RECT{clientSize.x - 2 * kButtonWidth - 16, top, clientSize.x - kButtonWidth - 16, top + kButtonHeight},
            kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{clientSize.x - kButtonWidth - 8, top, clientSize.x - 8, top + kButtonHeight}, kIdCancel);
        CentreOnScreen();
        RunModal(windows, false);
        // Of the calls shown here, only OnOk calls EndModal(true), and it does so only after Store
        // returned no error.
        return EndedWithOk();
    }

protected:
    virtual void Build() = 0;
    // Ok: the refusal to show, or nothing when the model was stored.
    virtual std::optional<FieldError> Store() = 0;
    // Picks the control that a refusal points at; windows whose Store never refuses return
    // nullptr.
    virtual HWND FieldOf(const FieldError&) = 0;

    void Refuse(const FieldError& error) { RefuseField(error, FieldOf(error)); }

    // The hand-over focuses the frame: the keys belong to its first field.
    HWND FocusTarget() override { return FirstField(); }

    // Every id other than Ok and Cancel goes to OnField with its notification code, and the
    // default OnField ignores it.
    void OnCommand(int id, int notification) override {
        if (id == kIdCancel) {
            EndModal(false);
        } else if (id == kIdOk) {
            OnOk();
        } else {
            OnField(id, notification);
        }
    }
    // Ok: the model stores what the fields say, or the window refuses.
    void OnOk() {
        // On a refusal the window stays open, so the user can correct the field and press Ok
        // again.
        if (const auto error = Store()) {
            Refuse(*error);
            return;
        }
        EndModal(true);
    }
    virtual void OnField(int, int) {}
};

class TypeKeyOptionsWindow : public OptionWindow {
public:
    explicit TypeKeyOptionsWindow(Settings& settings)
        : settings_(settings), model_(TypeKeyOptionsModel::FromSettings(settings)) {}

private:
    // The ids are consecutive: 201 to 204.
    enum { kUsePrefix = 201, kPrefix, kCase, kSolitary };

    void Build() override {
        usePrefix_ =
            AddControl("BUTTON", "Use &Prefix Keys", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 12, 150, 30}, kUsePrefix);
        AddControl("STATIC", "Prefix Keys", SS_LEFT, RECT{30, 38, 110, 54}, -1);
        prefix_ = AddControl("EDIT", model_.prefixText, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{112, 35, 150, 57},
                             kPrefix);
        // The prefix field takes at most two characters.
        SendMessageA(prefix_, EM_LIMITTEXT, 2, 0);
        caseSensitive_ =
            AddControl("BUTTON", "Case &Sensitive", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 66, 150, 84}, kCase);
        solitary_ =
            AddControl("BUTTON", "Solitary &Usage", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 90, 150, 108}, kSolitary);
        // The controls start from the model's values, and the prefix field is greyed unless
        // PrefixEnabled allows it.
        HwndCheck(usePrefix_, model_.usePrefix);
        HwndCheck(caseSensitive_, model_.caseSensitive);
        HwndCheck(solitary_, model_.solitaryUsage);
        EnableWindow(prefix_, model_.PrefixEnabled());
    }

    // All four controls are copied into the model before any check or store, so the model always
    // matches the screen.
    void Read() {
        model_.usePrefix = HwndChecked(usePrefix_);
        model_.prefixText = HwndText(prefix_);
        model_.caseSensitive = HwndChecked(caseSensitive_);
        model_.solitaryUsage = HwndChecked(solitary_);
    }

    void OnField(int id, int notification) override {
        Read();
        // Ticking or clearing the check box greys or enables the prefix field at once.
        if (id == kUsePrefix) EnableWindow(prefix_, model_.PrefixEnabled());
        // Only the prefix field is checked here, and only on EN_CHANGE (each edit) or EN_KILLFOCUS
        // (leaving the field).
        if (id != kPrefix || (notification != EN_CHANGE && notification != EN_KILLFOCUS)) return;
        // The message box takes the focus from the field, which would check it again.
        if (checking_) return;
        // The flag is set around the check and cleared afterwards, so the EN_KILLFOCUS that
        // Refuse's message box causes returns above instead of showing a second refusal.
        checking_ = true;
        if (const auto error = model_.CheckPrefix()) Refuse(*error);
        checking_ = false;
    }

    std::optional<FieldError> Store() override {
        Read();
        // The model checks the fields and writes the settings; any refusal it returns keeps the
        // window open.
        return model_.Apply(settings_);
    }
    // Every refusal from this window points at the prefix field.
    HWND FieldOf(const FieldError&) override { return prefix_; }

    Settings& settings_;
    TypeKeyOptionsModel model_;
    HWND usePrefix_ = nullptr, prefix_ = nullptr, caseSensitive_ = nullptr, solitary_ = nullptr;
    bool checking_ = false;
};

class FrequencyWindow : public OptionWindow {
public:
    explicit FrequencyWindow(Settings& settings)
        : settings_(settings), model_(SchedulerFrequencyModel::FromSettings(settings)) {}

private:
    void Build() override {
        AddControl("STATIC", "Check Every", SS_LEFT, RECT{12, 16, 90, 32}, -1);
        seconds_ =
            AddControl("EDIT", model_.secondsText, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{92, 13, 124, 35}, 201);
        // At most two characters, so the field holds no more than 99 when it is written in digits.
        SendMessageA(seconds_, EM_LIMITTEXT, 2, 0);
        AddControl("STATIC", "Seconds", SS_LEFT, RECT{130, 16, 190, 32}, -1);
    }
    std::optional<FieldError> Store() override {
        // The text goes to the model unparsed; Apply decides whether it is accepted.
        model_.secondsText = HwndText(seconds_);
        return model_.Apply(settings_);
    }
    HWND FieldOf(const FieldError&) override { return seconds_; }

    Settings& settings_;
    SchedulerFrequencyModel model_;
    HWND seconds_ = nullptr;
};

class AlarmWindow : public OptionWindow {
public:
    explicit AlarmWindow(Settings& settings)
        : settings_(settings), model_(SchedulerAlarmModel::FromSettings(settings)) {}

private:
    // The ids are consecutive: 201 to 205.
    enum { kNone = 201, kWave, kPath, kBrowse, kWait };

    void Build() override {
        // WS_GROUP on None starts the radio group, and WS_GROUP on the path field ends it, so the
        // two auto radio buttons exclude only each other.
        none_ = AddControl("BUTTON", "None", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, RECT{12, 12, 200, 30}, kNone);
        wave_ = AddControl("BUTTON", "&Wave File", BS_AUTORADIOBUTTON, RECT{12, 36, 200, 54}, kWave);
        path_ = AddControl("EDIT", model_.path, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                           RECT{30, 60, 290, 82}, kPath);
        AddControl("BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, RECT{296, 60, 326, 82}, kBrowse);
        wait_ = AddControl("BUTTON", "Wait for wave file to &finish", BS_AUTOCHECKBOX | WS_TABSTOP,
                           RECT{30, 88, 290, 106}, kWait);
        // None is checked exactly when the model does not use a wave file.
        HwndCheck(none_, !model_.useWaveFile);
        HwndCheck(wave_, model_.useWaveFile);
        HwndCheck(wait_, model_.waitForFinish);
    }

    void OnField(int id, int) override {
        if (id != kBrowse) return;
        // The dialog opens with the current path text as its file name.
        FileDialogSpec spec(hwnd_, "Wave Files (*.WAV)\0*.WAV\0", "Select Wave File", nullptr, OFN_HIDEREADONLY);
        spec.initialName = HwndText(path_);
        const auto file = AskOpenFileName(spec);
        if (!file) return;
        // Picking a file also selects Wave File. A cancelled dialog leaves the path and both
        // buttons as they were.
        SetWindowTextA(path_, file->c_str());
        HwndCheck(none_, false);
        HwndCheck(wave_, true);
    }

    std::optional<FieldError> Store() override {
        model_.useWaveFile = HwndChecked(wave_);
        model_.path = HwndText(path_);
        model_.waitForFinish = HwndChecked(wait_);
        // FileExists is passed so the model can check the path, and FieldOf points any refusal at
        // the path field.
        return model_.Apply(settings_, FileExists);
    }
    HWND FieldOf(const FieldError&) override { return path_; }

    Settings& settings_;
    SchedulerAlarmModel model_;
    HWND none_ = nullptr, wave_ = nullptr, path_ = nullptr, wait_ = nullptr;
};

}  // namespace

bool ShowTypeKeyOptions(HWND owner, WindowSystem& windows, Settings& settings) {
    TypeKeyOptionsWindow window(settings);
    return window.Run(owner, "TypeKey Options", {250, 150}, windows);
}

bool ShowSchedulerFrequency(HWND owner, WindowSystem& windows, Settings& settings) {
    FrequencyWindow window(settings);
    return window.Run(owner, "Scheduler Frequency", {250, 80}, windows);
}

bool ShowSchedulerAlarm(HWND owner, WindowSystem& windows, Settings& settings) {
    AlarmWindow window(settings);
    return window.Run(owner, "Scheduler Alarm", {340, 150}, windows);
}

namespace {

// The message and field index are carried over unchanged; AppearanceWindow's FieldOf reads the
// index as a position in widths_.
FieldError ToFieldError(const OptionRefusal& refusal) { return FieldError{refusal.message, refusal.field}; }

class SettingsWindow : public OptionWindow {
public:
    explicit SettingsWindow(Settings& settings)
        : settings_(settings), model_(VisibilityModel::FromSettings(settings)) {}

private:
    void Build() override {
        AddControl("BUTTON", "Program Visibility", BS_GROUPBOX, RECT{8, 6, 312, 102}, -1);
        taskbar_ = AddControl("BUTTON", "Show In &Taskbar", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                              RECT{20, 24, 300, 42}, 201);
        tray_ = AddControl("BUTTON", "Show In &System Tray", BS_AUTORADIOBUTTON, RECT{20, 48, 300, 66}, 202);
        hide_ = AddControl("BUTTON", "Completely &Hide", BS_AUTORADIOBUTTON, RECT{20, 72, 300, 90}, 203);
        // WS_GROUP starts a new group, so this check box stands apart from the three radio buttons
        // above.
        close_ = AddControl("BUTTON", "&Make the \"Close Button\" hide or minimize Tapwright",
                            BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, RECT{12, 110, 312, 128}, 204);
        HwndCheck(taskbar_, model_.mode == VisibilityModel::Mode::Taskbar);
        HwndCheck(tray_, model_.mode == VisibilityModel::Mode::Tray);
        HwndCheck(hide_, model_.mode == VisibilityModel::Mode::Hide);
        HwndCheck(close_, model_.closeHides);
    }
    std::optional<FieldError> Store() override {
        // Hide is tested first, then Tray, and Taskbar is the fallback when neither is checked.
        model_.mode = HwndChecked(hide_)   ? VisibilityModel::Mode::Hide
                      : HwndChecked(tray_) ? VisibilityModel::Mode::Tray
                                           : VisibilityModel::Mode::Taskbar;
        model_.closeHides = HwndChecked(close_);
        // Apply's result is not used; this window never refuses, which is why FieldOf returns
        // nullptr.
        model_.Apply(settings_);
        return std::nullopt;
    }
    HWND FieldOf(const FieldError&) override { return nullptr; }

    Settings& settings_;
    VisibilityModel model_;
    HWND taskbar_ = nullptr, tray_ = nullptr, hide_ = nullptr, close_ = nullptr;
};

class SortOrderWindow : public OptionWindow {
public:
    explicit SortOrderWindow(Settings& settings)
        : settings_(settings), model_(SortOrderModel::FromSettings(settings)) {}

private:
    // List l has the list id 210 + l, Up 220 + l and Down 230 + l; for example, Down of the third
    // list (l = 2) is 232.
    enum { kFirstList = 210, kFirstUp = 220, kFirstDown = 230, kHeader = 240 };

    void Build() override {
        static const char* const kTitles[] = {"Primary Sort", "Activation Sort", "Scope Sort"};
        for (int l = 0; l < 3; ++l) {
            // The three columns are 140 apart: x is 8, 148 and 288.
            const int x = 8 + l * 140;
            AddControl("STATIC", kTitles[l], SS_LEFT, RECT{x, 8, x + 130, 24}, -1);
            lists_[l] = AddControl("LISTBOX", "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                                   RECT{x, 26, x + 130, 126}, kFirstList + l);
            AddControl("BUTTON", "Up", BS_PUSHBUTTON | WS_TABSTOP, RECT{x, 130, x + 62, 152}, kFirstUp + l);
            AddControl("BUTTON", "Down", BS_PUSHBUTTON | WS_TABSTOP, RECT{x + 68, 130, x + 130, 152}, kFirstDown + l);
            // Each list starts with its first entry selected.
            FillList(l, 0);
        }
        header_ = AddControl("BUTTON", "&Enable right clicking on column headers", BS_AUTOCHECKBOX | WS_TABSTOP,
                             RECT{8, 162, 400, 180}, kHeader);
        HwndCheck(header_, model_.sortHeader);
    }

    void FillList(int l, int selected) {
        // The list is emptied and refilled from the model's current order, then `selected` becomes
        // the selection.
        SendMessageA(lists_[l], LB_RESETCONTENT, 0, 0);
        for (const std::string& name : model_.Names(static_cast<SortOrderModel::List>(l))) ListBoxAdd(lists_[l], name);
        SendMessageA(lists_[l], LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }

    void OnField(int id, int) override {
        const bool up = id >= kFirstUp && id < kFirstUp + 3;
        const bool down = id >= kFirstDown && id < kFirstDown + 3;
        if (!up && !down) return;
        // For example, id 221 is an Up button with l = 1, the Activation Sort list.
        const int l = id - (up ? kFirstUp : kFirstDown);
        const auto list = static_cast<SortOrderModel::List>(l);
        const int index = static_cast<int>(ListBoxSelection(lists_[l]));
        // A negative selection index is ignored, so the model is never asked to move one.
        if (index < 0) return;
        // The index that MoveUp or MoveDown returns becomes the selection after the refill.
        FillList(l, up ? model_.MoveUp(list, index) : model_.MoveDown(list, index));
    }

    std::optional<FieldError> Store() override {
        model_.sortHeader = HwndChecked(header_);
        // Apply's result is not used, and this window never refuses.
        model_.Apply(settings_);
        return std::nullopt;
    }
    HWND FieldOf(const FieldError&) override { return nullptr; }

    Settings& settings_;
    SortOrderModel model_;
    HWND lists_[3] = {};
    HWND header_ = nullptr;
};

class AppearanceWindow : public OptionWindow {
public:
    // The fonts and styles are copied, so the font dialog changes only these copies until Ok
    // stores them.
    AppearanceWindow(Settings& settings, SettingsFonts& fonts)
        : settings_(settings),
          fonts_(fonts),
          model_(AppearanceModel::FromSettings(settings)),
          grid_(fonts.grid),
          title_(fonts.gridTitle),
          gridStyle_(settings.GridStyle),
          titleStyle_(settings.GridTitleStyle) {}

private:
    // The widths take ids 201 to 203, and the buttons take 210 to 214.
    enum { kFirstWidth = 201, kGridFont = 210, kTitleFont, kSpeed, kLettered, kIcons };

    void Build() override {
        static const char* const kLabels[] = {"Activation Width", "Nickname Width", "Scope Width"};
        for (int i = 0; i < 3; ++i) {
            // The three rows are 28 apart: y is 12, 40 and 68.
            const int y = 12 + i * 28;
            AddControl("STATIC", kLabels[i], SS_LEFT, RECT{12, y + 3, 120, y + 19}, -1);
            widths_[i] =
                AddControl("EDIT", model_.widths[static_cast<std::size_t>(i)], ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{124, y, 184, y + 22}, kFirstWidth + i);
        }
        AddControl("BUTTON", "&Grid Font", BS_PUSHBUTTON | WS_TABSTOP, RECT{200, 12, 320, 36}, kGridFont);
        AddControl("BUTTON", "Grid &Title Font", BS_PUSHBUTTON | WS_TABSTOP, RECT{200, 42, 320, 66}, kTitleFont);
        speed_ = AddControl("BUTTON", "&Speed Buttons", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                            RECT{12, 100, 160, 118}, kSpeed);
        lettered_ = AddControl("BUTTON", "&Lettered Buttons", BS_AUTORADIOBUTTON, RECT{12, 122, 160, 140}, kLettered);
        icons_ = AddControl("BUTTON", "&Show Icons", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, RECT{200, 100, 320, 118},
                            kIcons);
        HwndCheck(speed_, model_.useSpeed);
        HwndCheck(lettered_, !model_.useSpeed);
        HwndCheck(icons_, model_.showIcons);
    }

    // The system font dialog; the choice is kept until Ok.
    void ChooseFontFor(FontSpec& spec, FontStyle& style) {
        // The dialog starts from the current copy; any nonzero style flag counts as set.
        FontChoice choice{spec.name,           spec.size,         spec.color,
                          style.Bold != 0,     style.Italic != 0, style.Underline != 0,
                          style.Strikeout != 0};
        // A cancelled font dialog leaves the copies unchanged.
        if (!AskFont(hwnd_, choice)) return;
        spec.name = choice.name;
        spec.size = choice.points;
        spec.color = choice.color;
        style.Bold = choice.bold ? 1 : 0;
        style.Italic = choice.italic ? 1 : 0;
        style.Underline = choice.underline ? 1 : 0;
        style.Strikeout = choice.strikeout ? 1 : 0;
    }

    void OnField(int id, int) override {
        if (id == kGridFont) ChooseFontFor(grid_, gridStyle_);
        if (id == kTitleFont) ChooseFontFor(title_, titleStyle_);
    }

    std::optional<FieldError> Store() override {
        for (std::size_t i = 0; i < 3; ++i) model_.widths[i] = HwndText(widths_[i]);
        model_.useSpeed = HwndChecked(speed_);
        model_.showIcons = HwndChecked(icons_);
        // The fonts and styles are written only after the model accepts the widths; when the
        // widths are refused, the caller's fonts and styles stay untouched.
        if (const auto refusal = model_.Apply(settings_)) return ToFieldError(*refusal);
        fonts_.grid = grid_;
        fonts_.gridTitle = title_;
        settings_.GridStyle = gridStyle_;
        settings_.GridTitleStyle = titleStyle_;
        return std::nullopt;
    }
    HWND FieldOf(const FieldError& error) override {
        // A field of 0 to 2 points at that width box, and any other field points at nothing.
        return error.field >= 0 && error.field < 3 ? widths_[error.field] : nullptr;
    }

    Settings& settings_;
    SettingsFonts& fonts_;
    AppearanceModel model_;
    FontSpec grid_, title_;
    FontStyle gridStyle_, titleStyle_;
    HWND widths_[3] = {};
    HWND speed_ = nullptr, lettered_ = nullptr, icons_ = nullptr;
};

class OutputWindow : public OptionWindow {
public:
    explicit OutputWindow(OutputBoxes& boxes) : boxes_(boxes) {}

private:
    void Build() override {
        AddControl("STATIC", "Macro Information To Output", SS_LEFT, RECT{12, 8, 240, 24}, -1);
        static const char* const kCaptions[] = {"&Hot Key", "&Name", "&Window", "&Text", "&Schedule", "&Icon"};
        // The boxes form two columns of three rows, with i % 2 picking the column and i / 2 the
        // row; for example, i = 3 ("&Text") spans x 130 to 235 and y 54 to 72.
        for (int i = 0; i < 6; ++i)
            boxes[i] = AddControl("BUTTON", kCaptions[i], BS_AUTOCHECKBOX | WS_TABSTOP,
                                  RECT{20 + (i % 2) * 110, 30 + (i / 2) * 24, 125 + (i % 2) * 110, 48 + (i / 2) * 24},
                                  201 + i);
        // Every box starts checked, whatever `boxes_` held before.
        for (HWND box : boxes) HwndCheck(box, true);
    }
    std::optional<FieldError> Store() override {
        OutputBoxes chosen;
        chosen.hotKey = HwndChecked(boxes[0]);
        chosen.name = HwndChecked(boxes[1]);
        chosen.window = HwndChecked(boxes[2]);
        chosen.text = HwndChecked(boxes[3]);
        chosen.schedule = HwndChecked(boxes[4]);
        chosen.icon = HwndChecked(boxes[5]);
        // With every box cleared, the window refuses and points at the first box, and the caller's
        // boxes keep their old values.
        if (!chosen.AnyListed()) return FieldError{kNothingChecked, 0};
        boxes_ = chosen;
        return std::nullopt;
    }
    HWND FieldOf(const FieldError&) override { return boxes[0]; }

    OutputBoxes& boxes_;
    HWND boxes[6] = {};
};

}  // namespace

bool ShowSettingsDialog(HWND owner, WindowSystem& windows, Settings& settings) {
    SettingsWindow window(settings);
    return window.Run(owner, "Settings", {320, 170}, windows);
}

bool ShowSortOrderDialog(HWND owner, WindowSystem& windows, Settings& settings) {
    SortOrderWindow window(settings);
    return window.Run(owner, "Sort Order", {430, 220}, windows);
}

// `fonts` is written only when Ok succeeds.
bool ShowAppearanceDialog(HWND owner, WindowSystem& windows, Settings& settings, SettingsFonts& fonts) {
    AppearanceWindow window(settings, fonts);
    return window.Run(owner, "Appearance", {330, 185}, windows);
}

bool ShowOutputMacros(HWND owner, WindowSystem& windows, OutputBoxes& boxes) {
    OutputWindow window(boxes);
    return window.Run(owner, "Output Macros To File", {250, 140}, windows);
}
