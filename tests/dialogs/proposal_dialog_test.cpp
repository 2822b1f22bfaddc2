// The proposals dialog on a new game of the fixture tables (a knight: rank 3), answered by
// scripted clicks inside its modal wait: the status texts, the weekly rows and the research
// compass, the bonuses, and what reaches the people manager, and when.

#include "dialogs/proposal_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/list_dispatcher.h"
#include "dialogs/modal_window.h"
#include "platform/game_window.h"
#include "support/game_fixture.h"

namespace ruvo::dialogs_test {
namespace {

using platform::Point;

// Window points of the dialog's controls; the dialog stands at (50, 20).
constexpr Point kPropose{680, 562};
// The dialog's close cross, which records no ticks.
constexpr Point kCross{730, 40};
constexpr Point kAside{600, 450};  // the status area: no control
// A header cell of the proposal grid; clicking it sorts the rows.
constexpr Point kProposalHeader{515, 110};
// The research boxes by index: south (9), west (10), east (11), north (12).
constexpr Point kResearch[] = {{165, 392}, {100, 352}, {225, 352}, {165, 312}};
// The bonus buttons by index: IDs 4, 8, 13 and 19.
constexpr Point kBonus[] = {{150, 132}, {290, 132}, {150, 192}, {290, 192}};
// Joins the lines of the status text.
constexpr const char* kLineBreak = "\r\n";

// Each test queues clicks and checks, then Run builds and shows the dialog, whose modal wait runs
// them. dialog is optional, so a test can also build it over another manager.
class ProposalDialogTest : public ModalDialogTest {
protected:
    // 100 points: after a 20-point bonus, 80 are left.
    ProposalDialogTest() { Points(100); }

    // Through two DataSet calls, the first given the current value with mode 3 and the second the
    // wanted points with mode 1, the points read back as given; Points(1000) reads 1000 later.
    void Points(int32_t points) {
        people.DataSet("curcontribution", people.DataGetAsLong("curcontribution"), 3);
        people.DataSet("curcontribution", points, 1);
    }

    // The grid row a weekly proposal opens in, and its tick box.
    int RowOf(int16_t id) const {
        // Rows are matched by cell 3, the ID, in the order GetProposal gives them. An ID not
        // offered fails the test and falls back to row 0.
        const auto rows = people.GetProposal();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].Data(3) == std::to_string(id)) return static_cast<int>(r);
        }
        ADD_FAILURE() << "proposal " << id << " is not offered";
        return 0;
    }
    // The grid's top is at window y 100, with a 21-pixel header line and then 21-pixel rows, and x
    // 402 is the tick column. A proposal in row 0 gives y = 100 + 21 + 10 = 131.
    Point Row(int16_t id) const { return {402, 100 + 21 * (RowOf(id) + 1) + 10}; }

    void Open() { dialog.emplace(tree.Root(), dialog_services, people); }
    // Show blocks in the modal wait, so all clicks and checks must be queued before Run.
    void Run() {
        Open();
        dialog->Show();
    }
    const std::string& Status() const { return dialog->StatusText(); }
    // The first two lines of the status: money, points and the weekly total.
    std::string Counters(int64_t total) const {
        // With 50 points and a weekly total of 5, the second line reads "50貢献pt(5貢献pt消費/週)",
        // followed by a line break.
        return "資金" + std::to_string(people.DataGetAsLong("money")) + "エニス" + kLineBreak +
               std::to_string(people.DataGetAsLong("curcontribution")) + "貢献pt(" + std::to_string(total) +
               "貢献pt消費/週)" + kLineBreak;
    }
    bool Selected(int16_t id) const { return people.Proposals().Item(IdKey(id)).PropSelected(); }
    // Chosen IDs in the manager's order.
    std::vector<int16_t> SelectedIDs() const {
        std::vector<int16_t> ids;
        for (const clsProposal& proposal : people.Proposals()) {
            if (proposal.PropSelected()) ids.push_back(proposal.PropID());
        }
        return ids;
    }
    // Box index 0 to 3 is the control GCResearch(index).
    controls::ctrGraphicalCheck& Box(int index) {
        return Control<controls::ctrGraphicalCheck>("GCResearch(" + std::to_string(index) + ")");
    }

    // people refers into game, so game must be declared first.
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    clsMngHuman& people = game->Session().People();
    std::optional<frmProposal> dialog;
};

