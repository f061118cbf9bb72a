#pragma once
// Typed access to the MacroRecord fields the layout leaves unaligned, and to the
// script and popup-menu areas. Every read stays inside its field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "storage/macro_record.h"

// Offsets inside Script of the popup-menu variant.
constexpr std::size_t kMenuItemsOffset = 2;
constexpr std::size_t kMaxMenuItems = (sizeof(MacroRecord::Script) - kMenuItemsOffset) / 2;

inline std::uint16_t HotKeyCodeOf(const MacroRecord& r) { return LoadLe16(r.HotKeyCode); }
inline void SetHotKeyCode(MacroRecord& r, std::uint16_t code) { StoreLe16(r.HotKeyCode, code); }

// The raw 16-bit Kind; a damaged file may hold any value, so it is not a MacroKind yet.
inline std::uint16_t KindOf(const MacroRecord& r) { return LoadLe16(r.Kind); }
inline void SetKind(MacroRecord& r, std::uint16_t kind) { StoreLe16(r.Kind, kind); }
inline void SetKind(MacroRecord& r, MacroKind kind) { SetKind(r, static_cast<std::uint16_t>(kind)); }
inline bool IsKind(const MacroRecord& r, MacroKind kind) { return KindOf(r) == static_cast<std::uint16_t>(kind); }

inline std::uint16_t ScriptWord(const MacroRecord& r, std::size_t offset) {
    std::uint8_t bytes[2];
    std::memcpy(bytes, r.Script + offset, 2);
    return LoadLe16(bytes);
}
inline void SetScriptWord(MacroRecord& r, std::size_t offset, std::uint16_t v) {
    std::uint8_t bytes[2];
    StoreLe16(bytes, v);
    std::memcpy(r.Script + offset, bytes, 2);
}

// Popup menus (Kind 4): MenuCount, then MenuCount record numbers.
inline std::uint16_t MenuCountOf(const MacroRecord& r) { return ScriptWord(r, 0); }
inline void SetMenuCount(MacroRecord& r, std::uint16_t n) { SetScriptWord(r, 0, n); }
// i = 0..kMaxMenuItems-1; 0 for an index outside the area.
inline std::uint16_t MenuItemOf(const MacroRecord& r, std::size_t i) {
    return i < kMaxMenuItems ? ScriptWord(r, kMenuItemsOffset + 2 * i) : 0;
}
inline void SetMenuItem(MacroRecord& r, std::size_t i, std::uint16_t k) {
    if (i < kMaxMenuItems) SetScriptWord(r, kMenuItemsOffset + 2 * i, k);
}

inline double LastModifiedOf(const MacroRecord& r) {
    double d;
    static_assert(sizeof(d) == sizeof(r.LastModified));
    std::memcpy(&d, r.LastModified, sizeof(d));
    return d;
}
inline void SetLastModified(MacroRecord& r, double dateTime) {
    std::memcpy(r.LastModified, &dateTime, sizeof(dateTime));
}

inline std::uint16_t SchedTypeOf(const MacroRecord& r) { return LoadLe16(r.SchedType); }
inline void SetSchedType(MacroRecord& r, std::uint16_t v) { StoreLe16(r.SchedType, v); }
inline std::uint16_t SchedIntervalOf(const MacroRecord& r) { return LoadLe16(r.SchedInterval); }
inline void SetSchedInterval(MacroRecord& r, std::uint16_t v) { StoreLe16(r.SchedInterval, v); }
inline std::uint16_t SchedYearOf(const MacroRecord& r) { return LoadLe16(r.SchedYear); }
inline void SetSchedYear(MacroRecord& r, std::uint16_t v) { StoreLe16(r.SchedYear, v); }

// The script text: up to its zero byte, at most 5000 characters even when the zero is missing.
inline std::string ScriptOf(const MacroRecord& r) {
    const void* zero = std::memchr(r.Script, 0, kMaxScriptLength);
    const std::size_t len =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - r.Script) : kMaxScriptLength;
    return std::string(r.Script, len);
}
// Cuts to 5000 characters and zero-fills the rest of the area.
inline void SetScript(MacroRecord& r, std::string_view text) {
    const std::size_t len = text.size() < kMaxScriptLength ? text.size() : kMaxScriptLength;
    std::memset(r.Script, 0, sizeof(r.Script));
    if (len > 0) std::memcpy(r.Script, text.data(), len);
}
