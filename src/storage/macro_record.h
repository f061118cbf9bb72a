/*
 * Defines the 5165-byte layout of one macro in a macro file as a struct built only of char and
 * byte arrays, so it has no padding and can be copied to and from the file byte for byte.
 * Multi-byte numbers are stored as byte pairs that the field helpers read and write as
 * little-endian. The static_asserts fix every field offset and the total size, so any edit that
 * moves a field fails to compile.
 */
#pragma once
// One macro as it stands in a macro file: 5165 bytes, byte-exact.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Every record in the file takes exactly this many bytes; the last static_assert checks it against
// sizeof(MacroRecord).
constexpr std::size_t kMacroRecordSize = 5165;
constexpr std::size_t kMaxScriptLength = 5000;

// The values stored in a record's two Kind bytes.
enum class MacroKind : std::uint16_t { Global = 1, Window = 2, Program = 3, PopupMenu = 4, System = 5 };

// Each member has alignment 1, so each offset is the sum of the sizes before it: Nickname 51 plus
// ScopeText 31 puts TypeKeyText at 82.
struct MacroRecord {
    char Nickname[51];
    char ScopeText[31];
    char TypeKeyText[11];
    // Two bytes instead of a uint16_t, which keeps the struct unpadded; read through LoadLe16 as
    // little-endian.
    std::uint8_t HotKeyCode[2];
    std::uint8_t Kind[2];
    std::uint8_t Active;
    std::uint8_t Reserved98[2];
    // The script and its zero byte; for a popup menu: MenuCount then MenuItems (16-bit each).
    char Script[kMaxScriptLength + 1];
    // Script takes 5001 bytes from offset 100, so IconName starts at 5101.
    char IconName[13];
    std::uint8_t SchedType[2];
    std::uint8_t SchedDays[7];
    std::uint8_t SchedHour;
    std::uint8_t SchedMinute;
    std::uint8_t SchedMonth;
    std::uint8_t SchedDay;
    std::uint8_t SchedHourlyMinute;
    std::uint8_t SchedInterval[2];
    std::uint8_t SchedWeekday;
    std::uint8_t SchedYear[2];
    std::uint8_t SchedPM;
    std::uint8_t TopMostOnly;
    // The raw bytes of a native double, copied with memcpy by the field helpers.
    std::uint8_t LastModified[8];
    // Fills the record out from 5143 to 5165 bytes.
    std::uint8_t Reserved5143[22];
};

// LastModified is copied as a native double and whole records are copied raw, so the host must be
// little-endian.
static_assert(std::endian::native == std::endian::little);
// These traits make byte copies of a record and the offsetof checks below well-defined.
static_assert(std::is_trivially_copyable_v<MacroRecord> && std::is_standard_layout_v<MacroRecord>);
static_assert(offsetof(MacroRecord, Nickname) == 0);
static_assert(offsetof(MacroRecord, ScopeText) == 51);
static_assert(offsetof(MacroRecord, TypeKeyText) == 82);
static_assert(offsetof(MacroRecord, HotKeyCode) == 93);
static_assert(offsetof(MacroRecord, Kind) == 95);
static_assert(offsetof(MacroRecord, Active) == 97);
static_assert(offsetof(MacroRecord, Reserved98) == 98);
static_assert(offsetof(MacroRecord, Script) == 100);
static_assert(offsetof(MacroRecord, IconName) == 5101);
static_assert(offsetof(MacroRecord, SchedType) == 5114);
static_assert(offsetof(MacroRecord, SchedDays) == 5116);
static_assert(offsetof(MacroRecord, SchedHour) == 5123);
static_assert(offsetof(MacroRecord, SchedMinute) == 5124);
static_assert(offsetof(MacroRecord, SchedMonth) == 5125);
static_assert(offsetof(MacroRecord, SchedDay) == 5126);
static_assert(offsetof(MacroRecord, SchedHourlyMinute) == 5127);
static_assert(offsetof(MacroRecord, SchedInterval) == 5128);
static_assert(offsetof(MacroRecord, SchedWeekday) == 5130);
static_assert(offsetof(MacroRecord, SchedYear) == 5131);
static_assert(offsetof(MacroRecord, SchedPM) == 5133);
static_assert(offsetof(MacroRecord, TopMostOnly) == 5134);
static_assert(offsetof(MacroRecord, LastModified) == 5135);
static_assert(offsetof(MacroRecord, Reserved5143) == 5143);
static_assert(sizeof(MacroRecord) == kMacroRecordSize);
