#include "platform/surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

namespace ruvo::platform {

namespace {

constexpr Pixel kColorBits = 0xFFFFFF;

Pixel Combine(Pixel dst, Pixel src, RasterOp op) {
    switch (op) {
    case RasterOp::Copy: return src & kColorBits;
    case RasterOp::And: return (dst & src) & kColorBits;
    case RasterOp::Or: return (dst | src) & kColorBits;
    case RasterOp::InvertCopy: return ~src & kColorBits;
    }
    return dst;
}

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// PNG: the signature, then the image header chunk (length 13, "IHDR", width, height: big-endian).
constexpr std::array<uint8_t, 16> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                               0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr std::size_t kPngSizeEnd = 24;
// BMP: a 14-byte file header, then an information header that starts with its own size.
constexpr std::size_t kBmpInfoStart = 14;
constexpr uint32_t kBmpCoreInfoSize = 12;
constexpr uint32_t kBmpInfoSize = 40;

int64_t BigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    return (int64_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
}

uint32_t LittleEndian(std::span<const uint8_t> bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Appends the surface's pixels as 0x00RRGGBB, row by row. The picture's own alpha, if any, is
// dropped: the game's pictures are opaque and transparency comes from colour-key masks. Reads
// 8-bit channels in 3 or 4 bytes a pixel, and 8-bit palette indexes; false (nothing appended)
// for any other layout.
bool AppendPixels(SDL_Surface& surface, std::vector<Pixel>& out) {
    const SDL_PixelFormat& format = *surface.format;
    const int bytes_per_pixel = format.BytesPerPixel;
    const bool indexed = SDL_ISPIXELFORMAT_INDEXED(format.format) && format.BitsPerPixel == 8 && format.palette != nullptr;
    const bool channels = !SDL_ISPIXELFORMAT_INDEXED(format.format) && (bytes_per_pixel == 3 || bytes_per_pixel == 4) &&
                          format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0;
    if (!indexed && !channels) return false;
    if (SDL_LockSurface(&surface) != 0) return false;
    std::array<Pixel, 256> palette{};
    if (indexed) {
        for (int i = 0; i < format.palette->ncolors && i < 256; ++i) {
            const SDL_Color& color = format.palette->colors[i];
            palette[static_cast<size_t>(i)] = (Pixel{color.r} << 16) | (Pixel{color.g} << 8) | color.b;
        }
    }
    for (int y = 0; y < surface.h; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x, in += bytes_per_pixel) {
            if (indexed) {
                out.push_back(palette[*in]);
                continue;
            }
            uint32_t value = uint32_t{in[0]} | (uint32_t{in[1]} << 8) | (uint32_t{in[2]} << 16);
            if (bytes_per_pixel == 4) value |= uint32_t{in[3]} << 24;
            const uint32_t r = (value & format.Rmask) >> format.Rshift;
            const uint32_t g = (value & format.Gmask) >> format.Gshift;
            const uint32_t b = (value & format.Bmask) >> format.Bshift;
            out.push_back((r << 16) | (g << 8) | b);
        }
    }
    SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

Surface::Surface(int width, int height, std::vector<Pixel> pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::move(pixels)) {
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        throw std::invalid_argument("a surface of " + std::to_string(width_) + " x " + std::to_string(height_) +
                                    " pixels given " + std::to_string(pixels_.size()));
    }
}

Pixel Surface::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlackPixel;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Surface::Set(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = pixel;
}

void Surface::Fill(const Rect& area, Pixel pixel) {
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.Right(), width_);
    const int bottom = std::min(area.Bottom(), height_);
    for (int y = top; y < bottom; ++y) {
        auto row = Row(y);
        std::fill(row.begin() + left, row.begin() + std::max(left, right), pixel);
    }
}

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    // Clip the block against both surfaces, moving source and destination together.
    const int skip_x = std::max({0, -dx, -sx});
    const int skip_y = std::max({0, -dy, -sy});
    dx += skip_x;
    sx += skip_x;
    dy += skip_y;
    sy += skip_y;
    w = std::min({w - skip_x, dst.Width() - dx, src.Width() - sx});
    h = std::min({h - skip_y, dst.Height() - dy, src.Height() - sy});
    if (w <= 0 || h <= 0) return;

