#pragma once
// The record of all options, with the per-macro nickname, TypeKey and icon
// arrays that loading a macro file fills. One instance, owned by the main window.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/handles.h"

constexpr int kMaxMacros = 500;

// The capture options, in their stored order.
struct CaptureOptions {
    std::uint8_t DoubleAlt;
    std::uint8_t Keys;
    std::uint8_t Mouse;
    std::uint8_t Time;
    std::uint8_t Prompt;
    std::uint8_t RelativeToScreen[4];  // 32-bit little-endian; unaligned in the record
    std::uint8_t ClicksOnly;
    std::uint8_t WindowSize;
    std::uint8_t Global;
    std::uint8_t Speed[4];  // 32-bit little-endian
};

struct FontStyle {
    std::uint8_t Bold;
    std::uint8_t Italic;
    std::uint8_t Underline;
    std::uint8_t Strikeout;
};

// Byte-exact; multi-byte integers are kept as byte arrays where the layout leaves
// them unaligned, and read through the accessors below.
struct Settings {
    std::int32_t LastDateFormat;
    std::int32_t LastTimeFormat;
    std::uint8_t SuppressZerosInDate;
    std::uint8_t SuppressZerosInTime;
    std::uint8_t ShowDate;
    std::uint8_t UseTray;
    std::uint8_t UseHide;
    std::uint8_t UseClose;
    std::uint8_t DisableScreenSaver;
    std::uint8_t FirstUse;
    std::uint8_t NetworkMode;
    std::uint8_t AutoSync;
    std::uint16_t SyncMinutes;
    std::uint8_t BypassWizardScreen;
    std::uint8_t UseWaveFile;
    std::uint8_t WaveFileWait;
    char WaveFile[256];
    std::uint8_t TimerSecondsBytes[2];
    char CurrentFile[256];
    char LastFiles[5][256];
    std::uint8_t SortHeader;
    char PrimarySort[4];
    char ActivationSort[6];
    char ScopeSort[6];
    std::uint8_t PrintListFont[4];  // handle of the print-list font object
    std::uint8_t PrintListBold;
    std::uint8_t PrintListItalic;
    std::int32_t MainWidth;
    std::int32_t MainHeight;
    std::int32_t MainLeft;
    std::int32_t MainTop;
    std::int32_t ColWidths[3];
    std::uint8_t UseSpeed;
    std::uint8_t ShowIcons;
    std::uint8_t ScriptWindow[16];  // width, height, left, top: 32-bit each, unaligned
    char Nicknames[kMaxMacros][51];
    char TypeKeyTexts[kMaxMacros][11];
    std::uint8_t Icons[kMaxMacros][4];  // icon handles, unaligned
    std::uint8_t GridTitleFont[4];
    FontStyle GridTitleStyle;
    std::uint8_t GridFont[4];
    FontStyle GridStyle;
    CaptureOptions Capture;
    std::uint8_t SystemMenu[4];
    std::uint8_t SolitaryUsage;
    std::uint8_t CaseSensitive;
    std::uint8_t UseSuffix;
    char PrefixKeys[3];
};

