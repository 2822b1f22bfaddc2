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

// The palette numbers the screens and controls choose their colours by.
namespace palette {
inline constexpr int32_t kGold = 1;
inline constexpr int32_t kWhite = 3;
inline constexpr int32_t kBlack = 4;
inline constexpr int32_t kBlue = 5;
inline constexpr int32_t kGreen = 6;
inline constexpr int32_t kAqua = 9;
inline constexpr int32_t kBlueViolet = 15;
inline constexpr int32_t kOrange = 108;
inline constexpr int32_t kPink = 118;
inline constexpr int32_t kSeaGreen = 128;
inline constexpr int32_t kSilver = 131;
}  // namespace palette

}  // namespace ruvo
