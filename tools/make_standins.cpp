// make_standins FOLDER
// Draws simple stand-in pictures and sounds for every archive entry until the game's own art and
// sound replace them: picture-01.bmp ... picture-55.bmp in image-table order, title.bmp and
// sound-1.wav ... sound-8.wav in sound-table order. Plain shapes and colours at the sizes the game
// draws with; the output is the same on every run.
//
// Pictures are 24-bit BMP files. On sheets that get a mask, and on the monsters, pure white is the
// transparent colour, so it appears only where the background should show through. Sounds are
// 16-bit mono PCM WAV files.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/archive_layout.h"
#include "tools/tool_files.h"

namespace {

using ruvo::tools::WriteWholeFile;

// ---------------------------------------------------------------------------------------------
// Pictures

struct Rgb {
    // 8-bit channels.
    uint8_t r, g, b;
};

// White, which is also every StandinPicture's default ground.
constexpr Rgb kTransparent{255, 255, 255};

// Moves each channel from a toward b by t, with t clamped to 0..1 and the result rounded. The int
// arithmetic keeps negative differences intact: Mix({200, 80, 70}, black, 0.4) is {120, 48, 42}.
Rgb Mix(Rgb a, Rgb b, double t) {
    const auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0, 1.0)));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A colour of a fixed, pleasant palette, by index.
Rgb Palette(int index) {
    // Twelve colours. Index 13 wraps to {220, 150, 60}, and monsters 12 to 17 reuse colours 0 to
    // 5.
    static constexpr std::array<Rgb, 12> kColors = {{{200, 80, 70},   {220, 150, 60}, {210, 200, 80}, {110, 170, 80},
                                                     {60, 150, 130},  {70, 130, 200}, {110, 90, 190}, {180, 90, 170},
                                                     {150, 110, 70},  {120, 130, 140}, {90, 180, 200}, {230, 120, 140}}};
    return kColors[static_cast<std::size_t>(index) % kColors.size()];
}

// A row-major RGB pixel store, every pixel starting as the fill colour. All drawing goes through
// Set.
class Canvas {
public:
    // width * height is computed in int before the cast.
    Canvas(int width, int height, Rgb fill) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Drops writes outside the canvas, so shapes that run over the edges are clipped. Get has no
    // such check, so callers keep within 0..width - 1 and 0..height - 1.
    void Set(int x, int y, Rgb color) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
    }
    Rgb Get(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // A width or height of zero or less draws nothing.
    void Rect(int x, int y, int w, int h, Rgb color) {
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) Set(col, row, color);
        }
    }
    // All four bands lie inside the box and grow inward by thickness. The corners are painted
    // twice.
    void Frame(int x, int y, int w, int h, int thickness, Rgb color) {
        Rect(x, y, w, thickness, color);
        Rect(x, y + h - thickness, w, thickness, color);
        Rect(x, y, thickness, h, color);
        Rect(x + w - thickness, y, thickness, h, color);
    }
    // Scans the bounding box plus one row and one column, testing each pixel centre against the
    // normalised ellipse. For a circle at (10, 10) of radius 7, this scans rows 3 to 18, and pixel
    // (16, 10) is inside because 0.93² + 0.07² < 1.
    void Ellipse(double cx, double cy, double rx, double ry, Rgb color) {
        for (int row = static_cast<int>(cy - ry); row <= static_cast<int>(cy + ry) + 1; ++row) {
            for (int col = static_cast<int>(cx - rx); col <= static_cast<int>(cx + rx) + 1; ++col) {
                const double dx = (col + 0.5 - cx) / rx;
                const double dy = (row + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Set(col, row, color);
            }
        }
    }
    // A filled triangle, pixel centres tested against its three edges.
    void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, Rgb color) {
        // Twice the signed area of a, b, p. Its sign tells which side of edge a-b the point p lies
        // on.
        const auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
            return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        };
        // The box is cut to int by truncation, so centres at the right and bottom edges are still
        // tested.
        const int left = static_cast<int>(std::min({x1, x2, x3}));
        const int right = static_cast<int>(std::max({x1, x2, x3}));
        const int top = static_cast<int>(std::min({y1, y2, y3}));
        const int bottom = static_cast<int>(std::max({y1, y2, y3}));
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                const double px = col + 0.5;
                const double py = row + 0.5;
                const double a = edge(x1, y1, x2, y2, px, py);
                const double b = edge(x2, y2, x3, y3, px, py);
                const double c = edge(x3, y3, x1, y1, px, py);
                // Accepting all-positive or all-negative signs fills triangles of either winding.
                if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) Set(col, row, color);
            }
        }
    }
    // Divides by h - 1 so the first row is exactly top and the last exactly bottom. h = 1 gives
    // top.
    void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
        for (int row = 0; row < h; ++row) Rect(x, y + row, w, 1, Mix(top, bottom, h > 1 ? row / double(h - 1) : 0.0));
    }

    // A 24-bit bottom-up BMP file.
    std::vector<uint8_t> Bmp() const {
        // Each row is padded to a multiple of 4 bytes: width 10 needs 30 bytes and gets 32, width
        // 150 needs 450 and gets 452.
        const uint32_t stride = (static_cast<uint32_t>(width_) * 3 + 3) / 4 * 4;
        const uint32_t image_size = stride * static_cast<uint32_t>(height_);
        std::vector<uint8_t> file;
        const auto put16 = [&file](uint32_t v) { for (int i = 0; i < 2; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        const auto put32 = [&file](uint32_t v) { for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        file.push_back('B');
        file.push_back('M');
        // The file size is the 14-byte file header plus the 40-byte info header (54) plus the
        // pixels. The pixels start at offset 54.
        put32(54 + image_size);
        put32(0);
        put32(54);
        // The info header is 40 bytes, with 1 plane and 24 bits per pixel. Compression 0 means
        // uncompressed.
        put32(40);
        put32(static_cast<uint32_t>(width_));
        put32(static_cast<uint32_t>(height_));
        put16(1);
        put16(24);
        put32(0);
        put32(image_size);
        put32(2835);  // 72 dpi
        put32(2835);
        // Zero colours used and zero important, since 24-bit files carry no palette.
        put32(0);
        put32(0);
        // A positive height means bottom-up storage, so the last row is written first. Each pixel
        // is stored as blue, green, red.
        for (int row = height_ - 1; row >= 0; --row) {
            const std::size_t row_start = file.size();
            for (int col = 0; col < width_; ++col) {
                const Rgb pixel = Get(col, row);
                file.insert(file.end(), {pixel.b, pixel.g, pixel.r});
            }
            // Fills the row's tail with zero bytes up to the stride.
            file.resize(row_start + stride, 0);
        }
        return file;
    }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// A row of cells, each framed, filled by a callback.
void Cells(Canvas& canvas, int cell_w, int cell_h, const std::function<void(Canvas&, int index, int x, int y)>& paint) {
    int index = 0;
    for (int y = 0; y + cell_h <= canvas.Height(); y += cell_h) {
        for (int x = 0; x + cell_w <= canvas.Width(); x += cell_w) paint(canvas, index++, x, y);
    }
}

// Each cell is filled, bordered by one pixel and marked with a 6 x 6 palette square 4 pixels from
// its left, centred vertically (y + 12 in a 30-high cell).
void ButtonCells(Canvas& canvas, int cell_w, int cell_h, Rgb fill, Rgb border) {
    Cells(canvas, cell_w, cell_h, [&](Canvas& c, int index, int x, int y) {
        c.Rect(x, y, cell_w, cell_h, fill);
        c.Frame(x, y, cell_w, cell_h, 1, border);
        c.Rect(x + 4, y + (cell_h - 6) / 2, 6, 6, Palette(index));
    });
}

// A panel frame over a transparent inside (masked sheets).
void PanelFrame(Canvas& canvas) {
    // A 6-pixel outer band with a lighter line at inset 5, over the band's innermost pixel. The
    // inside keeps the canvas ground.
    canvas.Frame(0, 0, canvas.Width(), canvas.Height(), 6, {110, 85, 50});
    canvas.Frame(5, 5, canvas.Width() - 10, canvas.Height() - 10, 1, {210, 180, 120});
}

// The layer OR-ed under a panel: it can only lighten, and black leaves the scene unchanged.
void PanelBackground(Canvas& canvas) {
    canvas.Rect(0, 0, canvas.Width(), canvas.Height(), {0, 0, 0});
    // The gradient starts at inset 6, inside the width PanelFrame's band covers.
    canvas.VerticalGradient(6, 6, canvas.Width() - 12, canvas.Height() - 12, {34, 38, 58}, {18, 20, 32});
}

// Scales to the canvas. A darker, slightly larger ellipse goes under the body as an outline, then
// the head and eye, then two legs from 0.9 of the height down; the legs are at least 2 pixels wide
// and are clipped at the bottom.
void Monster(Canvas& canvas, Rgb body) {
    const double w = canvas.Width();
    const double h = canvas.Height();
    const Rgb dark = Mix(body, {0, 0, 0}, 0.45);
    canvas.Ellipse(w * 0.5, h * 0.62, w * 0.42, h * 0.36, dark);
    canvas.Ellipse(w * 0.5, h * 0.62, w * 0.40, h * 0.34, body);
    canvas.Ellipse(w * 0.62, h * 0.26, w * 0.2, h * 0.22, body);
    // The eye radius never falls below 1.5 pixels, so small monsters keep a visible eye.
    canvas.Ellipse(w * 0.68, h * 0.22, std::max(1.5, w * 0.04), std::max(1.5, h * 0.04), {250, 250, 240});
    canvas.Rect(static_cast<int>(w * 0.3), static_cast<int>(h * 0.9), std::max(2, canvas.Width() / 10), canvas.Height(), dark);
    canvas.Rect(static_cast<int>(w * 0.62), static_cast<int>(h * 0.9), std::max(2, canvas.Width() / 10), canvas.Height(), dark);
}

// The eleven places of the minimap, in a 4 x 3 grid (the coast takes two cells), with the exact
// key colours the map is hit-tested by.
struct MapPlace {
    int col, row;
    Rgb key;
};
// The coast appears twice with one key, so both of its cells are hit-tested as the same place.
constexpr std::array<MapPlace, 12> kMapPlaces = {{
    {0, 0, {0, 127, 127}},  // レンテン山
    {1, 0, {0, 127, 0}},    // バシュラール山
    {2, 0, {127, 0, 127}},  // ウーリーの森
    {3, 0, {127, 0, 0}},    // ダンプリー丘陵
    {0, 1, {0, 0, 255}},    // ナハムルト海岸
    {1, 1, {255, 0, 0}},    // 王都ロンデリア
    {2, 1, {255, 0, 255}},  // リュシーレ平原
    {3, 1, {0, 0, 127}},    // ソリート丘陵
    {0, 2, {0, 0, 255}},    // ナハムルト海岸
    {1, 2, {0, 255, 255}},  // ルイン平原
    {2, 2, {255, 255, 0}},  // ソールズ平原
    {3, 2, {0, 255, 0}},    // レディクスの森
}};

// Draws the 12 cells between the column edges xs and row edges ys: widths 38, 37, 38 and 37,
// heights 33, 33 and 34, tiling all of 150 x 100. shade maps each key to the colour drawn, and
// borders adds a one-pixel grey frame.
void Minimap(Canvas& canvas, const std::function<Rgb(Rgb key)>& shade, bool borders) {
    const std::array<int, 5> xs = {0, 38, 75, 113, 150};
    const std::array<int, 4> ys = {0, 33, 66, 100};
    for (const MapPlace& place : kMapPlaces) {
        const int x = xs[static_cast<std::size_t>(place.col)];
        const int y = ys[static_cast<std::size_t>(place.row)];
        const int w = xs[static_cast<std::size_t>(place.col) + 1] - x;
        const int h = ys[static_cast<std::size_t>(place.row) + 1] - y;
        canvas.Rect(x, y, w, h, shade(place.key));
        if (borders) canvas.Frame(x, y, w, h, 1, {50, 50, 50});
    }
}

// paint draws on a canvas already filled with background.
struct StandinPicture {
    int width;
    int height;
    std::function<void(Canvas&)> paint;
    Rgb background = kTransparent;
};

// In image-table order, at the sizes the screens draw with.
std::vector<StandinPicture> Pictures() {
    // The count must reach kImageEntries.size(), which main checks: 11 here, 20 monsters, 6 in
    // rest, 3 bars and 15 panels make 55.
    std::vector<StandinPicture> pictures = {
        {490, 30, [](Canvas& c) { ButtonCells(c, 70, 30, {235, 215, 150}, {170, 130, 60}); }},    // メニュMove
        {490, 30, [](Canvas& c) { ButtonCells(c, 70, 30, {60, 70, 92}, {130, 140, 160}); }},      // メニュBase
        {120, 100, [](Canvas& c) {                                                                 // 技術ツリー用イメージ
             // Four 25-high bands of 120, the source offsets 0, 25, 50 and 75 that the contact
             // sheet picks.
             const std::array<Rgb, 4> looks = {{{90, 90, 110}, {70, 110, 160}, {150, 150, 190}, {200, 170, 80}}};
             for (int n = 0; n < 4; ++n) {
                 c.Rect(0, n * 25, 120, 25, looks[static_cast<std::size_t>(n)]);
                 c.Frame(0, n * 25, 120, 25, 1, Mix(looks[static_cast<std::size_t>(n)], {240, 240, 240}, 0.5));
             }
         }},
        {400, 240, [](Canvas& c) {                                                                 // 建物一覧
             // 400 x 240 in 80 x 80 cells gives 15 buildings, each a body, a darker roof and a
             // door.
             Cells(c, 80, 80, [](Canvas& c, int n, int x, int y) {
                 c.Rect(x + 18, y + 38, 44, 34, Palette(n));
                 c.Triangle(x + 12, y + 40, x + 68, y + 40, x + 40, y + 12, Mix(Palette(n), {0, 0, 0}, 0.4));
                 c.Rect(x + 35, y + 54, 10, 18, {70, 50, 40});
             });
         }},
        {720, 80, [](Canvas& c) {                                                                  // 資源一覧
             // Nine 80 x 80 cells, each marked only by a small triangle and base at its lower
             // right over the white ground.
             Cells(c, 80, 80, [](Canvas& c, int n, int x, int y) {
                 c.Triangle(x + 70, y + 58, x + 62, y + 70, x + 78, y + 70, Palette(n));
                 c.Rect(x + 62, y + 70, 16, 6, Mix(Palette(n), {0, 0, 0}, 0.4));
             });
         }},
        {100, 120, [](Canvas& c) {                                                                 // 商品一覧
             // 5 x 6 cells of 20 x 20, one circle each: the 30 cells the contact sheet indexes by
             // col * 20 and row * 20.
             Cells(c, 20, 20, [](Canvas& c, int n, int x, int y) { c.Ellipse(x + 10, y + 10, 7, 7, Palette(n)); });
         }},
        {1040, 50, [](Canvas& c) {                                                                 // 陣形一覧
             // Thirteen 80 x 50 cells. Each gets five squares whose offsets come from n and k: dx
             // up to 54 and dy up to 30, so every square stays inside its cell, though squares may
             // overlap.
             Cells(c, 80, 50, [](Canvas& c, int n, int x, int y) {
                 for (int k = 0; k < 5; ++k) {
                     const int dx = ((n + k * 3) % 7) * 9;
                     const int dy = ((n * 2 + k) % 4) * 10;
                     c.Rect(x + 10 + dx, y + 5 + dy, 6, 6, Palette(n));
                 }
             });
         }},
        {640, 80, [](Canvas& c) {                                                                  // 地形一覧
             // The canvas holds eight cells, as many as lands has colours; lands is indexed by
             // cell number, so the two counts must agree.
             const std::array<Rgb, 8> lands = {{{150, 190, 100}, {100, 170, 80}, {150, 150, 90}, {90, 110, 80},
                                                {40, 110, 50}, {220, 200, 140}, {50, 100, 180}, {130, 120, 120}}};
             Cells(c, 80, 80, [&lands](Canvas& c, int n, int x, int y) {
                 const Rgb land = lands[static_cast<std::size_t>(n)];
                 c.Rect(x, y, 80, 80, land);
                 // Twelve darker 4 x 4 dots at offsets under 72. k = 1 gives (37, 23), and k = 2
                 // wraps 74 to 2.
                 for (int k = 0; k < 12; ++k) c.Rect(x + (k * 37) % 72, y + (k * 23) % 72, 4, 4, Mix(land, {0, 0, 0}, 0.25));
             });
         },
         {0, 0, 0}},
        {240, 180, [](Canvas& c) { c.VerticalGradient(0, 0, 240, 180, {44, 52, 76}, {20, 24, 36}); }},  // 背景
        {400, 200, [](Canvas& c) {                                                                        // 背景海
             // Sky over rows 0 to 89 and sea over rows 90 to 199. The next picture uses the same
             // split for land.
             c.VerticalGradient(0, 0, 400, 90, {120, 160, 205}, {180, 205, 225});
             c.VerticalGradient(0, 90, 400, 110, {40, 90, 150}, {20, 50, 100});
         }},
        {400, 200, [](Canvas& c) {                                                                        // 背景陸
             c.VerticalGradient(0, 0, 400, 90, {120, 160, 205}, {190, 210, 225});
             c.VerticalGradient(0, 90, 400, 110, {100, 150, 70}, {60, 100, 45});
         }},
    };
    // The twenty monsters, standing on a white (transparent) ground.
    const std::array<std::array<int, 2>, 20> monster_sizes = {{{128, 77}, {104, 88}, {32, 32},  {128, 78}, {40, 64},
                                                                {88, 64},  {88, 56},  {128, 126}, {120, 80}, {128, 104},
                                                                {96, 88},  {104, 128}, {80, 80},  {160, 88}, {128, 96},
                                                                {80, 104}, {128, 88}, {176, 80}, {132, 80}, {136, 96}}};
    // Body colours come from the palette by index, with the last two replaced by fixed colours.
    for (std::size_t n = 0; n < monster_sizes.size(); ++n) {
        Rgb body = Palette(static_cast<int>(n));
        if (n == 18) body = {40, 40, 52};   // 黒龍
        if (n == 19) body = {200, 40, 30};  // 赤龍
        // body is captured by value, so each paint keeps its own colour after the loop.
        pictures.push_back({monster_sizes[n][0], monster_sizes[n][1], [body](Canvas& c) { Monster(c, body); }});
    }
    const std::vector<StandinPicture> rest = {
        {20, 450, [](Canvas& c) {                                                                   // スクロール
             // Two-pixel stripes alternate across the width (x % 4 < 2).
             for (int x = 0; x < 20; ++x) c.Rect(x, 0, 1, 450, x % 4 < 2 ? Rgb{150, 150, 170} : Rgb{125, 125, 145});
             c.Frame(0, 0, 20, 450, 1, {70, 70, 90});
         }},
        {40, 20, [](Canvas& c) {                                                                    // スライダー左右
             c.Triangle(4, 10, 16, 3, 16, 17, {80, 90, 130});
             c.Triangle(36, 10, 24, 3, 24, 17, {80, 90, 130});
         }},
        {10, 20, [](Canvas& c) {                                                                    // チェック
             // Two stacked 10 x 10 boxes, 10 x 20 in all; only the lower one has the green mark.
             c.Rect(0, 0, 10, 10, {235, 235, 235});
             c.Frame(0, 0, 10, 10, 1, {60, 60, 60});
             c.Rect(0, 10, 10, 10, {235, 235, 235});
             c.Frame(0, 10, 10, 10, 1, {60, 60, 60});
             c.Rect(2, 12, 6, 6, {40, 130, 50});
         }},
        {150, 100, [](Canvas& c) { Minimap(c, [](Rgb key) { return Mix(key, {235, 235, 225}, 0.55); }, true); },  // ミニマップMove
         {0, 0, 0}},
        {150, 100, [](Canvas& c) { Minimap(c, [](Rgb key) { return key; }, false); }, {0, 0, 0}},                // ミニマップMask
        {150, 100, [](Canvas& c) { Minimap(c, [](Rgb key) { return Mix(key, {100, 110, 100}, 0.6); }, true); },  // ミニマップBase
         {0, 0, 0}},
    };
    pictures.insert(pictures.end(), rest.begin(), rest.end());
    // Three 400 x 30 bars. The two overlapping rectangles leave 2 x 2 corners in the white ground,
    // and the frame is drawn in half the bar's brightness.
    for (const Rgb bar : {Rgb{80, 180, 90}, Rgb{50, 50, 62}, Rgb{205, 180, 70}}) {                  // 研究バーNow, Base, Next
        pictures.push_back({400, 30, [bar](Canvas& c) {
                                c.Rect(2, 0, 396, 30, bar);
                                c.Rect(0, 2, 400, 26, bar);
                                c.Frame(2, 2, 396, 26, 1, Mix(bar, {0, 0, 0}, 0.5));
                            }});
    }
    const std::vector<StandinPicture> panels = {
        {250, 230, PanelFrame},                                                                     // 王国情報
        {200, 30, [](Canvas& c) {                                                                   // エリア
             // The same notched shape with 3-pixel corners.
             c.Rect(3, 0, 194, 30, {40, 40, 62});
             c.Rect(0, 3, 200, 24, {40, 40, 62});
             c.Frame(3, 3, 194, 24, 1, {160, 140, 90});
         }},
        {250, 230, PanelBackground},                                                                // 王国情報背景
        {300, 125, [](Canvas& c) { ButtonCells(c, 50, 25, {55, 65, 88}, {115, 125, 145}); }},      // サブメニュBase
        {300, 125, [](Canvas& c) { ButtonCells(c, 50, 25, {235, 215, 150}, {170, 130, 60}); }},    // サブメニュMove
        {250, 310, PanelBackground},                                                                // 冒険者情報背景
        {250, 310, [](Canvas& c) {                                                                  // 冒険者情報
             PanelFrame(c);
             // Nine 15 x 15 squares 25 apart at y 205. The last spans x 212 to 226.
             for (int n = 0; n < 9; ++n) c.Rect(12 + n * 25, 205, 15, 15, Palette(n));
         }},
        {156, 160, [](Canvas& c) {                                                                  // 地図情報
             PanelFrame(c);
             c.Rect(10, 135, 130, 20, {40, 40, 62});
         }},
        {506, 200, [](Canvas& c) {                                                                  // 価格情報
             PanelFrame(c);
             c.Rect(260, 5, 230, 20, {40, 40, 62});
         }},
        {80, 30, [](Canvas& c) {                                                                    // 価格
             // The top three rows are grey, the strip the contact sheet copies as 80 x 3. From y
             // 10 come three 20-wide figures: a green triangle at 0 to 20, a red one at 20 to 40
             // and a grey bar at 40 to 60.
             c.Rect(0, 0, 80, 3, {100, 100, 112});
             c.Rect(0, 3, 80, 3, {235, 205, 60});
             c.Triangle(10, 12, 2, 28, 18, 28, {60, 170, 60});
             c.Triangle(30, 28, 22, 12, 38, 12, {200, 60, 50});
             c.Rect(42, 17, 16, 6, {150, 150, 150});
         }},
        {250, 100, PanelFrame},                                                                     // タイル情報
        {700, 436, [](Canvas& c) {                                                                  // エリア情報
             // Opaque all round, with a white 640 x 400 window at (30, 33) and a one-pixel outline
             // just outside it.
             c.Rect(0, 0, 700, 436, {90, 75, 55});
             c.Frame(0, 0, 700, 436, 2, {50, 40, 30});
             c.Rect(30, 33, 640, 400, kTransparent);
             c.Frame(29, 32, 642, 402, 1, {210, 180, 120});
         }},
        {250, 100, PanelBackground},                                                                // タイル情報背景
        {150, 240, [](Canvas& c) {                                                                  // NextTurn
             // Six frames of 40 rows, lightening by frame / 5: frame 0 is {60, 90, 140}, frame 5
             // is {160, 190, 235}. Each has a right-pointing triangle.
             for (int frame = 0; frame < 6; ++frame) {
                 const Rgb fill = Mix({60, 90, 140}, {160, 190, 235}, frame / 5.0);
                 c.Rect(0, frame * 40, 150, 40, fill);
                 c.Frame(0, frame * 40, 150, 40, 2, Mix(fill, {0, 0, 0}, 0.5));
                 c.Triangle(120, frame * 40 + 12, 120, frame * 40 + 28, 134, frame * 40 + 20, {240, 240, 230});
             }
         },
         {0, 0, 0}},
        {200, 150, [](Canvas& c) {                                                                  // 技術ツリー背景ライン入り
             // A gradient with one small lighter block in the lower right.
             c.VerticalGradient(0, 0, 200, 150, {32, 36, 54}, {16, 18, 28});
             c.Rect(168, 130, 28, 18, {70, 74, 96});
         },
         {0, 0, 0}},
    };
    pictures.insert(pictures.end(), panels.begin(), panels.end());
    return pictures;
}

StandinPicture TitlePicture() {
    // Sky to row 420, then ground, a circle, two triangles standing on the horizon, and two framed
    // 140 x 40 boxes at y 400 and 450.
    return {800, 600, [](Canvas& c) {
                c.VerticalGradient(0, 0, 800, 420, {36, 56, 110}, {210, 150, 100});
                c.VerticalGradient(0, 420, 800, 180, {70, 100, 60}, {30, 50, 30});
                c.Ellipse(620, 170, 40, 40, {245, 225, 160});
                c.Triangle(250, 420, 330, 300, 410, 420, {60, 60, 90});
                c.Triangle(380, 420, 470, 270, 560, 420, {50, 50, 80});
                for (const int y : {400, 450}) {
                    c.Rect(330, y, 140, 40, {30, 30, 50});
                    c.Frame(330, y, 140, 40, 1, {200, 180, 120});
                }
            },
            {0, 0, 0}};
}

// ---------------------------------------------------------------------------------------------
// Sounds

class Wave {
public:
    // The sample count is rate times seconds, rounded: 11025 * 0.04 gives 441.
    Wave(int sample_rate, double seconds)
        : sample_rate_(sample_rate), samples_(static_cast<std::size_t>(std::lround(sample_rate * seconds)), 0.0) {}

    // A sine tone from start for duration seconds, its loudness shaped by an envelope of the
    // note's progress 0..1.
    void Tone(double frequency, double start, double duration, double loudness,
              const std::function<double(double)>& envelope) {
        // Start and length are rounded to samples. Samples past the buffer's end are dropped, and
        // tones are added to what is there, so overlapping tones mix; sums over 1 are clamped only
        // when Wav writes them.
        const auto first = static_cast<std::size_t>(std::lround(start * sample_rate_));
        const auto count = static_cast<std::size_t>(std::lround(duration * sample_rate_));
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            // Time runs from the note's own start, so each note begins at phase zero. The envelope
            // sees i / count, which lies in 0..1.
            const double t = static_cast<double>(i) / sample_rate_;
            samples_[first + i] += loudness * envelope(static_cast<double>(i) / static_cast<double>(count)) *
                                   std::sin(2 * std::numbers::pi * frequency * t);
        }
    }

    // Rough noise from a fixed seed, softened by averaging.
    void Noise(double loudness, const std::function<double(double)>& envelope) {
        // A fixed seed and xorshift steps give the same noise on every run. Each state is mapped
        // to -1..1 and passed through a one-pole average (0.8 of the previous value, 0.2 of the
        // new).
        uint32_t state = 2463534242u;
        double smooth = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            smooth = 0.8 * smooth + 0.2 * (static_cast<double>(state) / 4294967295.0 * 2 - 1);
            // This envelope runs over the whole buffer, not over a single note.
            samples_[i] += loudness * envelope(static_cast<double>(i) / static_cast<double>(samples_.size())) * smooth;
        }
    }

    // A 16-bit mono PCM WAV file.
    std::vector<uint8_t> Wav() const {
        std::vector<uint8_t> file;
        const auto put = [&file](uint32_t v, int bytes) { for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i))); };
        const auto tag = [&file](const char* text) { file.insert(file.end(), text, text + 4); };
        // Two bytes per sample. The RIFF size counts everything after its own field: 36 header
        // bytes plus the data.
        const auto data_size = static_cast<uint32_t>(samples_.size() * 2);
        tag("RIFF");
        put(36 + data_size, 4);
        tag("WAVE");
        tag("fmt ");
        // A 16-byte fmt chunk. The byte rate is rate * 2 and each frame is 2 bytes, with 16 bits
        // per sample.
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(static_cast<uint32_t>(sample_rate_), 4);
        put(static_cast<uint32_t>(sample_rate_ * 2), 4);
        put(2, 2);
        put(16, 2);
        tag("data");
        put(data_size, 4);
        for (const double sample : samples_) {
            // Clamped to -1..1, scaled by 32767 and written little-endian through uint16_t, so
            // negative samples keep their two's-complement bytes.
            const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
            put(static_cast<uint16_t>(value), 2);
        }
        return file;
    }

