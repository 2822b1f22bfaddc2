/*
 * Tests single records on their own: a formation line of 24 comma-separated fields and a monster
 * line of seven, each loaded by SetData with a line number. The formation tests cover the detail
 * lookup by kind, the grid row with its fitness mark and requirement text, opening and closing,
 * the open flag's Boolean forms and which field a refused line names; the monster tests cover the
 * fields, the picture-name check and refusals.
 */
#include <gtest/gtest.h>

#include "battle/line_record.h"
#include "battle/monster_record.h"
#include "foundation/errors.h"

namespace ruvo {
namespace {

// ID,LineName,Offense,Defense,Cost,Soldier, fitness on land types 1-8, five thresholds, Dead,
// Status,Condition,ImageCol,OpenFLG.
constexpr const char* kLine = "4,鶴翼陣,18,16,30,10,1,2,3,4,0,5,-1,2,80,1,30,2,3,16,2,12,3,False";

clsLine Formation(const std::string& text = kLine) {
    clsLine line;
    line.SetData(text, 1);
    return line;
}

TEST(FormationRecord, DetailByKind) {
    const clsLine line = Formation();
    struct Case { int16_t kind; int32_t data; int32_t result; };
    // Kinds 1 to 4 give Offense, Defense, Cost and Soldier; kind 5 gives the fitness on land type
    // 1 to 8 and 0 outside that range; kinds 6 to 10 give the five thresholds and 11 gives Dead;
    // any other kind gives 0.
    const Case cases[] = {
        {1, 0, 18}, {2, 0, 16}, {3, 0, 30}, {4, 0, 10},
        {5, 1, 1}, {5, 2, 2}, {5, 3, 3}, {5, 4, 4}, {5, 5, 0}, {5, 6, 5}, {5, 7, -1}, {5, 8, 2},
        {5, 0, 0}, {5, 9, 0}, {5, -1, 0},
        {6, 0, 80}, {7, 0, 1}, {8, 0, 30}, {9, 0, 2}, {10, 0, 3}, {11, 0, 16},
        {0, 3, 0}, {12, 3, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.GetLineDetail(c.kind, c.data), c.result) << "kind " << c.kind << " data " << c.data;
    }
    EXPECT_EQ(line.PropStatus(), 2);
    EXPECT_EQ(line.PropCondition(), 12);
    EXPECT_EQ(line.PropImageCol(), 3);
    EXPECT_FALSE(line.PropOpenFLG());
}

TEST(FormationRecord, RowShowsFitnessMarksAndRequirement) {
    const clsLine line = Formation();
    // Fitness 1, 2, 3, 4 are marked; 0, 5 and negative fitness get the star, never an empty cell.
    const char* marks[] = {"×", "△", "○", "◎", "☆", "☆", "☆", "△"};
    for (int16_t land = 1; land <= 8; ++land) {
        const clsGetGridData row = line.GetLineData(land);
        EXPECT_EQ(row.Cols(), 6);
        EXPECT_EQ(row.Data(5), marks[land - 1]) << "land " << land;
    }
    const clsGetGridData row = line.GetLineData(1);
    // The cells are the name, four numbers, the mark for the chosen land and the requirement;
    // status 2 with condition 12 names one status at level 12.
    EXPECT_EQ(row.OutputData("|"), "鶴翼陣|18|16|30|10|×|統率のレベルが12以上");
}

TEST(FormationRecord, RequirementText) {
    struct Case { int32_t status; int16_t condition; const char* text; };
    // Status is a bit set: values 1 to 32 each name one of six statuses, listed in bit order; 64
    // and higher bits are ignored, and with no named bit anyone may use the formation.
    const Case cases[] = {
        {0, 30, "誰でも使用可能"},
        {64, 30, "誰でも使用可能"},              // bit 7 names no status
        {1 << 20, 30, "誰でも使用可能"},
        {3, 30, "体力、統率のレベルが30以上"},
        {5, 20, "体力、武力のレベルが20以上"},
        {32, 5, "運のレベルが5以上"},
        {63 | 64, 25, "体力、統率、武力、論理、魅力、運のレベルが25以上"},
    };
    for (const Case& c : cases) {
        // Status and condition are fields 20 and 21 of an otherwise fixed open line.
        const std::string text = "1,陣,1,1,1,0,1,1,1,1,1,1,1,1,0,0,0,0,0,20," + std::to_string(c.status) + "," +
                                 std::to_string(c.condition) + ",0,True";
        EXPECT_EQ(Formation(text).GetLineData(1).Data(6), c.text) << "status " << c.status;
    }
}

TEST(FormationRecord, OpeningAndClosing) {
    clsLine line = Formation();
    // Init closes the formation and GetInitLine opens it; a second GetInitLine keeps it open.
    line.Init();
    EXPECT_FALSE(line.PropOpenFLG());
    line.GetInitLine();
    EXPECT_TRUE(line.PropOpenFLG());
    line.GetInitLine();
    EXPECT_TRUE(line.PropOpenFLG());
    line.Init();
    EXPECT_FALSE(line.PropOpenFLG());
}

TEST(FormationRecord, OpenFlagReadsAsBoolean) {
    struct Case { const char* text; bool open; };
    // Besides True and False in any case, numbers are read as Booleans: -1 is open and 0 closed.
    for (const Case c : {Case{"True", true}, Case{"false", false}, Case{"-1", true}, Case{"0", false}}) {
        EXPECT_EQ(Formation(std::string("1,陣,1,1,1,0,1,1,1,1,1,1,1,1,0,0,0,0,0,20,0,0,0,") + c.text).PropOpenFLG(),
                  c.open)
            << c.text;
    }
}

// The line with field `index` replaced.
std::string WithField(std::string line, int index, const std::string& value) {
    // The index counts from 0; the last field has no comma after it and is replaced to the end of
    // the line.
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = line.find(',', start) + 1;
    const std::size_t end = line.find(',', start);
    return line.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

TEST(FormationRecord, LineThatDoesNotLoadNamesTheField) {
    struct Case { std::string text; const char* field; };
    // Each case breaks one field; a line with fewer or more than 24 fields is reported as "line",
    // and ID 70000 and ImageCol 13 are refused like the bad numbers.
    const Case cases[] = {
        {WithField(kLine, 3, "0"), "Defense"},
        {WithField(kLine, 3, "-2"), "Defense"},
        {WithField(kLine, 2, "-1"), "Offense"},
        {WithField(kLine, 2, "x"), "Offense"},
        {WithField(kLine, 16, "40000"), "Spear"},
        {WithField(kLine, 14, "-1"), "LineLaboratory"},
        {WithField(kLine, 22, "13"), "ImageCol"},
        {WithField(kLine, 23, "yes"), "OpenFLG"},
        {WithField(kLine, 0, "70000"), "ID"},
        {"4,鶴翼陣,18,16", "line"},
        {std::string(kLine) + ",1", "line"},
    };
    for (const Case& c : cases) {
        clsLine line;
        try {
            line.SetData(c.text, 7);
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const TableError& error) {
            // The error carries table 5, the line number given to SetData, and a field name that
            // need only contain the expected text.
            EXPECT_EQ(error.table(), 5);
            EXPECT_EQ(error.line(), 7);
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(MonsterRecord, LoadsItsSevenFields) {
    clsMonster monster;
    // Fields in order: ID, name, rank, offense, defense, speed, drop item.
    monster.SetData("7,赤龍,12,50,40,3,9", 1);
    EXPECT_EQ(monster.PropID(), 7);
    EXPECT_EQ(monster.PropMonsterName(), "赤龍");
    EXPECT_EQ(monster.PropRank(), 12);
    EXPECT_EQ(monster.PropOffense(), 50);
    EXPECT_EQ(monster.PropDefense(), 40);
    EXPECT_EQ(monster.PropSpeed(), 3);
    EXPECT_EQ(monster.PropDropItem(), 9);
}

TEST(MonsterRecord, EveryMonsterNeedsItsPicture) {
    // Names must match exactly: an extra letter or an empty name fails.
    for (const char* name : {"ケンタウロス", "スライム", "ミドガルズオルム", "黒龍", "赤龍"}) {
        EXPECT_TRUE(IsMonsterPictureName(name)) << name;
    }
    for (const char* name : {"背景陸", "スクロール", "スライムX", "", "陣形一覧"}) {
        EXPECT_FALSE(IsMonsterPictureName(name)) << name;
    }
}

TEST(MonsterRecord, LineThatDoesNotLoadNamesTheField) {
    struct Case { const char* text; const char* field; };
    // Each line breaks one field; monster errors carry table 9 and the line number 3 given to
    // SetData.
    const Case cases[] = {
        {"1,スライム,1,8,0,1,0", "Defense"},
        {"1,スライム,-1,8,6,1,0", "Rank"},
        {"1,スライム,1,-8,6,1,0", "Offense"},
        {"1,ドラゴン,1,8,6,1,0", "MonsterName"},
        {"1,スライム,1,8,6,1", "line"},
        {"1,スライム,1,8,6,1,0,0", "line"},
        {"1,スライム,1,8,6,1,a", "DropItem"},
    };
    for (const Case& c : cases) {
        clsMonster monster;
        try {
            monster.SetData(c.text, 3);
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const TableError& error) {
            EXPECT_EQ(error.table(), 9);
            EXPECT_EQ(error.line(), 3);
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace ruvo
