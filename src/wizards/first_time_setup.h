#pragma once
// The first-time setup's pages 66 to 69 as a model: filled from the settings, page 66's
// prefix check, and what "&Finish" writes.
#include <optional>

#include "core/refusal.h"
#include "core/settings.h"
#include "wizards/quick_wiz.h"

class FirstTimeSetupModel {
public:
    static FirstTimeSetupModel FromSettings(const Settings& settings);

    // Page 65: "Do not show this on program startup." (written into FirstUse at once).
    bool doNotShow = false;
    // Page 66.
    bool usePrefix = true;
    std::string prefix;
    bool caseSensitive = false;
    bool solitaryUsage = false;
    // Page 67.
    bool captureKeys = true;
    bool captureMouse = false;
    int relativeTo = 1;  // 1 screen, 2 window, 3 position
    bool clicksOnly = false;
    bool captureTiming = false;  // "Captur&e At"
    int speed = 1;               // 1 actual, 2 half, 3 double, 4 quadruple
    // Page 68.
    bool networkMode = false;
    bool useTray = false;
    // Page 69.
    FirstTimeChoices choices{};

    std::optional<Refusal> CheckPrefix() const;
    // "&Finish". True when network mode was turned on and the sync file must be attached.
    bool Apply(Settings& settings) const;
};

inline constexpr char kFirstTimeChoiceLabels[kFirstTimeChoiceCount][48] = {
    "&Type your name and address into a program",
    "&Insert an E-Mail tagline",
    "Type the &date and time into a program",
    "Initiate a Dial-&Up Networking connection",
    "T&oggle a network drive connection",
    "&Logoff the computer",
    "&Play an audio CD",
    "P&ause an audio CD",
    "Toggle the audio &mute",
    "&Select a default printer",
};
