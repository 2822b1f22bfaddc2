/*
 * Tests the build step that packs picture, sound and title files into archives with fixed byte
 * ranges. PadEntry grows one file to the size of its slot and refuses files larger than the slot.
 * PackArchive lays the files one after another in the order SlotsOf gives, and SlotsOf is also
 * what ExpectEntriesReadBack walks to cut each entry back out. The helpers above the tests build
 * the input files: a real PNG written through the platform surface code, or a synthetic entry
 * whose first eight bytes differ from the rest.
 */
#include "tools/archive_packing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/archive_layout.h"
#include "foundation/picture_bytes.h"
#include "platform/surface.h"
#include "platform/temp_folder.h"
#include "tools/tool_files.h"

namespace ruvo::tools {
namespace {

using Bytes = std::vector<uint8_t>;

// Draws a single-colour picture of the given size, saves it as a PNG in a temporary folder and
// returns the saved file's bytes, so the padding tests work on a file that a real decoder accepts.
Bytes Png(int width, int height) {
    testing::TempFolder folder;
    platform::Surface picture(width, height, 0x336699);
    const std::string path = (folder / "p.png").string();
    EXPECT_TRUE(platform::SavePng(picture, path));
    return ReadWholeFile(path);
}

// An entry file: eight header bytes, then bytes that name the entry.
Bytes EntryFile(size_t size, uint8_t tag) {
    Bytes file(size, tag);
    // Only the first min(size, 8) bytes get 0xF0 + i, so byte 4 is 0xF4; a file shorter than eight
    // bytes gets a header only as long as itself.
    for (size_t i = 0; i < std::min<size_t>(size, 8); ++i) file[i] = static_cast<uint8_t>(0xF0 + i);
    return file;
}

bool EndsWithIend(const Bytes& png) {
    static const Bytes iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The literal is 12 bytes long, so png.end() - 12 lines the comparison up with the file's last
    // 12 bytes.
    return png.size() >= iend.size() && std::equal(iend.begin(), iend.end(), png.end() - 12);
}

TEST(PadEntry, GrowsOtherFilesWithTrailingZeros) {
    const Bytes wav = EntryFile(100, 7);
    const Bytes padded = PadEntry(wav, 130, "click");
    ASSERT_EQ(padded.size(), 130u);
    EXPECT_TRUE(std::equal(wav.begin(), wav.end(), padded.begin()));
    // Only zeros may follow the original bytes, here bytes 100 to 129.
    EXPECT_TRUE(std::all_of(padded.begin() + 100, padded.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(PadEntry(wav, 100, "click"), wav) << "an exact fit stays as it is";
}

TEST(PadEntry, FailsTheBuildForAnEntryOverBudget) {
    try {
        // One byte over a 100-byte budget must throw, and the message must carry the entry's name
        // so the failing file can be found.
        PadEntry(EntryFile(101, 7), 100, "地形一覧");
        FAIL() << "no error";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("地形一覧"), std::string::npos) << error.what();
    }
}

TEST(PadEntry, GrowsAPngByAChunkBeforeItsEndSoItStillDecodes) {
    const Bytes png = Png(30, 20);
    // 12 extra bytes is exactly a chunk with no data (4 length + 4 type + 4 CRC), 13 gives it one
    // data byte, and 5000 is a large fill.
    for (size_t extra : {size_t{12}, size_t{13}, size_t{5000}}) {
        const Bytes padded = PadEntry(png, png.size() + extra, "picture");
        ASSERT_EQ(padded.size(), png.size() + extra);
        // The file still ending in IEND shows the filler went in before the closing chunk, not
        // after it.
        EXPECT_TRUE(EndsWithIend(padded)) << extra;
        const auto picture = platform::DecodePicture(padded, kMostPicturePixels);
        ASSERT_NE(picture, nullptr) << extra;
        EXPECT_EQ(picture->Width(), 30);
        EXPECT_EQ(picture->Get(29, 19), 0x336699u);
    }
    // Too little room for a chunk: zeros after the end, which readers ignore as well.
    const Bytes short_padded = PadEntry(png, png.size() + 11, "picture");
    // With 11 spare bytes, less than the 12 a chunk needs, the PNG's bytes come first unchanged
    // and the rest are appended after them.
    EXPECT_TRUE(std::equal(png.begin(), png.end(), short_padded.begin()));
    EXPECT_NE(platform::DecodePicture(short_padded, kMostPicturePixels), nullptr);
}

// Every entry read back from its fixed byte range is the file it was made from, padded.
void ExpectEntriesReadBack(ArchiveKind kind, const std::vector<Bytes>& files) {
    Bytes archive = PackArchive(kind, files);
    const std::vector<PackSlot> slots = SlotsOf(kind);
    size_t first = 0;
    for (size_t n = 0; n < slots.size(); ++n) {
        // A budget of 0 means the slot is exactly as long as its file; otherwise the slot is the
        // budget and the file is padded up to it.
        const size_t size = slots[n].budget == 0 ? files[n].size() : slots[n].budget;
        // CopyByteRange takes an inclusive last byte, hence first + size - 1; for a 130-byte slot
        // at 0 that is bytes 0 to 129.
        const Bytes entry = CopyByteRange(archive, static_cast<int32_t>(first), static_cast<int32_t>(first + size - 1), true);
        EXPECT_TRUE(std::equal(files[n].begin(), files[n].end(), entry.begin())) << slots[n].name;
        EXPECT_TRUE(std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(files[n].size()), entry.end(),
                                [](uint8_t b) { return b == 0; }))
            << slots[n].name;
        first += size;
    }
    // The slots must add up to the whole archive, with no gap and no trailing bytes.
    EXPECT_EQ(first, archive.size());
}

TEST(PackArchive, PutsEveryPictureAtItsFixedByteRange) {
    std::vector<Bytes> files;
    for (const ImageEntry& entry : kImageEntries) {
        // Entry n is made 3 * n bytes shorter than its slot, so the first fits exactly and each
        // later one needs more padding; the tag n tells the entries apart.
        files.push_back(EntryFile(static_cast<size_t>(entry.Size()) - files.size() * 3, static_cast<uint8_t>(files.size())));
    }
    ExpectEntriesReadBack(ArchiveKind::Image, files);
    EXPECT_EQ(PackArchive(ArchiveKind::Image, files).size(), static_cast<size_t>(kImageArchiveSize));
}

TEST(PackArchive, PutsEverySoundAtItsFixedByteRange) {
    std::vector<Bytes> files;
    for (const SoundEntry& entry : kSoundEntries) {
        // Each sound file is half its slot, and tags start at 1 so no sound is filled with zeros
        // like its own padding.
        files.push_back(EntryFile(static_cast<size_t>(entry.Size()) / 2, static_cast<uint8_t>(files.size() + 1)));
    }
    ExpectEntriesReadBack(ArchiveKind::Sound, files);
    EXPECT_EQ(PackArchive(ArchiveKind::Sound, files).size(), static_cast<size_t>(kSoundArchiveSize));
}

TEST(PackArchive, StoresTheTitlePictureWholeAndShifted) {
    const Bytes title = EntryFile(1000, 9);
    const Bytes stored = PackArchive(ArchiveKind::Title, {title});
    ASSERT_EQ(stored.size(), 1000u);
    // Byte 4 of the input is 0xF4; storing it as 0xF8 shows the title's bytes 4 to 7 are altered,
    // while byte 8 (tag 9) stays as it was.
    EXPECT_EQ(stored[4], 0xF4 + 4);
    EXPECT_EQ(stored[8], 9);
    // This read-back passes only because CopyByteRange, given true, undoes that change.
    ExpectEntriesReadBack(ArchiveKind::Title, {title});
}

TEST(PackArchive, RefusesAWrongNumberOfEntriesOrAnEntryTooShort) {
    // Seven files must not match the number of sound slots.
    EXPECT_THROW(PackArchive(ArchiveKind::Sound, std::vector<Bytes>(7, EntryFile(100, 1))), PackError);
    // A seven-byte title ends before byte 7, one of the bytes the title storing alters.
    EXPECT_THROW(PackArchive(ArchiveKind::Title, {Bytes(7, 1)}), PackError);
}

TEST(ParseArchiveKind, KnowsTheThreeKinds) {
    EXPECT_EQ(ParseArchiveKind("image"), ArchiveKind::Image);
    EXPECT_EQ(ParseArchiveKind("sound"), ArchiveKind::Sound);
    EXPECT_EQ(ParseArchiveKind("title"), ArchiveKind::Title);
    // Parsing is case-sensitive: a capitalised name is not a kind.
    EXPECT_EQ(ParseArchiveKind("Image"), std::nullopt);
}

}  // namespace
}  // namespace ruvo::tools
