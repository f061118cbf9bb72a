#include "player/date_time_text.h"

#include <array>
#include <cctype>

#include "player/date_time_formats.h"

namespace {

constexpr std::array<std::string_view, 7> kShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> kLongMonths = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

std::string Number(int value, bool twoDigits) {
    std::string text = std::to_string(value);
    if (twoDigits && text.size() < 2) text.insert(0, 1, '0');
    return text;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Pick(const auto& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
    return table[static_cast<std::size_t>(index)];
}

// Longest field names first: "YYYY" before "YY", "Mmmmm" before "Mmm", "MMM" before "MM".
// Names are case-sensitive: "MMM" is the upper-case month name, "MM" its number.
std::string BuildDate(std::string_view name, const LocalTime& d, bool zeros) {
    struct Field {
        std::string_view name;
        int kind;
    };
    constexpr std::array<Field, 7> kFields = {
        {{"YYYY", 0}, {"Mmmmm", 1}, {"Mmm", 2}, {"MMM", 3}, {"YY", 4}, {"MM", 5}, {"DD", 6}}};
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const Field* found = nullptr;
        for (const Field& f : kFields)
            if (name.substr(i, f.name.size()) == f.name) {
                found = &f;
                break;
            }
        if (found == nullptr) {
            out += name[i++];
            continue;
        }
        i += found->name.size();
        switch (found->kind) {
            case 0: out += Number(d.year, false); break;
            case 1: out += Pick(kLongMonths, d.month - 1); break;
            case 2: out += Pick(kShortMonths, d.month - 1); break;
            case 3: out += Upper(Pick(kShortMonths, d.month - 1)); break;
            // The year's last two digits, always two of them.
            case 4: out += Number(((d.year % 100) + 100) % 100, true); break;
            case 5: out += Number(d.month, zeros); break;
            case 6: out += Number(d.day, zeros); break;
            default: break;
        }
    }
    return out;
}

std::string DayOfWeek(int which, const LocalTime& d) {
    switch (which) {
        case 1: return std::string(Pick(kShortDays, d.dayOfWeek));
        case 2: return Upper(Pick(kShortDays, d.dayOfWeek));
        case 3: return std::string(Pick(kLongDays, d.dayOfWeek));
        case 4: return Upper(Pick(kLongDays, d.dayOfWeek));
        default: return {};
    }
}

}  // namespace

std::string DateText(std::uint8_t format, const LocalTime& date, bool leadingZeros) {
    if (format < 1 || format > kDateFormatNames.size()) return {};
    const std::string_view name = kDateFormatNames[format - 1u];
    constexpr std::string_view kDayOfWeek = "Day of Week ";
    if (name.starts_with(kDayOfWeek)) return DayOfWeek(name.back() - '0', date);
    return BuildDate(name, date, leadingZeros);
}

std::string TimeText(std::uint8_t format, const LocalTime& time, bool leadingZeros) {
    if (format < 1 || format > kTimeFormatNames.size()) return {};
    const std::string_view name = kTimeFormatNames[format - 1u];
    const bool lowerMark = name.ends_with(" am");
    const bool upperMark = name.ends_with(" AM");
    const bool letterMark = name.ends_with("a");
    const bool twelveHour = lowerMark || upperMark || letterMark;
    const bool pm = time.hour >= 12;
    int hour = time.hour;
    if (twelveHour) {
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const std::string_view rest = name.substr(i);
        if (rest.starts_with("hh")) {
            out += Number(hour, leadingZeros);
            i += 2;
        } else if (rest.starts_with("mm")) {
            out += Number(time.minute, true);
            i += 2;
        } else if (rest.starts_with("ss")) {
            out += Number(time.second, true);
            i += 2;
        } else if (lowerMark && rest == "am") {
            out += pm ? "pm" : "am";
            i += 2;
        } else if (upperMark && rest == "AM") {
            out += pm ? "PM" : "AM";
            i += 2;
        } else if (letterMark && rest == "a") {
            out += pm ? 'p' : 'a';
            i += 1;
        } else {
            out += name[i++];
        }
    }
    return out;
}

LocalTime ShiftedByDays(const LocalTime& date, std::int32_t days) { return FromDateTime(ToDateTime(date) + days); }