    // A copy within one surface may overlap itself: read from a snapshot of the block.
    const Surface* from = &src;
    Surface snapshot(0, 0);
    if (&dst == &src) {
        snapshot = Surface(w, h);
        BitBlt(snapshot, 0, 0, w, h, src, sx, sy);
        from = &snapshot;
        sx = 0;
        sy = 0;
    }
    // One loop per operation, so each row is a plain loop the compiler can vectorise: the
    // window composes whole screens with these every frame.
    const auto rows = [&](auto combine) {
        for (int y = 0; y < h; ++y) {
            Pixel* out = dst.Row(dy + y).data() + dx;
            const Pixel* in = from->Row(sy + y).data() + sx;
            for (int x = 0; x < w; ++x) out[x] = combine(out[x], in[x]);
        }
    };
    switch (op) {
    case RasterOp::Copy: rows([](Pixel, Pixel s) { return Combine(0, s, RasterOp::Copy); }); break;
    case RasterOp::And: rows([](Pixel d, Pixel s) { return Combine(d, s, RasterOp::And); }); break;
    case RasterOp::Or: rows([](Pixel d, Pixel s) { return Combine(d, s, RasterOp::Or); }); break;
    case RasterOp::InvertCopy: rows([](Pixel, Pixel s) { return Combine(0, s, RasterOp::InvertCopy); }); break;
    }
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    // A block of its own size maps each pixel onto one: a plain copy, row by row.
    if (dw == sw && dh == sh) {
        BitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    // Read from a copy when both are one surface, so no pixel is read after it was written.
    const Surface* from = &src;
    Surface snapshot(0, 0);
    if (&dst == &src) {
        snapshot = src;
        from = &snapshot;
    }
    const int top = std::max(dy, 0);
    const int bottom = std::min(dy + dh, dst.Height());
    const int left = std::max(dx, 0);
    const int right = std::min(dx + dw, dst.Width());
    for (int y = top; y < bottom; ++y) {
        const int src_y = sy + static_cast<int>(static_cast<int64_t>(y - dy) * sh / dh);
        if (src_y < 0 || src_y >= from->Height()) continue;
        auto out = dst.Row(y);
        auto in = from->Row(src_y);
        for (int x = left; x < right; ++x) {
            const int src_x = sx + static_cast<int>(static_cast<int64_t>(x - dx) * sw / dw);
            if (src_x < 0 || src_x >= from->Width()) continue;
            out[x] = Combine(out[x], in[src_x], op);
        }
    }
}

void DrawPenSegment(Surface& dst, int x1, int y1, int x2, int y2, Pixel pixel, int pen_width) {
    if (pen_width <= 0) return;
    if (x1 == x2 && y1 == y2) return;  // only the end point, which a pen line leaves out

    // A wide pen paints pen_width pixels below a horizontal line and to the right of a vertical
    // one, so a frame drawn at (width - pen width) lies inside the picture.
    if (y1 == y2) {
        const int left = x1 < x2 ? x1 : x2 + 1;
        dst.Fill({left, y1, std::abs(x2 - x1), pen_width}, pixel);
        return;
    }
    if (x1 == x2) {
        const int top = y1 < y2 ? y1 : y2 + 1;
        dst.Fill({x1, top, pen_width, std::abs(y2 - y1)}, pixel);
        return;
    }

    // Slanted lines: Bresenham from the start point, stopping before the end. A wide pen paints
    // pen_width pixels at each step, below a line that runs more across than down and to the
    // right of a steeper one.
    const int step_x = x2 > x1 ? 1 : -1;
    const int step_y = y2 > y1 ? 1 : -1;
    const int run_x = std::abs(x2 - x1);
    const int run_y = std::abs(y2 - y1);
    int x = x1;
    int y = y1;
    if (run_x >= run_y) {
        int error = run_x / 2;
        for (int i = 0; i < run_x; ++i) {
            dst.Fill({x, y, 1, pen_width}, pixel);
            x += step_x;
            error -= run_y;
            if (error < 0) {
                y += step_y;
                error += run_x;
            }
        }
    } else {
        int error = run_y / 2;
        for (int i = 0; i < run_y; ++i) {
            dst.Fill({x, y, pen_width, 1}, pixel);
            y += step_y;
            error -= run_x;
            if (error < 0) {
                x += step_x;
                error += run_y;
            }
        }
    }
}

std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes) {
    std::optional<PictureHeader> header;
    if (bytes.size() >= kPngSizeEnd && std::equal(kPngStart.begin(), kPngStart.end(), bytes.begin())) {
        // The signature, then the first chunk, which must be the image header with the size.
        header = PictureHeader{PictureFormat::Png, BigEndian32(bytes, kPngSizeEnd - 8),
                               BigEndian32(bytes, kPngSizeEnd - 4)};
    } else if (bytes.size() >= kBmpInfoStart + 4 && bytes[0] == 'B' && bytes[1] == 'M') {
        const uint32_t info_size = LittleEndian(bytes, kBmpInfoStart, 4);
        if (info_size == kBmpCoreInfoSize && bytes.size() >= kBmpInfoStart + 8) {
            // The oldest form: 16-bit width and height.
            header = PictureHeader{PictureFormat::Bmp, LittleEndian(bytes, kBmpInfoStart + 4, 2),
                                   LittleEndian(bytes, kBmpInfoStart + 6, 2)};
        } else if (info_size >= kBmpInfoSize && bytes.size() >= kBmpInfoStart + 12) {
            const auto width = static_cast<int32_t>(LittleEndian(bytes, kBmpInfoStart + 4, 4));
            const auto height = static_cast<int32_t>(LittleEndian(bytes, kBmpInfoStart + 8, 4));
            header = PictureHeader{PictureFormat::Bmp, width, std::abs(int64_t{height})};
        }
    }
    if (header && (header->width <= 0 || header->height <= 0)) return std::nullopt;
    return header;
}

