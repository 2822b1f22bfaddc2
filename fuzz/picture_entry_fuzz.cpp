// One picture entry as it stands in the picture archive (its bytes 4 to 7 shifted), restored and
// decoded as the image store decodes it: a picture no larger than the largest the game holds, or
// nothing; an entry too short to restore is refused with the game's own error.

#include <vector>

#include "foundation/errors.h"
#include "foundation/picture_bytes.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using ruvo::fuzz::Require;
    std::vector<uint8_t> entry(data, data + size);
    try {
        const auto picture = ruvo::LoadPictureFromBytes(entry, 0, static_cast<int32_t>(size) - 1, true);
        if (picture) {
            const int64_t pixels = int64_t{picture->Width()} * picture->Height();
            Require(pixels > 0 && pixels <= ruvo::kMostPicturePixels, "a decoded picture is within the bound");
        }
    } catch (const ruvo::GameError&) {
        Require(size < ruvo::kShortestEntry, "only an entry too short to restore is refused");
    }
    return 0;
}
