/*
 * Tests text-to-number conversions that give std::nullopt when the text does not read. Whole
 * numbers allow surrounding spaces, a sign and an exponent, round halves to even, and check the
 * range after rounding. Single refuses values beyond float range. Boolean takes True or False in
 * any case, or any number, with 0 as false.
 */
#include "foundation/text_conversion.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

// Rounding comes before the range check: "32767.5" rounds to 32768, which fails Int16 but fits
// Int32, and "-0.5" rounds to 0. Trailing letters, a doubled sign, nan and inf never read.
TEST(TextConversion, WholeNumbersRoundHalvesToEvenAndCheckRange) {
    const struct {
        const char* text;
        std::optional<int16_t> int16;
        std::optional<int32_t> int32;
    } cases[] = {
        {"35", 35, 35},
        {"  -7  ", -7, -7},
        {"+8", 8, 8},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-0.5", 0, 0},
        {"1e3", 1000, 1000},
        {"32767", 32767, 32767},
        {"32767.5", std::nullopt, 32768},
        {"32768", std::nullopt, 32768},
        {"-32768", -32768, -32768},
        {"2147483647", std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToInt16(c.text), c.int16);
        EXPECT_EQ(TextToInt32(c.text), c.int32);
    }
}

TEST(TextConversion, SingleAndBoolean) {
    EXPECT_EQ(TextToSingle(" 1.5 "), 1.5f);
    EXPECT_EQ(TextToSingle("-2400"), -2400.0f);
    EXPECT_EQ(TextToSingle("1e39"), std::nullopt);  // beyond single precision
    EXPECT_EQ(TextToSingle("x"), std::nullopt);

    // Numbers read as Booleans by value, so "2.5" and "-1" are true and "0.0" is false; words
    // other than true or false, and empty text, do not read.
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true}, {"tRUE", true}, {" false ", false}, {"FALSE", false}, {"1", true},
        {"-1", true},   {"0", false},   {"0.0", false},     {"2.5", true},    {"yes", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToBoolean(c.text), c.value);
    }
}

}  // namespace
}  // namespace ruvo
