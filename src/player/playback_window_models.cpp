/*
 * Holds the arithmetic of the playback windows: centring, parsing the repeat count, and the pause
 * window's message height, caption and placement. Placement keeps the window on the screen, either
 * at its 96-DPI size or at the screen's scaled size.
 */
#include "player/playback_window_models.h"

#include <algorithm>

#include "storage/hot_key_codes.h"

Point CentredOrigin(Point screen, Point windowSize) {
    return {(screen.x - windowSize.x) / 2, (screen.y - windowSize.y) / 2};
}

std::optional<std::uint16_t> ParseRepeatCount(std::string_view fieldText) {
    // Only spaces and tabs count as blanks, so empty or all-blank text is refused.
    const std::size_t first = fieldText.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = fieldText.find_last_not_of(" \t");
    std::string_view digits = fieldText.substr(first, last - first + 1);
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    // More than five digits is refused before the loop, so value cannot overflow. For example
    // "+65535" passes, while "65536" is refused below.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

int PauseMessageHeight(std::size_t messageLength) {
    if (messageLength == 0) return 0;
    // For example, 45 characters give 45/30+1 = 2 lines of 19 pixels, which is 38 pixels.
    return static_cast<int>(messageLength / 30 + 1) * 19;
}

std::string PauseCaption(std::uint16_t hotKeyCode) {
    const std::string name = IsSpecialHotKeyCode(hotKeyCode) ? std::string() : HotKeyName(hotKeyCode);
    if (name.empty()) return "Pause";
    return "Pause (" + name + ")";
}

Point PauseCentredOrigin(Point screen) { return CentredOrigin(screen, {kPauseWidth, kPauseBaseHeight}); }

Point PauseOriginAt(Point screen, std::int32_t top, std::int32_t left, std::size_t messageLength) {
    // Only a position too far right or too low is moved. For example, on a 1024x768 screen with no
    // message the largest left is 800 and the largest top is 674. Negative values stay as they
    // are.
    const std::int32_t lowestTop = screen.y - (kPauseBaseHeight + PauseMessageHeight(messageLength));
    const std::int32_t rightmostLeft = screen.x - kPauseWidth;
    return {left > rightmostLeft ? rightmostLeft : left, top > lowestTop ? lowestTop : top};
}

Point ScaledPauseOrigin(const PauseWindowModel& model, Point screen, const DisplayScale& scale) {
    const Point size{scale.Px(model.ClientWidth()), scale.Px(model.ClientHeight())};
    if (model.centred) return CentredOrigin(screen, {scale.Px(kPauseWidth), scale.Px(kPauseBaseHeight)});
    return {std::min(model.origin.x, screen.x - size.x), std::min(model.origin.y, screen.y - size.y)};
}
