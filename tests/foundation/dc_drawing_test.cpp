/*
 * Checks the drawing helpers that work on platform surfaces. Memory surfaces start white at the
 * asked size. A key-colour mask pairs with its source for an AND-then-OR transparent copy. Fills,
 * lines and outlines leave their far edge or end pixel unpainted, and tint and blend mix channels
 * by a percentage, rounded down. Colours go into the functions as RGB values with red in the low
 * byte, while expected pixels are written in surface order with red in the high byte. Shapes are
 * compared as rows of characters built by Picture.
 */
#include "foundation/dc_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ruvo {
namespace {

using platform::Pixel;

// The same red in both orders: kRed is the RGB value the drawing calls take, and kRedPixel is what
// a surface holds after drawing with it.
constexpr uint32_t kRed = 0x0000FF;  // RGB value: red in the low byte
constexpr Pixel kRedPixel = 0xFF0000;

// The surface as rows of characters: '#' where the pixel is `ink`, '.' elsewhere.
std::vector<std::string> Picture(const Surface& surface, Pixel ink) {
    // Row y becomes the y-th string, so a 5 x 4 surface gives four strings of five characters; any
    // pixel that is not exactly `ink`, white included, shows as '.'.
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) row += surface.Get(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

TEST(CreateMemoryDC, WhiteSurfaceOfTheSize) {
    // Fifteen pixels for 5 x 3, each white; GetDCBitmapSize hands the size back through its two
    // out parameters.
    const auto dc = CreateMemoryDC(5, 3);
    int32_t w = 0, h = 0;
    GetDCBitmapSize(*dc, w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(dc->Pixels(), std::vector<Pixel>(15, platform::kWhitePixel));
}

TEST(CreateMaskDC, KeyPixelsWhiteInMaskAndBlackInSource) {
    auto source = CreateMemoryDC(3, 1);
    source->Set(0, 0, 0x102030);
    source->Set(1, 0, kRedPixel);
    source->Set(2, 0, 0x01FF0000);  // red with the unused byte set: still the key colour
    const auto mask = CreateMaskDC(*source, 4, 1, kRed);  // one column wider than the source
    // The mask has the asked width, not the source's: the extra fourth column is black like the
    // non-key pixel, and both red pixels are white.
    EXPECT_EQ(mask->Pixels(), (std::vector<Pixel>{0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}));
    // The key pixels are blackened in the source itself, so a later OR adds nothing where the
    // sprite is transparent.
    EXPECT_EQ(source->Pixels(), (std::vector<Pixel>{0x102030, 0x000000, 0x000000}));
}

TEST(CreateMaskDC, PictureWithoutKeyGivesBlackMaskAndUnchangedSource) {
    auto source = CreateMemoryDC(2, 2);
    source->Set(1, 1, 0x123456);
    const std::vector<Pixel> before = source->Pixels();
    const auto mask = CreateMaskDC(*source, 2, 2, kRed);
    EXPECT_EQ(mask->Pixels(), std::vector<Pixel>(4, platform::kBlackPixel));
    EXPECT_EQ(source->Pixels(), before);
}

TEST(CreateMaskDC, TransparentCopyShowsTheBackdropThroughTheKey) {
    auto sprite = CreateMemoryDC(2, 1);
    sprite->Set(0, 0, kRedPixel);  // key: transparent
    sprite->Set(1, 0, 0x00AA00);
    const auto mask = CreateMaskDC(*sprite, 2, 1, kRed);
    Surface backdrop(2, 1, 0x000055);
    // Traced: AND with the mask (white, black) keeps 0x000055 at pixel 0 and clears pixel 1; OR
    // with the sprite (now 0x000000, 0x00AA00) leaves pixel 0 and sets pixel 1 to 0x00AA00.
    platform::BitBlt(backdrop, 0, 0, 2, 1, *mask, 0, 0, platform::RasterOp::And);
    platform::BitBlt(backdrop, 0, 0, 2, 1, *sprite, 0, 0, platform::RasterOp::Or);
    EXPECT_EQ(backdrop.Pixels(), (std::vector<Pixel>{0x000055, 0x00AA00}));
}

TEST(DrawFillRect, RightAndBottomEdgesStayUnpainted) {
    auto dc = CreateMemoryDC(5, 4);
    // The expected grid paints columns 1 to 3 on rows 1 and 2; column 4 and row 3 stay white.
    DrawFillRect(*dc, kRed, 1, 1, 3, 2);
    EXPECT_EQ(Picture(*dc, kRedPixel), (Rows{".....", ".###.", ".###.", "....."}));
}

TEST(DrawLine, EndPointStaysUnpainted) {
    auto dc = CreateMemoryDC(5, 2);
    // Drawn from x 4 back to x 0 on row 1: the start pixel at x 4 is painted and the end pixel at
    // x 0 is not, so the end left out follows the drawing direction.
    DrawLine(*dc, kRed, 4, 1, 0, 1);
    EXPECT_EQ(Picture(*dc, kRedPixel), (Rows{".....", ".####"}));
}

TEST(DrawBorder, FramesTheSurfaceInsideItsEdges) {
    struct Case {
        int16_t pen;
        Rows expected;
    };
    // Pen 0 and a negative pen draw nothing; pen n paints an n-pixel band along all four edges of
    // the 6 x 5 surface, so at pen 2 only the two middle pixels of row 2 stay white.
    const std::vector<Case> cases = {
        {0, {"......", "......", "......", "......", "......"}},
        {-1, {"......", "......", "......", "......", "......"}},
        {1, {"######", "#....#", "#....#", "#....#", "######"}},
        {2, {"######", "######", "##..##", "######", "######"}},
    };
    for (const auto& c : cases) {
        auto dc = CreateMemoryDC(6, 5);
        DrawBorder(*dc, kRed, c.pen);
        EXPECT_EQ(Picture(*dc, kRedPixel), c.expected) << "pen " << c.pen;
    }
}

TEST(DrawRectOutline, FarCornerIsNotPainted) {
    auto dc = CreateMemoryDC(6, 5);
    // The outline reaches x 4 and y 3, one past the 3 x 2 size, yet the far corner (4, 3) stays
    // white.
    DrawRectOutline(*dc, 1, 1, 3, 2, kRed, 1);
    EXPECT_EQ(Picture(*dc, kRedPixel), (Rows{"......", ".####.", ".#..#.", ".###..", "......"}));

    auto none = CreateMemoryDC(6, 5);
    // A pen of 0 draws no outline at all: all 30 pixels keep the white of a new surface.
    DrawRectOutline(*none, 1, 1, 3, 2, kRed, 0);
    EXPECT_EQ(none->Pixels(), std::vector<Pixel>(30, platform::kWhitePixel));
}

TEST(DrawPenLine, WidePenOnAnAxisAlignedLine) {
    auto dc = CreateMemoryDC(5, 4);
    // A pen of 2 on a horizontal line at y 1 covers rows 1 and 2, and x 4, the end point, stays
    // unpainted.
    DrawPenLine(*dc, 0, 1, 4, 1, kRed, 2);
    EXPECT_EQ(Picture(*dc, kRedPixel), (Rows{".....", "####.", "####.", "....."}));
}

TEST(ColorToBytes, BlueGreenRedZero) {
    std::array<uint8_t, 4> bytes{9, 9, 9, 9};
    // 0x00332211 has red 0x11, green 0x22 and blue 0x33; the bytes come out blue, green, red, then
    // 0, and all four of the 9s are overwritten.
    ColorToBytes(0x00332211, bytes);
    EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0x33, 0x22, 0x11, 0}));
}

