// Throughput of the editor's line conversion: a script read into lines (with their descriptions)
// and written back, over the same token-heavy script the recogniser's figure uses, and over
// mostly plain text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/line_conversion.h"

namespace {

// The same generator as the player benchmark, so the conversion and recogniser figures cover the
// same input.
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

// The 78-character phrase repeats until the script reaches 5000 characters: 64 copies give 4992,
// so 65 copies, 5070 characters.
std::string TextHeavyScript() {
    std::string script;
    while (script.size() < 5000)
        script += "Dear Sir,<ENTER><ENTER>Thank you for your letter of the 3rd.<TAB><DELAY:00.50>";
    return script;
}

// Each iteration converts into a fresh line list and writes it back; the line counts add up across
// iterations to give the items figure.
void RoundTrip(benchmark::State& state, const std::string& script) {
    std::int64_t lines = 0;
    for (auto _ : state) {
        std::vector<ScriptLine> list;
        BuildTheScript(script, list);
        const std::string back = WriteScriptLines(list);
        benchmark::DoNotOptimize(back.data());
        lines += static_cast<std::int64_t>(list.size());
    }
    state.SetItemsProcessed(lines);
    // Bytes are the script's length per iteration, so the figure is input read, not output
    // written.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
    state.SetLabel("items = lines");
}

void BM_ScriptToLinesToScriptTokenHeavy(benchmark::State& state) { RoundTrip(state, TokenHeavyScript()); }
BENCHMARK(BM_ScriptToLinesToScriptTokenHeavy);

void BM_ScriptToLinesToScriptTextHeavy(benchmark::State& state) { RoundTrip(state, TextHeavyScript()); }
BENCHMARK(BM_ScriptToLinesToScriptTextHeavy);

}  // namespace

BENCHMARK_MAIN();
