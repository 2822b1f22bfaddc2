// Proposals: the weekly charge in contribution points, the weekly product factors, acceptance
// on the spot and the proposals offered.

#include "people_fixture.h"

namespace ruvo::test {
namespace {

// Tests start at rank 2 with two kingdom research entries, 北方面 open and 南方面 at its end.
class ProposalsTest : public PeopleTest {
protected:
    void SetUp() override {
        NewGame();  // rank 2
        kingdom.research["北方面"] = {100, 2500};
        kingdom.research["南方面"] = {100, 100};
    }
    // The two writes leave curcontribution at exactly `points`, as the later reads of
    // curcontribution show.
    void Points(int32_t points) {
        people.DataSet("curcontribution", 100000, 3);
        people.DataSet("curcontribution", points, 1);
    }
};

TEST_F(ProposalsTest, WeeklyChargeAndFactors) {
    // With nothing selected the weekly check returns an empty line and leaves every factor at 0.
    EXPECT_EQ(people.TurnProposalCheck(), "");
    for (int kind = 1; kind <= 13; ++kind) EXPECT_EQ(people.GetProductFactor(kind), 0);

    people.AddProposal(1, true);  // 30, raises kind 12
    people.AddProposal(2, true);  // 20, raises and lowers kind 4
    // 30 + 20 = 50 are needed; 40 fall short, so nothing is charged, no factor moves and the
    // selection stays for the next week.
    Points(40);
    EXPECT_EQ(people.TurnProposalCheck(), "貢献ptが足りず提言できませんでした");
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 40);
    EXPECT_EQ(people.GetProductFactor(12), 0);
    EXPECT_TRUE(people.Proposals().Item("ID1").PropSelected());

    Points(50);
    // 50 pays both; kind 12 goes to 1 while kind 4, raised and lowered by the same proposal, nets
    // 0.
    EXPECT_EQ(people.TurnProposalCheck(), "王国に提言しました(50貢献pt消費)");
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 0);
    EXPECT_EQ(people.GetProductFactor(12), 1);
    EXPECT_EQ(people.GetProductFactor(4), 0);
    EXPECT_EQ(people.GetProductFactor(0), 0);
}

TEST_F(ProposalsTest, TwoRaisingTheSameKind) {
    // Proposal 20 is appended and also raises kind 12, so the two selected together give factor 2.
    people.SetData(14, FixtureTable("14-proposals.txt") + "20,消費,0,移民奨励,5,2048,0,0,人口");
    people.AddProposal(1, true);
    people.AddProposal(20, true);
    Points(100);
    people.TurnProposalCheck();
    EXPECT_EQ(people.GetProductFactor(12), 2);
}

TEST_F(ProposalsTest, DirectionProposals) {
    // North is open: charged, and the army is sent north.
    people.AddProposal(12, true);
    Points(30);
    // Only proposal 12's cost of 10 is taken from the 30.
    EXPECT_EQ(people.TurnProposalCheck(), "王国に提言しました(10貢献pt消費)");
    EXPECT_EQ(kingdom.proposal_research, std::vector<std::string>{"北方面"});
    // Deselected so the next check sees proposal 9 alone.
    people.AddProposal(12, false);

    // South is fully advanced: dropped without a charge and without a line.
    people.AddProposal(9, true);
    EXPECT_EQ(people.TurnProposalCheck(), "");
    EXPECT_FALSE(people.Proposals().Item("ID9").PropSelected());
    // 30 - 10 for the north proposal leaves 20: the dropped south proposal took nothing.
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 20);
    EXPECT_EQ(kingdom.proposal_research.size(), 1u);
}

TEST_F(ProposalsTest, AcceptanceOnTheSpot) {
    Points(100);
    // Costs 10 of the 100 and pushes one entry per raised kind, each lasting rank 2 + 1 = 3 weeks.
    ASSERT_TRUE(people.SetProposal(3));  // positive bits 1 and 3 at rank 2: three weeks
    const std::vector<std::tuple<int32_t, int32_t, int16_t>> expected = {{1, 1, 3}, {3, 1, 3}};
    EXPECT_EQ(items.factors, expected);
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 90);
    EXPECT_TRUE(people.CheckProposal());
    EXPECT_EQ(people.GetProposalName(), "文化振興");

    ASSERT_TRUE(people.SetProposal(2));  // kind 4 raised then lowered
    // Proposal 2 pushes kind 4 twice, with 1 and then 2 in the middle field.
    EXPECT_EQ(items.factors[2], (std::tuple<int32_t, int32_t, int16_t>{4, 1, 3}));
    EXPECT_EQ(items.factors[3], (std::tuple<int32_t, int32_t, int16_t>{4, 2, 3}));

    ASSERT_TRUE(people.SetProposal(4));  // 補助: 500 エニス for 50 points
    EXPECT_EQ(people.DataGetAsLong("money"), 1500);
    ASSERT_TRUE(people.SetProposal(10));  // 進路 west
    EXPECT_EQ(kingdom.army_research, std::vector<int16_t>{4});
    // Running total: 90 - 20 - 50 - 10 leaves 10 points.
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 10);

    // Points short: refused, nothing happens.
    const std::size_t factors = items.factors.size();
    // Proposal 1 costs 30, more than the 10 left, so it is refused, no factor is added and the
    // last accepted name stays.
    EXPECT_FALSE(people.SetProposal(1));
    EXPECT_EQ(items.factors.size(), factors);
    EXPECT_EQ(people.DataGetAsLong("curcontribution"), 10);
    EXPECT_EQ(people.GetProposalName(), "西へ進軍");
    // An id with no record is refused too.
    EXPECT_FALSE(people.SetProposal(99));
}

TEST_F(ProposalsTest, AcceptedFactorsLastRankPlusOneWeeks) {
    // 孤児 starts at rank 0, so accepted factors last 1 week.
    NewGame("孤児");
    Points(100);
    people.SetProposal(3);
    EXPECT_EQ(std::get<2>(items.factors.front()), 1);
}

TEST_F(ProposalsTest, OfferedProposals) {
    const auto ids = [this] {
        std::vector<std::string> listed;
        // Column 3 of each offered row holds the proposal id.
        for (const clsGetGridData& row : people.GetProposal()) listed.push_back(row.Data(3));
        return listed;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "3"}));
    kingdom.finished_types = {19, 24};
    // Finishing types 19 and 24 in the kingdom unlocks proposals 6 and 17 on top of those offered
    // at rank 2.
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "3", "6", "17"}));
    NewGame("孤児");
    // At rank 0 proposal 3 drops out; the finished types kept in the kingdom still unlock 6, but
    // not 17.
    EXPECT_EQ(ids(), (std::vector<std::string>{"1", "2", "6"}));

    const clsGetGridData row = people.GetProposal().front();
    EXPECT_EQ(row.Data(0), "0");
    EXPECT_EQ(row.Data(1), "農業振興");
    EXPECT_EQ(row.Data(2), "30");
    EXPECT_EQ(people.GetProposalData(1, 7), "False");
    EXPECT_EQ(people.GetProposalData(4, 5), "500");
    EXPECT_EQ(people.GetProposalData(4, 8), "");
    // GetProposalData throws for an id with no record, while GetProposalConsume returns 0 for it.
    EXPECT_THROW(people.GetProposalData(5, 1), KeyNotFound);
    EXPECT_EQ(people.GetProposalConsume(4), 50);
    EXPECT_EQ(people.GetProposalConsume(5), 0);
    EXPECT_EQ(people.GetProposalTips(4), "貢献ptをお金に換える");
}

}  // namespace
}  // namespace ruvo::test
