#include <windows.h>
#include <shldisp.h>

#include "player/system_platform_win32.h"

namespace {

// The shell automation object and its dispatch interface.
constexpr CLSID kShellClass = {0x13709620, 0xC279, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr IID kShellDispatch = {0xD8F015C0, 0xC278, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

HRESULT Invoke(IShellDispatch& shell, ShellCall call, std::int32_t folder) {
    switch (call) {
        case ShellCall::MinimizeAll: return shell.MinimizeAll();
        case ShellCall::UndoMinimizeAll: return shell.UndoMinimizeALL();
        case ShellCall::Suspend: return shell.Suspend();
        case ShellCall::EjectPC: return shell.EjectPC();
        case ShellCall::SetTime: return shell.SetTime();
        case ShellCall::FindComputer: return shell.FindComputer();
        case ShellCall::FindFiles: return shell.FindFiles();
        case ShellCall::FileRun: return shell.FileRun();
        case ShellCall::Explore: {
            VARIANT where;
            VariantInit(&where);
            where.vt = VT_I4;
            where.lVal = folder;
            return shell.Explore(where);
        }
    }
    return E_INVALIDARG;
}

}  // namespace

bool DesktopShellWin32::Call(ShellCall call, std::int32_t folder) {
    IShellDispatch* shell = nullptr;
    if (FAILED(CoCreateInstance(kShellClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, kShellDispatch,
                                reinterpret_cast<void**>(&shell))))
        return false;
    const HRESULT result = Invoke(*shell, call, folder);
    shell->Release();
    return SUCCEEDED(result);
}
