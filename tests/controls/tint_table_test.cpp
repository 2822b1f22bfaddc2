/*
 * Checks that TintByTable, tinting in place, and TintCopyByTable, tinting into another surface,
 * give exactly TintDC's pixels over a picture that runs every channel value through 0 to 255.
 */
#include "controls/tint_table.h"

#include <gtest/gtest.h>

#include "foundation/dc_drawing.h"

namespace ruvo::controls {
namespace {

// Every channel value under a few colours and shares gives exactly what TintDC gives.
TEST(TintByTable, GivesTintDCsPixels) {
    platform::Surface picture(256, 3);
    for (int x = 0; x < 256; ++x) {
        // Row 0 ramps all three low bytes together, so each holds x.
        picture.Set(x, 0, static_cast<platform::Pixel>(x) * 0x010101);
        // Row 1 raises the third byte while the lowest falls, so both ends of each channel meet a
        // single tint.
        picture.Set(x, 1, static_cast<platform::Pixel>(x) << 16 | static_cast<platform::Pixel>(255 - x));
        picture.Set(x, 2, 0xFF000000u | static_cast<platform::Pixel>(x) << 8);
    }
    for (uint32_t color : {0x000000u, 0xFFFFFFu, 0x578B2Eu, 0x00D7FFu}) {
        // -1 and 101 fall outside 0 to 100, so out-of-range shares must match TintDC too.
        for (int16_t percent : {0, 1, 33, 50, 75, 99, 100, -1, 101}) {
            platform::Surface expected = picture;
            platform::Surface actual = picture;
            TintDC(expected, color, percent);
            TintByTable(actual, color, percent);
            EXPECT_EQ(actual.Pixels(), expected.Pixels()) << std::hex << color << std::dec << " at " << percent;
            // The copy starts at 1 x 1, yet must equal the 256 x 3 result, so TintCopyByTable has
            // to take the source's size.
            platform::Surface copy(1, 1);
            TintCopyByTable(copy, picture, color, percent);
            EXPECT_EQ(copy.Pixels(), expected.Pixels()) << std::hex << color << std::dec << " at " << percent;
        }
    }
}

}  // namespace
}  // namespace ruvo::controls
