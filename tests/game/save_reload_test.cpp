// Every save a scripted game writes loads into a fresh game as the same game, plays the next week
// exactly as the original does, and what it writes after that week loads again.

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/scripted_player.h"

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

// Sections each manager reads may still disagree with each other on what a later week looks up.
TEST(SaveReload, SectionsThatDisagreeAreRefused) {
    auto game = NewFixtureGame(5);
    const std::string good = game->Session().GetSaveBody();
    const std::string idle_player = "/0;0;0;0;0;0;0;0;0;0;0/";
    ASSERT_NE(good.find(idle_player), std::string::npos);
    const auto with_player = [&](const std::string& talent) {
        std::string body = good;
        return body.replace(body.find(idle_player), idle_player.size(), "/" + talent + "/");
    };
    // The first tile record of the kingdom section, with its buried item replaced.
    const std::size_t tile_at = good.find("/1;1;1;") + 7;
    const auto with_tile_item = [&](const std::string& item) {
        std::string body = good;
        return body.replace(tile_at, body.find(';', tile_at) - tile_at, item);
    };
    const std::string request = std::to_string(game->Session().Kingdom().Quests().At(0).PropID());
    const struct {
        const char* what;
        std::string body;
        bool loads;
    } cases[] = {
        {"an explorer on the map", with_player("0;3;2;1;1;0;0;0;0;0;0"), true},
        {"an explorer bound for area 0", with_player("0;3;0;1;1;0;0;0;0;0;0"), false},
        {"an explorer bound for row 6", with_player("0;3;2;6;1;0;0;0;0;0;0"), false},
        {"a hunter on a request of the tables", with_player("0;6;0;0;0;0;0;0;0;0;" + request), true},
        {"a hunter on a request the tables lack", with_player("0;6;0;0;0;0;0;0;0;0;999"), false},
        {"a tile with no item", with_tile_item("0"), true},
        {"a tile with an item the tables lack", with_tile_item("999"), false},
    };
    for (const auto& c : cases) {
        auto target = NewFixtureGame(6);
        const std::string before = target->Session().GetSaveBody();
        EXPECT_EQ(target->Session().SetSaveBody(c.body), c.loads) << c.what;
        EXPECT_EQ(target->Session().GetSaveBody(), c.loads ? c.body : before) << c.what;
    }
}

}  // namespace
}  // namespace ruvo::game_test
