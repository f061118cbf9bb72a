#pragma once
// "&Finish" of a task wizard: the new macro's record from the page values and the
// script. Nothing is written when it is refused.
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/refusal.h"
#include "storage/macro_record.h"
#include "wizards/wizard_values.h"

struct MessageBoxes;

inline constexpr char kScriptTooLong[] =
    "The macro this wizard would make is longer than 5000 characters.  Please shorten the text.";

// Asks the reserved hot-key question for a hot key (No: a refusal with no message, the
// wizard stays on its last page); refuses a script over 5000 characters. On success
// `record` holds the whole new macro; record fields the wizard does not choose are clear.
std::optional<Refusal> FinishRecord(const WizardValues& values, const std::string& script, MessageBoxes& boxes,
                                    const LocalTime& now, MacroRecord& record);
