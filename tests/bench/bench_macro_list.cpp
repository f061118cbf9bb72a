// The macro list's refill: sort keys and quicksort over a full file of 500 macros.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/short_string.h"
#include "dialogs/macro_list_order.h"
#include "storage/hot_key_codes.h"

namespace {

struct FullIndex {
    std::unique_ptr<ActivationTable> table = std::make_unique<ActivationTable>();
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();

    FullIndex() {
        WriteShortString(settings->PrimarySort, "123");
        WriteShortString(settings->ActivationSort, "12345");
        WriteShortString(settings->ScopeSort, "12345");
        const std::uint16_t special[] = {HK_TYPEKEY, HK_TIMED, HK_NONE, HK_WINDOWTITLE};
        for (int k = 1; k <= kMaxMacros; ++k) {
            table->Count = k;
            // Every third macro shares a hot key with others, so many keys tie on their first part.
            table->HotKeys[k - 1] = k % 5 == 0 ? special[(k / 5) % 4] : static_cast<std::uint16_t>((k * 37) % 700);
            table->Kinds[k - 1] = static_cast<std::uint16_t>(1 + k % 5);
            WriteShortString(table->ScopeTexts[k - 1], "Untitled - Notepad " + std::to_string(k % 7));
            SetNickname(*settings, k, "Macro number " + std::to_string((k * 7919) % 1000));
            SetTypeKeyText(*settings, k, "tk" + std::to_string(k));
        }
    }
};

void BM_FillListOrder(benchmark::State& state) {
    const FullIndex index;
    for (auto _ : state) benchmark::DoNotOptimize(SortedRows(*index.table, *index.settings));
}
BENCHMARK(BM_FillListOrder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
