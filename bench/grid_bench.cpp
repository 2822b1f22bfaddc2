// The list grid: a full repaint of a list of 100 rows (both tints, lines, header, track, thumb
// and the cells of every shown line), a scroll by one wheel notch (cells only), and a two-key
// sort of 1,000 rows as a header click makes it.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_window.h"
#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"

namespace {

using namespace ruvo;
using controls::ctrGraphicalGridVer2;

// A list dialog's grid of every cell kind, 20 lines high, over a plain background.
struct GridBench : bench::BenchWindow {
    explicit GridBench(int rows) {
        host.Picture().Fill(0x406080);
        check.Fill(0x00FF00);
        pictures.Fill(0x0000FF);
        thumb.Fill(0xFF8000);
        registry.SetCheckImage(&check, &check_mask, 10, 20);
        registry.Add2("bench", "", controls::kCellCheck, 25, 0, 0, nullptr, nullptr);
        registry.Add2("bench", "名前", controls::kCellTextLeft, 120, 0, 0, nullptr, nullptr);
        registry.Add2("bench", "数", controls::kCellTextRight, 60, 0, 0, nullptr, nullptr);
        registry.Add2("bench", "進み", controls::kCellBar, 101, 0, 100, nullptr, nullptr);
        registry.Add2("bench", "種類", controls::kCellTextCentre, 80, 0, 0, nullptr, nullptr);
        registry.Add2("bench", "絵", controls::kCellImage, 30, 16, 16, &pictures, &pictures_mask);
        registry.Add2("bench", "ID", controls::kCellHidden, 0, 0, 0, nullptr, nullptr);
        grid.InitProperties();
        grid.FrameWidth(1);
        grid.FrameForeColor(3);
        grid.FrameBackColor(4);
        grid.ScrollFrameWidth(1);
        grid.SetScrollBarImage(&thumb);
        grid.SetBackImage(&host.Picture(), 50, 40);
        grid.SetGrid(registry.GetHeaders("bench"), 20, static_cast<int16_t>(rows - 1), 6, 22);
        for (int r = 0; r < rows; ++r) {
            grid.Row(static_cast<int16_t>(r));
            const std::string cells[7] = {r % 7 == 0 ? "1" : "0", "品目 " + std::to_string((r * 37) % rows),
                                          std::to_string((r * 7919) % 50), "", "種類" + std::to_string(r % 4), "0",
                                          std::to_string(r)};
            for (int c = 0; c < 7; ++c) {
                grid.Col(static_cast<int16_t>(c));
                grid.Value(cells[c]);
            }
            grid.Col(3);
            grid.GraphicValue(static_cast<int16_t>(r % 100));
        }
    }

    platform::Surface check{10, 20};
    platform::Surface check_mask{10, 20, platform::kBlackPixel};
    platform::Surface pictures{16, 16};
    platform::Surface pictures_mask{16, 16, platform::kBlackPixel};
    platform::Surface thumb{20, 400};
    controls::clsGGVer2Headers registry;
    ctrGraphicalGridVer2& grid =
        controls::PlaceControl<ctrGraphicalGridVer2>(host, services, "grid", platform::Rect{50, 40, 10, 10});
};

void BM_GridPaint100Rows(benchmark::State& state) {
    GridBench bench(100);
    bench.grid.Paint();
    for (auto _ : state) {
        bench.grid.Paint();
        benchmark::DoNotOptimize(bench.grid.hWnd().Picture().Pixels().data());
    }
}
BENCHMARK(BM_GridPaint100Rows)->Unit(benchmark::kMicrosecond);

void BM_GridWheelNotch100Rows(benchmark::State& state) {
    GridBench bench(100);
    bench.grid.Paint();
    bench.tree.MouseMove({100, 40 + 22 * 3 + 5});
    int notch = -1;
    for (auto _ : state) {
        if (bench.grid.Pointer().TopRow == 0) notch = -1;
        if (bench.grid.Pointer().TopRow == 100 - 19) notch = 1;
        bench.tree.MouseWheel(notch);
    }
}
BENCHMARK(BM_GridWheelNotch100Rows)->Unit(benchmark::kMicrosecond);

// Two header clicks make two keys; each iteration sorts the 1,000 rows again by both.
void BM_GridTwoKeySort1000Rows(benchmark::State& state) {
    GridBench bench(1000);
    bench.grid.Paint();
    const platform::Point kinds{50 + 306 + 10, 40 + 10};
    const platform::Point counts{50 + 145 + 10, 40 + 10};
    bench.tree.MouseMove(counts);
    bench.tree.ButtonDown(platform::kLeftButton, counts);
    bench.tree.ButtonUp(platform::kLeftButton, counts);
    bench.tree.MouseMove(kinds);
    for (auto _ : state) {
        // Clicking the primary key again reverses the order: every click sorts both keys afresh.
        bench.tree.ButtonDown(platform::kLeftButton, kinds);
        bench.tree.ButtonUp(platform::kLeftButton, kinds);
    }
}
BENCHMARK(BM_GridTwoKeySort1000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
