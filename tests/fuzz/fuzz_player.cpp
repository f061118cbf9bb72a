// Arbitrary bytes as a script: the recogniser walks it and the player plays it against fakes,
// with every command family installed. The same bytes are also the clipboard, a text file and
// the script of a macro, so inserted texts and called macros nest into themselves.
// The input stays in libFuzzer's exactly sized buffer, so any read past the script is caught.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "player/command_rig.h"
#include "player/recogniser.h"

namespace {

bool Within(std::string_view script, std::string_view part) {
    if (part.empty()) return true;
    return part.data() >= script.data() && part.data() + part.size() <= script.data() + script.size();
}

void WalkTokens(std::string_view script) {
    std::size_t pos = 0;
    while (pos < script.size()) {
        const Token t = Recognise(script, pos);
        if (t.start != pos || t.length == 0 || t.End() > script.size()) std::abort();
        for (std::string_view text : t.texts)
            if (!Within(script, text)) std::abort();
        if (t.family == TokenFamily::Repeat && t.id != TokenId::EndRepeat) {
            const auto match = FindMatchingEndRep(script, t.End());
            if (match && (*match < t.End() || *match + 8 > script.size())) std::abort();
        }
        pos = t.End();
    }
}

// Every pump moves the clock a minute, so the longest delay is a few polls; the macro is
// aborted after a fixed number of pumps, which bounds repeats of repeats.
constexpr std::uint32_t kMinutePerPump = 60000;
constexpr std::uint64_t kPumpBudget = 400;

void Play(std::string_view script) {
    CommandRig rig;
    rig.pump.stepMs = kMinutePerPump;
    rig.pump.onPump = [&rig](std::uint64_t n) {
        if (n == kPumpBudget) rig.player.RequestAbort();
        // The hook library's reports arrive now and then.
        if (n % 7 == 0) rig.waits.results.mouseClickSeen[n % 3] = true;
        if (n % 11 == 0) rig.waits.results.waitedKey = static_cast<std::uint32_t>(n % 0x80);
        if (n % 13 == 0) rig.waits.table->PlaybackWait = 0;
    };
    rig.playbackWindows.promptAnswers = {3, 0, 65535};
    rig.windows.cursor = {500, 400};
    rig.windows.foreground = rig.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    rig.windows.AddWindow("Calculator", "CALC.EXE");
    const std::string text(script);
    rig.clipboard.text = text;
    rig.files.files["f"] = text;
    rig.macros.macros = {{"m", text, true}, {"n", "<MACRUN:m>", false}};
    rig.shell.result = script.size() % 2 == 0 ? 42 : static_cast<std::uint32_t>(script.size() % 33);
    rig.player.State().capsLockWasOn = true;
    rig.player.GetSystemSize();
    rig.player.State().macroRunning = true;
    rig.player.DoMacro(script, 1, 1, 1, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    WalkTokens(script);
    Play(script);
    return 0;
}
