// The library's recorder under any capture block and any stream of key and mouse
// events: it must neither crash nor leave the script with a key held down.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "hook/capture_recorder.h"
#include "hook/field_groups.h"

namespace {

// Hands out the input bytes in order; once they run out, Byte returns 0 and More turns false, so a
// short tail still makes a whole event, padded with zeros.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Joins two bytes from Byte into one 16-bit value, which the mouse fields later reinterpret as
    // signed coordinates and wheel deltas or as unsigned sizes.
    std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Counts occurrences of token in text, resuming each search one character past the previous hit;
// for "<CTLD>" in "<CTLD>x<CTLD>" it returns 2.
std::size_t Count(const std::string& text, const char* token) {
    std::size_t n = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    auto source = std::make_unique<ActivationTable>();
    std::memset(source.get(), 0, sizeof(ActivationTable));
    // The capture block from the input: offsets 739..799.
    auto* bytes = reinterpret_cast<std::uint8_t*>(source.get());
    // Fills the 61 bytes at offsets 739 to 799 of the zeroed table from the input; input shorter
    // than that leaves the remaining capture bytes zero.
    for (std::size_t offset = 739; offset < 800; ++offset) bytes[offset] = in.Byte();
    // Set after the raw copy, so the main-window and capture flags hold whatever the input bytes
    // were.
    source->MainWindow = 1;
    source->CaptureOn = 1;
    auto table = std::make_unique<LibraryTable>();
    table->Publish(*source, field_groups::kInit.data(), field_groups::kInit.size());

    CaptureRecorder recorder(*table);
    ModifierState modifiers;
    std::string text;
    bool ended = false;
    std::uint32_t time = 0;
    // Stops when the input runs out or a step reports that the capture ended; no events are fed
    // after an end.
    while (in.More() && !ended) {
        const std::uint8_t kind = in.Byte();
        // Each event advances the clock by 0 to 10200 ms (byte times 40), so gaps of zero and long
        // pauses both occur.
        time += in.Byte() * 40u;
        const auto source_ = static_cast<InputSource>(in.Byte() % 3);
        // Bit 0 of kind chooses a key event over a mouse event; for keys, bit 1 means pressed.
        if (kind & 1) {
            const std::uint8_t vk = in.Byte();
            const bool down = (kind & 2) != 0;
            // Modifier state is updated before the recorder sees the key, so the event is reported
            // with its own press or release already applied.
            switch (vk) {
                case 0x11: modifiers.leftCtrl = down; break;
                case 0x12: modifiers.leftAlt = down; break;
                case 0x10: modifiers.leftShift = down; break;
                case 0x5B: modifiers.leftWin = down; break;
                default: break;
            }
            // The stop-key check comes first; when it swallows the key, the typed and plain bytes
            // are not read, so the next event starts one or two bytes earlier in the input.
            CaptureStep step = recorder.StopKey(vk, down, source_, modifiers);
            if (!step.swallow) {
                CaptureKeyEvent event;
                event.virtualKey = vk;
                event.down = down;
                event.typed = static_cast<char>(in.Byte());
                event.plain = static_cast<char>(in.Byte());
                event.time = time;
                step = recorder.Key(event, source_, modifiers);
            }
            text += step.text;
            ended = step.ended;
        } else {
            CaptureMouseEvent event;
            // Bits 1 and 2 of kind pick the mouse kind; bits 3 to 7, taken mod 3, pick the button.
            // For kind 0x1A that is kind 1 and button 0.
            event.kind = static_cast<CaptureMouseKind>((kind >> 1) % 4);
            event.button = static_cast<CaptureButton>((kind >> 3) % 3);
            event.wheelDelta = static_cast<std::int16_t>(in.Word());
            event.point = {static_cast<std::int16_t>(in.Word()), static_cast<std::int16_t>(in.Word())};
            event.window = in.Byte();
            event.windowOrigin = {static_cast<std::int16_t>(in.Word()), static_cast<std::int16_t>(in.Word())};
            event.windowWidth = in.Word();
            event.windowHeight = in.Word();
            event.time = time;
            text += recorder.Mouse(event, source_, modifiers).text;
        }
    }
    // The capture ended without a step reporting it, so turning the flag off and publishing the
    // capture group ends it, and the balance check below is skipped.
    if (!ended) {
        // The program turns capturing off; a stop key ends a capture the same way.
        source->CaptureOn = 0;
        table->Publish(*source, field_groups::kCaptureOn.data(), field_groups::kCaptureOn.size());
        return 0;
    }
    // Every modifier the script holds down, it releases again.
    for (const char* pair : {"<CTLD>|<CTLU>", "<ALTD>|<ALTU>", "<SHFD>|<SHFU>", "<WIND>|<WINU>"}) {
        // Splits a pair at the bar: the first six characters are the press token and the six after
        // the bar are the release token, for example "<CTLD>" and "<CTLU>".
        const std::string down(pair, 6), up(pair + 7, 6);
        if (Count(text, down.c_str()) != Count(text, up.c_str())) __builtin_trap();
    }
    return 0;
}
