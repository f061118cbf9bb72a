// The library's recording: the program's capture switch, stop keys, what is posted.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "hook/capture_recorder.h"
#include "hook/field_groups.h"
#include "storage/activation_table.h"
#include "storage/hot_key_codes.h"

namespace {

void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

class CaptureRecorderTest : public ::testing::Test {
protected:
    CaptureRecorderTest() : source_(std::make_unique<ActivationTable>()) {
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        source_->MainWindow = 0x1234;
        Put16(source_->CaptureIndex, 7);
        source_->CaptureKeys = 1;
        source_->RelativeTo = 1;
        SetStop(source_->StopMouseButton, source_->StopVirtualKey, &source_->StopCtrl, 'C', true, true, false);
        Publish();
    }
    static void SetStop(std::uint8_t* button, std::uint8_t* key, std::uint8_t* flags, std::uint16_t vk, bool ctrl,
                        bool alt, bool shift) {
        Put16(button, 0);
        Put16(key, vk);
        flags[0] = ctrl;
        flags[1] = alt;
        flags[2] = shift;
        flags[3] = 0;
    }
    void Publish() { table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size()); }
    void CaptureOn(bool on) {
        source_->CaptureOn = on;
        table_.Publish(*source_, field_groups::kCaptureOn.data(), field_groups::kCaptureOn.size());
    }

    // One key as the hook thread runs it: the stop check, then (when let through) the recording.
    CaptureStep Key(std::uint8_t vk, bool down, char typed = 0, InputSource source = InputSource::User) {
        switch (vk) {
            case 0x11: modifiers_.leftCtrl = down; break;
            case 0x12: modifiers_.leftAlt = down; break;
            case 0x10: modifiers_.leftShift = down; break;
            default: break;
        }
        CaptureStep stop = recorder_.StopKey(vk, down, source, modifiers_);
        if (stop.swallow) return stop;
        CaptureKeyEvent event;
        event.virtualKey = vk;
        event.down = down;
        event.typed = typed;
        event.plain = typed ? typed : static_cast<char>(vk >= 'A' && vk <= 'Z' ? vk - 'A' + 'a' : 0);
        return recorder_.Key(event, source, modifiers_);
    }
    std::string Type(const char* text) {
        std::string posted;
        for (const char* p = text; *p; ++p) {
            const auto vk = static_cast<std::uint8_t>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
            posted += Key(vk, true, *p).text;
            posted += Key(vk, false).text;
        }
        return posted;
    }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
    CaptureRecorder recorder_{table_};
    ModifierState modifiers_;
};

TEST_F(CaptureRecorderTest, NothingIsRecordedWhileCaptureIsOff) {
    EXPECT_EQ(Type("abc"), "");
    EXPECT_FALSE(Key('C', true).swallow);
}

TEST_F(CaptureRecorderTest, TextGoesToTheMainWindowWithTheMacroIndex) {
    CaptureOn(true);
    const CaptureStep step = Key('H', true, 'h');
    EXPECT_EQ(step.text, "h");
    EXPECT_EQ(step.window, 0x1234u);
    EXPECT_EQ(step.index, 7);
    EXPECT_FALSE(step.swallow);
}

TEST_F(CaptureRecorderTest, TheCaptureWindowTakesTheTextWhenInForce) {
    Put32(source_->CaptureWindow, 0x99);
    source_->UseCaptureWindow = 1;
    Publish();
    CaptureOn(true);
    EXPECT_EQ(Key('H', true, 'h').window, 0x99u);
}

TEST_F(CaptureRecorderTest, StopKeyEndsTheCaptureAndLeavesNoTrace) {
    CaptureOn(true);
    std::string text = Type("hi");
    Key(0x11, true);
    Key(0x12, true);
    const CaptureStep stop = Key('C', true);
    EXPECT_TRUE(stop.swallow);
    EXPECT_TRUE(stop.ended);
    EXPECT_EQ(stop.index, 7);
    text += stop.text;
    EXPECT_TRUE(Key('C', false).swallow) << "the stop key's release stays away from the target too";
    text += Key(0x12, false).text;
    text += Key(0x11, false).text;
    text += Type("x");
    EXPECT_EQ(text, "hi") << "neither the stop key, its modifiers nor later keys are recorded";
}

TEST_F(CaptureRecorderTest, AChordWithOtherModifiersIsNoStopKey) {
    CaptureOn(true);
    Key(0x11, true);
    const CaptureStep step = Key('C', true);
    EXPECT_FALSE(step.swallow);
    EXPECT_EQ(step.text, "<CTLD>c");
}

TEST_F(CaptureRecorderTest, TheMacrosOwnHotKeyStopsOnlyWhenGiven) {
    SetStop(source_->Stop2MouseButton, source_->Stop2VirtualKey, &source_->Stop2Ctrl, 0x75, false, false, false);
    Publish();
    CaptureOn(true);
    EXPECT_FALSE(Key(0x75, true).swallow);
    Key(0x75, false);
    CaptureOn(false);
    source_->HasSecondStopKey = 1;
    Publish();
    CaptureOn(true);
    EXPECT_TRUE(Key(0x75, true).ended);
}

TEST_F(CaptureRecorderTest, HeldModifiersAreReleasedAtTheStop) {
    CaptureOn(true);
    Key(0x10, true);
    std::string text = Key(0x0D, true).text;  // Shift+Enter
    Key(0x10, false);
    Key(0x11, true);
    text += Key('V', true).text;
    Key('V', false);
    Key(0x12, true);
    text += Key('C', true).text;  // Ctrl still held from the chord: Ctrl+Alt+C stops
    EXPECT_EQ(text, "<SHFD><ENTER><CTLD>v<CTLU>");
}

TEST_F(CaptureRecorderTest, TheProgramsOwnInputIsNotRecorded) {
    CaptureOn(true);
    EXPECT_EQ(Key('A', true, 'a', InputSource::ThisProgram).text, "");
    EXPECT_EQ(Key('B', true, 'b', InputSource::OtherProgram).text, "b");
}

TEST_F(CaptureRecorderTest, ANewCaptureStartsAfresh) {
    CaptureOn(true);
    Key(0x11, true);
    Key(0x12, true);
    EXPECT_TRUE(Key('C', true).ended);
    Key('C', false);
    Key(0x12, false);
    Key(0x11, false);
    CaptureOn(false);
    EXPECT_EQ(Type("q"), "");
    CaptureOn(true);
    EXPECT_EQ(Type("ok"), "ok");
}

TEST_F(CaptureRecorderTest, AMouseButtonCanBeTheStopKey) {
    Put16(source_->StopMouseButton, 2);
    Put16(source_->StopVirtualKey, 0);
    source_->StopCtrl = source_->StopAlt = 0;
    Publish();
    CaptureOn(true);
    EXPECT_FALSE(recorder_.StopButton(MouseButton::Left, true, InputSource::User, modifiers_).swallow);
    const CaptureStep stop = recorder_.StopButton(MouseButton::Right, true, InputSource::User, modifiers_);
    EXPECT_TRUE(stop.ended);
    EXPECT_TRUE(recorder_.StopButton(MouseButton::Right, false, InputSource::User, modifiers_).swallow);
}

}  // namespace
