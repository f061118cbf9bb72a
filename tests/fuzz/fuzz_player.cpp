// Arbitrary bytes as a script: the recogniser walks it and the player plays it against fakes.
// The input stays in libFuzzer's exactly sized buffer, so any read past the script is caught.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "player/player_rig.h"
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
    PlayerRig rig;
    rig.pump.stepMs = kMinutePerPump;
    rig.pump.onPump = [&rig](std::uint64_t n) {
        if (n == kPumpBudget) rig.player.RequestAbort();
    };
    rig.playbackWindows.promptAnswers = {3, 0, 65535};
    rig.windows.cursor = {500, 400};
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
