/*
 * Appends each hook-library call's name to calls and keeps selected arguments in side vectors:
 * item numbers, table counts, whole type-key indexes and unhooked ids. Hook installers hand out
 * rising ids from nextHook, and TakeTypedEvent and TakeCaptured drain a queue and a string that a
 * test fills in beforehand.
 */
#pragma once
// Records every call to the hook library, with the field values it was handed.
#include <cstdint>
#include <deque>
#include <utility>
#include <string>
#include <vector>

#include "activation/type_key_index.h"
#include "core/hook_library.h"
#include "storage/activation_table.h"

class FakeHookLibrary : public HookLibrary {
public:
    std::vector<std::string> calls;
    std::vector<std::uint16_t> itemsPublished;
    std::vector<std::int32_t> countsPublished;
    // Each hook install returns this value and then increments it, so successive installs get
    // 0x1000, 0x1001 and so on.
    HookId nextHook = 0x1000;
    std::vector<TypeKeyIndex> typeKeyIndexes;
    std::deque<std::pair<std::uint32_t, std::int32_t>> typedEvents;  // what TakeTypedEvent hands out
    std::string captured;                                            // what TakeCaptured hands out
    std::size_t capturedTakeMax = 0;                                 // a smaller piece per call when not 0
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
    // The MacroInUse flag is folded into the call name, so the order of true and false publishes
    // shows in calls alone.
    void UpInUse(const ActivationTable& t) override { calls.push_back(t.MacroInUse ? "UpInUse:1" : "UpInUse:0"); }
    void UpCapture(const ActivationTable&) override { calls.push_back("UpCapture"); }
    void UpCaptureOn(const ActivationTable&) override { calls.push_back("UpCaptureOn"); }
    void UpIdle(const ActivationTable&) override { calls.push_back("UpIdle"); }
    void UpWaits(const ActivationTable&) override { calls.push_back("UpWaits"); }
    void UpKeyHook(const ActivationTable&) override { calls.push_back("UpKeyHook"); }
    void UpMouseHook(const ActivationTable&) override { calls.push_back("UpMouseHook"); }
    void UpTypeKeys(const TypeKeyIndex& index) override {
        calls.push_back("UpTypeKeys");
        typeKeyIndexes.push_back(index);
    }
    bool TakeTypedEvent(std::uint32_t& wParam, std::int32_t& lParam) override {
        // Events leave in the order they were queued; an empty queue returns false and leaves
        // wParam and lParam unchanged.
        if (typedEvents.empty()) return false;
        wParam = typedEvents.front().first;
        lParam = typedEvents.front().second;
        typedEvents.pop_front();
        return true;
    }
    std::size_t TakeCaptured(char* buffer, std::size_t size) override {
        // A nonzero capturedTakeMax caps each take, so 10 characters with a cap of 4 come out as
        // 4, 4, then 2 over three calls.
        if (capturedTakeMax != 0 && size > capturedTakeMax) size = capturedTakeMax;
        // std::string::copy adds no terminating null; the copied prefix is then erased so the next
        // call resumes after it, and an empty string gives 0.
        const std::size_t n = captured.copy(buffer, size);
        captured.erase(0, n);
        return n;
    }

private:
    HookId Hook(const char* name) {
        calls.push_back(name);
        return nextHook++;
    }
};
