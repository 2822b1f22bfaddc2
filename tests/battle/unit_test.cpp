/*
 * Exercises clsUnit's derived combat values, its damage handling, its out-of-fight physical
 * changes and its semicolon-separated save text. Units are built with only the properties each
 * case needs. They are read back through the Prop accessors, GetOffense/GetDefense and
 * GetSaveData. The ChangePhysical callback is replaced by lambdas that record or count calls, so
 * tests can check both when it fires and what it receives.
 */
#include "contracts/unit.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors.h"

namespace ruvo {
namespace {

// Sets only physical and power; every other property keeps whatever a default-constructed clsUnit
// holds.
clsUnit UnitAt(int16_t physical, int16_t power = 0) {
    clsUnit unit;
    unit.PropPhysical(physical);
    unit.PropPower(power);
    return unit;
}

TEST(Unit, EffectiveOffenseAndDefenseGrowWithPhysical) {
    struct Case { int16_t physical; double offense; double defense; };
    // The expected values fit base times (1 + physical / 100): physical 50 gives 30 × 1.5 = 45
    // offense and 25 × 1.5 = 37.5 defense, and physical 1 gives 30.3 and 25.25.
    for (const Case c : {Case{100, 60, 50}, Case{50, 45, 37.5}, Case{0, 30, 25}, Case{1, 30.3, 25.25}}) {
        clsUnit unit = UnitAt(c.physical);
        unit.PropOffense(30);
        unit.PropDefense(25);
        EXPECT_DOUBLE_EQ(unit.GetOffense(), c.offense) << "physical " << c.physical;
        EXPECT_DOUBLE_EQ(unit.GetDefense(), c.defense) << "physical " << c.physical;
    }
}

TEST(Unit, DamageFloorsAtZeroAndRaisesChangePhysical) {
    struct Case { int16_t physical; int16_t damage; int16_t left; };
    // The case of 20 hurt by 25 would reach -5 and is held at 0; a damage of 0 still raises the
    // event once, with physical unchanged.
    for (const Case c : {Case{20, 25, 0}, Case{100, 20, 80}, Case{7, 7, 0}, Case{50, 0, 50}}) {
        clsUnit unit = UnitAt(c.physical);
        std::vector<std::pair<int16_t, int16_t>> raised;
        // The listener receives the physical left after the hit, not the value before it, together
        // with the damage asked for.
        unit.ChangePhysical = [&](int16_t& physical, int16_t& damage) { raised.emplace_back(physical, damage); };
        unit.Damage(c.damage);
        EXPECT_EQ(unit.PropPhysical(), c.left);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], std::make_pair(c.left, c.damage));
    }
}

// With ChangePhysical left unset, Damage must still subtract without calling anything: 30 − 12 =
// 18.
TEST(Unit, DamageWithoutListenerOnlyLowersPhysical) {
    clsUnit unit = UnitAt(30);
    unit.Damage(12);
    EXPECT_EQ(unit.PropPhysical(), 18);
}

TEST(Unit, EventDamageKeepsPhysicalInBoundsAndJudgesWeakParties) {
    struct Case { int16_t physical; int16_t power; int16_t change; int16_t seed; int16_t left; bool finished; };
    const Case cases[] = {
        {90, 10, 20, 25, 100, false},   // healing stops at 100
        {5, 10, -5, 1, 0, true},        // at 0 the party is finished whatever the seed
        {5, 10, -5, 25, 0, true},
        {60, 0, -20, 25, 40, false},    // 40 and more is never finished
        {45, 10, -10, 1, 35, false},    // t = 35: at 35 it holds
        {30, 10, -10, 14, 20, true},    // gap 15 beats seeds up to 14
        {30, 10, -10, 15, 20, false},   // ... and no seed from 15
        {30, 10, -10, 25, 20, false},
        {10, 44, -9, 1, 1, false},      // power 44 (t = 1): 1 to 39 all hold
        {39, 50, 0, 1, 39, false},      // power above 44 (t below 1) likewise
        {10, 0, -32768, 1, 0, true},    // a huge hurt cannot wrap around
        {90, 0, 32767, 1, 100, false},  // nor a huge heal
    };
    for (const Case& c : cases) {
        clsUnit unit = UnitAt(c.physical, c.power);
        int raised = 0;
        // Counts listener calls; EventDamage with false as its last argument is expected never to
        // call it, even when physical changes.
        unit.ChangePhysical = [&](int16_t&, int16_t&) { ++raised; };
        // The return value says whether the party is finished, judged on the physical left after
        // it is held to 0 to 100.
        EXPECT_EQ(unit.EventDamage(c.change, c.seed, false), c.finished)
            << "physical " << c.physical << " power " << c.power << " change " << c.change << " seed " << c.seed;
        EXPECT_EQ(unit.PropPhysical(), c.left);
        EXPECT_EQ(raised, 0) << "no hit is shown outside a fight";
    }
}

