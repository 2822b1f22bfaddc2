// One week of a busy mid-game kingdom, a new game, and a save and load of the whole body, on the
// small complete data set of the game tests; and the week of a played game on the game's own
// tables at years 1, 10 and 20. Reports pause for nothing (no "Wait").

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "game/game_session_headless.h"
#include "support/scripted_player.h"
#include "support/steady_player.h"
#include "tools/table_packing.h"

namespace ruvo {
namespace {

const GameTables& Tables() {
    static const GameTables tables = tools::ReadTableFolder(RUVO_GAME_FIXTURE_DIR);
    return tables;
}

std::unique_ptr<HeadlessGame> LoadedGame(uint32_t seed) {
    auto game = std::make_unique<HeadlessGame>(seed);
    game->LoadTables(Tables());
    return game;
}

// A kingdom some weeks into the game: the areas the army has reached open, about 30 buildings
// finished (placed in the capital and on tiles) and more started by the player's people, 20 people
// (the player and 19 hired) each with an action for the coming week. Returns its save body.
std::string BusyKingdomBody() {
    auto game = LoadedGame(11);
    game->NewGame("騎士", "アレン");
    GameSession& session = game->Session();
    clsMngKingdom& kingdom = session.Kingdom();
    clsMngHuman& people = session.People();
    people.DataSet("money", 5000000, 1);
    for (const char* direction : {"北方面", "南方面", "西方面", "東方面"}) kingdom.DataSet(direction, 120, 1);

    int16_t hired = 0;
    for (const clsHuman& person : people.Persons()) {
        if (hired == 19) break;
        if (person.PropID() != 0 && people.AddTalent(person.PropID())) ++hired;
    }

    int16_t builder = 900;
    int32_t capital = 0;
    int32_t tiles = 0;
    std::string message;
    for (const clsConstruct& type : kingdom.Constructs()) {
        const bool in_capital = MaskHas(type.propLand(), kCapitalPlace);
        if (in_capital && capital < 20) {
            if (kingdom.ConstructionAsCity(builder, type.PropID(), 1) && kingdom.ActionBuild(builder, message)) ++capital;
        } else if (!in_capital && tiles < 9) {
            const auto row = static_cast<int16_t>(tiles / 8 + 1);
            const auto col = static_cast<int16_t>(tiles % 8 + 1);
            if (kingdom.ConstructionAsTile(1, row, col, builder, type.PropID(), 1) && kingdom.ActionBuild(builder, message)) {
                ++tiles;
            }
        }
        ++builder;
    }

    game_test::ScriptedPlayer player(session);
    for (int32_t week = 0; week < 8; ++week) {
        player.BeforeWeek(week);
        game->RunWeek();
    }
    player.BeforeWeek(8);
    return session.GetSaveBody();
}

void BM_BusyWeek(benchmark::State& state) {
    const std::string body = BusyKingdomBody();
    auto game = LoadedGame(12);
    game->Settings().Data("AutoSave", state.range(0) != 0 ? "1" : "0");
    if (!game->Session().SetSaveBody(body)) state.SkipWithError("the busy kingdom does not load");
    int32_t buildings = 0;
    for (const clsConstruction& building : game->Session().Kingdom().Constructions()) buildings += building.Finished();
    int32_t acting = 0;
    for (const clsActiveHuman& talent : game->Session().People().Talents()) acting += talent.PropAction() != 0;
    int32_t areas = 0;
    for (int16_t area = 1; area <= 10; ++area) areas += game->Session().Kingdom().CheckAreaOpen(area);
    int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!game->Session().SetSaveBody(body)) state.SkipWithError("the busy kingdom does not load");
        game->Reseed(13);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game->RunWeek());
        lines += static_cast<int64_t>(game->Turn().GetLOG().size());
    }
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
    state.counters["finished_buildings"] = buildings;
    state.counters["people_acting"] = acting;
    state.counters["areas_open"] = areas;
}
BENCHMARK(BM_BusyWeek)->Arg(0)->Arg(1)->ArgName("autosave")->Unit(benchmark::kMicrosecond);

void BM_NewGame(benchmark::State& state) {
    auto game = LoadedGame(21);
    for (auto _ : state) game->NewGame("騎士", "アレン");
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoad(benchmark::State& state) {
    const std::string body = BusyKingdomBody();
    auto game = LoadedGame(31);
    if (!game->Session().SetSaveBody(body)) state.SkipWithError("the busy kingdom does not load");
    for (auto _ : state) {
        const std::string saved = game->Session().GetSaveBody();
        if (!game->Session().SetSaveBody(saved)) state.SkipWithError("the body does not load back");
    }
    state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

// The steady player's game on the game's own tables at the end of years 1, 10 and 20.
const std::string& PlayedKingdomBody(int32_t year) {
    static const std::map<int32_t, std::string> bodies =
        game_test::PlayedGameBodies(tools::ReadTableFolder(RUVO_TABLE_SOURCES), {1, 10, 20});
    return bodies.at(year);
}

// The weekly turn alone (no auto-save) of the played game in the year given.
void BM_PlayedWeek(benchmark::State& state) {
    const std::string& body = PlayedKingdomBody(static_cast<int32_t>(state.range(0)));
    HeadlessGame game(12);
    game.LoadTables(tools::ReadTableFolder(RUVO_TABLE_SOURCES));
    game.Settings().Data("AutoSave", "0");
    int64_t log_bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.Session().SetSaveBody(body)) state.SkipWithError("the played kingdom does not load");
        game.Reseed(13);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.RunWeek());
        log_bytes += static_cast<int64_t>(game.Turn().GetLOG().size());
    }
    int32_t buildings = 0;
    for (const clsConstruction& building : game.Session().Kingdom().Constructions()) buildings += building.Finished();
    state.counters["log_bytes"] = benchmark::Counter(static_cast<double>(log_bytes), benchmark::Counter::kAvgIterations);
    state.counters["buildings"] = buildings;
}
BENCHMARK(BM_PlayedWeek)->Arg(1)->Arg(10)->Arg(20)->ArgName("year")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruvo
