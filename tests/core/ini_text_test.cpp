/*
 * Tests MergeProfileText, which writes ProfileValues into existing INI text and keeps every line
 * it does not change.
 */
#include <gtest/gtest.h>

#include "core/ini_text.h"

namespace {

// Output lines always end in CRLF, even when the input used bare LF. A matched key is rewritten
// with the given case and no spaces around '='. A new key goes at the end of the first section of
// its name, and a new section goes at the end of the file. A key above every section never
// matches, so in the last case stray=2 is added under [S].
TEST(MergeProfileText, SetsValuesInPlaceAndKeepsEverythingElse) {
    const struct {
        const char* name;
        const char* existing;
        std::vector<ProfileValue> values;
        const char* merged;
    } cases[] = {
        {"empty file",
         "",
         {{"Misc", "Use Tray", "Yes"}, {"Misc", "Current File", "C:\\A.TPW"}},
         "[Misc]\r\nUse Tray=Yes\r\nCurrent File=C:\\A.TPW\r\n"},
        {"value replaced where it stands, other keys kept",
         "; mine\r\n[Misc]\r\nOther=1\r\nUse Tray=No\r\nMore=2\r\n",
         {{"Misc", "Use Tray", "Yes"}},
         "; mine\r\n[Misc]\r\nOther=1\r\nUse Tray=Yes\r\nMore=2\r\n"},
        {"names compare without case, and spaces round the key are allowed",
         "[MISC]\nuse tray = No\n",
         {{"Misc", "Use Tray", "Yes"}},
         "[MISC]\r\nUse Tray=Yes\r\n"},
        {"new key at the end of its section, new section at the end",
         "[Misc]\r\nA=1\r\n[Other]\r\nB=2\r\n",
         {{"Misc", "C", "3"}, {"New", "D", "4"}, {"Other", "B", "5"}},
         "[Misc]\r\nA=1\r\nC=3\r\n[Other]\r\nB=5\r\n[New]\r\nD=4\r\n"},
        {"only the first section of a name counts, as the system reads it",
         "[Misc]\r\nA=1\r\n[Misc]\r\nA=9\r\n",
         {{"Misc", "A", "2"}},
         "[Misc]\r\nA=2\r\n[Misc]\r\nA=9\r\n"},
        {"a value holding '=' and a key before any section",
         "stray=1\r\n[S]\r\nK=x\r\n",
         {{"S", "K", "a=b"}, {"S", "stray", "2"}},
         "stray=1\r\n[S]\r\nK=a=b\r\nstray=2\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(MergeProfileText(c.existing, c.values), c.merged) << c.name;
}

}  // namespace
