/*
 * Builds one sort key per macro from the three sort settings and orders the list rows by it.
 * SortKey joins an activation part, a nickname part and a scope part in the order PrimarySort
 * names. Each part opens with a rank string chosen by where the macro's class stands in
 * ActivationSort or ScopeSort. SortedRows computes every key once and hands them to QuickSortRows;
 * ReverseSort and HeaderSortFor map back from a record or a header click.
 */
#include "dialogs/macro_list_order.h"

#include <algorithm>
#include <array>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"

namespace {

constexpr char kPartSeparator = '\0';

// The list sorts with ASCII upper case (a..z only), whatever the code page.
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Gives the 1-based position of digit among the first `within` characters, or 0 when it is absent:
// PositionOf("21345", '1', 5) is 2.
int PositionOf(const std::string& digits, char digit, std::size_t within) {
    const std::size_t at = digits.substr(0, within).find(digit);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int ActivationClass(std::uint16_t code) {
    switch (code) {
        case HK_TYPEKEY: return 2;
        case HK_TIMED: return 3;
        case HK_NONE: return 4;
        case HK_WINDOWTITLE: return 5;
        default: return 1;
    }
}

std::string ActivationPart(const ActivationTable& table, const Settings& settings, int k) {
    // Rank strings compare with 'A' below 'z', so position 1 gets "AAAAA" and sorts first, while
    // position 5 gets "Az". A class that is not found (0) also gets "Az".
    static const char* const kRanks[] = {"Az", "AAAAA", "AAAAz", "AAAz", "AAz", "Az"};
    const std::uint16_t code = table.HotKeys[k - 1];
    const int cls = ActivationClass(code);
    const int p = PositionOf(ReadShortString(settings.ActivationSort), static_cast<char>('0' + cls), 5);
    // With ActivationSort "21345", TypeKeys get "AAAAA" and sort before hot keys, which get
    // "AAAAz". Within a class, the hot-key name or the upper-cased TypeKey text decides.
    std::string part = kRanks[p];
    if (cls == 1) part += HotKeyName(code);
    if (cls == 2) part += AsciiUpper(TypeKeyTextOf(settings, k));
    return part;
}

std::string ScopePart(const ActivationTable& table, const Settings& settings, int k) {
    // Only the first four digits of ScopeSort are searched. A digit in fifth place, or absent,
    // gets "AAz", which sorts after every ranked scope.
    static const char* const kRanks[] = {"AAz", "AAAAAA", "AAAAAz", "AAAAz", "AAAz"};
    const std::uint16_t kind = table.Kinds[k - 1];
    const bool named = kind != 1 && kind != 4 && kind != 5;
    // Every named kind other than 3 ranks as digit 2, so these share one rank and are told apart
    // by their upper-cased scope text.
    const char digit = named && kind != 3 ? '2' : static_cast<char>('0' + kind);
    std::string part = kRanks[PositionOf(ReadShortString(settings.ScopeSort), digit, 4)];
    if (named) part += AsciiUpper(ScopeTextOf(table, k));
    return part;
}

}  // namespace

std::string SortKey(const ActivationTable& table, const Settings& settings, int k) {
    const std::string activation = ActivationPart(table, settings, k);
    const std::string nickname = AsciiUpper(Nickname(settings, k));
    const std::string scope = ScopePart(table, settings, k);
    const std::string order = ReadShortString(settings.PrimarySort);
    // A missing digit reads as a blank, which falls to the last branch.
    const char first = order.size() > 0 ? order[0] : ' ';
    const char second = order.size() > 1 ? order[1] : ' ';
    using Parts = std::array<const std::string*, 3>;
    Parts chosen;
    // The digits 1, 2 and 3 name activation, nickname and scope. "213" orders by nickname, then
    // activation, then scope; a first digit other than 1 or 2 puts scope first.
    if (first == '1')
        chosen = second == '2' ? Parts{&activation, &nickname, &scope} : Parts{&activation, &scope, &nickname};
    else if (first == '2')
        chosen = second == '1' ? Parts{&nickname, &activation, &scope} : Parts{&nickname, &scope, &activation};
    else
        chosen = second == '2' ? Parts{&scope, &nickname, &activation} : Parts{&scope, &activation, &nickname};
    return *chosen[0] + kPartSeparator + *chosen[1] + kPartSeparator + *chosen[2];
}

void QuickSortRows(std::vector<int>& rows, const std::vector<std::string>& keys, int lo, int hi) {
    // rows hold record numbers, so the key is looked up by record. keys must have an entry for
    // every record in rows.
    const auto key = [&](int i) -> const std::string& { return keys[static_cast<std::size_t>(rows[i] - 1)]; };
    int i = lo;
    int j = hi;
    // The pivot is copied because the swaps below move other records into the middle position.
    const std::string pivot = key((lo + hi) / 2);
    do {
        while (key(i) < pivot) ++i;
        while (pivot < key(j)) --j;
        if (i <= j) {
            std::swap(rows[i], rows[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    // Equal keys may change places, so records with the same key keep no set order.
    if (lo < j) QuickSortRows(rows, keys, lo, j);
    if (i < hi) QuickSortRows(rows, keys, i, hi);
}

std::vector<int> SortedRows(const ActivationTable& table, const Settings& settings) {
    // Records past kMaxMacros are left out of the list, and a negative count gives an empty list.
    const int count = std::clamp(table.Count, 0, kMaxMacros);
    std::vector<int> rows(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) rows[static_cast<std::size_t>(r)] = r + 1;
    // With one row or none, no keys are built.
    if (count <= 1) return rows;
    std::vector<std::string> keys(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) keys[static_cast<std::size_t>(k - 1)] = SortKey(table, settings, k);
    QuickSortRows(rows, keys, 0, count - 1);
    return rows;
}

// A linear search: each call costs one pass over the rows.
int ReverseSort(const std::vector<int>& rows, int k) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == k) return static_cast<int>(r) + 1;
    return -1;
}

std::string HeaderSortFor(int column, const std::string& primarySort) {
    static const char* const kOrders[] = {"132", "213", "321"};
    // Column 2 asks for "132", column 3 for "213" and column 4 for "321", putting the column's
    // part first. With PrimarySort "213", a click on column 3 gives "" and one on column 2 gives
    // "132".
    if (column < 2 || column > 4) return {};
    const char* wanted = kOrders[column - 2];
    if (!primarySort.empty() && primarySort[0] == wanted[0]) return {};
    return wanted;
}
