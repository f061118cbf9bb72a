/*
 * Converts between the stored capture settings and the form model: every nonzero flag byte loads
 * as true, and the two 32-bit little-endian fields are range-checked in both directions, so an
 * out-of-range value becomes 1.
 */
#include "capture/capture_options_model.h"

CaptureOptionsModel CaptureOptionsModel::FromSettings(const Settings& settings) {
    const CaptureOptions& o = settings.Capture;
    CaptureOptionsModel model;
    model.doubleAlt = o.DoubleAlt != 0;
    model.keys = o.Keys != 0;
    model.mouse = o.Mouse != 0;
    model.clicksOnly = o.ClicksOnly != 0;
    model.timing = o.Time != 0;
    model.windowSize = o.WindowSize != 0;
    model.prompt = o.Prompt != 0;
    model.global = o.Global != 0;
    const std::uint32_t reference = LoadLe32(o.RelativeToScreen);
    // A stored reference of 0 or 7, for example, loads as 1, and a stored speed of 5 also loads as
    // 1.
    model.relativeTo = reference >= 1 && reference <= 3 ? static_cast<std::uint8_t>(reference) : 1;
    const std::uint32_t speed = LoadLe32(o.Speed);
    model.speed = speed >= 1 && speed <= 4 ? static_cast<int>(speed) : 1;
    return model;
}

void CaptureOptionsModel::Apply(Settings& settings) const {
    CaptureOptions& o = settings.Capture;
    o.DoubleAlt = doubleAlt;
    o.Keys = keys;
    o.Mouse = mouse;
    o.ClicksOnly = clicksOnly;
    o.Time = timing;
    o.WindowSize = windowSize;
    o.Prompt = prompt;
    o.Global = global;
    StoreLe32(o.RelativeToScreen, relativeTo >= 1 && relativeTo <= 3 ? relativeTo : 1u);
    // Speeds outside 2..4 store as 1, so a model speed of 5 is saved as 1.
    StoreLe32(o.Speed, speed >= 2 && speed <= 4 ? static_cast<std::uint32_t>(speed) : 1u);
}
