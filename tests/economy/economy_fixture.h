#pragma once
// A small economy for the tests: the fixture tables of tests/economy/data loaded into an item
// manager wired to fakes of the kingdom, the people and the main window, and a new game started.

#include <gtest/gtest.h>

#include <string>

#include "economy/fake_kingdom.h"
#include "economy/fake_main_window.h"
#include "economy/fake_people.h"
#include "economy/mng_item.h"
#include "foundation/app_title.h"
#include "foundation/hidden_data.h"
#include "foundation/random_source.h"
#include "support/fixture_table.h"

namespace ruvo::test {

inline void LoadFixtureTables(clsMngItem& item) {
    item.SetData(0, FixtureTable("00-technologies.txt"));
    item.SetData(2, FixtureTable("02-goods.txt"));
    item.SetData(4, FixtureTable("04-materials.txt"));
    item.SetData(6, FixtureTable("06-items.txt"));
    item.SetData(11, FixtureTable("11-culture-rewards.txt"));
    item.SetData(12, FixtureTable("12-contribution-rewards.txt"));
    item.SetData(21, FixtureTable("21-goods-attributes.txt"));
}

// An item manager with the fixture tables, wired to fakes of its neighbours; no game started yet,
// as at the title screen.
struct EconomyWorld {
    EconomyWorld() {
        weekly.ClassInit(100, kApplicationTitle);
        LoadFixtureTables(item);
        item.Wire(kingdom, people, window, weekly);
    }

    SeededRandom pool{20261212};
    ScriptedRandom game{0.5f};
    clsHiddenData weekly{pool};
    FakeKingdom kingdom;
    FakePeople people;
    FakeMainWindow window;
    clsMngItem item{game, pool};
};

class EconomyTest : public ::testing::Test, protected EconomyWorld {
protected:
    EconomyTest() { NewGame("孤児"); }

    // A new game for that origin; the fakes forget what the set-up told them.
    void NewGame(const std::string& origin) {
        people.occupation = origin;
        item.DataInit(origin);
        people.improvements_raised.clear();
        window.discovered.clear();
        kingdom.opened_for_tech.clear();
    }

    const clsProduce& Goods(int16_t id) const { return item.ProduceRecords().Item(IdKey(id)); }
    const clsTechnology& Tech(int16_t id) const { return item.TechnologyRecords().Item(IdKey(id)); }

    // Sets the stock of a goods kind to exactly `stock`.
    void SetStock(int16_t id, int32_t stock) {
        item.ProduceSub(id, Goods(id).GetStorage());
        item.ProduceAdd(id, stock);
    }
};

}  // namespace ruvo::test
