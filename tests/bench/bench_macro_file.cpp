// Loading a full macro file (500 records) into the index, against the plain
// read of the same bytes that any loader has to pay for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "storage/macro_file.h"
#include "storage/macro_record_fields.h"
#include "storage/std_file_access.h"
#include "storage/system_macros.h"

namespace {

// Publishing costs whatever the library does; here it costs nothing.
class SilentHookLibrary : public HookLibrary {
public:
    HookId HookKeyboard() override { return 0; }
    HookId HookMouse() override { return 0; }
    HookId HookCBT() override { return 0; }
    HookId HookSwap() override { return 0; }
    void UnHook(HookId) override {}
    void UpInit(const ActivationTable&) override {}
    void UpKeys(const ActivationTable&) override {}
    void UpNumKeys(const ActivationTable&) override {}
    void UpItem(const ActivationTable&, std::uint16_t) override {}
    void UpWindow(const ActivationTable&) override {}
    void UpWindow2(const ActivationTable&) override {}
    void UpProg(const ActivationTable&) override {}
    void UpProgs(const ActivationTable&) override {}
    void UpInUse(const ActivationTable&) override {}
    void UpCapture(const ActivationTable&) override {}
    void UpCaptureOn(const ActivationTable&) override {}
    void UpIdle(const ActivationTable&) override {}
    void UpWaits(const ActivationTable&) override {}
    void UpKeyHook(const ActivationTable&) override {}
    void UpMouseHook(const ActivationTable&) override {}
    void UpTypeKeys(const TypeKeyIndex&) override {}
    // No typed event is ever pending.
    bool TakeTypedEvent(std::uint32_t&, std::int32_t&) override { return false; }
    // Nothing is ever captured, so zero bytes are copied.
    std::size_t TakeCaptured(char*, std::size_t) override { return 0; }
};

// Fixed ids 1 and 2 for the two built-in icons; every icon file is reported missing, and loading
// one yields 0.
class BuiltInIcons : public IconStore {
public:
    IconId MainIcon() override { return 1; }
    IconId MenuIcon() override { return 2; }
    bool IconFileExists(const std::string&) override { return false; }
    IconId LoadIconFile(const std::string&) override { return 0; }
    void FreeIcon(IconId) override {}
};

// Writes 500 records to one temp file, truncating it first, so each call rewrites the same file
// and returns its path.
std::string WriteFullFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "bench_macro_file.tpw").string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int k = 1; k <= 500; ++k) {
        // Records 1 to 4 come from kSystemMacros entries 0 to 3; the rest start zeroed and are
        // filled below.
        MacroRecord r = k <= 4 ? MakeSystemMacro(kSystemMacros[k - 1], 45000.0) : MacroRecord{};
        if (k > 4) {
            WriteShortString(r.Nickname, "Macro number " + std::to_string(k));
            // Every third record (k = 6, 9, …) gets a Notepad scope text and the Window kind; the
            // others have an empty scope and are Global.
            WriteShortString(r.ScopeText, k % 3 == 0 ? "Untitled - Notepad" : "");
            // The hot key code is k itself, so records 5 to 500 each have a different code.
            SetHotKeyCode(r, static_cast<std::uint16_t>(k));
            SetKind(r, k % 3 == 0 ? MacroKind::Window : MacroKind::Global);
            r.Active = 1;
            // The script is 1000 'x' characters plus "<ENTER>", 1007 characters in all.
            SetScript(r, std::string(1000, 'x') + "<ENTER>");
            WriteShortString(r.IconName, "MAIN");
        }
        // Records go out as the struct's raw bytes, back to back, with no header.
        out.write(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return path;
}

void BM_LoadMacroFile500(benchmark::State& state) {
    const std::string path = WriteFullFile();
    auto table = std::make_unique<ActivationTable>();
    auto settings = std::make_unique<Settings>();
    SilentHookLibrary hooks;
    FakeClock clock;
    BuiltInIcons icons;
    StdFileAccess files;
    // Built once outside the timed loop, so each iteration reloads the same file into the same
    // table.
    MacroFile macros(*table, *settings, hooks, clock, icons, files);
    for (auto _ : state) {
        const LoadStatus status = macros.LoadMacroFile(path);
        benchmark::DoNotOptimize(status);
        // Every iteration checks that all 500 records reached the index; otherwise the run is
        // marked failed.
        if (table->Count != 500) state.SkipWithError("not all records loaded");
    }
    // Uses the same byte count as the plain read below, so the two throughput figures compare
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 500 * kMacroRecordSize);
}
BENCHMARK(BM_LoadMacroFile500)->Unit(benchmark::kMicrosecond);

// The peer: the same file's bytes into memory and nothing else.
void BM_ReadFileBytes500(benchmark::State& state) {
    // Same file, so both benchmarks read identical bytes.
    const std::string path = WriteFullFile();
    // Sized to exactly 500 records; fread reads at most this many bytes.
    std::vector<char> bytes(500 * kMacroRecordSize);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        // Both the count and the buffer are passed to DoNotOptimize so the read cannot be dropped.
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 500 * kMacroRecordSize);
}
BENCHMARK(BM_ReadFileBytes500)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs both benchmarks registered above.
BENCHMARK_MAIN();
