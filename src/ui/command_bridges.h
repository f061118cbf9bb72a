#pragma once
// The script commands' view of the program: window lookups through the dispatch's
// finder, the waits' results and flags, the macro set, and the Win32 services.
#include <windows.h>

#include <memory>

#include "activation/dispatcher.h"
#include "player/command_families.h"
#include "player/command_services_win32.h"
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"
#include "ui/app_state.h"
#include "ui/main_window_side.h"

class CommandBridges : public WindowLookup, public WaitHost, public MacroCatalog {
public:
    CommandBridges(AppState& app, MainWindowSide& main, Dispatcher& dispatcher, HookLibrary& hooks,
                   DispatchTimers& timers, MacroFile& macroFile, FileAccess& files, SharedFileClaim& claim);
    void Install(Player& player) { families_->Install(player); }

private:
    //--- WindowLookup
    WindowId GetWinHandle(std::string_view fragment) override;
    bool ActivateIt(std::string_view fragment, WindowId& targetWindow) override;
    //--- WaitHost
    WaitResults& Results() override;
    ActivationTable& Table() override;
    void PublishWaits() override;
    void StartClearWaitTimer() override;
    void PublishInUse() override;
    //--- MacroCatalog
    int Count() override;
    std::string Nickname(int k) override;
    bool IsActive(int k) override;
    bool ReadScript(int k, std::string& script) override;
    // Takes the claim; the change that follows releases it.
    bool FileInUseByOtherUser() override { return claim_.FileInUse(); }
    void DeleteMacro(int k) override;
    void SetMacroActive(int k, bool active) override;
    void SwapMacroFile(const std::string& path) override;

    AppState& app_;
    MainWindowSide& main_;
    Dispatcher& dispatcher_;
    HookLibrary& hooks_;
    DispatchTimers& timers_;
    MacroFile& macroFile_;
    SharedFileClaim& claim_;
    WindowControlWin32 windowControl_;
    ShellWin32 shell_;
    ClipboardWin32 clipboard_;
    TimedSemaphoreWin32 semaphore_;
    std::unique_ptr<CommandFamilies> families_;
};
