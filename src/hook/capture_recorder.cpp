#include "hook/capture_recorder.h"

#include <cstddef>

namespace {

std::uint16_t Word(const LibraryTable::View& view, std::size_t offset) noexcept {
    return static_cast<std::uint16_t>(view.Byte(offset) | (view.Byte(offset + 1) << 8));
}

template <std::size_t Button, std::size_t Key, std::size_t Ctrl>
void ReadStop(const LibraryTable::View& view, std::uint16_t& button, std::uint16_t& key, bool& ctrl, bool& alt,
              bool& shift, bool& win) noexcept {
    button = Word(view, Button);
    key = Word(view, Key);
    ctrl = view.Byte(Ctrl) != 0;
    alt = view.Byte(Ctrl + 1) != 0;
    shift = view.Byte(Ctrl + 2) != 0;
    win = view.Byte(Ctrl + 3) != 0;
}

std::uint16_t ButtonClass(MouseButton button) noexcept {
    switch (button) {
        case MouseButton::Left: return 1;
        case MouseButton::Right: return 2;
        case MouseButton::Middle: return 3;
    }
    return 0;
}

}  // namespace

CaptureRecorder::Facts CaptureRecorder::ReadFacts() const noexcept {
    return table_.Consistent([](const LibraryTable::View& view) {
        Facts facts;
        facts.captureOn = view.Byte(offsetof(ActivationTable, CaptureOn)) != 0;
        if (!facts.captureOn) return facts;
        facts.index = Word(view, offsetof(ActivationTable, CaptureIndex));
        facts.window = view.Byte(offsetof(ActivationTable, UseCaptureWindow)) != 0
                           ? view.Uint32(offsetof(ActivationTable, CaptureWindow))
                           : view.Uint32(offsetof(ActivationTable, MainWindow));
        StopKeyFields& s = facts.stop;
        ReadStop<offsetof(ActivationTable, StopMouseButton), offsetof(ActivationTable, StopVirtualKey),
                 offsetof(ActivationTable, StopCtrl)>(view, s.mouseButton, s.virtualKey, s.ctrl, s.alt, s.shift, s.win);
        StopKeyFields& s2 = facts.stop2;
        ReadStop<offsetof(ActivationTable, Stop2MouseButton), offsetof(ActivationTable, Stop2VirtualKey),
                 offsetof(ActivationTable, Stop2Ctrl)>(view, s2.mouseButton, s2.virtualKey, s2.ctrl, s2.alt, s2.shift,
                                                       s2.win);
        facts.hasStop2 = view.Byte(offsetof(ActivationTable, HasSecondStopKey)) != 0;
        CaptureEncoderOptions& o = facts.options;
        o.keys = view.Byte(offsetof(ActivationTable, CaptureKeys)) != 0;
        o.mouse = view.Byte(offsetof(ActivationTable, CaptureMouse)) != 0;
        o.clicksOnly = view.Byte(offsetof(ActivationTable, ClicksOnly)) != 0;
        o.timing = view.Byte(offsetof(ActivationTable, RecordTiming)) != 0;
        o.windowSize = view.Byte(offsetof(ActivationTable, CaptureWindowSize)) != 0;
        o.doubleAlt = view.Byte(offsetof(ActivationTable, DoubleAlt)) != 0;
        const std::uint8_t reference = view.Byte(offsetof(ActivationTable, RelativeTo));
        o.relativeTo = reference == 2   ? MouseReference::Window
                       : reference == 3 ? MouseReference::Position
                                        : MouseReference::Screen;
        return facts;
    });
}

bool CaptureRecorder::Follow(const ModifierState& modifiers) {
    facts_ = ReadFacts();
    if (!facts_.captureOn) {
        capturing_ = false;
        stopped_ = false;
        encoder_.reset();
        return false;
    }
    if (!capturing_) {
        capturing_ = true;
        stopped_ = false;
        options_ = facts_.options;
        CaptureHeldModifiers held;
        held.ctrl = modifiers.Ctrl();
        held.alt = modifiers.Alt();
        held.shift = modifiers.Shift();
        held.win = modifiers.Win();
        encoder_.emplace(options_, held);
    }
    return !stopped_;
}

bool CaptureRecorder::Recording(const ModifierState& modifiers) { return Follow(modifiers); }

bool CaptureRecorder::Matches(const StopKeyFields& stop, std::uint16_t mouseButton, std::uint16_t virtualKey,
                              const ModifierState& modifiers) const noexcept {
    if (stop.mouseButton != mouseButton) return false;
    if (mouseButton == 0 && (stop.virtualKey == 0 || stop.virtualKey != virtualKey)) return false;
    return stop.ctrl == modifiers.Ctrl() && stop.alt == modifiers.Alt() && stop.shift == modifiers.Shift() &&
           stop.win == modifiers.Win();
}

CaptureStep CaptureRecorder::Output(std::string text) const {
    CaptureStep step;
    step.text = std::move(text);
    step.window = facts_.window;
    step.index = facts_.index;
    return step;
}

CaptureStep CaptureRecorder::Stop() {
    CaptureStep step = Output(encoder_ ? encoder_->Finish() : std::string());
    step.swallow = true;
    step.ended = true;
    stopped_ = true;
    return step;
}

CaptureStep CaptureRecorder::StopKey(std::uint8_t virtualKey, bool down, InputSource source,
                                     const ModifierState& modifiers) {
    if (!down && swallowedKey_ == virtualKey && virtualKey != 0) {
        swallowedKey_ = 0;
        CaptureStep step;
        step.swallow = true;
        return step;
    }
    if (!down || source == InputSource::ThisProgram || !Follow(modifiers)) return {};
    const bool stop = Matches(facts_.stop, 0, virtualKey, modifiers) ||
                      (facts_.hasStop2 && Matches(facts_.stop2, 0, virtualKey, modifiers));
    if (!stop) return {};
    swallowedKey_ = virtualKey;
    return Stop();
}

CaptureStep CaptureRecorder::StopButton(MouseButton logicalButton, bool down, InputSource source,
                                        const ModifierState& modifiers) {
    const int button = static_cast<int>(logicalButton);
    if (!down && swallowedButton_ == button) {
        swallowedButton_ = -1;
        CaptureStep step;
        step.swallow = true;
        return step;
    }
    if (!down || source == InputSource::ThisProgram || !Follow(modifiers)) return {};
    const std::uint16_t mouseClass = ButtonClass(logicalButton);
    const bool stop = Matches(facts_.stop, mouseClass, 0, modifiers) ||
                      (facts_.hasStop2 && Matches(facts_.stop2, mouseClass, 0, modifiers));
    if (!stop) return {};
    swallowedButton_ = button;
    return Stop();
}

CaptureStep CaptureRecorder::Key(const CaptureKeyEvent& event, InputSource source, const ModifierState& modifiers) {
    if (source == InputSource::ThisProgram || !Follow(modifiers)) return {};
    return Output(encoder_->OnKey(event));
}

CaptureStep CaptureRecorder::Mouse(const CaptureMouseEvent& event, InputSource source, const ModifierState& modifiers) {
    if (source == InputSource::ThisProgram || !Follow(modifiers)) return {};
    return Output(encoder_->OnMouse(event));
}
