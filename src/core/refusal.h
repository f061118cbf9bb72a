#pragma once
// A refused request as the user sees it: the message, the title of the box that shows it,
// and the control that gets the focus afterwards (numbered by the model that refused).
#include <optional>
#include <string>

#include "core/message_box.h"

struct Refusal {
    // Empty when the user has just been asked and said no: nothing more to show.
    std::string message;
    int field = 0;
    std::string title = "Error";
    bool operator==(const Refusal&) const = default;
};

// Shows the refusal, when there is one with a message, in the caller's boxes.
inline void ShowRefusal(MessageBoxes& boxes, const std::optional<Refusal>& refusal) {
    if (refusal && !refusal->message.empty()) boxes.Show(refusal->title, refusal->message);
}