static_assert(std::endian::native == std::endian::little);
static_assert(std::is_trivially_copyable_v<Settings> && std::is_standard_layout_v<Settings>);
static_assert(sizeof(CaptureOptions) == 16);
static_assert(offsetof(Settings, LastTimeFormat) == 4);
static_assert(offsetof(Settings, SuppressZerosInDate) == 8);
static_assert(offsetof(Settings, ShowDate) == 10);
static_assert(offsetof(Settings, UseTray) == 11);
static_assert(offsetof(Settings, UseHide) == 12);
static_assert(offsetof(Settings, UseClose) == 13);
static_assert(offsetof(Settings, DisableScreenSaver) == 14);
static_assert(offsetof(Settings, FirstUse) == 15);
static_assert(offsetof(Settings, NetworkMode) == 16);
static_assert(offsetof(Settings, AutoSync) == 17);
static_assert(offsetof(Settings, SyncMinutes) == 18);
static_assert(offsetof(Settings, BypassWizardScreen) == 20);
static_assert(offsetof(Settings, UseWaveFile) == 21);
static_assert(offsetof(Settings, WaveFileWait) == 22);
static_assert(offsetof(Settings, WaveFile) == 23);
static_assert(offsetof(Settings, TimerSecondsBytes) == 279);
static_assert(offsetof(Settings, CurrentFile) == 281);
static_assert(offsetof(Settings, LastFiles) == 537);
static_assert(offsetof(Settings, SortHeader) == 1817);
static_assert(offsetof(Settings, PrimarySort) == 1818);
static_assert(offsetof(Settings, ActivationSort) == 1822);
static_assert(offsetof(Settings, ScopeSort) == 1828);
static_assert(offsetof(Settings, PrintListFont) == 1834);
static_assert(offsetof(Settings, PrintListBold) == 1838);
static_assert(offsetof(Settings, MainWidth) == 1840);
static_assert(offsetof(Settings, MainTop) == 1852);
static_assert(offsetof(Settings, ColWidths) == 1856);
static_assert(offsetof(Settings, UseSpeed) == 1868);
static_assert(offsetof(Settings, ShowIcons) == 1869);
static_assert(offsetof(Settings, ScriptWindow) == 1870);
static_assert(offsetof(Settings, Nicknames) == 1886);
static_assert(offsetof(Settings, TypeKeyTexts) == 27386);
static_assert(offsetof(Settings, Icons) == 32886);
static_assert(offsetof(Settings, GridTitleFont) == 34886);
static_assert(offsetof(Settings, GridTitleStyle) == 34890);
static_assert(offsetof(Settings, GridFont) == 34894);
static_assert(offsetof(Settings, GridStyle) == 34898);
static_assert(offsetof(Settings, Capture) == 34902);
static_assert(offsetof(Settings, SystemMenu) == 34918);
static_assert(offsetof(Settings, SolitaryUsage) == 34922);
static_assert(offsetof(Settings, CaseSensitive) == 34923);
static_assert(offsetof(Settings, UseSuffix) == 34924);
static_assert(offsetof(Settings, PrefixKeys) == 34925);
static_assert(sizeof(Settings) == 34928);

//--- little-endian access to the unaligned integers of the record

std::uint32_t LoadLe32(const std::uint8_t* p);
void StoreLe32(std::uint8_t* p, std::uint32_t v);
std::uint16_t LoadLe16(const std::uint8_t* p);
void StoreLe16(std::uint8_t* p, std::uint16_t v);

// In tray or hidden mode the taskbar window, not the main window, carries the program's windows.
inline bool InTrayOrHidden(const Settings& s) { return s.UseTray != 0 || s.UseHide != 0; }

inline std::uint16_t TimerSeconds(const Settings& s) { return LoadLe16(s.TimerSecondsBytes); }
inline void SetTimerSeconds(Settings& s, std::uint16_t v) { StoreLe16(s.TimerSecondsBytes, v); }
inline std::int32_t SystemMenu(const Settings& s) { return static_cast<std::int32_t>(LoadLe32(s.SystemMenu)); }
inline void SetSystemMenu(Settings& s, std::int32_t v) { StoreLe32(s.SystemMenu, static_cast<std::uint32_t>(v)); }
// k is the 1-based record number.
inline IconId MacroIcon(const Settings& s, int k) { return LoadLe32(s.Icons[k - 1]); }
inline void SetMacroIcon(Settings& s, int k, IconId icon) { StoreLe32(s.Icons[k - 1], icon); }
std::string Nickname(const Settings& s, int k);
void SetNickname(Settings& s, int k, const std::string& nickname);
std::string TypeKeyTextOf(const Settings& s, int k);
void SetTypeKeyText(Settings& s, int k, const std::string& text);

// What a font object holds besides its style flags, which live in the record.
struct FontSpec {
    std::string name = "Arial";
    std::int32_t size = 10;
    std::uint32_t color = 0;
};

struct SettingsFonts {
    FontSpec printList;
    FontSpec gridTitle;
    FontSpec grid;
};
