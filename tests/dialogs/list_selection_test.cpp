// The rows and the grid layout of every word of the single-grid list, read from the real managers:
// which records each list holds (by a key cell), its execute caption, whether several rows may be
// checked, the rows shown at once and the list name of its columns.

#include "dialogs/list_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/list_fixture.h"

namespace ruvo::dialogs_test {
namespace {

struct SelectionCase {
    std::string word;
    int16_t key_cell;               // the cell that names each row
    std::vector<std::string> keys;  // the rows, by that cell, in order
    std::string caption;
    bool multi_select;
    int16_t visible_rows;
    std::string grid_name;
};

std::ostream& operator<<(std::ostream& out, const SelectionCase& c) { return out << c.word; }

class ListSelectionTest : public ListFixture, public ::testing::WithParamInterface<SelectionCase> {};

std::vector<std::string> Keys(const std::vector<clsGetGridData>& rows, int16_t cell) {
    std::vector<std::string> keys;
    for (const clsGetGridData& row : rows) keys.push_back(row.Data(cell));
    return keys;
}

TEST_P(ListSelectionTest, EachWordTakesItsRowsAndItsGridLayout) {
    const SelectionCase& c = GetParam();
    const ListSelection selection = GetListData(Session(), c.word);
    EXPECT_EQ(Keys(selection.rows, c.key_cell), c.keys);
    EXPECT_EQ(selection.caption, c.caption);
    EXPECT_EQ(selection.multi_select, c.multi_select);
    EXPECT_EQ(selection.visible_rows, c.visible_rows);
    EXPECT_EQ(selection.grid_name, c.grid_name);
}

// The player アレン is person 0; トマス (3) is searching; 槍術道場 is not finished.
INSTANTIATE_TEST_SUITE_P(
    Words, ListSelectionTest,
    ::testing::Values(
        SelectionCase{"人物一覧", 0, {"アレン", "アラン", "ミーナ", "トマス"}, "戻る", false, 22, "人物一覧"},
        SelectionCase{"捜索", 9, {"0", "1", "2"}, "捜索", false, 22, "捜索"},
        SelectionCase{"投入", 1, {"薬草", "古い包帯"}, "投入", true, 16, "投入"},
        SelectionCase{"建物一覧", 0, {"剣術道場", "煉瓦工房", "槍術道場"}, "戻る", false, 22, "建物一覧"},
        SelectionCase{"アイテム一覧", 0, {"薬草", "古い包帯", "古びた剣"}, "戻る", false, 22, "アイテム一覧"},
        SelectionCase{"解体", 1, {"剣術道場", "煉瓦工房"}, "解体", true, 16, "建物選択"},
        SelectionCase{"投資", 1, {"剣術道場", "煉瓦工房"}, "投資", true, 16, "建物選択"},
        SelectionCase{"売却", 1, {"薬草", "古い包帯", "古びた剣"}, "売却", true, 16, "売却"},
        SelectionCase{"納品", 1, {"薬草", "古い包帯", "古びた剣"}, "納品", true, 16, "納品"},
        SelectionCase{"解雇", 12, {"1", "2"}, "解雇", true, 22, "解雇"},
        SelectionCase{"募兵", 11, {"0", "1", "2"}, "募兵", false, 22, "登用"},
        SelectionCase{"編成", 0, {}, "戻る", false, 22, "編成"}));

TEST_F(ListSelectionTest, TheBuildableTypesAndTheStoreUseTheirOwnRowCounts) {
    const ListSelection buildable = GetListData(Session(), "建設可能");
    EXPECT_FALSE(buildable.rows.empty());
    EXPECT_EQ(buildable.caption, "戻る");
    EXPECT_EQ(buildable.visible_rows, 16);
    EXPECT_EQ(buildable.grid_name, "建設可能");

    const ListSelection store = GetListData(Session(), "倉庫一覧");
    EXPECT_FALSE(store.rows.empty());
    EXPECT_EQ(store.visible_rows, 23);
    EXPECT_EQ(store.grid_name, "倉庫一覧");
}

TEST_F(ListSelectionTest, MercenariesAtTheCapListNoOne) {
    clsMngHuman& people = Session().People();
    people.DataSet("soldier", people.GetMaxSoldier() - 1, 1);
    EXPECT_EQ(GetListData(Session(), "募兵").rows.size(), 3u);
    people.DataSet("soldier", 1, 1);
    EXPECT_TRUE(GetListData(Session(), "募兵").rows.empty());
}

}  // namespace
}  // namespace ruvo::dialogs_test
