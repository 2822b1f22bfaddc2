/*
 * Tints a surface by building, once per call, a 3 x 256 table of each channel's result and then
 * replacing each pixel's three low bytes by lookup, keeping its top byte. The copying variant does
 * the tint while copying.
 */
#include "controls/tint_table.h"

#include <array>
#include <cmath>

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

using Table = std::array<std::array<uint32_t, 256>, 3>;

// TintDC's formula for every value of each channel, already shifted into the channel's byte.
Table MakeTable(uint32_t color, int16_t percent) {
    const double t = percent / 100.0;
    std::array<uint8_t, 4> c{};
    ColorToBytes(color, c);  // blue, green, red: the pixel's bytes from the lowest
    Table table{};
    for (int j = 0; j < 3; ++j) {
        for (int old = 0; old < 256; ++old) {
            // The result is floor((1 - t) x colour + t x old). At 50 % towards black, an old 200
            // becomes 100. At 40 % towards 255, an old 0 becomes 153.
            const auto value = static_cast<uint8_t>(std::floor((1.0 - t) * c[j] + t * old));
            table[j][old] = static_cast<uint32_t>(value) << (8 * j);
        }
    }
    return table;
}

platform::Pixel Tint(const Table& table, platform::Pixel pixel) {
    // The top byte passes through unchanged. Each table entry already sits in its own byte, so an
    // Or joins them.
    return (pixel & 0xFF000000) | table[0][pixel & 0xFF] | table[1][(pixel >> 8) & 0xFF] | table[2][(pixel >> 16) & 0xFF];
}

}  // namespace

void TintByTable(platform::Surface& dc, uint32_t color, int16_t percent) {
    if (percent < 0 || percent > 100) return;
    const Table table = MakeTable(color, percent);
    for (platform::Pixel& pixel : dc.Pixels()) pixel = Tint(table, pixel);
}

void TintCopyByTable(platform::Surface& dst, const platform::Surface& src, uint32_t color, int16_t percent) {
    // Copies first, so dst takes src's size, and a percent out of range still leaves the plain
    // copy.
    dst = src;
    if (percent < 0 || percent > 100) return;
    const Table table = MakeTable(color, percent);
    const auto& from = src.Pixels();
    auto& to = dst.Pixels();
    for (size_t i = 0; i < from.size(); ++i) to[i] = Tint(table, from[i]);
}

}  // namespace ruvo::controls
