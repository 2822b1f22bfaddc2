// A week in the game's window: the main window loaded as the program loads it (the built
// archives, real fonts, the window system named by SDL_VIDEODRIVER), a played game of the steady
// player on the game's own tables, and one click on the next-turn button until the main screen is
// shown again (the report on the turn screen, the auto-save into slot 20, the redraw).
//
// BM_WindowWeek runs on the system clock with "Wait" 0 and every report kind off: what the player
// waits for beyond the pacing. BM_TurnScreenWeek runs the year-20 week on a virtual clock, so
// the pacing (the reveal of long reports, "Wait" after each shown report) costs no real time: the
// time measured is the work, and the counter "paced_ms" is the pacing the player sits through.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "foundation/recording_sound_backend.h"
#include "platform/temp_folder.h"
#include "screens/frm_main.h"
#include "support/steady_player.h"
#include "tools/table_packing.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;

const std::string& PlayedGameBody(int32_t year) {
    static const std::map<int32_t, std::string> bodies =
        game_test::PlayedGameBodies(tools::ReadTableFolder(RUVO_TABLE_SOURCES), {1, 20});
    return bodies.at(year);
}

// The settings file: every report kind on or off, and the pause after each shown report.
std::string SettingsText(bool report_kinds, int wait) {
    std::string text = "[Setting]\r\nWait=" + std::to_string(wait) + "\r\n";
    for (int kind = 0; kind <= 23; ++kind) {
        text += "Report" + std::to_string(kind) + "=" + (report_kinds ? "1" : "0") + "\r\n";
    }
    return text;
}

// The main window of the program over a copy of the built program folder, loaded to its title.
class WindowStage {
public:
    WindowStage(platform::Clock& clock, const std::string& settings) : clock_(clock) {
        fs::copy(fs::path(RUVO_GAME_DIR) / "Data", folder_.path() / "Data", fs::copy_options::recursive);
        fs::create_directories(folder_.path() / "Save");
        testing::WriteFileBytes(folder_.path() / "ruvotrial.ini", settings);
        globals_.dtStartTime = std::chrono::steady_clock::now();
        globals_.cFile = std::make_unique<clsFile>(folder_.path(), messages_);
        globals_.cMethod = std::make_unique<clsMethod>();
        globals_.cGGVer2Headers = std::make_unique<controls::clsGGVer2Headers>();
        globals_.cMngSound = std::make_unique<clsMngSound>(sound_);
        globals_.cMngImage = std::make_unique<clsMngImage>();
        globals_.subclassing = std::make_unique<SubClassRegistry>();
        globals_.cIni = std::make_unique<CIniFile>();
        globals_.cWeeklyRandom = std::make_unique<clsHiddenData>(store_random_);
        globals_.managers =
            std::make_unique<GameSession>(game_random_, store_random_, *globals_.cIni, clock_, *globals_.cWeeklyRandom);
        main_ = std::make_unique<frmMain>(window_, window_, globals_, fonts_, messages_, paths_, "0.1.1", salt_random_);
        loaded_ = main_->Form_Load();
    }
    ~WindowStage() {
        main_.reset();
        ReleaseGlobals(globals_);
    }

    bool Loaded() const { return loaded_; }

    // The game in the body, shown on the main screen as a load from a slot shows it.
    bool Play(const std::string& body) {
        if (!globals_.managers->SetSaveBody(body)) return false;
        game_random_ = SeededRandom(13);
        main_->cMain().Init();
        main_->cMain().SHOW("all");
        window_.Present();
        return true;
    }

    // A click on the next-turn button; the week runs inside it. Then the window shows what it
    // has become.
    void ClickNextTurn() {
        platform::Node* button = window_.Tree().Root().Find("GBMain");
        const platform::Point origin = button->WindowOrigin();
        const platform::Point at{origin.x + button->Bounds().w / 2, origin.y + button->Bounds().h / 2};
        window_.Tree().MouseMove(at);
        window_.Tree().ButtonDown(platform::kLeftButton, at);
        window_.Tree().ButtonUp(platform::kLeftButton, at);
        window_.Pump();
    }

    bool OnMainScreen() const { return main_->picMain().Enabled(); }
    int64_t ReportBytes() const { return static_cast<int64_t>(main_->cTurn().GetLOG().size()); }

private:
    platform::Clock& clock_;
    testing::TempFolder folder_;
    platform::ProgramPaths paths_{folder_.path()};
    platform::GameWindow window_{clock_};
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
    platform::RecordingMessageBox messages_;
    testing::RecordingSoundBackend sound_;
    SeededRandom game_random_{13};
    SeededRandom store_random_{7};
    SeededRandom salt_random_{11};
    Globals globals_;
    std::unique_ptr<frmMain> main_;
    bool loaded_ = false;
};

void RunWeeks(benchmark::State& state, WindowStage& stage, const std::string& body, platform::VirtualClock* clock) {
    if (!stage.Loaded()) {
        state.SkipWithError("the window did not load");
        return;
    }
    int64_t paced_ms = 0;
    int64_t report_bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!stage.Play(body)) state.SkipWithError("the played game does not load");
        const uint32_t before = clock != nullptr ? clock->Milliseconds() : 0;
        state.ResumeTiming();
        stage.ClickNextTurn();
        state.PauseTiming();
        if (!stage.OnMainScreen()) state.SkipWithError("the week did not come back to the main screen");
        if (clock != nullptr) paced_ms += clock->Milliseconds() - before;
        report_bytes += stage.ReportBytes();
        state.ResumeTiming();
    }
    state.counters["report_bytes"] = benchmark::Counter(static_cast<double>(report_bytes), benchmark::Counter::kAvgIterations);
    if (clock != nullptr) {
        state.counters["paced_ms"] = benchmark::Counter(static_cast<double>(paced_ms), benchmark::Counter::kAvgIterations);
    }
}

// From the click to the main screen, "Wait" 0 and the report kinds off, in year 1 or 20.
void BM_WindowWeek(benchmark::State& state) {
    platform::SystemClock clock;
    WindowStage stage(clock, SettingsText(false, 0));
    RunWeeks(state, stage, PlayedGameBody(static_cast<int32_t>(state.range(0))), nullptr);
}
BENCHMARK(BM_WindowWeek)->Arg(1)->Arg(20)->ArgName("year")->Unit(benchmark::kMillisecond)->UseRealTime();

// The year-20 week on a virtual clock: the report kinds off with "Wait" 0, or on with the
// default "Wait" of a second.
void BM_TurnScreenWeek(benchmark::State& state) {
    platform::VirtualClock clock;
    const bool kinds = state.range(0) != 0;
    WindowStage stage(clock, SettingsText(kinds, kinds ? 10 : 0));
    RunWeeks(state, stage, PlayedGameBody(20), &clock);
}
BENCHMARK(BM_TurnScreenWeek)->Arg(0)->Arg(1)->ArgName("kinds")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo
