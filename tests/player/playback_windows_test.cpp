// Playback-window models and the presenter's one-at-a-time and showing rules.
#include <gtest/gtest.h>

#include <ostream>

#include "fakes/fake_window_system.h"
#include "player/playback_presenter.h"
#include "player/playback_window_models.h"
#include "player_rig.h"

namespace {

// A 65-character message makes a 57-high label: three steps of 19 (see MessageHeightSteps). The
// empty window's client height of 94 plus those 57 gives 151, the width stays 224, and the button
// sits 52 above the bottom edge, at 99.
TEST(PauseModelTest, SixtyFiveCharacterMessageMakesTheLabel57AndTheWindow151High) {
    PauseWindowModel pause;
    pause.message.assign(65, 'x');
    EXPECT_EQ(pause.MessageHeight(), 57);
    EXPECT_EQ(pause.ClientHeight(), 151);
    EXPECT_EQ(pause.ClientWidth(), 224);
    EXPECT_EQ(pause.ButtonTop(), 151 - 52);
}

// The label grows 19 at a time: 1 through 29 characters take one step and 30 take two, while an
// empty message takes none. That leaves the bare window at 94 high.
TEST(PauseModelTest, MessageHeightSteps) {
    EXPECT_EQ(PauseMessageHeight(0), 0);
    EXPECT_EQ(PauseMessageHeight(1), 19);
    EXPECT_EQ(PauseMessageHeight(29), 19);
    EXPECT_EQ(PauseMessageHeight(30), 38);
    PauseWindowModel empty;
    EXPECT_EQ(empty.ClientHeight(), 94);
}

// Only a real hot key is named in the caption; 89 shows as Alt+F6. The special HK_ values and the
// unknown 9999 all give the bare "Pause".
TEST(PauseModelTest, CaptionNamesARealHotKeyOnly) {
    EXPECT_EQ(PauseCaption(89), "Pause (Alt+F6)");
    for (std::uint16_t special : {HK_TIMED, HK_TYPEKEY, HK_WINDOWTITLE, HK_NONE})
        EXPECT_EQ(PauseCaption(special), "Pause");
    EXPECT_EQ(PauseCaption(9999), "Pause");
}

// Centred on 1024x768, the 224x94 window gives x = (1024 - 224) / 2 = 400 and y = (768 - 94) / 2 =
// 337. PauseOriginAt takes the vertical coordinate before the horizontal one, so (10, 20) gives x
// 20 and y 10. A 31-character message makes the window 94 + 38 = 132 high, so it moves up to 600 -
// 132 = 468 and left to 800 - 224 = 576.
TEST(PauseModelTest, Placement) {
    EXPECT_EQ(PauseCentredOrigin({1024, 768}).x, 400);
    EXPECT_EQ(PauseCentredOrigin({1024, 768}).y, 337);
    // Inside the screen: taken as it stands.
    EXPECT_EQ(PauseOriginAt({1024, 768}, 10, 20, 0).x, 20);
    EXPECT_EQ(PauseOriginAt({1024, 768}, 10, 20, 0).y, 10);
    // Too low or too far right: moved up and left by the window's size.
    EXPECT_EQ(PauseOriginAt({800, 600}, 999, 999, 31).y, 600 - (94 + 38));
    EXPECT_EQ(PauseOriginAt({800, 600}, 999, 999, 31).x, 800 - 224);
}

// At 144 DPI the window is half as large again: centred and kept on the screen by that size.
TEST(PauseModelTest, PlacementFollowsTheScaledSize) {
    // Three models cover the three placement kinds: centred, pushed back from the corner, and
    // taken as given.
    PauseWindowModel centred;
    centred.origin = PauseCentredOrigin({1024, 768});
    centred.centred = true;
    PauseWindowModel low;
    low.message = std::string(31, 'm');
    low.origin = PauseOriginAt({800, 600}, 999, 999, low.message.size());
    PauseWindowModel inside;
    inside.origin = PauseOriginAt({1024, 768}, 10, 20, 0);

    for (const PauseWindowModel* model : {&centred, &low, &inside}) {
        // The low model's origin was worked out against an 800x600 screen, so it is rescaled
        // against that screen too. At 96 DPI every origin comes back unchanged.
        const Point at96 = ScaledPauseOrigin(*model, model == &low ? Point{800, 600} : Point{1024, 768}, {96});
        EXPECT_EQ(at96.x, model->origin.x);
        EXPECT_EQ(at96.y, model->origin.y);
    }
    // At 144 DPI the window is 224 * 1.5 = 336 wide and 94 * 1.5 = 141 high. Centring it gives 344
    // and 313, since 627 / 2 is truncated.
    const Point c = ScaledPauseOrigin(centred, {1024, 768}, {144});
    EXPECT_EQ(c.x, (1024 - 336) / 2);
    EXPECT_EQ(c.y, (768 - 141) / 2);
    // The low window is 132 * 1.5 = 198 high, so it is pulled back to 600 - 198 = 402 and 800 -
    // 336 = 464.
    const Point l = ScaledPauseOrigin(low, {800, 600}, {144});
    EXPECT_EQ(l.x, 800 - 336);
    EXPECT_EQ(l.y, 600 - 198);
    const Point i = ScaledPauseOrigin(inside, {1024, 768}, {144});
    EXPECT_EQ(i.x, 20);
    EXPECT_EQ(i.y, 10);
}

// (1024 - 241) / 2 = 391.5 and (768 - 159) / 2 = 304.5 are both cut down to 391 and 304.
TEST(CentredOriginTest, TruncatesTowardZero) {
    EXPECT_EQ(CentredOrigin({1024, 768}, {241, 159}).x, 391);
    EXPECT_EQ(CentredOrigin({1024, 768}, {241, 159}).y, 304);
    // A window wider than the screen: (200 - 235) / 2 is -17, not -18.
    EXPECT_EQ(CentredOrigin({200, 100}, {235, 130}).x, -17);
    // (100 - 130) / 2 is -15 exactly.
    EXPECT_EQ(CentredOrigin({200, 100}, {235, 130}).y, -15);
}

// One parse case: the typed text, and the count it should yield, with nullopt meaning the text is
// refused.
struct CountCase {
    const char* text;
    std::optional<std::uint16_t> count;
};

// Readable names in test listings instead of the bytes of the case.
[[maybe_unused]] void PrintTo(const CountCase& c, std::ostream* os) { *os << c.text; }

class RepeatPromptTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RepeatPromptTest, AcceptsOnlyACount) { EXPECT_EQ(ParseRepeatCount(GetParam().text), GetParam().count); }