// Proposals 2 (3 a week) and 11 (2 a week) are recorded, giving a total of 5. Each point is
// hovered at t and checked at t + 50, and moving to the status area clears the tip. Bonus 1 costs
// 80 of the 50 points, so the shortage line is added.
TEST_F(ProposalDialogTest, TheStatusShowsMoneyPointsTheRecordedTotalAndTheTipsUnderThePointer) {
    people.AddProposal(2, true);   // 3 a week
    people.AddProposal(11, true);  // 2 a week
    Points(50);
    struct Case {
        Point at;
        std::string message;
    };
    const Case cases[] = {
        {Row(3), "肉の需要と人口の伸びが上がります"},
        {kAside, ""},
        {kResearch[3], "2貢献pt消費し、王国軍が北方面へ進みます"},
        {kAside, ""},
        {kBonus[0], std::string("20貢献ptを消費し、貢献ptを資金300エニスに換えます") + kLineBreak},
        {kAside, ""},
        {kBonus[1], std::string("80貢献ptを消費し、貢献ptを資金1500エニスに換えます") + kLineBreak + "貢献ptが足りません"},
        {kAside, ""},
    };
    pump.At(50).Check([&] { EXPECT_EQ(Status(), Counters(5)); });
    uint32_t t = 100;
    for (const Case& c : cases) {
        pump.At(t).Move(c.at);
        // c refers into cases, which lives until Run returns, so it is still valid when the check
        // runs in the wait.
        pump.At(t + 50).Check([&] { EXPECT_EQ(Status(), Counters(5) + c.message) << c.at.x << "," << c.at.y; });
        t += 100;
    }
    Click(t, kCross);
    Run();
}

// Ticking proposal 1 makes the total 3 at once. Research boxes act as one choice: a second box
// takes the tick, and clicking the ticked box clears it. The total is 5 while a direction is
// ticked and 3 otherwise. Propose records 1 and 10, west.
TEST_F(ProposalDialogTest, TicksCountAtOnceAndOneResearchDirectionAtMostIsChosen) {
    const int16_t weekly = 1;  // 3 a week
    Click(100, Row(weekly));
    pump.At(150).Check([&] { EXPECT_EQ(Status(), Counters(3) + "小麦の需要と人口の伸びが上がります"); });
    // Each click, then which boxes show ticked; research proposals cost 2 a week.
    struct Step {
        int box;
        std::vector<bool> ticked;
    };
    const Step steps[] = {
        {0, {true, false, false, false}},
        {3, {false, false, false, true}},
        {3, {false, false, false, false}},
        {1, {false, true, false, false}},
    };
    uint32_t t = 200;
    for (const Step& step : steps) {
        Click(t, kResearch[step.box]);
        pump.At(t + 50).Move({kResearch[step.box].x + 5, kResearch[step.box].y});
        pump.At(t + 80).Check([&] {
            for (int i = 0; i < frmProposal::kResearchBoxes; ++i) {
                EXPECT_EQ(Box(i).Value(), step.ticked[static_cast<size_t>(i)]) << "box " << i << " after " << step.box;
            }
            const bool any = step.ticked != std::vector<bool>(4, false);
            EXPECT_TRUE(Status().starts_with(Counters(any ? 5 : 3)));
        });
        t += 100;
    }
    Click(t, kPropose);
    Run();
    EXPECT_EQ(SelectedIDs(), (std::vector<int16_t>{weekly, 10}));
}

