// The kingdom's save text: the round trip, loading over a running game, and damaged texts.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class SaveText : public KingdomTest {
protected:
    void SetUp() override {
        NewKingdom();
        // A game some weeks in.
        kingdom.DataSet("date", 57, 1);
        kingdom.DataSet("population", 420, 1);
        kingdom.DataSet("北方面", 3, 1);
        kingdom.DataSet("東方面", 2, 1);
        kingdom.ProposalResearch("北方面");
        kingdom.TurnArea();  // opens areas 2 and 3
        kingdom.SetHistory(1, 520);
        kingdom.OpenConstruct(3);
        FinishedCityBuilding(3, 130);
        kingdom.Investment(1, 2);
        ASSERT_TRUE(kingdom.ConstructionAsTile(2, 4, 6, 9, 11, 5));
        kingdom.TileResearch(2, 4, 6, 100);
        kingdom.ResearchArea("3:1:1", 4);
        kingdom.Pulldown(1);
        FinishedTileBuilding(3, 2, 2, 13, 25);
    }
    clsMngKingdom Fresh() {
        clsMngKingdom fresh(random, pool, settings);
        LoadFixtureTables(fresh);
        fresh.Wire(people, items, battle, window, weekly);
        return fresh;
    }
};

TEST_F(SaveText, RoundTripGivesTheSameText) {
    const std::string text = kingdom.GetSaveData();
    auto fresh = std::make_unique<clsMngKingdom>(random, pool, settings);
    LoadFixtureTables(*fresh);
    fresh->Wire(people, items, battle, window, weekly);
    ASSERT_TRUE(fresh->SetSaveData(text));
    EXPECT_EQ(fresh->GetSaveData(), text);
    EXPECT_EQ(fresh->DataGet("date"), "王国暦2年3月第2週");
    EXPECT_TRUE(fresh->CheckAreaOpen(3));
    EXPECT_EQ(fresh->GetTileData(2, 4, 6, 3), 2);
    EXPECT_EQ(fresh->Constructions().Item("ID3").GetLevel(), 2);
    EXPECT_EQ(fresh->GetHistoryData(), kingdom.GetHistoryData());
    EXPECT_EQ(fresh->NextConstructionID(), 4);
}

TEST_F(SaveText, LayoutOfTheSections) {
    const std::string text = kingdom.GetSaveData();
    EXPECT_EQ(text.substr(0, text.find('/')), "520:500:0:5:0:0:2:57:北方面:" + std::to_string(kingdom.GetMonthlyQuest()) + ":False:5:4");
    EXPECT_NE(text.find(":2;4;6;" + std::to_string(kingdom.GetTileData(2, 4, 6, 6)) + ";100;2;"), std::string::npos);
    EXPECT_NE(text.find("/2;11;9;5;0;0;2:3;13;-1;0;25;0;2/"), std::string::npos);
    EXPECT_NE(text.find("/1;True:2;True:3;True:4;False:"), std::string::npos);
    EXPECT_NE(text.find("/1;57;3:2;57;4:3;57;1:4;57;2:5;0;0:6;0;0:7;0;0/"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('/')),
              "/1;False:2;False:3;True:5;False:10;False:11;False:12;False:13;True:14;False:16;False:17;False:25;False:36;False");
}

TEST_F(SaveText, NoBuildingsGiveAnEmptySectionAndLoadingReplacesTheRunningGame) {
    clsMngKingdom other = Fresh();
    other.DataInit();
    other.ProposalResearch("探索終了");
    const std::string empty_game = other.GetSaveData();
    EXPECT_NE(empty_game.find("//"), std::string::npos);
    ASSERT_TRUE(kingdom.SetSaveData(empty_game));
    EXPECT_TRUE(kingdom.Constructions().Empty());
    EXPECT_FALSE(kingdom.CheckAreaOpen(2));
    EXPECT_TRUE(kingdom.CheckAreaOpen(1));  // the home area is never closed by a load
    EXPECT_FALSE(kingdom.Constructs().Item("ID3").PropOpenFLG());
    EXPECT_TRUE(kingdom.Constructs().Item("ID13").PropOpenFLG());
    EXPECT_EQ(kingdom.DataGet("armyresearch"), "探索終了");
    EXPECT_EQ(kingdom.GetSaveData(), empty_game);
}