private:
    int sample_rate_;
    std::vector<double> samples_;
};

// Starts at 1 and reaches exactly 0 at t = 1. At t = 0.5 it is about 0.082 * 0.5 = 0.041.
double Decay(double t) { return std::exp(-5 * t) * (1 - t); }
// Rises and falls to silence at both ends: notes that follow each other loop without a click.
double Swell(double t) { return std::sin(std::numbers::pi * t); }

// Equal temperament from 440 Hz: Note(-12) is 220, Note(12) is 880 and Note(3) is about 523.25.
double Note(int semitones_from_a4) { return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0); }

// A calm arpeggio over four chords, eight seconds, looping seamlessly.
Wave Music() {
    // 22050 Hz for 8 seconds. Four chords of 2 seconds each fill the buffer exactly.
    Wave wave(22050, 8.0);
    const std::array<std::array<int, 4>, 4> chords = {{{-9, -5, -2, 3}, {-12, -9, -5, 0}, {-16, -12, -9, -4}, {-14, -10, -7, -2}}};
    for (std::size_t chord = 0; chord < chords.size(); ++chord) {
        const double start = 2.0 * static_cast<double>(chord);
        // A bass note an octave under the chord's first note, held for the chord's 2 seconds. For
        // the first chord that is Note(-21), about 130.8 Hz.
        wave.Tone(Note(chords[chord][0] - 12), start, 2.0, 0.18, Swell);
        // Eight quarter-second notes cycle the chord's four notes twice.
        for (int step = 0; step < 8; ++step) {
            const int note = chords[chord][static_cast<std::size_t>(step % 4)];
            wave.Tone(Note(note), start + step * 0.25, 0.25, 0.14, Swell);
        }
    }
    return wave;
}

