// The whole-game save body: written, read into fresh managers and written again it is the same
// text, and the loaded game plays on exactly like the original; a damaged body changes nothing.

#include <gtest/gtest.h>

#include <array>

#include "foundation/save_text.h"
#include "support/game_fixture.h"
#include "support/scripted_player.h"

namespace ruvo::game_test {
namespace {

constexpr uint32_t kSeed = 4242;

// Fifty weeks of a played game; `given` receives how many actions of each kind were given.
std::unique_ptr<HeadlessGame> PlayedGame(std::array<int32_t, 7>* given = nullptr) {
    auto game = NewFixtureGame(kSeed);
    ScriptedPlayer player(game->Session());
    for (int32_t week = 0; week < 50; ++week) {
        player.BeforeWeek(week);
        EXPECT_EQ(game->RunWeek(), TurnEnding::kCompleted) << week;
    }
    if (given != nullptr) *given = player.Given();
    return game;
}

// Plays on for some weeks and returns everything the weeks reported.
std::string PlayOn(HeadlessGame& game, int32_t from_week, int32_t weeks) {
    ScriptedPlayer player(game.Session());
    std::string logs;
    for (int32_t week = from_week; week < from_week + weeks; ++week) {
        player.BeforeWeek(week);
        RunWeeks(game, 1, logs);
    }
    return logs + game.Session().GetSaveBody();
}

TEST(SaveBody, RoundTripsAfterFiftyPlayedWeeksAndPlaysOnAlike) {
    std::array<int32_t, 7> given{};
    auto original = PlayedGame(&given);
    for (int kind = 1; kind <= 6; ++kind) EXPECT_GT(given[static_cast<std::size_t>(kind)], 0) << kind;

    const std::string body = original->Session().GetSaveBody();
    EXPECT_EQ(SplitText(body, ',').size(), 6u);
    EXPECT_TRUE(body.ends_with(",Ending"));

    // Loaded into managers that never started a game, as from the title screen.
    auto loaded = FreshFixtureGame(kSeed + 1);
    ASSERT_TRUE(loaded->Session().SetSaveBody(body));
    EXPECT_EQ(loaded->Session().GetSaveBody(), body);
    EXPECT_EQ(loaded->Session().WeeklyRandom().GetData(), original->Session().WeeklyRandom().GetData());

    // The generator is not part of a save: both go on from one new seed.
    original->Reseed(99);
    loaded->Reseed(99);
    const std::string expected = PlayOn(*original, 50, 30);
    EXPECT_EQ(PlayOn(*loaded, 50, 30), expected);
}

TEST(SaveBody, LoadsOverARunningGame) {
    auto saved = NewFixtureGame(kSeed);
    for (int week = 0; week < 5; ++week) saved->RunWeek();
    const std::string body = saved->Session().GetSaveBody();

    auto running = NewFixtureGame(kSeed + 7);
    for (int week = 0; week < 9; ++week) running->RunWeek();
    ASSERT_TRUE(running->Session().SetSaveBody(body));
    EXPECT_EQ(running->Session().GetSaveBody(), body);
}

TEST(SaveBody, ADamagedBodyChangesNothing) {
    auto donor = PlayedGame();
    const std::string good = donor->Session().GetSaveBody();
    const std::vector<std::string_view> sections = SplitText(good, ',');
    ASSERT_EQ(sections.size(), 6u);
    auto with = [&](std::size_t index, std::string_view text) {
        std::string body;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (i > 0) body += ',';
            body += i == index ? text : sections[i];
        }
        return body;
    };
    auto cut = [](std::string_view text) { return std::string(text.substr(0, text.size() / 2)); };

    struct Case {
        const char* what;
        std::string body;
    };
    const std::string battle_cut = cut(sections[0]);
    const std::string items_cut = cut(sections[1]);
    const std::string people_cut = cut(sections[2]);
    const std::string kingdom_cut = cut(sections[3]);
    const Case cases[] = {
        {"empty", ""},
        {"five sections", good.substr(0, good.rfind(','))},
        {"seven sections", good + ",Ending"},
        {"no Ending", with(5, "Endin")},
        {"weekly 0", with(4, "0")},
        {"weekly 26", with(4, "26")},
        {"weekly not a number", with(4, "1x")},
        {"battle cut", with(0, battle_cut)},
        {"items cut", with(1, items_cut)},
        {"people cut", with(2, people_cut)},
        {"kingdom cut", with(3, kingdom_cut)},
        {"kingdom empty", with(3, "")},
        {"sections swapped", with(1, sections[3])},
    };

    // A running game, and managers that never started one (a load from the title screen).
    auto running = NewFixtureGame(kSeed + 3);
    for (int week = 0; week < 3; ++week) running->RunWeek();
    auto fresh = FreshFixtureGame(kSeed + 4);
    for (HeadlessGame* target : {running.get(), fresh.get()}) {
        const std::string before = target->Session().GetSaveBody();
        for (const Case& c : cases) {
            EXPECT_FALSE(target->Session().SetSaveBody(c.body)) << c.what;
            EXPECT_EQ(target->Session().GetSaveBody(), before) << c.what;
        }
        // And the good body still loads afterwards.
        EXPECT_TRUE(target->Session().SetSaveBody(good));
        EXPECT_EQ(target->Session().GetSaveBody(), good);
    }
}

}  // namespace
}  // namespace ruvo::game_test
