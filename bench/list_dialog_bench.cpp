// The single-grid list window of 人物一覧 over a new game of the small data set: the whole command
// as the main menu runs it (rows asked of the people manager, the dialog placed and filled, shown
// modally, closed by its "×" and taken down), and one hover over its grid (the highlight moving to
// another row). Goals: the command under 5 ms, a hover under 1 ms.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_game.h"
#include "controls/control_services.h"
#include "controls/grid_headers.h"
#include "dialogs/list_columns.h"
#include "dialogs/list_dispatcher.h"
#include "foundation/ini_file.h"
#include "foundation/recording_sound_backend.h"

namespace ruvo {
namespace {

// Window points of the dialog at (50, 20): its "×" and two rows of its grid.
constexpr platform::Point kCancel{50 + 670 + 10, 20 + 10 + 10};
constexpr platform::Point kFirstRow{50 + 20 + 60, 20 + 40 + 21 + 10};
constexpr platform::Point kSecondRow{50 + 20 + 60, 20 + 40 + 42 + 10};

// The window's pump while a dialog waits: it runs the due timers and, once per wait, what the
// benchmark asks of the open dialog.
class BenchPump final : public platform::EventPump {
public:
    explicit BenchPump(platform::NodeTree& tree) : tree_(tree) {}
    void Pump() override {
        tree_.Timers().RunDue();
        if (OnWait) {
            const std::function<void()> step = OnWait;
            step();
        }
    }
    std::function<void()> OnWait;

private:
    platform::NodeTree& tree_;
};

class ListStage {
public:
    ListStage() {
        bench::LoadGamePictures(images_, sound_);
        BuildListColumns(headers_, images_);
        bench::StartKnightGame(*game_);
        for (const int16_t id : {1, 2, 3, 4, 5}) game_->Session().People().AddTalent(id);
    }

    bool Show() {
        clsList list(context_);
        return list.SHOW("人物一覧");
    }
    // The pointer moves there and clicks; a control holding the capture (the grid after a
    // hover) takes the first move to let it go.
    void Click(platform::Point at) {
        tree_.MouseMove(at);
        tree_.MouseMove(at);
        tree_.ButtonDown(platform::kLeftButton, at);
        tree_.ButtonUp(platform::kLeftButton, at);
    }
    platform::NodeTree& Tree() { return tree_; }
    BenchPump& Pump() { return pump_; }

private:
    platform::VirtualClock clock_;
    platform::NodeTree tree_{clock_};
    BenchPump pump_{tree_};
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
    SubClassRegistry subclassing_;
    controls::ControlServices services_{fonts_, tree_.Timers(), pump_, subclassing_};
    testing::RecordingSoundBackend sound_backend_;
    clsMngSound sound_{sound_backend_};
    clsMngImage images_;
    controls::clsGGVer2Headers headers_;
    CIniFile settings_;
    std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>(5);
    ListContext context_{tree_.Root(), DialogServices{services_, images_, sound_, headers_}, game_->Session(),
                         settings_};
};

// Open, wait, "×", closed.
void BM_PeopleListOpenAndClose(benchmark::State& state) {
    ListStage stage;
    stage.Pump().OnWait = [&] { stage.Click(kCancel); };
    for (auto _ : state) benchmark::DoNotOptimize(stage.Show());
}
BENCHMARK(BM_PeopleListOpenAndClose)->Unit(benchmark::kMicrosecond);

// The pointer moves from one row to the next while the dialog waits.
void BM_PeopleListHover(benchmark::State& state) {
    ListStage stage;
    stage.Pump().OnWait = [&] {
        stage.Pump().OnWait = nullptr;
        bool first = true;
        for (auto _ : state) {
            stage.Tree().MouseMove(first ? kFirstRow : kSecondRow);
            first = !first;
        }
        stage.Click(kCancel);
    };
    stage.Show();
}
BENCHMARK(BM_PeopleListHover)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruvo
