/*
 * Describes one contiguous block of 19784 bytes whose every field offset is pinned by the
 * static_asserts below, so the table can be copied or shared as raw bytes. Per-record data sits in
 * parallel arrays: Kinds, ScopeTexts, Actives, HotKeys and TopMost all use entry k - 1 for record
 * k. Integers that land on a multiple of their size are plain members. The 32-bit values at odd
 * offsets (hooks, windows, RunningCount) are four-byte arrays, reached through the Load/Store
 * accessors. Text slots go through the short-string helpers in the .cpp file.
 */
#pragma once
// The index of the open macro file plus the state the hook library reads,
// byte-exact. Arrays are indexed by record number k = 1..500 (entry k - 1).
// Multi-byte fields the layout leaves unaligned are byte arrays read through
// the accessors below.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/handles.h"
#include "core/settings.h"

// One slot per hot key code 0..720, which is kLastHotKeyCode + 1 from hot_key_codes.h; KeyInUse
// therefore runs from byte 17 to byte 737.
constexpr int kHotKeyCount = 721;
// 200 name slots of 26 bytes each, 5200 bytes that close the table.
constexpr int kMaxRunningPrograms = 200;

// The struct has no padding: every real multi-byte member sits on a multiple of its size, and
// every other field is made of bytes. MainWindow is at 0, Kinds at 816, HotKeys at 12816 and Count
// at 14316. If a type is changed or a field is inserted, the offset asserts fail at compile time.
struct ActivationTable {
    std::uint32_t MainWindow;
    std::uint8_t Reserved4;
    std::uint8_t Unused5[12];
    std::uint8_t KeyInUse[kHotKeyCount];
    std::uint8_t CaptureOn;
    std::uint8_t CaptureIndex[2];
    std::uint8_t CaptureState741;
    std::uint8_t DoubleAlt;
    std::uint8_t Unused743[2];
    // The field starts at 745, which is not a multiple of 4, so it is kept as bytes and read with
    // MouseHookOf or SetMouseHook.
    std::uint8_t MouseHook[4];
    std::uint8_t KeyboardHook[4];
    std::uint8_t SecondWindow[4];
    std::uint8_t UseSecondWindow;
    std::uint8_t CaptureWindow[4];
    std::uint8_t UseCaptureWindow;
    std::uint8_t StopMouseButton[2];
    std::uint8_t StopVirtualKey[2];
    std::uint8_t StopCtrl;
    std::uint8_t StopAlt;
    std::uint8_t StopShift;
    std::uint8_t StopWin;
    std::uint8_t CaptureState771;
    std::uint8_t HasSecondStopKey;
    std::uint8_t Stop2MouseButton[2];
    std::uint8_t Stop2VirtualKey[2];
    std::uint8_t Stop2Ctrl;
    std::uint8_t Stop2Alt;
    std::uint8_t Stop2Shift;
    std::uint8_t Stop2Win;
    std::uint8_t CaptureState781;
    std::uint8_t CaptureWindowSize;
    std::uint8_t MacroInUse;
    std::uint8_t Unused784;
    std::uint8_t CaptureKeys;
    std::uint8_t CaptureMouse;
    std::uint8_t ClicksOnly;
    std::uint8_t RelativeTo;
    std::uint8_t RecordTiming;
    std::uint8_t Unused790[8];
    std::uint8_t CaptureState798;
    std::uint8_t CaptureWindowSize2;
    std::uint8_t Unused800[16];
    // Two bytes per record: 500 records fill 1000 bytes, which is why ScopeTexts starts at 816 +
    // 1000 = 1816.
    std::uint16_t Kinds[kMaxMacros];
    // Each record gets 21 bytes for its text: 500 × 21 = 10500, so Actives starts at 1816 + 10500
    // = 12316.
    char ScopeTexts[kMaxMacros][21];
    std::uint8_t Actives[kMaxMacros];
    std::uint16_t HotKeys[kMaxMacros];
    std::uint8_t TopMost[kMaxMacros];
    // This field lands at 14316, a multiple of 4, so it can be a plain int32 rather than a byte
    // array.
    std::int32_t Count;
    std::uint8_t Reserved14320;
    std::uint8_t IsNT;
    std::uint8_t HasTypeKeys;
    char TopProgram[251];
    // The field sits at 14574 (14323 + 251), which is not 4-aligned, so it is stored as bytes and
    // read with RunningCountOf.
    std::uint8_t RunningCount[4];
    std::uint8_t MouseSwapped;
    std::uint8_t IdleWatch;
    std::uint8_t MouseWait;
    std::uint8_t KeyWait;
    std::uint8_t TextWait;
    std::uint8_t PlaybackWait;
    char RunningPrograms[kMaxRunningPrograms][26];
};

