/*
 * Drives DoQuickWiz and DoFirstTime against a scripted host, checks the exact order of host calls,
 * then tests the first-use settings model. DoQuickWiz is expected to claim the host, run one
 * wizard, and store a record when the outcome reports one. It then refreshes, releases with a
 * changed or unchanged flag, and rebuilds the tray menus after the release when the outcome asks.
 * DoFirstTime runs the setup wizard and then one follow-up wizard per ticked choice, with a
 * message box before each. FakeHost logs every call as a string, so whole sequences can be
 * compared.
 */
#include "wizards/quick_wiz.h"

#include <gtest/gtest.h>

#include <deque>

#include "fakes/fake_message_boxes.h"
#include "core/short_string.h"
#include "wizards/first_time_setup.h"

namespace {

// A main window whose wizards answer from a script of outcomes.
class FakeHost : public QuickWizHost {
public:
    // Record count the host reports; AppendRecord and StartCaptureAndAppend raise it, so a test
    // can see whether a record was stored.
    int count = 0;
    bool claimRefused = false;
    bool appendFails = false;
    bool dialUp = true;
    // Outcomes handed out in order, one per RunWizard call; once the queue is empty RunWizard
    // returns a default outcome, which the tests treat as a cancel.
    std::deque<WizardOutcome> outcomes;
    std::vector<std::string> log;
    FakeMessageBoxes boxes;

    int Count() override { return count; }
    bool Claim() override {
        log.push_back("claim");
        return !claimRefused;
    }
    void Release(bool changed) override { log.push_back(changed ? "release changed" : "release unchanged"); }
    WizardOutcome RunWizard(int kind) override {
        log.push_back("wizard " + std::to_string(kind));
        if (outcomes.empty()) return {};
        WizardOutcome o = outcomes.front();
        outcomes.pop_front();
        return o;
    }
    bool AppendRecord() override {
        // A failed append leaves both count and log untouched, so a test can tell it apart from a
        // success.
        if (appendFails) return false;
        ++count;
        log.push_back("append");
        return true;
    }
    bool AddToMenu(int menu, int record) override {
        // In the popup test the record number logged here equals the count just after the append
        // (6 becomes 7), showing the new macro is the one joined to the menu.
        log.push_back("menu " + std::to_string(menu) + " + " + std::to_string(record));
        return true;
    }
    bool StartCaptureAndAppend() override {
        ++count;
        log.push_back("capture and append");
        return true;
    }
    void AfterAppend() override { log.push_back("refresh"); }
    void RebuildTrayMenus() override { log.push_back("tray"); }
    bool DialUpAvailable() override { return dialUp; }
    MessageBoxes& Boxes() override { return boxes; }
};

// Outcome reporting a stored record; joinMenu 0 produces no menu call in the logs, and tray asks
// for the tray menus to be rebuilt.
WizardOutcome Added(int joinMenu = 0, bool tray = false) {
    WizardOutcome o;
    o.recordAdded = true;
    o.joinMenu = joinMenu;
    o.trayMenusChanged = tray;
    return o;
}

TEST(DoQuickWiz, AddsTheRecordUnderTheClaim) {
    FakeHost host;
    // With 499 records, the first run succeeds and reaches 500; the next call must be refused
    // before Claim, with the too-many-macros error.
    host.count = 499;
    host.outcomes = {Added()};
    EXPECT_TRUE(DoQuickWiz(1, host));
    EXPECT_EQ(host.count, 500);
    EXPECT_EQ(host.log, (std::vector<std::string>{"claim", "wizard 1", "append", "refresh", "release changed"}));

    host.log.clear();
    EXPECT_FALSE(DoQuickWiz(1, host));  // the 501st is refused before the wizard opens
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(host.boxes.shown.back(), std::string("Error: ") + kTooManyMacros);
}

TEST(DoQuickWiz, CaptureWizardStartsTheCaptureInsteadOfAPlainAppend) {
    FakeHost host;
    WizardOutcome capture = Added();
    capture.startCapture = true;
    host.outcomes = {capture};
    // With startCapture set, the capture call takes the place of the append, but the refresh and
    // the changed release still follow in the same order.
    EXPECT_TRUE(DoQuickWiz(7, host));
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"claim", "wizard 7", "capture and append", "refresh", "release changed"}));
}

