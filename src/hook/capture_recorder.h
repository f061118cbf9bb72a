#pragma once
// The library's side of a capture: while the program has capturing on, the user's
// keys and mouse become script text (capture/capture_encoder.h) that is posted to
// the program one character per UM_CAPTURECHAR; a stop key ends it with
// UM_CAPTUREEND. A stop key never reaches the target, and neither it nor its
// modifiers reach the script. Plain code without OS calls, run on the hook thread.
#include <cstdint>
#include <optional>
#include <string>

#include "capture/capture_encoder.h"
#include "hook/input_filter.h"
#include "hook/library_table.h"

struct CaptureStep {
    bool swallow = false;      // keep the event from the target (a stop key)
    std::string text;          // one UM_CAPTURECHAR per character, in order
    bool ended = false;        // then UM_CAPTUREEND
    std::uint32_t window = 0;  // the receiver (0: nobody to tell)
    std::uint16_t index = 0;   // wParam of both messages
};

class CaptureRecorder {
public:
    explicit CaptureRecorder(const LibraryTable& table) noexcept : table_(table) {}

    // Before the filter sees the key. `modifiers` are those held, as the filter tracks them.
    CaptureStep StopKey(std::uint8_t virtualKey, bool down, InputSource source, const ModifierState& modifiers);
    // A stop key whose press the hook never saw reached its window: its release must too.
    void KeepRelease(std::uint8_t virtualKey) noexcept {
        if (swallowedKey_ == virtualKey) swallowedKey_ = 0;
    }
    CaptureStep StopButton(MouseButton logicalButton, bool down, InputSource source, const ModifierState& modifiers);
    // Events the filter let through; the program's own input is never recorded.
    CaptureStep Key(const CaptureKeyEvent& event, InputSource source, const ModifierState& modifiers);
    CaptureStep Mouse(const CaptureMouseEvent& event, InputSource source, const ModifierState& modifiers);

    // Whether the hook thread need translate keys and read positions at all.
    bool Recording(const ModifierState& modifiers);
    // The options of the capture in progress (valid while Recording).
    const CaptureEncoderOptions& Options() const noexcept { return options_; }

private:
    struct StopKeyFields {
        std::uint16_t mouseButton = 0;
        std::uint16_t virtualKey = 0;
        bool ctrl = false, alt = false, shift = false, win = false;
    };
    struct Facts {
        bool captureOn = false;
        std::uint16_t index = 0;
        std::uint32_t window = 0;
        StopKeyFields stop, stop2;
        bool hasStop2 = false;
        CaptureEncoderOptions options;
    };
    Facts ReadFacts() const noexcept;
    // Follows the program's capture switch; true while this capture still records.
    bool Follow(const ModifierState& modifiers);
    bool Matches(const StopKeyFields& stop, std::uint16_t mouseButton, std::uint16_t virtualKey,
                 const ModifierState& modifiers) const noexcept;
    CaptureStep Stop();
    CaptureStep Output(std::string text) const;

    const LibraryTable& table_;
    Facts facts_;
    CaptureEncoderOptions options_;
    std::optional<CaptureEncoder> encoder_;
    bool capturing_ = false;  // the program's switch, as last seen
    bool stopped_ = false;    // a stop key ended this capture
    std::uint8_t swallowedKey_ = 0;
    int swallowedButton_ = -1;
};
