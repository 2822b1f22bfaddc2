#pragma once
// Single bits and bit fields of 32-bit whole numbers: the managers keep sets of flags and packed
// small counters in such numbers. Bit n (1 to 31) has the value 2^(n - 1); bit 32 is the sign.
// The field routines are arithmetic, not bitwise: division truncates toward zero and a remainder
// has the sign of the dividend, so a negative number gives negative pieces.

#include <cstdint>
#include <string>

namespace ruvo {

class clsMethod {
public:
    // Bit CheckBit is set; false for CheckBit outside 1 to 31.
    bool BitCheck(int32_t lngData, int16_t CheckBit) const;
    // lngData with bit CheckBit set; 0 for CheckBit outside 1 to 31.
    int32_t BitOn(int32_t lngData, int16_t CheckBit) const;
    // lngData with bit CheckBit and the sign bit cleared; 0 for CheckBit outside 1 to 31.
    int32_t BitOff(int32_t lngData, int16_t CheckBit) const;

    // lngVal / 2^(32 - HIBIT): its top HIBIT bits; 0 for HIBIT outside 1 to 31.
    int32_t HIBITWORD(int32_t lngVal, int16_t HIBIT) const;
    // lngVal mod 2^LOBIT: its low LOBIT bits; 0 for LOBIT outside 1 to 31.
    int32_t LOBITWORD(int32_t lngVal, int16_t LOBIT) const;

    // Bits LOBIT to HIBIT as a number; 0 unless 1 <= LOBIT <= HIBIT <= 31.
    int32_t RangeBITWORD(int32_t lngVal, int16_t LOBIT, int16_t HIBIT) const;
    // lngVal with bits LOBIT to HIBIT replaced by Value; the sign bit is cleared as well. A Value
    // that does not fit the field is capped to it (a negative one to 0), so every bit outside the
    // field keeps its value. 0 unless 1 <= LOBIT <= HIBIT <= 31.
    int32_t SetRangeBITWORD(int32_t lngVal, int16_t LOBIT, int16_t HIBIT, int32_t Value) const;

    // Six capital hexadecimal digits red, green, blue of an RGB value (red in the low byte).
    std::string ColorConverttoHTML(int32_t lngColor) const;

    // lngVal / 65536 and lngVal mod 65536.
    int32_t HIWORD(int32_t lngVal) const;
    int32_t LOWORD(int32_t lngVal) const;
};

}  // namespace ruvo
