/*
 * Tests the sort order of the macro list: SortedRows ranks a table's records by the three sort
 * strings in the settings, and QuickSortRows, ReverseSort and HeaderSortFor are checked on their
 * own. In PrimarySort the digits 1, 2 and 3 stand for activation, nickname and scope, as the case
 * names show, while ActivationSort and ScopeSort order the classes within those keys. Each case
 * fills a fresh ListIndex the same way, so the expected lists differ only through the sort
 * strings.
 */
#include "dialogs/macro_list_order.h"

#include <gtest/gtest.h>

#include "list_fixture.h"

namespace {

std::vector<std::string> NicknamesInOrder(const ListIndex& index) {
    std::vector<std::string> out;
    // SortedRows yields record numbers, which are turned back into nicknames so the expectations
    // read by name.
    for (int k : SortedRows(*index.table, *index.settings)) out.push_back(Nickname(*index.settings, k));
    return out;
}

struct OrderCase {
    const char* name;
    const char* primary;
    const char* activation;
    const char* scope;
    std::vector<std::string> expected;
};

// One file, sorted under each setting of the sort order.
TEST(MacroListOrder, OrdersTheRowsAsTheSortSettingsSay) {
    // In the default order hot keys sort by key, F1 before F2, and equal keys by nickname; among
    // TypeKeys "ab" leads as a prefix and "ABC" comes before "abd". Under the scope string 13245
    // the program macro "prog F2" moves ahead of the two window macros.
    const OrderCase cases[] = {
        {"default: hot keys by name, TypeKeys, timed, none, window title",
         "123",
         "12345",
         "12345",
         {"zeta F1", "alpha F2", "prog F2", "win F2", "zz ab", "beta2 abc", "gamma abd", "timed", "none", "title"}},
        {"activation classes reversed",
         "123",
         "54321",
         "12345",
         {"title", "none", "timed", "zz ab", "beta2 abc", "gamma abd", "zeta F1", "alpha F2", "prog F2", "win F2"}},
        {"nickname first, upper-cased",
         "213",
         "12345",
         "12345",
         {"alpha F2", "beta2 abc", "gamma abd", "none", "prog F2", "timed", "title", "win F2", "zeta F1", "zz ab"}},
        {"scope, nickname, activation; programs before windows",
         "321",
         "12345",
         "13245",
         {"alpha F2", "beta2 abc", "gamma abd", "none", "timed", "zeta F1", "zz ab", "prog F2", "title", "win F2"}},
        {"scope, activation, nickname",
         "312",
         "12345",
         "12345",
         {"zeta F1", "alpha F2", "zz ab", "beta2 abc", "gamma abd", "timed", "none", "win F2", "title", "prog F2"}},
    };
    for (const OrderCase& c : cases) {
        ListIndex index;
        index.Add(ListIndex::Key("F2"), "alpha F2");
        index.Add(HK_TYPEKEY, "gamma abd", 1, "", "abd");
        index.Add(HK_TIMED, "timed");
        index.Add(ListIndex::Key("F1"), "zeta F1");
        index.Add(HK_NONE, "none");
        index.Add(HK_WINDOWTITLE, "title", 2, "Notepad");
        index.Add(ListIndex::Key("F2"), "win F2", 2, "Notepad");
        index.Add(ListIndex::Key("F2"), "prog F2", 3, "NOTEPAD.EXE");
        // A TypeKey that is a prefix of another sorts first whatever the nicknames after it.
        index.Add(HK_TYPEKEY, "beta2 abc", 1, "", "ABC");
        index.Add(HK_TYPEKEY, "zz ab", 1, "", "ab");
        WriteShortString(index.settings->PrimarySort, c.primary);
        WriteShortString(index.settings->ActivationSort, c.activation);
        WriteShortString(index.settings->ScopeSort, c.scope);
        EXPECT_EQ(NicknamesInOrder(index), c.expected) << c.name;
    }
}

TEST(MacroListOrder, EqualKeysLandWhereTheQuicksortLeavesThem) {
    // Keys by record: 1 "B", 2 "A", 3 "B", 4 "A", 5 "B". The middle row's "B" is the pivot;
    // the passes swap rows 1 and 5, then 3 and 4, and sort 5 2 4 and 3 1 on their own.
    std::vector<std::string> keys = {"B", "A", "B", "A", "B"};
    std::vector<int> rows = {1, 2, 3, 4, 5};
    // Rows holds record numbers and is sorted in place by each record's key; the last two
    // arguments are the first and last positions, both included.
    QuickSortRows(rows, keys, 0, 4);
    // The A records come out as 4, 2 and the B records as 5, 1, 3, so equal keys do not keep their
    // input order.
    EXPECT_EQ(rows, (std::vector<int>{4, 2, 5, 1, 3}));

    // Two window macros whose titles differ only after 20 characters: equal scope parts,
    // so the nickname decides.
    ListIndex index;
    index.Add(ListIndex::Key("F3"), "second", 2, "A very long window title one");
    // "first" is added after "second", so only the nickname can put it ahead; "312" sorts by
    // scope, then activation, then nickname.
    index.Add(ListIndex::Key("F3"), "first", 2, "A very long window title two");
    WriteShortString(index.settings->PrimarySort, "312");
    EXPECT_EQ(NicknamesInOrder(index), (std::vector<std::string>{"first", "second"}));
}

TEST(MacroListOrder, OneMacroOrNoneIsNotSorted) {
    ListIndex index;
    EXPECT_TRUE(SortedRows(*index.table, *index.settings).empty());
    index.Add(HK_NONE, "x");
    EXPECT_EQ(SortedRows(*index.table, *index.settings), (std::vector<int>{1}));
}

TEST(MacroListOrder, ReverseSortAndHeaderClicks) {
    const std::vector<int> rows = {3, 1, 2};
    // ReverseSort gives the 1-based display position of a record in rows, here record 1 at
    // position 2, and -1 for a record that is not listed.
    EXPECT_EQ(ReverseSort(rows, 1), 2);
    EXPECT_EQ(ReverseSort(rows, 3), 1);
    EXPECT_EQ(ReverseSort(rows, 4), -1);

    // HeaderSortFor takes a grid column, 2 to 4 for Activation, Nickname and Scope, and the
    // current primary sort string, and returns a new string led by that column's key: Nickname on
    // "123" gives "213". An empty result means no change, as for column 1 or for a key that
    // already leads.
    EXPECT_EQ(HeaderSortFor(2, "213"), "132");
    EXPECT_EQ(HeaderSortFor(3, "123"), "213");
    EXPECT_EQ(HeaderSortFor(4, "123"), "321");
    EXPECT_EQ(HeaderSortFor(3, "231"), "");  // the nickname already leads
    EXPECT_EQ(HeaderSortFor(1, "123"), "");
}

}  // namespace
