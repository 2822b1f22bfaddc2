// The art generator's own pieces: the picture encoders and the finishing of white-keyed sheets.

#include "tools/art_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "foundation/archive_layout.h"
#include "foundation/picture_bytes.h"
#include "platform/surface.h"
#include "platform/temp_folder.h"
#include "tools/tool_files.h"
#include "tools/art_icons.h"
#include "tools/art_pictures.h"
#include "tools/art_tables.h"

namespace ruvo::art {
namespace {

platform::Surface Pattern() {
    platform::Surface s(37, 23);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) s.Set(x, y, static_cast<platform::Pixel>((x * 7919 + y * 104729) & 0xFFFFFF));
    }
    return s;
}

TEST(ArtEncoders, PngAndBmpGiveBackEveryPixel) {
    const platform::Surface original = Pattern();
    for (const auto& file : {EncodePng(original), EncodeBmp(original)}) {
        const auto decoded = platform::DecodePicture(file, kMostPicturePixels);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->Pixels(), original.Pixels());
    }
    EXPECT_EQ(EncodeBmp(original).size(), 54u + 23 * ((37 * 3 + 3) / 4 * 4)) << "rows padded to four bytes";
}

TEST(ArtFinish, WhiteKeyedPicturesHaveNoFringeAndNoWhiteInShapes) {
    Layer layer(4, 1);
    layer.Over(0, 0, Rgb(255, 255, 255), 1.0);  // drawn white: must not turn transparent
    layer.Over(1, 0, Rgb(10, 20, 30), 0.6);     // mostly covered: the colour, unblended
    layer.Over(2, 0, Rgb(10, 20, 30), 0.4);     // an antialiased fringe: transparent
    const platform::Surface keyed = Flatten(layer, Finish::WhiteKeyed);
    EXPECT_EQ(keyed.Get(0, 0), 0xFAFAFAu);
    EXPECT_EQ(keyed.Get(1, 0), 0x0A141Eu);
    EXPECT_EQ(keyed.Get(2, 0), platform::kWhitePixel);
    EXPECT_EQ(keyed.Get(3, 0), platform::kWhitePixel);
    EXPECT_EQ(Flatten(layer, Finish::Opaque).Get(3, 0), platform::kBlackPixel);
}

TEST(ArtFinish, SealHolesFillsOnlyEnclosedWhite) {
    platform::Surface s(5, 5);
    for (int k = 1; k < 4; ++k) {
        s.Set(k, 1, 0);
        s.Set(k, 3, 0);
        s.Set(1, k, 0);
        s.Set(3, k, 0);
    }
    SealHoles(s, 5, 5);
    EXPECT_EQ(s.Get(2, 2), 0xFAFAFAu) << "the ring's hole";
    EXPECT_EQ(s.Get(0, 0), platform::kWhitePixel) << "the ground around it";
}

// The pictures read the same sources as the game data: a file beside them that only starts
// like a table (an editor's backup, an old copy) changes no cell.
TEST(ArtTablesRead, TakesTheTablesTheGameDataIsPackedFrom) {
    testing::TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(RUVO_TABLE_DIR)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
    }
    testing::WriteFileBytes(folder / "19-building-pictures.txt~", "1,4,7\n2,4,6\n");
    testing::WriteFileBytes(folder / "05-formations.bak", "1,無陣\n");
    const ArtTables real = ReadArtTables(RUVO_TABLE_DIR);
    const ArtTables read = ReadArtTables(folder.path().string());
    ASSERT_EQ(read.buildings.size(), real.buildings.size());
    for (std::size_t n = 0; n < real.buildings.size(); ++n) {
        EXPECT_EQ(std::tie(read.buildings[n].id, read.buildings[n].row, read.buildings[n].col),
                  std::tie(real.buildings[n].id, real.buildings[n].row, real.buildings[n].col));
    }
    EXPECT_EQ(read.formations.size(), real.formations.size());

    testing::WriteFileBytes(folder / "19-old-pictures.txt", "1,4,7\n");
    EXPECT_THROW(ReadArtTables(folder.path().string()), tools::PackError) << "two sources of one table";
}

// Painting again from the same tables gives exactly the pictures the build packed: nothing
// depends on time, chance or the machine's state.
TEST(ArtPainting, TheSameTablesDrawTheSamePictures) {
    const ArtTables tables = ReadArtTables(RUVO_TABLE_DIR);
    IconFonts icons;
    platform::FontLibrary fonts(ArtFaces());
    ArtPainter painter(tables, icons, fonts);
    const auto pictures = painter.Pictures();
    std::vector<uint8_t> archive = tools::ReadWholeFile(std::string(RUVO_GAME_DIR) + "/" + std::string(kImageArchive));
    ASSERT_EQ(pictures.size(), kImageEntries.size());
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const auto packed = LoadPictureFromBytes(archive, kImageEntries[n].first_byte, kImageEntries[n].last_byte, true);
        ASSERT_NE(packed, nullptr);
        EXPECT_EQ(packed->Pixels(), pictures[n].Pixels()) << kImageEntries[n].name;
    }
}

// Before the tables hold records, every sheet is still drawn whole, with generic cells at the
// sizes the screens expect.
TEST(ArtPainting, EmptyTablesStillGiveEverySheetWhole) {
    const ArtTables empty;
    IconFonts icons;
    platform::FontLibrary fonts(ArtFaces());
    ArtPainter painter(empty, icons, fonts);
    const auto pictures = painter.Pictures();
    ASSERT_EQ(pictures.size(), kImageEntries.size());
    const auto size = [&](int number) { return std::pair{pictures[number - 1].Width(), pictures[number - 1].Height()}; };
    EXPECT_EQ(size(4), (std::pair{400, 240})) << "建物一覧";
    EXPECT_EQ(size(5), (std::pair{720, 80})) << "資源一覧";
    EXPECT_EQ(size(6), (std::pair{100, 120})) << "商品一覧";
    EXPECT_EQ(size(7), (std::pair{1040, 80})) << "陣形一覧";
    EXPECT_EQ(size(8), (std::pair{640, 80})) << "地形一覧";
    // A generic cell is drawn in each of the 15 building cells and the 13 formation cells.
    for (int cell = 0; cell < 15; ++cell) {
        EXPECT_NE(pictures[3].Get((cell % 5) * 80 + 40, (cell / 5) * 80 + 50), platform::kWhitePixel) << "building cell " << cell;
    }
    for (int cell = 0; cell < 13; ++cell) {
        bool drawn = false;
        for (int y = 0; y < 50 && !drawn; ++y) {
            for (int x = 0; x < 80 && !drawn; ++x) drawn = pictures[6].Get(cell * 80 + x, y) != platform::kWhitePixel;
        }
        EXPECT_TRUE(drawn) << "formation cell " << cell;
    }
    for (const auto& picture : pictures) EXPECT_GT(picture.Width(), 0);
}

}  // namespace
}  // namespace ruvo::art