TEST(TintDC, KeepsPercentOfThePicture) {
    struct Case {
        uint32_t color;
        int16_t percent;
        Pixel before;
        Pixel after;
    };
    // Percent is the share of the picture kept and the rest comes from the colour; values below 0
    // or above 100 leave the picture unchanged. 0xFF8000 as an RGB value has blue 0xFF, green 0x80
    // and red 0, hence pixel 0x0080FF at 0.
    const std::vector<Case> cases = {
        {0x000000, 50, 0xFFFFFF, 0x7F7F7F},  // black at 50 halves, rounding down
        {0x0000FF, 100, 0x123456, 0x123456},  // 100 leaves the picture
        {0xFF8000, 0, 0x123456, 0x0080FF},    // 0 paints the colour (RGB value to pixel order)
        {0xFFFFFF, 25, 0x000000, 0xBFBFBF},   // 0.75 * 255 = 191.25
        {0x000000, -1, 0x123456, 0x123456},
        {0x000000, 101, 0x123456, 0x123456},
    };
    for (const auto& c : cases) {
        Surface dc(2, 1, c.before);
        TintDC(dc, c.color, c.percent);
        EXPECT_EQ(dc.Pixels(), std::vector<Pixel>(2, c.after)) << "percent " << c.percent;
    }
}

