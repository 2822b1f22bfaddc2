#pragma once
// A kingdom manager loaded with the small fixture tables of tests/kingdom/data, wired to fakes,
// with a random source whose next draws a test can pin.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "foundation/hidden_data.h"
#include "foundation/random_source.h"
#include "kingdom/fake_battle.h"
#include "kingdom/fake_items.h"
#include "kingdom/fake_main_window.h"
#include "kingdom/fake_people.h"
#include "kingdom/mng_kingdom.h"
#include "support/fixture_table.h"
#include "support/settings_file.h"

namespace ruvo::test {

// Hands out pinned fractions first, then those of a seeded generator.
class PinnedRandom final : public RandomSource {
public:
    explicit PinnedRandom(uint32_t seed) : seeded_(seed) {}
    // Pins the next RandRange(low, high) to give `value`.
    void Next(int16_t low, int16_t high, int16_t value) {
        pinned_.push_back(high == low ? 0.0f : static_cast<float>(double(value - low) / double(high - low)));
    }
    float NextFraction() override {
        ++draws_;
        if (pinned_.empty()) return seeded_.NextFraction();
        const float next = pinned_.front();
        pinned_.pop_front();
        return next;
    }
    std::size_t Pinned() const { return pinned_.size(); }
    int draws() const { return draws_; }

private:
    SeededRandom seeded_;
    std::deque<float> pinned_;
    int draws_ = 0;
};

inline void LoadFixtureTables(clsMngKingdom& kingdom) {
    kingdom.SetData(1, FixtureTable("01-construct.txt"));
    kingdom.SetData(3, FixtureTable("03-land.txt"));
    kingdom.SetData(8, FixtureTable("08-area.txt"));
    kingdom.SetData(13, FixtureTable("13-quest.txt"));
    kingdom.SetData(16, FixtureTable("16-areaitem.txt"));
    kingdom.SetData(17, FixtureTable("17-menu.txt"));
    kingdom.SetData(19, FixtureTable("19-constructimage.txt"));
    kingdom.SetData(22, FixtureTable("22-history.txt"));
}

class KingdomTest : public ::testing::Test {
protected:
    KingdomTest() {
        weekly.ClassInit(100, "weekly");
        weekly.SetData(10);
        LoadFixtureTables(kingdom);
        kingdom.Wire(people, items, battle, window, weekly);
        people.counters["rank"] = 0;
        items.goods = {{1, {"鉄鉱石", 0, 8}},  {2, {"銀鉱石", 0, 5}},  {8, {"果実", 0, 10}},
                       {12, {"小麦", 0, 10}},   {13, {"布", 1, 10}},     {24, {"魚", 0, 10}},
                       {25, {"乳", 0, 10}}};
        items.materials = {{1, {"鉄鉱石", true, 0}}, {2, {"銀鉱石", false, 1}}, {3, {"銅", true, 2}},
                           {4, {"金", false, 3}},    {5, {"石", true, 4}},      {6, {"木", true, 5}},
                           {7, {"粘土", true, 6}},   {8, {"果実", true, 7}},    {9, {"宝石", false, 8}}};
        items.item_names = {{5, "古い剣"}, {6, "銀の指輪"}, {7, "地図"}, {8, "薬草"}, {9, "貝殻"}};
    }

    // A new kingdom with the game random draws pinned from the seed.
    void NewKingdom() { kingdom.DataInit(); }

    // Places a finished building of `type` in the capital with the given experience.
    int16_t FinishedCityBuilding(int16_t type, int32_t exp = 0) {
        const int16_t id = kingdom.NextConstructionID();
        EXPECT_TRUE(kingdom.ConstructionAsCity(90, type, 1));
        std::string message;
        EXPECT_TRUE(kingdom.ActionBuild(90, message));
        Building(id).GetExp(exp);
        return id;
    }
    // Places a finished building of `type` on a tile.
    int16_t FinishedTileBuilding(int16_t area, int16_t row, int16_t col, int16_t type, int32_t exp = 0) {
        const int16_t id = kingdom.NextConstructionID();
        EXPECT_TRUE(kingdom.ConstructionAsTile(area, row, col, 91, type, 1));
        std::string message;
        EXPECT_TRUE(kingdom.ActionBuild(91, message));
        Building(id).GetExp(exp);
        return id;
    }
    clsConstruction& Building(int16_t id) {
        return const_cast<clsConstruction&>(kingdom.Constructions().Item(IdKey(id)));
    }
    clsTile& Tile(int16_t area, int16_t row, int16_t col) {
        return const_cast<clsTile&>(kingdom.Tiles().Item("ID" + std::to_string(area) + ":" + std::to_string(row) + ":" +
                                                         std::to_string(col)));
    }

    PinnedRandom random{7};
    SeededRandom pool{11};
    test::SettingsFile settings;
    FakePeople people;
    FakeItems items;
    FakeBattle battle;
    FakeMainWindow window;
    clsHiddenData weekly{pool};
    clsMngKingdom kingdom{random, pool, settings};
};

}  // namespace ruvo::test
