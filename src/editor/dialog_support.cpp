/*
 * Field-text helpers shared by the command dialogs: blank trimming, strict parsing of whole and
 * real numbers, conversion to hundredths, and a round-trip check of a built token through the
 * script reader. Each parser refuses anything outside its narrow spelling and returns nothing
 * rather than a partial value.
 */
#include "editor/dialog_support.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "editor/line_conversion.h"

// Trims spaces and tabs. Text that is all blanks gives an empty string.
std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::optional<long long> WholeNumber(std::string_view text) {
    // std::from_chars does not accept a leading "+", so it is dropped first. A lone "+" then
    // becomes empty and is refused.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return value;
}

std::optional<double> RealNumber(std::string_view text) {
    // Digits with at most one point, optionally signed; no exponents or other spellings.
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digit = false, point = false;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (text[j] >= '0' && text[j] <= '9')
            digit = true;
        else if (text[j] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    if (text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> Hundredths(std::string_view text) {
    const auto value = RealNumber(text);
    // The 1e7 limit keeps value × 100 within int32 (1e9 < 2147483647). For example, "1.5" gives
    // 150. llround sends halves away from zero.
    if (!value || std::fabs(*value) > 1e7) return std::nullopt;
    return static_cast<std::int32_t>(std::llround(*value * 100));
}

std::optional<LineRecord> ReadBack(std::string_view token, CommandKind kind) {
    std::vector<ScriptLine> lines;
    BuildTheScript(token, lines);
    // The token must parse into exactly one line of the same kind and be written back identically.
    // So any value the token's format cannot carry, such as an argument that would split the line,
    // is refused.
    if (lines.size() != 1 || lines[0].record.kind != kind || WriteLineToken(lines[0].record) != token)
        return std::nullopt;
    return lines[0].record;
}
