/*
 * Tests the pixel surface and the operations on it: reading and writing pixels with clipping,
 * rectangle fills, colour byte order, block copies with raster operations, scaled copies, pen
 * segments, and the picture decoder with its header reader. Most tests build small surfaces from
 * literal rows through FromRows and compare the whole pixel vector, which lists rows top row
 * first. The decoder tests feed bytes written by SavePng, by hand, by the header builders PngStart
 * and BmpStart, or by SDL through LibraryPictureFile. Each decode passes a pixel-count bound that
 * must cover width times height.
 */
#include "platform/surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/reference_picture_decoder.h"

namespace ruvo::platform {
namespace {

// Width comes from the first row, so rows must be non-empty and every row at least as long as the
// first.
Surface FromRows(const std::vector<std::vector<Pixel>>& rows) {
    Surface surface(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) surface.Set(x, y, rows[y][x]);
    }
    return surface;
}

// A new surface is all kWhitePixel. Reads outside it give kBlackPixel and writes outside it are
// ignored, as checked with (-1,0), (3,1) and (5,5) on a 3 x 2 surface.
TEST(Surface, StartsWhiteAndReadsBlackOutside) {
    Surface surface(3, 2);
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(6, kWhitePixel));
    EXPECT_EQ(surface.Get(-1, 0), kBlackPixel);
    EXPECT_EQ(surface.Get(3, 1), kBlackPixel);
    surface.Set(5, 5, 0x123456);  // dropped
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(6, kWhitePixel));
}

// Fill takes x, y, width and height, and paints columns x to x+w-1 and rows y to y+h-1, clipped.
// So {1, 1, 2, 2} covers (1,1) to (2,2), and {-5, 3, 7, 9} spans columns -5 to 1 and rows 3 to 11,
// which clip to columns 0 and 1 of row 3.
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

// A Pixel holds red in its high byte (0xRRGGBB) and a colour holds it in its low byte
// (0x00BBGGRR), so converting either way swaps the outer bytes.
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
    // Expected values are bytewise operations on 0x0F0F33 and 0x3355F0. For And, 0x0F&0x33=0x03,
    // 0x0F&0x55=0x05 and 0x33&0xF0=0x30. InvertCopy gives 0xCCAA0F, so the inversion stays within
    // the 24 colour bits and leaves the top byte zero.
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
    // Destination (x, y) takes source (x+1, y+1): (0,0) gets 5 and (1,0) gets 6. Destination
    // column 2 and row 2 would read past the source, so they keep 0.
    EXPECT_EQ(dst.Pixels(), (std::vector<Pixel>{5, 6, 0, 8, 9, 0, 0, 0, 0}));

    Surface dst2(3, 3, 0);
    BitBlt(dst2, 1, 1, 3, 3, src, -1, 0);  // source column -1 does not exist
    // Destination column 1 pairs with source column -1 and is skipped, not filled with the black
    // that Get returns outside. Column 2 takes source column 0, giving 1 and 4 in rows 1 and 2.
    EXPECT_EQ(dst2.Pixels(), (std::vector<Pixel>{0, 0, 0, 0, 0, 1, 0, 0, 4}));

    Surface dst3(3, 3, 0);
    // A zero or negative width copies nothing rather than copying leftwards.
    BitBlt(dst3, 0, 0, 0, 3, src, 0, 0);
    BitBlt(dst3, 0, 0, -2, 3, src, 0, 0);
    EXPECT_EQ(dst3.Pixels(), std::vector<Pixel>(9, 0));
}

TEST(BitBlt, OverlappingCopyWithinOneSurface) {
    Surface surface = FromRows({{1, 2, 3, 4}});
    // The result {1, 1, 2, 3} shows the source is read as it was before the copy. Copying left to
    // right in place would smear the first pixel into {1, 1, 1, 1}.
    BitBlt(surface, 1, 0, 3, 1, surface, 0, 0);
    EXPECT_EQ(surface.Pixels(), (std::vector<Pixel>{1, 1, 2, 3}));
}

