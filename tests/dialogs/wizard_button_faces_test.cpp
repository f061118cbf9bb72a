/*
 * Checks the task wizards' picture buttons. WizardFaces lists one face per wizard kind, each with
 * two or three text lines. FaceTextSpots places those lines inside a face, WizardButtonSpots lays
 * the buttons out in a grid, and FaceName joins a face's lines into one name.
 */
#include "dialogs/wizard_button_faces.h"

#include <gtest/gtest.h>

#include <set>

#include "wizards/wizard_kinds.h"

namespace {

TEST(WizardButtonFacesTest, OneButtonPerTaskWizardInTheFacesOrder) {
    const auto faces = WizardFaces();
    ASSERT_EQ(static_cast<int>(faces.size()), kTaskWizardCount);
    std::set<int> kinds;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Face i has kind i+1, so the list runs through the kinds in order; the set built here
        // shows that no kind repeats.
        EXPECT_EQ(faces[i].kind, static_cast<int>(i) + 1) << i;
        kinds.insert(faces[i].kind);
    }
    EXPECT_EQ(kinds.size(), faces.size());
    // Spot checks of the order and of the texts as they stand.
    EXPECT_EQ(faces[0].lines[0], "Type Text");
    EXPECT_EQ(faces[0].lines[2], "Keystrokes");
    EXPECT_EQ(faces[17].lines[1], "Sweep-");
    EXPECT_EQ(faces[20].lines[0], "Maximize,");
    EXPECT_EQ(faces[26].lines[2], "Command");
}

TEST(WizardButtonFacesTest, ThreeFacesHaveTwoLinesAndTheRestThree) {
    std::set<int> twoLines;
    for (const WizardFace& face : WizardFaces()) {
        const int n = FaceLineCount(face);
        // Every face has 2 or 3 lines, and the two-line faces are exactly kinds 8, 12 and 23.
        EXPECT_TRUE(n == 2 || n == 3) << face.kind;
        if (n == 2) twoLines.insert(face.kind);
    }
    EXPECT_EQ(twoLines, (std::set<int>{8, 12, 23}));
}

TEST(WizardButtonFacesTest, LinesAreCentredShiftedRightAndStandAtTheirTops) {
    struct Case {
        std::vector<int> widths;
        std::vector<FaceTextSpot> spots;
    };
    const Case cases[] = {
        {{60, 20, 70}, {{55, 2}, {75, 16}, {50, 30}}},
        {{50, 44}, {{60, 8}, {63, 24}}},
        {{121}, {{25, 2}}},  // wider than half the room: it still starts where centring puts it
    };
    for (const Case& c : cases) {
        const auto spots = FaceTextSpots(120, c.widths);
        ASSERT_EQ(spots.size(), c.spots.size());
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(spots[i].x, c.spots[i].x) << i;
            EXPECT_EQ(spots[i].y, c.spots[i].y) << i;
        }
    }
}

TEST(WizardButtonFacesTest, TheShiftAndTheTopsFollowTheScreen) {
    const int widths[] = {60, 20, 70};
    // At scale 144 the shift and the tops grow by half: 25 becomes 38, and tops 2, 16 and 30
    // become 3, 24 and 45. Centring still uses the real width, (180-60)/2 = 60.
    const auto spots = FaceTextSpots(180, widths, DisplayScale{144});
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_EQ(spots[0].x, 60 + 38);  // 25 × 1.5 rounded
    EXPECT_EQ(spots[0].y, 3);
    EXPECT_EQ(spots[1].y, 24);
    EXPECT_EQ(spots[2].y, 45);
    EXPECT_EQ(spots[2].x, 55 + 38);
}

TEST(WizardButtonFacesTest, ButtonsFlowIntoAsManyColumnsAsFit) {
    struct Case {
        int pageWidth, columns;
    };
    // Buttons are 130 wide with a gap of 8, a pitch of 138. Four columns need 8+4×138 = 560, so a
    // width of 560 gives 4 columns and 559 gives 3. Widths too small for one button still give 1
    // column.
    const Case cases[] = {{600, 4}, {560, 4}, {559, 3}, {50, 1}, {0, 1}};
    for (const Case& c : cases) {
        const auto spots = WizardButtonSpots(27, c.pageWidth, 130, 50, 8);
        ASSERT_EQ(spots.size(), 27u);
        EXPECT_EQ(spots[0].x, 8);
        EXPECT_EQ(spots[0].y, 8);
        // Button 1 sits in column 1 of row 0, unless there is only one column.
        const int col = 1 % c.columns, row = 1 / c.columns;
        EXPECT_EQ(spots[1].x, 8 + col * 138) << c.pageWidth;
        EXPECT_EQ(spots[1].y, 8 + row * 58) << c.pageWidth;
        EXPECT_EQ(spots[26].y, 8 + (26 / c.columns) * 58) << c.pageWidth;
    }
}

// A screen reader reads each picture button by its face's lines as one phrase.
TEST(WizardButtonFacesTest, EveryFaceHasANameFromItsLines) {
    const auto faces = WizardFaces();
    // A name is the face's lines joined by spaces, with a word split across lines by a hyphen
    // joined back together.
    EXPECT_EQ(FaceName(faces[0]), "Type Text and Keystrokes");
    EXPECT_EQ(FaceName(faces[7]), "Connect Network");   // two lines
    EXPECT_EQ(FaceName(faces[17]), "Web Sweepstakes");  // "Sweep-" / "stakes"
    EXPECT_EQ(FaceName(faces[10]), "Copy, Delete, Rename");
    for (const WizardFace& face : faces) EXPECT_FALSE(FaceName(face).empty()) << face.kind;
}

}  // namespace
