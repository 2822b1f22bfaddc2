/*
 * Tests a key-value store of control properties. Keys keep the order they were first written in,
 * and writing a key again replaces its value in that place. A missing key reads as the default
 * passed in. Int16 and int32 values read at either width when the number fits. A value of the
 * wrong kind, or one too large for the width asked for, throws PropertyError.
 */
#include "controls/property_bag.h"

#include <gtest/gtest.h>

namespace ruvo::controls {
namespace {

TEST(PropertyBag, KeepsTheOrderWrittenAndReplacesInPlace) {
    PropertyBag bag;
    bag.WriteProperty("FontSize", int16_t{16});
    bag.WriteProperty("Text", "戻る");
    bag.WriteProperty("Enable", true);
    bag.WriteProperty("FontSize", int16_t{13});
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{"FontSize", "Text", "Enable"}));
    EXPECT_EQ(bag.ReadInt16("FontSize", 0), 13);
    EXPECT_EQ(bag.ReadText("Text", ""), "戻る");
    EXPECT_TRUE(bag.ReadBoolean("Enable", false));
}

TEST(PropertyBag, AMissingKeyReadsAsItsDefault) {
    const PropertyBag bag;
    EXPECT_EQ(bag.ReadInt16("FontSize", 12), 12);
    EXPECT_EQ(bag.ReadInt32("FrameColor", 1), 1);
    EXPECT_TRUE(bag.ReadBoolean("Enable", true));
    EXPECT_EQ(bag.ReadText("Text", "x"), "x");
}

TEST(PropertyBag, NumbersConvertBetweenWidthsWhenTheyFit) {
    PropertyBag bag;
    bag.WriteProperty("Small", int16_t{-7});
    bag.WriteProperty("Large", int32_t{40000});
    bag.WriteProperty("Fits", int32_t{-32768});
    EXPECT_EQ(bag.ReadInt32("Small", 0), -7);
    EXPECT_EQ(bag.ReadInt16("Fits", 0), -32768);
    // 40000 is above the int16 maximum of 32767, so the narrow read throws rather than wrapping;
    // -32768 is the int16 minimum and still fits.
    EXPECT_THROW(bag.ReadInt16("Large", 0), PropertyError);
}

TEST(PropertyBag, AValueOfAnotherKindIsADamagedLayout) {
    PropertyBag bag;
    bag.WriteProperty("Text", "16");
    bag.WriteProperty("Flag", true);
    bag.WriteProperty("Number", int32_t{-1});
    EXPECT_THROW(bag.ReadInt16("Text", 0), PropertyError);
    EXPECT_THROW(bag.ReadInt32("Flag", 0), PropertyError);
    EXPECT_THROW(bag.ReadBoolean("Number", false), PropertyError);
    EXPECT_THROW(bag.ReadText("Number", ""), PropertyError);
}

}  // namespace
}  // namespace ruvo::controls