TEST_F(SaveText, DamagedTextsAreRefusedAndChangeNothing) {
    const std::string good = kingdom.GetSaveData();
    const auto sections = [&]() {
        std::vector<std::string> parts;
        std::string rest = good;
        for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
            parts.push_back(rest.substr(0, slash));
            rest.erase(0, slash + 1);
        }
        parts.push_back(rest);
        return parts;
    }();
    ASSERT_EQ(sections.size(), 6u);
    const auto join = [](std::vector<std::string> parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "/" : "") + parts[i];
        return text;
    };
    const auto with = [&](std::size_t index, const std::string& section) {
        auto parts = sections;
        parts[index] = section;
        return join(parts);
    };
    const std::string values = sections[0];
    // The values section with field `index` (from 0) replaced.
    const auto value_with = [&](std::size_t index, const std::string& field) {
        std::string text = values;
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) start = text.find(':', start) + 1;
        return with(0, text.replace(start, text.find(':', start) - start, field));
    };
    // A tile record and a building record added to sections 1 and 2.
    const auto with_tile_and_building = [&](const std::string& tile, const std::string& building) {
        auto parts = sections;
        parts[1] += ":" + tile;
        parts[2] += ":" + building;
        return join(parts);
    };
    // Section 1 with the record of tile 1-1-1 (the first) replaced.
    const std::string other_tiles = sections[1].substr(sections[1].find(':'));
    ASSERT_TRUE(sections[1].starts_with("1;1;1;"));
    const auto tile_111 = [&](const std::string& tile) { return tile + other_tiles; };
    const auto with_tile_111_and_building = [&](const std::string& tile, const std::string& building) {
        auto parts = sections;
        parts[1] = tile_111(tile);
        parts[2] += ":" + building;
        return join(parts);
    };
    // A section without its first record, and with its first record twice.
    const auto without_first = [&](std::size_t index) { return with(index, sections[index].substr(sections[index].find(':') + 1)); };
    const auto first_twice = [&](std::size_t index) {
        return with(index, sections[index].substr(0, sections[index].find(':')) + ":" + sections[index]);
    };
    const std::string damaged[] = {
        "",
        good.substr(0, good.rfind('/')),                                  // five sections
        good + "/1;True",                                                 // seven sections
        with(0, values.substr(0, values.rfind(':'))),                     // twelve values
        with(0, "x" + values),                                            // a value that is not a number
        with(0, "99999999999" + values.substr(values.find(':'))),         // beyond 32 bits
        with(0, "520:600:0:3:0:0:2:57:北方面:1:Maybe:5:4"),               // a flag that is not True/False
        with(0, "520:600:0:3:0:0:2:57:北方面:77:False:5:4"),              // a request the tables lack
        with(0, "520:600:0:3:0:0:2:57:北方面:1:False:5:3"),               // next ID already in use
        value_with(0, "-1"),                                              // values outside their stores' bounds
        value_with(2, "1000"),
        value_with(4, "101"),
        value_with(7, "-1"),
        with(1, sections[1] + ":1;1;1;0;0;0;0"),                          // a tile record too short
        with(1, sections[1] + ":1;1;1;0;0;99;0;0;1"),                     // a tile on a missing building
        with(1, sections[1] + ":1;1;1;0;0;0;0;0;0"),                      // land types the tables lack
        with(1, sections[1] + ":1;1;1;0;0;0;0;0;9"),
        with(1, sections[1] + ":1;1;1;0;101;0;0;0;1"),                    // explored beyond 0..100
        with(1, sections[1] + ":1;1;1;0;-1;0;0;0;1"),
        with(1, sections[1] + ":1;1;1;0;0;0;10;0;1"),                     // materials beyond 0..9
        with(1, sections[1] + ":1;1;1;0;0;0;-1;0;1"),
        with(1, sections[1] + ":1;1;1;-1;0;0;0;0;1"),                     // negative item, building, party
        with(1, sections[1] + ":1;1;1;0;0;-1;0;0;1"),
        with(1, sections[1] + ":1;1;1;0;0;0;0;-1;1"),
        with_tile_and_building("1;1;1;0;0;1;0;0;1", "1;3;-1;0;0;0;1"),    // a tile on a capital building
        with(1, sections[1] + ":1;1;1;0;0;3;0;0;1"),                      // one building on two tiles
        with(1, sections[1] + ":3;2;2;0;0;0;0;0;7"),                      // a tile building on no tile
        with(2, sections[2] + ":1;11;-1;0;0;0;2"),
        with(2, sections[2] + ":3;1;-1;0;0;0;1"),                         // the same building twice
        with(2, sections[2] + ":5;44;-1;0;0;0;1"),                        // a type the tables lack
        with(2, "2;11;9;5;0;0"),                                          // a building record too short
        with(2, sections[2] + ":7;1;-1;0;x;0;1"),
        with(2, sections[2] + ":1;3;-1;-1;0;0;1"),                        // weeks left below 0
        with(2, sections[2] + ":1;3;-1;0;-4;0;1"),                        // negative experience
        with(2, sections[2] + ":1;3;-1;0;0;0;3"),                         // neither capital nor tile
        with(3, sections[3] + ":1;2"),
        with(3, sections[3] + ":6;57;-1"),                                // order numbers outside 0..counter-1
        with(3, sections[3] + ":6;57;5"),
        with(4, sections[4] + ":5;yes"),
        with(5, sections[5] + ":5"),
        // Every record the game writes is named once with exactly its fields.
        without_first(1),                                                 // a tile left out
        first_twice(1),                                                   // a tile named twice
        with(1, tile_111("1;1;1;0;0;0;0;0;1;0")),                         // a tile record too long
        with(2, sections[2] + ";0"),                                      // a building record too long
        without_first(3),                                                 // a milestone left out
        first_twice(3),
        with(3, sections[3] + ";0"),
        without_first(4),                                                 // an area left out
        first_twice(4),
        with(4, sections[4] + ";True"),
        without_first(5),                                                 // a building type left out
        first_twice(5),
        with(5, sections[5] + ";True"),
        // The damages above, made in place of the record rather than added to the section.
        with(1, tile_111("1;1;1;0;0;99;0;0;1")),                          // a tile on a missing building
        with(1, tile_111("1;1;1;0;0;0;0;0;0")),                           // a land type the tables lack
        with(1, tile_111("1;1;1;0;101;0;0;0;1")),                         // explored beyond 0..100
        with(1, tile_111("1;1;1;0;0;0;10;0;1")),                          // materials beyond 0..9
        with(1, tile_111("1;1;1;-1;0;0;0;0;1")),                          // negative item
        with_tile_111_and_building("1;1;1;0;0;1;0;0;1", "1;3;-1;0;0;0;1"),  // a tile on a capital building
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(kingdom.SetSaveData(text)) << text.substr(0, 120);
        EXPECT_EQ(kingdom.GetSaveData(), good);
    }
    // The same records undamaged are taken.
    EXPECT_TRUE(kingdom.SetSaveData(value_with(2, "999")));
    EXPECT_TRUE(kingdom.SetSaveData(with(2, sections[2] + ":1;3;-1;0;0;0;1")));
    EXPECT_EQ(kingdom.GetCityConstructionCount(), 1);
    EXPECT_TRUE(kingdom.SetSaveData(with(1, tile_111("1;1;1;5;100;0;9;3;8"))));
    EXPECT_EQ(kingdom.GetTileData(1, 1, 1, 4), 9);
    EXPECT_TRUE(kingdom.SetSaveData(with_tile_111_and_building("1;1;1;0;0;1;0;0;1", "1;11;-1;0;0;0;2")));
    EXPECT_EQ(kingdom.GetConstructionPlace(1), "リュシーレ平原の1丁目1番地");
    EXPECT_TRUE(kingdom.SetSaveData(good));
}

