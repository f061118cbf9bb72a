/*
 * Builds the sample shown beside each date and time format name by applying the name's own pattern
 * letters to one fixed moment. DateExample and TimeExample take a 1-based position into the shared
 * format-name tables and pass that name to FormatDate or FormatTime. Those functions scan the name
 * left to right, replace each pattern they recognise and copy every other character unchanged.
 * DateFormatSamples and TimeFormatSamples pair each table entry with its sample, in table order.
 */
#include "editor/date_time_examples.h"

#include <string_view>

#include "player/date_time_formats.h"

namespace {

// The hour is past noon, so 12-hour samples show 3 with pm. Month, day, minute and second are
// given as numbers, and values below 10 show their leading zero, as in "03" and "04".
constexpr int kYear = 1998, kMonth = 3, kDay = 30, kHour = 15, kMinute = 4, kSecond = 23;

// Keeps only the last two digits and pads with a zero: 4 gives "04", and 1998 % 100 = 98 gives
// "98". The "/ 10 % 10" step drops any hundreds.
std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The day-of-week formats are recognised by their whole name and answered with fixed text, because
// none of the pattern letters below produce a day name.
std::string FormatDate(std::string_view name) {
    if (name == "Day of Week 1") return "Mon";
    if (name == "Day of Week 2") return "MON";
    if (name == "Day of Week 3") return "Monday";
    if (name == "Day of Week 4") return "MONDAY";
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::string_view rest = name.substr(i);
        // Longer patterns are tried before their own prefixes ("YYYY" before "YY", "Mmmmm" before
        // "Mmm", "MMM" before "MM"), so "YYYY" gives "1998" and not "9898". Case decides between
        // "Mmm" (mixed) and "MMM" (upper). For example, "MM/DD/YY" gives "03/30/98".
        if (rest.starts_with("YYYY"))
            out += std::to_string(kYear), i += 4;
        else if (rest.starts_with("YY"))
            out += TwoDigits(kYear % 100), i += 2;
        else if (rest.starts_with("Mmmmm"))
            out += "March", i += 5;
        else if (rest.starts_with("Mmm"))
            out += "Mar", i += 3;
        else if (rest.starts_with("MMM"))
            out += Upper("Mar"), i += 3;
        else if (rest.starts_with("MM"))
            out += TwoDigits(kMonth), i += 2;
        else if (rest.starts_with("DD"))
            out += TwoDigits(kDay), i += 2;
        else
            out += name[i++];
    }
    return out;
}

std::string FormatTime(std::string_view name) {
    // A 12-hour name is recognised by its ending. The hour then runs 1..12, so 15 gives 3, and 0
    // or 12 would give 12. The hour comes from std::to_string, so it has no leading zero: "hh:mm
    // am" gives "3:04 pm".
    const bool twelve = name.ends_with("am") || name.ends_with("AM") || name.ends_with('a');
    const int hour = twelve ? (kHour % 12 == 0 ? 12 : kHour % 12) : kHour;
    const bool pm = kHour >= 12;
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::string_view rest = name.substr(i);
        // The am, AM and a markers are replaced only when they are the whole rest of the name,
        // that is, at its end. The letter "a" anywhere else is copied as it stands.
        if (rest.starts_with("hh"))
            out += std::to_string(hour), i += 2;
        else if (rest.starts_with("mm"))
            out += TwoDigits(kMinute), i += 2;
        else if (rest.starts_with("ss"))
            out += TwoDigits(kSecond), i += 2;
        else if (rest == "am")
            out += pm ? "pm" : "am", i += 2;
        else if (rest == "AM")
            out += pm ? "PM" : "AM", i += 2;
        else if (rest == "a")
            out += pm ? "p" : "a", i += 1;
        else
            out += name[i++];
    }
    return out;
}

}  // namespace

std::string DateExample(int format) {
    // Zero or a position past the table's end gives an empty sample rather than an error.
    if (format < 1 || format > static_cast<int>(kDateFormatNames.size())) return {};
    return FormatDate(kDateFormatNames[static_cast<std::size_t>(format - 1)]);
}

std::string TimeExample(int format) {
    if (format < 1 || format > static_cast<int>(kTimeFormatNames.size())) return {};
    return FormatTime(kTimeFormatNames[static_cast<std::size_t>(format - 1)]);
}

std::vector<FormatSample> DateFormatSamples() {
    std::vector<FormatSample> rows;
    for (std::size_t i = 0; i < kDateFormatNames.size(); ++i)
        rows.push_back({std::string(kDateFormatNames[i]), DateExample(static_cast<int>(i + 1))});
    return rows;
}

std::vector<FormatSample> TimeFormatSamples() {
    std::vector<FormatSample> rows;
    for (std::size_t i = 0; i < kTimeFormatNames.size(); ++i)
        rows.push_back({std::string(kTimeFormatNames[i]), TimeExample(static_cast<int>(i + 1))});
    return rows;
}