// Both 9 and 12 are recorded, but only box 3 (ID 12) opens ticked, with a total of 2. Proposing
// keeps only 12.
TEST_F(ProposalDialogTest, OfSeveralFlaggedDirectionsOnlyTheLastOpensChosen) {
    people.AddProposal(9, true);
    people.AddProposal(12, true);
    pump.At(50).Check([&] {
        EXPECT_FALSE(Box(0).Value());
        EXPECT_TRUE(Box(3).Value());
        EXPECT_EQ(Status(), Counters(2));
    });
    Click(100, kPropose);
    Run();
    EXPECT_EQ(SelectedIDs(), std::vector<int16_t>{12});
}

// With 20 points, bonus 0 costs them all and adds 300 money; the second click lacks points and
// changes nothing. Ticking a row, sorting and closing add no sound, so the single backend call is
// the coin.
TEST_F(ProposalDialogTest, ABonusIsBoughtWithExactlyItsCostAndTheCoinIsTheOnlySound) {
    Points(20);
    const int32_t money = people.DataGetAsLong("money");
    Click(100, kBonus[0]);
    pump.At(150).Check([&] {
        EXPECT_EQ(people.DataGetAsLong("curcontribution"), 0);
        EXPECT_EQ(people.DataGetAsLong("money"), money + 300);
        EXPECT_EQ(Status(), Counters(0) + "20貢献ptを消費し、貢献ptを資金300エニスに換えます" + kLineBreak);
    });
    Click(200, kBonus[0]);  // no points left
    pump.At(250).Check([&] {
        EXPECT_EQ(people.DataGetAsLong("money"), money + 300);
        EXPECT_TRUE(Status().ends_with("貢献ptが足りません"));
    });
    Click(300, Row(1));
    Click(350, kProposalHeader);
    Click(400, kCross);
    Run();
    EXPECT_EQ(sound_backend.calls, std::vector<std::string>{"PlayEx 2 50"}) << "the coin, and no control's sound";
}

// For this rank, bonuses 2 and 3 are disabled. Clicking them shows no tip and spends nothing;
// Counters(0) is the weekly total, with nothing ticked.
TEST_F(ProposalDialogTest, ABonusAboveTheRankAndThePleaToTheKingNeitherAnswerNorPay) {
    Points(1000);
    const int32_t money = people.DataGetAsLong("money");
    pump.At(50).Check([&] {
        EXPECT_EQ(Control<controls::ctrGraphicalLabelLite>("GLBonus(2)").Text(), "特別予算の請求");
        EXPECT_EQ(Control<controls::ctrGraphicalLabelLite>("GLBonus(3)").Text(), "王への直訴");
        EXPECT_FALSE(Control<controls::ctrGraphicalLabelLite>("GLBonus(2)").Enable());
        EXPECT_FALSE(Control<controls::ctrGraphicalLabelLite>("GLBonus(3)").Enable());
        EXPECT_TRUE(Control<controls::ctrGraphicalLabelLite>("GLBonus(1)").Enable());
    });
    Click(100, kBonus[2]);
    pump.At(150).Check([&] { EXPECT_EQ(Status(), Counters(0)) << "no hover text"; });
    Click(200, kBonus[3]);
    pump.At(250).Check([&] { EXPECT_EQ(Status(), Counters(0)); });
    Click(300, kCross);
    Run();
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 1000);
    EXPECT_EQ(people.DataGetAsLong("money"), money);
}

TEST_F(ProposalDialogTest, ABonusMissingFromTheDataStaysClosed) {
    GameTables tables = game_test::FixtureTables();
    std::string& proposals = tables[14];
    // The search finds the line break before proposal 8's line, and +1 skips it. The erase removes
    // the line up to and including its own line break.
    const size_t loan = proposals.find("\n8,補助") + 1;
    proposals.erase(loan, proposals.find('\n', loan) + 1 - loan);
    HeadlessGame other(5);
    other.LoadTables(tables);
    other.NewGame("騎士", "アレン");
    clsMngHuman& without_loan = other.Session().People();
    ASSERT_EQ(without_loan.Proposals().Find("ID8"), nullptr);
    dialog.emplace(tree.Root(), dialog_services, without_loan);
    pump.At(50).Check([&] {
        EXPECT_EQ(Control<controls::ctrGraphicalLabelLite>("GLBonus(1)").Text(), "");
        EXPECT_FALSE(Control<controls::ctrGraphicalLabelLite>("GLBonus(1)").Enable());
    });
    Click(100, kCross);
    dialog->Show();
    // The dialog is dropped before the local game whose manager it was given is destroyed.
    dialog.reset();
}

