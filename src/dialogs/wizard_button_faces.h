#pragma once
// The Quick Wizards page without a window: its picture buttons in their order, the
// wizard each opens, where each face's text lines stand, and where the buttons go.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/display_scale.h"

struct WizardFace {
    int kind;                               // the quick wizard the button opens
    std::array<std::string_view, 3> lines;  // an empty third line is no line
};

// In the order the buttons are built (and tab through).
std::span<const WizardFace> WizardFaces();

// The lines a face shows.
int FaceLineCount(const WizardFace& face);

// What a screen reader calls the button: its lines as one phrase ("Type Text and
// Keystrokes"); a word broken with a hyphen at a line's end is whole again.
std::string FaceName(const WizardFace& face);

struct FaceTextSpot {
    int x;
    int y;
};

// Where each of a face's lines is drawn on its bitmap, given the bitmap's width and each
// line's width in screen pixels: centred, then shifted right past the picture. The shift
// and the tops are 96-DPI sizes scaled to the screen.
std::vector<FaceTextSpot> FaceTextSpots(int bitmapWidth, std::span<const int> lineWidths,
                                        const DisplayScale& scale = {});

// The bitmap of a face leaves this much of the button free on each axis.
constexpr int kFaceInset = 3;
constexpr int kFaceTextShift = 25;

struct ButtonSpot {
    int x;
    int y;
};

// The buttons flowed left to right, then down, in as many columns as fit in `pageWidth`
// (at least one), `gap` apart and from the page's corner.
std::vector<ButtonSpot> WizardButtonSpots(int count, int pageWidth, int buttonWidth, int buttonHeight, int gap);