clsUnit ExampleParty() {
    clsUnit unit;
    unit.PropID(3);
    unit.PropOffense(30);
    unit.PropDefense(25);
    unit.PropPhysical(100);
    unit.PropSpeed(4);
    unit.PropPower(12);
    unit.PropCommand(9);
    unit.PropLogic(0);
    unit.propUnitName("X");
    unit.PropLineID(2);
    unit.PropCost(45);
    return unit;
}

TEST(Unit, SaveTextBothWays) {
    // Fields run in the order ID, offense, defense, physical, speed, power, command, logic, name,
    // line ID, cost, joined by semicolons with no trailing separator.
    const clsUnit party = ExampleParty();
    EXPECT_EQ(party.GetSaveData(), "3;30;25;100;4;12;9;0;X;2;45");

    clsUnit read;
    // Set before reading so the check below shows that SetSaveData clears the monster flag rather
    // than leaving it.
    read.propIsMonster(true);
    read.SetSaveData("3;30;25;100;4;12;9;0;X;2;45");
    EXPECT_EQ(read.GetSaveData(), "3;30;25;100;4;12;9;0;X;2;45");
    EXPECT_FALSE(read.propIsMonster()) << "only parties are saved";

    clsUnit negative;
    // Negative numbers and a non-ASCII name are read back exactly as written.
    negative.SetSaveData("-1;0;0;-5;0;0;0;0;名前;0;0");
    EXPECT_EQ(negative.PropID(), -1);
    EXPECT_EQ(negative.PropPhysical(), -5);
    EXPECT_EQ(negative.propUnitName(), "名前");
}

TEST(Unit, DamagedSaveTextIsRefusedAndChangesNothing) {
    const char* damaged[] = {
        "3;30;25;100;4;12;9;0;X;2",          // ten fields
        "3;30;25;100;4;12;9;0;X;2;45;",      // twelve
        "3;30;25;100;4;12;9;0;X;2;4x",       // not a number
        "3;30;25;100;4;12;9;0;X;2;40000",    // beyond 16 bits
        "3;30;25; 100;4;12;9;0;X;2;45",      // spaces are not numbers
        "",
    };
    // Each damaged text must throw GameError and leave every field as ExampleParty set it, so a
    // partial parse must not leave changed fields behind.
    for (const char* text : damaged) {
        clsUnit unit = ExampleParty();
        EXPECT_THROW(unit.SetSaveData(text), GameError) << text;
        EXPECT_EQ(unit.GetSaveData(), "3;30;25;100;4;12;9;0;X;2;45") << text;
    }
}

TEST(Unit, NameThatWouldBreakTheSaveIsWrittenSafely) {
    clsUnit unit = ExampleParty();
    // Semicolon, colon, slash and comma in a name are each replaced by ・ when saving, so the text
    // still splits into eleven fields and reads back to the replaced name.
    unit.propUnitName("a;b:c/d,e");
    EXPECT_EQ(unit.GetSaveData(), "3;30;25;100;4;12;9;0;a・b・c・d・e;2;45");
    clsUnit read;
    read.SetSaveData(unit.GetSaveData());
    EXPECT_EQ(read.propUnitName(), "a・b・c・d・e");
}

}  // namespace
}  // namespace ruvo
