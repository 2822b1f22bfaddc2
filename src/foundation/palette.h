#pragma once
// The fixed palette of 147 named colours. The owner-drawn controls hold their colours as palette
// numbers and turn them into RGB values when they draw.

#include <cstdint>
#include <string>

namespace ruvo {

class clsColor {
public:
    // The name of palette number 1 to 147; the empty text for any other number.
    std::string GetColorName(int16_t Number) const;

    // red + 256 * green + 65536 * blue of palette number 1 to 147; 0 (black) for any other number.
    int32_t ColorAsLong(int32_t pCN) const;
};

}  // namespace ruvo
