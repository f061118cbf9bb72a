// Throughput of the player (characters typed per second at "<SPEED:00.00>", into a sink that
// drops the events) and of the recogniser over a token-heavy script.
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/fake_clock.h"
#include "fakes/fake_input.h"
#include "fakes/fake_window_system.h"
#include "player/player_rig.h"
#include "player/recogniser.h"

namespace {

// Drops every event of any kind but counts it, and the count is kept alive with DoNotOptimize so
// the typing work is not elided.
class NullInput : public InputSink {
public:
    void KeyEvent(std::uint8_t, std::uint8_t, bool) override { ++events; }
    void MouseButton(MouseAction) override { ++events; }
    void MouseWheel(std::int32_t) override { ++events; }
    void MouseMoveAbsolute(std::int32_t, std::int32_t) override { ++events; }
    void CharacterPacket(char, CodePage) override { ++events; }
    std::uint64_t events = 0;
};

class NullPump : public MessagePump {
public:
    // Pending messages are never processed, so playback spends no time on them.
    void PumpPending() override {}
};

// Members initialize in declaration order, so every service exists before player is built from
// them; player must stay the last member.
struct BenchPlayer {
    FakeClock clock;
    NullInput input;
    FakeUsLayout layout;
    NullPump pump;
    FakeWindowSystem windows;
    Settings settings{};
    FakePlaybackWindows playbackWindows;
    FakeTray tray;
    FakeApplicationWindows application;
    Player player{
        PlayerServices{input, layout, clock, pump, windows, settings, playbackWindows, tray, application, false}};
};

// Repeats the 64-character sentence and cuts it to length; for 4975, 78 copies make 4992
// characters, trimmed by 17.
std::string LiteralText(std::size_t length) {
    const std::string sentence = "The quick brown fox jumps over the lazy dog, 0123456789 times!\r\n";
    std::string text;
    while (text.size() < length) text += sentence;
    text.resize(length);
    return text;
}

void BM_PlayLiteralText(benchmark::State& state) {
    BenchPlayer bench;
    // Items are counted as the 4975 literal characters only; the two leading tokens are not
    // counted.
    const std::string script = "<SPEED:00.00><SPKEY:0100>" + LiteralText(4975);
    for (auto _ : state) {
        // The same player replays the whole script on every iteration.
        bench.player.IntoProgram(script);
        benchmark::DoNotOptimize(bench.input.events);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 4975);
    state.SetLabel("items = characters typed");
}
BENCHMARK(BM_PlayLiteralText);

// Cycles through the pieces until the script reaches at least 5000 characters; the last piece can
// take it a little past that. "x<y" is plain text with a lone '<'.
std::string TokenHeavyScript() {
    const std::string pieces[] = {"<ENTER>",
                                  "<TAB>",
                                  "<SHIFT>a",
                                  "<ALT:065>",
                                  "<MMS:00100,00200>",
                                  "<LCLK>",
                                  "<DELAY:00.10>",
                                  "<WAITWIN:001:Notepad>",
                                  "<ACTIVATE:Calc>",
                                  "<REM:remark>",
                                  "<MM/DD/YYYY{YF000}>",
                                  "<hh:mm:ss AM{N}>",
                                  "<F12>",
                                  "<REP:0002:000001:000001><I><ENDREP>",
                                  "x<y"};
    std::string script;
    for (std::size_t i = 0; script.size() < 5000; ++i) script += pieces[i % std::size(pieces)];
    return script;
}

void BM_RecogniseTokenHeavyScript(benchmark::State& state) {
    const std::string script = TokenHeavyScript();
    std::int64_t tokens = 0;
    for (auto _ : state) {
        // Each Recognise call returns the token or literal that starts at pos, and the walk
        // resumes at its End, so each piece is counted once.
        for (std::size_t pos = 0; pos < script.size();) {
            const Token t = Recognise(script, pos);
            benchmark::DoNotOptimize(t.id);
            pos = t.End();
            ++tokens;
        }
    }
    // tokens accumulates over every iteration, so this is the total count for the run.
    state.SetItemsProcessed(tokens);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
    state.SetLabel("items = tokens and literals");
}
BENCHMARK(BM_RecogniseTokenHeavyScript);

}  // namespace

BENCHMARK_MAIN();
