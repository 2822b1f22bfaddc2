// The owner-drawn controls' drawing: what one redraw of a control costs over its host's picture.
// Each benchmark makes its control once, outside the timed loop, on a virtual clock.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "controls/label_button.h"
#include "foundation/font_text.h"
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

// A title-screen button (140 x 25, "始めから") taking its background again: the piece of the
// host's picture copied and tinted four ways, then the current look drawn with frame and caption.
void BM_LabelButtonLooksRebuilt(benchmark::State& state) {
    bench::BenchWindow window;
    window.host.Picture().Fill(0x406080);
    auto& label = controls::PlaceControl<controls::ctrGraphicalLabelLite>(window.host, window.services, "GLStart",
                                                                          platform::Rect{330, 400, 140, 25});
    label.InitProperties();
    label.FontColor(3);
    label.Text("始めから");
    label.SetLeft(330);
    label.SetTop(400);
    for (auto _ : state) {
        label.BackImageCopy(window.host.Picture(), 330, 400);
        benchmark::DoNotOptimize(label.HDC().Pixels().data());
    }
}
BENCHMARK(BM_LabelButtonLooksRebuilt);

}  // namespace
