#pragma once
// The speaker dialog's test of this computer: which groups of the mixer's controls exist.
#include <string>
#include <string_view>

#include "player/mixer_device.h"

inline constexpr std::string_view kAudioDeviceTitle = "Audio Device";

// One line per group, "<group> Supported." or "<group> NOT Supported.", joined by "\n". Without a
// mixer (`mixer` null), or when the mixer cannot tell, a group counts as not supported.
std::string AudioDeviceReport(MixerDevice* mixer);
