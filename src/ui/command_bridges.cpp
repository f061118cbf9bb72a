/*
 * Adapts the dispatcher, hook library, timers, macro file and shared-file claim to the window
 * lookup, wait and macro catalogue interfaces the command families call. It also builds those
 * families, passing itself in three places.
 */
#include "ui/command_bridges.h"

#include "core/short_string.h"
#include "storage/macro_record_fields.h"
#include "storage/macro_set_edits.h"
#include "win32/message_boxes_win32.h"

CommandBridges::CommandBridges(AppState& app, MainWindowSide& main, Dispatcher& dispatcher, HookLibrary& hooks,
                               DispatchTimers& timers, MacroFile& macroFile, FileAccess& files, SharedFileClaim& claim)
    : app_(app),
      main_(main),
      dispatcher_(dispatcher),
      hooks_(hooks),
      timers_(timers),
      macroFile_(macroFile),
      claim_(claim),
      shell_(main.Hwnd()),
      clipboard_(main.Hwnd()) {
    // Built last, in the body, because the services hold references to the Win32 members and to
    // this object, all of which are constructed by then.
    families_ = std::make_unique<CommandFamilies>(
        CommandServices{windowControl_, *this, shell_, clipboard_, semaphore_, *this, *this, files});
}

WindowId CommandBridges::GetWinHandle(std::string_view fragment) { return dispatcher_.Finder().GetWinHandle(fragment); }

bool CommandBridges::ActivateIt(std::string_view fragment, WindowId& targetWindow) {
    return dispatcher_.Finder().ActivateIt(fragment, targetWindow);
}

WaitResults& CommandBridges::Results() { return dispatcher_.Waits(); }

ActivationTable& CommandBridges::Table() { return *app_.table; }

void CommandBridges::PublishWaits() { hooks_.UpWaits(*app_.table); }

void CommandBridges::StartClearWaitTimer() { timers_.Start(DispatchTimer::ClearWait); }

void CommandBridges::PublishInUse() { hooks_.UpInUse(*app_.table); }

int CommandBridges::Count() { return app_.table->Count; }

std::string CommandBridges::Nickname(int k) { return ::Nickname(*app_.settings, k); }

// k counts from 1, so macro 1 reads Actives[0]. Numbers outside 1..Count count as inactive rather
// than indexing out of bounds.
bool CommandBridges::IsActive(int k) { return k >= 1 && k <= app_.table->Count && app_.table->Actives[k - 1] != 0; }

bool CommandBridges::ReadScript(int k, std::string& script) {
    MacroRecord record{};
    // On a failed read the script is left unchanged.
    if (!macroFile_.ReadRecord(k, record)) return false;
    script = ScriptOf(record);
    return true;
}

// Both run after FileInUseByOtherUser took the claim.
void CommandBridges::DeleteMacro(int k) {
    MessageBoxesWin32 boxes(main_.Hwnd());
    const bool changed = DeleteMacroRecord(macroFile_, *app_.table, hooks_, boxes, k);
    // The claim is released whether or not the edit took, with the outcome passed on. The main
    // window refreshes only after a real change.
    claim_.ReleaseSyncFile(changed);
    if (changed) main_.MacroSetChanged();
}

void CommandBridges::SetMacroActive(int k, bool active) {
    MessageBoxesWin32 boxes(main_.Hwnd());
    const bool changed = ::SetMacroActive(macroFile_, *app_.table, hooks_, boxes, k, active);
    claim_.ReleaseSyncFile(changed);
    if (changed) main_.MacroSetChanged();
}

void CommandBridges::SwapMacroFile(const std::string& path) { main_.SwapMacroFile(path); }
