/*
 * Checks TextInsertDialogModel's OK and edit steps against fake path checks and fake message
 * boxes. In the path checks, the known files map to their short forms; the message boxes answer
 * the correction question with a preset yes or no.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/text_insert_dialog.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_path_checks.h"

namespace {

TEST(TextInsertDialog, OkTakesTheShortPathOrAsksAboutAMissingFile) {
    struct Case {
        std::string typed;
        bool answer;         // to "Do you wish to correct?"
        std::string result;  // empty: the dialog stays open
        std::size_t boxes;
    };
    // The typed text is trimmed and replaced by its short path. For a missing file, answering yes
    // keeps the dialog open, while no accepts the path as typed. A ">" is refused without any box.
    const Case cases[] = {
        {"  C:\\Long Folder\\notes.txt ", true, "<TFILE:C:\\LONGFO~1\\notes.txt>", 0},
        {"C:\\missing.txt", true, "", 1},
        {"C:\\missing.txt", false, "<TFILE:C:\\missing.txt>", 1},
        {"C:\\a>b.txt", false, "", 0},
    };
    for (const Case& c : cases) {
        FakePathChecks paths;
        paths.files["C:\\Long Folder\\notes.txt"] = "C:\\LONGFO~1\\notes.txt";
        FakeMessageBoxes boxes;
        boxes.answer = c.answer;
        TextInsertDialogModel model;
        model.progPath = c.typed;
        const auto refusal = model.Ok(paths, boxes);
        EXPECT_EQ(model.result, c.result) << c.typed;
        EXPECT_EQ(refusal.has_value(), c.result.empty()) << c.typed;
        EXPECT_EQ(boxes.shown.size(), c.boxes) << c.typed;
        if (!c.result.empty()) {
            // On success, line.kind is 15 and the token is chosenPath inside a TFILE tag.
            EXPECT_EQ(model.line.kind, 15);
            EXPECT_EQ("<TFILE:" + model.chosenPath + ">", c.result);
        }
    }
}

TEST(TextInsertDialog, EditingNeedsAnExistingFile) {
    FakePathChecks paths;
    paths.files["C:\\notes.txt"] = "C:\\NOTES.TXT";
    TextInsertDialogModel model;
    model.progPath = " C:\\notes.txt";
    // The typed text is trimmed here too. An existing file yields its short path and no refusal,
    // while a missing one yields only a refusal.
    auto editable = model.ForEditing(paths);
    EXPECT_EQ(editable.shortPath, std::optional<std::string>("C:\\NOTES.TXT"));
    EXPECT_FALSE(editable.refusal);
    model.progPath = "C:\\gone.txt";
    editable = model.ForEditing(paths);
    EXPECT_FALSE(editable.shortPath);
    ASSERT_TRUE(editable.refusal);
    EXPECT_EQ(editable.refusal->message, "Specified Path and Program does not exist.  Unable to open text file.");
}

}  // namespace
