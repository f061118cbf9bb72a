#include "wizards/wizard_values.h"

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
        case 8: v.choice = 2; v.flag = true; break;  // toggle, permanent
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