// Eight waves in sound-table order, which main checks against kSoundEntries.size(). Each effect's
// length matches its last note's end: coin's second tone ends at 0.07 + 0.28 = 0.35, and lvup's
// Note(3), Note(7) and Note(11) end at 0.12 + 0.08 = 0.2.
std::vector<Wave> Sounds() {
    std::vector<Wave> sounds;
    sounds.push_back(Music());
    Wave click(11025, 0.04);  // click
    click.Tone(1200, 0, 0.04, 0.5, Decay);
    sounds.push_back(click);
    Wave coin(11025, 0.35);  // coin
    coin.Tone(Note(10), 0, 0.08, 0.45, Decay);
    coin.Tone(Note(15), 0.07, 0.28, 0.45, Decay);
    sounds.push_back(coin);
    Wave mousemove(11025, 0.02);  // mousemove: short and soft
    mousemove.Tone(900, 0, 0.02, 0.12, Swell);
    sounds.push_back(mousemove);
    Wave lvup(11025, 0.2);  // lvup
    for (int n = 0; n < 3; ++n) lvup.Tone(Note(3 + 4 * n), n * 0.06, 0.08, 0.4, Decay);
    sounds.push_back(lvup);
    Wave scroll(11025, 0.05);  // scroll
    scroll.Tone(700, 0, 0.05, 0.3, Decay);
    sounds.push_back(scroll);
    Wave sort(11025, 0.06);  // sort
    sort.Tone(Note(5), 0, 0.03, 0.35, Decay);
    sort.Tone(Note(12), 0.03, 0.03, 0.35, Decay);
    sounds.push_back(sort);
    Wave damage(11025, 0.25);  // damage
    damage.Noise(0.9, Decay);
    damage.Tone(90, 0, 0.25, 0.4, Decay);
    sounds.push_back(damage);
    return sounds;
}

