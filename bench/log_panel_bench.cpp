// The log panel with a long turn report: the report added line by line as the weekly turn adds
// it, a whole log set at once and shown from its end as the log view opens it, and one page
// redrawn by a wheel notch, the cost of every scroll step. The panel is the turn report's,
// 600 x 450 with 12-point rows, on a virtual clock.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_window.h"
#include "controls/log_panel.h"

namespace {

using namespace ruvo;

constexpr int kReportLines = 3000;

// Report lines of different lengths; one in four wraps onto a second row.
std::vector<std::string> ReportLines() {
    static const char* const kLines[] = {
        "小麦を 120 個収穫しました。",
        "市場で毛皮を 35 個、1 個 48 ゴールドで売却しました。",
        "冒険者アリアが北の森の探索から戻りました。森の奥で古い石碑を見つけ、持ち帰った拓本が学者たちを驚かせています。",
        "倉庫に入りきらない木材 8 個が失われました。",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < kReportLines; ++i) lines.push_back("第" + std::to_string(i / 20 + 1) + "週 " + kLines[i % 4]);
    return lines;
}

// A window with one log panel over a background, whose waits run the timers only.
class PanelWindow final : public bench::BenchWindow {
public:
    explicit PanelWindow(int32_t mode) {
        host.Picture().Fill(0x406080);
        panel_.ReadProperties(controls::PropertyBag{});
        panel_.FontSize(12);
        panel_.FontColor(3);
        panel_.VerticalAlignment(mode);
        panel_.BackImageCopy(&host.Picture(), 50, 100);
    }
    controls::ctrGraphicalMSG& Panel() { return panel_; }
    platform::NodeTree& Tree() { return tree; }

private:
    controls::ctrGraphicalMSG& panel_ =
        controls::PlaceControl<controls::ctrGraphicalMSG>(host, services, "GMSGTurn", platform::Rect{50, 100, 600, 450});
};

// The weekly turn's way: Clear, then one AddText per report line, each shown at once.
void BM_LogPanelAddTextReport(benchmark::State& state) {
    const auto lines = ReportLines();
    PanelWindow window(3);
    for (auto _ : state) {
        window.Panel().Clear();
        for (const std::string& line : lines) window.Panel().AddText(line);
        benchmark::DoNotOptimize(window.Panel().TotalRows());
    }
    state.counters["rows"] = window.Panel().TotalRows();
}
BENCHMARK(BM_LogPanelAddTextReport)->Unit(benchmark::kMillisecond);

// The log view's way: the whole log as the text, laid out and shown from its end.
void BM_LogPanelTextToEnd(benchmark::State& state) {
    std::string log;
    for (const std::string& line : ReportLines()) log += (log.empty() ? "" : "\r\n") + line;
    PanelWindow window(1);
    for (auto _ : state) {
        window.Panel().Clear();
        window.Panel().Text(log);
        benchmark::DoNotOptimize(window.Panel().ScrollPos());
    }
}
BENCHMARK(BM_LogPanelTextToEnd)->Unit(benchmark::kMillisecond);

// One page of a long log redrawn: a wheel notch through the window, alternately down and up.
void BM_LogPanelWheelPage(benchmark::State& state) {
    std::string log;
    for (const std::string& line : ReportLines()) log += (log.empty() ? "" : "\r\n") + line;
    PanelWindow window(0);
    window.Panel().Text(log);
    window.Tree().MouseMove({300, 300});  // over the text: the wheel is hooked
    int notch = -1;
    for (auto _ : state) {
        window.Tree().MouseWheel(notch);
        notch = -notch;
        benchmark::DoNotOptimize(window.Panel().hWnd().Picture().Pixels().data());
    }
}
BENCHMARK(BM_LogPanelWheelPage)->Unit(benchmark::kMicrosecond);

}  // namespace
