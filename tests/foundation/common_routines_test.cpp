#include "foundation/common_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace ruvo {
namespace {

TEST(RandRange, RoundsHalvesToEven) {
    const struct {
        int16_t low;
        int16_t high;
        float r;
        int16_t expected;
    } cases[] = {
        {5, 5, 0.7f, 5},
        {0, 1, 0.0f, 0},
        {0, 1, 0.5f, 0},          // the half goes to the even 0
        {0, 1, 0.50000006f, 1},   // the next float above a half
        {0, 1, 0.99f, 1},
        {0, 3, 0.5f, 2},          // 1.5 -> 2
        {1, 4, 0.5f, 2},          // 2.5 -> 2
        {0, 49, 0.5f, 24},        // 24.5 -> 24
        {1, 25, 0.9375f, 24},     // 23.5 -> 24
        {-3, 3, 0.25f, -2},       // -1.5 -> -2
        {25, 1, 0.0f, 25},        // high below low counts down
        {25, 1, 0.5f, 13},
        {25, 1, 0.99999994f, 1},
        {-30000, 30000, 0.75f, 15000},  // a difference beyond 16 bits still works
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high << " r=" << c.r);
        ScriptedRandom random{c.r};
        EXPECT_EQ(RandRange(random, c.low, c.high), c.expected);
    }
}

TEST(RandRange, DrawsExactlyOncePerCall) {
    ScriptedRandom random{0.0f, 0.99f, 0.5f};
    EXPECT_EQ(RandRange(random, 0, 10), 0);
    EXPECT_EQ(RandRange(random, 5, 5), 5);  // draws even when the bounds are equal
    EXPECT_EQ(RandRange(random, 0, 10), 5);
}

TEST(RandRange, BoundsComeOutAtHalfTheWeight) {
    SeededRandom random(77);
    std::map<int, int> counts;
    constexpr int kDraws = 48000;
    for (int i = 0; i < kDraws; ++i) ++counts[RandRange(random, 25, 1)];
    EXPECT_EQ(counts.size(), 25u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 25);
    // Expected 1000 for each bound and 2000 for each inner value.
    for (const auto& [value, count] : counts) {
        SCOPED_TRACE(value);
        const double expected = (value == 1 || value == 25) ? 1000.0 : 2000.0;
        EXPECT_LT(std::abs(count - expected), expected * 0.15);
    }
}

TEST(AppendLine, JoinsWithCrLf) {
    const struct {
        std::string text;
        std::string line;
        std::string expected;
    } cases[] = {
        {"", "x", "x"},
        {"a", "b", "a\r\nb"},
        {"a", "", "a\r\n"},
        {"", "", ""},
        {"a\r\nb", "c", "a\r\nb\r\nc"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const std::string& returned = AppendLine(text, c.line);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(&returned, &text);
    }
}

// Counts the pumps; handling events may take time on the clock.
class CountingPump final : public platform::EventPump {
public:
    CountingPump(platform::VirtualClock& clock, uint32_t cost) : clock_(clock), cost_(cost) {}
    void Pump() override {
        ++pumps;
        clock_.Advance(cost_);
    }
    int pumps = 0;

private:
    platform::VirtualClock& clock_;
    uint32_t cost_;
};

TEST(WaitMilliseconds, SleepsInTenMillisecondStepsAndPumpsBetween) {
    const struct {
        double wait;
        uint32_t start;
        uint32_t pump_cost;
        int pumps;
        uint32_t elapsed;
    } cases[] = {
        {0, 0, 0, 0, 0},                    // checked before the first sleep
        {-5, 0, 0, 0, 0},
        {std::nan(""), 0, 0, 0, 0},
        {0.5, 0, 0, 1, 10},                 // fractions compare unrounded
        {20, 0, 0, 2, 20},
        {25, 0, 0, 3, 30},
        {35, 0xFFFFFFF0u, 0, 4, 40},        // across the clock's wrap
        {25, 0, 100, 1, 110},               // slow events end the wait at the next check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        platform::VirtualClock clock(c.start);
        CountingPump pump(clock, c.pump_cost);
        WaitMilliseconds(c.wait, clock, pump);
        EXPECT_EQ(pump.pumps, c.pumps);
        EXPECT_EQ(clock.Milliseconds() - c.start, c.elapsed);
    }
}

}  // namespace
}  // namespace ruvo
