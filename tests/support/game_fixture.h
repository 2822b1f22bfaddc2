#pragma once
// A headless game on the complete small data set of tests/game/data.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game_session_headless.h"
#include "tools/table_packing.h"

namespace ruvo::game_test {

inline const GameTables& FixtureTables() {
    static const GameTables tables = tools::ReadTableFolder(RUVO_GAME_FIXTURE_DIR);
    return tables;
}

// A new game of "騎士" named "アレン" under the seed, ready for its first week.
inline std::unique_ptr<HeadlessGame> NewFixtureGame(uint32_t seed) {
    auto game = std::make_unique<HeadlessGame>(seed);
    game->LoadTables(FixtureTables());
    game->NewGame("騎士", "アレン");
    return game;
}

// A game with the same tables and settings, but no game started: what a load starts from.
inline std::unique_ptr<HeadlessGame> FreshFixtureGame(uint32_t seed) {
    auto game = std::make_unique<HeadlessGame>(seed);
    game->LoadTables(FixtureTables());
    return game;
}

}  // namespace ruvo::game_test
