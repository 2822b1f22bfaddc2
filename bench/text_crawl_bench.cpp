// A crawl step: the backdrop copied onto the 600 x 400 window of the new-game screen, then the
// text strip's rows laid over it through their mask. The strip (30 lines at 12 points) is
// rendered once, outside the timed loop, as the crawl renders it once per text.

#include <benchmark/benchmark.h>

#include <string>

#include "controls/text_crawl.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "platform/font_library.h"
#include "platform/surface.h"

namespace {

using namespace ruvo;

void BM_CrawlStep(benchmark::State& state) {
    constexpr int kWidth = 600, kHeight = 400, kPitch = 16, kLines = 30;
    constexpr uint32_t kKey = 0x010101;
    platform::FontLibrary fonts(platform::FaceTable::Standard());
    platform::Surface back(kWidth, kHeight, 0x102030);
    DrawBorder(back, 0x00D7FF, 1);
    platform::Surface strip(kWidth, kPitch * kLines, kKey);
    const TextStyle style{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatSingleLine | kFormatVCenter, false};
    for (int i = 0; i < kLines; ++i) {
        DrawFontText(fonts, strip, "人々は麦を育て、森を拓き、いつか王国と呼ばれる日を夢見ていた。 " + std::to_string(i),
                     {2, 1 + kPitch * i, kWidth - 6, kPitch}, style);
    }
    const auto mask = CreateMaskDC(strip, kWidth, kPitch * kLines, kKey);
    platform::Surface window(kWidth, kHeight);
    int step = 0;
    for (auto _ : state) {
        controls::DrawCrawlStep(window, back, strip, *mask, step, 1);
        benchmark::DoNotOptimize(window.Pixels().data());
        step = (step + 1) % (kPitch * kLines + 1);
    }
}
BENCHMARK(BM_CrawlStep);

}  // namespace
