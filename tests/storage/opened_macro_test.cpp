// A save lands on the macro that was opened or nowhere.
#include "storage/opened_macro.h"

#include <gtest/gtest.h>

#include <functional>

#include "macro_file_fixture.h"
#include "storage/macro_record_fields.h"

namespace {

MacroRecord Stamped(const std::string& nickname, std::uint16_t key, double stamp) {
    MacroRecord r = MakeMacro(nickname, key);
    SetLastModified(r, stamp);
    return r;
}

class OpenedMacroTest : public MacroFileTest {
protected:
    OpenedMacroTest() {
        WriteMacroFile(
            {Stamped("Greeting", 7, 46000.5), Stamped("Signature", 8, 46001.5), Stamped("Address", 9, 46002.5)});
        TellLoad(macros.LoadMacroFile(path));
        macros.SetMovedHandler([this] { ++reloads; });
    }
    MacroRecord Opened(int k) {
        MacroRecord r{};
        EXPECT_TRUE(macros.ReadRecord(k, r));
        return r;
    }
    // Another user's (or a script's) delete of record j, behind this list's back.
    void RemoveOnDisk(int j) {
        auto bytes = ReadFileBytes(path);
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>((j - 1) * kMacroRecordSize);
        bytes.erase(from, from + static_cast<std::ptrdiff_t>(kMacroRecordSize));
        WriteFileBytes(path, bytes);
    }
    int reloads = 0;
};

// The check itself, over what may differ between the open and the save.
TEST_F(OpenedMacroTest, TheOpenedMacroIsKnownByItsNicknameAndStamp) {
    const MacroRecord opened = Opened(6);
    const OpenedMacro identity = OpenedAs(6, opened);
    struct Case {
        const char* what;
        std::function<void(MacroRecord&)> change;
        bool same;
    };
    const Case cases[] = {
        {"unchanged", [](MacroRecord&) {}, true},
        {"switched off", [](MacroRecord& r) { r.Active = 0; }, true},
        {"other nickname", [](MacroRecord& r) { WriteShortString(r.Nickname, "Address"); }, false},
        {"nickname in other case", [](MacroRecord& r) { WriteShortString(r.Nickname, "SIGNATURE"); }, false},
        {"saved since", [](MacroRecord& r) { SetLastModified(r, 46001.5 + 1.0 / 86400); }, false},
    };
    for (const Case& c : cases) {
        MacroRecord onDisk = opened;
        c.change(onDisk);
        EXPECT_EQ(IsOpenedMacro(identity, onDisk), c.same) << c.what;
    }
}

// An editor opened "Signature" (record 6); meanwhile "Greeting" (record 5) was
// removed, so record 6 is "Address". The save must not overwrite "Address".
TEST_F(OpenedMacroTest, SaveOverAMacroThatMovedIsRefusedAndTheListReloaded) {
    MacroRecord edited = Opened(6);
    const OpenedMacro opened = OpenedAs(6, edited);
    SetScript(edited, "my new signature");
    RemoveOnDisk(5);
    const auto before = ReadFileBytes(path);
    boxes.shown.clear();

    EXPECT_EQ(Tell(macros.WriteOpenedRecord(opened, edited)), WriteStatus::Moved);

    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{std::string("Error: ") + kMacroMovedText});
    EXPECT_EQ(reloads, 1);
    // Also when the record number is past the end of the file now.
    const OpenedMacro last = OpenedAs(7, Stamped("Address", 9, 46002.5));
    EXPECT_EQ(Tell(macros.WriteOpenedRecord(last, edited)), WriteStatus::Moved);
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(OpenedMacroTest, SaveOverTheMacroStillThereIsWritten) {
    MacroRecord edited = Opened(6);
    const OpenedMacro opened = OpenedAs(6, edited);
    SetScript(edited, "my new signature");
    SetLastModified(edited, 46010.5);
    EXPECT_EQ(Tell(macros.WriteOpenedRecord(opened, edited)), WriteStatus::Written);
    EXPECT_EQ(ScriptOf(Opened(6)), "my new signature");
    EXPECT_EQ(reloads, 0);
}

// Switching a macro on or off (another user, a script's <MACDEACT:) leaves its stamp alone:
// a save from an editor opened before must keep that switch unless the user changed the flag
// in the editor too.
TEST_F(OpenedMacroTest, ASaveKeepsAnActiveFlagSwitchedMeanwhileUnlessTheEditorChangedIt) {
    struct Case {
        const char* what;
        std::uint8_t onDisk;  // switched to meanwhile
        std::uint8_t edited;  // what the editor saves
        std::uint8_t stored;
    };
    const Case cases[] = {
        {"switched off meanwhile, flag untouched", 0, 1, 0},
        {"switched off meanwhile, switched off in the editor too", 0, 0, 0},
        {"nothing switched, switched off in the editor", 1, 0, 0},
        {"nothing switched, untouched", 1, 1, 1},
    };
    for (const Case& c : cases) {
        MacroRecord edited = Opened(6);
        ASSERT_EQ(edited.Active, 1);
        const OpenedMacro opened = OpenedAs(6, edited);
        ASSERT_EQ(Tell(macros.SetActiveFlag(6, c.onDisk)), WriteStatus::Written) << c.what;
        edited.Active = c.edited;
        SetScript(edited, c.what);
        EXPECT_EQ(Tell(macros.WriteOpenedRecord(opened, edited)), WriteStatus::Written) << c.what;
        EXPECT_EQ(Opened(6).Active, c.stored) << c.what;
        EXPECT_EQ(table->Actives[5], c.stored) << c.what;
        EXPECT_EQ(ScriptOf(Opened(6)), c.what);
        ASSERT_EQ(Tell(macros.SetActiveFlag(6, 1)), WriteStatus::Written);
    }
}

}  // namespace