std::unique_ptr<Surface> DecodePicture(std::span<const uint8_t> bytes, int64_t most_pixels) {
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) return nullptr;
    // Each side first, so that the product cannot overflow.
    if (header->width > most_pixels || header->height > most_pixels) return nullptr;
    if (header->width * header->height > most_pixels) return nullptr;
    // The PNG decoder is readied once, before any thread decodes: the library readies it at its
    // first use otherwise, which two threads must not do at once.
    static std::once_flag png_ready;
    std::call_once(png_ready, [] { IMG_Init(IMG_INIT_PNG); });
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return nullptr;
    // The format's own loader: SDL_image's detection would also take any other format it knows.
    SdlSurfacePtr decoded(header->format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadBMP_RW(stream));
    SDL_RWclose(stream);
    if (!decoded) return nullptr;

    // The decoder's pixels go straight into the picture's own memory. A layout read here
    // directly (8-bit channels, or a palette) needs no converted copy of the whole picture.
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(decoded->w) * static_cast<size_t>(decoded->h));
    if (!AppendPixels(*decoded, pixels)) {
        SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
        if (!converted || !AppendPixels(*converted, pixels)) return nullptr;
    }
    return std::make_unique<Surface>(decoded->w, decoded->h, std::move(pixels));
}

void EndPictureDecodingThread() { SDL_TLSCleanup(); }

bool SavePng(const Surface& surface, const std::string& path) {
    if (surface.Width() == 0 || surface.Height() == 0) return false;
    // SDL only reads the pixels here; the const_cast does not lead to a write.
    SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(surface.Pixels().data()), surface.Width(), surface.Height(), 32,
        surface.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_XRGB8888));
    if (!view) return false;
    // Three bytes a pixel, so no reader takes the unused byte for transparency.
    SdlSurfacePtr rgb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return false;
    return IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

}  // namespace ruvo::platform
