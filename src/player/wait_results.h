#pragma once
// What the hook library reports while the player waits for a click, a key or text.
#include <cstddef>
#include <cstdint>
#include <string>

struct WaitResults {
    bool mouseClickSeen[3] = {false, false, false};  // left, right, middle
    std::uint32_t waitedKey = 0;
    std::string waitedText;
    // Set by the player: the length of the text it waits for; the typed text keeps
    // only that many last characters.
    std::size_t waitedTextLength = 0;
};

constexpr std::size_t kMaxWaitedText = 255;
