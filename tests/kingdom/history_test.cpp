// History milestones: stamping by kind, the order of reaching and the chronicle lines.
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

class History : public KingdomTest {
protected:
    // Looks a milestone up by id; an id absent from the table throws out_of_range, which fails the
    // test.
    const clsHistory& Milestone(int16_t id) {
        for (const clsHistory& history : kingdom.Histories()) {
            if (history.PropID() == id) return history;
        }
        throw std::out_of_range("no milestone");
    }
};

TEST_F(History, AtLeastKindsStampEveryReachedMilestoneOnceInTableOrder) {
    NewKingdom();
    kingdom.DataSet("date", 9, 1);
    // Kind 1 stamps each milestone 520 has reached, here 1 then 2. They get numbers 1 and 2 in
    // table order, at turn 9.
    kingdom.SetHistory(1, 520);
    EXPECT_EQ(Milestone(1).PropCount(), 1);
    EXPECT_EQ(Milestone(2).PropCount(), 2);
    EXPECT_EQ(Milestone(1).PropTurn(), 9);
    // Passing the value again stamps nothing anew.
    kingdom.DataSet("date", 5, 1);
    kingdom.SetHistory(1, 900);
    EXPECT_EQ(Milestone(1).PropTurn(), 9);
    // No further milestone was stamped, so the next number is still 3.
    EXPECT_EQ(kingdom.NextHistoryCount(), 3);
}

TEST_F(History, ExactKindsNeedTheExactValueAndRestampTheFirstMatch) {
    NewKingdom();
    // Kind 2 needs the exact value, so 4 stamps neither 3 nor 4.
    kingdom.SetHistory(2, 4);
    EXPECT_EQ(Milestone(3).PropCount(), 0);
    EXPECT_EQ(Milestone(4).PropCount(), 0);
    kingdom.SetHistory(2, 3);
    EXPECT_EQ(Milestone(4).PropCount(), 1);
    kingdom.DataSet("date", 3, 1);
    // Matching again restamps milestone 4 with the new number 2 and the current turn 3.
    kingdom.SetHistory(2, 3);
    EXPECT_EQ(Milestone(4).PropCount(), 2);
    EXPECT_EQ(Milestone(4).PropTurn(), 3);
}

TEST_F(History, HistoryDataFollowsTheOrderOfReachingAndDecodesToChronicleLines) {
    NewKingdom();
    EXPECT_EQ(kingdom.GetHistoryData(), "");
    kingdom.DataSet("date", 4, 1);
    kingdom.SetHistory(4, 2);  // milestone 7
    kingdom.DataSet("date", 48, 1);
    kingdom.SetHistory(2, 2);  // milestone 3
    // The data holds id;turn pairs joined by colons in the order reached.
    EXPECT_EQ(kingdom.GetHistoryData(), "7;4:3;52");
    // Turn 52 = 48 + 4 reads as year 2, month 2, week 1.
    EXPECT_EQ(kingdom.DecodeHistory("7;4:3;52"),
              "王国暦1年2月第1週　剣術を修得した\r\n王国暦2年2月第1週　ルイン平原を発見した");
    EXPECT_EQ(kingdom.DecodeHistory(""), "");
    // Id 99 matches no milestone and is dropped.
    EXPECT_EQ(kingdom.DecodeHistory("99;4:7;0"), "王国暦1年1月第1週　剣術を修得した");
}

TEST_F(History, RestampedNumbersLeaveGapsThatAreSkipped) {
    NewKingdom();
    kingdom.SetHistory(2, 3);  // count 1
    kingdom.SetHistory(2, 3);  // count 2: number 1 now belongs to nobody
    kingdom.SetHistory(6, 1);  // count 3
    // The restamp freed number 1, so the data starts at number 2 (milestone 4).
    EXPECT_EQ(kingdom.GetHistoryData(), "4;0:5;0");
}

TEST_F(History, ANewKingdomResetsTheChronicle) {
    NewKingdom();
    kingdom.SetHistory(9, 20000);
    EXPECT_EQ(Milestone(6).PropCount(), 1);
    NewKingdom();
    EXPECT_EQ(Milestone(6).PropCount(), 0);
    EXPECT_EQ(Milestone(6).PropTurn(), 0);
    EXPECT_EQ(kingdom.NextHistoryCount(), 1);
}

}  // namespace
}  // namespace ruvo::test
