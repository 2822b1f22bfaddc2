/*
 * Renders emoji and symbol glyphs through SDL_ttf into premultiplied layers sized to order. An
 * IconFonts object runs TTF_Init and opens both fonts when built, and closes them and runs
 * TTF_Quit when destroyed, so every icon call must happen while it lives. Emoji, EmojiIn and
 * Symbol all pass through Render. Render draws the glyph, finds its inked box, scales that box to
 * fit the target, and averages the source pixels under each target pixel.
 */
#include "tools/art_icons.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ruvo::art {

namespace {

// Deleter for the SDL surfaces, so Render frees them on each of its throw and return paths.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The colour emoji font carries bitmaps of this size only.
constexpr int kEmojiBitmapSize = 109;
constexpr int kSymbolRenderSize = 160;

}  // namespace

IconFonts::IconFonts() {
    // TTF_Init must come before any font is opened; its matching TTF_Quit runs either in the
    // destructor or on the failure path below.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("font engine: ") + TTF_GetError());
    emoji_ = TTF_OpenFont(kEmojiFontFile, kEmojiBitmapSize);
    symbol_ = TTF_OpenFont(kSymbolFontFile, kSymbolRenderSize);
    // When either font fails, whichever one did open is closed before the throw.
    if (emoji_ == nullptr || symbol_ == nullptr) {
        const std::string error = std::string("icon fonts (fonts-noto-color-emoji, fonts-symbola): ") + TTF_GetError();
        if (emoji_ != nullptr) TTF_CloseFont(emoji_);
        if (symbol_ != nullptr) TTF_CloseFont(symbol_);
        TTF_Quit();  // the destructor does not run for a constructor that throws
        throw std::runtime_error(error);
    }
}

IconFonts::~IconFonts() {
    if (emoji_ != nullptr) TTF_CloseFont(emoji_);
    if (symbol_ != nullptr) TTF_CloseFont(symbol_);
    TTF_Quit();
}

// Uses the glyph's own colours, so the colour argument is ignored, and the glyph is centred both
// ways.
Layer IconFonts::Emoji(std::string_view text, int size) { return Render(emoji_, text, size, size, true, {}, false, false); }

Layer IconFonts::EmojiIn(std::string_view text, int width, int height, bool mirror) {
    return Render(emoji_, text, width, height, true, {}, true, mirror);
}

// Keeps only the coverage of the glyph and fills it with the given colour.
Layer IconFonts::Symbol(std::string_view text, int size, Color color) {
    return Render(symbol_, text, size, size, false, color, false, false);
}

Layer IconFonts::Render(TTF_Font* font, std::string_view text, int width, int height, bool colour, Color color,
                        bool stand, bool mirror) {
    const std::string utf8(text);
    // Drawn in white, so the alpha channel carries the coverage; Symbol uses only that alpha.
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) throw std::runtime_error("cannot render icon " + utf8 + ": " + TTF_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) throw std::runtime_error("cannot convert icon " + utf8);
    const int sw = rgba->w;
    const int sh = rgba->h;
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    const auto sample = [&](int x, int y) { return px + static_cast<std::size_t>(y) * rgba->pitch + static_cast<std::size_t>(x) * 4; };

    // The inked box of the glyph, so the icon fills its square whatever the font's bearings.
    int left = sw, top = sh, right = -1, bottom = -1;
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            // Only alpha above 8 counts as ink, so a faint antialiased haze does not widen the
            // box.
            if (sample(x, y)[3] > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Layer icon(width, height);
    // No inked pixel: the layer stays fully transparent.
    if (right < left) return icon;
    const int iw = right - left + 1;
    const int ih = bottom - top + 1;
    // The smaller ratio fits the whole glyph and keeps its shape. For a 100 x 80 box in a 32 x 32
    // square, scale is 0.32, giving 32 x 25.6. That is offset 3.2 down when centred, or 6.4 when
    // standing.
    const double scale = std::min(double(width) / iw, double(height) / ih);
    const double ow = iw * scale;
    const double oh = ih * scale;
    const double ox = (width - ow) / 2;
    const double oy = stand ? height - oh : (height - oh) / 2;
    // Area averaging: every target pixel sums the source pixels under it, premultiplied.
    for (int ty = 0; ty < height; ++ty) {
        for (int tx = 0; tx < width; ++tx) {
            // Each target pixel maps back to a span 1/scale wide in inked-box coordinates.
            const double sx0 = (tx - ox) / scale;
            const double sx1 = (tx + 1 - ox) / scale;
            const double sy0 = (ty - oy) / scale;
            const double sy1 = (ty + 1 - oy) / scale;
            if (sx1 <= 0 || sy1 <= 0 || sx0 >= iw || sy0 >= ih) continue;
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            for (int y = std::max(0, int(std::floor(sy0))); y < std::min(ih, int(std::ceil(sy1))); ++y) {
                const double wy = std::min(sy1, y + 1.0) - std::max(sy0, double(y));
                for (int x = std::max(0, int(std::floor(sx0))); x < std::min(iw, int(std::ceil(sx1))); ++x) {
                    const double wx = std::min(sx1, x + 1.0) - std::max(sx0, double(x));
                    // With mirror set, columns are read from the box's right edge, flipping the
                    // glyph across.
                    const int src_x = mirror ? right - x : left + x;
                    const uint8_t* p = sample(src_x, top + y);
                    const double w = wx * wy;
                    const double alpha = p[3] / 255.0;
                    // Premultiplied sums: each source colour is weighted by its alpha and by its
                    // overlap with the span.
                    r += w * alpha * (colour ? p[0] : color.r);
                    g += w * alpha * (colour ? p[1] : color.g);
                    b += w * alpha * (colour ? p[2] : color.b);
                    a += w * alpha;
                    area += w;
                }
            }
            // Dividing by the full span, not by the summed area, counts the part beyond the box as
            // transparent, so edge pixels fade.
            const double full = (sx1 - sx0) * (sy1 - sy0);
            if (a <= 0 || area <= 0) continue;
            Rgba& out = icon.At(tx, ty);
            out.r = static_cast<float>(r / full);
            out.g = static_cast<float>(g / full);
            out.b = static_cast<float>(b / full);
            out.a = static_cast<float>(std::min(1.0, a / full));
        }
    }
    return icon;
}

}  // namespace ruvo::art
