// The controls: the scroll thumb, the slider arrows, the check boxes, the minimap with its
// hit-test mask, and the research bars.

#include "tools/art_pictures.h"

#include <array>
#include <cmath>
#include <string_view>

#include "tools/art_style.h"

namespace ruvo::art {

namespace {

// The areas of the minimap, with the exact key colours the map is hit-tested by, and where each
// lies on the land (a seed the region grows from, and its reach).
struct MapArea {
    std::string_view name;
    int r, g, b;
    double x, y, reach;
    Color land;
};
const std::array<MapArea, 11> kMapAreas = {{
    {"王都ロンデリア", 255, 0, 0, 60, 50, 0.45, Rgb(214, 186, 120)},
    {"リュシーレ平原", 255, 0, 255, 78, 60, 1.0, Rgb(150, 182, 92)},
    {"ルイン平原", 0, 255, 255, 92, 40, 1.0, Rgb(164, 178, 96)},
    {"ナハムルト海岸", 0, 0, 255, 24, 58, 1.0, Rgb(214, 196, 140)},
    {"ソールズ平原", 255, 255, 0, 72, 84, 1.0, Rgb(142, 176, 86)},
    {"レディクスの森", 0, 255, 0, 108, 72, 1.0, Rgb(66, 120, 64)},
    {"ソリート丘陵", 0, 0, 127, 42, 82, 1.0, Rgb(134, 146, 84)},
    {"レンテン山", 0, 127, 127, 34, 24, 1.0, Rgb(136, 124, 110)},
    {"ダンプリー丘陵", 127, 0, 0, 128, 46, 1.0, Rgb(140, 140, 82)},
    {"ウーリーの森", 127, 0, 127, 68, 20, 1.0, Rgb(58, 110, 60)},
    {"バシュラール山", 0, 127, 0, 112, 16, 1.0, Rgb(128, 116, 108)},
}};

// Which area a minimap pixel belongs to: -1 for the sea around the land.
int MapAreaAt(int x, int y) {
    static_assert(kMapAreas.size() == 11);
    const Noise coast(91), border(92);
    const double cx = x + 0.5, cy = y + 0.5;
    // The land: a rounded mass with a ragged coast, kept inside the picture.
    const double dx = (cx - 76) / 72, dy = (cy - 50) / 47;
    const double edge = std::sqrt(dx * dx + dy * dy) + 0.22 * (coast.Fractal(cx * 0.06, cy * 0.06, 3) - 0.5);
    if (edge > 0.93 || x < 2 || y < 2 || x > 147 || y > 97) return -1;
    // The capital is a small walled disc.
    if ((cx - 60) * (cx - 60) + (cy - 50) * (cy - 50) <= 7.5 * 7.5) return 0;
    const double wx = cx + 10 * (border.Fractal(cx * 0.05, cy * 0.05, 3) - 0.5);
    const double wy = cy + 10 * (border.Fractal(cx * 0.05 + 40, cy * 0.05 + 40, 3) - 0.5);
    int best = 1;
    double best_distance = 1e9;
    for (std::size_t n = 1; n < kMapAreas.size(); ++n) {
        const double d = std::hypot(wx - kMapAreas[n].x, wy - kMapAreas[n].y) / kMapAreas[n].reach;
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<int>(n);
        }
    }
    return best;
}

}  // namespace

Surface ArtPainter::ScrollThumb() {
    Layer layer(20, 450);
    // A gilded rod: the colour changes across only, so any length of it looks the same.
    layer.Shade(0, 0, 20, 450, [](double x, double) {
        const double t = (x - 10) / 10;
        const double light = std::cos(t * 1.45);
        Color c = Mix(kGoldDark, kGoldLight, light);
        if (x < 1 || x > 19) c = kRim;
        if (std::abs(x - 6.5) < 0.6) c = Mix(c, Rgb(255, 250, 230), 0.5);
        return c;
    });
    return Flatten(layer, Finish::Opaque);
}

