// The scenes: the main background, the two battlefields, the monsters and the title picture.

#include "tools/art_pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>

#include "tools/art_style.h"

namespace ruvo::art {

// An 800 × 600 opaque ground built in three passes: a shaded wash, a sparse lattice of faint
// diamonds, and a thin gold border ring.
Surface ArtPainter::Background() {
    Layer layer(800, 600);
    // The noise generator uses a fixed seed, 9.
    const Noise noise(9);
    // Deep wine and walnut, with soft clouds of light; smooth, so it packs small and white text
    // reads on it everywhere.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        const double n = noise.Fractal(x * 0.0035, y * 0.0035, 2);
        // The glow is an ellipse centred at (400, 280) with radii 520 × 420. At the centre, glow =
        // 1. At the corner (0, 0), ex ≈ -0.77 and ey ≈ -0.67, so the squares sum to about 1.04 and
        // the clamp gives 0; the corners therefore take the dark wine tone.
        const double ex = (x - 400) / 520, ey = (y - 280) / 420;
        const double glow = std::clamp(1 - (ex * ex + ey * ey), 0.0, 1.0);
        Color c = Mix(Rgb(38, 24, 32), Rgb(84, 48, 50), glow);
        // The noise only lightens where the glow is, because its weight n * 0.5 is multiplied by
        // glow; the dark edges stay plain.
        c = Mix(c, Rgb(104, 72, 52), n * 0.5 * glow);
        return Color{std::round(c.r), std::round(c.g), std::round(c.b)};
    });
    // A faint damask of diamonds across the whole ground.
    for (int y = 20; y < 600; y += 40) {
        // Odd rows start 40 px further right than even rows. At y = 20, y/40 = 0 and x starts at
        // 20; at y = 60 it starts at 60. With a step of 80, the diamonds form a staggered lattice.
        for (int x = ((y / 40) % 2) * 40 + 20; x < 800; x += 80) {
            // Each diamond reaches 6 px from its centre and is laid on at 0.14.
            layer.Fill(Polygon({{x, y - 6.0}, {x + 6.0, y}, {x, y + 6.0}, {x - 6.0, y}}), Rgb(140, 100, 66), 0.14);
        }
    }
    // Subtracting the inner rounded box from the outer one leaves a ring 3 px wide, inset 2 px
    // from the canvas edge.
    layer.Fill(Minus(Box(2, 2, 796, 596, 8), Box(5, 5, 790, 590, 6)), kGoldDark, 0.8);
    return Flatten(layer, Finish::Opaque);
}

