#pragma once
// The exports of TPWHOOK.DLL, as the program links them through the import
// library. Every TpwUp operation copies one field group of the program's table
// into the library's own copy; the library never reads the program's memory later.
#include <cstdint>

struct ActivationTable;
struct TypeKeyIndex;

#if defined(TPWHOOK_BUILDING_DLL)
#define TPWHOOK_API
#else
#define TPWHOOK_API __declspec(dllimport)
#endif

extern "C" {

TPWHOOK_API std::uint32_t __stdcall TpwHookKeyboard();
TPWHOOK_API std::uint32_t __stdcall TpwHookMouse();
TPWHOOK_API std::uint32_t __stdcall TpwHookCBT();
TPWHOOK_API std::uint32_t __stdcall TpwHookSwap();
TPWHOOK_API void __stdcall TpwUnHook(std::uint32_t hook);

TPWHOOK_API void __stdcall TpwUpInit(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpKeys(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpNumKeys(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpItem(const ActivationTable* table, std::uint16_t k);
TPWHOOK_API void __stdcall TpwUpWindow(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpWindow2(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpProg(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpProgs(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpInUse(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpCapture(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpCaptureOn(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpIdle(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpWaits(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpKeyHook(const ActivationTable* table);
TPWHOOK_API void __stdcall TpwUpMouseHook(const ActivationTable* table);
// The program's TypeKey index (copied; the library never reads the program's memory later).
TPWHOOK_API void __stdcall TpwUpTypeKeys(const TypeKeyIndex* index);
// The oldest typed event queued for the program: 1 and its UM_TYPEKEYCHAR parameters, 0 when none.
TPWHOOK_API std::uint32_t __stdcall TpwTakeTypedEvent(std::uint32_t* wParam, std::int32_t* lParam);
// Captured script text waiting for the program: copies up to `size` characters, returns how many.
TPWHOOK_API std::uint32_t __stdcall TpwTakeCaptured(char* buffer, std::uint32_t size);

//--- diagnostics for the test and benchmark programs; the product does not call these

// Time spent inside the library's keyboard and mouse callbacks, in
// QueryPerformanceCounter ticks, counted only while timing is on.
// "Own" time ends before CallNextHookEx: the library's decision and posts alone.
struct TpwHookTimings {
    std::uint32_t keyEvents;
    std::uint32_t mouseEvents;
    std::uint64_t keyTicks;
    std::uint64_t mouseTicks;
    std::uint64_t keyMaxTicks;
    std::uint64_t mouseMaxTicks;
    std::uint64_t keyOwnTicks;
    std::uint64_t keyOwnMaxTicks;
    std::uint64_t frequency;
    // The remap hook's callback, whole (its decision and, when a key is remapped, the typing of the other).
    std::uint32_t swapEvents;
    std::uint64_t swapTicks;
    std::uint64_t swapMaxTicks;
    std::uint64_t swapOwnTicks;  // ends before CallNextHookEx: the lookup and any replacement typed
    std::uint64_t swapOwnMaxTicks;
};

// on != 0 starts timing from zero; 0 stops it. Returns 0 when the library's thread is not running.
TPWHOOK_API std::uint32_t __stdcall TpwTimingControl(std::uint32_t on);
// Fills *out with the counts so far. Returns 0 when the library's thread is not running.
TPWHOOK_API std::uint32_t __stdcall TpwTimingRead(TpwHookTimings* out);
}
