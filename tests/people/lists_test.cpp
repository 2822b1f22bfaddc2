// The rows of the people lists.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

class ListsTest : public PeopleTest {
protected:
    void SetUp() override { NewGame(); }
    // The people list puts the name in column 0; the other lists put it in column 1.
    std::vector<std::string> Names(std::string_view list, bool exist_player = false) {
        std::vector<std::string> names;
        for (const clsGetGridData& row : people.GetTalentList(list, exist_player)) names.push_back(row.Data(list == "人物一覧" ? 0 : 1));
        return names;
    }
};

TEST_F(ListsTest, PlayerAloneInThePeopleList) {
    const std::vector<clsGetGridData> rows = people.GetTalentList("人物一覧", false);
    ASSERT_EQ(rows.size(), 1u);
    const clsGetGridData& row = rows[0];
    const char* cells[] = {"ルヴォ", "兵士", "20", "0", "5", "6", "7", "2", "3", "×", "×", "未行動"};
    // Cols reports the last column index, so the row holds 12 cells, 0 through 11.
    EXPECT_EQ(row.Cols(), 11);
    for (int16_t i = 0; i <= 11; ++i) EXPECT_EQ(row.Data(i), cells[i]) << i;
    EXPECT_EQ(row.Value(4), 0);
}

TEST_F(ListsTest, RowsByList) {
    people.AddTalent(1);
    people.AddTalent(2);
    people.AddAppearHuman(3);
    people.AddHumanEffect(2, 1);
    people.AddHumanEffect(2, 2);
    kingdom.year = 3;
    kingdom.affluence_cost = 2;
    // This draw is consumed by the AddAction below.
    random.Draw(5, 1, 25);
    // Sends アラン on action 4, shown as 建設(3) in the last column, which keeps him out of the search,
    // recruiting and gift lists below.
    people.AddAction(1, 4, "14:3");

    const std::vector<clsGetGridData> all = people.GetTalentList("人物一覧", false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].Data(11), "建設(3)");
    EXPECT_EQ(all[1].Data(3), "40");  // 兵士 pay 20 x 2
    // Age moves with the kingdom year: 20 at the start becomes 22 in year 3.
    EXPECT_EQ(all[1].Data(2), "22");  // 20 + 3 - 1
    // ベティ carries effects 1 and 2, shown as ○ in columns 9 and 10.
    EXPECT_EQ(all[2].Data(9), "○");
    EXPECT_EQ(all[2].Data(10), "○");
    EXPECT_EQ(all[3].Data(0), "カール");
    EXPECT_EQ(all[3].Data(11), "在野");

    EXPECT_EQ(Names("捜索"), (std::vector<std::string>{"ルヴォ", "ベティ"}));
    // With exist_player true the dismiss list holds only ベティ, not the player.
    EXPECT_EQ(Names("解雇", true), (std::vector<std::string>{"ベティ"}));
    EXPECT_EQ(Names("登用"), (std::vector<std::string>{"ルヴォ", "ベティ"}));
    EXPECT_EQ(Names("贈物人物"), (std::vector<std::string>{"ルヴォ", "ベティ"}));

    const clsGetGridData search = people.GetTalentList("捜索", false)[1];  // ベティ: logic first
    const char* search_cells[] = {"0", "ベティ", "商人", "27", "4", "2", "3", "1", "8", "2"};
    // Search rows put 0 before the name and end at column 9.
    EXPECT_EQ(search.Cols(), 9);
    for (int16_t i = 0; i <= 9; ++i) EXPECT_EQ(search.Data(i), search_cells[i]) << i;

    const clsGetGridData dismiss = people.GetTalentList("解雇", true)[0];
    // Pay in column 4 is ベティ's 25 times the affluence cost 2.
    const char* dismiss_cells[] = {"0", "ベティ", "商人", "27", "50", "2", "3", "1", "4", "8", "○", "○", "2"};
    EXPECT_EQ(dismiss.Cols(), 12);
    for (int16_t i = 0; i <= 12; ++i) EXPECT_EQ(dismiss.Data(i), dismiss_cells[i]) << i;

    const clsGetGridData build = people.GetTalentList("建設人物", false)[1];  // power first
    EXPECT_EQ(build.Data(4), "1");
    EXPECT_EQ(build.Data(11), "2");
    const clsGetGridData gift = people.GetTalentList("贈物人物", false)[1];
    EXPECT_EQ(gift.Cols(), 6);
    EXPECT_EQ(gift.Data(6), "2");
    // An unknown list name still yields one row, whose last column index is 0.
    EXPECT_EQ(people.GetTalentList("なにか", false)[0].Cols(), 0);
}

TEST_F(ListsTest, ExploringTalentsAreOnlyInThePeopleList) {
    people.AddTalent(1);
    random.Draw(5, 1, 25);
    // Action 3 makes アラン an explorer; he is still counted in the people list but is absent from
    // every other list checked below.
    people.AddAction(1, 3, "2:3:4");
    std::vector<std::string> everyone = Names("人物一覧");
    EXPECT_EQ(everyone.size(), 2u);
    for (const std::string_view list : {"贈物人物", "捜索", "登用", "建設人物", "編成"}) {
        EXPECT_EQ(Names(list), std::vector<std::string>{"ルヴォ"}) << list;
    }
}

TEST_F(ListsTest, AgeFromAppearYear) {
    // ゲルダ is appended to the person table, so the new game below scripts six person luck draws
    // instead of five.
    people.SetData(7, FixtureTable("07-persons.txt") + "6,ゲルダ,11,2,20,60,2,2,2,2,2,5,0,0,0");
    NewGame("兵士", "ルヴォ", {}, 10, {1, 2, 3, 4, 5, 6});
    people.AddAppearHuman(6);
    kingdom.year = 3;
    // The recruit list and the people list give the same age, 20 in year 3 and 22 in year 5, one
    // more per year.
    EXPECT_EQ(people.GetAppearHumanList("登用対象")[0].Data(3), "20");
    kingdom.year = 5;
    EXPECT_EQ(people.GetAppearHumanList("登用対象")[0].Data(3), "22");
    EXPECT_EQ(people.GetTalentList("人物一覧", false)[1].Data(2), "22");
}

}  // namespace
}  // namespace ruvo::test
