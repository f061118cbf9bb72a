#include "editor/window_dialogs.h"

#include <array>

#include "editor/line_conversion.h"
#include "editor/line_numbers.h"

namespace {

constexpr std::string_view kCurrent = "\"CURRENT\"";
constexpr std::string_view kNoTitle = "No Window title specified.  Please correct";

bool HasGreaterThan(std::string_view text) { return text.find('>') != std::string_view::npos; }

std::int32_t I32(long long v) { return static_cast<std::int32_t>(v); }

// The window part of a token, or the refusal for the title field.
std::optional<Refusal> WindowTarget(WindowChoice& window, int field, std::string& out) {
    window.winTitle = TrimBlanks(window.winTitle);
    if (window.currentWindow) {
        out = kCurrent;
        return std::nullopt;
    }
    if (window.winTitle.empty()) return Refusal{std::string(kNoTitle), field};
    if (HasGreaterThan(window.winTitle)) return Refusal{std::string(kNoGreaterThan), field};
    out = window.winTitle;
    return std::nullopt;
}

void LoadWindow(WindowChoice& window, const LineRecord& record) {
    window.currentWindow = record.currentWindow;
    window.winTitle = record.text;
}

}  // namespace

void ActivateDialogModel::Load(const LineRecord& record) {
    option = record.kind == 11   ? kLaunchOnly
             : record.kind == 34 ? kLaunchAct
             : record.kind == 33 ? kActiveLaunch
                                 : kActiveOnly;
    winTitle = record.text;
    progPath = record.text2;
    params = record.text3;
    delaySecs = record.kind == 33 || record.kind == 34 ? std::to_string(record.a) : "";
}

std::optional<Refusal> ActivateDialogModel::Ok(const PathChecks& paths) {
    result.clear();
    winTitle = TrimBlanks(winTitle);
    progPath = TrimBlanks(progPath);
    params = TrimBlanks(params);
    delaySecs = TrimBlanks(delaySecs);
    const bool waits = option == kLaunchAct || option == kActiveLaunch;
    if (option != kLaunchOnly) {
        if (winTitle.empty()) return Refusal{"No entry made for Window Title.  Please correct.", kWinTitle};
        if (HasGreaterThan(winTitle)) return Refusal{std::string(kNoGreaterThan), kWinTitle};
        // Before the program the title runs only to the next "<".
        if (waits && winTitle.find('<') != std::string::npos)
            return Refusal{"A \"<\" cannot be used in the window title here.  Please correct.", kWinTitle};
    }
    if (option == kActiveOnly) return Finish("<ACTIVATE:" + winTitle + ">", 10);
    const auto program = paths.ShortFilePath(progPath);
    if (!program) return Refusal{"Specified Path and Program does not exist.  Please correct.", kProgPath};
    if (HasGreaterThan(params)) return Refusal{std::string(kNoGreaterThan), kParams};
    const std::string launch = "<LAUNCH:" + *program + (params.empty() ? "" : "<PARAM>" + params) + ">";
    if (option == kLaunchOnly) return Finish(launch, 11);
    const auto delay = delaySecs.empty() ? std::optional<long long>(0) : WholeNumber(delaySecs);
    if (!delay || *delay < 0 || *delay > 99) return Refusal{"Value must be greater than zero.", kDelaySecs};
    const std::string head = option == kLaunchAct ? "<LAUNCHNO:" : "<LAUNCHYES:";
    return Finish(head + Padded(I32(*delay), 2) + winTitle + launch, option == kLaunchAct ? 34 : 33);
}

void SizeDialogModel::Load(const LineRecord& record) {
    position = record.kind == 17;
    LoadWindow(window, record);
    first = std::to_string(record.a);
    second = std::to_string(record.b);
}

