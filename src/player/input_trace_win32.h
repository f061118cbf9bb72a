#pragma once
// A diagnostic log of the input the program synthesises: one line per event with the tick
// count and where the system's pointer is just after it. Off unless the environment
// variable TPW_INPUT_TRACE names a file; then each line is appended to that file.
// Include <windows.h> before this header.
#include <cstdint>

#include "core/unique_handle_win32.h"

class InputTraceWin32 {
public:
    InputTraceWin32();

    bool On() const { return static_cast<bool>(file_); }
    // "<tick> <what> <a> <b> at=<x>,<y>"; costs nothing when the trace is off.
    void Line(const char* what, std::int32_t a = 0, std::int32_t b = 0);

private:
    UniqueFile file_;
};
