#pragma once
// Which bytes of the ActivationTable each TpwUp operation publishes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "hook/library_table.h"
#include "storage/activation_table.h"

namespace field_groups {

using Range = LibraryTable::Range;

constexpr Range Field(std::size_t offset, std::size_t size) { return Range{offset, size}; }

inline constexpr std::array kInit{Field(0, sizeof(ActivationTable))};
inline constexpr std::array kKeys{Field(offsetof(ActivationTable, KeyInUse), kHotKeyCount),
                                  Field(offsetof(ActivationTable, HasTypeKeys), 1)};
inline constexpr std::array kNumKeys{Field(offsetof(ActivationTable, Count), 4)};
inline constexpr std::array kWindow{Field(offsetof(ActivationTable, MainWindow), 4)};
// SecondWindow, UseSecondWindow, CaptureWindow, UseCaptureWindow lie side by side.
inline constexpr std::array kWindow2{
    Field(offsetof(ActivationTable, SecondWindow),
          offsetof(ActivationTable, StopMouseButton) - offsetof(ActivationTable, SecondWindow))};
inline constexpr std::array kProg{Field(offsetof(ActivationTable, TopProgram), sizeof(ActivationTable::TopProgram))};
inline constexpr std::array kProgs{
    Field(offsetof(ActivationTable, RunningCount), 4),
    Field(offsetof(ActivationTable, RunningPrograms), sizeof(ActivationTable::RunningPrograms))};
inline constexpr std::array kInUse{Field(offsetof(ActivationTable, MacroInUse), 1)};
// The capture block: everything the capture run sets, around (not over) the hook
// handles, the window fields and MacroInUse, plus the two system facts the
// program stores just before publishing it.
inline constexpr std::array kCapture{
    Field(offsetof(ActivationTable, CaptureIndex),
          offsetof(ActivationTable, MouseHook) - offsetof(ActivationTable, CaptureIndex)),
    Field(offsetof(ActivationTable, StopMouseButton),
          offsetof(ActivationTable, MacroInUse) - offsetof(ActivationTable, StopMouseButton)),
    Field(offsetof(ActivationTable, CaptureKeys),
          offsetof(ActivationTable, Unused800) - offsetof(ActivationTable, CaptureKeys)),
    Field(offsetof(ActivationTable, IsNT), 1), Field(offsetof(ActivationTable, MouseSwapped), 1)};
inline constexpr std::array kCaptureOn{Field(offsetof(ActivationTable, CaptureOn), 1)};
inline constexpr std::array kIdle{Field(offsetof(ActivationTable, IdleWatch), 1)};
inline constexpr std::array kWaits{Field(offsetof(ActivationTable, MouseWait), 4)};
inline constexpr std::array kKeyHook{Field(offsetof(ActivationTable, KeyboardHook), 4)};
inline constexpr std::array kMouseHook{Field(offsetof(ActivationTable, MouseHook), 4)};

// Entry k (1..500) of the five per-macro arrays; k outside that range gives no bytes.
inline std::array<Range, 5> Item(std::uint16_t k) {
    if (k < 1 || k > kMaxMacros) return {};
    const std::size_t i = k - 1u;
    return {Field(offsetof(ActivationTable, Kinds) + 2 * i, 2),
            Field(offsetof(ActivationTable, ScopeTexts) + 21 * i, 21), Field(offsetof(ActivationTable, Actives) + i, 1),
            Field(offsetof(ActivationTable, HotKeys) + 2 * i, 2), Field(offsetof(ActivationTable, TopMost) + i, 1)};
}

}  // namespace field_groups