std::optional<Refusal> SizeDialogModel::Ok() {
    result.clear();
    first = TrimBlanks(first);
    second = TrimBlanks(second);
    std::string target;
    if (auto refusal = WindowTarget(window, kWinTitle, target)) return refusal;
    const auto a = WholeNumber(first);
    const auto b = WholeNumber(second);
    if (position) {
        if (!a || *a < -9999 || *a > 99999) return Refusal{"Invalid left position specified.  Please correct.", kFirst};
        if (!b || *b < 0 || *b > 99999) return Refusal{"Invalid top position specified.  Please correct.", kSecond};
        return Finish("<WPOS2:" + Padded(I32(*a), 5) + "," + Padded(I32(*b), 5) + target + ">", 17);
    }
    if (!a || *a < 10 || *a > 9999)
        return Refusal{"Invalid width specified.  Width must be 10 or greater.  Please correct.", kFirst};
    if (!b || *b < 30 || *b > 9999)
        return Refusal{"Invalid height specified.  Height must be 30 or greater.  Please correct.", kSecond};
    return Finish("<WSIZE:" + Padded(I32(*a), 4) + "," + Padded(I32(*b), 4) + target + ">", 16);
}

namespace {
constexpr std::array<std::string_view, 7> kWindowHeads = {
    "<WMAX:", "<WMIN:", "<WRES:", "<WCLS:", "<WHIDE:", "<WSHOW:", "<WSHUT:"};
constexpr std::array<CommandKind, 7> kWindowKinds = {18, 19, 20, 21, 22, 23, 38};
}  // namespace

void WindowControlDialogModel::Load(const LineRecord& record) {
    for (std::size_t i = 0; i < kWindowHeads.size(); ++i)
        if (record.head == kWindowHeads[i]) option = static_cast<Option>(i);
    LoadWindow(window, record);
}

std::optional<Refusal> WindowControlDialogModel::Ok() {
    result.clear();
    std::string target;
    if (auto refusal = WindowTarget(window, kWinTitle, target)) return refusal;
    const auto i = static_cast<std::size_t>(option);
    return Finish(std::string(kWindowHeads[i]) + target + ">", kWindowKinds[i]);
}

const std::vector<std::string>& WaitDialogModel::KeyNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (char c = 'A'; c <= 'Z'; ++c) n.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) n.emplace_back(1, c);
        for (int f = 1; f <= 12; ++f) n.push_back("F" + std::to_string(f));
        for (const char* k : {"ESC", "TAB", "ENTER", "CTRL", "ALT", "SHIFT"}) n.emplace_back(k);
        return n;
    }();
    return names;
}

namespace {
struct WaitForm {
    std::string_view head;
    CommandKind kind;
};
constexpr std::array<WaitForm, 10> kWaitForms = {{{"<WAITWIN:", 93},
                                                  {"<WAITWLF:", 99},
                                                  {"<WAITPROG:", 100},
                                                  {"<WAITKEY:", 101},
                                                  {"<WAITTXTY:", 102},
                                                  {"<WAITLM:", 103},
                                                  {"<WAITRM:", 104},
                                                  {"<WAITMM:", 105},
                                                  {"<WAITPB>", 110},
                                                  {"<WAITTIME:", 111}}};
}  // namespace

void WaitDialogModel::Load(const LineRecord& record) {
    for (std::size_t i = 0; i < kWaitForms.size(); ++i)
        if (kWaitForms[i].kind == record.kind) option = static_cast<Option>(i);
    caseSensitive = record.head == "<WAITTXTY:";
    if (option == kWaitTime) {
        minutes = std::to_string(record.a / 60);
        seconds = std::to_string(record.a % 60);
        return;
    }
    waitIndefinitely = record.a == 0;
    waitMin = waitIndefinitely ? "" : std::to_string(record.a);
    winTitle = progName = theText = record.text;
    if (option == kWaitKey) {
        const auto key = WholeNumber(record.text);
        theKey = key && *key >= 0 && *key < static_cast<long long>(KeyNames().size()) ? static_cast<int>(*key) : -1;
    }
}

