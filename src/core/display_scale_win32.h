#pragma once
#include "core/display_scale.h"

// The scale of the primary screen, read once per call (system DPI).
DisplayScale ScreenDisplayScale();
