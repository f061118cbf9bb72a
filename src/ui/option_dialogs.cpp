/*
 * Builds the TypeKeys and scheduler option windows on the playback window frame. Run creates the
 * frame, lets the subclass Build its fields, puts Ok and Cancel below them, centres the window and
 * runs it modally; it returns whether Ok got through. Ok calls Store, which reads the controls
 * into the model and applies it to the settings. A returned FieldError shows a box and refocuses
 * the field, and the window stays open; Cancel ends it with nothing stored.
 */
#include "ui/option_dialogs.h"

#include <commdlg.h>

#include <string>

#include "ui/playback_window_base.h"

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// Text past 299 characters is cut off; GetWindowTextA always terminates within the buffer.
std::string TextOf(HWND control) {
    char text[300] = {};
    GetWindowTextA(control, text, static_cast<int>(sizeof text));
    return text;
}

// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool Checked(HWND control) { return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void Check(HWND control, bool on) { SendMessageA(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

// A frame with Ok and Cancel at the bottom right; subclasses add their fields and
// answer Ok with their model's check.
class OptionWindow : public PlaybackWindowBase {
public:
    // Sizes are in unscaled units. With clientSize {250,150}, top is 150-23-8 = 119, Ok spans x
    // 84..159 and Cancel 167..242, leaving an 8-unit gap between them and at the right edge.
    bool Run(HWND owner, const std::string& caption, Point clientSize, WindowSystem& windows) {
        // When the frame can't be created nothing is built and Run reports false.
        if (!CreateFrame(owner, caption, clientSize)) return false;
        Build();
        const int top = clientSize.y - kButtonHeight - 8;
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
                   RECT{clientSize.x - 2 * kButtonWidth - 16, top, clientSize.x - kButtonWidth - 16, top + kButtonHeight},
                   kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{clientSize.x - kButtonWidth - 8, top, clientSize.x - 8, top + kButtonHeight}, IDCANCEL);
        CentreOnScreen();
        RunModal(windows, false);
        return stored_;
    }

protected:
    virtual void Build() = 0;
    // Ok: the refusal to show, or nothing when the model was stored.
    virtual std::optional<FieldError> Store() = 0;
    virtual HWND FieldOf(const FieldError&) = 0;

    // The box is owned by this window; focus then returns to the field FieldOf names, or stays
    // where it is when that is null.
    void Refuse(const FieldError& error) {
        MessageBoxA(hwnd_, error.message.c_str(), "Error", MB_OK | MB_ICONERROR);
        if (HWND field = FieldOf(error)) SetFocus(field);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The hand-over focuses the frame: the keys belong to its first field.
        if (message == WM_SETFOCUS) {
            if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) SetFocus(first);
            return 0;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    // Cancel ends at once, Ok stores first, and every other id is a field's notification passed to
    // OnField.
    void OnCommand(int id, int notification) override {
        if (id == IDCANCEL) {
            EndModal();
            return;
        }
        if (id != kIdOk) {
            OnField(id, notification);
            return;
        }
        // On a refusal stored_ stays false and the loop keeps running, so the user can correct the
        // field.
        if (const auto error = Store()) {
            Refuse(*error);
            return;
        }
        stored_ = true;
        EndModal();
    }
    virtual void OnField(int, int) {}

private:
    bool stored_ = false;
};

class TypeKeyOptionsWindow : public OptionWindow {
public:
    explicit TypeKeyOptionsWindow(Settings& settings)
        : settings_(settings), model_(TypeKeyOptionsModel::FromSettings(settings)) {}

private:
    enum { kUsePrefix = 201, kPrefix, kCase, kSolitary };