// A 400 × 200 opaque scene: sky above the horizon and water or grass below it, shaded per pixel,
// with sea or land details added on top.
Surface ArtPainter::Battlefield(bool sea) {
    Layer layer(400, 200);
    // Each noise source gets its own seed for sea and for land, so the two scenes show different
    // clouds and ground.
    const Noise clouds(sea ? 31 : 32), ground(sea ? 33 : 34);
    const double horizon = sea ? 96 : 110;
    layer.Shade(0, 0, 400, 200, [&](double x, double y) {
        if (y < horizon) {
            // The sky gradient runs from blue at the top to warm at the horizon, with y / horizon
            // going from 0 to 1.
            Color sky = Mix(Rgb(120, 160, 210), Rgb(246, 214, 170), y / horizon);
            const double c = clouds.Fractal(x * 0.012, y * 0.03, 4);
            // Clouds appear only where the noise exceeds 0.52, and reach full cloud colour at
            // 0.77, since (0.77 - 0.52) * 4 = 1.
            if (c > 0.52) sky = Mix(sky, Rgb(252, 244, 236), std::min(1.0, (c - 0.52) * 4));
            return sky;
        }
        // t is 0 at the horizon and 1 at the bottom edge; on the sea (horizon 96), y = 148 gives t
        // = 0.5.
        const double t = (y - horizon) / (200 - horizon);
        const double n = ground.Fractal(x * 0.03, y * 0.08, 4);
        if (sea) {
            const double wave = std::sin(y * 0.9 + n * 8 + x * 0.02);
            Color c = Mix(Rgb(70, 130, 180), Rgb(24, 60, 110), t);
            c = Mix(c, Rgb(30, 70, 120), n * 0.4);
            // A crest highlight appears only where the sine exceeds 0.9, at a strength of at most
            // 0.6. It is halved at the bottom edge by (1 - t * 0.5).
            if (wave > 0.9) c = Mix(c, Rgb(220, 236, 246), (wave - 0.9) * 6 * (1 - t * 0.5));
            return c;
        }
        Color c = Mix(Rgb(132, 168, 90), Rgb(84, 122, 56), t);
        // The yellow-green offset is zero wherever the noise sits at 0.5.
        return Mix(c, Rgb(170, 180, 100), (n - 0.5) * 0.8);
    });
    if (sea) {
        // A far headland and the glint of the sun.
        layer.Fill(Polygon({{0, horizon}, {0, horizon - 14}, {40, horizon - 20}, {90, horizon - 8}, {120, horizon}}), Rgb(96, 120, 130));
        layer.Fill(Ellipse(310, 40, 16, 16), Rgb(255, 244, 210), 0.9);
    } else {
        // Blue hills far away and a line of trees.
        const Noise hills(35);
        // The ridge outline starts and ends on the horizon at x = 0 and x = 400, so the filled
        // shape closes along the horizon. Its top is sampled every 8 px, 14 px above the horizon
        // plus 22 px per unit of noise.
        layer.Fill(Polygon([&] {
                       std::vector<std::pair<double, double>> p{{0, horizon}};
                       for (int x = 0; x <= 400; x += 8) p.emplace_back(x, horizon - 14 - 22 * hills.Fractal(x * 0.01, 0, 3));
                       p.emplace_back(400, horizon);
                       return p;
                   }()),
                   Rgb(120, 140, 160));
        // The crowns are spaced 10.3 px apart from x = 4; the last one sits at about 405.7, so the
        // row runs off the right edge with no gap.
        for (int k = 0; k < 40; ++k) {
            const double x = k * 10.3 + 4;
            layer.Fill(Ellipse(x, horizon - 3, 7, 6), Rgb(60, 98, 58));
        }
        layer.Fill(Ellipse(320, 36, 14, 14), Rgb(255, 248, 220), 0.9);
    }
    return Flatten(layer, Finish::Opaque);
}

