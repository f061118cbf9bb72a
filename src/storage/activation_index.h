#pragma once
// Keeping the ActivationTable and the per-macro Settings arrays in step with the
// records of the open file, and publishing the changes to the hook library.
#include "core/hook_library.h"
#include "core/settings.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

// Record numbers that have an entry in the per-macro arrays: 1..500.
constexpr bool IsIndexEntry(int k) { return k >= 1 && k <= kMaxMacros; }

// KeyInUse from the active hot-key macros, HasTypeKeys from every TypeKey macro; then TpwUpKeys.
void SetHotKeys(ActivationTable& table, HookLibrary& hooks);

// Entry k (1..500) of Kinds, ScopeTexts (first 20 characters), Actives, HotKeys, TopMost.
void FillTableEntry(ActivationTable& table, int k, const MacroRecord& record);
// Entry k (1..500) of Nicknames and TypeKeyTexts; the icon is the loader's business.
void FillSettingsEntry(Settings& settings, int k, const MacroRecord& record);

// Publishing entry k after it changed, and Count after it changed.
void TpwUpItem(HookLibrary& hooks, const ActivationTable& table, int k);
void TpwUpNumKeys(HookLibrary& hooks, const ActivationTable& table);
