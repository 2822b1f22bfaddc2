// Saves found damaged or hand-edited, on the game's own tables. A load depends on the file alone:
// each save is refused whole, leaving the running game exactly as it was, or it loads to the same
// game whatever ran before, plays on, and what the game writes afterwards loads again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/encoders.h"
#include "platform/encoding.h"
#include "game/game_session_headless.h"
#include "tools/table_packing.h"

namespace ruvo::test {
namespace {

const std::filesystem::path kSaves = std::filesystem::path(RUVO_TEST_DATA_DIR) / "damaged-saves";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const GameTables& Tables() {
    static const GameTables tables = tools::ReadTableFolder(RUVO_TABLE_SOURCES);
    return tables;
}

// The game's tables and no game started: a load from the title screen.
std::unique_ptr<HeadlessGame> FreshGame(uint32_t seed) {
    auto game = std::make_unique<HeadlessGame>(seed);
    game->LoadTables(Tables());
    return game;
}

// Games already running when the save is loaded: one played twenty weeks from a new game, one
// loaded from a long game's save.
std::vector<std::unique_ptr<HeadlessGame>> RunningGames() {
    std::vector<std::unique_ptr<HeadlessGame>> games;
    games.push_back(FreshGame(2));
    games.back()->NewGame("騎士", "アレン");
    for (int week = 0; week < 20; ++week) games.back()->RunWeek();
    games.push_back(FreshGame(3));
    EXPECT_TRUE(games.back()->Session().SetSaveBody(ReadFile(kSaves / "SAVE-running-game-knight-300-weeks.txt")));
    return games;
}

// The game's own save, loaded into a fresh game, gives the same save again.
void ExpectItsSaveLoadsAgain(const HeadlessGame& game, const std::string& what) {
    const std::string body = game.Session().GetSaveBody();
    auto reloaded = FreshGame(9);
    ASSERT_TRUE(reloaded->Session().SetSaveBody(body)) << what;
    EXPECT_EQ(reloaded->Session().GetSaveBody(), body) << what;
}

struct Case {
    const char* file;
    bool loads;
};

// What each save does: the three unharmed saves load; every damaged one is refused.
constexpr Case kCases[] = {
    {"SAVE-original-knight-new-game.txt", true},
    {"SAVE-running-game-knight-300-weeks.txt", true},
    {"WEEK-original-orphan-30-weeks.txt", true},
    {"SAVE-1-record-dropped-person.txt", false},       // a person left out
    {"SAVE-1-record-dropped-goods.txt", false},        // a goods kind left out
    {"SAVE-1-record-dropped-tech.txt", false},         // a technology left out
    {"SAVE-1-record-dropped-tile.txt", false},         // a tile left out
    {"SAVE-1-record-dropped-milestone.txt", false},    // a milestone left out
    {"SAVE-1-2-one-byte-colon-to-semicolon.txt", false},  // two milestone records merged into one
    {"SAVE-1-2-one-digit-milestone-id.txt", false},    // a milestone twice, another left out
    {"SAVE-2-fuzzer-found-milestone-54-to-56.txt", false},
    {"SAVE-1-acceptance-depends-on-running-game.txt", false},  // most tiles left out
    {"SAVE-1-tile-record-repeated-acceptance-depends.txt", false},  // a tile twice
    {"WEEK-1-exploring-talent-area-0.txt", false},     // an explorer bound for area 0
    {"WEEK-1-fuzzer-found-area-28.txt", false},        // an explorer bound for area 28
};

TEST(DamagedSaves, EachIsRefusedWholeOrLoadsAsIntoAFreshGame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string body = ReadFile(kSaves / c.file);
        auto fresh = FreshGame(1);
        auto running = RunningGames();
        if (!c.loads) {
            EXPECT_FALSE(fresh->Session().SetSaveBody(body));
            for (auto& game : running) {
                const std::string before = game->Session().GetSaveBody();
                EXPECT_FALSE(game->Session().SetSaveBody(body));
                EXPECT_EQ(game->Session().GetSaveBody(), before);
                ExpectItsSaveLoadsAgain(*game, "the running game");
            }
            continue;
        }
        ASSERT_TRUE(fresh->Session().SetSaveBody(body));
        EXPECT_EQ(fresh->Session().GetSaveBody(), body);
        running.push_back(std::move(fresh));
        for (auto& game : running) {
            ASSERT_TRUE(game->Session().SetSaveBody(body));
            EXPECT_EQ(game->Session().GetSaveBody(), body) << "the same game whatever ran before";
            game->Reseed(5);
            game->RunWeek();
            ExpectItsSaveLoadsAgain(*game, "a week after the load");
        }
        EXPECT_EQ(running[0]->Session().GetSaveBody(), running[1]->Session().GetSaveBody());
        EXPECT_EQ(running[0]->Session().GetSaveBody(), running[2]->Session().GetSaveBody());
    }
}

// A kingdom section with two tiles and nothing else was once taken, and the kingdom then refused
// the section it wrote itself.
TEST(DamagedSaves, AKingdomSectionWithoutTheMapIsRefused) {
    auto game = FreshGame(1);
    game->NewGame("騎士", "アレン");
    clsMngKingdom& kingdom = game->Session().Kingdom();
    const std::string before = kingdom.GetSaveData();
    EXPECT_FALSE(kingdom.SetSaveData(ReadFile(kSaves / "SAVE-2-kingdom-section-minimised.txt")));
    EXPECT_EQ(kingdom.GetSaveData(), before);
}

// The slot files hold the bodies above after their 150-byte header, as 16-bit text salted and
// encoded under the key text they were written with; decoded, the damaged one is refused and the
// unharmed one loads.
TEST(DamagedSaves, SlotFilesDecodeToTheirBodies) {
    const std::string key = "ｾｰﾌﾞｷｰ";
    const struct {
        const char* slot;
        const char* body;
        bool loads;
    } slots[] = {
        {"SAVE-original-knight-new-game.sav", "SAVE-original-knight-new-game.txt", true},
        {"SAVE-1-2-one-byte-colon-to-semicolon.sav", "SAVE-1-2-one-byte-colon-to-semicolon.txt", false},
    };
    for (const auto& s : slots) {
        SCOPED_TRACE(s.slot);
        const std::string file = ReadFile(kSaves / s.slot);
        ASSERT_GT(file.size(), 150u);
        const std::vector<uint8_t> encoded(file.begin() + 150, file.end());
        const std::string body = platform::Utf8FromUtf16Le(DecodeBytesSalted(encoded, key));
        EXPECT_TRUE(body == ReadFile(kSaves / s.body)) << "decoded " << body.size() << " bytes";
        EXPECT_EQ(FreshGame(1)->Session().SetSaveBody(body), s.loads);
    }
}

}  // namespace
}  // namespace ruvo::test
