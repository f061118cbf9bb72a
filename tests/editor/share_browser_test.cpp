/*
 * Drives ShareBrowserModel against a FakeNetworkResources tree and FakeMessageBoxes to check how
 * opening, closing and picking rows shapes the listed rows, the lookups made and the boxes shown.
 * Each test calls Fill first, then Activate with row indexes standing for double-clicks. It may
 * then set selected and call Ok, and finally calls Apply on a path string. The fake records each
 * lookup in asked, a name placed in failing makes that lookup fail, and the boxes record each text
 * shown. Row indexes count the rows visible at that moment, so they shift as containers open and
 * close.
 */
#include <gtest/gtest.h>

#include "editor/share_browser.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_network_resources.h"

namespace {

using F = FakeNetworkResources;

// Lan > WORKGROUP > \\ALPHA (DOCS, MUSIC) and \\BETA (no shares).
F Office() {
    F network;
    network.holds[""] = {F::Container("Lan")};
    network.holds["Lan"] = {F::Container("WORKGROUP")};
    network.holds["WORKGROUP"] = {F::Container("\\\\ALPHA"), F::Container("\\\\BETA")};
    network.holds["\\\\ALPHA"] = {F::Share("\\\\ALPHA\\DOCS"), F::Share("\\\\ALPHA\\MUSIC")};
    return network;
}

TEST(ShareBrowser, OpeningContainersListsWhatTheyHoldBelowThem) {
    F network = Office();
    FakeMessageBoxes boxes;
    ShareBrowserModel model;
    // Fill makes only the top-level lookup, so row 0 is Lan, still closed.
    ASSERT_TRUE(model.Fill(network, boxes));
    // Opening a container returns false, since it does not end the dialog. The new rows appear
    // just under the activated row, which makes rows 1 and 2 WORKGROUP and then \\ALPHA.
    EXPECT_FALSE(model.Activate(0, network, boxes));
    EXPECT_FALSE(model.Activate(1, network, boxes));
    EXPECT_FALSE(model.Activate(2, network, boxes));
    // Each level indents four more spaces. A container shows "- " when open and "+ " when closed,
    // and a share has two blank columns in that place. So DOCS, three levels down, starts at
    // column 3 × 4 + 2 = 14.
    EXPECT_EQ(model.RowTexts(), (std::vector<std::string>{"- Lan", "    - WORKGROUP", "        - \\\\ALPHA",
                                                          "              \\\\ALPHA\\DOCS",
                                                          "              \\\\ALPHA\\MUSIC", "        + \\\\BETA"}));
    // Each container is asked for through its own name and network.
    EXPECT_EQ(network.asked, (std::vector<std::string>{"", "Lan|Lan", "WORKGROUP|Lan", "\\\\ALPHA|Lan"}));
    // No box is shown while every opened container holds something.
    EXPECT_TRUE(boxes.shown.empty());
    // Closing a container takes everything below it away, however deep.
    model.Activate(1, network, boxes);
    EXPECT_EQ(model.RowTexts(), (std::vector<std::string>{"- Lan", "    + WORKGROUP"}));
}

// One pick scenario. Rows are double-clicked in order; then, unless the dialog already ended or
// selectedAtOk is -2, that row is selected and OK is pressed. The remaining fields give the
// expected end, the OK message and the final field text.
struct PickCase {
    const char* name;
    std::vector<int> doubleClicks;  // rows, in order
    int selectedAtOk;               // -2: the dialog is cancelled instead
    bool okEnds;
    // Expected refusal message from Ok. It is empty both when Ok accepts and when it refuses
    // silently, as on a container.
    const char* refusal;
    const char* path;  // the network path field afterwards
};

class SharePickTest : public testing::TestWithParam<PickCase> {};

TEST_P(SharePickTest, OnlyAPickedShareFillsTheNetworkPath) {
    const PickCase& c = GetParam();
    F network = Office();
    FakeMessageBoxes boxes;
    ShareBrowserModel model;
    ASSERT_TRUE(model.Fill(network, boxes));
    bool ended = false;
    // Activate runs before the ||, so every listed row is still activated, and ended stays true
    // once any of them has ended the dialog.
    for (int row : c.doubleClicks) ended = model.Activate(row, network, boxes) || ended;
    // A value of -1 means no row is selected, which Ok refuses with a message; -2 skips OK
    // altogether, standing for Cancel.
    if (c.selectedAtOk != -2 && !ended) {
        model.selected = c.selectedAtOk;
        const auto refusal = model.Ok(network, boxes);
        // Ok returns no refusal exactly when the dialog ends.
        EXPECT_EQ(!refusal.has_value(), c.okEnds);
        EXPECT_EQ(refusal.value_or(Refusal{}).message, c.refusal);
        ended = !refusal.has_value();
    }
    // The field starts with an older path so that a case that picks nothing can show it untouched.
    std::string path = "\\\\OLD\\PATH";
    // Applied however the dialog ended: what was not picked must not reach the field.
    model.Apply(path);
    EXPECT_EQ(ended, c.okEnds);
    EXPECT_EQ(path, c.path);
}

// After rows 0, 1 and 2 are opened, the rows are Lan, WORKGROUP, \\ALPHA, DOCS and MUSIC, so row 4
// is MUSIC and row 3 is DOCS. After only 0 and 1, row 2 is the closed container \\ALPHA.
INSTANTIATE_TEST_SUITE_P(
    Picks, SharePickTest,
    testing::Values(PickCase{"DoubleClickOnShare", {0, 1, 2, 4}, -2, true, "", "\\\\ALPHA\\MUSIC"},
                    PickCase{"OkOnSelectedShare", {0, 1, 2}, 3, true, "", "\\\\ALPHA\\DOCS"},
                    // OK on a container opens it and the dialog stays, silently.
                    PickCase{"OkOnContainer", {0, 1}, 2, false, "", "\\\\OLD\\PATH"},
                    PickCase{
                        "OkWithNothingSelected", {}, -1, false, "No network share has been selected.", "\\\\OLD\\PATH"},
                    PickCase{"Cancelled", {0, 1, 2}, -2, false, "", "\\\\OLD\\PATH"}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Top level for an empty network. The Fails case still holds Lan, which shows that a failed lookup
// wins over a non-empty list.
struct EmptyCase {
    const char* name;
    bool topFails;
    std::vector<NetworkResource> top;
};

class EmptyNetworkTest : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyNetworkTest, NothingToListIsSaidAndTheBrowserDoesNotOpen) {
    F network;
    if (GetParam().topFails) network.failing.insert("");
    network.holds[""] = GetParam().top;
    FakeMessageBoxes boxes;
    ShareBrowserModel model;
    // Fill returns false and shows exactly one box, with the same text for a failure as for an
    // empty list.
    EXPECT_FALSE(model.Fill(network, boxes));
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Browse: No network shares could be found."}));
}

INSTANTIATE_TEST_SUITE_P(Networks, EmptyNetworkTest,
                         testing::Values(EmptyCase{"Fails", true, {F::Container("Lan")}},
                                         EmptyCase{"Empty", false, {}}),
                         [](const testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST(ShareBrowser, AServerWithoutSharesOrThatFailsSaysSoAndStaysClosed) {
    F network = Office();
    network.failing.insert("\\\\ALPHA");
    FakeMessageBoxes boxes;
    ShareBrowserModel model;
    ASSERT_TRUE(model.Fill(network, boxes));
    model.Activate(0, network, boxes);
    model.Activate(1, network, boxes);
    model.Activate(2, network, boxes);  // \\ALPHA fails
    model.Activate(3, network, boxes);  // \\BETA holds nothing
    // Each of the two lookups shows its own box, and neither server gains rows: both keep their
    // "+" mark.
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Browse: No network shares could be found.",
                                                     "Browse: No network shares could be found."}));
    EXPECT_EQ(model.RowTexts(),
              (std::vector<std::string>{"- Lan", "    - WORKGROUP", "        + \\\\ALPHA", "        + \\\\BETA"}));
}

}  // namespace
