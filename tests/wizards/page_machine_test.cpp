/*
 * Checks the page order of each wizard kind. It covers both the fixed table PageSequence returns
 * and the path PageMachine takes through that table when activation, scope, task choices and the
 * bypass flag make it skip pages. A machine is built from a kind and a bypass flag, and Open
 * places it on its first page for the given values and context. After that, Move steps one shown
 * page at a time and returns false once it cannot go further. The helpers below record every page
 * visited, so a whole walk can be compared with one expected list.
 */
#include "wizards/page_machine.h"

#include <gtest/gtest.h>

#include <vector>

#include "wizards/wizard_kinds.h"
#include "wizard_fakes.h"

namespace {

// The pages a user sees going forward from the start to the last position.
std::vector<int> WalkForward(const WizardValues& v, const PageContext& c, bool bypass = false) {
    // The machine is local, so each walk starts fresh; AtLast is tested before Move, so the loop
    // stops at the final position without asking for a step past it.
    PageMachine m(v.kind, bypass);
    m.Open(v, c);
    std::vector<int> pages{m.CurrentPage()};
    while (!m.AtLast() && m.Move(Travel::Forward, v, c)) pages.push_back(m.CurrentPage());
    return pages;
}

// Takes the machine by reference so a caller can first drive it forward and then record the return
// trip from wherever it stands; the first entry is the current page, and the walk ends when Move
// refuses.
std::vector<int> WalkBack(PageMachine& m, const WizardValues& v, const PageContext& c) {
    std::vector<int> pages{m.CurrentPage()};
    while (m.Move(Travel::Backward, v, c)) pages.push_back(m.CurrentPage());
    return pages;
}

// Starts from the kind's defaults for the fixed test date, then overrides only the two values that
// decide which activation pages appear.
WizardValues Values(int kind, Activation a = Activation::HotKey, Scope s = Scope::AllPrograms) {
    WizardValues v = DefaultValues(kind, TestToday());
    v.activation = a;
    v.scope = s;
    return v;
}

TEST(PageSequence, EveryKindHasItsTable) {
    // The run of pages several kinds end with; a row built by withTail lists its own task pages
    // first and then this common run.
    const std::vector<int> tail = {2, 3, 7, 8, 37, 9, 10};
    auto withTail = [&](std::vector<int> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Row {
        int kind;
        std::vector<int> pages;
    };
    const std::vector<Row> rows = {
        {1, withTail({1, 14})},
        {4, withTail({1, 30, 31, 32, 33, 34})},
        {7, {1, 59, 60, 61, 3, 10, 62, 63}},
        {10, {1, 26, 3, 10}},
        {17, withTail({1, 43, 44, 45, 46})},
        {18,
         [&] {
             // Kind 18 adds page 73 after the common run, so its table ends one page past page 10.
             auto p = withTail({1, 71, 72});
             p.push_back(73);
             return p;
         }()},
        {25, {1, 50, 51, 52, 3, 10}},
        {27, withTail({1, 53, 54, 55, 56, 57, 58})},
        {28, {65, 70, 66, 67, 68, 69}},
    };
    for (const Row& row : rows) {
        const auto seq = PageSequence(row.kind);
        EXPECT_EQ(std::vector<int>(seq.begin(), seq.end()), row.pages) << "kind " << row.kind;
    }
    // Beyond the listed rows, every kind from 1 to 28 must at least have a non-empty table.
    for (int kind = 1; kind <= 28; ++kind) EXPECT_FALSE(PageSequence(kind).empty());
    EXPECT_EQ(KindInfo(1).title, "Type Text and Keystrokes");
    EXPECT_EQ(KindInfo(28).logo, "First Use");
}

TEST(PageMachine, ActivationChoicesSkipTheirPagesBothWays) {
    struct Row {
        Activation activation;
        Scope scope;
        bool menus;
        std::vector<int> forward;
    };
    const std::vector<Row> rows = {
        {Activation::HotKey, Scope::AllPrograms, false, {1, 14, 2, 3, 7, 10}},
        {Activation::HotKey, Scope::Window, true, {1, 14, 2, 3, 7, 8, 9, 10}},
        {Activation::TypeKey, Scope::Program, false, {1, 14, 2, 3, 7, 8, 10}},
        {Activation::Timed, Scope::Window, false, {1, 14, 2, 3, 10}},
        {Activation::None, Scope::Window, true, {1, 14, 2, 9, 10}},
        {Activation::None, Scope::AllPrograms, false, {1, 14, 2, 10}},
        {Activation::WindowTitle, Scope::Program, false, {1, 14, 2, 37, 10}},
    };
    // Each row is walked forward, then a second machine is driven to the end and walked back; the
    // back path must be the forward one reversed, so a page skipped going forward is skipped going
    // back too.
    for (const Row& row : rows) {
        const WizardValues v = Values(1, row.activation, row.scope);
        // In these rows page 9 appears exactly when the menus flag is set, and page 8 only with
        // HotKey or TypeKey activation in a scope other than AllPrograms.
        const PageContext c{row.menus};
        EXPECT_EQ(WalkForward(v, c), row.forward);
        PageMachine m(1, false);
        m.Open(v, c);
        while (!m.AtLast()) ASSERT_TRUE(m.Move(Travel::Forward, v, c));
        std::vector<int> back(row.forward.rbegin(), row.forward.rend());
        EXPECT_EQ(WalkBack(m, v, c), back);
    }
}

TEST(PageMachine, BypassOpensAtTheSecondPositionWithBackEnabled) {
    const WizardValues v = Values(1);
    // With bypass on, kind 1 opens past its first page, but that page stays reachable: Back is
    // enabled on page 14, and one step back lands on page 1, where Back turns off.
    PageMachine m(1, true);
    m.Open(v, {});
    EXPECT_EQ(m.CurrentPage(), 14);
    EXPECT_TRUE(m.BackEnabled());
    ASSERT_TRUE(m.Move(Travel::Backward, v, {}));
    EXPECT_EQ(m.CurrentPage(), 1);
    EXPECT_FALSE(m.BackEnabled());

    PageMachine setup(28, true);  // the setup always opens at its welcome page
    setup.Open(Values(28), {});
    EXPECT_EQ(setup.CurrentPage(), 65);
    EXPECT_FALSE(setup.BackEnabled());
}

TEST(PageMachine, FinishShowsOnlyAtTheLastPosition) {
    const WizardValues v = Values(1, Activation::None);
    PageMachine m(1, false);
    m.Open(v, {});
    EXPECT_FALSE(m.AtLast());
    // With Activation::None and an empty context the path is 1, 14, 2, 10; moving until Move
    // refuses must end on page 10, and only there does AtLast turn true.
    while (m.Move(Travel::Forward, v, {})) {}
    EXPECT_EQ(m.CurrentPage(), 10);
    EXPECT_TRUE(m.AtLast());
}

TEST(PageMachine, TaskPagesApplyByTheirChoice) {
    struct Row {
        int kind;
        int choice;
        int choice2;
        std::vector<int> taskPages;  // the pages before page 2
    };
    const std::vector<Row> rows = {
        {4, 0, 1, {1, 30, 31, 32}},      // launch
        {4, 1, 1, {1, 30, 34}},          // open a document
        {4, 2, 1, {1, 30, 33}},          // activate: no folder, no program
        {4, 3, 1, {1, 30, 31, 32, 33}},  // activate or launch
        {4, 4, 1, {1, 30, 31, 32, 33}},  // launch and activate
        {6, 0, 0, {1, 17, 18, 20}},      // date
        {6, 1, 0, {1, 17, 19}},          // time
        {6, 2, 0, {1, 17, 18, 20, 19}},  // both
        {12, 1, 0, {1, 27}},             // hang up
        {17, 0, 0, {1, 43, 46}},         // sound
        {17, 1, 0, {1, 43, 44}},         // audio
        {17, 2, 0, {1, 43, 45}},         // MIDI
        {20, 0, 0, {1, 35, 36}},         // top most window
        {20, 3, 0, {1, 35, 33, 36}},     // window of your choice
        {21, 0, 0, {1, 38, 39}},
        {21, 0, 1, {1, 38, 39, 40}},
        {27, 2, 0, {1, 53, 56, 58}},
    };
    for (const Row& row : rows) {
        WizardValues v = Values(row.kind);
        v.choice = row.choice;
        v.choice2 = row.choice2;
        std::vector<int> pages = WalkForward(v, {});
        // Cuts the walk at the first page 2, keeping only the task pages; if page 2 never appears,
        // find returns the end and nothing is cut.
        pages.resize(std::find(pages.begin(), pages.end(), 2) - pages.begin());
        EXPECT_EQ(pages, row.taskPages) << "kind " << row.kind << " choice " << row.choice;
    }
}

TEST(PageMachine, ReminderAndMenuWizardsKeepTheirFixedActivation) {
    // The kind 10 walk has page 3 but none of pages 2, 7, 8, 9 or 37, and its defaults already
    // carry Timed activation; kind 25's defaults walk straight from its task pages to 3 and 10.
    EXPECT_EQ(WalkForward(Values(10, Activation::Timed), {}), (std::vector<int>{1, 26, 3, 10}));
    EXPECT_EQ(DefaultValues(10, TestToday()).activation, Activation::Timed);
    EXPECT_EQ(WalkForward(DefaultValues(25, TestToday()), {}), (std::vector<int>{1, 50, 51, 52, 3, 10}));
    EXPECT_EQ(DefaultValues(25, TestToday()).iconName, "MENU");
}

}  // namespace
