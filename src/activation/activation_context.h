#pragma once
// The program's pieces that every activation object (the dispatcher, TypeKeys and
// the scheduler) works with; the program wires them once and each object's own
// parts add what only it needs.
#include "activation/dispatch_collaborators.h"
#include "core/clock.h"
#include "core/hook_library.h"
#include "core/input_sink.h"
#include "core/message_pump.h"
#include "core/settings.h"
#include "core/window_system.h"
#include "player/macro_player.h"
#include "player/on_top_message.h"
#include "storage/activation_table.h"
#include "storage/macro_reader.h"

struct ActivationContext {
    ActivationTable& table;
    Settings& settings;
    HookLibrary& hooks;
    WindowSystem& windows;
    InputSink& input;
    KeyboardLayout& layout;
    Clock& clock;
    MessagePump& pump;
    MacroReader& records;
    MacroPlayer& player;
    OnTopMessage& messages;
    DispatchTimers& timers;
    RunFlags& flags;
};

// A start, however asked for, is refused with a warning while a popup menu is on screen or
// a capture runs.
bool RefusedByPopupOrCapture(const ActivationContext& context);
