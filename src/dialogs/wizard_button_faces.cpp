/*
 * Holds the Quick Wizards face table and pure layout helpers over it: spoken names for the faces,
 * where each face's text lines go, and where the buttons sit on the page.
 */
#include "dialogs/wizard_button_faces.h"

#include <algorithm>

namespace {

constexpr WizardFace kFaces[] = {
    {1, {"Type Text", "and", "Keystrokes"}},
    {2, {"Paste Text", "or", "Graphics"}},
    {3, {"Type", "A", "Symbol"}},
    {4, {"Launch or", "Activate", "Programs"}},
    {5, {"Go To", "a", "Web Site"}},
    {6, {"Type a", "Date", "or Time"}},
    {7, {"Capture", "A", "Macro"}},
    {8, {"Connect", "Network", ""}},
    {9, {"Reboot", "or", "Shut Down"}},
    {10, {"Create", "a", "Reminder"}},
    {11, {"Copy,", "Delete,", "Rename"}},
    {12, {"Dial-Up", "Network", ""}},
    {13, {"Set", "Display", "Resolution"}},
    {14, {"Choose", "A", "Printer"}},
    {15, {"Play", "Audio", "CD-Rom"}},
    {16, {"Play a", "Video", "Clip"}},
    {17, {"Sounds", "and", "Volume"}},
    {18, {"Web", "Sweep-", "stakes"}},
    {19, {"Change", "Desktop", "Wallpaper"}},
    {20, {"Move or", "Size", "a Window"}},
    {21, {"Maximize,", "Minimize", "Windows"}},
    {22, {"Open an", "Explorer", "Folder"}},
    {23, {"Desktop", "Goodies", ""}},
    {24, {"Screen", "Saver", "Options"}},
    {25, {"Create", "Menu", "of Macros"}},
    {26, {"Build", "From Other", "Macros"}},
    {27, {"Single", "Macro", "Command"}},
};

// Line tops in 96-DPI units. A two-line face gets its own tops so its text stays vertically
// centred.
constexpr int kThreeLineTops[] = {2, 16, 30};
constexpr int kTwoLineTops[] = {8, 24};

}  // namespace

std::span<const WizardFace> WizardFaces() { return kFaces; }

// Counts non-empty lines. Faces 8, 12 and 23 have two; every other face has three.
int FaceLineCount(const WizardFace& face) {
    return static_cast<int>(
        std::count_if(face.lines.begin(), face.lines.end(), [](std::string_view line) { return !line.empty(); }));
}

std::string FaceName(const WizardFace& face) {
    std::string name;
    for (const std::string_view line : face.lines) {
        if (line.empty()) continue;
        // A line ending in a hyphen joins the next without a space. Example: "Web", "Sweep-",
        // "stakes" gives "Web Sweep-", then the '-' is dropped and "stakes" appended, giving "Web
        // Sweepstakes".
        if (!name.empty() && name.back() == '-')
            name.pop_back();
        else if (!name.empty())
            name += ' ';
        name += line;
    }
    return name;
}

std::vector<FaceTextSpot> FaceTextSpots(int bitmapWidth, std::span<const int> lineWidths, const DisplayScale& scale) {
    std::vector<FaceTextSpot> spots;
    // Exactly two widths use the two-line tops; any other count uses the three-line tops, and
    // widths past the third get no spot.
    const std::span<const int> tops =
        lineWidths.size() == 2 ? std::span<const int>(kTwoLineTops) : std::span<const int>(kThreeLineTops);
    for (std::size_t i = 0; i < lineWidths.size() && i < tops.size(); ++i)
        spots.push_back({(bitmapWidth - lineWidths[i]) / 2 + scale.Px(kFaceTextShift), scale.Px(tops[i])});
    return spots;
}

std::vector<ButtonSpot> WizardButtonSpots(int count, int pageWidth, int buttonWidth, int buttonHeight, int gap) {
    // Example: page 500, button 100, gap 10 gives 490/110 = 4 columns, so button 5 starts a second
    // row at x 10. Both max(1, ...) calls keep the division valid and the columns at least one.
    const int columns = std::max(1, (pageWidth - gap) / std::max(1, buttonWidth + gap));
    std::vector<ButtonSpot> spots;
    for (int i = 0; i < count; ++i)
        spots.push_back({gap + (i % columns) * (buttonWidth + gap), gap + (i / columns) * (buttonHeight + gap)});
    return spots;
}