TEST(StretchBlt, NearestNeighbourAndClipped) {
    const Surface src = FromRows({{1, 2}, {3, 4}});
    Surface dst(4, 4, 0);
    // Doubling each way turns every source pixel into a 2 x 2 block.
    StretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 2, 2);
    EXPECT_EQ(dst.Pixels(), (std::vector<Pixel>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));

    Surface shifted(3, 3, 0);
    // The scale comes from the whole 4 x 4 block before clipping. Destination rows -1 and 0 both
    // take source row 0, so surface row 0 shows 1 1 and rows 1 and 2 show 3 3; column 0 lies left
    // of the block and stays 0.
    StretchBlt(shifted, 1, -1, 4, 4, src, 0, 0, 2, 2);
    EXPECT_EQ(shifted.Pixels(), (std::vector<Pixel>{0, 1, 1, 0, 3, 3, 0, 3, 3}));

    Surface same(2, 2, 0);
    // A same-size stretch with Or onto zeros must reproduce the source exactly.
    StretchBlt(same, 0, 0, 2, 2, src, 0, 0, 2, 2, RasterOp::Or);
    EXPECT_EQ(same.Pixels(), src.Pixels());

    // A block of its own size hanging off both surfaces: only the pixels inside both are copied.
    Surface off_both(3, 3, 0);
    // At one to one, destination (1+i, -1+j) takes source (1+i, j). Only i=0, j=1 lands inside
    // both, putting source (1,1)=4 at destination (1,0).
    StretchBlt(off_both, 1, -1, 2, 2, src, 1, 0, 2, 2);
    EXPECT_EQ(off_both.Pixels(), (std::vector<Pixel>{0, 4, 0, 0, 0, 0, 0, 0, 0}));
}

// The arguments after the end points are the colour and then the pen width. The end point itself
// is never painted, so a segment from a point to itself paints nothing.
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
    // From (2,1) to (17,8) the run across is 15 and the run down is 7. One pixel is painted per
    // step of the longer run, start included and end excluded, giving 15.
    DrawPenSegment(surface, 2, 1, 17, 8, 1, 1);
    int painted = 0;
    for (const Pixel pixel : surface.Pixels()) painted += pixel == 1 ? 1 : 0;
    EXPECT_EQ(painted, 15);
    EXPECT_EQ(surface.Get(2, 1), 1u);
    EXPECT_EQ(surface.Get(17, 8), 0u);
}

TEST(DrawPenSegment, WidthZeroNothingWiderPenBandsInward) {
    Surface surface(4, 4, 0);
    // Widths of zero and below paint nothing, even though the segment lies on the surface.
    DrawPenSegment(surface, 0, 0, 4, 0, 1, 0);
    DrawPenSegment(surface, 0, 0, 4, 0, 1, -3);
    EXPECT_EQ(surface.Pixels(), std::vector<Pixel>(16, 0));

    // A wider pen extends a horizontal segment downward and a vertical one rightward. Anything
    // past the surface edge is clipped.
    DrawPenSegment(surface, 0, 1, 3, 1, 1, 2);  // rows 1 and 2
    DrawPenSegment(surface, 3, 0, 3, 4, 2, 2);  // columns 3 and 4 (4 is outside)
    EXPECT_EQ(surface.Pixels(), (std::vector<Pixel>{0, 0, 0, 2, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 2}));
}

