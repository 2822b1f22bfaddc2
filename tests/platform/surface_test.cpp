#include "platform/surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace ruvo::platform {
namespace {

Surface FromRows(const std::vector<std::vector<Pixel>>& rows) {
    Surface surface(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) surface.Set(x, y, rows[y][x]);
    }
    return surface;
}

TEST(Surface, StartsWhiteAndReadsBlackOutside) {
    Surface surface(3, 2);
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(6, kWhitePixel));
    EXPECT_EQ(surface.Get(-1, 0), kBlackPixel);
    EXPECT_EQ(surface.Get(3, 1), kBlackPixel);
    surface.Set(5, 5, 0x123456);  // dropped
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(6, kWhitePixel));
}

TEST(Surface, FillLeavesRightAndBottomEdgesAndClips) {
    Surface surface(4, 4, 0);
    surface.Fill({1, 1, 2, 2}, 0xAA);
    surface.Fill({-5, 3, 7, 9}, 0xBB);
    EXPECT_EQ(surface.Pixels(), (std::vector<Pixel>{
                                     0, 0, 0, 0,        //
                                     0, 0xAA, 0xAA, 0,  //
                                     0, 0xAA, 0xAA, 0,  //
                                     0xBB, 0xBB, 0, 0,  //
                                 }));
}

TEST(Surface, ColorAndPixelOrders) {
    EXPECT_EQ(PixelFromColor(0x00332211), 0x112233u);  // red in the colour's low byte
    EXPECT_EQ(ColorFromPixel(0x112233), 0x00332211u);
}

TEST(BitBlt, RasterOpsAreExactOnColourBits) {
    struct Case {
        RasterOp op;
        Pixel expected;
    };
    const Pixel dst_pixel = 0x0F0F33;
    const Pixel src_pixel = 0x3355F0;
    for (const auto& c : {Case{RasterOp::Copy, 0x3355F0}, Case{RasterOp::And, 0x030530},
                          Case{RasterOp::Or, 0x3F5FF3}, Case{RasterOp::InvertCopy, 0xCCAA0F}}) {
        Surface dst(1, 1, dst_pixel);
        const Surface src(1, 1, src_pixel);
        BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.Get(0, 0), c.expected) << static_cast<int>(c.op);
    }
}

TEST(BitBlt, ClipsToBothSurfaces) {
    const Surface src = FromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Surface dst(3, 3, 0);
    // Block hanging off the top-left of the destination and off the right of the source.
    BitBlt(dst, -1, -1, 5, 5, src, 0, 0);
    EXPECT_EQ(dst.Pixels(), (std::vector<Pixel>{5, 6, 0, 8, 9, 0, 0, 0, 0}));

    Surface dst2(3, 3, 0);
    BitBlt(dst2, 1, 1, 3, 3, src, -1, 0);  // source column -1 does not exist
    EXPECT_EQ(dst2.Pixels(), (std::vector<Pixel>{0, 0, 0, 0, 0, 1, 0, 0, 4}));

    Surface dst3(3, 3, 0);
    BitBlt(dst3, 0, 0, 0, 3, src, 0, 0);
    BitBlt(dst3, 0, 0, -2, 3, src, 0, 0);
    EXPECT_EQ(dst3.Pixels(), std::vector<Pixel>(9, 0));
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
    Surface surface = FromRows({{1, 2, 3, 4}});
    BitBlt(surface, 1, 0, 3, 1, surface, 0, 0);
    EXPECT_EQ(surface.Pixels(), (std::vector<Pixel>{1, 1, 2, 3}));
}

TEST(StretchBlt, NearestNeighbourAndClipped) {
    const Surface src = FromRows({{1, 2}, {3, 4}});
    Surface dst(4, 4, 0);
    StretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 2, 2);
    EXPECT_EQ(dst.Pixels(), (std::vector<Pixel>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));

    Surface shifted(3, 3, 0);
    StretchBlt(shifted, 1, -1, 4, 4, src, 0, 0, 2, 2);
    EXPECT_EQ(shifted.Pixels(), (std::vector<Pixel>{0, 1, 1, 0, 3, 3, 0, 3, 3}));

    Surface same(2, 2, 0);
    StretchBlt(same, 0, 0, 2, 2, src, 0, 0, 2, 2, RasterOp::Or);
    EXPECT_EQ(same.Pixels(), src.Pixels());
}

TEST(DrawPenSegment, PaintsStartButNotEnd) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<Pixel> expected;  // 4 x 3 surface
    };
    const std::vector<Case> cases = {
        {0, 0, 3, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // rightwards
        {3, 1, 0, 1, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}},  // leftwards
        {1, 2, 1, 0, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},  // upwards
        {0, 0, 2, 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},  // diagonal
        {2, 2, 2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // a point: nothing
    };
    for (const auto& c : cases) {
        Surface surface(4, 3, 0);
        DrawPenSegment(surface, c.x1, c.y1, c.x2, c.y2, 1, 1);
        EXPECT_EQ(surface.Pixels(), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(DrawPenSegment, SlantedLineCoversItsLongerRun) {
    Surface surface(20, 20, 0);
    DrawPenSegment(surface, 2, 1, 17, 8, 1, 1);
    int painted = 0;
    for (const Pixel pixel : surface.Pixels()) painted += pixel == 1 ? 1 : 0;
    EXPECT_EQ(painted, 15);
    EXPECT_EQ(surface.Get(2, 1), 1u);
    EXPECT_EQ(surface.Get(17, 8), 0u);
}

TEST(DrawPenSegment, WidthZeroNothingWiderPenBandsInward) {
    Surface surface(4, 4, 0);
    DrawPenSegment(surface, 0, 0, 4, 0, 1, 0);
    DrawPenSegment(surface, 0, 0, 4, 0, 1, -3);
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(16, 0));

    DrawPenSegment(surface, 0, 1, 3, 1, 1, 2);  // rows 1 and 2
    DrawPenSegment(surface, 3, 0, 3, 4, 2, 2);  // columns 3 and 4 (4 is outside)
    EXPECT_EQ(surface.Pixels(), (std::vector<Pixel>{0, 0, 0, 2, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 2}));
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecodePicture, PngWrittenBySavePngReadsBack) {
    Surface picture(3, 2);
    picture.Set(0, 0, 0x112233);
    picture.Set(2, 1, 0xFF0000);
    const auto path = std::filesystem::temp_directory_path() / "ruvo_surface_test.png";
    ASSERT_TRUE(SavePng(picture, path.string()));
    const auto bytes = ReadFile(path);
    std::filesystem::remove(path);

    const auto decoded = DecodePicture(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Pixels(), picture.Pixels());
}

TEST(DecodePicture, BmpFromBytes) {
    // A 2 x 2, 24-bit bitmap stored bottom row first, each row padded to 4 bytes.
    const std::vector<uint8_t> bmp = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                  // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,    // info header
        16, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,                        // bottom: red, green
        0xFF, 0x00, 0x00, 0x30, 0x20, 0x10, 0, 0,                        // top: blue, 0x102030
    };
    const auto decoded = DecodePicture(bmp);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Pixels(), (std::vector<Pixel>{0x0000FF, 0x102030, 0xFF0000, 0x00FF00}));
}

TEST(DecodePicture, NotAPictureGivesNull) {
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(DecodePicture(junk), nullptr);
    EXPECT_EQ(DecodePicture({}), nullptr);
}

}  // namespace
}  // namespace ruvo::platform
