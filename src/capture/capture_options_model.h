#pragma once
// The capture options as the two option forms show them ("Capture Macro" and
// "Capture Defaults"): their values, the rules that enable them, and the settings.
#include <cstdint>

#include "core/settings.h"

struct CaptureOptionsModel {
    bool doubleAlt = true, keys = true, mouse = true, clicksOnly = true, timing = true, windowSize = true;
    bool prompt = true, global = true;
    std::uint8_t relativeTo = 1;  // 1 screen, 2 window, 3 position
    int speed = 1;                // 1 actual, 2 half, 3 double, 4 quadruple

    static CaptureOptionsModel FromSettings(const Settings& settings);
    // All ten capture settings; the caller saves them.
    void Apply(Settings& settings) const;

    bool DoubleAltEnabled() const { return keys; }
    bool ReferenceEnabled() const { return mouse; }
    bool ClicksOnlyEnabled() const { return mouse; }
    bool WindowSizeEnabled() const { return mouse && relativeTo == 2; }
    bool SpeedEnabled() const { return timing; }
};