// The aligned integer members are read directly. Their values match the stored little-endian
// layout only on a little-endian machine, so any other target refuses to build.
static_assert(std::endian::native == std::endian::little);
// Both traits are needed so that the table can be copied as raw bytes and so that offsetof is well
// defined on it.
static_assert(std::is_trivially_copyable_v<ActivationTable> && std::is_standard_layout_v<ActivationTable>);
static_assert(offsetof(ActivationTable, MainWindow) == 0);
static_assert(offsetof(ActivationTable, Reserved4) == 4);
static_assert(offsetof(ActivationTable, KeyInUse) == 17);
static_assert(offsetof(ActivationTable, CaptureOn) == 738);
static_assert(offsetof(ActivationTable, CaptureIndex) == 739);
static_assert(offsetof(ActivationTable, CaptureState741) == 741);
static_assert(offsetof(ActivationTable, DoubleAlt) == 742);
static_assert(offsetof(ActivationTable, MouseHook) == 745);
static_assert(offsetof(ActivationTable, KeyboardHook) == 749);
static_assert(offsetof(ActivationTable, SecondWindow) == 753);
static_assert(offsetof(ActivationTable, UseSecondWindow) == 757);
static_assert(offsetof(ActivationTable, CaptureWindow) == 758);
static_assert(offsetof(ActivationTable, UseCaptureWindow) == 762);
static_assert(offsetof(ActivationTable, StopMouseButton) == 763);
static_assert(offsetof(ActivationTable, StopVirtualKey) == 765);
static_assert(offsetof(ActivationTable, StopCtrl) == 767);
static_assert(offsetof(ActivationTable, StopWin) == 770);
static_assert(offsetof(ActivationTable, CaptureState771) == 771);
static_assert(offsetof(ActivationTable, HasSecondStopKey) == 772);
static_assert(offsetof(ActivationTable, Stop2MouseButton) == 773);
static_assert(offsetof(ActivationTable, Stop2VirtualKey) == 775);
static_assert(offsetof(ActivationTable, Stop2Ctrl) == 777);
static_assert(offsetof(ActivationTable, Stop2Win) == 780);
static_assert(offsetof(ActivationTable, CaptureState781) == 781);
static_assert(offsetof(ActivationTable, CaptureWindowSize) == 782);
static_assert(offsetof(ActivationTable, MacroInUse) == 783);
static_assert(offsetof(ActivationTable, CaptureKeys) == 785);
static_assert(offsetof(ActivationTable, RecordTiming) == 789);
static_assert(offsetof(ActivationTable, CaptureState798) == 798);
static_assert(offsetof(ActivationTable, CaptureWindowSize2) == 799);
// Kinds starts at 816, which is 800 plus the 16 unused bytes before it.
static_assert(offsetof(ActivationTable, Kinds) == 816);
static_assert(offsetof(ActivationTable, ScopeTexts) == 1816);
static_assert(offsetof(ActivationTable, Actives) == 12316);
static_assert(offsetof(ActivationTable, HotKeys) == 12816);
static_assert(offsetof(ActivationTable, TopMost) == 13816);
static_assert(offsetof(ActivationTable, Count) == 14316);
static_assert(offsetof(ActivationTable, Reserved14320) == 14320);
static_assert(offsetof(ActivationTable, IsNT) == 14321);
static_assert(offsetof(ActivationTable, HasTypeKeys) == 14322);
static_assert(offsetof(ActivationTable, TopProgram) == 14323);
static_assert(offsetof(ActivationTable, RunningCount) == 14574);
static_assert(offsetof(ActivationTable, MouseSwapped) == 14578);
static_assert(offsetof(ActivationTable, IdleWatch) == 14579);
static_assert(offsetof(ActivationTable, MouseWait) == 14580);
static_assert(offsetof(ActivationTable, KeyWait) == 14581);
static_assert(offsetof(ActivationTable, TextWait) == 14582);
static_assert(offsetof(ActivationTable, PlaybackWait) == 14583);
static_assert(offsetof(ActivationTable, RunningPrograms) == 14584);
// The total size is the RunningPrograms offset plus its slots: 14584 + 200 × 26 = 19784.
static_assert(sizeof(ActivationTable) == 19784);

//--- accessors for the unaligned fields

inline HookId MouseHookOf(const ActivationTable& t) { return LoadLe32(t.MouseHook); }
inline void SetMouseHook(ActivationTable& t, HookId h) { StoreLe32(t.MouseHook, h); }
inline HookId KeyboardHookOf(const ActivationTable& t) { return LoadLe32(t.KeyboardHook); }
inline void SetKeyboardHook(ActivationTable& t, HookId h) { StoreLe32(t.KeyboardHook, h); }
inline WindowId SecondWindowOf(const ActivationTable& t) { return LoadLe32(t.SecondWindow); }
inline void SetSecondWindow(ActivationTable& t, WindowId w) { StoreLe32(t.SecondWindow, w); }
inline WindowId CaptureWindowOf(const ActivationTable& t) { return LoadLe32(t.CaptureWindow); }
inline void SetCaptureWindow(ActivationTable& t, WindowId w) { StoreLe32(t.CaptureWindow, w); }
// The four stored bytes hold an unsigned little-endian number, and the cast turns it back into the
// signed count that SetRunningCount stored.
inline std::int32_t RunningCountOf(const ActivationTable& t) {
    return static_cast<std::int32_t>(LoadLe32(t.RunningCount));
}
inline void SetRunningCount(ActivationTable& t, std::int32_t n) {
    StoreLe32(t.RunningCount, static_cast<std::uint32_t>(n));
}

// k is the 1-based record number.
std::string ScopeTextOf(const ActivationTable& t, int k);
std::string TopProgramOf(const ActivationTable& t);
void SetTopProgram(ActivationTable& t, const std::string& name);
// Unlike ScopeTextOf, this index is 0-based.
std::string RunningProgramOf(const ActivationTable& t, int i);  // i = 0..RunningCount-1
