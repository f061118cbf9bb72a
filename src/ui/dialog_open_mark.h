#pragma once
#include "ui/app_state.h"

// The flag of an open dialog of the main window while it shows: the tray modes keep the
// program up meanwhile.
class DialogOpenMark {
public:
    explicit DialogOpenMark(DialogFlags& flags) : flags_(flags) { flags_.bits |= kBit; }
    ~DialogOpenMark() { flags_.bits &= ~kBit; }
    DialogOpenMark(const DialogOpenMark&) = delete;
    DialogOpenMark& operator=(const DialogOpenMark&) = delete;

private:
    static constexpr unsigned kBit = 1u << 21;
    DialogFlags& flags_;
};