// Proposals 3 and 7 are ticked, then the header sorts the rows so the first row's ID is no longer
// 1. The ticks follow their rows and both are recorded.
TEST_F(ProposalDialogTest, SortingTheRowsKeepsTheirTicks) {
    Click(100, Row(3));
    Click(200, Row(7));
    Click(300, kProposalHeader);
    pump.At(350).Check([&] {
        EXPECT_NE(Control<controls::ctrGraphicalGridVer2>("GGList").GetColNameData(0, "ID"), "1") << "sorted";
    });
    Click(400, kPropose);
    Run();
    EXPECT_EQ(SelectedIDs(), (std::vector<int16_t>{3, 7}));
}

// The cross records no ticks, but the bonus was paid when clicked: 100 - 20 = 80 points and 300
// more money.
TEST_F(ProposalDialogTest, TheCrossRecordsNothingButABonusBoughtStaysBought) {
    const int32_t money = people.DataGetAsLong("money");
    Click(100, Row(1));
    Click(200, kResearch[2]);
    Click(300, kBonus[0]);
    Click(400, kCross);
    Run();
    EXPECT_EQ(SelectedIDs(), std::vector<int16_t>{});
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 80);
    EXPECT_EQ(people.DataGetAsLong("money"), money + 300);
}

// AppQuit thrown from the check at 300 leaves Run. The node and the overlay are gone, and the
// ticks made before it are not recorded.
TEST_F(ProposalDialogTest, AWindowCloseTakesTheDialogDownRecordingNothing) {
    Click(100, Row(1));
    Click(200, kResearch[2]);
    pump.At(300).Check([] { throw platform::AppQuit{}; });
    EXPECT_THROW(Run(), platform::AppQuit);
    dialog.reset();
    EXPECT_EQ(SelectedIDs(), std::vector<int16_t>{});
    EXPECT_EQ(tree.Root().FindChild("frmProposal"), nullptr);
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
}

// SHOW4 opens frmProposal as the modal overlay in the list dialog bounds and removes it after the
// answer. Row 1 ticked and proposed is recorded.
TEST_F(ProposalDialogTest, TheListDispatcherOpensTheDialogOverTheWindowAndDropsIt) {
    CIniFile settings;
    clsList list({tree.Root(), dialog_services, game->Session(), settings});
    pump.At(50).Check([&] {
        ASSERT_NE(tree.ModalOverlay(), nullptr);
        EXPECT_EQ(tree.ModalOverlay()->Name(), "frmProposal");
        EXPECT_EQ(tree.ModalOverlay()->Bounds(), kListDialogBounds);
    });
    Click(100, Row(1));
    Click(200, kPropose);
    list.SHOW4();
    EXPECT_EQ(tree.Root().FindChild("frmProposal"), nullptr);
    EXPECT_EQ(SelectedIDs(), std::vector<int16_t>{1});
}

// Not a check but a look: two rows ticked, a direction chosen, the pointer on a bonus.
TEST_F(ProposalDialogTest, WritesAPictureOfTheDialog) {
    // Two proposals are recorded before opening, row 5 is ticked, and the pointer is moved twice
    // onto bonus 1 so its tip shows in the picture taken at 250.
    people.AddProposal(1, true);
    people.AddProposal(10, true);
    Click(100, Row(5));
    pump.At(200).Move(kBonus[1]).Move(kBonus[1]);
    pump.At(250).Check([&] { Shoot("proposals.png"); });
    Click(300, kCross);
    Run();
}

}  // namespace
}  // namespace ruvo::dialogs_test
