#pragma once
// The twenty operations of TPWHOOK.DLL. The product calls the library's exports;
// tests hand a recording fake. Every TpwUp operation copies the named field
// group of the program's table into the library's own copy.
#include <cstdint>

#include "core/handles.h"

struct ActivationTable;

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
};
