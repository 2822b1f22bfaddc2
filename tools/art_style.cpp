/*
 * Builds the shared frame pieces by filling Box, Polygon and Ellipse shapes on a Layer, with plain
 * colours or with Paint lambdas that return a colour for each point. Later fills cover earlier
 * ones, so the order of the Fill calls decides what shows.
 */
#include "tools/art_style.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruvo::art {

Paint Vertical(Color top, Color bottom, double y0, double height) {
    // The fraction is not clamped: it is 0 at y0 and 1 at y0 + height, and it falls outside 0..1
    // beyond that range.
    return [=](double, double y) { return Mix(top, bottom, (y - y0) / height); };
}

Paint Wood(Color base, uint32_t seed, double y0, double height) {
    return [=, noise = Noise(seed)](double x, double y) {
        // y is scaled about 23 times more than x, so the noise changes faster downwards and the
        // grain runs across. With grain 0.5, light is 1.0 at y0 and 0.88 at y0 + height.
        const double grain = noise.Fractal(x * 0.015, y * 0.35, 3);
        const double light = 0.82 + 0.36 * grain - 0.12 * std::clamp((y - y0) / height, 0.0, 1.0);
        return Scale(base, light);
    };
}

void GoldRim(Layer& layer, double x, double y, double w, double h, double band, double corner) {
    const Shape outer = Box(x, y, w, h, corner);
    const Shape inner = Box(x + band, y + band, w - 2 * band, h - 2 * band, std::max(0.0, corner - band));
    layer.Fill(Minus(outer, inner), kRim);
    // This ring lies one pixel inside the outer edge and one pixel outside the inner one, so a
    // dark kRim edge stays on both sides of it. With band 3 the bright ring is one pixel wide.
    const Shape bright = Box(x + 1, y + 1, w - 2, h - 2, std::max(0.0, corner - 1));
    const Shape bright_inner = Box(x + band - 1, y + band - 1, w - 2 * band + 2, h - 2 * band + 2, std::max(0.0, corner - band + 1));
    layer.Fill(Minus(bright, bright_inner), [=](double px, double py) {
        const double t = (py - y) / h;
        const double shine = 0.5 + 0.5 * std::cos((px - x) / w * 6.283 * 1.5);
        return Mix(Mix(kGoldLight, kGoldDark, t), kGoldLight, 0.25 * shine);
    });
}

void Plate(Layer& layer, double x, double y, double w, double h, double corner, Color top, Color bottom, double rim) {
    layer.Fill(Box(x, y, w, h, corner), Vertical(top, bottom, y, h));
    if (rim > 0) GoldRim(layer, x, y, w, h, rim, corner);
    // The subtracted box starts one pixel lower and reaches further down, so only a one-pixel
    // strip along the top inside the rim is left for the highlight.
    layer.Fill(Minus(Box(x + rim, y + rim, w - 2 * rim, h / 2 - rim), Box(x + rim, y + rim + 1, w - 2 * rim, h)),
               Rgb(255, 240, 210), 0.25);
}

void Diamond(Layer& layer, double cx, double cy, double r) {
    layer.Fill(Polygon({{cx, cy - r - 1}, {cx + r + 1, cy}, {cx, cy + r + 1}, {cx - r - 1, cy}}), kRim);
    layer.Fill(Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}), Vertical(kGoldLight, kGoldDark, cy - r, 2 * r));
    layer.Fill(Ellipse(cx, cy, r * 0.3, r * 0.3), kWine);
}

void WoodFrame(Layer& layer, const Rect& outer, const Rect& window, uint32_t seed) {
    const Shape body = Minus(Box(outer.x, outer.y, outer.w, outer.h, 8), Box(window.x, window.y, window.w, window.h));
    layer.Fill(body, Wood(kWalnut, seed, outer.y, outer.h));
    GoldRim(layer, outer.x, outer.y, outer.w, outer.h, 3, 8);
    // The inner edge of the frame, a fine gold line and a dark lip.
    layer.Fill(Minus(Box(window.x - 3, window.y - 3, window.w + 6, window.h + 6), Box(window.x - 1, window.y - 1, window.w + 2, window.h + 2)), kGold);
    // With the line above, this gives a 2-pixel kGold ring and then this 1-pixel kRim ring against
    // the window.
    layer.Fill(Minus(Box(window.x - 1, window.y - 1, window.w + 2, window.h + 2), Box(window.x, window.y, window.w, window.h)), kRim);
    for (const auto& [cx, cy] : {std::pair{outer.x + 9.0, outer.y + 9.0}, {outer.x + outer.w - 9.0, outer.y + 9.0},
                                 {outer.x + 9.0, outer.y + outer.h - 9.0}, {outer.x + outer.w - 9.0, outer.y + outer.h - 9.0}}) {
        Diamond(layer, cx, cy, 4);
    }
}

void Inset(Layer& layer, double x, double y, double w, double h) {
    layer.Fill(Box(x - 1, y - 1, w + 2, h + 2, 3), kGoldDark);
    layer.Fill(Box(x, y, w, h, 2), Vertical(Rgb(22, 15, 14), Rgb(40, 27, 24), y, h));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace ruvo::art
