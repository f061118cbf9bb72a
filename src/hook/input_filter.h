#pragma once
// What the keyboard and mouse hooks do with one event: pass it on or swallow
// it, and which messages to post. Plain code without OS calls so the decisions
// read (and can be checked) apart from the hook plumbing. One instance lives on
// the library's hook thread; nothing here allocates or throws.
#include <cstdint>
#include <optional>

#include "hook/library_table.h"
#include "storage/hot_key_codes.h"

namespace vk {
constexpr std::uint32_t kCancel = 0x03;  // Ctrl+Break
constexpr std::uint32_t kShift = 0x10;
constexpr std::uint32_t kControl = 0x11;
constexpr std::uint32_t kMenu = 0x12;
constexpr std::uint32_t kPause = 0x13;
constexpr std::uint32_t kCapital = 0x14;
constexpr std::uint32_t kExecute = 0x2B;
constexpr std::uint32_t kLWin = 0x5B;
constexpr std::uint32_t kRWin = 0x5C;
constexpr std::uint32_t kLShift = 0xA0;
constexpr std::uint32_t kRShift = 0xA1;
constexpr std::uint32_t kLControl = 0xA2;
constexpr std::uint32_t kRControl = 0xA3;
constexpr std::uint32_t kLMenu = 0xA4;
constexpr std::uint32_t kRMenu = 0xA5;
}  // namespace vk

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

// Where an event came from. The program's own input carries its tag and always passes:
// whatever started the macro, its keystrokes must reach their target.
enum class InputSource : std::uint8_t { User, OtherProgram, ThisProgram };

struct PostRequest {
    enum class Target : std::uint8_t { MainWindow, SecondWindow };
    Target target = Target::MainWindow;
    std::uint32_t message = 0;
    std::uint32_t wParam = 0;
    bool lParamIsForeground = false;  // else lParam 0
    // The target's handle, read in the same snapshot as the decision (0: nobody to tell).
    std::uint32_t window = 0;
};

struct FilterDecision {
    bool swallow = false;
    // A hot key was swallowed while Alt or Win is down: the foreground program
    // must see some other key before their release, or it opens its menu (Alt)
    // or the system opens the Start menu (Win).
    bool maskModifierRelease = false;
    int postCount = 0;
    PostRequest posts[2];

    void Post(PostRequest request) noexcept {
        if (postCount < 2) posts[postCount++] = request;
    }
};

struct ModifierState {
    bool leftCtrl = false, rightCtrl = false;
    bool leftAlt = false, rightAlt = false;
    bool leftShift = false, rightShift = false;
    bool leftWin = false, rightWin = false;

    bool Ctrl() const noexcept { return leftCtrl || rightCtrl; }
    bool Alt() const noexcept { return leftAlt || rightAlt; }
    bool Shift() const noexcept { return leftShift || rightShift; }
    bool Win() const noexcept { return leftWin || rightWin; }
};

class InputFilter {
public:
    // `table` is the library's own copy; the filter clears its MacroInUse when the Execute key passes.
    explicit InputFilter(LibraryTable& table) noexcept : table_(table) {}

    // State at the moment the hook is installed (keys already down, Caps Lock toggled).
    void Reset(const ModifierState& modifiers, bool capsLockOn) noexcept;

    FilterDecision OnKey(std::uint32_t virtualKey, bool down, InputSource source) noexcept;
    // `button` is the physical button the hook reported.
    FilterDecision OnMouseButton(MouseButton button, bool down, InputSource source = InputSource::User) noexcept;

    bool CapsLockOn() const noexcept { return capsLockOn_; }
    const ModifierState& Modifiers() const noexcept { return modifiers_; }

private:
    // What one event's decision reads of the table, all from one publish.
    struct TableFacts {
        bool macroInUse = false;
        bool useSecondWindow = false;
        bool codeInUse = false;
        std::uint32_t mainWindow = 0;
        std::uint32_t secondWindow = 0;
    };
    TableFacts ReadFacts(std::optional<std::uint16_t> code) const noexcept;

    bool TrackModifier(std::uint32_t virtualKey, bool down) noexcept;
    void WatchModifierRelease(FilterDecision& decision, std::uint32_t mainWindow) noexcept;
    // Shared by keys and buttons: posts for a pressed combination that has a code.
    bool ClaimPressed(std::optional<std::uint16_t> code, const TableFacts& facts, FilterDecision& decision) noexcept;
    // `key` with the modifiers held now.
    DecipheredKey Pressed(DecipheredKey key) const noexcept;
    std::uint32_t MainWindowHandle() const noexcept;

    LibraryTable& table_;
    ModifierState modifiers_;
    bool capsLockOn_ = false;
    bool capsLockDown_ = false;
    // A hot key was claimed with modifiers held: their release is reported once.
    bool releaseWatched_ = false;
    // Whose press was swallowed, so that only the matching release (or auto-repeat) follows it:
    // a macro typing the hot key's own letter must not lose it to the user's pending release.
    enum class Origin : std::uint8_t { None, User, OtherProgram, ThisProgram };
    static Origin OriginOf(InputSource source) noexcept;
    Origin swallowedKeys_[256] = {};
    Origin swallowedButtons_[3] = {};
};
