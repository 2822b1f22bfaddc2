/*
 * Implements clsMethod's bit and field helpers. Powers of two are taken in 64 bits so that 2^31
 * can be represented, and each routine checks its bit numbers before doing any arithmetic. Fields
 * are read with division and remainder. They are written by clearing the field bit by bit with
 * BitOff, then adding the capped value shifted into place.
 */
#include "foundation/bit_operations.h"

#include <algorithm>
#include <cstdio>

namespace ruvo {
namespace {

bool IsBitNumber(int16_t bit) { return bit >= 1 && bit <= 31; }

// 2^n in 64 bits: 2^31 does not fit a signed 32-bit number.
int64_t Power2(int n) { return int64_t{1} << n; }

}  // namespace

bool clsMethod::BitCheck(int32_t lngData, int16_t CheckBit) const {
    return IsBitNumber(CheckBit) && (lngData & Power2(CheckBit - 1)) != 0;
}

int32_t clsMethod::BitOn(int32_t lngData, int16_t CheckBit) const {
    if (!IsBitNumber(CheckBit)) return 0;
    return static_cast<int32_t>(lngData | Power2(CheckBit - 1));
}

int32_t clsMethod::BitOff(int32_t lngData, int16_t CheckBit) const {
    if (!IsBitNumber(CheckBit)) return 0;
    // INT32_MAX - 2^(n-1) has every bit except n and the sign; e.g. BitOff(-1, 1) = 0x7FFFFFFE.
    return static_cast<int32_t>(lngData & (INT32_MAX - Power2(CheckBit - 1)));
}

int32_t clsMethod::HIBITWORD(int32_t lngVal, int16_t HIBIT) const {
    if (!IsBitNumber(HIBIT)) return 0;
    // E.g. HIBIT 8: 0x12345678 / 2^24 = 0x12.
    return static_cast<int32_t>(lngVal / Power2(32 - HIBIT));
}

int32_t clsMethod::LOBITWORD(int32_t lngVal, int16_t LOBIT) const {
    if (!IsBitNumber(LOBIT)) return 0;
    return static_cast<int32_t>(lngVal % Power2(LOBIT));
}

int32_t clsMethod::RangeBITWORD(int32_t lngVal, int16_t LOBIT, int16_t HIBIT) const {
    if (LOBIT < 1 || HIBIT > 31 || HIBIT < LOBIT) return 0;
    int64_t value = lngVal;
    // E.g. RangeBITWORD(0x1234, 5, 8): 0x1234 >= 256 gives 0x34, and 0x34 / 16 = 3. A negative
    // value skips the remainder.
    if (Power2(HIBIT) <= value) value %= Power2(HIBIT);
    return static_cast<int32_t>(value / Power2(LOBIT - 1));
}

int32_t clsMethod::SetRangeBITWORD(int32_t lngVal, int16_t LOBIT, int16_t HIBIT, int32_t Value) const {
    if (LOBIT < 1 || HIBIT > 31 || HIBIT < LOBIT) return 0;
    // Bits 9 to 16 give 2^8 - 1 = 255, so a Value of 300 becomes 255 and -5 becomes 0.
    const int64_t field_max = Power2(HIBIT - LOBIT + 1) - 1;
    const int64_t field = std::clamp<int64_t>(Value, 0, field_max);
    int32_t cleared = lngVal;
    for (int16_t bit = LOBIT; bit <= HIBIT; ++bit) cleared = BitOff(cleared, bit);
    return static_cast<int32_t>(cleared | (field * Power2(LOBIT - 1)));
}

std::string clsMethod::ColorConverttoHTML(int32_t lngColor) const {
    // Masking keeps the text at six digits; for an RGB value (never negative) it changes nothing.
    const int red = RangeBITWORD(lngColor, 1, 8) & 0xFF;
    const int green = RangeBITWORD(lngColor, 9, 16) & 0xFF;
    const int blue = RangeBITWORD(lngColor, 17, 24) & 0xFF;
    // Six digits plus the terminating null.
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", red, green, blue);
    return text;
}

int32_t clsMethod::HIWORD(int32_t lngVal) const { return lngVal / 65536; }

int32_t clsMethod::LOWORD(int32_t lngVal) const { return lngVal % 65536; }

}  // namespace ruvo
