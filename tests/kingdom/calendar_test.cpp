// The kingdom's named values and calendar.
#include "kingdom/calendar.h"
#include "kingdom/kingdom_fixture.h"

namespace ruvo::test {
namespace {

TEST(KingdomCalendar, WeekCounterToYearMonthWeekAndText) {
    struct Case {
        int32_t turn;
        int16_t year, month, week;
        const char* text;
    };
    // Each month has 4 weeks and each year 12 months, so a year is 48 turns. For example, 191 = 3
    // x 48 + 47 falls in year 4, month 12, week 4, and 192 starts year 5.
    const Case cases[] = {
        {0, 1, 1, 1, "1年1月第1週"},    {3, 1, 1, 4, "1年1月第4週"},     {4, 1, 2, 1, "1年2月第1週"},
        {47, 1, 12, 4, "1年12月第4週"}, {48, 2, 1, 1, "2年1月第1週"},    {191, 4, 12, 4, "4年12月第4週"},
        {192, 5, 1, 1, "5年1月第1週"},  {479, 10, 12, 4, "10年12月第4週"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarYear(c.turn), c.year) << c.turn;
        EXPECT_EQ(CalendarMonth(c.turn), c.month) << c.turn;
        EXPECT_EQ(CalendarWeek(c.turn), c.week) << c.turn;
        EXPECT_EQ(DecodeDate(c.turn, false), c.text);
        // The flag only adds the 王国暦 prefix; the year, month and week text is the same either way.
        EXPECT_EQ(DecodeDate(c.turn, true), std::string("王国暦") + c.text);
    }
}

class NamedValues : public KingdomTest {};

TEST_F(NamedValues, StartingValuesAndTheirTexts) {
    NewKingdom();
    items.population_points = 150;
    items.affluence_points = 2600;
    // The fake's progress is points / (2 x population) x 100, so 150 / 200 gives 75 %. Affluence
    // is 2600 / 5000 = 52 %.
    EXPECT_EQ(kingdom.DataGet("population"), "100人(75%)");
    EXPECT_EQ(kingdom.DataGet("priceofland"), "500エニス");
    EXPECT_EQ(kingdom.DataGet("affluence"), "0pt(52%)");
    EXPECT_EQ(kingdom.DataGet("date"), "王国暦1年1月第1週");
    EXPECT_EQ(kingdom.DataGet("turn"), "0");
    EXPECT_EQ(kingdom.DataGet("北方面"), "0");
    EXPECT_EQ(kingdom.DataGet("construction"), "0");
    EXPECT_EQ(kingdom.DataGet("unknown"), "");
    EXPECT_EQ(kingdom.DataGetAsLong("population"), 100);
    EXPECT_EQ(kingdom.DataGetAsLong("priceofland"), 500);
    EXPECT_EQ(kingdom.GetYear(), 1);
    EXPECT_EQ(kingdom.GetMonth(), 1);
    EXPECT_EQ(kingdom.GetWeek(), 1);
}

TEST_F(NamedValues, DateIsReadAsTurn) {
    NewKingdom();
    kingdom.DataSet("date", 50, 1);
    EXPECT_EQ(kingdom.DataGetAsLong("turn"), 50);
    // The date key keeps no number of its own. The 50 weeks added through it show under turn, and
    // 50 = 48 + 2 reads as year 2, month 1, week 3.
    EXPECT_EQ(kingdom.DataGetAsLong("date"), 0);
    EXPECT_EQ(kingdom.DataGetAsLong("armyresearch"), 0);
    EXPECT_EQ(kingdom.DataGet("date"), "王国暦2年1月第3週");
}

TEST_F(NamedValues, StoresClampAtTheirBoundsAndOtherModesChangeNothing) {
    NewKingdom();
    // Mode 1 adds but clamps, so 100 + 20000000 stops at 10000000. Each key has its own ceiling:
    // 100 for the south and 999 for affluence.
    kingdom.DataSet("population", 20000000, 1);
    EXPECT_EQ(kingdom.DataGetAsLong("population"), 10000000);
    // Mode 3 subtracts and stops at 0 instead of going negative.
    kingdom.DataSet("population", 20000000, 3);
    EXPECT_EQ(kingdom.DataGetAsLong("population"), 0);
    kingdom.DataSet("南方面", 500, 1);
    EXPECT_EQ(kingdom.DataGetAsLong("南方面"), 100);
    kingdom.DataSet("affluence", 5000, 1);
    EXPECT_EQ(kingdom.DataGetAsLong("affluence"), 999);
    // Mode 2 neither adds nor subtracts, so the land price keeps its starting 500.
    kingdom.DataSet("priceofland", 40, 2);
    EXPECT_EQ(kingdom.DataGetAsLong("priceofland"), 500);
    // There is no assertion: the call only has to return without failing.
    kingdom.DataSet("money", 40, 1);  // not a kingdom value
}

TEST_F(NamedValues, PopulationProgressTruncatesAndSurvivesAnEmptyKingdom) {
    NewKingdom();
    kingdom.DataSet("population", 900, 1);  // 1000 people
    items.population_points = 1999;
    // 1999 / (2 x 1000) x 100 = 99.95 is cut to 99, not rounded.
    EXPECT_EQ(kingdom.DataGet("population"), "1000人(99%)");
    // Without people there is nothing to divide by: the progress reads 0 %.
    kingdom.DataSet("population", 1000, 3);
    EXPECT_EQ(kingdom.DataGet("population"), "0人(0%)");
}

}  // namespace
}  // namespace ruvo::test