TEST(DoQuickWiz, CancelReleasesUnchanged) {
    FakeHost host;
    // No outcome is scripted, so the wizard returns the default outcome and nothing is appended.
    EXPECT_FALSE(DoQuickWiz(3, host));
    EXPECT_EQ(host.count, 0);
    EXPECT_EQ(host.log, (std::vector<std::string>{"claim", "wizard 3", "release unchanged"}));
}

TEST(DoQuickWiz, RefusedClaimOpensNoWizard) {
    FakeHost host;
    host.claimRefused = true;
    EXPECT_FALSE(DoQuickWiz(1, host));
    // A refused claim ends the run at once: no wizard and no release are logged.
    EXPECT_EQ(host.log, (std::vector<std::string>{"claim"}));
}

TEST(DoQuickWiz, FailedAppendLeavesCountAndTellsTheUser) {
    FakeHost host;
    host.count = 4;
    host.appendFails = true;
    // The outcome asks for menu 2, but because the append fails, no menu call happens; the release
    // is unchanged, the count stays 4 and an error box is shown.
    host.outcomes = {Added(2)};
    EXPECT_FALSE(DoQuickWiz(1, host));
    EXPECT_EQ(host.count, 4);
    EXPECT_EQ(host.log.back(), "release unchanged");
    EXPECT_EQ(host.boxes.shown.back(), std::string("Error: ") + kAppendFailed);
}

TEST(DoQuickWiz, ChosenPopupMenuGetsTheNewMacroAndTrayIsRebuilt) {
    FakeHost host;
    host.count = 6;
    host.outcomes = {Added(2), Added(0, true)};
    EXPECT_TRUE(DoQuickWiz(1, host));
    // The tray rebuild comes after the release, not before it.
    EXPECT_EQ(host.log, (std::vector<std::string>{"claim", "wizard 1", "append", "menu 2 + 7", "refresh",
                                                  "release changed", "tray"}));
    host.log.clear();
    // The second scripted outcome, with trayMenusChanged set, belongs to this kind 25 run.
    EXPECT_TRUE(DoQuickWiz(25, host));
    EXPECT_EQ(host.log.back(), "tray");
}

TEST(DoFirstTime, RunsOneWizardPerChoiceAndGoesOnAfterACancel) {
    FakeHost host;
    // Without dial-up, the Dial choice still gets its message but then a warning instead of a
    // wizard, so no wizard is logged for it.
    host.dialUp = false;
    WizardOutcome setup;
    setup.firstTimeChoices[static_cast<int>(FirstTimeChoice::Email)] = true;
    setup.firstTimeChoices[static_cast<int>(FirstTimeChoice::Dial)] = true;
    setup.firstTimeChoices[static_cast<int>(FirstTimeChoice::Logoff)] = true;
    setup.firstTimeChoices[static_cast<int>(FirstTimeChoice::Print)] = true;
    host.outcomes = {setup, WizardOutcome{}, Added()};  // Email cancelled, Logoff added
    DoFirstTime(host);
    std::vector<std::string> wizards;
    for (const auto& l : host.log)
        if (l.rfind("wizard", 0) == 0) wizards.push_back(l);
    // Email opens kind 1, Logoff kind 9 and Print kind 14; Print's run finds the script empty and
    // counts as a cancel, leaving one stored record.
    EXPECT_EQ(wizards, (std::vector<std::string>{"wizard 28", "wizard 1", "wizard 9", "wizard 14"}));
    EXPECT_EQ(host.count, 1);
    const std::vector<std::string> expected = {
        std::string("New Macro: ") + FollowUpOf(FirstTimeChoice::Email).message,
        std::string("New Macro: ") + FollowUpOf(FirstTimeChoice::Dial).message,
        "Warning: Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not "
        "been installed.  Missing RASAPI32.DLL",
        std::string("New Macro: ") + FollowUpOf(FirstTimeChoice::Logoff).message,
        std::string("New Macro: ") + FollowUpOf(FirstTimeChoice::Print).message,
    };
    // One "New Macro:" box precedes each ticked choice in order, and the dial-up warning comes
    // right after Dial's.
    EXPECT_EQ(host.boxes.shown, expected);
}

