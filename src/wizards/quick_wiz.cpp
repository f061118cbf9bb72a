/*
 * DoQuickWiz runs one wizard while holding the claim of the macro file, then stores the record
 * that wizard filled. It checks the 500-macro limit, claims, runs, appends, joins a popup menu,
 * refreshes, releases and rebuilds the tray menus, in that order. Each failure after a successful
 * claim releases with false before returning. DoFirstTime runs the setup, then one follow-up
 * wizard for each ticked setup choice.
 */
#include "wizards/quick_wiz.h"

#include "core/message_box.h"
#include "wizards/wizard_kinds.h"

namespace {

// The table is indexed in FirstTimeChoice order. Name and Email both open kind 1, and CD play and
// pause both open kind 15.
constexpr FirstTimeFollowUp kFollowUps[kFirstTimeChoiceCount] = {
    {"This next wizard will allow you to paste text into a program. Use it to enter your name and address.", 1},
    {"This next wizard will allow you to paste text into a program. Use it to enter your E-Mail tagline.", 1},
    {"This next wizard will allow you to type a date and/or time into a program.", 6},
    {"This next wizard will allow you to automatically dial up a networking connection.  This is most often used "
     "to  connect to the Internet.",
     kDialUpWizard},
    {"This next wizard will allow you to toggle a network drive so that if it is not connected it will be and if "
     "it is connected, it won't be.",
     8},
    {"This next wizard will allow you to logoff the computer so that you can re-login with a clean start.", 9},
    {"This next wizard will allow you to play a music CD.", 15},
    {"This next wizard will allow you to pause a music CD.", 15},
    {"This next wizard will allow you to toggle between muting the sound off and on.", 17},
    {"This next wizard will allow you to choose a default Windows printer.", 14},
};

}  // namespace

bool DoQuickWiz(int kind, QuickWizHost& host, WizardOutcome* outcome) {
    // The setup adds no macro of its own, so a full file does not keep it from its options.
    if (kind != kFirstTimeSetup && host.Count() >= 500) {
        host.Boxes().Show("Error", kTooManyMacros);
        return false;
    }
    // A refused claim has already told the user, and there is nothing to release.
    if (!host.Claim()) return false;
    const WizardOutcome result = host.RunWizard(kind);
    // The outcome is copied before recordAdded is tested. The setup's choices therefore reach the
    // caller even though the setup adds no record.
    if (outcome != nullptr) *outcome = result;
    if (!result.recordAdded) {
        host.Release(false);
        return false;
    }
    // The capture wizard appends through the capture start; every other wizard appends the record
    // buffer directly.
    if (result.startCapture ? !host.StartCaptureAndAppend() : !host.AppendRecord()) {
        host.Release(false);
        host.Boxes().Show("Error", kAppendFailed);
        return false;
    }
    // After a successful append, Count() is the new macro's record number. A failed menu join only
    // shows a message, and the macro stays added.
    if (result.joinMenu > 0 && !host.AddToMenu(result.joinMenu, host.Count()))
        host.Boxes().Show("Error", kMenuJoinFailed);
    host.AfterAppend();
    host.Release(true);
    // The tray menus are also rebuilt whenever a menu was chosen, even when the join failed.
    if (result.trayMenusChanged || result.joinMenu > 0) host.RebuildTrayMenus();
    return true;
}

const FirstTimeFollowUp& FollowUpOf(FirstTimeChoice choice) { return kFollowUps[static_cast<int>(choice)]; }

// If the setup's claim is refused, `setup` keeps its all-false choices, so no follow-up opens.
void DoFirstTime(QuickWizHost& host, const std::function<bool()>& stop) {
    WizardOutcome setup;
    DoQuickWiz(kFirstTimeSetup, host, &setup);
    for (int i = 0; i < kFirstTimeChoiceCount; ++i) {
        // stop is consulted before every follow-up, the first included.
        if (stop && stop()) return;
        if (!setup.firstTimeChoices[static_cast<std::size_t>(i)]) continue;
        const FirstTimeFollowUp& next = kFollowUps[i];
        host.Boxes().Show("New Macro", next.message);
        // The follow-up message has already been shown, and then the dial-up wizard is skipped
        // with a warning.
        if (next.kind == kDialUpWizard && !host.DialUpAvailable()) {
            host.Boxes().Show("Warning", kDialUpMissing);
            continue;
        }
        DoQuickWiz(next.kind, host);
    }
}
