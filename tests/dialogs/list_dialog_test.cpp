// The single-grid list window opened by the dispatcher as the main menu opens it, driven by
// scripted clicks that reach its modal wait, against the real managers: what each word shows,
// its tips texts, when its execute label is offered, what executing does to the game, and that a
// "×" or a close of the window changes nothing.

#include "dialogs/list_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/list_fixture.h"
#include "dialogs/list_selection.h"
#include "platform/game_window.h"

namespace ruvo::dialogs_test {
namespace {

// The period slider at (120, 410), 300 x 25: its increase arrow is the right end.
constexpr Point kIncrease{50 + 120 + 300 - 8, 20 + 410 + 12};

// Two pictures count as the same when their pixel sequences compare equal.
bool Same(const platform::Surface& a, const platform::Surface& b) { return a.Pixels() == b.Pixels(); }

class ListDialogTest : public ListFixture {
protected:
    // Counts only backend calls equal to the whole string "PlayEx 1 50"; calls with other
    // arguments are not counted.
    int Coins() const {
        return static_cast<int>(std::count(sound_backend.calls.begin(), sound_backend.calls.end(), "PlayEx 1 50"));
    }
    int32_t Money() { return Session().People().DataGetAsLong("money"); }
    void SetMoney(int32_t money) {
        Session().People().DataSet("money", Money(), 3);
        Session().People().DataSet("money", money, 1);
    }
    // Clicks the points 100 ms apart from 100 ms on; answers the time after the last.
    uint32_t ClickAll(const std::vector<Point>& points) {
        // Three points are clicked at 100, 200 and 300 ms, and 400 is returned, a free time for
        // the next probe.
        uint32_t at = 100;
        for (const Point& point : points) {
            ClickAt(at, point);
            at += 100;
        }
        return at;
    }
    // Checks the rows, then executes: what the player does to act on them.
    void CheckAndExecute(const std::vector<int>& rows) {
        // The execute label is clicked 100 ms after the last checked row.
        std::vector<Point> clicks;
        for (const int row : rows) clicks.push_back(Row(row));
        clicks.push_back(kExcute);
        ClickAll(clicks);
    }
};

// ---- What SHOW opens ------------------------------------------------------------------------

class ListShowTest : public ListDialogTest, public ::testing::WithParamInterface<std::string> {};

// For each word the expected contents come from GetListData, the same source Show fills from; the
// probe at 50 ms runs before any click.
TEST_P(ListShowTest, TheDialogShowsTheWordsRowsCaptionAndGrid) {
    const std::string& word = GetParam();
    const ListSelection expected = GetListData(Session(), word);
    const auto rows = static_cast<int16_t>(expected.rows.size());
    ProbeAt(50, [&] {
        EXPECT_EQ(ListOverlays(), 1);
        EXPECT_EQ(Excute().Text(), expected.caption);
        EXPECT_EQ(Grid().MultiSelect(), expected.multi_select);
        // Rows answers the last row index; the shown rows are one more than the data rows, capped
        // at visible_rows.
        EXPECT_EQ(Grid().Rows(), rows - 1);
        EXPECT_EQ(Grid().Layout().ShownRows, std::min<int16_t>(expected.visible_rows, rows) + 1);
        EXPECT_EQ(Grid().Layout().DataCols + 1, headers.GetHeaderCols(expected.grid_name));
        EXPECT_EQ(Grid().GetData(0, 1), expected.rows.front().Data(1));
    });
    // The cross closes the dialog: Show answers true for a non-empty list, leaves no overlay and
    // raises no result.
    ClickAt(100, kCancel);
    EXPECT_TRUE(Show(word));
    EXPECT_EQ(ListOverlays(), 0);
    EXPECT_EQ(results, 0);
}

// Some words, such as 解体, 投資 and 募兵, are not list names; their columns come from the selection's
// grid_name.
INSTANTIATE_TEST_SUITE_P(Words, ListShowTest,
                         ::testing::Values("人物一覧", "捜索", "投入", "建物一覧", "建設可能", "倉庫一覧", "アイテム一覧",
                                           "解体", "投資", "売却", "納品", "解雇", "募兵"));

// empty turns the word's list into an empty one before Show.
struct EmptyCase {
    std::string word;
    std::function<void(GameSession&)> empty;
};

std::ostream& operator<<(std::ostream& out, const EmptyCase& c) { return out << c.word; }

class EmptyListTest : public ListDialogTest, public ::testing::WithParamInterface<EmptyCase> {};

// An empty list answers false at once: no child is added to the root and no result is raised.
TEST_P(EmptyListTest, AnEmptyListAnswersFalseAndOpensNothing) {
    GetParam().empty(Session());
    const std::size_t children = tree.Root().Children().size();
    EXPECT_FALSE(Show(GetParam().word));
    EXPECT_EQ(tree.Root().Children().size(), children);
    EXPECT_EQ(results, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Words, EmptyListTest,
    ::testing::Values(
        EmptyCase{"解雇", [](GameSession& s) { for (const int16_t id : {1, 2, 3}) s.People().RemoveTalent(id); }},
        EmptyCase{"募兵", [](GameSession& s) { s.People().DataSet("soldier", s.People().GetMaxSoldier(), 1); }},
        EmptyCase{"投入", [](GameSession& s) { s.Items().SelectTechClear(); }},
        EmptyCase{"解体", [](GameSession& s) {
                      // Column 6 of each 建物選択 row holds the building's number; pulling down every
                      // one leaves nothing to demolish.
                      for (const clsGetGridData& row : s.Kingdom().GetConstructionList("建物選択")) {
                          s.Kingdom().Pulldown(static_cast<int16_t>(std::stoi(row.Data(6))));
                      }
                  }},
        EmptyCase{"編成", [](GameSession&) {}}));

// ---- Tips -----------------------------------------------------------------------------------

struct TipsCase {
    // name also names the test instance through the generator below.
    std::string name;
    std::string word;
    std::vector<Point> clicks;
    std::function<void(GameSession&)> setup;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const TipsCase& c) { return out << c.name; }

class ListTipsTest : public ListDialogTest, public ::testing::WithParamInterface<TipsCase> {};

// blank is taken at 50 ms, before any click; after the last click the tips must equal blank with
// the case's text drawn on it by TipsWith.
TEST_P(ListTipsTest, CheckingRowsWritesTheWordsSummary) {
    const TipsCase& c = GetParam();
    if (c.setup) c.setup(Session());
    platform::Surface blank(1, 1);
    ProbeAt(50, [&] { blank = Tips(); });
    const uint32_t done = ClickAll(c.clicks);
    ProbeAt(done, [&] { EXPECT_TRUE(Same(Tips(), TipsWith(blank, c.text))); });
    ClickAt(done + 50, kCancel);
    EXPECT_TRUE(Show(c.word));
}

// Money 3000 and no contribution at the start; 薬草 20 エニス 2 pt research 10, 古い包帯 20 エニス
// 2 pt research 10, 古びた剣 60 エニス 5 pt; 農業 needs 30 research points.
INSTANTIATE_TEST_SUITE_P(
    Words, ListTipsTest,
    ::testing::Values(
        TipsCase{"Demolition", "解体", {Row(0), Row(1)}, nullptr, "2ヶ所の建物を解体します"},
        TipsCase{"DemolitionUnchecked", "解体", {Row(0), Row(1), Row(0)}, nullptr, "1ヶ所の建物を解体します"},
        TipsCase{"Investment", "投資", {Row(0), Row(1)}, nullptr,
                 "2ヶ所の建物に投資をします\r\n一週あたり1000エニス必要です\r\n1週間の投資には1000エニス必要です\r\n"
                 "資金は3000エニスです"},
        TipsCase{"InvestmentTwoWeeks", "投資", {kIncrease, Row(0)}, nullptr,
                 "1ヶ所の建物に投資をします\r\n一週あたり500エニス必要です\r\n2週間の投資には1000エニス必要です\r\n"
                 "資金は3000エニスです"},
        TipsCase{"InvestmentNothingChecked", "投資", {kIncrease, kIncrease}, nullptr,
                 "0ヶ所の建物に投資をします\r\n一週あたり0エニス必要です\r\n3週間の投資には0エニス必要です\r\n"
                 "資金は3000エニスです"},
        TipsCase{"Sale", "売却", {Row(0), Row(2)}, nullptr,
                 "2個のアイテムを売却します\r\n合計売却金額は80エニスです\r\n現在の資金3000エニス"},
        TipsCase{"Delivery", "納品", {Row(0), Row(2)}, nullptr,
                 "2個のアイテムを王国に納品します\r\n王国から貰える貢献の合計は7ptです\r\n現在0貢献pt"},
        TipsCase{"ResearchReached", "投入", {Row(0), Row(1)},
                 [](GameSession& s) { s.Items().TechnologyResearchAdd(10); },
                 "研究している[農業]の技術は10/30です\r\n2個のアイテムを投入します\r\n合計研究値は20ptです\r\n"
                 "ターン終了後、技術を獲得できます"},
        TipsCase{"ResearchOneShort", "投入", {Row(0), Row(1)},
                 [](GameSession& s) { s.Items().TechnologyResearchAdd(9); },
                 "研究している[農業]の技術は9/30です\r\n2個のアイテムを投入します\r\n合計研究値は20ptです\r\n"
                 "あと1pt足りません"},
        TipsCase{"DismissalHasNoTips", "解雇", {Row(0)}, nullptr, ""}),
    [](const ::testing::TestParamInfo<TipsCase>& info) { return info.param.name; });

TEST_F(ListDialogTest, HoveringABuildableTypeShowsItsTipAndLeavingErasesIt) {
    // Column 8, the hidden ID of 建設可能, holds the building type whose tip is expected.
    const std::string id = GetListData(Session(), "建設可能").rows.at(1).Data(8);
    const std::string tip = Session().Kingdom().GetConstructTips(static_cast<int16_t>(std::stoi(id)));
    ASSERT_FALSE(tip.empty());
    platform::Surface blank(1, 1);
    ProbeAt(50, [&] { blank = Tips(); });
    MoveAt(100, Row(1));
    ProbeAt(150, [&] { EXPECT_TRUE(Same(Tips(), TipsWith(blank, tip))); });
    // Moving out of the grid erases the hover tip, restoring the blank tips.
    MoveAt(200, kOutside);
    ProbeAt(250, [&] { EXPECT_TRUE(Same(Tips(), blank)); });
    ClickAt(300, kCancel);
    EXPECT_TRUE(Show("建設可能"));
}

// A checked-rows summary, unlike a hover tip, stays when the pointer leaves the grid.
TEST_F(ListDialogTest, LeavingTheGridKeepsTheSummaryOnTheWayToExecute) {
    platform::Surface blank(1, 1);
    ProbeAt(50, [&] { blank = Tips(); });
    ClickAt(100, Row(0));
    MoveAt(200, kOutside);
    ProbeAt(250, [&] { EXPECT_TRUE(Same(Tips(), TipsWith(blank, "1ヶ所の建物を解体します"))); });
    ClickAt(300, kCancel);
    EXPECT_TRUE(Show("解体"));
}

// ---- When the execute label is offered ------------------------------------------------------

class CheckedRowRuleTest : public ListDialogTest, public ::testing::WithParamInterface<std::string> {};

// For 捜索 and 募兵, execute follows the clicked row: checking row 0 offers it, clicking it again
// unchecks it and withdraws the offer.
TEST_P(CheckedRowRuleTest, ExecuteIsOfferedExactlyWhileTheClickedRowIsChecked) {
    ProbeAt(50, [&] { EXPECT_FALSE(Excute().Enable()); });
    ClickAt(100, Row(0));
    ProbeAt(150, [&] { EXPECT_TRUE(Excute().Enable()); });
    ClickAt(200, Row(0));
    ProbeAt(250, [&] { EXPECT_FALSE(Excute().Enable()); });
    ClickAt(300, Row(1));
    ProbeAt(350, [&] { EXPECT_TRUE(Excute().Enable()); });
    ClickAt(400, kCancel);
    EXPECT_TRUE(Show(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Words, CheckedRowRuleTest, ::testing::Values("捜索", "募兵"));

// checked rows, investment weeks and money, and whether execute should then be offered.
struct FundsCase {
    int checked;
    int32_t weeks;
    int32_t money;
    bool offered;
};

std::ostream& operator<<(std::ostream& out, const FundsCase& c) {
    return out << c.checked << " buildings, " << c.weeks << " weeks, " << c.money << " money";
}

class InvestmentFundsTest : public ListDialogTest, public ::testing::WithParamInterface<FundsCase> {};

// Execute is offered when money covers 500 per building per week: 3 buildings × 24 weeks × 500 =
// 36000 is offered and 35999 is not; 1 × 1 × 500 = 500 is offered and 499 is not; nothing checked
// is never offered.
TEST_P(InvestmentFundsTest, ExecuteIsOfferedWhenTheMoneyCoversEveryWeekOfEveryBuilding) {
    const FundsCase& c = GetParam();
    std::string report;
    // Another building is added and built before the dialog opens, so the cases can check three
    // rows.
    Session().Kingdom().ConstructionAsCity(900, 22, 1);
    Session().Kingdom().ActionBuild(900, report);
    SetMoney(c.money);
    ProbeAt(50, [&] { EXPECT_FALSE(Excute().Enable()); });
    std::vector<Point> clicks;
    for (int row = 0; row < c.checked; ++row) clicks.push_back(Row(row));
    const uint32_t done = ClickAll(clicks);
    // The weeks are set on the slider directly inside the probe rather than by arrow clicks.
    ProbeAt(done, [&] { Period().Value(c.weeks); });
    ProbeAt(done + 50, [&] { EXPECT_EQ(Excute().Enable(), c.offered); });
    ClickAt(done + 100, kCancel);
    EXPECT_TRUE(Show("投資"));
}

INSTANTIATE_TEST_SUITE_P(Cases, InvestmentFundsTest,
                         ::testing::Values(FundsCase{3, 24, 36000, true}, FundsCase{3, 24, 35999, false},
                                           FundsCase{0, 24, 1000000, false}, FundsCase{1, 1, 500, true},
                                           FundsCase{1, 1, 499, false}));

// ---- What executing does --------------------------------------------------------------------

TEST_F(ListDialogTest, DemolitionRemovesTheCheckedBuildings) {
    // Row 1 is the second building: only buildings[1] is removed, and demolition plays no coin.
    CheckAndExecute({1});
    EXPECT_TRUE(Show("解体"));
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(Session().Kingdom().Constructions().Contains(buildings[0]));
    EXPECT_FALSE(Session().Kingdom().Constructions().Contains(buildings[1]));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ListDialogTest, InvestmentAddsTheWeeksToEachBuildingAndChargesOnceWithOneCoin) {
    ClickAt(100, Row(0));
    ClickAt(200, Row(1));
    ProbeAt(250, [&] { Period().Value(3); });
    ClickAt(300, kExcute);
    EXPECT_TRUE(Show("投資"));
    // Two buildings × 3 weeks × 500 = 3000 is charged in one sum, with a single coin.
    EXPECT_EQ(Money(), 3000 - 3 * 2 * 500);
    for (const std::string& key : buildings) {
        EXPECT_EQ(Session().Kingdom().Constructions().Item(key).propInvestment(), 3);
    }
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(results, 1);
}

TEST_F(ListDialogTest, SellingTwoItemsAddsTheirMoneyOnceWithOneCoin) {
    // Rows 0 and 2 are 薬草 (20) and 古びた剣 (60); 古い包帯 stays.
    CheckAndExecute({0, 2});
    // Result comes once the sale is done, while the dialog still stands.
    at_result = [&] {
        EXPECT_EQ(Money(), 3000 + 20 + 60);
        EXPECT_EQ(ListOverlays(), 1);
    };
    EXPECT_TRUE(Show("売却"));
    EXPECT_EQ(Money(), 3000 + 20 + 60);
    EXPECT_EQ(Session().Items().GetItemCount(), 1);
    EXPECT_EQ(Session().Items().GetItemList("アイテム一覧").front().Data(0), "古い包帯");
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(results, 1);
}

TEST_F(ListDialogTest, ResearchGivesTheItemsResearchValuesToTheTechnology) {
    CheckAndExecute({0, 1});
    EXPECT_TRUE(Show("投入"));
    // 薬草 and 古い包帯 give 10 research each, 20 in all.
    EXPECT_EQ(Session().Items().GetSelectTechnologyValue(), 20);
    EXPECT_EQ(Session().Items().GetItemCount(), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ListDialogTest, DeliveryAddsTheItemsPointsToBothContributions) {
    CheckAndExecute({0, 2});
    EXPECT_TRUE(Show("納品"));
    // 薬草 2 pt + 古びた剣 5 pt = 7, added to both the current and the total contribution.
    EXPECT_EQ(Session().People().DataGetAsLong("curcontribution"), 7);
    EXPECT_EQ(Session().People().DataGetAsLong("totalcontribution"), 7);
    EXPECT_EQ(Session().Items().GetItemCount(), 1);
}

struct ActionCase {
    std::string word;
    int32_t action;
};

std::ostream& operator<<(std::ostream& out, const ActionCase& c) { return out << c.word; }

class PersonActionTest : public ListDialogTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PersonActionTest, TheCheckedPersonTakesTheAction) {
    // Only the checked person takes the word's action; persons 0 and 2 keep action 0.
    CheckAndExecute({1});  // アラン, person 1
    EXPECT_TRUE(Show(GetParam().word));
    EXPECT_EQ(Session().People().Talents().Item("ID1").PropAction(), GetParam().action);
    EXPECT_EQ(Session().People().Talents().Item("ID2").PropAction(), 0);
    EXPECT_EQ(Session().People().Talents().Item("ID0").PropAction(), 0);
    EXPECT_EQ(results, 1);
}

INSTANTIATE_TEST_SUITE_P(Words, PersonActionTest, ::testing::Values(ActionCase{"捜索", 1}, ActionCase{"募兵", 5}));

class DismissalTest : public ListDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(DismissalTest, ADismissedPersonIsGoneForGoodAndTakesThePayBackOnlyInWeekFour) {
    const int week = GetParam();
    // Setting the date to week - 1 makes GetWeek answer week, as the assertion checks.
    Session().Kingdom().DataSet("date", week - 1, 1);
    ASSERT_EQ(Session().Kingdom().GetWeek(), week);
    Session().People().DataSet("pay", 1000, 1);
    const int32_t cost = Session().People().GetTalentCost(1);
    ASSERT_GT(cost, 0);
    CheckAndExecute({0});  // アラン, person 1
    EXPECT_TRUE(Show("解雇"));
    // The person's cost is taken off the pay only in week 4. In every week the person leaves the
    // talents and is marked dead among the persons.
    EXPECT_EQ(Session().People().DataGetAsLong("pay"), week == 4 ? 1000 - cost : 1000);
    EXPECT_FALSE(Session().People().Talents().Contains("ID1"));
    EXPECT_TRUE(Session().People().Persons().Item("ID1").PropDead());
    EXPECT_TRUE(Session().People().Talents().Contains("ID2"));
}

INSTANTIATE_TEST_SUITE_P(Weeks, DismissalTest, ::testing::Values(1, 2, 3, 4));

class NothingCheckedTest : public ListDialogTest, public ::testing::WithParamInterface<std::string> {};

// Executing with nothing checked closes the dialog with one result and an unchanged save.
TEST_P(NothingCheckedTest, ExecutingWithNothingCheckedChangesNothingButRaisesResult) {
    const std::string before = Session().GetSaveBody();
    ClickAt(100, kExcute);
    EXPECT_TRUE(Show(GetParam()));
    EXPECT_EQ(Session().GetSaveBody(), before);
    EXPECT_EQ(results, 1);
    // Only the sale's label rings, as it always does.
    EXPECT_EQ(Coins(), GetParam() == "売却" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Words, NothingCheckedTest,
                         ::testing::Values("人物一覧", "建物一覧", "アイテム一覧", "倉庫一覧", "建設可能", "解体", "売却",
                                           "投入", "納品", "解雇"));

// ---- What changes nothing -------------------------------------------------------------------

class CancelTest : public ListDialogTest, public ::testing::WithParamInterface<std::string> {};

// Even with a row checked, the cross raises no result, plays no coin, leaves no overlay and keeps
// the save body as it was.
TEST_P(CancelTest, TheCrossGivesNoResultAndChangesNothing) {
    const std::string before = Session().GetSaveBody();
    ClickAt(100, Row(0));
    ClickAt(200, kCancel);
    EXPECT_TRUE(Show(GetParam()));
    EXPECT_EQ(Session().GetSaveBody(), before);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ListOverlays(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, CancelTest,
                         ::testing::Values("解体", "投資", "売却", "投入", "納品", "捜索", "募兵", "解雇"));

TEST_F(ListDialogTest, AWindowCloseDuringTheDialogChangesNothingAndLeavesNoOverlay) {
    const std::string before = Session().GetSaveBody();
    ClickAt(100, Row(0));
    // The AppQuit thrown by the probe passes out through Show; the dialog's unwinding leaves no
    // overlay and no modal overlay.
    ProbeAt(200, [] { throw platform::AppQuit{}; });
    EXPECT_THROW(Show("売却"), platform::AppQuit);
    EXPECT_EQ(ListOverlays(), 0);
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
    EXPECT_EQ(Session().GetSaveBody(), before);
    EXPECT_EQ(results, 0);

    // The next command opens a fresh dialog.
    ClickAt(100, kCancel);
    EXPECT_TRUE(Show("売却"));
}

// ---- The dialog on its own ------------------------------------------------------------------

// No gold (tips) pixel in the tips area: the gradient under it never has much red.
bool TipsBlank(const platform::Surface& tips) {
    // Tests the red channel, bits 16 to 23: a pixel above 200 there counts as tips text.
    return std::none_of(tips.Pixels().begin(), tips.Pixels().end(),
                        [](platform::Pixel p) { return ((p >> 16) & 0xFF) > 200; });
}

TEST_F(ListDialogTest, ThePeriodSlidersFirstValueBeforeTheGridIsFilledDrawsNothing) {
    // The dialog is built directly, without the dispatcher, so each step before the grid is filled
    // can be seen.
    frmList dialog(tree.Root(), context.services, Session());
    // Loading an empty row list is refused with logic_error.
    EXPECT_THROW(dialog.LoadData({}, false, 16, "建物選択"), std::logic_error);
    // Before any rows are loaded, the slider starts at 1 and its first value draws no tips and
    // offers no execute.
    dialog.ListShow("投資", "投資");
    EXPECT_EQ(Period().Value(), 1);
    EXPECT_TRUE(TipsBlank(Tips()));
    EXPECT_FALSE(Excute().Enable());

    const ListSelection selection = GetListData(Session(), "投資");
    dialog.LoadData(selection.rows, true, 16, "建物選択");
    // Once the grid is filled, a slider change draws the investment tips.
    Period().Value(2);
    EXPECT_FALSE(TipsBlank(Tips()));
}

// ---- Snapshots, written under the build folder to be looked at --------------------------------

class ListSnapshots : public ListDialogTest {
protected:
    // Writes the composed window as a PNG under dialog-shots, next to the game folder.
    void Save(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "dialog-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::SavePng(Composed(), (folder / (name + ".png")).string()));
    }
};

TEST_F(ListSnapshots, People) {
    ProbeAt(50, [&] { Save("list_people"); });
    // Executing 人物一覧 with nothing checked closes it, as in NothingCheckedTest.
    ClickAt(100, kExcute);
    EXPECT_TRUE(Show("人物一覧"));
}

TEST_F(ListSnapshots, InvestmentWithItsTips) {
    ClickAt(100, Row(0));
    ClickAt(200, Row(1));
    // One click on the increase arrow raises the period from 1 to 2 weeks before the shot.
    ClickAt(300, kIncrease);
    ProbeAt(350, [&] { Save("list_investment"); });
    ClickAt(400, kCancel);
    EXPECT_TRUE(Show("投資"));
}

TEST_F(ListSnapshots, BuildableHovered) {
    // Hovering row 2 shows its building type's tip in the shot.
    MoveAt(100, Row(2));
    ProbeAt(150, [&] { Save("list_buildable_hovered"); });
    ClickAt(200, kCancel);
    EXPECT_TRUE(Show("建設可能"));
}

}  // namespace
}  // namespace ruvo::dialogs_test
