/*
 * Tests key remapping. The tables are a 93-byte block of upper case, lower case, digits and then
 * 31 punctuation marks, and a remap file is kept beside each macro file. KeyRemapping loads that
 * file into a shared area and keeps a keyboard hook installed only while the tables differ from
 * the identity. Open creates or loads the file and brings the hook in line, and AfterRemapper
 * saves the remapper's edits and installs or releases the hook on each transition. Rehook replaces
 * the hook and Release drops it. FakeFiles, FakeHookLibrary and FakeMessageBoxes record the
 * writes, the hook calls and the error boxes.
 */
#include "dialogs/key_remapping.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/remapper_model.h"
#include "fakes/fake_files.h"
#include "fakes/fake_hook_library.h"
#include "fakes/fake_message_boxes.h"
#include "storage/remap_file.h"

namespace {

// The remap file's name follows from the macro file's by the .TWS extension.
const std::string kMacroFile = "C:\\TPW\\WORK.TPW";
const std::string kRemapFile = "C:\\TPW\\WORK.TWS";

// Identity tables as bytes, the form a remap file holds.
std::vector<std::uint8_t> IdentityBytes() {
    const RemapTables identity = IdentityTables();
    return std::vector<std::uint8_t>(identity.begin(), identity.end());
}

struct Fixture {
    // The area holds the hook id as a little-endian 32-bit value at offset 4, and the tables from
    // offset 8.
    std::uint8_t area[104] = {};
    FakeFiles files;
    FakeHookLibrary hooks;
    FakeMessageBoxes boxes;
    KeyRemapping remapping{area, files, hooks, boxes};

    std::uint32_t HookAt4() const { return LoadLe32(area + 4); }
    // The lower-case table follows the 26 upper-case bytes, so 'y' sits at 8 + 26 + 24.
    std::uint8_t& Lower(char c) { return area[8 + 26 + (c - 'a')]; }
};

TEST(RemapLayout, TableCharactersFollowTheFourTables) {
    std::string all;
    // TableCharacter lists the tables in order, 26 + 26 + 10 + 31 = 93 characters; '{' and '|' are
    // not among them.
    for (std::size_t i = 0; i < kRemapTablesSize; ++i) all += static_cast<char>(TableCharacter(i));
    EXPECT_EQ(all,
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
              " !\"#$%&'()*+,-./:;<=>?@[\\]^_`}~");
    // TableIndexOf inverts TableCharacter for every table character and gives -1 for the four
    // characters checked outside the tables.
    for (std::size_t i = 0; i < kRemapTablesSize; ++i) EXPECT_EQ(TableIndexOf(TableCharacter(i)), int(i));
    EXPECT_EQ(TableIndexOf('{'), -1);
    EXPECT_EQ(TableIndexOf('|'), -1);
    EXPECT_EQ(TableIndexOf(0x7F), -1);
    EXPECT_EQ(TableIndexOf(0xE9), -1);
}

TEST(RemapLayout, RemappedCharacter) {
    RemapTables t = IdentityTables();
    t[TableIndexOf('y')] = 'z';
    // A target of 0 maps the character to nothing, and characters outside the tables come back
    // unchanged.
    t[TableIndexOf('Q')] = 0;
    EXPECT_EQ(RemappedCharacter(t.data(), 'y'), 'z');
    EXPECT_EQ(RemappedCharacter(t.data(), 'Y'), 'Y');
    EXPECT_EQ(RemappedCharacter(t.data(), 'Q'), 0);
    EXPECT_EQ(RemappedCharacter(t.data(), '|'), '|');
}

// A .tpw extension, in any case, becomes .TWS. A name already ending in .TWS gets a second one,
// and a name with no extension gets it appended, so the remap name never equals the macro file's.
TEST(RemapFile, NameIsNeverTheMacroFile) {
    struct Case {
        const char* macroFile;
        const char* remapFile;
    } cases[] = {
        {"C:\\TPW\\WORK.TPW", "C:\\TPW\\WORK.TWS"},
        {"c:\\tpw\\work.tpw", "c:\\tpw\\work.TWS"},
        {"C:\\TPW\\WORK.TWS", "C:\\TPW\\WORK.TWS.TWS"},
        {"C:\\TPW\\MACROS", "C:\\TPW\\MACROS.TWS"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemapFileNameFor(c.macroFile), c.remapFile);
        EXPECT_NE(RemapFileNameFor(c.macroFile), c.macroFile);
    }
}

TEST(RemapFile, GetSwapFileRules) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> onDisk;
        bool unreadable;
        RemapLoad result;
        bool identityAfter;
        std::size_t sizeOnDiskAfter;
    };
    std::vector<std::uint8_t> mapped = IdentityBytes();
    mapped[TableIndexOf('y')] = 'z';
    // Only a file of exactly 93 bytes is loaded. Any other size is refused and left on disk as it
    // was, and a missing file is created with the identity.
    const Case cases[] = {
        {"missing: created with the identity", std::nullopt, false, RemapLoad::Created, true, 93},
        {"93 bytes: loaded", mapped, false, RemapLoad::Loaded, false, 93},
        {"short: refused, untouched", std::vector<std::uint8_t>(50, 'x'), false, RemapLoad::NotRemapFile, true, 50},
        {"long: refused, untouched", std::vector<std::uint8_t>(5165, 0), false, RemapLoad::NotRemapFile, true, 5165},
        {"unreadable: tables kept", mapped, true, RemapLoad::Unavailable, false, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        if (c.onDisk) files.files[kRemapFile] = *c.onDisk;
        if (c.unreadable) files.unreadable.insert(kRemapFile);
        RemapTables tables{};
        // The tables are filled before the unreadable case to show that a read failure keeps them;
        // in the other cases they start zeroed, so identityAfter means they were reset.
        if (c.unreadable) std::copy(mapped.begin(), mapped.end(), tables.begin());
        EXPECT_EQ(GetSwapFile(files, kMacroFile, tables), c.result);
        EXPECT_EQ(tables == IdentityTables(), c.identityAfter);
        EXPECT_EQ(files.files.at(kRemapFile).size(), c.sizeOnDiskAfter);
        // No case writes to the macro file itself.
        EXPECT_FALSE(files.files.count(kMacroFile));
    }
}

TEST(KeyRemapping, HookFollowsTheTablesOnTheTransitionsOnly) {
    Fixture f;
    // With no remap file, Open writes the identity and installs no hook.
    f.remapping.Open(kMacroFile);
    EXPECT_EQ(f.files.files.at(kRemapFile), IdentityBytes());
    EXPECT_FALSE(f.remapping.RemapInUse());
    EXPECT_TRUE(f.hooks.calls.empty());

    // Map "y" to "z" in the remapper and close it.
    RemapperModel model(f.remapping.Tables(), false);
    // SetTarget takes the grid, the row in it and the new character; here lower-case row 24, 'y',
    // becomes 'z'.
    model.SetTarget(RemapGrid::Lower, 'y' - 'a', 'z');
    // AfterRemapper saves the file and installs the hook on the change from identity to remapped.
    f.remapping.AfterRemapper(model.Changed());
    EXPECT_EQ(f.files.files.at(kRemapFile)[TableIndexOf('y')], 'z');
    EXPECT_TRUE(f.remapping.RemapInUse());
    EXPECT_EQ(f.hooks.calls, std::vector<std::string>{"HookSwap"});
    const std::uint32_t hook = f.HookAt4();
    EXPECT_NE(hook, 0u);

    // Another byte while installed: the same hook reads the new tables.
    RemapperModel again(f.remapping.Tables(), false);
    again.SetTarget(RemapGrid::Upper, 0, 'B');
    f.remapping.AfterRemapper(again.Changed());
    // While a hook is installed, further edits save the tables without a second HookSwap, and the
    // id at offset 4 stays the same.
    EXPECT_EQ(f.hooks.calls.size(), 1u);
    EXPECT_EQ(f.HookAt4(), hook);

    // Everything back: the hook is released.
    RemapperModel back(f.remapping.Tables(), false);
    back.SetTarget(RemapGrid::Lower, 'y' - 'a', 'y');
    back.SetTarget(RemapGrid::Upper, 0, 'A');
    f.remapping.AfterRemapper(back.Changed());
    EXPECT_FALSE(f.remapping.RemapInUse());
    // Returning every row to itself releases the hook by the id it was installed with.
    EXPECT_EQ(f.hooks.unhooked, std::vector<HookId>{hook});
    EXPECT_EQ(f.files.files.at(kRemapFile), IdentityBytes());
}

TEST(KeyRemapping, OpeningAnotherFileBringsTheHookInLine) {
    Fixture f;
    std::vector<std::uint8_t> mapped = IdentityBytes();
    mapped[TableIndexOf('y')] = 'z';
    f.files.files["C:\\TPW\\OTHER.TWS"] = mapped;
    f.remapping.Open(kMacroFile);
    // The other macro file's mapped tables install the hook and are copied into the area. Going
    // back to the identity file unhooks, and the first Open made no hook call.
    f.remapping.Open("C:\\TPW\\OTHER.TPW");
    EXPECT_TRUE(f.remapping.RemapInUse());
    EXPECT_EQ(f.Lower('y'), 'z');
    f.remapping.Open(kMacroFile);
    EXPECT_FALSE(f.remapping.RemapInUse());
    EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"HookSwap", "UnHook"}));
    EXPECT_EQ(f.Lower('y'), 'y');
}

TEST(KeyRemapping, RemapFileOfTheWrongSizeIsReportedAndNotUsed) {
    Fixture f;
    // One byte short of 93.
    f.files.files[kRemapFile] = std::vector<std::uint8_t>(92, 'z');
    f.remapping.Open(kMacroFile);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    // The box joins "Error: ", the remap file path and kNotRemapFileText, and the short file is
    // not rewritten.
    EXPECT_EQ(f.boxes.shown[0], "Error: " + kRemapFile + kNotRemapFileText);
    EXPECT_FALSE(f.remapping.RemapInUse());
    EXPECT_EQ(f.files.files.at(kRemapFile).size(), 92u);
}

TEST(KeyRemapping, RestoreSetsTheHookAgainAndShutdownReleasesIt) {
    Fixture f;
    std::vector<std::uint8_t> mapped = IdentityBytes();
    mapped[TableIndexOf('y')] = 'z';
    f.files.files[kRemapFile] = mapped;
    f.remapping.Open(kMacroFile);
    const std::uint32_t first = f.HookAt4();
    f.remapping.Rehook();
    const std::uint32_t second = f.HookAt4();
    // Rehook installs under a new id, and Release then sets the value at offset 4 back to 0.
    EXPECT_NE(second, first);
    f.remapping.Release();
    // The old hook goes before the new one is set; shutdown releases the new one.
    EXPECT_EQ(f.hooks.unhooked, (std::vector<HookId>{first, second}));
    EXPECT_EQ(f.HookAt4(), 0u);
    EXPECT_FALSE(f.remapping.RemapInUse());

    // Nothing remapped: restoring sets nothing, shutdown releases nothing.
    Fixture plain;
    plain.remapping.Open(kMacroFile);
    plain.remapping.Rehook();
    plain.remapping.Release();
    EXPECT_TRUE(plain.hooks.calls.empty());
}

TEST(KeyRemapping, HookThatCannotBeInstalledIsReported) {
    class FailingHooks : public FakeHookLibrary {
    public:
        // A HookSwap returning 0 counts as a failed install.
        HookId HookSwap() override { return 0; }
    };
    std::uint8_t area[104] = {};
    FakeFiles files;
    FailingHooks hooks;
    FakeMessageBoxes boxes;
    KeyRemapping remapping(area, files, hooks, boxes);
    std::vector<std::uint8_t> mapped = IdentityBytes();
    mapped[TableIndexOf('y')] = 'z';
    files.files[kRemapFile] = mapped;
    remapping.Open(kMacroFile);
    // After a failed install, remapping is not in use and one error box says so.
    EXPECT_FALSE(remapping.RemapInUse());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Error: The key remapping hook could not be installed: keys are not remapped.");
}

TEST(KeyRemapping, UnchangedRemapperWritesNothing) {
    Fixture f;
    f.remapping.Open(kMacroFile);
    const int replaces = f.files.replaces;
    // With no change reported, the file is not replaced.
    f.remapping.AfterRemapper(false);
    EXPECT_EQ(f.files.replaces, replaces);
}

TEST(RemapperModel, CellsEditingAndPlacement) {
    std::uint8_t tables[93];
    const RemapTables id = IdentityTables();
    std::memcpy(tables, id.data(), 93);
    tables[TableIndexOf('q')] = 0;
    RemapperModel model(tables, false);
    EXPECT_EQ(model.StartCell(RemapGrid::Upper, 0), 33);  // "A": column 5, row 1
    EXPECT_EQ(CellCode(5, 1), 'A');
    // 'q', mapped to nothing, starts on cell 0 and is shown as "none".
    EXPECT_EQ(model.StartCell(RemapGrid::Lower, 'q' - 'a'), 0);
    EXPECT_EQ(model.TargetText(RemapGrid::Lower, 'q' - 'a'), "none");
    // Punctuation row 30 is the last of the 31, '~', and digits row 9 is '9'.
    EXPECT_EQ(model.TableCharacterAt(RemapGrid::Punct, 30), '~');
    EXPECT_EQ(model.TableCharacterAt(RemapGrid::Num, 9), '9');
    EXPECT_TRUE(model.MayEdit(1));
    // MayEdit refuses 0, and a model made with true refuses even 1.
    EXPECT_FALSE(model.MayEdit(0));
    EXPECT_FALSE(RemapperModel(tables, true).MayEdit(1));
    EXPECT_FALSE(model.Changed());
    model.SetTarget(RemapGrid::Num, 10, '1');  // no such row
    // The out-of-range SetTarget left Changed false.
    EXPECT_FALSE(model.Changed());
    // The last cell of the grid holds code 255.
    EXPECT_EQ(CellCode(kCharColumns - 1, kCharRows - 1), 255);

    // Screen 768 high, window 200 high.
    EXPECT_EQ(SelectCharacterTop(300, 200, 768), 300);  // fits below
    EXPECT_EQ(SelectCharacterTop(600, 200, 768), 350);  // more room above
    // As with 600, the top comes out 250 less than the given one: 420 − 250 = 170.
    EXPECT_EQ(SelectCharacterTop(420, 200, 768), 170);
    // Centred: (768 − 450) / 2 = 159.
    EXPECT_EQ(SelectCharacterTop(380, 450, 768), 159);  // too tall for below: centred
}

}  // namespace