// Blanks around the number and a leading plus are accepted, and 9999 passes. Empty or blank text,
// an inner space, a minus, a decimal point and 65536 (past uint16_t) are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, RepeatPromptTest,
                         ::testing::Values(CountCase{"abc", std::nullopt}, CountCase{"0", 0}, CountCase{" 12 ", 12},
                                           CountCase{"9999", 9999}, CountCase{"", std::nullopt},
                                           CountCase{"   ", std::nullopt}, CountCase{"1 2", std::nullopt},
                                           CountCase{"-1", std::nullopt}, CountCase{"+7", 7},
                                           CountCase{"1.5", std::nullopt}, CountCase{"65536", std::nullopt}));

TEST(RepeatPromptTest, ErrorTexts) {
    // The texts must match exactly, including the two spaces before "Please".
    EXPECT_EQ(kRepeatPromptErrorTitle, "Error");
    EXPECT_EQ(kRepeatPromptErrorText, "Invalid numeric value entered.  Please Correct");
}

//--- presenter

class RecordingViews : public PlaybackViews {
public:
    // One entry per window shown, with its title or caption, plus "resume" when a pause is
    // resumed.
    std::vector<std::string> log;
    // Runs at most once, inside the next Show, so a test can act while that window counts as open.
    std::function<void()> inside;  // runs while a window is "open"
    // What the repeat prompt answers.
    std::uint16_t promptCount = 3;
    // What ShowPause answers.
    bool resume = true;

    void ShowMessage(const MessageWindowModel& m) override { Show("message " + m.title + ": " + m.text); }
    void ShowText(const TextWindowModel& m) override { Show("text " + m.header + ": " + m.text); }
    std::uint16_t ShowRepeatPrompt() override {
        Show("prompt");
        return promptCount;
    }
    bool ShowPause(const PauseWindowModel& m) override {
        Show("pause " + m.caption);
        return resume;
    }
    void ResumePause() override { log.push_back("resume"); }

private:
    void Show(const std::string& what) {
        log.push_back(what);
        if (inside) {
            // The hook is moved out and cleared before it runs. A nested Show from inside it
            // therefore finds nothing to run, and does not recurse.
            auto once = std::move(inside);
            inside = nullptr;
            once();
        }
    }
};