TEST_F(SaveText, RecordsThatNameNothingAreIgnored) {
    const std::string good = kingdom.GetSaveData();
    std::string text = good;
    // A tile outside the map and a milestone the tables lack.
    text.insert(text.find('/') + 1, "11;1;1;0;0;0;0;0;1:");
    const auto history = text.find("/1;57;3");
    text.insert(history + 1, "99;3;4:");
    EXPECT_TRUE(kingdom.SetSaveData(text));
    EXPECT_EQ(kingdom.GetSaveData(), good);
}

TEST_F(SaveText, TheBuildingIdCounterStopsAtItsEnd) {
    clsMngKingdom k = Fresh();
    k.DataInit();
    std::string text = k.GetSaveData();
    const auto values_end = text.find('/');
    text.replace(text.rfind(':', values_end) + 1, values_end - text.rfind(':', values_end) - 1, "32767");
    ASSERT_TRUE(k.SetSaveData(text));
    EXPECT_TRUE(k.ConstructionAsCity(1, 3, 2));
    EXPECT_EQ(k.NextConstructionID(), 32767);
    // The last ID is taken: nothing more is placed, and nothing is overwritten.
    EXPECT_FALSE(k.ConstructionAsCity(2, 3, 2));
    EXPECT_EQ(k.Constructions().Count(), 1u);
    // Saved at the counter's end, the text still loads.
    const std::string full = k.GetSaveData();
    EXPECT_TRUE(k.SetSaveData(full));
    EXPECT_EQ(k.GetSaveData(), full);
}

}  // namespace
}  // namespace ruvo::test
