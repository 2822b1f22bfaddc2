/*
 * Pins down clsMethod's helpers on signed 32-bit words whose bits are numbered from 1 at the
 * lowest. Bit numbers 0 and 32 and reversed ranges give 0. A read field is a shifted value, so a
 * negative word's field keeps its sign. Written values are clamped into the field, with negatives
 * going to 0. The tests also check that writing one field leaves its neighbours intact and that
 * colours convert from a red-low-byte layout to RRGGBB text.
 */
#include "foundation/bit_operations.h"

#include <gtest/gtest.h>

#include <limits>

namespace ruvo {
namespace {

// The sign bit alone, used to see how HIBITWORD and LOBITWORD treat the top bit.
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

TEST(BitOperations, SingleBits) {
    const clsMethod bits;
    EXPECT_TRUE(bits.BitCheck(5, 1));
    EXPECT_FALSE(bits.BitCheck(5, 2));
    EXPECT_FALSE(bits.BitCheck(5, 0));
    // All bits of -1 are set, yet 32 is outside 1..31 and answers false.
    EXPECT_FALSE(bits.BitCheck(-1, 32));
    // Bit 31 is 1 << 30, the highest bit below the sign.
    EXPECT_TRUE(bits.BitCheck(1 << 30, 31));

    EXPECT_EQ(bits.BitOn(0, 3), 4);
    EXPECT_EQ(bits.BitOn(7, 0), 0);
    EXPECT_EQ(bits.BitOn(7, 32), 0);
    // Bit 31 is the highest settable bit, worth 1 << 30.
    EXPECT_EQ(bits.BitOn(0, 31), 1 << 30);

    EXPECT_EQ(bits.BitOff(7, 2), 5);
    EXPECT_EQ(bits.BitOff(-1, 1), 2147483646);  // the sign bit goes too
    EXPECT_EQ(bits.BitOff(7, 0), 0);
}

TEST(BitOperations, FieldsAreArithmetic) {
    const clsMethod bits;
    // Each case carries a description so that SCOPED_TRACE can name the failing row.
    const struct {
        const char* what;
        int32_t got;
        int32_t expected;
    } cases[] = {
        {"RangeBITWORD 54, 2..4", bits.RangeBITWORD(54, 2, 4), 3},
        {"RangeBITWORD 54, 1..31", bits.RangeBITWORD(54, 1, 31), 54},
        {"RangeBITWORD reversed", bits.RangeBITWORD(54, 4, 2), 0},
        {"RangeBITWORD bit 0", bits.RangeBITWORD(54, 0, 4), 0},
        {"RangeBITWORD bit 32", bits.RangeBITWORD(54, 1, 32), 0},
        {"RangeBITWORD negative stays whole", bits.RangeBITWORD(-8, 2, 4), -4},
        {"SetRangeBITWORD 54, 2..4 = 5", bits.SetRangeBITWORD(54, 2, 4, 5), 58},
        {"SetRangeBITWORD clears the sign", bits.SetRangeBITWORD(-1, 1, 1, 0), 2147483646},
        {"SetRangeBITWORD caps a big value", bits.SetRangeBITWORD(0b1100001, 2, 4, 9), 0b1101111},
        {"SetRangeBITWORD caps a negative value", bits.SetRangeBITWORD(0b1111111, 2, 4, -3), 0b1110001},
        {"SetRangeBITWORD whole word", bits.SetRangeBITWORD(5, 1, 31, 2147483647), 2147483647},
        {"SetRangeBITWORD reversed", bits.SetRangeBITWORD(54, 4, 2, 1), 0},
        {"HIBITWORD top 8", bits.HIBITWORD(0x12345678, 8), 0x12},
        {"HIBITWORD of -1 truncates", bits.HIBITWORD(-1, 8), 0},
        {"HIBITWORD top 1 of the lowest", bits.HIBITWORD(kInt32Min, 1), -1},
        {"HIBITWORD 0", bits.HIBITWORD(0x12345678, 0), 0},
        {"LOBITWORD low 8", bits.LOBITWORD(0x12345678, 8), 0x78},
        {"LOBITWORD of -1", bits.LOBITWORD(-1, 4), -1},
        {"LOBITWORD 31 of the lowest", bits.LOBITWORD(kInt32Min, 31), 0},
        {"LOBITWORD 32", bits.LOBITWORD(7, 32), 0},
        {"HIWORD of -1", bits.HIWORD(-1), 0},
        {"LOWORD of -1", bits.LOWORD(-1), -1},
        {"HIWORD", bits.HIWORD(0x00050003), 5},
        {"LOWORD", bits.LOWORD(0x00050003), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(BitOperations, PackedCountersKeepTheirNeighbours) {
    // Nine 3-bit levels side by side: writing one never touches the others.
    const clsMethod bits;
    int32_t levels = 0;
    // Field i occupies bits 3i+1..3i+3, so the nine fields fill bits 1..27. For example, i = 2
    // writes 2 into bits 7..9.
    for (int16_t i = 0; i < 9; ++i) levels = bits.SetRangeBITWORD(levels, 3 * i + 1, 3 * i + 3, i % 8);
    // Bits 4..6 are field 1.
    levels = bits.SetRangeBITWORD(levels, 4, 6, 100);  // too big for 3 bits: capped at 7
    for (int16_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Only field 1 differs from its original value, and it reads back the capped 7.
        EXPECT_EQ(bits.RangeBITWORD(levels, 3 * i + 1, 3 * i + 3), i == 1 ? 7 : i % 8);
    }
}

TEST(BitOperations, HtmlColours) {
    const clsMethod bits;
    // The low byte 10 becomes the first pair 0A, and 255 in the second byte becomes FF.
    EXPECT_EQ(bits.ColorConverttoHTML(10 + 255 * 256), "0AFF00");
    EXPECT_EQ(bits.ColorConverttoHTML(0), "000000");
    EXPECT_EQ(bits.ColorConverttoHTML(0xFFFFFF), "FFFFFF");
    EXPECT_EQ(bits.ColorConverttoHTML(0x00D7FF), "FFD700");  // gold: red in the low byte
}

}  // namespace
}  // namespace ruvo
