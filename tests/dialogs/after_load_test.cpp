// What each kind of load redoes after the file is read, and the caption's name of the file.
#include "dialogs/after_load.h"

#include <gtest/gtest.h>

namespace {

using enum AfterLoadStep;

struct StepsCase {
    LoadOrigin origin;
    std::vector<AfterLoadStep> steps;
};

TEST(AfterLoad, EachOriginRedoesWhatItChanged) {
    const StepsCase cases[] = {
        {LoadOrigin::Startup, {}},
        {LoadOrigin::CommandLine, {FollowClaim, ReopenRemap, ShowInWindow}},
        {LoadOrigin::OpenFile, {FollowClaim, ReopenRemap, ShowInWindow, RememberRecent}},
        {LoadOrigin::NewFile, {FollowClaim, ReopenRemap, DropMenuTrayIcons, ShowInWindow, RememberRecent}},
        {LoadOrigin::SharedReload, {ReopenRemap, ShowInWindow}},
    };
    for (const StepsCase& c : cases) EXPECT_EQ(c.steps, AfterLoadSteps(c.origin)) << static_cast<int>(c.origin);
}

}  // namespace
