#pragma once
// What every command dialog model shares: the refusal it reports, field text handling and the
// checks of files and folders that go into tokens.
#include <optional>
#include <string>
#include <string_view>

#include "core/refusal.h"
#include "editor/line_record.h"

// A text argument ends at the first ">", so one typed into a field would end the command early
// and the rest would be typed into the user's window.
inline constexpr std::string_view kNoGreaterThan =
    "A \">\" cannot be used here: it would end the command, and the rest would be typed into the window.  "
    "Please correct.";

// Files and folders named in tokens: checked and turned into their short form in one step.
struct PathChecks {
    virtual ~PathChecks() = default;
    // The short path of an existing file; nothing when it is missing or has no short form.
    virtual std::optional<std::string> ShortFilePath(std::string_view path) const = 0;
    // The same for an existing folder.
    virtual std::optional<std::string> ShortFolderPath(std::string_view path) const = 0;
};

std::string TrimBlanks(std::string_view text);

// Whole decimal numbers with an optional sign; nothing for anything else (or beyond int32).
std::optional<long long> WholeNumber(std::string_view text);
// Decimal numbers such as "1.5", ".25", "60"; nothing for anything else.
std::optional<double> RealNumber(std::string_view text);
// A real number rounded to hundredths.
std::optional<std::int32_t> Hundredths(std::string_view text);

// The token read back as exactly one line of `kind`; nothing when the token cannot hold the values.
std::optional<LineRecord> ReadBack(std::string_view token, CommandKind kind);
