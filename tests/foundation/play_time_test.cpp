#include "foundation/play_time.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

clsTime TimeOf(std::string_view text) {
    clsTime time;
    time.SetInitTime(text);
    return time;
}

TEST(PlayTime, AddsSecondsWithCarries) {
    const struct {
        const char* start;
        int32_t seconds;
        const char* expected;
    } cases[] = {
        {"0:0:0", 0, "0:0:0"},
        {"1:59:50", 15, "2:0:5"},
        {"0:0:0", 3661, "1:1:1"},
        {"0:0:0", 36000, "10:0:0"},       // ten hours or more add like any amount
        {"0:59:59", 1, "1:0:0"},
        {"9998:59:59", 7200, "9999:59:59"},  // hours stop at 9999
        {"100:0:0", 2147483647, "9999:14:7"},
        {"3:4:5", -60, "3:4:5"},           // a negative amount counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.seconds);
        EXPECT_EQ(TimeOf(c.start).AddSecond(c.seconds), c.expected);
    }
}

TEST(PlayTime, AddingDoesNotChangeTheStoredTime) {
    const clsTime time = TimeOf("1:2:3");
    EXPECT_EQ(time.AddSecond(100), "1:3:43");
    EXPECT_EQ(time.AddSecond(0), "1:2:3");
}

TEST(PlayTime, ReadsWhatConvertsAndKeepsTheRest) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"12:5", "12:5:9"},           // missing seconds keep their value
        {"x:30:y", "7:30:9"},         // parts that do not convert too
        {" 2 : 2.5 :1.5", "2:2:2"},   // spaces; halves to even
        {"", "7:8:9"},
        {"1:2:3:4", "1:2:3"},
        {"-3:75:-1", "0:59:0"},       // hand-edited values are kept in range
        {"99999:1:1", "7:1:1"},       // beyond 16 bits: does not convert
        {"20000:1:1", "9999:1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clsTime time = TimeOf("7:8:9");
        time.SetInitTime(c.text);
        EXPECT_EQ(time.AddSecond(0), c.expected);
    }
}

}  // namespace
}  // namespace ruvo
