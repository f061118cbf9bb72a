#pragma once
// A log file written one whole line at a time, unbuffered, so a test script
// reading it sees each event as soon as the program has it.
#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "core/unique_handle_win32.h"

class LineLog {
public:
    explicit LineLog(const char* path) noexcept {
        if (path && *path)
            file_.reset(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    bool IsOpen() const noexcept { return static_cast<bool>(file_); }

    void Line(const char* format, ...) noexcept __attribute__((format(printf, 2, 3))) {
        char text[1024];
        va_list args;
        va_start(args, format);
        int length = vsnprintf(text, sizeof(text) - 2, format, args);
        va_end(args);
        if (length < 0) return;
        if (length > static_cast<int>(sizeof(text)) - 2) length = static_cast<int>(sizeof(text)) - 2;
        text[length++] = '\n';
        if (!file_) return;
        DWORD written = 0;
        WriteFile(file_.get(), text, static_cast<DWORD>(length), &written, nullptr);
    }

private:
    UniqueFile file_;
};
