// Export never writes over the open macro file.
#include "storage/macro_transfer.h"

#include <gtest/gtest.h>

#include "core/text_case.h"
#include "macro_file_fixture.h"

namespace {

TEST(SameFileName, LetterCaseAndSlashesDoNotCount) {
    EXPECT_TRUE(SameFileName("C:\\Macros\\Work.TPW", "c:/macros/WORK.tpw"));
    EXPECT_FALSE(SameFileName("C:\\Macros\\Work.TPW", "C:\\Macros\\Work2.TPW"));
    EXPECT_FALSE(SameFileName("C:\\Macros\\Work.TPW", "C:\\Macros\\Work.TP"));
}

// After the overwrite prompt the file held the exported macros while the list still
// showed the old ones, and the next change wrote into records that were not there.
TEST_F(MacroFileTest, ExportOntoTheOpenFileIsRefusedAndWritesNothing) {
    WriteMacroFile({MakeMacro("Mine", 7), MakeMacro("Other", 8)});
    macros.LoadMacroFile(path);
    const auto before = ReadFileBytes(path);
    const int chosen[] = {5};

    for (const std::string& name : {path, UpperCase(path)}) {
        EXPECT_EQ(ExportMacros(macros, files, name, chosen), ExportOutcome::OpenFile) << name;
        EXPECT_EQ(ReadFileBytes(path), before) << name;
    }
    EXPECT_EQ(files.replaceCalls, 0);

    const std::string elsewhere = dir.File("OUT.TPW");
    EXPECT_EQ(ExportMacros(macros, files, elsewhere, chosen), ExportOutcome::Written);
    EXPECT_EQ(ReadFileBytes(elsewhere).size(), kMacroRecordSize);
}

}  // namespace
