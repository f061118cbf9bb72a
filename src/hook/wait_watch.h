#pragma once
// What the hooks report for the program's waits and its idle count: the user's own
// key presses, typed characters and clicks while the program waits for them (the wait
// flags of the library's table), and activity while the scheduler counts idle minutes.
// Plain code without OS calls, on the hook thread; nothing here allocates or blocks.
#include <cstdint>

#include "hook/input_filter.h"
#include "hook/library_table.h"

struct WatchPost {
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    std::int32_t lParam = 0;
};

struct WatchReport {
    int count = 0;
    WatchPost posts[3];

    void Post(WatchPost post) noexcept {
        if (count < 3) posts[count++] = post;
    }
};

class WaitWatch {
public:
    // Activity is reported at most this often: the scheduler only counts whole minutes.
    static constexpr std::uint32_t kActivityIntervalMs = 1000;

    explicit WaitWatch(const LibraryTable& table) noexcept : table_(table) {}

    // Whether the hook should work out the character a key types (a text wait runs).
    bool WantsCharacters() const noexcept;
    // `character` is what the key types with the modifiers and Caps Lock now in force (0 none).
    WatchReport OnKey(std::uint32_t virtualKey, bool down, bool injected, char character, std::uint32_t tick) noexcept;
    // `button` is the physical button the hook reported.
    WatchReport OnMouseButton(MouseButton button, bool down, bool injected, std::uint32_t tick) noexcept;
    WatchReport OnMouseMove(bool injected, std::uint32_t tick) noexcept;

private:
    void NoteActivity(std::uint32_t tick, WatchReport& report) noexcept;

    const LibraryTable& table_;
    bool activitySeen_ = false;
    std::uint32_t lastActivity_ = 0;
};
