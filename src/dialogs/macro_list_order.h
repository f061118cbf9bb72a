#pragma once
// The order of the macro list: one sort key per macro built from the sort settings,
// and the classic quicksort over the list rows.
#include <string>
#include <vector>

#include "core/settings.h"
#include "storage/activation_table.h"

// The sort key of record k. The three parts are joined with a zero byte, which sorts
// below every character, so each part is compared on its own: a TypeKey "ab" comes
// before "abc" whatever the nicknames that follow.
std::string SortKey(const ActivationTable& table, const Settings& settings, int k);

// Sorts rows[lo..hi] (0-based positions into `rows`) by keys[rows[i] - 1].
void QuickSortRows(std::vector<int>& rows, const std::vector<std::string>& keys, int lo, int hi);

// `rowRecord`: the record number shown in each row, row 1 first.
std::vector<int> SortedRows(const ActivationTable& table, const Settings& settings);

// The 1-based row showing record k, or -1.
int ReverseSort(const std::vector<int>& rows, int k);

// The PrimarySort a right click on the header of list column 2, 3 or 4 asks for, or ""
// when that column already leads (or the column sorts nothing).
std::string HeaderSortFor(int column, const std::string& primarySort);