// Draws monster index at the given width and height, mostly as one or more stretched emoji, with
// the slime painted from shapes. The result is white-keyed.
Surface ArtPainter::Monster(int index, int width, int height) {
    Layer layer(width, height);
    // Renders an emoji into a w × h layer, optionally mirrored, blends it toward a tint by amount
    // if one is given, and stamps it. Fractional positions and sizes are truncated to whole
    // pixels.
    const auto emoji = [&](std::string_view text, double x, double y, double w, double h, std::optional<Color> tint,
                           double amount, bool mirror) {
        Layer icon = icons_.EmojiIn(text, static_cast<int>(w), static_cast<int>(h), mirror);
        if (tint) icon.Tint(*tint, amount);
        layer.Stamp(icon, static_cast<int>(x), static_cast<int>(y));
    };
    const int w = width, h = height;
    // Standing on the bottom edge and facing right: the battle screen puts the monster in its left
    // half and the party in its right half. The side-view emoji all look left, so they are mirrored.
    switch (index) {
        case 0:  // ケンタウロス: a horse body, a bow raised over it
            emoji("🐎", 0, 0, w, h, Rgb(150, 100, 60), 0.3, true);
            // The bow's right edge lands at 95% of the width. For 128 × 77, x = 121.6 - 38.5 =
            // 83.1, which truncates to 83, with a 38 px square.
            emoji("🏹", w * 0.95 - h * 0.5, 0, h * 0.5, h * 0.5, std::nullopt, 0, true);
            break;
        case 1: emoji("🧚", 0, 0, w, h, Rgb(150, 230, 190), 0.35, false); break;       // シルフ
        case 2: {                                                                      // スライム
            const double cx = w / 2.0;
            // The body is a union of three ellipses: a wide base, a rounder upper body and a small
            // tip. Its gradient runs 80% by height and 20% by width, so it darkens toward the
            // lower right.
            layer.Fill(Union({Ellipse(cx, h * 0.66, w * 0.48, h * 0.34), Ellipse(cx, h * 0.42, w * 0.28, h * 0.32),
                              Ellipse(cx + 1, h * 0.12, w * 0.07, h * 0.1)}),
                       [=](double x, double y) { return Mix(Rgb(140, 230, 200), Rgb(30, 120, 150), (y / h) * 0.8 + (x / w) * 0.2); });
            layer.Fill(Ellipse(cx - w * 0.17, h * 0.4, w * 0.07, h * 0.1), Rgb(236, 250, 250));
            // The eyes use fixed pixel sizes, not fractions of w and h, which suits the 32 × 32
            // slime.
            layer.Fill(Ellipse(cx - 3, h * 0.58, 1.6, 2.4), kRim);
            layer.Fill(Ellipse(cx + 4, h * 0.58, 1.6, 2.4), kRim);
            layer.Outline(Rgb(20, 60, 70));
            break;
        }
        case 3: emoji("🧜‍♀️", 0, 0, w, h, std::nullopt, 0, false); break;             // セイレーン
        case 4: emoji("🧟", 0, 0, w, h, std::nullopt, 0, false); break;               // ゾンビ
        case 5:                                                                        // ナーガ
            // The snake fills the lower three quarters, and a trident square of 0.55h stands from
            // 0.55w at the top.
            emoji("🐍", 0, h * 0.25, w, h * 0.75, Rgb(60, 150, 110), 0.4, true);
            emoji("🔱", w * 0.55, 0, h * 0.55, h * 0.55, std::nullopt, 0, false);
            break;
        case 6: emoji("🦅", 0, 0, w, h, Rgb(150, 100, 170), 0.55, true); break;       // ハーピー
        case 7: emoji("👻", 0, 0, w, h, Rgb(150, 130, 220), 0.45, false); break;      // ファントム
        case 8: emoji("🐉", 0, 0, w, h, Rgb(110, 140, 70), 0.6, true); break;         // ワイバーン
        case 9: emoji("🦅", 0, 0, w, h, Rgb(230, 170, 60), 0.6, true); break;         // ガルーダ
        case 10:                                                                       // グリフォン
            emoji("🦁", w * 0.2, h * 0.25, w * 0.8, h * 0.75, std::nullopt, 0, false);
            emoji("🪽", 0, 0, w * 0.55, h * 0.6, Rgb(230, 210, 160), 0.4, false);
            break;
        case 11: emoji("🗿", 0, 0, w, h, Rgb(140, 120, 100), 0.5, false); break;      // ゴーレム
        case 12: emoji("👹", 0, 0, w, h, Rgb(120, 150, 190), 0.55, false); break;     // サイクロプス
        case 13: emoji("🐉", 0, 0, w, h, Rgb(40, 110, 170), 0.7, true); break;        // シーサーペント
        case 14: emoji("🐲", 0, 0, w, h, Rgb(150, 80, 190), 0.65, true); break;       // ドラゴンロード
        case 15: emoji("🧝‍♀️", 0, 0, w, h, Rgb(90, 170, 80), 0.45, false); break;     // ドリアード
        case 16:                                                                       // ヒュドラ: three heads
            for (int k = 0; k < 3; ++k) {
                // The three snakes are half the width each, at x = 0, 0.25w and 0.5w, so they
                // overlap. The middle one is full height; the outer two start 12% lower. For 128 ×
                // 88, they sit at x = 0, 32 and 64, each 64 px wide.
                emoji("🐍", k * w * 0.25, (k == 1 ? 0 : h * 0.12), w * 0.5, h * (k == 1 ? 1.0 : 0.88), Rgb(110, 70, 150), 0.8, true);
            }
            break;
        case 17: emoji("🦕", 0, 0, w, h, Rgb(40, 90, 80), 0.65, true); break;         // ミドガルズオルム
        case 18: emoji("🐉", 0, 0, w, h, Rgb(46, 40, 60), 1.0, true); break;          // 黒龍
        // The default case serves index 19 and also any index not listed above.
        default: emoji("🐉", 0, 0, w, h, Rgb(210, 40, 30), 0.75, true); break;        // 赤龍
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

// The 800 × 600 title picture, painted back to front: sky, stars, sun, ridges and castle, ground,
// and a darkening behind the buttons. The game's name is then drawn with shadows and a gold
// gradient, followed by an ornament and a subtitle.
Surface ArtPainter::Title() {
    Layer layer(800, 600);
    const Noise clouds(301), land(302);
    // Evening sky over the kingdom: deep blue above, amber at the horizon.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        // t reaches 1 at y = 380. The gradient changes colour pair at t = 0.6, which is y = 228.
        const double t = std::clamp(y / 380, 0.0, 1.0);
        Color sky = t < 0.6 ? Mix(Rgb(22, 24, 58), Rgb(110, 60, 96), t / 0.6) : Mix(Rgb(110, 60, 96), Rgb(246, 170, 96), (t - 0.6) / 0.4);
        const double c = clouds.Fractal(x * 0.006, y * 0.02, 5);
        // Clouds are drawn only above y = 360, at a strength of at most 0.7. Their tint runs from
        // warm at the top to purple at y = 360.
        if (c > 0.5 && y < 360) sky = Mix(sky, Mix(Rgb(250, 190, 140), Rgb(120, 80, 120), y / 360), std::min(0.7, (c - 0.5) * 2.5));
        return sky;
    });
    Scatter stars(303);
    // 120 stars fall within the top 170 px. Their opacity is random between 0.3 and 0.9, scaled by
    // 1 - y/200, so a star at y = 150 keeps a quarter of it.
    for (int k = 0; k < 120; ++k) {
        const double x = stars.Range(0, 800), y = stars.Range(0, 170);
        layer.Fill(Ellipse(x, y, 0.9, 0.9), Rgb(255, 250, 230), stars.Range(0.3, 0.9) * (1 - y / 200));
    }
    // The setting sun and its glow.
    layer.Fill(Ellipse(560, 372, 60, 60), Rgb(255, 210, 140), 0.25);
    layer.Fill(Ellipse(560, 372, 34, 34), Rgb(255, 236, 190));
    // Far mountains, then near hills.
    const auto ridge = [&](double base, double height, double scale, uint32_t seed, Color color) {
        const Noise n(seed);
        // 801 samples, one per column edge, so that column x can average samples x and x + 1.
        std::vector<double> top(801);
        for (int x = 0; x <= 800; ++x) top[static_cast<std::size_t>(x)] = base - height * n.Fractal(x * scale, seed * 0.1, 4);
        // Column by column, the ridge line antialiased by its fraction within the pixel.
        for (int x = 0; x < 800; ++x) {
            const double edge = (top[static_cast<std::size_t>(x)] + top[static_cast<std::size_t>(x) + 1]) / 2;
            // Only the first row is partly covered. With an edge at 380.3, row 380 gets 0.7 and
            // row 381 clamps to 1; every row below is fully covered.
            for (int y = std::max(0, static_cast<int>(edge)); y < 600; ++y) layer.Over(x, y, color, std::clamp(y + 1 - edge, 0.0, 1.0));
        }
    };
    ridge(380, 150, 0.006, 11, Rgb(84, 62, 100));
    ridge(400, 90, 0.009, 12, Rgb(62, 46, 78));
    // The castle of Londeria on its hill, in silhouette against the sun.
    const Color castle = Rgb(40, 28, 48);
    constexpr double kShift = 90;  // right of the two buttons, which sit at x 330-470
    layer.Fill(Ellipse(540 + kShift, 470, 210, 80), castle);
    layer.Fill(Box(470 + kShift, 330, 140, 100), castle);
    // Each tuple is a tower's left x, width and height, with its base at y = 430. The roof is a
    // cone 1.3 × width tall, flared 5 px on each side, and a lit window sits 18 px below the tower
    // top.
    for (const auto& [x, w, h] : {std::tuple{462.0, 26.0, 130.0}, {522.0, 36.0, 170.0}, {592.0, 26.0, 120.0}, {497.0, 20.0, 110.0}}) {
        const double cx = x + kShift;
        layer.Fill(Box(cx, 430 - h, w, h), castle);
        layer.Fill(Polygon({{cx - 5, 430 - h}, {cx + w / 2, 430 - h - w * 1.3}, {cx + w + 5, 430 - h}}), castle);
        layer.Fill(Box(cx + w / 2 - 2, 430 - h + 18, 4, 8, 2), Rgb(255, 200, 110), 0.9);
    }
    // The flagpole rises from the tip of the tallest tower's roof. That tower is centred at 522 +
    // 90 + 18 = 630, and its tip is at 430 - 170 - 36 × 1.3 ≈ 213.
    layer.Fill(Stroke(540 + kShift, 213, 540 + kShift, 183, 1.5), castle);
    layer.Fill(Polygon({{541 + kShift, 183}, {556 + kShift, 188}, {541 + kShift, 193}}), Rgb(170, 40, 50));
    // This nearest ridge is drawn after the castle, so it covers the castle's base and the lower
    // part of its mound.
    ridge(470, 50, 0.004, 13, Rgb(34, 40, 44));
    // The ground in front: dark, calm behind the two buttons and the progress bar.
    layer.Shade(0, 470, 800, 130, [&](double x, double y) {
        const double n = land.Fractal(x * 0.01, y * 0.03, 4);
        return Mix(Mix(Rgb(34, 40, 44), Rgb(16, 16, 22), (y - 470) / 130), Rgb(50, 56, 50), (n - 0.5) * 0.5);
    });
    // A soft shade behind the two buttons, so their words read on any sky.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        // This pass reads back the colour already painted at each pixel and only scales it, so it
        // must come after everything it darkens.
        const Rgba& p = layer.At(static_cast<int>(x), static_cast<int>(y));
        const double dx = (x - 400) / 150, dy = (y - 437) / 70;
        // The darkening is an ellipse centred at (400, 437) with radii 150 × 70. It is strongest
        // at the centre, where the colour keeps 60%, and it fades to nothing at the rim.
        const double shade = 0.4 * std::clamp(1 - (dx * dx + dy * dy), 0.0, 1.0);
        return Scale({p.r, p.g, p.b}, 1 - shade);
    });
    // The name of the game.
    platform::Font& title = Mincho(110, true);
    const Rect title_box{0, 70, 800, 130};
    platform::Rect shadow = title_box;
    // The first offset, (3, 4), is a drop shadow; the four 2 px diagonal copies form a dark
    // outline around the letters.
    for (const auto& [dx, dy] : {std::pair{3, 4}, {-2, 2}, {2, -2}, {-2, -2}, {2, 2}}) {
        shadow.x = title_box.x + dx;
        shadow.y = title_box.y + dy;
        DrawLayerText(layer, title, "ルヴォ", shadow, tf::kCenter | tf::kSingleLine, Rgb(30, 14, 20), 0.9);
    }
    Layer gold(800, 600);
    // The name is drawn in white into a separate layer, so its alpha holds the glyph coverage and
    // the loop below can recolour it.
    DrawLayerText(gold, title, "ルヴォ", title_box, tf::kCenter | tf::kSingleLine, Rgb(255, 255, 255));
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            Rgba& p = gold.At(x, y);
            // Pixels the text does not touch are skipped.
            if (p.a <= 0) continue;
            // The gold runs from light at y = 90 to a deeper amber by y = 190.
            const Color c = Mix(kGoldLight, Rgb(190, 120, 40), std::clamp((y - 90.0) / 100, 0.0, 1.0));
            // Each channel becomes the gradient colour times the pixel's alpha, just as the white
            // text carried its coverage.
            p.r = static_cast<float>(c.r) * p.a;
            p.g = static_cast<float>(c.g) * p.a;
            p.b = static_cast<float>(c.b) * p.a;
        }
    }
    layer.Stamp(gold, 0, 0);
    // Two gold rules leave a gap from 382 to 418. The 26 px lily stamped at x = 387 fills that
    // gap, centred near x = 400.
    layer.Fill(Stroke(250, 216, 382, 216, 1.5), kGold);
    layer.Fill(Stroke(418, 216, 550, 216, 1.5), kGold);
    Layer lily = icons_.Symbol("⚜", 26, kGoldLight);
    lily.Outline(Rgb(30, 14, 20), 0.8);
    layer.Stamp(lily, 387, 203);
    // The subtitle band spans y = 230 to 264, just below the rules.
    DrawEmbossedText(layer, Mincho(26, true), "体験版", {0, 230, 800, 34}, tf::kCenter | tf::kSingleLine, kParchment, Rgb(30, 14, 20));
    return Flatten(layer, Finish::Opaque);
}

}  // namespace ruvo::art