std::optional<Refusal> WaitDialogModel::Ok() {
    result.clear();
    for (std::string* text : {&waitMin, &winTitle, &progName, &theText, &minutes, &seconds}) *text = TrimBlanks(*text);
    const WaitForm& form = kWaitForms[static_cast<std::size_t>(option)];
    if (option == kWaitPlayBack) return Finish("<WAITPB>", 110);
    if (option == kWaitTime) {
        const auto m = WholeNumber(minutes);
        if (!m || *m < 0 || *m > 1666666) return Refusal{"Invalid Minutes specified.", kMinutes};
        const auto s = WholeNumber(seconds);
        if (!s || *s < 0 || *s > 59) return Refusal{"Invalid Seconds specified.", kSeconds};
        return Finish("<WAITTIME:" + Padded(I32(*m * 60 + *s), 8) + ">", 111);
    }
    long long limit = 0;
    if (!waitIndefinitely) {
        const auto m = WholeNumber(waitMin);
        if (!m || *m <= 0 || *m > 999) return Refusal{"Value must be greater than zero.", kWaitMin};
        limit = *m;
    }
    const std::string m = Padded(I32(limit), 3);
    std::string text;
    int field = 0;
    switch (option) {
        case kWaitTitle:
        case kWaitLose:
            if (winTitle.empty()) return Refusal{"No entry made for Window Title.  Please correct.", kWinTitle};
            text = winTitle, field = kWinTitle;
            break;
        case kWaitProg:
            if (progName.empty()) return Refusal{"No entry made for program name.  Please correct.", kProgName};
            text = progName, field = kProgName;
            break;
        case kWaitText:
            if (theText.empty()) return Refusal{"No text entered.  Please correct.", kTheText};
            text = theText, field = kTheText;
            break;
        case kWaitKey:
            if (theKey < 0 || theKey >= static_cast<int>(KeyNames().size()))
                return Refusal{"No key selected.  Please correct.", kTheKey};
            text = Padded(theKey, 2);
            break;
        default: return Finish(std::string(form.head) + m + ">", form.kind);
    }
    if (HasGreaterThan(text)) return Refusal{std::string(kNoGreaterThan), field};
    const std::string head = option == kWaitText && !caseSensitive ? "<WAITTXTN:" : std::string(form.head);
    return Finish(head + m + ":" + text + ">", form.kind);
}

void MouseDialogModel::Load(const LineRecord& record) {
    if (record.kind == 28) {
        option = record.head == "<WFW:" ? kWheelForward : kWheelBackward;
        numClicks = std::to_string(record.a);
    } else if (record.kind == 24) {
        option = kMove;
        target = record.head == "<MMS:"   ? kToScreen
                 : record.head == "<MMW:" ? kToWindow
                 : record.head == "<MMP:" ? kToPosition
                                          : kToCaret;
        xPos = std::to_string(record.a);
        yPos = std::to_string(record.b);
    } else {
        option = kButton;
        button = record.head;
    }
}

std::optional<Refusal> MouseDialogModel::Ok() {
    result.clear();
    xPos = TrimBlanks(xPos);
    yPos = TrimBlanks(yPos);
    numClicks = TrimBlanks(numClicks);
    switch (option) {
        case kButton: {
            const std::string token(button);
            std::vector<ScriptLine> lines;
            BuildTheScript(token, lines);
            if (lines.size() != 1) return Refusal{"These values cannot be written as a command.  Please correct.", 0};
            return Finish(token, lines[0].record.kind);
        }
        case kWheelForward:
        case kWheelBackward: {
            const auto n = WholeNumber(numClicks);
            if (!n || *n <= 0 || *n > 999)
                return Refusal{"Invalid number of wheel clicks specified.  Please correct.", kNumClicks};
            return Finish((option == kWheelForward ? "<WFW:" : "<WBW:") + Padded(I32(*n), 3) + ">", 28);
        }
        case kMove: break;
    }
    if (target == kToCaret) return Finish("<MMC>", 24);
    // Only a move from the last position goes left or up.
    const long long lowest = target == kToPosition ? -9999 : 0;
    const auto x = WholeNumber(xPos);
    if (!x || *x > 30000 || *x < lowest) return Refusal{"Invalid X Position specified.  Please correct.", kXPos};
    const auto y = WholeNumber(yPos);
    if (!y || *y > 30000 || *y < lowest) return Refusal{"Invalid Y Position specified.  Please correct.", kYPos};
    const std::string head = target == kToScreen ? "<MMS:" : target == kToWindow ? "<MMW:" : "<MMP:";
    return Finish(head + Padded(I32(*x), 5) + "," + Padded(I32(*y), 5) + ">", 24);
}
