/*
 * Tests for KeyedCollection and the numbers.h helpers. KeyedCollection is a string-keyed store
 * that keeps insertion order and ignores ASCII case in keys. The numbers.h tests cover half-even
 * rounding, MulDiv rounding halves away from zero, and strict integer and double parsing.
 */
#include "foundation/keyed_collection.h"

#include <gtest/gtest.h>

#include "foundation/numbers.h"

namespace ruvo {
namespace {

TEST(KeyedCollection, KeepsInsertionOrderAndFoldsAsciiCase) {
    KeyedCollection<int> numbers;
    numbers.Add("ID2", 20);
    numbers.Add("id1", 10);
    // The Japanese prefix is stored as given; only the ASCII part of this key changes case in the
    // lookup below.
    numbers.Add("メニュBase", 30);
    EXPECT_EQ(numbers.Item("Id1"), 10);
    EXPECT_EQ(numbers.Item("メニュbase"), 30);
    std::vector<int> order;
    for (int n : numbers) order.push_back(n);
    EXPECT_EQ(order, (std::vector<int>{20, 10, 30}));
}

TEST(KeyedCollection, RefusesRepeatedAndMissingKeys) {
    KeyedCollection<int> numbers;
    numbers.Add("ID1", 1);
    // A key that matches an existing one after ASCII case folding counts as a repeat, and the
    // failed Add leaves the first value in place.
    EXPECT_THROW(numbers.Add("id1", 2), DuplicateKey);
    EXPECT_THROW(numbers.Item("ID9"), KeyNotFound);
    EXPECT_THROW(numbers.Remove("ID9"), KeyNotFound);
    EXPECT_EQ(numbers.Item("ID1"), 1);
}

TEST(KeyedCollection, RemovingKeepsOtherReferencesAndLookups) {
    KeyedCollection<std::string> names;
    names.Add("a", "first");
    // Add returns a reference to the stored value, and the test relies on that reference staying
    // valid after another element is removed.
    std::string& second = names.Add("b", "second");
    names.Add("c", "third");
    names.Remove("a");
    EXPECT_EQ(second, "second");
    EXPECT_EQ(names.Item("c"), "third");
    // Removing "a" shifts positions down, so index 0 now holds "b".
    EXPECT_EQ(names.KeyAt(0), "b");
    EXPECT_EQ(names.Count(), 2u);
}

TEST(Numbers, RoundHalfEvenAndMulDiv) {
    struct Case { double value; int64_t rounded; };
    // Ties go to the even neighbour: 2.5 gives 2, 24.5 gives 24, -1.5 gives -2 and -0.5 gives 0.
    for (const Case c : {Case{1.5, 2}, {2.5, 2}, {24.5, 24}, {-0.5, 0}, {-1.5, -2}, {0.49, 0}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
    // Font heights: points to pixels at 96 dots per inch, halves away from zero.
    struct Height { int pt, px; };
    for (const Height h : {Height{9, 12}, {12, 16}, {13, 17}, {14, 19}, {16, 21}}) {
        // 9*96/72 is exactly 12, 13*96/72 = 17.33 gives 17, and 14*96/72 = 18.67 gives 19.
        EXPECT_EQ(MulDiv(h.pt, 96, 72), h.px) << h.pt;
    }
    // -3*1/2 = -1.5 rounds away from zero to -2.
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
}

TEST(Numbers, StrictParsing) {
    EXPECT_EQ(ParseInt16("-32768"), int16_t{-32768});
    EXPECT_FALSE(ParseInt16("32768"));
    // No surrounding spaces, fractions or empty text are accepted; a refused parse gives a result
    // that tests false.
    EXPECT_FALSE(ParseInt32(" 1"));
    EXPECT_FALSE(ParseInt32("1.0"));
    EXPECT_FALSE(ParseInt32(""));
    EXPECT_EQ(ParseDouble("1.25"), 1.25);
    // The decimal separator must be a dot.
    EXPECT_FALSE(ParseDouble("1,25"));
}

}  // namespace
}  // namespace ruvo
