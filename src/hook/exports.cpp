// The operations of TPWHOOK.DLL (names without decoration come from tpwhook.def).
#include "hook/tpwhook.h"

#include "hook/field_groups.h"
#include "hook/hook_service.h"
#include "hook/operation_journal.h"

namespace {

template <std::size_t N>
void Publish(const ActivationTable* table, const std::array<LibraryTable::Range, N>& ranges) noexcept {
    if (!table) return;
    HookService::Instance().Publish(*table, ranges);
}

std::uint32_t Installed(const char* operation, HookKind kind) noexcept {
    const std::uint32_t hook = HookService::Instance().Install(kind);
    JournalHookOperation(operation, hook);
    return hook;
}

}  // namespace

extern "C" {

std::uint32_t __stdcall TpwHookKeyboard() { return Installed("HookKeyboard", HookKind::Keyboard); }
std::uint32_t __stdcall TpwHookMouse() { return Installed("HookMouse", HookKind::Mouse); }
std::uint32_t __stdcall TpwHookCBT() { return Installed("HookCBT", HookKind::Window); }
std::uint32_t __stdcall TpwHookSwap() { return Installed("HookSwap", HookKind::Swap); }
void __stdcall TpwUnHook(std::uint32_t hook) {
    HookService::Instance().Remove(hook);
    JournalHookOperation("UnHook", hook);
}

void __stdcall TpwUpInit(const ActivationTable* table) { Publish(table, field_groups::kInit); }
void __stdcall TpwUpKeys(const ActivationTable* table) {
    Publish(table, field_groups::kKeys);
    if (table && table->HasTypeKeys) HookService::Instance().PrepareTyping();
}
void __stdcall TpwUpNumKeys(const ActivationTable* table) { Publish(table, field_groups::kNumKeys); }
void __stdcall TpwUpItem(const ActivationTable* table, std::uint16_t k) { Publish(table, field_groups::Item(k)); }
void __stdcall TpwUpWindow(const ActivationTable* table) { Publish(table, field_groups::kWindow); }
void __stdcall TpwUpWindow2(const ActivationTable* table) { Publish(table, field_groups::kWindow2); }
void __stdcall TpwUpProg(const ActivationTable* table) { Publish(table, field_groups::kProg); }
void __stdcall TpwUpProgs(const ActivationTable* table) { Publish(table, field_groups::kProgs); }
void __stdcall TpwUpInUse(const ActivationTable* table) { Publish(table, field_groups::kInUse); }
void __stdcall TpwUpCapture(const ActivationTable* table) { Publish(table, field_groups::kCapture); }
void __stdcall TpwUpCaptureOn(const ActivationTable* table) { Publish(table, field_groups::kCaptureOn); }
void __stdcall TpwUpIdle(const ActivationTable* table) { Publish(table, field_groups::kIdle); }
void __stdcall TpwUpWaits(const ActivationTable* table) { Publish(table, field_groups::kWaits); }
void __stdcall TpwUpKeyHook(const ActivationTable* table) { Publish(table, field_groups::kKeyHook); }
void __stdcall TpwUpMouseHook(const ActivationTable* table) { Publish(table, field_groups::kMouseHook); }

void __stdcall TpwUpTypeKeys(const TypeKeyIndex* index) {
    if (index) HookService::Instance().TypeKeys().Publish(*index);
}
std::uint32_t __stdcall TpwTakeTypedEvent(std::uint32_t* wParam, std::int32_t* lParam) {
    if (!wParam || !lParam) return 0;
    TypedCharPost event;
    if (!HookService::Instance().TypeKeys().Take(event)) return 0;
    *wParam = event.wParam;
    *lParam = event.lParam;
    return 1;
}

std::uint32_t __stdcall TpwTakeCaptured(char* buffer, std::uint32_t size) {
    if (!buffer) return 0;
    CaptureOutbox& outbox = HookService::Instance().Captured();
    outbox.Woken();
    std::uint32_t taken = 0;
    while (taken < size && outbox.Take(buffer[taken])) ++taken;
    return taken;
}

std::uint32_t __stdcall TpwTimingControl(std::uint32_t on) { return HookService::Instance().SetTiming(on != 0); }
std::uint32_t __stdcall TpwTimingRead(TpwHookTimings* out) {
    if (!out) return 0;
    return HookService::Instance().ReadTiming(*out);
}
}
