#pragma once
// The thread's message loops: the program's own, the nested ones of modal windows, and the
// pumping of waits. They share one step per message: the pre-translate hook (accelerators,
// page keys, dialog navigation) and then translation and dispatch.
//
// Every nested loop can run any handler of the program: a caller guards its state before it
// starts one. A WM_QUIT met in a nested loop is posted again so that the program's own loop
// ends as well.
#include <windows.h>

#include <functional>

// True when the hook took the message.
using PreTranslateHook = std::function<bool(MSG&)>;

// The program's own loop, until WM_QUIT; the quit code.
int RunProgramLoop(const PreTranslateHook& preTranslate);
// A nested loop, until `done` holds before a message is fetched. False when WM_QUIT ended it.
bool RunModalLoop(const std::function<bool()>& done, const PreTranslateHook& preTranslate);
// Handles what is queued now. False when WM_QUIT was met.
bool PumpPendingMessages(const PreTranslateHook& preTranslate);