Surface ArtPainter::Slider() {
    Layer layer(40, 20);
    for (const int side : {0, 1}) {
        const double cx = side * 20 + 10;
        layer.Fill(Ellipse(cx, 10, 9.5, 9.5), kRim);
        layer.Fill(Ellipse(cx, 10, 8.5, 8.5), Vertical(kGoldLight, kGoldDark, 1.5, 17));
        const double d = side == 0 ? -1 : 1;
        layer.Fill(Polygon({{cx + 4.5 * d, 10}, {cx - 3 * d, 4.5}, {cx - 3 * d, 15.5}}), kWineDark);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::Check() {
    Surface picture(10, 20, platform::kWhitePixel);
    // Drawn pixel by pixel: at this size every pixel counts.
    for (int half = 0; half < 2; ++half) {
        const int top = half * 10;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool rim = x == 0 || y == 0 || x == 9 || y == 9;
                picture.Set(x, top + y, rim ? ToPixel(kGoldDark) : ToPixel(Mix(kParchment, Rgb(250, 244, 226), y / 9.0)));
            }
        }
        picture.Set(0, top, ToPixel(kRim));
        picture.Set(9, top, ToPixel(kRim));
        picture.Set(0, top + 9, ToPixel(kRim));
        picture.Set(9, top + 9, ToPixel(kRim));
        if (half == 1) {
            const std::array<std::pair<int, int>, 10> tick = {{{2, 4}, {2, 5}, {3, 5}, {3, 6}, {4, 6}, {4, 7}, {5, 5}, {6, 4}, {7, 3}, {7, 2}}};
            for (const auto& [x, y] : tick) {
                picture.Set(x, top + y, ToPixel(Rgb(40, 110, 50)));
                picture.Set(x + (x >= 5 ? 0 : 1), top + y - (x >= 5 ? 0 : 1), ToPixel(Rgb(40, 110, 50)));
            }
            picture.Set(6, top + 3, ToPixel(Rgb(40, 110, 50)));
            picture.Set(5, top + 4, ToPixel(Rgb(40, 110, 50)));
        }
    }
    return picture;
}

// kind 1 Base (the land), 2 Mask (exact key colours), 3 Move (the lit land).
Surface ArtPainter::Minimap(int kind) {
    Surface picture(150, 100, platform::kBlackPixel);
    std::vector<int> area(150 * 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 150; ++x) area[static_cast<std::size_t>(y * 150 + x)] = MapAreaAt(x, y);
    }
    const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= 150 || y >= 100 ? -1 : area[static_cast<std::size_t>(y * 150 + x)]; };
    const Noise grain(77);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 150; ++x) {
            const int a = at(x, y);
            if (a < 0) continue;  // the sea stays black: it is never lit nor clicked
            const MapArea& m = kMapAreas[static_cast<std::size_t>(a)];
            if (kind == 2) {
                picture.Set(x, y, ToPixel(Rgb(m.r, m.g, m.b)));
                continue;
            }
            Color c = Scale(m.land, 0.88 + 0.24 * grain.Fractal(x * 0.15, y * 0.15, 2));
            // Borders between areas and the coast, drawn dark but never black.
            const bool edge = at(x + 1, y) != a || at(x, y + 1) != a || at(x - 1, y) != a || at(x, y - 1) != a;
            if (edge) c = at(x + 1, y) < 0 || at(x, y + 1) < 0 || at(x - 1, y) < 0 || at(x, y - 1) < 0 ? Rgb(200, 180, 130) : Scale(c, 0.55);
            if (kind == 3) c = Mix(Scale(c, 1.25), kGoldLight, 0.35);
            platform::Pixel pixel = ToPixel(c);
            if (pixel == platform::kBlackPixel) pixel = 0x010101;
            picture.Set(x, y, pixel);
        }
    }
    if (kind != 2) {
        // The capital's towers.
        for (const int dx : {-3, 0, 3}) {
            for (int y = 46; y < 53; ++y) picture.Set(60 + dx, y - (dx == 0 ? 2 : 0), ToPixel(kind == 3 ? kWine : Rgb(120, 40, 40)));
        }
    }
    return picture;
}

// kind 0 Now (the research done), 1 Base (the empty groove), 2 Next (the part the next week adds).
Surface ArtPainter::ResearchBar(int kind) {
    Layer layer(400, 30);
    const std::array<std::pair<Color, Color>, 3> looks = {{{Rgb(150, 214, 120), Rgb(40, 110, 60)},
                                                           {Rgb(30, 22, 22), Rgb(70, 52, 44)},
                                                           {Rgb(255, 230, 150), Rgb(200, 130, 40)}}};
    const auto& [top, bottom] = looks[static_cast<std::size_t>(kind)];
    layer.Fill(Box(0.5, 3.5, 399, 23, 11), kRim);
    layer.Fill(Box(1.5, 4.5, 397, 21, 10), Vertical(top, bottom, 4.5, 21));
    layer.Fill(Box(6, 6.5, 388, 5, 2.5), Rgb(255, 255, 240), kind == 1 ? 0.06 : 0.3);
    return Flatten(layer, Finish::WhiteKeyed);
}

}  // namespace ruvo::art