struct PresenterRig {
    RecordingViews views;
    FakeApplicationWindows application;
    FakeWindowSystem windows;
    Settings settings{};
    bool inPause = false;
    // inPause is handed to the presenter, and the pause test reads the value the presenter sets in
    // it.
    PlaybackPresenter presenter{views, application, windows, settings, true, inPause};
};

// While the first message is open, messageOpen is set and a second DoAMessage returns without
// showing anything. Once the first closes the flag is clear again, so a third message shows.
TEST(PresenterTest, SecondMessageWhileOneIsOpenReturnsAtOnce) {
    PresenterRig rig;
    bool flagWhileOpen = false;
    rig.views.inside = [&] {
        flagWhileOpen = rig.presenter.Flags().messageOpen;
        rig.presenter.DoAMessage("Second", "not shown");
    };
    rig.presenter.DoAMessage("First", "shown");
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_EQ(rig.views.log, std::vector<std::string>{"message First: shown"});
    EXPECT_FALSE(rig.presenter.Flags().messageOpen);
    rig.presenter.DoAMessage("Third", "shown again");
    EXPECT_EQ(rig.views.log.back(), "message Third: shown again");
}

// A second text window is refused while one is open, but a message may still show over it.
TEST(PresenterTest, TextWindowIsRefusedWhileOneIsOpenButAMessageMayShow) {
    PresenterRig rig;
    rig.views.inside = [&] {
        rig.presenter.MyMessage("Again", "no");
        rig.presenter.DoAMessage("Warning", "yes");
    };
    // The hook runs while this text window is open.
    rig.presenter.MyMessage("Header", "Body");
    EXPECT_EQ(rig.views.log, (std::vector<std::string>{"text Header: Body", "message Warning: yes"}));
}

// With the editor in front and the program minimized, the main window is restored and hidden
// before the message and shown again after it. Focus then goes back to the editor with "attach".
TEST(PresenterTest, MainWindowStepsAsideAndTheForegroundComesBack) {
    PresenterRig rig;
    const WindowId editor = rig.windows.AddWindow("Editor", "EDIT.EXE");
    rig.windows.foreground = editor;
    rig.application.minimized = true;
    rig.presenter.DoAMessage("Warning", "text");
    EXPECT_EQ(rig.application.log, (std::vector<std::string>{"restore", "hide main", "show main"}));
    EXPECT_EQ(rig.windows.log, std::vector<std::string>{"focus " + std::to_string(editor) + " attach"});
}

// Mode 0 sets UseTray and mode 1 sets UseHide. Either way the taskbar window is shown and hidden
// around the prompt, no focus is moved, and the views' answer of 3 is passed through.
TEST(PresenterTest, TrayOrHiddenModeUsesTheTaskbarWindow) {
    for (int mode = 0; mode < 2; ++mode) {
        PresenterRig rig;
        (mode == 0 ? rig.settings.UseTray : rig.settings.UseHide) = 1;
        const std::uint16_t count = rig.presenter.DoRepPrompt();
        EXPECT_EQ(count, 3);
        EXPECT_EQ(rig.application.log, (std::vector<std::string>{"show taskbar", "hide taskbar"}));
        EXPECT_TRUE(rig.windows.log.empty());
    }
}

// inPause is true while the pause window shows. A ResumePause from inside reaches the views and
// leaves inPause false, and ShowPause returns the views' true.
TEST(PresenterTest, PauseSetsInPauseWhileShownAndCanBeResumedFromOutside) {
    PresenterRig rig;
    bool inPauseWhileShown = false;
    rig.views.inside = [&] {
        inPauseWhileShown = rig.inPause;
        rig.presenter.ResumePause();
    };
    PauseWindowModel model;
    EXPECT_TRUE(rig.presenter.ShowPause(model));
    EXPECT_TRUE(inPauseWhileShown);
    EXPECT_FALSE(rig.inPause);
    EXPECT_EQ(rig.views.log, (std::vector<std::string>{"pause Pause", "resume"}));
    // Without a pause there is nothing to resume.
    rig.presenter.ResumePause();
    EXPECT_EQ(rig.views.log.size(), 2u);
}

}  // namespace