// Pads 1 to 9 with a leading zero: 7 gives "07" and 55 gives "55".
std::string TwoDigits(std::size_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_standins FOLDER\n";
        return 1;
    }
    const std::string folder = argv[1];
    try {
        const std::vector<StandinPicture> pictures = Pictures();
        // The picture count is checked before any file is written.
        if (pictures.size() != ruvo::kImageEntries.size()) throw ruvo::tools::PackError("one stand-in per picture entry");
        const auto draw = [](const StandinPicture& picture) {
            // Each canvas starts filled with its picture's background.
            Canvas canvas(picture.width, picture.height, picture.background);
            picture.paint(canvas);
            return canvas.Bmp();
        };
        for (std::size_t n = 0; n < pictures.size(); ++n) {
            WriteWholeFile(folder + "/picture-" + TwoDigits(n + 1) + ".bmp", draw(pictures[n]));
        }
        WriteWholeFile(folder + "/title.bmp", draw(TitlePicture()));
        const std::vector<Wave> sounds = Sounds();
        // The sound count is checked only after every picture has been written, so a mismatch
        // leaves the picture files in place.
        if (sounds.size() != ruvo::kSoundEntries.size()) throw ruvo::tools::PackError("one stand-in per sound entry");
        for (std::size_t n = 0; n < sounds.size(); ++n) {
            WriteWholeFile(folder + "/sound-" + std::to_string(n + 1) + ".wav", sounds[n].Wav());
        }
    } catch (const std::exception& error) {
        // Any failure, including a file that cannot be written, ends with a message and exit code
        // 1.
        std::cerr << "make_standins: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
