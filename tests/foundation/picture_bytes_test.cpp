#include "foundation/picture_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/bmp_bytes.h"
#include "foundation/errors.h"

namespace ruvo {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ShiftedEntry, RestoringSubtractsTheOffsetFromBytesFourToSeven) {
    // An entry starting at byte 3 of the array: its bytes 4-7 are array bytes 7-10.
    Bytes bytes = {9, 9, 9, 1, 2, 3, 4, 0x10, 0x05, 0x00, 0xFF, 7, 8};
    RestoreShiftedEntry(bytes, 3);
    EXPECT_EQ(bytes, (Bytes{9, 9, 9, 1, 2, 3, 4, 0x0C, 0x00, 0xFA, 0xF8, 7, 8}));
}

TEST(ShiftedEntry, ShiftingThenRestoringGivesEveryByteBack) {
    for (int value = 0; value < 256; ++value) {
        const Bytes plain(8, static_cast<uint8_t>(value));
        Bytes stored = plain;
        ShiftEntry(stored, 0);
        EXPECT_NE(stored, plain);
        RestoreShiftedEntry(stored, 0);
        EXPECT_EQ(stored, plain) << value;
    }
}

TEST(ShiftedEntry, RefusesAnEntryTooShortToHoldTheShiftedBytes) {
    Bytes bytes(10);
    EXPECT_THROW(RestoreShiftedEntry(bytes, 3), GameError);
    EXPECT_THROW(ShiftEntry(bytes, 11), GameError);
    EXPECT_EQ(bytes, Bytes(10)) << "nothing changes";
}

TEST(CopyByteRange, CopiesTheRangeAndRestoresItInTheCallersArray) {
    Bytes archive = {1, 2, 10, 11, 12, 13, 18, 19, 20, 21, 99};
    EXPECT_EQ(CopyByteRange(archive, 2, 9, true), (Bytes{10, 11, 12, 13, 14, 14, 14, 14}));
    EXPECT_EQ(archive[6], 14) << "restored in place";
    EXPECT_EQ(CopyByteRange(archive, 0, 1, false), (Bytes{1, 2}));
}

TEST(CopyByteRange, RefusesRangesOutsideTheArray) {
    Bytes archive(20);
    EXPECT_THROW(CopyByteRange(archive, 15, 20, false), GameError);
    EXPECT_THROW(CopyByteRange(archive, -1, 5, false), GameError);
    EXPECT_THROW(CopyByteRange(archive, 5, 4, false), GameError);
    EXPECT_THROW(CopyByteRange(archive, 0, 6, true), GameError) << "seven bytes cannot be restored";
}

TEST(LoadPictureFromBytes, DecodesAShiftedPictureInsideAnArchive) {
    const Bytes bmp = testing::BmpBytes(3, 2, [](int x, int y) { return platform::Pixel(0x102030 * (x + 1) + y); });
    Bytes archive(5, 0xEE);
    archive.insert(archive.end(), bmp.begin(), bmp.end());
    archive.push_back(0xEE);
    ShiftEntry(archive, 5);
    const auto last = static_cast<int32_t>(5 + bmp.size() - 1);

    const auto picture = LoadPictureFromBytes(archive, 5, last, true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Height(), 2);
    EXPECT_EQ(picture->Get(2, 1), 0x102030u * 3 + 1);
    // Restored once: asking again without restoring gives the same picture.
    EXPECT_NE(LoadPictureFromBytes(archive, 5, last, false), nullptr);
}

TEST(LoadPictureFromBytes, GivesNothingForBytesThatAreNoPicture) {
    Bytes noise(64, 0x5A);
    EXPECT_EQ(LoadPictureFromBytes(noise, 0, 63, true), nullptr);
}

// Picture entries, as they would stand in the archive, that once made the decoder ask for
// gigabytes: a bitmap header declaring 30000 x 30000 and an SVG of 20000 x 20000, a format no
// entry of the archive uses. Both are refused before anything is decoded.
TEST(LoadPictureFromBytes, RefusesDamagedEntries) {
    for (const char* name : {"PIC-1-bmp-header-30000x30000.yrt", "PIC-1-svg-20000x20000.yrt"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::filesystem::path(RUVO_TEST_DATA_DIR) / "pictures" / name, std::ios::binary);
        Bytes entry{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(entry.size(), kShortestEntry);
        EXPECT_EQ(LoadPictureFromBytes(entry, 0, static_cast<int32_t>(entry.size()) - 1, true), nullptr);
    }
}

TEST(LoadPictureFromBytes, TakesPicturesUpToTheGamesLargestSize) {
    // Whole pictures: one at the bound decodes, one a row larger does not.
    Bytes largest = testing::BmpBytes(1024, 1024, 0x336699);
    ShiftEntry(largest, 0);
    const auto picture = LoadPictureFromBytes(largest, 0, static_cast<int32_t>(largest.size()) - 1, true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Get(1023, 1023), 0x336699u);

    Bytes larger = testing::BmpBytes(1024, 1025, 0x336699);
    EXPECT_EQ(LoadPictureFromBytes(larger, 0, static_cast<int32_t>(larger.size()) - 1, false), nullptr);
}

}  // namespace
}  // namespace ruvo
