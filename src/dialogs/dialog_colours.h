#pragma once
// The colours the dialogs draw their texts, frames and captions in, named once. Drawing takes RGB
// values with red in the low byte; a label's caption takes a palette number.

#include <cstdint>

namespace ruvo {

inline constexpr uint32_t kWhiteRgb = 0xFFFFFF;
inline constexpr uint32_t kRedRgb = 0x0000FF;     // RGB(255, 0, 0)
inline constexpr uint32_t kSilverRgb = 0xC0C0C0;  // RGB(192, 192, 192)
inline constexpr uint32_t kGoldRgb = 0x00D7FF;    // RGB(255, 215, 0)
inline constexpr int32_t kWhitePalette = 3;
// The size of the dialogs' texts, in points.
inline constexpr int32_t kDialogTextSize = 12;

}  // namespace ruvo
