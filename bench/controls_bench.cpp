// The owner-drawn controls' drawing: what one redraw of a control costs over its host's picture.
// Each benchmark makes its control once, outside the timed loop, on a virtual clock.

#include <benchmark/benchmark.h>

#include "foundation/font_text.h"
#include "platform/font_library.h"
#include "platform/surface.h"

namespace {

using namespace ruvo;

// A button caption drawn onto its look, antialiased, and into a key-coloured layer without
// antialiasing, as every control draws its texts.
void BM_ControlCaption(benchmark::State& state) {
    platform::FontLibrary fonts(platform::FaceTable::Standard());
    platform::Surface look(140, 25, 0x406080);
    const TextStyle style{"MS UI Gothic", 16, 0xFFFFFF, false, GetDrawTextFormat(2, true, 2), state.range(0) != 0};
    for (auto _ : state) {
        DrawFontText(fonts, look, "始めから", {1, 1, 138, 23}, style);
        benchmark::DoNotOptimize(look.Pixels().data());
    }
}
BENCHMARK(BM_ControlCaption)->ArgName("antialias")->Arg(1)->Arg(0);

}  // namespace
