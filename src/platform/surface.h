#pragma once
// Our own drawing surface: what a device context is to the game. Pixels are 0x00RRGGBB, which in
// memory are the bytes blue, green, red, unused: the order of a 32-bit device-independent bitmap.
// The game's colours are RGB values with red in the low byte; PixelFromColor converts them.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ruvo::platform {

using Pixel = uint32_t;

constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr Pixel kBlackPixel = 0x000000;

// RGB value (red + 256 green + 65536 blue) to pixel, and back.
constexpr Pixel PixelFromColor(uint32_t color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
constexpr uint32_t ColorFromPixel(Pixel pixel) {
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const Rect&) const = default;
};

class Surface {
public:
    // A new surface starts white, as a new memory device context does.
    Surface(int width, int height, Pixel fill = kWhitePixel);
    // A surface taking over pixels made elsewhere (width x height of them, row by row), so a
    // picture whose every pixel is known is written once and never filled first. Throws
    // std::invalid_argument when the count does not match.
    Surface(int width, int height, std::vector<Pixel> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Reads outside the surface give black; writes outside are dropped.
    Pixel Get(int x, int y) const;
    void Set(int x, int y, Pixel pixel);

    std::span<Pixel> Row(int y) { return {pixels_.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(width_)}; }
    std::span<const Pixel> Row(int y) const { return {pixels_.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(width_)}; }
    std::vector<Pixel>& Pixels() { return pixels_; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    // Fills x..x+w-1, y..y+h-1, clipped: the right and bottom edges are not painted.
    void Fill(const Rect& area, Pixel pixel);
    void Fill(Pixel pixel) { Fill({0, 0, width_, height_}, pixel); }

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

// The raster operations the game uses, exact on the 24 colour bits.
enum class RasterOp {
    Copy,         // dst = src
    And,          // dst = dst & src
    Or,           // dst = dst | src
    InvertCopy,   // dst = ~src
};

// Copies a w x h block from (sx, sy) of src to (dx, dy) of dst, clipped to both surfaces.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op = RasterOp::Copy);

// Nearest-neighbour stretch of the src block onto the dst block, clipped to dst.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, RasterOp op = RasterOp::Copy);

// A pen line from (x1, y1) to (x2, y2): the start point is painted, the end point is not.
// Width 0 or less draws nothing. A wider pen widens a line downwards when it runs at least as far
// across as down (a horizontal one included), else to the right.
void DrawPenSegment(Surface& dst, int x1, int y1, int x2, int y2, Pixel pixel, int pen_width);

// The two picture formats the game's archives hold.
enum class PictureFormat { Png, Bmp };

// What a picture file declares in its header, before anything is decoded.
struct PictureHeader {
    PictureFormat format;
    int64_t width;
    int64_t height;  // a top-down bitmap's negative height counts as its size
};

// The format and size a PNG or BMP file declares; nothing for any other bytes, a header cut short
// or a size of no pixels.
std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes);

// Decodes a PNG or BMP file held in memory whose header declares at most most_pixels pixels; null
// when the bytes are no such picture. The size is checked before the decoder allocates anything,
// so a damaged header cannot make it ask for gigabytes.
std::unique_ptr<Surface> DecodePicture(std::span<const uint8_t> bytes, int64_t most_pixels);

// A thread of the program's own that decoded pictures calls this before it ends: the picture
// library keeps data of each thread that used it (its error messages), which only goes when the
// thread lets it go.
void EndPictureDecodingThread();

// Writes the surface as a PNG file (review sheets, test output); false on failure.
bool SavePng(const Surface& surface, const std::string& path);

}  // namespace ruvo::platform
