// The area screen and the technology tree of a new game after a week: each screen's full redraw
// (showing an area; showing the tree) and what moving the pointer from one tile to the next
// redraws (the marker bars and the information panel; the lit tile and the tips window). The
// goals are under 2 ms for a full redraw and under 0.5 ms for a hover.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "controls/control_services.h"
#include "dialogs/message_dialogs.h"
#include "foundation/recording_sound_backend.h"
#include "screens/area_scene.h"
#include "screens/tech_scene.h"
#include "support/scripted_pump.h"

namespace ruvo {
namespace {

// No command runs here: no dialog opens and no list window is needed while the benchmarks run.
class NoDialogs final : public MessageDialogs {
public:
    bool ShowMSG(const std::string&, const MessageFrame&, bool) override { return false; }
    bool ShowCountMSG(const std::string&, const MessageFrame&, int32_t, int32_t, int32_t, const std::string&, int32_t&,
                      int32_t) override {
        return false;
    }
    bool ShowListMSG(const std::string&, const MessageFrame&, std::span<const clsGetGridData>, const std::string&,
                     int16_t, std::string&, bool) override {
        return false;
    }
};

class ScreensStage {
public:
    ScreensStage() {
        bench::LoadGamePictures(images_, sound_);
        BuildTerrainMask(images_);
        bench::StartKnightGame(*game_);
        game_->RunWeek();
        area_.SetLoad();
        area_.Init();
        tech_.SetLoad();
    }

    clsMngArea& Area() { return area_; }
    clsTech& Tech() { return tech_; }
    clsMngItem& Items() { return game_->Session().Items(); }
    void MoveTo(platform::Point at) { tree_.MouseMove(at); }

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
    std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>(5);
    NoDialogs dialogs_;
    clsMngArea area_{PlaceAreaScene(tree_.Root(), services_),
                     AreaSceneServices{game_->Session(), images_, sound_, fonts_, dialogs_, nullptr}};
    clsTech tech_{PlaceTechScene(tree_.Root(), services_), TechSceneServices{game_->Session().Items(), images_, sound_, fonts_}};
};

void BM_AreaScreenShowArea(benchmark::State& state) {
    ScreensStage stage;
    for (auto _ : state) stage.Area().Move("リュシーレ平原");
}
BENCHMARK(BM_AreaScreenShowArea)->Unit(benchmark::kMicrosecond);

// The pointer goes back and forth between two neighbouring tiles.
void BM_AreaScreenHoverTile(benchmark::State& state) {
    ScreensStage stage;
    stage.Area().Move("リュシーレ平原");
    bool left = true;
    for (auto _ : state) {
        stage.MoveTo(left ? platform::Point{200, 300} : platform::Point{280, 300});
        left = !left;
    }
}
BENCHMARK(BM_AreaScreenHoverTile)->Unit(benchmark::kMicrosecond);

void BM_TechScreenShow(benchmark::State& state) {
    ScreensStage stage;
    for (auto _ : state) stage.Tech().SHOW();
}
BENCHMARK(BM_TechScreenShow)->Unit(benchmark::kMicrosecond);

// The pointer goes back and forth between the first two technologies' tiles.
void BM_TechScreenHoverTile(benchmark::State& state) {
    ScreensStage stage;
    stage.Tech().SHOW();
    std::array<platform::Point, 2> centres{};
    for (std::size_t i = 0; i < centres.size(); ++i) {
        int16_t left = 0;
        int16_t top = 0;
        stage.Items().GetTechImage(static_cast<int16_t>(i + 1), left, top);
        centres[i] = {left + 60, top + 12};
    }
    std::size_t next = 0;
    for (auto _ : state) {
        stage.MoveTo(centres[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_TechScreenHoverTile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruvo
