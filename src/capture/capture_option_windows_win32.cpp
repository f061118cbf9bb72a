/*
 * Builds the Capture Macro and Capture Defaults dialogs on one base window. The base lays out a
 * shared block of checkboxes and radio groups from kOptionControls and sets each from the
 * CaptureOptionsModel. Every click on one reads all of them back into the model and reapplies the
 * model's enable rules. Ok reads the controls once more, calls the form's Accept to store its own
 * fields, and ends the modal loop; Cancel ends it without Accept. ShowCaptureDefaults works on a
 * copy built from the settings and applies it only after Ok.
 */
#include "capture/capture_option_windows_win32.h"

#include "core/display_scale_win32.h"
#include "core/help_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"
#include "win32/layout.h"
#include "win32/common_dialogs.h"

namespace {

// kDoubleAlt through kQuadruple must stay consecutive: Option indexes optionControls_ by id -
// kDoubleAlt, and OnCommand treats that whole range as option clicks. An id added inside it also
// needs a table row, a Wanted case and a ReadOptions line.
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

// The option block both forms share, top to bottom in tab order; tops are below the
// block's top. The defaults form words two of them differently and has no
// "Relative to" label.
struct OptionControl {
    enum Kind { Label, CheckBox, FirstRadio, Radio };
    int id;
    Kind kind;
    const char* text;
    const char* defaultsText;  // nullptr: the same text; "": not on the defaults form
    int left, top, width;
};
// Row order is creation and tab order. The label row has id -1 and never enters optionControls_;
// on the defaults form its "" text skips it entirely.
constexpr OptionControl kOptionControls[] = {
    {kDoubleAlt, OptionControl::CheckBox, "Capture &Double <ALT> for Menus", nullptr, 12, 0, 260},
    {kKeys, OptionControl::CheckBox, "Capture &Keystrokes", nullptr, 12, 22, 260},
    {kMouse, OptionControl::CheckBox, "Capture &Mouse", "Capture &Mouse Relative To", 12, 44, 260},
    {-1, OptionControl::Label, "Relative to", "", 30, 68, 70},
    {kScreen, OptionControl::FirstRadio, "Sc&reen", "&Screen", 104, 66, 80},
    {kWindow, OptionControl::Radio, "&Window", nullptr, 188, 66, 80},
    {kPosition, OptionControl::Radio, "Positio&n", nullptr, 272, 66, 90},
    {kWindowSize, OptionControl::CheckBox, "Capture Window Si&ze", nullptr, 30, 88, 240},
    {kClicksOnly, OptionControl::CheckBox, "Onl&y Capture Mouse Clicks", nullptr, 30, 110, 240},
    {kTiming, OptionControl::CheckBox, "Captur&e At", nullptr, 12, 132, 120},
    {kActual, OptionControl::FirstRadio, "&Actual Speed", nullptr, 30, 154, 90},
    {kHalf, OptionControl::Radio, "&Half Speed", nullptr, 122, 154, 80},
    {kDouble, OptionControl::Radio, "Do&uble Speed", nullptr, 206, 154, 90},
    {kQuadruple, OptionControl::Radio, "&Quadruple Speed", nullptr, 298, 154, 100},
};
// Counts ids, not rows: 14 ids, because the label row has none.
constexpr int kOptionCount = kQuadruple - kDoubleAlt + 1;


// What both forms share: the option block and the rules that enable its parts, the scope
// pair, the button row and the commands; Ok hands over to the form's Accept.
class CaptureOptionsWindow : public PlaybackWindowBase {
protected:
    CaptureOptionsWindow(CaptureOptionsModel& options, const char* helpKeyword)
        : options_(options), helpKeyword_(helpKeyword) {}

    virtual void Accept() = 0;

    HWND Box(const char* text, int id, int left, int top, int width) {
        // WS_GROUP on each checkbox ends any radio group before it.
        return AddControl("BUTTON", text, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, At(left, top, width, 18), id);
    }
    HWND Radio(const char* text, int id, int left, int top, int width, bool first) {
        // Only the first radio of a group gets WS_GROUP and WS_TABSTOP; the ones after it join
        // that group up to the next WS_GROUP control.
        return AddControl("BUTTON", text, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0),
                          At(left, top, width, 18), id);
    }
    // Valid only for ids from kDoubleAlt to kQuadruple, and null before BuildOptions.
    HWND Option(int id) const { return optionControls_[id - kDoubleAlt]; }

    void BuildOptions(int top, bool defaults) {
        for (const OptionControl& c : kOptionControls) {
            const char* text = defaults && c.defaultsText ? c.defaultsText : c.text;
            if (*text == '\0') continue;
            const int y = top + c.top;
            if (c.kind == OptionControl::Label) {
                AddControl("STATIC", text, SS_LEFT, At(c.left, y, c.width, 16), c.id);
                continue;
            }
            const bool first = c.kind == OptionControl::FirstRadio;
            optionControls_[c.id - kDoubleAlt] = c.kind == OptionControl::CheckBox
                                                     ? Box(text, c.id, c.left, y, c.width)
                                                     : Radio(text, c.id, c.left, y, c.width, first);
        }
        // Checks are set only after every control exists; Enable then applies the model's rules to
        // the new state.
        for (int id = kDoubleAlt; id <= kQuadruple; ++id) HwndCheck(Option(id), Wanted(id));
        Enable();
    }

    // "Scope": "&Program" or "&Global".
    void BuildScope(int top, bool programScope) {
        // Set two pixels lower so the label lines up with the radio text.
        AddControl("STATIC", "Scope", SS_LEFT, At(12, top + 2, 50, 16), -1);
        program_ = Radio("&Program", kProgram, 70, top, 90, true);
        global_ = Radio("&Global", kGlobal, 164, top, 90, false);
        HwndCheck(program_, programScope);
        HwndCheck(global_, !programScope);
    }

    void BuildButtons(int top, const char* ok, int okLeft, int okWidth) {
        // BS_DEFPUSHBUTTON makes Enter press Ok.
        AddControl("BUTTON", ok, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, At(okLeft, top, okWidth, 23), kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, At(246, top, 68, 23), IDCANCEL);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, At(320, top, 68, 23), kHelp);
    }

    CaptureOptionsModel& options_;
    HWND program_ = nullptr, global_ = nullptr;

private:
    // The model's state of an option control.
    bool Wanted(int id) const {
        switch (id) {
            case kDoubleAlt: return options_.doubleAlt;
            case kKeys: return options_.keys;
            case kMouse: return options_.mouse;
            // 1, 2 and 3 are the numbers of MouseReference's Screen, Window and Position.
            case kScreen: return options_.relativeTo == 1;
            case kWindow: return options_.relativeTo == 2;
            case kPosition: return options_.relativeTo == 3;
            case kWindowSize: return options_.windowSize;
            case kClicksOnly: return options_.clicksOnly;
            case kTiming: return options_.timing;
            case kActual: return options_.speed == 1;
            case kHalf: return options_.speed == 2;
            case kDouble: return options_.speed == 3;
            case kQuadruple: return options_.speed == 4;
            default: return false;
        }
    }

    void ReadOptions() {
        options_.doubleAlt = HwndChecked(Option(kDoubleAlt));
        options_.keys = HwndChecked(Option(kKeys));
        options_.mouse = HwndChecked(Option(kMouse));
        // With no radio checked, the reference falls back to 1 and the speed to 1 (Actual Speed).
        options_.relativeTo = HwndChecked(Option(kWindow)) ? 2 : HwndChecked(Option(kPosition)) ? 3 : 1;
        options_.windowSize = HwndChecked(Option(kWindowSize));
        options_.clicksOnly = HwndChecked(Option(kClicksOnly));
        options_.timing = HwndChecked(Option(kTiming));
        options_.speed = HwndChecked(Option(kQuadruple)) ? 4
                         : HwndChecked(Option(kDouble))  ? 3
                         : HwndChecked(Option(kHalf))    ? 2
                                                         : 1;
    }

    void EnableRange(int first, int last, bool on) {
        for (int id = first; id <= last; ++id) EnableWindow(Option(id), on);
    }

    // The rules live in the model and read its fields, so ReadOptions must run before this.
    void Enable() {
        EnableWindow(Option(kDoubleAlt), options_.DoubleAltEnabled());
        EnableRange(kScreen, kPosition, options_.ReferenceEnabled());
        EnableWindow(Option(kClicksOnly), options_.ClicksOnlyEnabled());
        EnableWindow(Option(kWindowSize), options_.WindowSizeEnabled());
        EnableRange(kActual, kQuadruple, options_.SpeedEnabled());
    }

    void OnCommand(int id, int notification) override {
        // The model follows every click before Ok; ShowCaptureDefaults discards its copy when the
        // dialog is cancelled.
        if (id >= kDoubleAlt && id <= kQuadruple) {
            ReadOptions();
            Enable();
            return;
        }
        if (id == kHelp) return OpenHelp(hwnd_, helpKeyword_);
        if (id == IDCANCEL) return EndModal();
        // A click sends 0 and an accelerator 1; other notifications from the Ok button are
        // ignored.
        if (id != kIdOk || notification > 1) return;
        ReadOptions();
        Accept();
        EndModal();
    }

    const char* helpKeyword_;
    HWND optionControls_[kOptionCount] = {};
};

class CaptureMacroWindow : public CaptureOptionsWindow {
public:
    explicit CaptureMacroWindow(CaptureMacroModel& model)
        : CaptureOptionsWindow(model.options, "Capture Macro"), model_(model) {}

    // Returns nullopt when the frame cannot be created or the dialog ends without Ok, because only
    // Accept sets request_.
    std::optional<DialogCaptureRequest> Run(HWND owner, WindowSystem& windows) {
        if (!CreateFrame(owner, "Capture Macro", {kClientWidth, 404})) return std::nullopt;
        AddControl("STATIC", "Nickname", SS_LEFT, At(12, 13, 60, 16), -1);
        nickname_ = AddControl("EDIT", model_.nickname, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, At(76, 10, 312, 22),
                               kNickname);
        // Limits the nickname to 50 characters.
        SendMessageA(nickname_, EM_LIMITTEXT, 50, 0);
        AddControl("STATIC", model_.hotKeyLabel, SS_LEFT, At(12, 40, 376, 16), -1);
        AddControl("STATIC", model_.hotLabel2, SS_LEFT, At(12, 58, 376, 16), -1);
        AddControl("STATIC", model_.hotLabel3, SS_LEFT, At(12, 76, 376, 16), -1);
        BuildOptions(100, false);
        BuildScope(286, model_.programScope);
        EnableWindow(global_, model_.globalEnabled);
        AddControl("STATIC", "Choose the program to start capturing in", SS_LEFT, At(12, 314, 376, 16), -1);
        programs_ = AddControl("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
                               At(12, 332, 376, 200), kProgramList);
        for (const std::string& title : model_.programs) ComboBoxAdd(programs_, title);
        // Selects the first program; with an empty list nothing is selected and Accept falls back
        // to index 0.
        SendMessageA(programs_, CB_SETCURSEL, 0, 0);
        BuildButtons(372, "&Start Capture", 150, 90);
        CentreOnScreen();
        RunModal(windows, false);
        return request_;
    }

private:
    // Keyboard focus starts in the nickname box.
    HWND FocusTarget() override { return nickname_; }

    void Accept() override {
        model_.nickname = HwndText(nickname_);
        model_.programScope = HwndChecked(program_);
        const LRESULT index = ComboBoxSelection(programs_);
        // No selection (CB_ERR) becomes index 0.
        model_.programIndex = index == CB_ERR ? 0 : static_cast<int>(index);
        // Built last, after every form field has been stored in the model.
        request_ = model_.Request();
    }

    CaptureMacroModel& model_;
    std::optional<DialogCaptureRequest> request_;
    HWND nickname_ = nullptr, programs_ = nullptr;
};

class CaptureDefaultsWindow : public CaptureOptionsWindow {
public:
    explicit CaptureDefaultsWindow(CaptureOptionsModel& options) : CaptureOptionsWindow(options, "Capture Defaults") {}

    // True only when Ok ended the dialog.
    bool Run(HWND owner, WindowSystem& windows) {
        if (!CreateFrame(owner, "Capture Defaults", {kClientWidth, 290})) return false;
        BuildOptions(10, true);
        prompt_ = Box("P&rompt on Capture", kPrompt, 12, 194, 200);
        HwndCheck(prompt_, options_.prompt);
        // The Program radio is checked exactly when global is off.
        BuildScope(220, !options_.global);
        BuildButtons(256, "&Ok", 172, 68);
        CentreOnScreen();
        RunModal(windows, false);
        return stored_;
    }

private:
    void Accept() override {
        options_.prompt = HwndChecked(prompt_);
        options_.global = HwndChecked(global_);
        stored_ = true;
    }

    bool stored_ = false;
    HWND prompt_ = nullptr;
};


}  // namespace

std::optional<DialogCaptureRequest> ShowCaptureMacro(HWND owner, WindowSystem& windows, CaptureMacroModel& model) {
    CaptureMacroWindow window(model);
    return window.Run(owner, windows);
}

bool ShowCaptureDefaults(HWND owner, WindowSystem& windows, Settings& settings) {
    // Works on a copy, so the settings stay untouched unless Ok is pressed.
    CaptureOptionsModel options = CaptureOptionsModel::FromSettings(settings);
    CaptureDefaultsWindow window(options);
    if (!window.Run(owner, windows)) return false;
    options.Apply(settings);
    return true;
}

std::vector<std::string> CaptureWindowTitles() { return VisibleWindowTitles(); }
