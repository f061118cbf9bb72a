#pragma once
// Records every call to the hook library, with the field values it was handed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/hook_library.h"
#include "storage/activation_table.h"

class FakeHookLibrary : public HookLibrary {
public:
    std::vector<std::string> calls;
    std::vector<std::uint16_t> itemsPublished;
    std::vector<std::int32_t> countsPublished;
    HookId nextHook = 0x1000;
    std::vector<HookId> unhooked;

    HookId HookKeyboard() override { return Hook("HookKeyboard"); }
    HookId HookMouse() override { return Hook("HookMouse"); }
    HookId HookCBT() override { return Hook("HookCBT"); }
    HookId HookSwap() override { return Hook("HookSwap"); }
    void UnHook(HookId hook) override {
        calls.push_back("UnHook");
        unhooked.push_back(hook);
    }
    void UpInit(const ActivationTable&) override { calls.push_back("UpInit"); }
    void UpKeys(const ActivationTable&) override { calls.push_back("UpKeys"); }
    void UpNumKeys(const ActivationTable& t) override {
        calls.push_back("UpNumKeys");
        countsPublished.push_back(t.Count);
    }
    void UpItem(const ActivationTable&, std::uint16_t k) override {
        calls.push_back("UpItem");
        itemsPublished.push_back(k);
    }
    void UpWindow(const ActivationTable&) override { calls.push_back("UpWindow"); }
    void UpWindow2(const ActivationTable&) override { calls.push_back("UpWindow2"); }
    void UpProg(const ActivationTable&) override { calls.push_back("UpProg"); }
    void UpProgs(const ActivationTable&) override { calls.push_back("UpProgs"); }
    void UpInUse(const ActivationTable& t) override { calls.push_back(t.MacroInUse ? "UpInUse:1" : "UpInUse:0"); }
    void UpCapture(const ActivationTable&) override { calls.push_back("UpCapture"); }
    void UpCaptureOn(const ActivationTable&) override { calls.push_back("UpCaptureOn"); }
    void UpIdle(const ActivationTable&) override { calls.push_back("UpIdle"); }
    void UpWaits(const ActivationTable&) override { calls.push_back("UpWaits"); }
    void UpKeyHook(const ActivationTable&) override { calls.push_back("UpKeyHook"); }
    void UpMouseHook(const ActivationTable&) override { calls.push_back("UpMouseHook"); }

private:
    HookId Hook(const char* name) {
        calls.push_back(name);
        return nextHook++;
    }
};
