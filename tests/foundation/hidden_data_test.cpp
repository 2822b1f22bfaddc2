/*
 * Checks clsHiddenData, which keeps one int32 scattered in a pool that ClassInit sizes and keys
 * and that each write refills from a RandomSource. SetData stores any value as given; the Max and
 * Min bounds act only in CalcAdd and CalcSub. CalcAdd caps at Max, while CalcSub floors at Min;
 * both return false and store 0 when the start or the result falls out of their range. MethodCalc
 * routes 1 to CalcAdd and 3 to CalcSub.
 */
#include "foundation/hidden_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace ruvo {
namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// Counts the draws of a real generator, to see that every write refills the pool.
class CountingRandom final : public RandomSource {
public:
    // Counts the draw and then passes on a real fraction, so the store still gets random values.
    float NextFraction() override {
        ++draws;
        return inner_.NextFraction();
    }
    int draws = 0;

private:
    SeededRandom inner_{99};
};

class HiddenData : public ::testing::Test {
protected:
    // A pool of size 100 holds 101 bytes.
    HiddenData() { store_.ClassInit(100, "ルヴォ王国"); }

    // store_ is constructed with random_, so random_ must be declared first.
    SeededRandom random_{2024};
    clsHiddenData store_{random_};
};

TEST_F(HiddenData, ReadsZeroBeforeTheFirstWrite) {
    EXPECT_EQ(store_.GetData(), 0);
    // The default Max is 2^30; the default Min is 0.
    EXPECT_EQ(store_.Max(), 1073741824);
    EXPECT_EQ(store_.Min(), 0);
}

TEST_F(HiddenData, StoresAnyValueUnchangedWhateverTheBounds) {
    store_.Min(10);
    store_.Max(20);
    // Includes values under Min, over Max and at both int32 extremes.
    for (const int32_t value : {-5, 0, 1, 5, 25, 1073741825, kInt32Max, kInt32Min}) {
        SCOPED_TRACE(value);
        store_.SetData(value);
        EXPECT_EQ(store_.GetData(), value);
    }
}

TEST_F(HiddenData, AddsUpToMaxAndRefusesFromANegativeOrPast2To31) {
    const struct {
        int32_t start;
        int32_t max;
        int32_t add;
        int32_t stored;
        bool result;
    } cases[] = {
        {1073741824, 1073741824, 1, 1073741824, true},  // capped at the default bound 2^30
        {10, 25, 20, 25, true},
        {10, 1073741824, -15, -5, true},                // no lower bound on addition
        {-1, 1073741824, 5, 0, false},                  // a negative store resets
        {kInt32Max, kInt32Max, 1, kInt32Max, true},     // the sum 2^31 itself is allowed, then capped
        {kInt32Max, kInt32Max, 2, 0, false},            // beyond 2^31
        {kInt32Max, kInt32Max, kInt32Max, 0, false},    // no 32-bit wrap
    };
    // For example {10, 25, 20}: 30 is over Max 25 and is capped to 25, returning true. kInt32Max +
    // 1 is exactly 2^31, which is accepted and capped, while + 2 returns false and leaves 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.add);
        store_.Max(c.max);
        store_.SetData(c.start);
        // Only Max changes per case; Min stays at its default 0.
        EXPECT_EQ(store_.CalcAdd(c.add), c.result);
        EXPECT_EQ(store_.GetData(), c.stored);
    }
}

TEST_F(HiddenData, SubtractsDownToMinAndRefusesBelowZero) {
    const struct {
        int32_t start;
        int32_t min;
        int32_t sub;
        int32_t stored;
        bool result;
    } cases[] = {
        {2, 0, 3, 0, false},
        {2, 0, 2, 0, true},
        {2, 1, 2, 1, true},    // Min applies to an exact zero too
        {12, 10, 5, 10, true},
        {12, 0, 5, 7, true},
        {-5, 0, 1, 0, false},
        {kInt32Max, 0, -1, 0, false},  // past the 32-bit range, reachable only by a negative amount
        {kInt32Min, 0, kInt32Min, 0, true},
    };
    // For example {12, 10, 5}: 7 is below Min 10 and becomes 10. {2, 0, 3}: -1 is below zero, so
    // the call returns false and stores 0. kInt32Min minus kInt32Min is 0 and succeeds.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " - " << c.sub);
        store_.Min(c.min);
        store_.SetData(c.start);
        EXPECT_EQ(store_.CalcSub(c.sub), c.result);
        EXPECT_EQ(store_.GetData(), c.stored);
    }
}

TEST_F(HiddenData, MethodCalcRoutesOneAndThreeOnly) {
    store_.SetData(10);
    // Method 1 adds: 10 + 5 gives 15. Method 3 subtracts: 15 - 4 gives 11.
    EXPECT_TRUE(store_.MethodCalc(1, 5));
    EXPECT_EQ(store_.GetData(), 15);
    EXPECT_TRUE(store_.MethodCalc(3, 4));
    EXPECT_EQ(store_.GetData(), 11);
    for (const int32_t method : {0, 2, 4, -1}) {
        EXPECT_FALSE(store_.MethodCalc(method, 5));
        EXPECT_EQ(store_.GetData(), 11);
    }
}

TEST_F(HiddenData, ChangingABoundLeavesTheValueAlone) {
    store_.SetData(500);
    // Max is set below the value and Min above it, yet neither bound clamps the stored value.
    store_.Max(100);
    store_.Min(1000);
    EXPECT_EQ(store_.GetData(), 500);
}

TEST(HiddenDataPool, EveryWriteRefillsThePoolAndScattersTheValue) {
    CountingRandom random;
    clsHiddenData store(random);
    store.ClassInit(100, "key");
    // Draws made during ClassInit are left out of the count.
    const int before = random.draws;
    store.SetData(-123);  // "-123": 8 encoded bytes
    // 101 pool bytes plus at least one draw per encoded byte.
    EXPECT_GE(random.draws - before, 101 + 8);
    EXPECT_EQ(store.GetData(), -123);
}

TEST(HiddenDataPool, TheSmallestPoolHoldsTheLongestValue) {
    SeededRandom random(1);
    clsHiddenData store(random);
    // 21 is the smallest size ClassInit accepts and gives 22 pool bytes. kInt32Min has 11
    // characters, which encode to 22 bytes at two per character, as "-123" gives 8.
    store.ClassInit(21, "");
    store.SetData(kInt32Min);
    EXPECT_EQ(store.GetData(), kInt32Min);
}

TEST(HiddenDataPool, ARepeatingSourceStillFindsFreePlaces) {
    // Every draw returns the same fraction, yet the longest value must still find places and read
    // back whole.
    ScriptedRandom stuck{0.5f};
    clsHiddenData store(stuck);
    store.ClassInit(100, "key");
    store.SetData(kInt32Min);
    EXPECT_EQ(store.GetData(), kInt32Min);
}

TEST(HiddenDataPool, RefusesMisuse) {
    SeededRandom random(1);
    clsHiddenData store(random);
    // Reading before ClassInit gives 0; only writing throws.
    EXPECT_EQ(store.GetData(), 0);
    EXPECT_THROW(store.SetData(1), std::logic_error);          // before ClassInit
    // Size 20 gives 21 bytes, one short of the 22 that kInt32Min needs.
    EXPECT_THROW(store.ClassInit(20, "key"), std::invalid_argument);  // too small for 22 bytes
}

}  // namespace
}  // namespace ruvo
