// Every save a scripted game writes loads into a fresh game as the same game, plays the next week
// exactly as the original does, and what it writes after that week loads again.

#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "game/scripted_player.h"

namespace ruvo::game_test {
namespace {

// The loaded game, written again and read into yet another fresh game, gives the same save.
void ExpectItsSaveLoadsAgain(const HeadlessGame& game) {
    const std::string body = game.Session().GetSaveBody();
    auto reloaded = FreshFixtureGame(3);
    ASSERT_TRUE(reloaded->Session().SetSaveBody(body));
    EXPECT_EQ(reloaded->Session().GetSaveBody(), body);
}

TEST(SaveReload, EveryWeeksSaveOfAScriptedGameLoadsPlaysOnAlikeAndLoadsAgain) {
    auto original = NewFixtureGame(77);
    int32_t week = 0;
    for (; week < 60; ++week) {
        SCOPED_TRACE(week);
        const std::string body = original->Session().GetSaveBody();
        auto loaded = FreshFixtureGame(2);
        ASSERT_TRUE(loaded->Session().SetSaveBody(body));
        ASSERT_EQ(loaded->Session().GetSaveBody(), body);

        // The generator is not part of a save: both play the week from one new seed.
        TurnEnding endings[2];
        std::size_t i = 0;
        for (HeadlessGame* game : {original.get(), loaded.get()}) {
            game->Reseed(static_cast<uint32_t>(1000 + week));
            ScriptedPlayer(game->Session()).BeforeWeek(week);
            endings[i++] = game->RunWeek();
        }
        EXPECT_EQ(endings[1], endings[0]);
        EXPECT_EQ(loaded->Session().GetSaveBody(), original->Session().GetSaveBody());
        ExpectItsSaveLoadsAgain(*loaded);
        if (endings[0] != TurnEnding::kCompleted) break;
    }
    EXPECT_EQ(week, 60) << "the game ended early";
}

}  // namespace
}  // namespace ruvo::game_test
