#pragma once
// A MacroFile over a temporary folder, with the fakes around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_hook_library.h"
#include "fakes/fake_message_boxes.h"
#include "scripted_file_access.h"
#include "storage/macro_file.h"
#include "storage_test_support.h"

class MacroFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("TAPWR.TPW");
    std::unique_ptr<ActivationTable> table = std::make_unique<ActivationTable>();
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    FakeHookLibrary hooks;
    FakeMessageBoxes boxes;
    FakeClock clock;
    FakeIconStore icons;
    ScriptedFileAccess files;
    MacroFile macros{*table, *settings, hooks, clock, icons, files};

    MacroFileTest() { WriteShortString(settings->CurrentFile, path); }

    // A change's status, after showing in `boxes` what the program's callers show for it.
    WriteStatus Tell(WriteStatus status) {
        Written(macros, status, boxes);
        return status;
    }
    // The same for a load.
    LoadStatus TellLoad(LoadStatus status) {
        ShowRefusal(boxes, macros.LoadRefusal());
        return status;
    }

    // The four system macros, as a complete file would carry them.
    static std::vector<MacroRecord> SystemMacros() {
        return {MakeMacro("Activate Tapwright", 262, MacroKind::System, "1"),
                MakeMacro("Start / Stop Capture", 263, MacroKind::System, "2"),
                MakeMacro("Resume Pause", 264, MacroKind::System, "3"),
                MakeMacro("Menu of Macros for Top Most Window", 265, MacroKind::System, "4")};
    }

    // A file of the four system macros followed by `extra`.
    std::vector<MacroRecord> WriteMacroFile(const std::vector<MacroRecord>& extra) {
        std::vector<MacroRecord> records = SystemMacros();
        records.insert(records.end(), extra.begin(), extra.end());
        WriteFileBytes(path, BytesOfRecords(records));
        return records;
    }

    void ClearCalls() {
        hooks.calls.clear();
        hooks.itemsPublished.clear();
        hooks.countsPublished.clear();
    }
};
