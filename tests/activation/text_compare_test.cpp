// Case-insensitive matching in the ANSI code page, as titles and scopes are compared.
#include <gtest/gtest.h>

#include "activation/text_compare.h"

namespace {

TEST(TextCompare, UpperCasesAsciiAndLatin1Letters) {
    EXPECT_EQ(UpperCase("notepad - caf\xE9.txt"), "NOTEPAD - CAF\xC9.TXT");
    EXPECT_EQ(UpperCase("\xE0\xFE\xF7\xFF\x9A\xDF"), "\xC0\xDE\xF7\x9F\x8A\xDF");  // ÷ and ß stay
    EXPECT_EQ(UpperCase("[1+2]{x}"), "[1+2]{X}");
}

TEST(TextCompare, ContainsIsASubstringTest) {
    EXPECT_TRUE(Contains("UNTITLED - NOTEPAD", "NOTE"));
    EXPECT_TRUE(Contains("ANY", ""));
    EXPECT_FALSE(Contains("NOTE", "NOTEPAD"));
}

}  // namespace
