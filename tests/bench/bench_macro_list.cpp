// The macro list's refill: sort keys and quicksort over a full file of 500 macros; and the
// grid's geometry as a scroll through them walks it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/short_string.h"
#include "dialogs/macro_grid_layout.h"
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

// One step of the scroll box per top row, 500 macros: every visible cell's place, as a paint
// asks for them, and a hit test under the pointer.
void BM_GridScrollGeometry(benchmark::State& state) {
    MacroGridLayout grid;
    const int widths[] = {30, 18, 155, 239, 138};
    for (int c = 0; c < kGridColumns; ++c) grid.SetColumnWidth(c, widths[c]);
    grid.SetRowHeights(18, 17);
    grid.SetClientSize(560, 330);
    grid.SetCount(kMaxMacros);
    grid.SetOffset(40);
    for (auto _ : state) {
        long sum = 0;
        for (int top = 1; top <= grid.MaxTopRow(); ++top) {
            grid.SetTopRow(top);
            for (int row = grid.TopRow(); row <= grid.LastDrawnRow(); ++row)
                for (int c = 0; c < kGridColumns; ++c) sum += grid.ColumnLeft(c) + grid.RowTop(row);
            sum += grid.RowAt(200) + grid.ColumnAt(300);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GridScrollGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
