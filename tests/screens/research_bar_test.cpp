#include "screens/research_bar.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(ResearchBarTest, TheWeeksLeftAreTheRemainderRoundedUp) {
    struct Case {
        int32_t value, research, per_week, weeks;
    };
    const Case cases[] = {
        {95, 100, 10, 1}, {90, 100, 10, 1}, {85, 100, 10, 2}, {0, 100, 10, 10}, {0, 101, 10, 11},
        {100, 100, 10, 0}, {130, 100, 10, 0},
        // Without research this week no count of weeks would finish it.
        {50, 100, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResearchWeeksLeft(c.value, c.research, c.per_week), c.weeks)
            << c.value << "/" << c.research << " at " << c.per_week;
    }
}

TEST(ResearchBarTest, TheLayersMeasureProgressAndNextWeekAgainstTheRequirement) {
    struct Case {
        int32_t value, research, per_week;
        int now, next;
    };
    const Case cases[] = {
        {0, 100, 10, 0, 40},
        {50, 200, 25, 100, 150},
        // Past the requirement next week: the next layer fills the bar, the progress layer
        // shows the progress alone.
        {95, 100, 10, 380, 400},
        {1, 3, 1, 133, 266},
    };
    for (const Case& c : cases) {
        const ResearchBarLook look = MakeResearchBarLook(c.value, c.research, c.per_week, "t", "k");
        EXPECT_EQ(look.now_width, c.now) << c.value << "/" << c.research;
        EXPECT_EQ(look.next_width, c.next) << c.value << "/" << c.research;
    }
}

TEST(ResearchBarTest, TheCaptionNamesTheTechnologyItsProgressAndTheWeeks) {
    EXPECT_EQ(MakeResearchBarLook(85, 100, 10, "製鉄", "工業").text, "技術:製鉄(工業)　85/100　(2turn)");
    // No research this week: no week count.
    EXPECT_EQ(MakeResearchBarLook(85, 100, 0, "製鉄", "工業").text, "技術:製鉄(工業)　85/100");
}

}  // namespace
}  // namespace ruvo
