// Popup menus: the stored options and items, the keys, the window's layout and
// place, the texts it shows, Quick Info, and the top-window menu.
#include "activation/popup_menu_model.h"

#include <algorithm>

#include "activation/dispatch_fixture.h"
#include "activation/scheduler.h"
#include "storage/hot_key_codes.h"

namespace {

// Builds a popup menu record whose options string, held in TypeKeyText, is the given text.
MacroRecord MenuWithOptions(const std::string& options) {
    MacroRecord menu{};
    SetKind(menu, MacroKind::PopupMenu);
    WriteShortString(menu.TypeKeyText, options);
    return menu;
}

struct OptionsCase {
    const char* text;
    bool inTray;
    MenuStyle style;
    int iconSize;
};

class MenuOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(MenuOptions, ReadFromTheThreeCharacters) {
    const PopupMenuOptions options = MenuOptionsOf(MenuWithOptions(GetParam().text));
    EXPECT_EQ(GetParam().inTray, options.inTray);
    EXPECT_EQ(GetParam().style, options.style);
    EXPECT_EQ(GetParam().iconSize, options.iconSize);
}

// A first character Y puts the menu in the tray; the second picks the style (1 FirstPart, 2 Icons,
// 3 and 7 NicknameAndScope); the third picks the icon size (0 16, 1 24, 2 32, 3 48, 4 64, 9 16).
// Empty text gives NicknameAndScope at 16.
INSTANTIATE_TEST_SUITE_P(Cases, MenuOptions,
                         testing::Values(OptionsCase{"Y10", true, MenuStyle::FirstPart, 16},
                                         OptionsCase{"N21", false, MenuStyle::Icons, 24},
                                         OptionsCase{"N32", false, MenuStyle::NicknameAndScope, 32},
                                         OptionsCase{"N13", false, MenuStyle::FirstPart, 48},
                                         OptionsCase{"N24", false, MenuStyle::Icons, 64},
                                         OptionsCase{"N79", false, MenuStyle::NicknameAndScope, 16},
                                         OptionsCase{"", false, MenuStyle::NicknameAndScope, 16}));

TEST(MenuRecord, OptionsAndItemsRoundTrip) {
    MacroRecord menu{};
    SetMenuOptions(menu, {true, MenuStyle::Icons, 48});
    SetMenuItems(menu, {3, 1, 2});
    // The options are stored as a length-prefixed three-character string: Y for the tray, 2 for
    // Icons, 3 for size 48.
    EXPECT_EQ(std::string("\x03Y23", 4), std::string(menu.TypeKeyText, 4));
    // The items are stored as a count followed by record numbers, two bytes each, low byte first.
    EXPECT_EQ(std::string("\x03\x00\x03\x00\x01\x00\x02\x00", 8), std::string(menu.Script, 8));
    // MenuItemsToShow takes the number of records in the file as its bound.
    EXPECT_EQ((std::vector<int>{3, 1, 2}), MenuItemsToShow(menu, 3));
}

TEST(MenuRecord, ItemsBeyondTheFileAreSkipped) {
    MacroRecord menu{};
    SetMenuItems(menu, {5, 9, 0, 2});
    // 9 is past the 8 records and 0 is no record, so both are skipped and the order of the rest is
    // kept.
    EXPECT_EQ((std::vector<int>{5, 2}), MenuItemsToShow(menu, 8));
}

TEST(MenuRecord, DamagedCountIsBounded) {
    MacroRecord menu{};
    // A count of 0xFFFF is cut down to kMaxPopupItems items.
    SetMenuCount(menu, 0xFFFF);
    for (std::size_t i = 0; i < kMaxMenuItems; ++i) SetMenuItem(menu, i, 1);
    EXPECT_EQ(static_cast<std::size_t>(kMaxPopupItems), MenuItemsToShow(menu, 500).size());
}

TEST(MenuKeys, DigitsThenLettersReachAllThirtySix) {
    const std::string keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Keys run 0 to 9 then A to Z, so item 10 is A and item 35 is Z; lower-case letters choose the
    // same items.
    for (int i = 0; i < kMaxPopupItems; ++i) {
        EXPECT_EQ(keys.substr(static_cast<std::size_t>(i), 1), KeyLabel(i));
        EXPECT_EQ(i, ItemForKey(keys[static_cast<std::size_t>(i)], kMaxPopupItems));
    }
    EXPECT_EQ(10, ItemForKey('a', kMaxPopupItems));
    EXPECT_EQ(35, ItemForKey('z', kMaxPopupItems));
}

TEST(MenuKeys, KeysBeyondTheItemsOrOtherKeysChooseNothing) {
    // A digit past the item count chooses nothing, as does A when only ten items exist;
    // punctuation, space, escape and return never choose.
    EXPECT_EQ(-1, ItemForKey('5', 3));
    EXPECT_EQ(2, ItemForKey('2', 3));
    EXPECT_EQ(-1, ItemForKey('A', 10));
    for (char c : std::string(" -!\x1b\r")) EXPECT_EQ(-1, ItemForKey(c, kMaxPopupItems));
}

struct ListCase {
    int items, lists, rows, width;
};

class MenuListLayout : public testing::TestWithParam<ListCase> {};

TEST_P(MenuListLayout, OneListUpToEighteen) {
    const MenuGeometry g = ListGeometry(GetParam().items);
    EXPECT_EQ(GetParam().lists, g.lists);
    EXPECT_EQ(GetParam().rows, g.rowsPerList);
    EXPECT_EQ(GetParam().width, g.width);
    // Each row is 17 high; one list holds up to 18 rows, and 19 or more items split into two lists
    // of 18 rows, widening the menu from 300 to 604.
    EXPECT_EQ(GetParam().rows * 17, g.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuListLayout,
                         testing::Values(ListCase{1, 1, 1, 300}, ListCase{18, 1, 18, 300}, ListCase{19, 2, 18, 604},
                                         ListCase{36, 2, 18, 604}));

// The first item of the second list is index 18, whose key label is I.
TEST(MenuListLayout, SecondListStartsAtKeyI) { EXPECT_EQ("I", KeyLabel(kItemsPerList)); }

struct IconCase {
    int items, size, width, height;
};

class MenuIconLayout : public testing::TestWithParam<IconCase> {};

TEST_P(MenuIconLayout, NineAcross) {
    const MenuGeometry g = IconGeometry(GetParam().items, GetParam().size);
    EXPECT_EQ(GetParam().width, g.width);
    EXPECT_EQ(GetParam().height, g.height);
}

// The numbers fit cells of the icon size plus 4, nine to a row, a height of rows times cell plus
// 22 and a width of at least 80: 10 icons of 16 make two rows of 20, so 180 by 62.
INSTANTIATE_TEST_SUITE_P(Cases, MenuIconLayout,
                         testing::Values(IconCase{2, 16, 80, 42}, IconCase{4, 16, 80, 42}, IconCase{8, 32, 288, 58},
                                         IconCase{9, 32, 324, 58}, IconCase{10, 16, 180, 62},
                                         IconCase{36, 64, 612, 294}));

struct PositionCase {
    const char* name;
    bool fromTray;
    int mouseX;
    Point expected;
};

class MenuPlace : public testing::TestWithParam<PositionCase> {};

TEST_P(MenuPlace, CentredOrByTheTray) {
    // A 300 by 200 menu on a 1024 by 768 screen.
    const Point p = MenuPosition({300, 200}, {1024, 768}, GetParam().fromTray, GetParam().mouseX);
    EXPECT_EQ(GetParam().expected.x, p.x);
    EXPECT_EQ(GetParam().expected.y, p.y);
}

// Centred: (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284. From the tray the menu sits on the
// bottom edge at y 568 and starts at the mouse x unless it would pass the right edge: 900 + 300 >
// 1024, so it ends at the mouse, 900 - 300 = 600, while 724 + 300 fits exactly.
INSTANTIATE_TEST_SUITE_P(Cases, MenuPlace,
                         testing::Values(PositionCase{"Centred", false, 900, {362, 284}},
                                         PositionCase{"TrayLeft", true, 100, {100, 568}},
                                         PositionCase{"TrayNearRightEdge", true, 900, {600, 568}},
                                         PositionCase{"TrayFitsExactly", true, 724, {724, 568}}),
                         [](const auto& info) { return std::string(info.param.name); });

// 500 - 700 would be negative, so x is held at 0.
TEST(MenuPlace, NeverLeftOfTheScreen) { EXPECT_EQ(0, MenuPosition({700, 200}, {1024, 768}, true, 500).x); }

// Builds an active macro record of the given kind, code, nickname, scope and script.
MacroRecord Macro(MacroKind kind, std::uint16_t code, const std::string& nickname, const std::string& scope = "",
                  const std::string& script = "") {
    MacroRecord r{};
    SetKind(r, kind);
    SetHotKeyCode(r, code);
    WriteShortString(r.Nickname, nickname);
    WriteShortString(r.ScopeText, scope);
    SetScript(r, script);
    r.Active = 1;
    return r;
}

TEST(MenuTexts, NicknameOrActivationAndScope) {
    // Without a nickname the column shows the activation: the key text, None, Window Title, Timed
    // Macro, or for a type-key macro its typed text.
    EXPECT_EQ("Mail", NicknameColumnText(Macro(MacroKind::Global, 0, "Mail")));
    EXPECT_EQ("Ctrl+A", NicknameColumnText(Macro(MacroKind::Global, 0, "")));
    EXPECT_EQ("None", NicknameColumnText(Macro(MacroKind::Global, HK_NONE, "")));
    EXPECT_EQ("Window Title", NicknameColumnText(Macro(MacroKind::Global, HK_WINDOWTITLE, "")));
    EXPECT_EQ("Timed Macro", NicknameColumnText(Macro(MacroKind::Global, HK_TIMED, "")));
    MacroRecord typeKey = Macro(MacroKind::Global, HK_TYPEKEY, "");
    WriteShortString(typeKey.TypeKeyText, "sig");
    EXPECT_EQ("sig", NicknameColumnText(typeKey));

    EXPECT_EQ("GLOBAL", ScopeColumnText(Macro(MacroKind::Global, 0, "")));
    EXPECT_EQ("Popup Menu", ScopeColumnText(Macro(MacroKind::PopupMenu, 0, "")));
    EXPECT_EQ("Notepad", ScopeColumnText(Macro(MacroKind::Window, 0, "", "Notepad")));
    // The script column joins the lines with a space in place of CRLF.
    EXPECT_EQ("Dear Sir, ok", ScriptColumnText(Macro(MacroKind::Global, 0, "", "", "Dear Sir,\r\nok")));
}

TEST(QuickInfo, Paragraphs) {
    MacroRecord r = Macro(MacroKind::Window, 257, "Letter", "Notepad", "Dear Sir");
    r.TopMostOnly = 1;
    // Code 257 shows as Ctrl+Alt+Shift+R; paragraphs are split by a blank line and TopMostOnly
    // adds (Top Most Only) after the kind.
    EXPECT_EQ(
        "Hot Key: Ctrl+Alt+Shift+R\r\n\r\nName: Letter\r\n\r\nScope: Notepad \"Window\" (Top Most Only)"
        "\r\n\r\nActive: Yes\r\n\r\nMacro: Dear Sir",
        QuickInfoText(r));

    // A timed macro shows Timed Macro in place of a hot key, adds its schedule, and shows only the
    // first 100 of its 150 script characters.
    MacroRecord timed = Macro(MacroKind::Global, HK_TIMED, "Tick", "", std::string(150, 'x'));
    timed.Active = 0;
    SetSchedType(timed, 0);
    EXPECT_EQ(
        "Timed Macro\r\n\r\nName: Tick\r\n\r\nScope: GLOBAL\r\n\r\nActive: No\r\n\r\nSchdedule: At Startup"
        "\r\n\r\nMacro: " +
            std::string(100, 'x'),
        QuickInfoText(timed));
}

class TopWindowMenuTest : public DispatchTest {};

TEST_F(TopWindowMenuTest, MatchesAnyPartOfTitleOrProgramInAnyCase) {
    AddMacro(MacroKind::Window, 1, "pAD");
    AddMacro(MacroKind::Global, 2);
    AddMacro(MacroKind::Program, 3, "note");
    AddMacro(MacroKind::Window, 4, "Word");
    AddMacro(MacroKind::Program, 5, "tpwtarget");
    // Window and program scopes match anywhere in the title or program name in any case: pAD in
    // the title, note in the program; the global macro 2 is not offered.
    EXPECT_EQ((std::vector<int>{1, 3}), TopWindowMenuItems(*table, "UNTITLED - NOTEPAD", "NOTEPAD.EXE"));
}

TEST_F(TopWindowMenuTest, ShowsTheMenuAndPlaysTheChoiceIntoTheWindowInFront) {
    const int window = AddMacro(MacroKind::Window, 1, "notepad");
    const WindowId notepad = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desk.foreground = notepad;
    SetSystemMenu(*settings, 1);
    ui.popupChoices.push_back(window);

    dispatcher->MenuTopWindow();

    EXPECT_TRUE(ui.popupShowingSeen);
    EXPECT_FALSE(flags.popupShowing);
    EXPECT_EQ(std::vector<int>{window}, player.PlayedRecords());
    EXPECT_EQ(notepad, player.played[0].targetWindow);
}

// The menu took the release of the hot key's modifiers: the window in front hears of it
// before anything is played into it, except for a key the user still holds.
TEST_F(TopWindowMenuTest, TheWindowInFrontHearsOfTheModifiersReleasedOverTheMenu) {
    struct Case {
        std::vector<std::uint8_t> held;
        std::vector<std::string> released;
    } cases[] = {{{}, {"v10 up", "v11 up", "v12 up"}}, {{0x11}, {"v10 up", "v12 up"}}};
    for (const Case& c : cases) {
        const int window = AddMacro(MacroKind::Window, 1, "notepad");
        desk.foreground = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
        ui.popupChoices.push_back(window);
        layout.held = c.held;
        // Each pass starts with an empty input log so that only its own events are checked.
        input.events.clear();

        dispatcher->MenuTopWindow();

        ASSERT_GE(input.events.size(), c.released.size());
        EXPECT_EQ(c.released, std::vector<std::string>(input.events.begin(), input.events.begin() + c.released.size()));
        // Exactly one v2B down must appear, which the test takes as the sign that the chosen macro
        // played.
        EXPECT_EQ(1u, std::count(input.events.begin(), input.events.end(), "v2B down")) << "the macro was not played";
    }
}

TEST_F(TopWindowMenuTest, WarnsWhenNothingMatches) {
    AddMacro(MacroKind::Window, 1, "Word");
    desk.foreground = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");

    dispatcher->MenuTopWindow();

    ASSERT_EQ(1u, messages.shown.size());
    EXPECT_EQ(
        "Warning: There are no macros defined with a specific window title or program name that match the "
        "current top most active window.",
        messages.shown[0]);
    EXPECT_TRUE(player.played.empty());
}

TEST_F(TopWindowMenuTest, MenuRecordCarriesTheSystemMenuStyle) {
    for (std::int32_t style : {1, 2, 3}) {
        const MacroRecord menu = TopWindowMenuRecord({4, 2}, style);
        const PopupMenuOptions options = MenuOptionsOf(menu);
        EXPECT_EQ(static_cast<MenuStyle>(style), options.style);
        // For each style the built record uses icon size 32 and is not placed in the tray.
        EXPECT_EQ(32, options.iconSize);
        EXPECT_FALSE(options.inTray);
        EXPECT_EQ((std::vector<int>{4, 2}), MenuItemsToShow(menu, 4));
    }
}

}  // namespace

namespace {

class TrayMenusTest : public DispatchTest {};

TEST_F(TrayMenusTest, MenusThatAskForTheTrayAtMostFifteen) {
    for (int i = 0; i < 20; ++i) {
        // Records 1 to 20; record 2 is a global macro and record 3 is a menu marked N, so neither
        // counts.
        const int k = AddMacro(i == 1 ? MacroKind::Global : MacroKind::PopupMenu, 0);
        WriteShortString(reader.records[k].TypeKeyText, i == 2 ? "N30" : "Y30");
    }
    const auto read = [&](int k, MacroRecord& r) { return reader.ReadRecord(k, r); };
    const std::vector<int> menus = TrayMenus(*table, read);
    // Of the 18 menus that ask for the tray, only the first 15 are returned: 1 and 4 to 17.
    ASSERT_EQ(15u, menus.size());
    EXPECT_EQ(1, menus[0]);
    EXPECT_EQ(4, menus[1]);
    EXPECT_EQ(17, menus.back());
}

}  // namespace

namespace {

TEST(MenuTexts, NestedMenuShowsNoScriptText) {
    MacroRecord menu = Macro(MacroKind::PopupMenu, 5, "Inner");
    SetMenuItems(menu, {65, 66});  // record numbers that read as "A" and "B"
    // A popup menu's Script holds item numbers, so its script column is empty.
    EXPECT_EQ("", ScriptColumnText(menu));
}

TEST_F(TopWindowMenuTest, NotShownOverAPlayingMacro) {
    AddMacro(MacroKind::Window, 1, "notepad");
    desk.foreground = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    MacroRecord& playing = dispatcher->RunRecord();
    SetScript(playing, "the playing macro");
    player.running = true;

    dispatcher->MenuTopWindow();

    // The playing macro's run record must not be overwritten, and no UI is touched.
    EXPECT_EQ("the playing macro", ScriptOf(dispatcher->RunRecord()));
    EXPECT_TRUE(ui.log.empty());
}

}  // namespace

namespace {

class MenuRowsTest : public DispatchTest {
protected:
    // Three items in the order 3, 1, 2: a global macro with a nickname, one without, a window macro.
    MacroRecord MenuOf(MenuStyle style) {
        // Default scripts read "script N"; only record 1 gets its own script below.
        AddMacro(MacroKind::Global, 0, "", true, false, "Mail");
        AddMacro(MacroKind::Global, HK_TIMED);
        AddMacro(MacroKind::Window, HK_NONE, "Notepad", true, false, "Letter");
        // reader.records is keyed by record number, so this sets the script of the Mail macro.
        SetScript(reader.records[1], "Dear Sir,\r\nok");
        MacroRecord menu = Macro(MacroKind::PopupMenu, 0, "Menu");
        SetMenuOptions(menu, {false, style, 16});
        SetMenuItems(menu, {3, 1, 2});
        return menu;
    }
    static std::vector<std::string> Describe(const std::vector<PopupMenuItem>& items) {
        std::vector<std::string> rows;
        for (const PopupMenuItem& item : items)
            rows.push_back(std::to_string(item.record) + "|" + item.nickname + "|" + item.text + "|" + item.scope);
        return rows;
    }
};

struct RowsCase {
    MenuStyle style;
    std::vector<std::string> rows;
};

TEST_F(MenuRowsTest, EachStyleShowsItsTextsInMenuOrder) {
    // FirstPart shows the start of the script; the other two styles show the nickname or, without
    // one, the activation text.
    const RowsCase cases[] = {
        {MenuStyle::FirstPart, {"3|Letter|script 3|Notepad", "1|Mail|Dear Sir, ok|GLOBAL", "2||script 2|GLOBAL"}},
        {MenuStyle::NicknameAndScope, {"3|Letter|Letter|Notepad", "1|Mail|Mail|GLOBAL", "2||Timed Macro|GLOBAL"}},
        {MenuStyle::Icons, {"3|Letter|Letter|Notepad", "1|Mail|Mail|GLOBAL", "2||Timed Macro|GLOBAL"}},
    };
    for (const RowsCase& c : cases) {
        // Each style starts from an empty table and reader, since MenuOf adds records 1 to 3
        // again.
        table->Count = 0;
        reader.records.clear();
        const MacroRecord menu = MenuOf(c.style);
        EXPECT_EQ(c.rows, Describe(PopupMenuItems(menu, table->Count, reader))) << static_cast<int>(c.style);
    }
}

TEST_F(MenuRowsTest, UnreadableOrVanishedItemsAreLeftOut) {
    MacroRecord menu = MenuOf(MenuStyle::NicknameAndScope);
    reader.records.erase(1);  // cannot be read
    EXPECT_EQ((std::vector<std::string>{"3|Letter|Letter|Notepad", "2||Timed Macro|GLOBAL"}),
              Describe(PopupMenuItems(menu, table->Count, reader)));
    // Record 3 is past the end of a file that shrank to two macros.
    EXPECT_EQ((std::vector<std::string>{"2||Timed Macro|GLOBAL"}), Describe(PopupMenuItems(menu, 2, reader)));
    // With the reader failing, every item is left out.
    reader.readable = false;
    EXPECT_TRUE(PopupMenuItems(menu, table->Count, reader).empty());
}

}  // namespace
