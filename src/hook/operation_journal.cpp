/*
 * Appends one line, "<operation> <handle>", to the file named by TPWHOOK_JOURNAL, opening the file
 * for each call; it does nothing when the name cannot be read.
 */
#include "hook/operation_journal.h"

#include <windows.h>

#include <cstdio>

#include "core/unique_handle_win32.h"

void JournalHookOperation(const char* operation, std::uint32_t handle) noexcept {
    char path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("TPWHOOK_JOURNAL", path, MAX_PATH);
    // 0 means unset, empty or failed; MAX_PATH or more is the size the name would need, so it did
    // not fit.
    if (length == 0 || length >= MAX_PATH) return;
    const UniqueFile file(CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    char line[96];
    const int n = std::snprintf(line, sizeof line, "%s %lu\r\n", operation, static_cast<unsigned long>(handle));
    DWORD written = 0;
    // A failed or short write is not reported.
    if (n > 0) WriteFile(file.get(), line, static_cast<DWORD>(n), &written, nullptr);
}
