/*
 * Checks the scripting wizard's tabs of command-family buttons. It covers which button an Alt
 * letter presses on a given tab, that no two buttons on one tab share a letter, that every family
 * has a picture, and how a picture button's name is formed from its label.
 */
#include "wizards/scripting_wizard.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ScriptingWizard, AltLettersPressOnlyTheVisibleTabsButtons) {
    struct Row {
        int tab;
        char letter;
        std::optional<int> button;
    };
    const Row rows[] = {
        {3, 'k', 0},             // "Set &Keyboard or Mouse Speed"
        {3, 'B', 7},             // "Display a Text &Box"
        {0, 'k', std::nullopt},  // not on "&Text / Mouse"
        {0, 'n', 3},             // "I&nsert Time"
        {1, 'z', 2},             // "Set a Window Si&ze or Position"
        {2, 'f', 2},             // "&FTP Download"
        {2, 'q', std::nullopt},
    };
    // A lower-case 'k' presses the button underlined with 'K', so case does not decide the match;
    // a letter from another tab gives no button.
    for (const Row& row : rows) EXPECT_EQ(ButtonForAltLetter(row.tab, row.letter), row.button) << row.tab << row.letter;
}

TEST(ScriptingWizard, EveryTabsLettersAreItsOwn) {
    for (const ScriptingTab& tab : ScriptingTabs()) {
        std::set<char> seen;
        for (const FamilyButton& b : tab.buttons) {
            const auto at = b.label.find('&');
            ASSERT_NE(at, std::string_view::npos) << b.label;
            // Every label must hold an ampersand, and the letters after it are compared
            // upper-cased, so 'a' and 'A' on one tab would clash.
            EXPECT_TRUE(seen.insert(static_cast<char>(std::toupper(b.label[at + 1]))).second) << b.label;
        }
    }
    EXPECT_EQ(ScriptingTabs()[kFirstShownTab].caption, "&Macro Control");
    EXPECT_EQ(ScriptingTabs()[1].buttons[1].variant, 1);  // "C&onnect Drive" preselected
}

TEST(ScriptingWizard, EveryFamilyHasAPicture) {
    for (const ScriptingTab& tab : ScriptingTabs())
        for (const FamilyButton& b : tab.buttons) EXPECT_NE(PictureOf(b.button), FamilyPicture::None) << b.button;
    // An unknown family name gives None rather than failing.
    EXPECT_EQ(PictureOf("NoSuchSpeed"), FamilyPicture::None);
    EXPECT_EQ(PictureOf("DateSpeed"), FamilyPicture::Calendar);
}

// The picture beside each label speaks the label, and no letter of it competes with the label's.
TEST(ScriptingWizard, PictureButtonsAreNamedByTheirLabelsWithoutTheUnderline) {
    for (const ScriptingTab& tab : ScriptingTabs()) {
        for (const FamilyButton& b : tab.buttons) {
            const std::string name = PictureButtonName(b);
            EXPECT_FALSE(name.empty()) << b.label;
            EXPECT_EQ(name.find('&'), std::string::npos) << b.label;
            // The name is one character shorter than the label, so exactly one ampersand is
            // dropped from each tab button's label.
            EXPECT_EQ(name.size(), b.label.size() - 1) << b.label;
        }
    }
    const struct {
        const char* label;
        const char* name;
    } cases[] = {{"C&onnect Drive", "Connect Drive"}, {"Cut && &Paste", "Cut & Paste"}, {"Trailing&", "Trailing&"}};
    for (const auto& c : cases) EXPECT_EQ(PictureButtonName(FamilyButton{c.label, "", EditorRoutine::MyText}), c.name);
}

}  // namespace
