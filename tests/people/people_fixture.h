#pragma once
// A people manager on the small fixture tables of tests/people/data, wired to fakes, with a
// queued random source for the game's draws and a seeded one for the stores' pools.

#include <gtest/gtest.h>

#include <string>

#include "fake_battle.h"
#include "fake_items.h"
#include "fake_kingdom.h"
#include "fake_main_window.h"
#include "people/mng_human.h"
#include "platform/clock.h"
#include "support/settings_file.h"
#include "queue_random.h"
#include "support/fixture_table.h"

namespace ruvo::test {

inline void LoadFixtureTables(clsMngHuman& people) {
    people.SetData(7, FixtureTable("07-persons.txt"));
    people.SetData(10, FixtureTable("10-occupations.txt"));
    people.SetData(14, FixtureTable("14-proposals.txt"));
    people.SetData(15, FixtureTable("15-ranks.txt"));
    people.SetData(18, FixtureTable("18-origins.txt"));
    people.SetData(20, FixtureTable("20-compatibility.txt"));
}

class PeopleTest : public ::testing::Test {
protected:
    PeopleTest() : weekly(pool), battle(weekly), people(random, pool, ini, clock) {
        weekly.ClassInit(100, "weekly");
        weekly.SetData(10);
        people.Wire(kingdom, items, battle, main_window, main_window, weekly);
        LoadFixtureTables(people);
    }

    // A new game as the new-game screen starts it, with every draw scripted: the five table
    // persons' luck (r), then the player's luck.
    void NewGame(std::string_view origin = "兵士", std::string_view name = "ルヴォ",
                 std::array<int16_t, 6> bonus = {}, int player_luck = 10,
                 std::vector<int> person_luck = {5, 6, 7, 8, 9}) {
        for (const int r : person_luck) random.Draw(r, 1, 25);
        random.Draw(player_luck, 10, 25);
        people.DataInit(origin, name, bonus);
        ASSERT_EQ(random.Pending(), 0u);
        ASSERT_EQ(random.Overdrawn(), 0);
    }

    // Scripts HumanGetExp for an occupation aptitude of g: no aptitude bonus, then the luck
    // roll `luck_draw` (no bonus when it is at least twice the luck level).
    void NoBonusExp(int luck_draw = 100) {
        random.Draw(100, 0, 100);  // r = 100 is above 10 g for every aptitude g up to 5
        random.Draw(luck_draw, 0, 100);
    }

    const clsHuman& Person(int16_t id) const { return people.Persons().Item(IdKey(id)); }
    const clsActiveHuman& Talent(int16_t id) const { return people.Talents().Item(IdKey(id)); }

    QueueRandom random;
    SeededRandom pool{12345};
    clsHiddenData weekly;
    test::SettingsFile ini;
    platform::VirtualClock clock;
    FakeKingdom kingdom;
    FakeItems items;
    FakeBattle battle;
    FakeMainWindow main_window;
    clsMngHuman people;
};

}  // namespace ruvo::test