    void Build() override {
        usePrefix_ = AddControl("BUTTON", "Use &Prefix Keys", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 12, 150, 30},
                                kUsePrefix);
        AddControl("STATIC", "Prefix Keys", SS_LEFT, RECT{30, 38, 110, 54}, -1);
        // The edit starts with the model's prefix text.
        prefix_ = AddControl("EDIT", model_.prefixText, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, RECT{112, 35, 150, 57},
                             kPrefix);
        // At most two characters can be typed into the prefix.
        SendMessageA(prefix_, EM_LIMITTEXT, 2, 0);
        caseSensitive_ = AddControl("BUTTON", "Case &Sensitive", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 66, 150, 84},
                                    kCase);
        solitary_ = AddControl("BUTTON", "Solitary &Usage", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{12, 90, 150, 108},
                               kSolitary);
        Check(usePrefix_, model_.usePrefix);
        Check(caseSensitive_, model_.caseSensitive);
        Check(solitary_, model_.solitaryUsage);
        EnableWindow(prefix_, model_.PrefixEnabled());
    }

    void Read() {
        model_.usePrefix = Checked(usePrefix_);
        model_.prefixText = TextOf(prefix_);
        model_.caseSensitive = Checked(caseSensitive_);
        model_.solitaryUsage = Checked(solitary_);
    }

    // Each notification re-reads every control first, so the model matches the screen before the
    // enable state is set or the prefix is checked. The prefix is checked on each edit and when it
    // loses focus.
    void OnField(int id, int notification) override {
        Read();
        if (id == kUsePrefix) EnableWindow(prefix_, model_.PrefixEnabled());
        if (id != kPrefix || (notification != EN_CHANGE && notification != EN_KILLFOCUS)) return;
        // The message box takes the focus from the field, which would check it again.
        if (checking_) return;
        // The guard is lowered only after the box has closed and its focus change has come back
        // through here.
        checking_ = true;
        if (const auto error = model_.CheckPrefix()) Refuse(*error);
        checking_ = false;
    }

    std::optional<FieldError> Store() override {
        // Store re-reads the controls, so a change that sent no notification is still stored.
        Read();
        return model_.Apply(settings_);
    }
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
        seconds_ = AddControl("EDIT", model_.secondsText, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                              RECT{92, 13, 124, 35}, 201);
        // At most two digits can be typed into the seconds.
        SendMessageA(seconds_, EM_LIMITTEXT, 2, 0);
        AddControl("STATIC", "Seconds", SS_LEFT, RECT{130, 16, 190, 32}, -1);
    }
    std::optional<FieldError> Store() override {
        model_.secondsText = TextOf(seconds_);
        return model_.Apply(settings_);
    }
    HWND FieldOf(const FieldError&) override { return seconds_; }

    Settings& settings_;
    SchedulerFrequencyModel model_;
    HWND seconds_ = nullptr;
};

class AlarmWindow : public OptionWindow {
public:
    explicit AlarmWindow(Settings& settings) : settings_(settings), model_(SchedulerAlarmModel::FromSettings(settings)) {}

private:
    enum { kNone = 201, kWave, kPath, kBrowse, kWait };

    void Build() override {
        // WS_GROUP on None starts the radio group and WS_GROUP on the edit ends it, so only None
        // and Wave File switch each other off.
        none_ = AddControl("BUTTON", "None", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, RECT{12, 12, 200, 30}, kNone);
        wave_ = AddControl("BUTTON", "&Wave File", BS_AUTORADIOBUTTON, RECT{12, 36, 200, 54}, kWave);
        path_ = AddControl("EDIT", model_.path, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                           RECT{30, 60, 290, 82}, kPath);
        AddControl("BUTTON", "...", BS_PUSHBUTTON | WS_TABSTOP, RECT{296, 60, 326, 82}, kBrowse);
        wait_ = AddControl("BUTTON", "Wait for wave file to &finish", BS_AUTOCHECKBOX | WS_TABSTOP,
                           RECT{30, 88, 290, 106}, kWait);
        Check(none_, !model_.useWaveFile);
        Check(wave_, model_.useWaveFile);
        Check(wait_, model_.waitForFinish);
    }

    // The open dialog starts at the edit's text, cut to MAX_PATH-1 characters so that file stays
    // terminated. A chosen file goes into the edit and selects Wave File; a cancel changes
    // nothing.
    void OnField(int id, int) override {
        if (id != kBrowse) return;
        char file[MAX_PATH] = {};
        const std::string current = TextOf(path_);
        current.copy(file, sizeof file - 1);
        OPENFILENAMEA dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = hwnd_;
        // The filter is a list of string pairs ended by an empty string; the literal's own
        // terminator supplies the final null.
        dialog.lpstrFilter = "Wave Files (*.WAV)\0*.WAV\0";
        dialog.lpstrFile = file;
        dialog.nMaxFile = sizeof file;
        dialog.lpstrTitle = "Select Wave File";
        dialog.Flags = OFN_HIDEREADONLY;
        if (!GetOpenFileNameA(&dialog)) return;
        SetWindowTextA(path_, file);
        Check(none_, false);
        Check(wave_, true);
    }

    std::optional<FieldError> Store() override {
        model_.useWaveFile = Checked(wave_);
        model_.path = TextOf(path_);
        model_.waitForFinish = Checked(wait_);
        // The model is given a check that accepts a path only when it exists and is not a
        // directory.
        return model_.Apply(settings_, [](const std::string& path) {
            const DWORD attributes = GetFileAttributesA(path.c_str());
            return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        });
    }
    HWND FieldOf(const FieldError&) override { return path_; }

    Settings& settings_;
    SchedulerAlarmModel model_;
    HWND none_ = nullptr, wave_ = nullptr, path_ = nullptr, wait_ = nullptr;
};

}  // namespace

// Client sizes are in unscaled units; the frame scales them to the screen.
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
