/*
 * Checks a macro file's bytes against the record format and returns the problems found, at most
 * maxProblems of them. CheckMacroFile splits the bytes into whole records and reports a bad length
 * or too many records as problems of record 0. It then hands each whole record, with its 1-based
 * number, to one Checker. The Checker collects problems until it is full and keeps the set of
 * system macro digits across all records, so a repeated system macro is caught in the later
 * record. DescribeProblem turns one problem into a line of text.
 */
#include "storage/macro_file_check.h"

#include <cmath>
#include <cstring>
#include <set>

#include "core/settings.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record.h"
#include "storage/macro_record_fields.h"
#include "storage/system_macros.h"

namespace {

// The number of per-day flags in SchedDays.
constexpr std::size_t kWeekDays = 7;

// Accumulates the problems of one whole file: once maxProblems are held, Add silently drops every
// further one, and the loops that test Full stop early.
class Checker {
public:
    Checker(std::size_t maxProblems, int recordCount) : maxProblems_(maxProblems), recordCount_(recordCount) {}

    std::vector<FormatProblem> problems;
    bool Full() const { return problems.size() >= maxProblems_; }

    void Add(int record, const std::string& field, const std::string& message) {
        if (!Full()) problems.push_back({record, field, message});
    }

    // Bounds are inclusive, so 9 checked against 1..7 adds "9 is outside 1..7", while 7 adds
    // nothing.
    void Range(int record, const char* field, long value, long low, long high) {
        if (value < low || value > high)
            Add(record, field,
                std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    }

    // A short string's first byte is its length, so it may be at most the area's size less one: a
    // char[51] area accepts lengths 0..50.
    template <std::size_t Size>
    void ShortStringLength(int record, const char* field, const char (&area)[Size]) {
        Range(record, field, static_cast<std::uint8_t>(area[0]), 0, static_cast<long>(Size - 1));
    }

    void Record(int k, const MacroRecord& r) {
        ShortStringLength(k, "Nickname", r.Nickname);
        ShortStringLength(k, "ScopeText", r.ScopeText);
        ShortStringLength(k, "TypeKeyText", r.TypeKeyText);
        ShortStringLength(k, "IconName", r.IconName);
        const std::uint16_t code = HotKeyCodeOf(r);
        if (code > kLastHotKeyCode && !IsSpecialHotKeyCode(code))
            Add(k, "HotKeyCode", std::to_string(code) + " is neither a hot key 0..720 nor 10000, 20000, 25000, 30000");
        Range(k, "Kind", KindOf(r), 1, 5);
        Range(k, "Active", r.Active, 0, 1);
        // LastModified is a floating-point date-time, so NaN or an infinity read from arbitrary
        // bytes is reported here.
        if (!std::isfinite(LastModifiedOf(r))) Add(k, "LastModified", "is not a finite date-time");

        // A popup menu gets its option and item checks and no script check. A system macro gets
        // its digit check and then, falling through, the script check that every other kind also
        // gets.
        switch (KindOf(r)) {
            case static_cast<std::uint16_t>(MacroKind::PopupMenu): PopupMenu(k, r); break;
            case static_cast<std::uint16_t>(MacroKind::System): System(k, r); [[fallthrough]];
            default: Script(k, r); break;
        }
        // TopMostOnly is a 0/1 flag only for window and program macros; other kinds may hold any
        // value there.
        if (KindOf(r) == static_cast<std::uint16_t>(MacroKind::Window) ||
            KindOf(r) == static_cast<std::uint16_t>(MacroKind::Program))
            Range(k, "TopMostOnly", r.TopMostOnly, 0, 1);
        // The schedule fields are checked only for a timed macro; for every other code they are
        // ignored.
        if (code == HK_TIMED) Schedule(k, r);
    }

private:
    // The script is zero-terminated text, so the area must hold at least one zero byte.
    void Script(int k, const MacroRecord& r) {
        if (std::memchr(r.Script, 0, sizeof(r.Script)) == nullptr)
            Add(k, "Script", "has no terminating zero within 5000 characters");
    }

    // A popup menu keeps three option characters in TypeKeyText after the length byte: tray flag,
    // display style and icon size. Each is checked by itself, so one bad record can add several
    // problems.
    void PopupMenu(int k, const MacroRecord& r) {
        const std::uint8_t length = static_cast<std::uint8_t>(r.TypeKeyText[0]);
        const char tray = r.TypeKeyText[1], style = r.TypeKeyText[2], size = r.TypeKeyText[3];
        if (length != 3)
            Add(k, "TypeKeyText", "of a popup menu must hold 3 option characters, holds " + std::to_string(length));
        if (tray != 'Y' && tray != 'N') Add(k, "TypeKeyText", "tray option is not \"Y\" or \"N\"");
        if (style < '1' || style > '3') Add(k, "TypeKeyText", "display style is not \"1\"..\"3\"");
        if (size < '0' || size > '4') Add(k, "TypeKeyText", "icon size is not \"0\"..\"4\"");

        const std::uint16_t count = MenuCountOf(r);
        // A count over kMaxMenuItems or over the file's records adds one problem and leaves the
        // items unchecked, since the count would not bound them.
        if (count > kMaxMenuItems || count > recordCount_) {
            Add(k, "MenuCount",
                std::to_string(count) + " is more than the file's " + std::to_string(recordCount_) + " records");
            return;
        }
        std::set<std::uint16_t> seen;
        // Each item must be an existing 1-based record number and appear only once. Item index 0
        // is reported as MenuItems[1].
        for (std::size_t i = 0; i < count && !Full(); ++i) {
            const std::uint16_t item = MenuItemOf(r, i);
            const std::string where = "MenuItems[" + std::to_string(i + 1) + "]";
            if (item < 1 || item > recordCount_)
                Add(k, where, std::to_string(item) + " is not a record number 1.." + std::to_string(recordCount_));
            else if (!seen.insert(item).second)
                Add(k, where, "record " + std::to_string(item) + " is listed twice");
        }
    }

    // The index is 0-based and shown plus one. The set spans the whole file, so it is the second
    // record claiming a digit that gets reported.
    void System(int k, const MacroRecord& r) {
        const auto index = SystemMacroIndex(r);
        if (!index) {
            Add(k, "ScopeText", "of a system macro must be a digit \"1\"..\"4\"");
            return;
        }
        if (!systemDigits_.insert(*index).second)
            Add(k, "ScopeText", "system macro " + std::to_string(*index + 1) + " appears more than once");
    }

    // Only the fields the schedule kind uses carry meaning.
    void Schedule(int k, const MacroRecord& r) {
        // Type 0 needs no fields. Types 1, 3, 4 and 5 use a 12-hour clock time, and each type adds
        // its own fields: 1 a month and day, 5 a day, 2 the minute past the hour, 3 seven day
        // flags, 4 a weekday, and 6 and 7 an interval with different upper bounds. A type outside
        // 0..7 only reports its own range.
        const std::uint16_t type = SchedTypeOf(r);
        Range(k, "SchedType", type, 0, 7);
        const bool clockTime = type == 1 || type == 3 || type == 4 || type == 5;
        if (clockTime) {
            Range(k, "SchedHour", r.SchedHour, 1, 12);
            Range(k, "SchedMinute", r.SchedMinute, 0, 59);
            Range(k, "SchedPM", r.SchedPM, 0, 1);
        }
        if (type == 1) {
            Range(k, "SchedMonth", r.SchedMonth, 1, 12);
            Range(k, "SchedDay", r.SchedDay, 1, 31);
        }
        if (type == 5) Range(k, "SchedDay", r.SchedDay, 1, 31);
        if (type == 2) Range(k, "SchedHourlyMinute", r.SchedHourlyMinute, 0, 59);
        if (type == 3)
            for (std::size_t d = 0; d < kWeekDays; ++d) Range(k, "SchedDays", r.SchedDays[d], 0, 1);
        if (type == 4) Range(k, "SchedWeekday", r.SchedWeekday, 1, 7);
        if (type == 6) Range(k, "SchedInterval", SchedIntervalOf(r), 1, 720);
        if (type == 7) Range(k, "SchedInterval", SchedIntervalOf(r), 1, 90);
    }

    std::size_t maxProblems_;
    // The number of whole records, which is the upper bound for menu counts and menu items.
    int recordCount_;
    std::set<int> systemDigits_;
};

}  // namespace

std::vector<FormatProblem> CheckMacroFile(std::span<const std::uint8_t> bytes, std::size_t maxProblems) {
    // A 10335-byte file holds 2 whole records of 5165 bytes and a 5-byte tail, reported as "5
    // bytes after record 2". The tail itself is never checked.
    const std::size_t whole = bytes.size() / kMacroRecordSize;
    const std::size_t tail = bytes.size() % kMacroRecordSize;
    // The record count given to the Checker is capped at 0x7FFF, so it fits an int.
    const int counted = static_cast<int>(std::min<std::size_t>(whole, 0x7FFF));
    Checker check(maxProblems, counted);
    if (tail != 0)
        check.Add(0, "length",
                  std::to_string(bytes.size()) + " bytes is not a multiple of 5165 (" + std::to_string(tail) +
                      " bytes after record " + std::to_string(whole) + ")");
    // Too many records is reported, but every whole record is still checked while the list has
    // room.
    if (whole > static_cast<std::size_t>(kMaxMacros))
        check.Add(0, "length", std::to_string(whole) + " records, more than 500");
    for (std::size_t i = 0; i < whole && !check.Full(); ++i) {
        MacroRecord record;
        // Each record is copied out of the span into its own MacroRecord before checking, so the
        // span needs no particular alignment.
        std::memcpy(&record, bytes.subspan(i * kMacroRecordSize, kMacroRecordSize).data(), kMacroRecordSize);
        check.Record(static_cast<int>(i + 1), record);
    }
    return std::move(check.problems);
}

std::string DescribeProblem(const FormatProblem& problem) {
    // Record 0 marks a problem of the whole file, so a bad length reads "file length: ..."; other
    // problems name both the record and the field.
    if (problem.record == 0) return "file " + problem.field + ": " + problem.message;
    return "record " + std::to_string(problem.record) + ", field " + problem.field + ": " + problem.message;
}
