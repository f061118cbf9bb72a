/*
 * Checks the script memo's editing rules through MemoModel and its free helpers. Insert puts text
 * at the caret and refuses anything that would take the memo past 5000 characters. UpdateText
 * turns tabs into <TAB> tokens and cuts the text to 5000 characters. Find, FindAgain and
 * ReplaceAll match without regard to case. The tests also fix the sizes and ends of the key and
 * misc tables and the wording of the messages shown to the user.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/memo_model.h"

namespace {

struct InsertCase {
    std::size_t length;
    std::string insert;
    bool accepted;
};

TEST(MemoModel, InsertionStopsAtTheScriptLimit) {
    // The limit of 5000 is inclusive: 4993 + 7 for <ENTER> is exactly 5000 and is accepted, 4995 +
    // 7 is 5002 and is refused, and a 5000-character insert fits only into an empty memo. A
    // refusal leaves both the text and the caret unchanged.
    const InsertCase cases[] = {
        {4996, "<ENTER>", false}, {4993, "<ENTER>", true},           {4995, "<F1>", true},
        {4995, "<SHIFT>", false}, {0, std::string(5000, 'a'), true}, {1, std::string(5000, 'a'), false},
    };
    for (const InsertCase& c : cases) {
        MemoModel memo;
        memo.text = std::string(c.length, 'x');
        memo.caret = c.length / 2;
        const auto refusal = memo.Insert(c.insert);
        EXPECT_EQ(!refusal.has_value(), c.accepted) << c.length << " + " << c.insert;
        if (refusal) {
            EXPECT_EQ(*refusal, "Text exceeds maximum length.  Text not added.");
            EXPECT_EQ(memo.text, std::string(c.length, 'x'));
            EXPECT_EQ(memo.caret, c.length / 2);
        } else {
            EXPECT_EQ(memo.text.size(), c.length + c.insert.size());
            EXPECT_EQ(memo.caret, c.length / 2 + c.insert.size());
        }
    }
}

TEST(MemoModel, InsertsAtTheCaretAndMovesItPastTheText) {
    MemoModel memo;
    memo.text = "abcd";
    memo.caret = 2;
    // Insert returns no value on success. The caret ends at 2 + 5 + 4 = 11, just past both tokens.
    EXPECT_FALSE(memo.Insert("<TAB>"));
    EXPECT_FALSE(memo.Insert("<F1>"));
    EXPECT_EQ(memo.text, "ab<TAB><F1>cd");
    EXPECT_EQ(memo.caret, 11u);
    // A caret the window reports past the end (it cannot be) appends.
    memo.caret = 99;
    EXPECT_FALSE(memo.Insert("!"));
    EXPECT_EQ(memo.text, "ab<TAB><F1>cd!");
}

TEST(MemoModel, TextBoxCountsItsOwnLengthAgainstTheLimit) {
    EXPECT_EQ(TextBoxToken("Head", "Body"), "<TBOX:<HEAD:Head>Body>");
    // The token is 22 characters but counts as 24. With 4976 characters it reaches exactly 5000
    // and fits, while with 4977 it is refused.
    EXPECT_EQ(TextBoxCountedLength("Head", "Body"), 24u);
    MemoModel memo;
    memo.text = std::string(4976, 'x');
    EXPECT_FALSE(memo.Insert(TextBoxToken("Head", "Body"), TextBoxCountedLength("Head", "Body")));
    memo.text = std::string(4977, 'x');
    EXPECT_TRUE(memo.Insert(TextBoxToken("Head", "Body"), TextBoxCountedLength("Head", "Body")));
}

TEST(MemoModel, TablesHoldEveryKeyAndMiscEntry) {
    EXPECT_EQ(MiscEntries().size(), 42u);
    EXPECT_EQ(MiscEntries().front().token, "<LEFTWIN>");
    EXPECT_EQ(MiscEntries().back().token, "<NUMLOCK>");
    EXPECT_EQ(KeyButtons().size(), 30u);
    EXPECT_EQ(KeyButtons()[0].token, "<SHIFT>");
    EXPECT_EQ(KeyButtons()[29].token, "<F12>");
}

TEST(MemoModel, UpdateTurnsTabsIntoTokensAndCutsAtTheLimit) {
    struct Case {
        std::string memo;
        std::string text;
        bool cut;
    };
    // A tab becomes five characters, so 4995 + 5 just fits. 4996 + 5 is cut to 5000 in the middle
    // of the token, leaving "<TAB".
    const Case cases[] = {
        {"a\tb\r\nc", "a<TAB>b\r\nc", false},
        {std::string(4995, 'x') + "\t", std::string(4995, 'x') + "<TAB>", false},
        {std::string(4996, 'x') + "\t", std::string(4996, 'x') + "<TAB", true},
        {std::string(5001, 'x'), std::string(5000, 'x'), true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const UpdatedText out = UpdateText(c.memo);
        EXPECT_EQ(out.text, c.text);
        EXPECT_EQ(out.truncated.has_value(), c.cut);
    }
    EXPECT_EQ(*UpdateText(std::string(5001, 'x')).truncated,
              "The size of the macro exceeds the 5,000 character limit.  The macro will be truncated to 5,000 "
              "characters.");
}

TEST(MemoModel, FindWalksOnAndStartsOverAfterAMiss) {
    MemoModel memo;
    memo.text = "abc ABC aBc";
    // The search ignores case, so "abc" also finds ABC at 4 and aBc at 8. After the last match,
    // one FindAgain reports a miss and the next one starts over at 0.
    auto found = memo.Find("abc");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, 0u);
    found = memo.FindAgain();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, 4u);
    found = memo.FindAgain();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, 8u);
    EXPECT_FALSE(memo.FindAgain());
    found = memo.FindAgain();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, 0u);
    EXPECT_FALSE(memo.Find("xyz"));
    EXPECT_EQ(NotFoundMessage("xyz"), "\"xyz\" was not found.");
}

TEST(MemoModel, ReplaceNeverSearchesItsOwnOutput) {
    struct Case {
        std::string text, what, with, result;
        std::size_t count;
    };
    // Matches ignore case, and replacement text is never searched again. "aaa" with a replaced by
    // aa gives six a's from three matches, and <enter> matches <ENTER>.
    const Case cases[] = {
        {"ab ab\r\nAB", "ab", "abab", "abab abab\r\nabab", 3},
        {"aaa", "a", "aa", "aaaaaa", 3},
        {"one\r\ntwo", "x", "y", "one\r\ntwo", 0},
        {"a\nb\na", "A", "", "\nb\n", 2},
        {"line<ENTER>", "<enter>", "<TAB>", "line<TAB>", 1},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceAll(text, c.what, c.with), c.count) << c.text;
        EXPECT_EQ(text, c.result);
    }
    EXPECT_EQ(ReplacedMessage("ab", 3), "\"ab\" was replaced 3 times.");
}

}  // namespace
