#pragma once
#include <windows.h>

#include "core/window_system.h"
#include "dialogs/network_options.h"

// "Network Considerations"; closing it in any way applies it to `settings`.
NetworkOptionsEffect ShowNetworkOptions(HWND owner, WindowSystem& windows, Settings& settings);
