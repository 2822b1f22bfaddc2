#pragma once
// Archive entries as bytes. Every picture and sound in the archives is a complete ordinary file
// whose bytes 4 to 7 are stored shifted (byte 4 + 4, byte 5 + 5, ..., modulo 256), so that the
// archives do not open as plain pictures. The loaders restore an entry once, in place, then cut it
// out of the archive or decode it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace ruvo {

// The shortest entry: the shifted bytes must lie inside it.
inline constexpr std::size_t kShortestEntry = 8;

// No picture of the game holds more pixels than a screen of 800 x 600; the bound leaves room for
// the building and goods sheets to grow with their tables. A picture declaring more is damaged
// and is refused before anything is decoded.
inline constexpr int64_t kMostPicturePixels = 1024 * 1024;

// byte[start + k] -= k for k = 4..7, modulo 256. The entry must hold at least 8 bytes.
void RestoreShiftedEntry(std::span<uint8_t> bytes, std::size_t start);
// byte[start + k] += k for k = 4..7, modulo 256: how the packer stores an entry.
void ShiftEntry(std::span<uint8_t> bytes, std::size_t start);

// A new array of bytes start..end (both included), the entry restored first when restore is
// set. Throws GameError when the range lies outside the bytes or is too short to restore.
std::vector<uint8_t> CopyByteRange(std::vector<uint8_t>& bytes, int32_t start, int32_t end, bool restore);

// The picture held in bytes start..end, restored first when restore is set; null when the bytes
// are not a PNG or BMP picture of at most kMostPicturePixels pixels. Throws GameError like
// CopyByteRange.
std::unique_ptr<platform::Surface> LoadPictureFromBytes(std::vector<uint8_t>& bytes, int32_t start, int32_t end,
                                                        bool restore);

}  // namespace ruvo