TEST(DrawPenSegment, WiderPenWidensSlantedLinesToo) {
    Surface diagonal(4, 4, 0);
    // The thin line paints (0,0), (1,1) and (2,2), and the second pen row adds (0,1), (1,2) and
    // (2,3) beneath them.
    DrawPenSegment(diagonal, 0, 0, 3, 3, 1, 2);  // as far across as down: widened downwards
    EXPECT_EQ(diagonal.Pixels(), (std::vector<Pixel>{1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0}));

    Surface steep(4, 4, 0);
    // From (0,0) to (1,3) the thin line paints (0,0), (0,1) and (1,2), and each gains its right
    // neighbour.
    DrawPenSegment(steep, 0, 0, 1, 3, 1, 2);  // steeper: widened to the right
    EXPECT_EQ(steep.Pixels(), (std::vector<Pixel>{1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
}

// Reads the whole file in binary mode into a byte vector.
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

    // The bound 6 is exactly the picture's 3 x 2 pixels, so a bound equal to width times height is
    // accepted. The file was already removed, so decoding works from the bytes in memory.
    const auto decoded = DecodePicture(bytes, 6);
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
    // Rows come out top row first, and the BMP's blue, green, red byte triples become 0xRRGGBB
    // pixels: 0x30, 0x20, 0x10 reads as 0x102030.
    const auto decoded = DecodePicture(bmp, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Pixels(), (std::vector<Pixel>{0x0000FF, 0x102030, 0xFF0000, 0x00FF00}));
    // One pixel more than the bound allows: refused, though the file itself is whole.
    EXPECT_EQ(DecodePicture(bmp, 3), nullptr);
}

TEST(DecodePicture, NotAPictureGivesNull) {
    const std::vector<uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(DecodePicture(junk, 100), nullptr);
    // Empty input is refused like unrecognised bytes.
    EXPECT_EQ(DecodePicture({}, 100), nullptr);
}

using Bytes = std::vector<uint8_t>;

// The start of a PNG file: signature and image header with its size.
Bytes PngStart(uint32_t width, uint32_t height) {
    // Eight signature bytes come first, then the first chunk's big-endian length 13 and its type
    // IHDR. Width and height follow as that chunk's first two fields; the rest of the chunk is
    // left off.
    Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const uint32_t value : {width, height}) {
        // Shifts of 24, 16, 8 and 0 write the value most significant byte first, so 800 becomes 00
        // 00 03 20.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    return bytes;
}

// The start of a BMP file: file header, then an information header of the given size that starts
// with the width and height (16-bit each in the 12-byte form, 32-bit otherwise).
Bytes BmpStart(uint32_t info_size, int32_t width, int32_t height) {
    // This is the 14-byte file header with only the signature and a pixel-data offset of 54 filled
    // in.
    Bytes bytes = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
    const int size_bytes = info_size == 12 ? 2 : 4;
    // put writes the low count bytes, least significant first. A negative width or height is
    // written as its two's-complement pattern, so -400 in four bytes becomes 70 FE FF FF.
    const auto put = [&bytes](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(info_size, 4);
    put(static_cast<uint32_t>(width), size_bytes);
    put(static_cast<uint32_t>(height), size_bytes);
    return bytes;
}

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

Bytes CutShort(Bytes bytes) {
    // Dropping the last byte leaves the declared height one byte short.
    bytes.pop_back();
    return bytes;
}

Bytes NotHeaderFirst(Bytes png) {
    // Bytes 12 to 15 are the first chunk's type. Writing IDAT there keeps the length and size but
    // makes the first chunk something other than an image header.
    std::copy_n("IDAT", 4, png.begin() + 12);
    return png;
}

// A top-down BMP, declared with a negative height, reports the height's magnitude. A PNG may
// declare a width as large as 0xFFFFFFFF. A zero PNG dimension, a negative BMP width, an
// info-header size such as 20, or any other format gives no header.
TEST(ReadPictureHeader, KnowsOnlyPngAndBmpAndTheirDeclaredSize) {
    const struct {
        const char* what;
        Bytes bytes;
        std::optional<PictureHeader> expected;
    } cases[] = {
        {"PNG", PngStart(800, 600), PictureHeader{PictureFormat::Png, 800, 600}},
        {"PNG beyond 31 bits", PngStart(0xFFFFFFFF, 1), PictureHeader{PictureFormat::Png, 0xFFFFFFFF, 1}},
        {"PNG of no pixels", PngStart(0, 600), std::nullopt},
        {"PNG cut before its height", CutShort(PngStart(8, 8)), std::nullopt},
        {"PNG whose first chunk is no image header", NotHeaderFirst(PngStart(8, 8)), std::nullopt},
        {"BMP", BmpStart(40, 30000, 30000), PictureHeader{PictureFormat::Bmp, 30000, 30000}},
        {"BMP stored top row first", BmpStart(124, 640, -400), PictureHeader{PictureFormat::Bmp, 640, 400}},
        {"BMP of the oldest form", BmpStart(12, 65535, 2), PictureHeader{PictureFormat::Bmp, 65535, 2}},
        {"BMP of a negative width", BmpStart(40, -5, 5), std::nullopt},
        {"BMP with an unknown header", BmpStart(20, 5, 5), std::nullopt},
        {"SVG", Text("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"/>"), std::nullopt},
        {"GIF", Text("GIF89a\x10\x01\x10\x01"), std::nullopt},
        {"nothing", Bytes{}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PictureHeader> header = ReadPictureHeader(c.bytes);
        ASSERT_EQ(header.has_value(), c.expected.has_value());
        if (!header) continue;
        EXPECT_EQ(header->format, c.expected->format);
        EXPECT_EQ(header->width, c.expected->width);
        EXPECT_EQ(header->height, c.expected->height);
    }
}

TEST(DecodePicture, RefusesADeclaredSizeBeyondTheBoundWhateverTheBytesHold) {
    // Headers alone: were they decoded, the decoder would ask for gigabytes before failing.
    for (const Bytes& huge : {PngStart(0xFFFFFFFF, 0xFFFFFFFF), BmpStart(40, 30000, 30000), BmpStart(40, 1, 1 << 30)}) {
        // A bound of 1024 x 1024 allows 1,048,576 pixels, while these headers declare 0xFFFFFFFF
        // squared, 900,000,000 and 1,073,741,824.
        EXPECT_EQ(DecodePicture(huge, 1024 * 1024), nullptr);
    }
}

// A 7 x 5 picture of many colours in one of the library's pixel layouts, written as a PNG or BMP
// file by the library itself.
std::vector<uint8_t> LibraryPictureFile(Uint32 layout, bool png) {
    // Seven by five gives 35 pixels, matching the bound used by the test below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, SDL_BITSPERPIXEL(layout), layout);
    if (SDL_ISPIXELFORMAT_INDEXED(layout)) {
        std::vector<SDL_Color> colors;
        for (int i = 0; i < 256; ++i) {
            colors.push_back({static_cast<Uint8>(i * 7), static_cast<Uint8>(255 - i), static_cast<Uint8>(i * 13), 255});
        }
        SDL_SetPaletteColors(surface->format->palette, colors.data(), 0, 256);
    }
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // The Uint8 cast keeps the sum modulo 256: x=6, y=4 gives 266 and so 10. Indexed
            // layouts store this as the palette index; the others map it with green, blue and
            // alpha varying too.
            const auto step = static_cast<Uint8>(37 * x + 11 * y);
            const Uint32 value = SDL_ISPIXELFORMAT_INDEXED(layout)
                                     ? step
                                     : SDL_MapRGBA(surface->format, step, static_cast<Uint8>(255 - step),
                                                   static_cast<Uint8>(x * 40), static_cast<Uint8>(y * 60));
            SDL_FillRect(surface, &pixel, value);
        }
    }
    // SDL_RWFromMem writes into this fixed 64 KiB buffer. After saving, SDL_RWtell gives how many
    // bytes were written, and the vector is cut to that length.
    std::vector<uint8_t> bytes(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (png) {
        IMG_SavePNG_RW(surface, out, 0);
    } else {
        SDL_SaveBMP_RW(surface, out, 0);
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(DecodePicture, GivesTheLibrarysOwnConversionOfEveryLayout) {
    const struct {
        const char* what;
        Uint32 layout;
        bool png;
    } cases[] = {
        {"PNG of 8-bit RGB", SDL_PIXELFORMAT_RGB24, true},
        {"PNG with alpha", SDL_PIXELFORMAT_RGBA32, true},
        {"PNG with a palette", SDL_PIXELFORMAT_INDEX8, true},
        {"BMP of 24 bits", SDL_PIXELFORMAT_BGR24, false},
        {"BMP with alpha", SDL_PIXELFORMAT_ARGB8888, false},
        {"BMP with a palette", SDL_PIXELFORMAT_INDEX8, false},
        {"BMP of 16 bits", SDL_PIXELFORMAT_RGB565, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> file = LibraryPictureFile(c.layout, c.png);
        // The expected pixels come from ReferenceDecode of the same bytes, so every layout is
        // checked against that decoding rather than against fixed values.
        const auto expected = ruvo::testing::ReferenceDecode(file);
        ASSERT_TRUE(expected.has_value());
        // 35 is exactly 7 x 5, the pixel count of every generated picture.
        const auto decoded = DecodePicture(file, 35);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->Width(), expected->width);
        EXPECT_EQ(decoded->Height(), expected->height);
        EXPECT_EQ(decoded->Pixels(), expected->pixels);
    }
}

}  // namespace
}  // namespace ruvo::platform
