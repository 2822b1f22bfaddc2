// The whole main screen composed after a week of a new game: the full redraw the main window asks
// for after every turn (minimap, prices, research bar and the 35 info fields), then the window's
// composition of the screen and its controls into the 800 x 600 frame. The goal is under 2 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "controls/control_services.h"
#include "dialogs/message_dialogs.h"
#include "foundation/recording_sound_backend.h"
#include "screens/main_scene.h"
#include "support/scripted_pump.h"

namespace ruvo {
namespace {

class MainScreenStage {
public:
    MainScreenStage() {
        bench::LoadGamePictures(images_, sound_);
        bench::StartKnightGame(*game_);
        main_.SetLoad();
        main_.Init();
        main_.SHOW("all");
        game_->RunWeek();
        main_.SetLOG(game_->Turn().GetLOG(), game_->Turn().GetLimitLOG());
    }

    clsMain& Main() { return main_; }
    void Compose() { tree_.Compose(framebuffer_); }

private:
    platform::VirtualClock clock_;
    platform::NodeTree tree_{clock_};
    test::ScriptedPump pump_{tree_, clock_};
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
    SubClassRegistry subclassing_;
    controls::ControlServices services_{fonts_, tree_.Timers(), pump_, subclassing_};
    testing::RecordingSoundBackend sound_backend_;
    clsMngSound sound_{sound_backend_};
    clsMngImage images_;
    controls::clsGGVer2Headers headers_;
    clsMSG dialogs_{tree_.Root(), DialogServices{services_, images_, sound_, headers_}};
    std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>(5);
    MainSceneParts parts_ = PlaceMainSceneParts(tree_.Root(), services_);
    clsMain main_{parts_, MainScreenServices{game_->Session(), dialogs_, sound_, clock_, pump_, nullptr}, images_,
                  fonts_};
    platform::Surface framebuffer_{800, 600};
};

// The redraw alone.
void BM_MainScreenShowAll(benchmark::State& state) {
    MainScreenStage stage;
    for (auto _ : state) stage.Main().SHOW("all");
}
BENCHMARK(BM_MainScreenShowAll)->Unit(benchmark::kMicrosecond);

// The redraw and the window's composition of the frame.
void BM_MainScreenShowAllAndCompose(benchmark::State& state) {
    MainScreenStage stage;
    for (auto _ : state) {
        stage.Main().SHOW("all");
        stage.Compose();
    }
}
BENCHMARK(BM_MainScreenShowAllAndCompose)->Unit(benchmark::kMicrosecond);

// The window's composition alone: the root, the list page behind the screen, the screen and its
// controls.
void BM_MainScreenCompose(benchmark::State& state) {
    MainScreenStage stage;
    stage.Main().SHOW("all");
    for (auto _ : state) stage.Compose();
}
BENCHMARK(BM_MainScreenCompose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruvo
