// A bar graph redrawn: what one change of Value costs, the track and the bar copied from their
// tinted layers, the frame kept, the caption drawn over them.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "controls/bar_graph.h"

namespace {

using namespace ruvo;

// Argument 1: the start-up loading bar, 200 x 20 with its percentage at 14 points; 0: a main
// screen research bar, 100 x 5 without frame or caption.
void BM_BarGraphRedrawn(benchmark::State& state) {
    const bool loading = state.range(0) != 0;
    bench::BenchWindow window;
    for (int y = 0; y < 600; ++y) window.host.Picture().Fill({0, y, 800, 1}, 0x203040 + static_cast<uint32_t>(y / 4));
    const platform::Rect place = loading ? platform::Rect{580, 570, 200, 20} : platform::Rect{620, 140, 100, 5};
    auto& graph = controls::PlaceControl<controls::GraphicalGraph>(window.host, window.services, "graph", place);
    graph.InitProperties();
    if (loading) {
        graph.DrawPercent(true);
        graph.FontSize(14);
        graph.FontColor(3);
    } else {
        graph.FrameSize(0);
        graph.TransColor(5);
        graph.ProgressColor(1);
        graph.ProgressTR(25);
    }
    graph.Translucent(false);
    graph.SetImage(window.host.Picture(), static_cast<int16_t>(place.x), static_cast<int16_t>(place.y));
    graph.SetWidth(place.w);
    graph.Max(loading ? 100 : 2500);
    int16_t value = 0;
    for (auto _ : state) {
        value = static_cast<int16_t>((value + 7) % graph.Max());
        graph.Value(value);
        benchmark::DoNotOptimize(graph.HDC().Pixels().data());
    }
}
BENCHMARK(BM_BarGraphRedrawn)->ArgName("loading_bar")->Arg(1)->Arg(0);

}  // namespace
