#pragma once
// The twenty operations of TPWHOOK.DLL. The product calls the library's exports;
// tests hand a recording fake. Every TpwUp operation copies the named field
// group of the program's table into the library's own copy.
#include <cstddef>
#include <cstdint>

#include "core/handles.h"

struct ActivationTable;
struct TypeKeyIndex;

struct HookLibrary {
    virtual ~HookLibrary() = default;

    virtual HookId HookKeyboard() = 0;
    virtual HookId HookMouse() = 0;
    virtual HookId HookCBT() = 0;
    virtual HookId HookSwap() = 0;
    virtual void UnHook(HookId hook) = 0;

    virtual void UpInit(const ActivationTable& table) = 0;
    virtual void UpKeys(const ActivationTable& table) = 0;
    virtual void UpNumKeys(const ActivationTable& table) = 0;
    virtual void UpItem(const ActivationTable& table, std::uint16_t k) = 0;
    virtual void UpWindow(const ActivationTable& table) = 0;
    virtual void UpWindow2(const ActivationTable& table) = 0;
    virtual void UpProg(const ActivationTable& table) = 0;
    virtual void UpProgs(const ActivationTable& table) = 0;
    virtual void UpInUse(const ActivationTable& table) = 0;
    virtual void UpCapture(const ActivationTable& table) = 0;
    virtual void UpCaptureOn(const ActivationTable& table) = 0;
    virtual void UpIdle(const ActivationTable& table) = 0;
    virtual void UpWaits(const ActivationTable& table) = 0;
    virtual void UpKeyHook(const ActivationTable& table) = 0;
    virtual void UpMouseHook(const ActivationTable& table) = 0;

    // The TypeKey index (activation/type_key_index.h): the library wakes the program only
    // when a key may complete one of these.
    virtual void UpTypeKeys(const TypeKeyIndex& index) = 0;
    // The next typed event the library queued, as the UM_TYPEKEYCHAR it stands for; false when none.
    virtual bool TakeTypedEvent(std::uint32_t& wParam, std::int32_t& lParam) = 0;
    // Captured script text waiting in the library (UM_CAPTURECHAR with lParam 0 tells of it):
    // up to `size` characters, in order; 0 when none waits.
    virtual std::size_t TakeCaptured(char* buffer, std::size_t size) = 0;
};
