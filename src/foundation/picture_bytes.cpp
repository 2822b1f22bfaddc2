/*
 * Restores, shifts and cuts out archive entries, all in place on the caller's bytes. Entry checks
 * a range and restores it before CopyByteRange copies it or LoadPictureFromBytes decodes it.
 */
#include "foundation/picture_bytes.h"

#include <string>

#include "foundation/errors.h"

namespace ruvo {
namespace {

void AddToShiftedBytes(std::span<uint8_t> bytes, std::size_t start, int sign) {
    // The check is written as a difference so that a start beyond the size cannot wrap the
    // unsigned subtraction.
    if (start > bytes.size() || bytes.size() - start < kShortestEntry) {
        throw GameError("archive entry at byte " + std::to_string(start) + " is too short");
    }
    for (std::size_t k = 4; k < kShortestEntry; ++k) {
        // The uint8_t cast wraps modulo 256: a stored 2 at k = 5 restores to 2 - 5 = -3, which
        // becomes 253.
        bytes[start + k] = static_cast<uint8_t>(bytes[start + k] + sign * static_cast<int>(k));
    }
}

// The entry start..end as a span of the caller's bytes, restored when asked.
std::span<uint8_t> Entry(std::vector<uint8_t>& bytes, int32_t start, int32_t end, bool restore) {
    // end is included, so it must be below the size; start 10 and end 17 make 8 bytes, the
    // shortest entry that restores.
    if (start < 0 || end < start || static_cast<std::size_t>(end) >= bytes.size()) {
        throw GameError("archive entry " + std::to_string(start) + ".." + std::to_string(end) +
                        " lies outside its " + std::to_string(bytes.size()) + " bytes");
    }
    const std::span<uint8_t> entry(bytes.data() + start, static_cast<std::size_t>(end - start) + 1);
    // Restoring changes the caller's vector, so the same range must not be restored a second time.
    if (restore) RestoreShiftedEntry(entry, 0);
    return entry;
}

}  // namespace

void RestoreShiftedEntry(std::span<uint8_t> bytes, std::size_t start) { AddToShiftedBytes(bytes, start, -1); }

void ShiftEntry(std::span<uint8_t> bytes, std::size_t start) { AddToShiftedBytes(bytes, start, +1); }

std::vector<uint8_t> CopyByteRange(std::vector<uint8_t>& bytes, int32_t start, int32_t end, bool restore) {
    const std::span<const uint8_t> entry = Entry(bytes, start, end, restore);
    return {entry.begin(), entry.end()};
}

std::unique_ptr<platform::Surface> LoadPictureFromBytes(std::vector<uint8_t>& bytes, int32_t start, int32_t end,
                                                        bool restore) {
    return platform::DecodePicture(Entry(bytes, start, end, restore), kMostPicturePixels);
}

}  // namespace ruvo
