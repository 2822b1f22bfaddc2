/*
 * Builds the new game once and keeps its save body; Restart reloads that body and reseeds only
 * after InputLoaded has marked the game as changed.
 */
#include "fuzz_game.h"

#include "fuzz_target.h"
#include "tools/table_packing.h"

namespace ruvo::fuzz {
namespace {

constexpr uint32_t kSeed = 1;

const GameTables& Tables() {
    static const GameTables tables = tools::ReadTableFolder(RUVO_TABLE_SOURCES);
    return tables;
}

}  // namespace

FuzzGame::FuzzGame() : game_(kSeed) {
    game_.LoadTables(Tables());
    game_.NewGame("騎士", "アレン");
    new_game_body_ = game_.Session().GetSaveBody();
}

void FuzzGame::Restart() {
    // A refused input leaves the game untouched, so the reload is skipped.
    if (at_new_game_) return;
    at_new_game_ = true;
    Require(game_.Session().SetSaveBody(new_game_body_), "the new game's body loads");
    game_.Reseed(kSeed);
}

void RequireLoadsAlike(const std::string& body, std::string_view what) {
    // Built once on first call and kept apart from the game the inputs load into.
    static FuzzGame other;
    Require(other.Session().SetSaveBody(body), what);
    Require(other.Session().GetSaveBody() == body, what);
}

}  // namespace ruvo::fuzz
