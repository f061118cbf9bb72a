/*
 * Builds the two modal capture dialogs, Capture Macro and Capture Defaults, on one shared block of
 * capture options. BuildOptions creates the option controls, loads them from the options model and
 * applies the enabling rules. Each click on one of those controls reads every control back into
 * the model and re-applies the rules. OK reads the options plus each form's own fields and ends
 * the modal loop; Cancel ends it with nothing stored. The settings change only after OK on Capture
 * Defaults, and a capture request exists only after Start Capture.
 */
#include "ui/capture_option_windows.h"

#include "core/display_scale_win32.h"
#include "core/help_win32.h"
#include "ui/playback_window_base.h"

namespace {

// OnOption treats every id from kDoubleAlt to kQuadruple as an option control, so this run must
// stay contiguous. New option controls go inside it and other controls after kQuadruple.
enum : int {
    kDoubleAlt = 401,
    kKeys,
    kMouse,
    kScreen,
    kWindow,
    kPosition,
    kWindowSize,
    kClicksOnly,
    kTiming,
    kActual,
    kHalf,
    kDouble,
    kQuadruple,
    kProgram,
    kGlobal,
    kNickname,
    kProgramList,
    kPrompt,
    kHelp
};

constexpr int kClientWidth = 400;

bool Checked(HWND control) { return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void Check(HWND control, bool on) { SendMessageA(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

std::string TextOf(HWND control) {
    // Text longer than 299 characters is cut; the nickname edit is limited to 50, well within
    // that.
    char text[300] = {};
    GetWindowTextA(control, text, static_cast<int>(sizeof text));
    return text;
}

// The option block both forms share, and the rules that enable its parts.
class CaptureOptionsWindow : public PlaybackWindowBase {
protected:
    explicit CaptureOptionsWindow(CaptureOptionsModel& options) : options_(options) {}

    RECT At(int left, int top, int width, int height) const {
        return RECT{left, top, left + width, top + height};
    }
    HWND Box(const char* text, int id, int left, int top, int width) {
        // Each check box starts its own group, which also ends any radio group laid out before it.
        return AddControl("BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, At(left, top, width, 18), id);
    }
    HWND Radio(const char* text, int id, int left, int top, int width, bool first) {
        // Only the first radio of a set starts a group and takes a tab stop. The following ones
        // join its group, so an automatic radio unchecks only its own set.
        return AddControl("BUTTON", text, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0),
                          At(left, top, width, 18), id);
    }

    void BuildOptions(int top, bool defaults) {
        doubleAlt_ = Box("Capture &Double <ALT> for Menus", kDoubleAlt, 12, top, 260);
        keys_ = Box("Capture &Keystrokes", kKeys, 12, top + 22, 260);
        // The defaults form has no separate "Relative to" label, so the mouse box carries those
        // words itself.
        mouse_ = Box(defaults ? "Capture &Mouse Relative To" : "Capture &Mouse", kMouse, 12, top + 44, 260);
        if (!defaults) AddControl("STATIC", "Relative to", SS_LEFT, At(30, top + 68, 70, 16), -1);
        // The access key differs by form: Capture Macro already uses S for Start Capture, and
        // Capture Defaults uses r for Prompt on Capture.
        screen_ = Radio(defaults ? "&Screen" : "Sc&reen", kScreen, 104, top + 66, 80, true);
        window_ = Radio("&Window", kWindow, 188, top + 66, 80, false);
        position_ = Radio("Positio&n", kPosition, 272, top + 66, 90, false);
        windowSize_ = Box("Capture Window Si&ze", kWindowSize, 30, top + 88, 240);
        clicksOnly_ = Box("Onl&y Capture Mouse Clicks", kClicksOnly, 30, top + 110, 240);
        timing_ = Box("Captur&e At", kTiming, 12, top + 132, 120);
        actual_ = Radio("&Actual Speed", kActual, 30, top + 154, 90, true);
        half_ = Radio("&Half Speed", kHalf, 122, top + 154, 80, false);
        double_ = Radio("Do&uble Speed", kDouble, 206, top + 154, 90, false);
        quadruple_ = Radio("&Quadruple Speed", kQuadruple, 298, top + 154, 100, false);

        Check(doubleAlt_, options_.doubleAlt);
        Check(keys_, options_.keys);
        Check(mouse_, options_.mouse);
        // relativeTo runs 1 to 3 and speed 1 to 4. A value outside leaves its set unchecked, which
        // ReadOptions later reads back as 1.
        Check(screen_, options_.relativeTo == 1);
        Check(window_, options_.relativeTo == 2);
        Check(position_, options_.relativeTo == 3);
        Check(windowSize_, options_.windowSize);
        Check(clicksOnly_, options_.clicksOnly);
        Check(timing_, options_.timing);
        Check(actual_, options_.speed == 1);
        Check(half_, options_.speed == 2);
        Check(double_, options_.speed == 3);
        Check(quadruple_, options_.speed == 4);
        Enable();
    }

    void ReadOptions() {
        options_.doubleAlt = Checked(doubleAlt_);
        options_.keys = Checked(keys_);
        options_.mouse = Checked(mouse_);
        // Window wins over Position, and with neither checked the value is 1, Screen. For example,
        // only Position checked gives 3.
        options_.relativeTo = Checked(window_) ? 2 : Checked(position_) ? 3 : 1;
        options_.windowSize = Checked(windowSize_);
        options_.clicksOnly = Checked(clicksOnly_);
        options_.timing = Checked(timing_);
        options_.speed = Checked(quadruple_) ? 4 : Checked(double_) ? 3 : Checked(half_) ? 2 : 1;
    }

    void Enable() {
        // The rules are the model's predicates, so the model must hold the current choices first,
        // as it does after BuildOptions' loading or ReadOptions.
        EnableWindow(doubleAlt_, options_.DoubleAltEnabled());
        for (HWND reference : {screen_, window_, position_}) EnableWindow(reference, options_.ReferenceEnabled());
        EnableWindow(clicksOnly_, options_.ClicksOnlyEnabled());
        EnableWindow(windowSize_, options_.WindowSizeEnabled());
        for (HWND speed : {actual_, half_, double_, quadruple_}) EnableWindow(speed, options_.SpeedEnabled());
    }

    // A click on one of the option controls; true when it was one.
    bool OnOption(int id) {
        // Scope radios, the program list and the buttons fall outside this range, so their clicks
        // never re-run the rules.
        if (id < kDoubleAlt || id > kQuadruple) return false;
        ReadOptions();
        Enable();
        return true;
    }

    void Help(const char* keyword) {
        OpenHelp(hwnd_, keyword);
    }

    CaptureOptionsModel& options_;
    HWND doubleAlt_ = nullptr, keys_ = nullptr, mouse_ = nullptr, screen_ = nullptr, window_ = nullptr,
         position_ = nullptr, windowSize_ = nullptr, clicksOnly_ = nullptr, timing_ = nullptr, actual_ = nullptr,
         half_ = nullptr, double_ = nullptr, quadruple_ = nullptr;
};

class CaptureMacroWindow : public CaptureOptionsWindow {
public:
    explicit CaptureMacroWindow(CaptureMacroModel& model) : CaptureOptionsWindow(model.options), model_(model) {}

    std::optional<DialogCaptureRequest> Run(HWND owner, WindowSystem& windows) {
        // A failed frame yields no request and shows nothing.
        if (!CreateFrame(owner, "Capture Macro", {kClientWidth, 404})) return std::nullopt;
        AddControl("STATIC", "Nickname", SS_LEFT, At(12, 13, 60, 16), -1);
        nickname_ = AddControl("EDIT", model_.nickname, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, At(76, 10, 312, 22),
                               kNickname);
        SendMessageA(nickname_, EM_LIMITTEXT, 50, 0);
        AddControl("STATIC", model_.hotKeyLabel, SS_LEFT, At(12, 40, 376, 16), -1);
        AddControl("STATIC", model_.hotLabel2, SS_LEFT, At(12, 58, 376, 16), -1);
        AddControl("STATIC", model_.hotLabel3, SS_LEFT, At(12, 76, 376, 16), -1);
        BuildOptions(100, false);
        AddControl("STATIC", "Scope", SS_LEFT, At(12, 288, 50, 16), -1);
        program_ = Radio("&Program", kProgram, 70, 286, 90, true);
        global_ = Radio("&Global", kGlobal, 164, 286, 90, false);
        Check(program_, model_.programScope);
        Check(global_, !model_.programScope);
        EnableWindow(global_, model_.globalEnabled);
        AddControl("STATIC", "Choose the program to start capturing in", SS_LEFT, At(12, 314, 376, 16), -1);
        // The 200-pixel height is the dropped-down list's; the closed box draws at normal combo
        // height.
        programs_ = AddControl("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                               At(12, 332, 376, 200), kProgramList);
        for (const std::string& title : model_.programs)
            SendMessageA(programs_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
        // Preselects the first program. With an empty list nothing is selected, CB_GETCURSEL
        // returns CB_ERR, and OK then stores index 0.
        SendMessageA(programs_, CB_SETCURSEL, 0, 0);
        AddControl("BUTTON", "&Start Capture", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, At(150, 372, 90, 23), kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, At(246, 372, 68, 23), IDCANCEL);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(320, 372, 68, 23), kHelp);
        CentreOnScreen();
        // Blocks until a handler calls EndModal. request_ is set only by Start Capture, so every
        // other way out returns nothing.
        RunModal(windows, false);
        return request_;
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETFOCUS) {
            // Whenever the dialog frame itself gains focus, focus passes on to the nickname edit
            // so typing starts there.
            SetFocus(nickname_);
            return 0;
        }
        return CaptureOptionsWindow::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        if (OnOption(id)) return;
        if (id == kHelp) return Help("Capture Macro");
        if (id == IDCANCEL) return EndModal();
        // Notification 0 is a click and 1 an accelerator; any other notification from the button
        // does not confirm.
        if (id != kIdOk || notification > 1) return;
        // model_.Request() builds from the model, so every field it uses is filled from the form
        // before that call.
        ReadOptions();
        model_.nickname = TextOf(nickname_);
        model_.programScope = Checked(program_);
        const LRESULT index = SendMessageA(programs_, CB_GETCURSEL, 0, 0);
        model_.programIndex = index == CB_ERR ? 0 : static_cast<int>(index);
        request_ = model_.Request();
        EndModal();
    }

    CaptureMacroModel& model_;
    std::optional<DialogCaptureRequest> request_;
    HWND nickname_ = nullptr, program_ = nullptr, global_ = nullptr, programs_ = nullptr;
};

class CaptureDefaultsWindow : public CaptureOptionsWindow {
public:
    explicit CaptureDefaultsWindow(CaptureOptionsModel& options) : CaptureOptionsWindow(options) {}

    bool Run(HWND owner, WindowSystem& windows) {
        // A failed frame counts as not stored, so the settings stay as they were.
        if (!CreateFrame(owner, "Capture Defaults", {kClientWidth, 290})) return false;
        BuildOptions(10, true);
        prompt_ = Box("P&rompt on Capture", kPrompt, 12, 194, 200);
        Check(prompt_, options_.prompt);
        AddControl("STATIC", "Scope", SS_LEFT, At(12, 222, 50, 16), -1);
        program_ = Radio("&Program", kProgram, 70, 220, 90, true);
        global_ = Radio("&Global", kGlobal, 164, 220, 90, false);
        // Program shows checked exactly when global is off; only the global radio is read back at
        // OK.
        Check(program_, !options_.global);
        Check(global_, options_.global);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, At(172, 256, 68, 23), kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, At(246, 256, 68, 23), IDCANCEL);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(320, 256, 68, 23), kHelp);
        CentreOnScreen();
        RunModal(windows, false);
        // True only when OK ended the modal loop.
        return stored_;
    }

private:
    void OnCommand(int id, int notification) override {
        if (OnOption(id)) return;
        if (id == kHelp) return Help("Capture Defaults");
        if (id == IDCANCEL) return EndModal();
        if (id != kIdOk || notification > 1) return;
        ReadOptions();
        options_.prompt = Checked(prompt_);
        // Scope radios lie outside OnOption's range, so their state reaches the model only here.
        options_.global = Checked(global_);
        stored_ = true;
        EndModal();
    }

    bool stored_ = false;
    HWND prompt_ = nullptr, program_ = nullptr, global_ = nullptr;
};

// Always returns TRUE so EnumWindows visits every top-level window. Hidden or minimised windows,
// and titles that are empty or all spaces, are left out. Titles are cut at 255 characters.
BOOL CALLBACK AddTitle(HWND window, LPARAM parameter) {
    auto& titles = *reinterpret_cast<std::vector<std::string>*>(parameter);
    if (!IsWindowVisible(window) || IsIconic(window)) return TRUE;
    char title[256] = {};
    GetWindowTextA(window, title, static_cast<int>(sizeof title));
    const std::string text = title;
    if (text.find_first_not_of(' ') != std::string::npos) titles.push_back(text);
    return TRUE;
}

}  // namespace

std::optional<DialogCaptureRequest> ShowCaptureMacro(HWND owner, WindowSystem& windows, CaptureMacroModel& model) {
    CaptureMacroWindow window(model);
    return window.Run(owner, windows);
}

bool ShowCaptureDefaults(HWND owner, WindowSystem& windows, Settings& settings) {
    // The dialog edits a copy, so Cancel or a failed frame leaves the settings untouched; Apply
    // writes back only after OK.
    CaptureOptionsModel options = CaptureOptionsModel::FromSettings(settings);
    CaptureDefaultsWindow window(options);
    if (!window.Run(owner, windows)) return false;
    options.Apply(settings);
    return true;
}

// Titles of visible, non-minimised top-level windows, in the order EnumWindows reports them.
std::vector<std::string> CaptureWindowTitles() {
    std::vector<std::string> titles;
    EnumWindows(&AddTitle, reinterpret_cast<LPARAM>(&titles));
    return titles;
}