TEST(DoFirstTime, StopsOnceTheProgramEnds) {
    FakeHost host;
    WizardOutcome setup;
    setup.firstTimeChoices.fill(true);
    host.outcomes = {setup};
    int asked = 0;
    // The predicate turns true on its third call; by then two follow-ups, both kind 1, have run
    // and no more start.
    DoFirstTime(host, [&] { return ++asked > 2; });
    std::vector<std::string> wizards;
    for (const auto& l : host.log)
        if (l.rfind("wizard", 0) == 0) wizards.push_back(l);
    EXPECT_EQ(wizards, (std::vector<std::string>{"wizard 28", "wizard 1", "wizard 1"}));
}

TEST(DoFirstTime, SetupIsNotRefusedByAFullFile) {
    FakeHost host;
    // Even with 500 records, the setup wizard is the second logged call, right after the claim.
    host.count = 500;
    DoFirstTime(host);
    EXPECT_EQ(host.log.at(1), "wizard 28");
}

TEST(FirstTimeSetup, FinishWritesTheSettings) {
    Settings s{};
    s.FirstUse = 1;
    s.UseHide = 1;
    // With FirstUse set to 1, the model starts with doNotShow false.
    FirstTimeSetupModel m = FirstTimeSetupModel::FromSettings(s);
    EXPECT_FALSE(m.doNotShow);
    // Turning usePrefix off shows up as UseSuffix 1 after Apply.
    m.usePrefix = false;
    // From this padded value only ";;" reaches PrefixKeys.
    m.prefix = " ;;x ";
    m.caseSensitive = true;
    m.solitaryUsage = true;
    m.captureKeys = true;
    m.captureMouse = true;
    m.relativeTo = 3;
    m.clicksOnly = true;
    m.captureTiming = true;
    m.speed = 4;
    m.networkMode = true;
    m.useTray = true;
    EXPECT_TRUE(m.Apply(s));  // network mode turned on: the sync file must be attached
    EXPECT_EQ(s.UseSuffix, 1);
    EXPECT_EQ(ReadShortString(s.PrefixKeys), ";;");
    EXPECT_EQ(s.CaseSensitive, 1);
    EXPECT_EQ(s.SolitaryUsage, 1);
    EXPECT_EQ(s.Capture.Keys, 1);
    EXPECT_EQ(s.Capture.Mouse, 1);
    EXPECT_EQ(s.Capture.ClicksOnly, 1);
    EXPECT_EQ(s.Capture.Time, 1);
    // These two values are stored as little-endian 32-bit fields and read back with LoadLe32.
    EXPECT_EQ(LoadLe32(s.Capture.RelativeToScreen), 3u);
    EXPECT_EQ(LoadLe32(s.Capture.Speed), 4u);
    EXPECT_EQ(s.NetworkMode, 1);
    // Turning network mode on also turns AutoSync on, with SyncMinutes set to 10.
    EXPECT_EQ(s.AutoSync, 1);
    EXPECT_EQ(s.SyncMinutes, 10);
    EXPECT_EQ(s.UseTray, 1);
    // UseHide, set to 1 before Apply, comes back 0.
    EXPECT_EQ(s.UseHide, 0);

    m.networkMode = false;
    // Turning network mode off makes Apply return false and clears both sync values.
    EXPECT_FALSE(m.Apply(s));
    EXPECT_EQ(s.SyncMinutes, 0);
    EXPECT_EQ(s.AutoSync, 0);
}

TEST(FirstTimeSetup, PrefixCheck) {
    FirstTimeSetupModel m;
    // Empty, space-only, ";;" and "ab" all pass, so CheckPrefix returns nothing for them.
    for (const char* ok : {"", "  ", ";;", "ab"}) {
        m.prefix = ok;
        EXPECT_FALSE(m.CheckPrefix()) << ok;
    }
    // A double quote makes CheckPrefix return a problem whose message starts with the
    // invalid-characters text.
    m.prefix = "a\"";
    ASSERT_TRUE(m.CheckPrefix());
    EXPECT_EQ(m.CheckPrefix()->message.rfind("The Prefix Keys has invalid characters in it.", 0), 0u);
}

}  // namespace
