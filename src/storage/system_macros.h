#pragma once
// The four system macros every macro file carries, identified by the digit in ScopeText.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/macro_record.h"

struct SystemMacro {
    char digit;
    std::string_view nickname;
    std::uint16_t defaultHotKey;
};

inline constexpr std::array<SystemMacro, 4> kSystemMacros{{
    {'1', "Activate Tapwright", 262},
    {'2', "Start / Stop Capture", 263},
    {'3', "Resume Pause", 264},
    {'4', "Menu of Macros for Top Most Window", 265},
}};

// Index 0..3 into kSystemMacros of a Kind 5 record whose ScopeText is exactly its digit.
std::optional<int> SystemMacroIndex(const MacroRecord& record);
std::optional<int> SystemMacroIndex(std::uint16_t kind, std::string_view scopeText);

// A fresh system macro: fixed nickname, the digit, default hot key, active, empty script.
MacroRecord MakeSystemMacro(const SystemMacro& macro, double lastModified);
