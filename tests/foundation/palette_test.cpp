/*
 * Tests clsColor's numbered palette. Numbers 1 to 147 each have a distinct, non-empty name and a
 * colour value. Any other number gives an empty name and 0.
 */
#include "foundation/palette.h"

#include <gtest/gtest.h>

#include <set>

namespace ruvo {
namespace {

// Red goes in the low byte and blue in the high byte, e.g. Rgb(255, 215, 0) = 255 + 215*256 =
// 55295.
int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

TEST(Palette, NamesAndValues) {
    const clsColor palette;
    const struct {
        int16_t number;
        const char* name;
        int32_t value;
    } cases[] = {
        {1, "Gold", Rgb(255, 215, 0)},
        {4, "Black", 0},
        {6, "Green", Rgb(0, 255, 0)},       // the bright green ...
        {85, "Lime", Rgb(0, 128, 0)},       // ... and the dark one, the other way round from CSS
        {9, "Aqua", Rgb(0, 255, 255)},
        {29, "Cyan", Rgb(0, 255, 255)},
        {56, "Fuchsia", Rgb(255, 0, 255)},
        {88, "Magenta", Rgb(255, 0, 255)},
        {26, "Cornflowerblue", Rgb(96, 144, 239)},
        {46, "Darkturquoise", Rgb(0, 205, 209)},
        {60, "Gray", Rgb(128, 128, 128)},
        {69, "lavenderblush", Rgb(255, 240, 245)},
        {77, "Lightgrey", Rgb(211, 211, 211)},
        {82, "lightslategray", Rgb(119, 136, 153)},
        {94, "Mediumsateblue", Rgb(14, 0, 176)},
        {124, "Royalblue", Rgb(65, 89, 225)},
        {138, "clrTan", Rgb(210, 180, 140)},
        {147, "Yellowgreen", Rgb(154, 205, 50)},
    };
    for (const auto& c : cases) {
        // Failures are tagged with the palette number being checked.
        SCOPED_TRACE(c.number);
        EXPECT_EQ(palette.GetColorName(c.number), c.name);
        EXPECT_EQ(palette.ColorAsLong(c.number), c.value);
    }
}

TEST(Palette, NumbersOutsideThePaletteAreBlackAndNameless) {
    const clsColor palette;
    // 0 and 148 lie just outside 1..147; -1 and 32767 check a negative number and the int16
    // maximum.
    for (const int16_t number : {0, 148, -1, 32767}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(palette.GetColorName(number), "");
        EXPECT_EQ(palette.ColorAsLong(number), 0);
    }
}

TEST(Palette, EveryNumberHasItsOwnName) {
    const clsColor palette;
    std::set<std::string> names;
    for (int16_t number = 1; number <= 147; ++number) names.insert(palette.GetColorName(number));
    // 147 distinct names for 147 numbers means no name repeats, even where values do, as with Aqua
    // and Cyan.
    EXPECT_EQ(names.size(), 147u);
    EXPECT_FALSE(names.contains(""));
}

}  // namespace
}  // namespace ruvo