// Every value of every channel, under a few colours and shares, is the mix rounded down
// (floor((1 - p) * colour + p * value) with p the share kept), and the unused byte stays.
TEST(TintDC, MixesEveryChannelValueRoundedDown) {
    // Row 0 runs grey levels 0 to 255, row 1 raises the high channel while lowering the low one,
    // and row 2 raises the middle channel under a top byte of 0xFF, so every channel value is
    // mixed and the top byte's survival is checked.
    Surface picture(256, 3);
    for (int x = 0; x < 256; ++x) {
        const auto v = static_cast<Pixel>(x);
        picture.Set(x, 0, v * 0x010101);
        picture.Set(x, 1, v << 16 | (255 - v));
        picture.Set(x, 2, 0xFF000000u | v << 8);
    }
    for (uint32_t color : {0x000000u, 0xFFFFFFu, 0x578B2Eu, 0x00D7FFu}) {
        for (int16_t percent : {0, 1, 33, 50, 75, 99, 100}) {
            const double kept = percent / 100.0;
            const Pixel tint = platform::PixelFromColor(color);
            Surface tinted = picture;
            TintDC(tinted, color, percent);
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x) {
                    const Pixel before = picture.Get(x, y);
                    // The expected pixel starts from the original top byte, which TintDC must
                    // leave alone.
                    Pixel expected = before & 0xFF000000;
                    for (int shift = 0; shift < 24; shift += 8) {
                        // Mixed in double and floored, e.g. black at 50 on 255 gives 127.5, which
                        // becomes 127.
                        const double mixed = (1.0 - kept) * ((tint >> shift) & 0xFF) + kept * ((before >> shift) & 0xFF);
                        expected |= static_cast<Pixel>(std::floor(mixed)) << shift;
                    }
                    ASSERT_EQ(tinted.Get(x, y), expected)
                        << std::hex << color << std::dec << " at " << percent << "%, pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST(BlendDCs, MixesTheSecondIntoTheFirst) {
    struct Case {
        int16_t percent;
        int second_width;
        Pixel after;
    };
    // Percent is the share of the second surface mixed into the first: at 30, white over black
    // keeps 0.7 * 255 = 178.5, floored to 0xB2. Both 0 and 100 leave the first surface white.
    const std::vector<Case> cases = {
        {50, 2, 0x7F7F7F},
        {30, 2, 0xB2B2B2},  // 0.7 * 255 = 178.5
        {0, 2, 0xFFFFFF},
        {100, 2, 0xFFFFFF},
        {50, 3, 0xFFFFFF},  // sizes differ: nothing
    };
    for (const auto& c : cases) {
        Surface first(2, 2, 0xFFFFFF);
        const Surface second(c.second_width, 2, 0x000000);
        BlendDCs(first, second, c.percent);
        EXPECT_EQ(first.Pixels(), std::vector<Pixel>(4, c.after)) << "percent " << c.percent;
        // The second surface is only read: it stays black in every case.
        EXPECT_EQ(second.Pixels(), std::vector<Pixel>(c.second_width * 2, 0x000000));
    }
}

}  // namespace
}  // namespace ruvo
