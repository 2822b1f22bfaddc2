// The frames of one shown fight on the battle display, with the game's own pictures: the scene at
// rest, a hit (damage number and bar), a message written and wiped, each step of an attack's
// slide, and the prompt darkened over the scene and answered. Every frame is drawn and then
// composed into the 800 x 600 window as the window presents it. The waits between frames run on
// a virtual clock and cost nothing. Goal: each frame under 1 ms.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_game.h"
#include "controls/grid_headers.h"
#include "dialogs/dialog_frame.h"
#include "foundation/recording_sound_backend.h"
#include "screens/battle_display_window.h"
#include "support/scripted_window.h"

namespace ruvo {
namespace {

// The window points of the prompt's "はい" on the display at (200, 100).
constexpr platform::Point kYes{200 + 100, 100 + 80};

// The window's pump: composes the window whenever a frame changed it, as presenting does, and
// once per wait runs what the benchmark asks of the display.
class FramePump final : public platform::EventPump {
public:
    explicit FramePump(platform::NodeTree& tree) : tree_(tree) {}
    void Pump() override {
        tree_.Timers().RunDue();
        if (tree_.Dirty()) {
            tree_.Compose(framebuffer_);
            ++frames;
        }
        if (OnWait) {
            const std::function<void()> step = OnWait;
            step();
        }
    }
    std::function<void()> OnWait;
    int64_t frames = 0;

private:
    platform::NodeTree& tree_;
    platform::Surface framebuffer_{800, 600};
};

class FightStage {
public:
    FightStage() {
        bench::LoadGamePictures(images_, sound_);
        turn_.Picture().Fill(0x203040);
    }

    std::unique_ptr<frmBattleDisp> Open() {
        return std::make_unique<frmBattleDisp>(window_.tree.Root(), services_,
                                               BattlePictures{80, "スライム", "背景陸"}, 100, 100);
    }
    FramePump& Pump() { return pump_; }
    platform::NodeTree& Tree() { return window_.tree; }

private:
    test::ScriptedWindow window_;
    FramePump pump_{window_.tree};
    controls::ControlServices controls_{window_.fonts, window_.tree.Timers(), pump_, window_.subclassing};
    testing::RecordingSoundBackend sound_backend_;
    clsMngSound sound_{sound_backend_};
    clsMngImage images_;
    controls::clsGGVer2Headers headers_;
    DialogServices services_{controls_, images_, sound_, headers_};
    platform::Node& turn_ = window_.tree.Root().AddChild("picTurn", {0, 0, 800, 600});
};

void Frames(benchmark::State& state, int64_t frames_before, const FramePump& pump) {
    state.SetItemsProcessed(pump.frames - frames_before);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(pump.frames - frames_before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_BattleDisplaySceneAtRest(benchmark::State& state) {
    FightStage stage;
    auto display = stage.Open();
    const int64_t before = stage.Pump().frames;
    for (auto _ : state) {
        display->ImageInit();
        stage.Pump().Pump();
    }
    Frames(state, before, stage.Pump());
}
BENCHMARK(BM_BattleDisplaySceneAtRest);

void BM_BattleDisplayHit(benchmark::State& state) {
    FightStage stage;
    auto display = stage.Open();
    const int64_t before = stage.Pump().frames;
    for (auto _ : state) {
        display->Damage(false, 1);
        display->DispRefresh();
        stage.Pump().Pump();
    }
    Frames(state, before, stage.Pump());
}
BENCHMARK(BM_BattleDisplayHit);

// Two frames: the text written, the strip wiped.
void BM_BattleDisplayMessage(benchmark::State& state) {
    FightStage stage;
    auto display = stage.Open();
    const int64_t before = stage.Pump().frames;
    for (auto _ : state) display->DrawString("アレン隊はモンスターに遭遇", 500);
    Frames(state, before, stage.Pump());
}
BENCHMARK(BM_BattleDisplayMessage);

// Seven frames: the party slides 20 pixels at a time toward a monster 80 pixels wide.
void BM_BattleDisplayAttackSlide(benchmark::State& state) {
    FightStage stage;
    auto display = stage.Open();
    const int64_t before = stage.Pump().frames;
    for (auto _ : state) display->DrawAnimation(true);
    Frames(state, before, stage.Pump());
}
BENCHMARK(BM_BattleDisplayAttackSlide);

// The question over the darkened scene, answered "はい" at its first wait, and the scene back.
void BM_BattleDisplayPrompt(benchmark::State& state) {
    FightStage stage;
    auto display = stage.Open();
    platform::NodeTree& tree = stage.Tree();
    stage.Pump().OnWait = [&tree] {
        tree.MouseMove(kYes);
        tree.ButtonDown(platform::kLeftButton, kYes);
        tree.ButtonUp(platform::kLeftButton, kYes);
    };
    const int64_t before = stage.Pump().frames;
    for (auto _ : state) benchmark::DoNotOptimize(display->ShowMSG());
    Frames(state, before, stage.Pump());
}
BENCHMARK(BM_BattleDisplayPrompt);

}  // namespace
}  // namespace ruvo
