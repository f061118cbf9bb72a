/*
 * Checks the mapping from command kind to the dialog family that edits it. Every kind from 1 to
 * kCommandKindCount has a family, while 0 and one past the last kind have none. Each family holds
 * an exact number of kinds. Kinds whose names start with CD-Rom, Wait or DeskTop, and Macro names
 * other than Macro Playback Speed, must sit in the family that their name suggests.
 */
#include <gtest/gtest.h>

#include <map>

#include "editor/line_dialog_family.h"

namespace {

TEST(DialogFamily, EveryKindHasADialogAndTheFamiliesHoldTheirKinds) {
    for (CommandKind kind = 1; kind <= kCommandKindCount; ++kind)
        EXPECT_NE(DialogFamilyOf(kind), DialogFamily::None) << CommandName(kind);
    EXPECT_EQ(DialogFamilyOf(0), DialogFamily::None);
    EXPECT_EQ(DialogFamilyOf(kCommandKindCount + 1), DialogFamily::None);

    std::map<DialogFamily, int> sizes;
    for (CommandKind kind = 1; kind <= kCommandKindCount; ++kind) ++sizes[DialogFamilyOf(kind)];
    using F = DialogFamily;
    // These counts add up to 111, so the map comparison only passes when kCommandKindCount is 111.
    const std::map<DialogFamily, int> expected = {
        {F::Text, 1},         {F::DateTime, 2},      {F::Delay, 1},  {F::Pause, 1},          {F::Repeat, 4},
        {F::Speed, 3},        {F::Activate, 4},      {F::Sound, 2},  {F::Swap, 1},           {F::TextFile, 1},
        {F::Size, 2},         {F::WindowControl, 7}, {F::Mouse, 5},  {F::Remark, 1},         {F::Clipboard, 7},
        {F::KeysUpOrDown, 4}, {F::Web, 2},           {F::Files, 5},  {F::MacroCommand, 4},   {F::Network, 3},
        {F::TextBox, 1},      {F::Video, 1},         {F::Cd, 10},    {F::Explore, 1},        {F::Desktop, 8},
        {F::Printer, 1},      {F::Screen, 1},        {F::Reboot, 4}, {F::SystemControls, 5}, {F::Speaker, 8},
        {F::Wait, 10},        {F::DialUp, 1},
    };
    EXPECT_EQ(sizes, expected);
    // Names and families agree where the name says it.
    for (CommandKind kind = 1; kind <= kCommandKindCount; ++kind) {
        const std::string_view name = CommandName(kind);
        // wanted starts as the actual family, so a kind whose name matches none of the prefixes
        // passes without a further check.
        DialogFamily wanted = DialogFamilyOf(kind);
        if (name.starts_with("CD-Rom")) wanted = F::Cd;
        if (name.starts_with("Wait")) wanted = F::Wait;
        if (name.starts_with("Macro ") && name != "Macro Playback Speed") wanted = F::MacroCommand;
        if (name.starts_with("DeskTop")) wanted = F::Desktop;
        EXPECT_EQ(DialogFamilyOf(kind), wanted) << name;
    }
}

}  // namespace
