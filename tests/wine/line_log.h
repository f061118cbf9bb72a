#pragma once
// A log file written one whole line at a time, unbuffered, so a test script
// reading it sees each event as soon as the program has it.
#include <windows.h>

#include <cstdarg>
#include <cstdio>

class LineLog {
public:
    explicit LineLog(const char* path) noexcept {
        if (path && *path)
            file_ = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;
    ~LineLog() {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }

    bool IsOpen() const noexcept { return file_ != INVALID_HANDLE_VALUE; }

    void Line(const char* format, ...) noexcept __attribute__((format(printf, 2, 3))) {
        char text[1024];
        va_list args;
        va_start(args, format);
        int length = vsnprintf(text, sizeof(text) - 2, format, args);
        va_end(args);
        if (length < 0) return;
        if (length > static_cast<int>(sizeof(text)) - 2) length = static_cast<int>(sizeof(text)) - 2;
        text[length++] = '\n';
        if (file_ == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        WriteFile(file_, text, static_cast<DWORD>(length), &written, nullptr);
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};
