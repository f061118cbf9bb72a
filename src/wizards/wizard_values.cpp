/*
 * Fills in a wizard's starting values, moves the capture options into and out of them, and
 * supplies the small text helpers the pages share. DefaultValues gives every kind the same daily
 * schedule dated today, then applies its per-kind choices. SetCaptureDefaults and CaptureChoiceOf
 * translate between the stored capture settings and the capture pages' choices.
 */
#include "wizards/wizard_values.h"

#include "core/settings.h"
#include "wizards/quick_wiz.h"
#include "wizards/wizard_kinds.h"

namespace {

// Page 3's schedule as a new timed macro starts: daily on working days at 1:00 AM.
SetScheduleModel DefaultSchedule(const LocalTime& today) {
    SetScheduleModel s;
    s.kind = SchedKind::Daily;
    s.hour = "1";
    s.minute = "00";
    s.pm = false;
    s.month = today.month;
    s.day = std::to_string(today.day);
    s.year = std::to_string(today.year);
    s.hourlyMinutes = "30";
    // The first five of the seven day flags are set and the last two are cleared.
    for (int i = 0; i < 7; ++i) s.days[i] = i < 5;
    s.weekday = 1;
    s.monthlyDay = std::to_string(today.day);
    s.otherMinutes = "30";
    s.timeOutMinutes = "10";
    return s;
}

}  // namespace

WizardValues DefaultValues(int kind, const LocalTime& today) {
    WizardValues v;
    v.kind = kind;
    v.schedule = DefaultSchedule(today);
    switch (kind) {
        case 4: v.choice2 = 1; break;  // program from the installed list
        case 6: v.choice = 2; break;   // date and time
        case 8:
            v.choice = 2;
            v.flag = true;
            break;  // toggle, permanent
        // Reminders start as timed macros. The capture and menu wizards start on a hot key for all
        // programs, and the menu also gets the MENU icon.
        case kReminderWizard: v.activation = Activation::Timed; break;
        case 15: v.number1 = "1"; break;
        case 24: v.number1 = "5"; break;
        case kCaptureWizard:
        case kMenuWizard:
            v.activation = Activation::HotKey;
            v.scope = Scope::AllPrograms;
            if (kind == kMenuWizard) v.iconName = "MENU";
            break;
        default: break;
    }
    return v;
}

void SetCaptureDefaults(WizardValues& v, const Settings& s) {
    v.flag = s.Capture.Keys != 0;
    v.captureAlt = s.Capture.DoubleAlt != 0;
    v.flag2 = s.Capture.Mouse != 0;
    const std::uint32_t relative = LoadLe32(s.Capture.RelativeToScreen);
    // Stored values outside 1 to 3 fall back to 1.
    v.captureRelative = relative >= 1 && relative <= 3 ? static_cast<int>(relative) : 1;
    v.captureClicksOnly = s.Capture.ClicksOnly != 0;
    // Page 61's order: as fast as possible, same, twice, four times, ten times, half.
    constexpr int kChoiceOfSpeed[] = {1, 1, 5, 2, 3};  // speed 1..4: same, half, twice, four times
    const std::uint32_t speed = LoadLe32(s.Capture.Speed);
    // A zero Time flag means choice 0. Otherwise, a stored speed of 1 to 4 maps through the table,
    // so 3 gives choice 2. Any other speed is read as 1.
    v.captureSpeedChoice = s.Capture.Time == 0 ? 0 : kChoiceOfSpeed[speed >= 1 && speed <= 4 ? speed : 1];
}

CaptureChoice CaptureChoiceOf(const WizardValues& v) {
    // This is the reverse mapping, indexed by page choice: choice 5 gives speed 2, and
    // out-of-range choices are read as choice 0.
    constexpr int kSpeedOfChoice[] = {1, 1, 3, 4, 5, 2};
    CaptureChoice c;
    c.keys = v.flag;
    c.mouse = v.flag2;
    c.doubleAlt = v.captureAlt;
    c.relativeTo = v.captureRelative;
    c.clicksOnly = v.captureClicksOnly;
    c.timing = v.captureSpeedChoice != 0;
    c.speed = kSpeedOfChoice[v.captureSpeedChoice >= 0 && v.captureSpeedChoice < 6 ? v.captureSpeedChoice : 0];
    c.programScope = v.captureProgramScope;
    c.hotKeyCode = v.hotKeyCode;
    c.targetTitle = v.listText;
    // The nickname is trimmed and cut to 50 characters.
    c.nickname = Trimmed(v.nickname).substr(0, 50);
    return c;
}

// Trims spaces only. For example, "  ab c " gives "ab c", and all-blank text gives "".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// True when the text has no '>', the character that closes a token.
bool FitsInToken(const std::string& text) { return text.find('>') == std::string::npos; }
