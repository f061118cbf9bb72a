#pragma once
// For tests of the program: when the environment variable TPWHOOK_JOURNAL names a
// file, every hook installed or removed through the exports is appended to it as
// "<operation> <handle>". Written on the caller's thread, never on the hook path.
#include <cstdint>

void JournalHookOperation(const char* operation, std::uint32_t handle) noexcept;
