/*
 * Checks how a print job's copies are shared out. PlanCopies decides how many copies the driver
 * makes and how many the program makes itself, and RepeatCopies expands a laid-out page list for
 * the program's share. PrinterChoice keeps the printer blocks chosen in one print dialog for the
 * next. The plan test also holds the product of the two shares to the count requested, where a
 * count of 0 means 1. The last test logs each block freed, showing that every block is freed
 * exactly once.
 */
#include "dialogs/print_copies.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <tuple>
#include <vector>

#include "dialogs/printer_choice.h"

namespace {

TEST(PrintCopies, EachCopyIsMadeOnceByTheDriverOrByTheProgram) {
    struct Row {
        const char* what;
        CopyRequest request;
        DriverCopying driver;
        int pages;
        CopyPlan plan;
    };
    // DriverCopying gives, in order, whether the settings carry a copy count, the most copies the
    // driver makes, and whether it collates. CopyRequest gives the count and whether to collate.
    const DriverCopying none{false, 1, false};
    const DriverCopying copiesOnly{true, 9999, false};
    const DriverCopying collating{true, 9999, true};
    const DriverCopying fewCopies{true, 2, true};
    // For example, {3, true} on copiesOnly with 2 pages needs collating the driver cannot do, so
    // the driver makes 1 copy and the program 3 whole copies. With 1 page, collating changes
    // nothing and the driver makes all 3. fewCopies makes at most 2, so a request for 3 falls to
    // the program.
    const std::vector<Row> rows = {
        {"one copy", {1, true}, collating, 3, {1, false, 1, true}},
        {"no count asked is one copy", {0, false}, collating, 1, {1, false, 1, true}},
        {"driver copies one page", {3, false}, copiesOnly, 1, {3, false, 1, true}},
        {"collating one page needs no collating driver", {3, true}, copiesOnly, 1, {3, false, 1, true}},
        {"driver copies uncollated pages", {3, false}, copiesOnly, 2, {3, false, 1, true}},
        {"driver that cannot collate: the program prints whole copies", {3, true}, copiesOnly, 2, {1, false, 3, true}},
        {"collating driver", {3, true}, collating, 2, {3, true, 1, true}},
        {"settings without a copy count", {4, true}, none, 2, {1, false, 4, true}},
        {"uncollated, the program repeats each page", {4, false}, none, 2, {1, false, 4, false}},
        {"more than the driver makes", {3, true}, fewCopies, 2, {1, false, 3, true}},
        {"as many as the driver makes", {2, true}, fewCopies, 2, {2, true, 1, true}},
    };
    for (const Row& row : rows) {
        const CopyPlan plan = PlanCopies(row.request, row.driver, row.pages);
        EXPECT_EQ(std::make_tuple(plan.driverCopies, plan.driverCollates, plan.programCopies, plan.programCollates),
                  std::make_tuple(row.plan.driverCopies, row.plan.driverCollates, row.plan.programCopies,
                                  row.plan.programCollates))
            << row.what;
        // Whoever makes them, the paper holds exactly the copies asked for.
        EXPECT_EQ(plan.driverCopies * plan.programCopies, std::max(row.request.copies, 1)) << row.what;
    }
}

// Three texts laid out as {page, x, y, text}: a and b on page 0, c on page 1.
std::vector<PrintedText> TwoPages() { return {{0, 1, 1, "a"}, {0, 1, 2, "b"}, {1, 1, 1, "c"}}; }

std::vector<std::pair<int, std::string>> PagesAndTexts(const std::vector<PrintedText>& layout) {
    std::vector<std::pair<int, std::string>> out;
    for (const PrintedText& text : layout) out.emplace_back(text.page, text.text);
    return out;
}

TEST(PrintCopies, TheProgramsCopiesFollowOneAnotherOrRepeatEachPage) {
    using Pages = std::vector<std::pair<int, std::string>>;
    // Pages 0 and 1 count as 2, and an empty list has no pages.
    EXPECT_EQ(PageCount(TwoPages()), 2);
    EXPECT_EQ(PageCount({}), 0);
    EXPECT_EQ(PagesAndTexts(RepeatCopies(TwoPages(), {1, false, 1, true})), (Pages{{0, "a"}, {0, "b"}, {1, "c"}}));
    // A driver making the copies gets the list once.
    EXPECT_EQ(PagesAndTexts(RepeatCopies(TwoPages(), {3, true, 1, true})), (Pages{{0, "a"}, {0, "b"}, {1, "c"}}));
    // Collated program copies repeat the whole list, with the second copy's pages numbered on from
    // the page count, so pages 0 and 1 become 2 and 3.
    EXPECT_EQ(PagesAndTexts(RepeatCopies(TwoPages(), {1, false, 2, true})),
              (Pages{{0, "a"}, {0, "b"}, {1, "c"}, {2, "a"}, {2, "b"}, {3, "c"}}));
    // Uncollated copies repeat each page in turn: page 0 becomes pages 0 and 1, and page 1 becomes
    // pages 2 and 3.
    EXPECT_EQ(PagesAndTexts(RepeatCopies(TwoPages(), {1, false, 2, false})),
              (Pages{{0, "a"}, {0, "b"}, {1, "a"}, {1, "b"}, {2, "c"}, {3, "c"}}));
    const auto repeated = RepeatCopies(TwoPages(), {1, false, 2, false});
    // Only the page changes; the second copy of b keeps x 1 and y 2.
    EXPECT_EQ(std::make_tuple(repeated[3].x, repeated[3].y), std::make_tuple(1, 2));
}

// A global memory block as the print dialogs see it: a number, and a log of the blocks freed.
struct FakeBlocks {
    std::vector<int> freed;
};
// Owns one block number. reset logs the number it held to the shared log before taking the new
// one, and release hands the number over without logging. The destructor resets, so every block
// still owned at the end of scope is logged once.
struct FakeOwner {
    // The shared log that reset writes to; it must point at a live FakeBlocks whenever an owner
    // holding a block is reset or destroyed.
    static inline FakeBlocks* blocks = nullptr;
    int h = 0;
    FakeOwner() = default;
    FakeOwner(const FakeOwner&) = delete;
    FakeOwner& operator=(const FakeOwner&) = delete;
    ~FakeOwner() { reset(); }
    int get() const { return h; }
    int release() { return std::exchange(h, 0); }
    void reset(int n = 0) {
        if (h) blocks->freed.push_back(h);
        h = n;
    }
};
struct FakeDialog {
    int hDevMode = 0;
    int hDevNames = 0;
};

TEST(PrintCopies, TheChosenPrinterIsKeptForTheNextDialogAndFreedOnce) {
    FakeBlocks blocks;
    FakeOwner::blocks = &blocks;
    {
        PrinterChoice<FakeOwner> choice;
        FakeDialog setup;
        // Nothing is held yet, so the first dialog gets no blocks.
        choice.Lend(setup);
        EXPECT_EQ(std::make_tuple(setup.hDevMode, setup.hDevNames), std::make_tuple(0, 0));
        setup.hDevMode = 11;  // the user chose a printer and its settings
        setup.hDevNames = 12;
        // TakeBack adopts the blocks the dialog chose without freeing anything.
        choice.TakeBack(setup);
        EXPECT_TRUE(blocks.freed.empty());

        FakeDialog print;
        choice.Lend(print);
        EXPECT_EQ(std::make_tuple(print.hDevMode, print.hDevNames), std::make_tuple(11, 12));
        // Lend released both blocks to the dialog, which owns them while it is open.
        EXPECT_EQ(std::make_tuple(choice.devMode.get(), choice.devNames.get()), std::make_tuple(0, 0));
        // The dialog replaced the settings block with one of its own and freed ours itself.
        print.hDevMode = 21;
        choice.TakeBack(print);
        EXPECT_TRUE(blocks.freed.empty());
        // The new settings block 21 is adopted and names block 12 is kept; the choice never frees
        // 11.
        EXPECT_EQ(std::make_tuple(choice.devMode.get(), choice.devNames.get()), std::make_tuple(21, 12));

        FakeDialog cancelled;
        choice.Lend(cancelled);
        choice.TakeBack(cancelled);  // Cancel leaves the blocks it was given
        EXPECT_EQ(std::make_tuple(choice.devMode.get(), choice.devNames.get()), std::make_tuple(21, 12));
    }
    // The owners are destroyed when the inner block ends, and sorting makes the check independent
    // of which of the two logs first.
    std::sort(blocks.freed.begin(), blocks.freed.end());
    EXPECT_EQ(blocks.freed, (std::vector<int>{12, 21}));
    // Clearing the static stops it pointing at this test's local once the test returns.
    FakeOwner::blocks = nullptr;
}

}  // namespace
