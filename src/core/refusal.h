#pragma once
// A refused request as the user sees it: the message, the title of the box that shows it,
// and the control that gets the focus afterwards (numbered by the model that refused).
#include <string>

struct Refusal {
    // Empty when the user has just been asked and said no: nothing more to show.
    std::string message;
    int field = 0;
    std::string title = "Error";
    bool operator==(const Refusal&) const = default;
};
