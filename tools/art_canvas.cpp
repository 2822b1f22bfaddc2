/*
 * Draws the art generator's pictures in floating point and writes them as files. A Shape is a
 * point-in-region test with a bounding box, and shapes combine through Union and Minus. A Layer
 * holds premultiplied RGBA floats. Fill antialiases a shape into a layer within the current clip,
 * sampling finely only at edge pixels. Noise and Scatter give seeded, repeatable values for
 * texture. Flatten turns a layer into an opaque surface, either over black or keyed on white;
 * SealHoles then guards white enclosed by shapes, and EncodePng and EncodeBmp write the surface.
 */
#include "tools/art_canvas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "platform/text_layout.h"

namespace ruvo::art {

namespace {

double Clamp255(double v) { return std::clamp(v, 0.0, 255.0); }

}  // namespace

Color Rgb(int r, int g, int b) { return {double(r), double(g), double(b)}; }

// t is clamped, so Mix never extrapolates: t = 1.5 gives b.
Color Mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Unlike Mix, each channel is clamped after scaling: (200, 100, 0) scaled by 1.5 gives (255, 150,
// 0).
Color Scale(Color c, double factor) {
    return {Clamp255(c.r * factor), Clamp255(c.g * factor), Clamp255(c.b * factor)};
}

platform::Pixel ToPixel(Color c) {
    // Each channel is clamped, then rounded to the nearest integer: 254.6 gives 255, and -3 gives
    // 0.
    const auto channel = [](double v) { return static_cast<uint32_t>(std::lround(Clamp255(v))); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// ---------------------------------------------------------------------------------------------
// Shapes

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return {[=](double x, double y) {
                const double dx = (x - cx) / rx;
                const double dy = (y - cy) / ry;
                // A normalised distance of exactly 1 lies on the edge and counts as inside.
                return dx * dx + dy * dy <= 1.0;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape Box(double x0, double y0, double w, double h, double corner) {
    return {[=](double x, double y) {
        if (x < x0 || y < y0 || x > x0 + w || y > y0 + h) return false;
        // When corner is 0 or less, the result is a plain rectangle. Otherwise the point is
        // clamped into the rectangle shrunk by corner and must lie within corner of that point,
        // which rounds only the four corners. Example: x0 = 0, w = 10, corner = 3 clamps x = 1 to
        // cx = 3.
        if (corner <= 0) return true;
        const double cx = std::clamp(x, x0 + corner, x0 + w - corner);
        const double cy = std::clamp(y, y0 + corner, y0 + h - corner);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= corner * corner;
    },
            x0, y0, x0 + w, y0 + h};
}

Shape Polygon(std::vector<std::pair<double, double>> points) {
    Shape shape;
    // The first point seeds the bounding box, so the list needs at least one point.
    shape.left = shape.right = points.front().first;
    shape.top = shape.bottom = points.front().second;
    for (const auto& [px, py] : points) {
        shape.left = std::min(shape.left, px);
        shape.right = std::max(shape.right, px);
        shape.top = std::min(shape.top, py);
        shape.bottom = std::max(shape.bottom, py);
    }
    shape.inside = [points = std::move(points)](double x, double y) {
        bool inside = false;
        // Even-odd ray casting: each edge from j to i that straddles the horizontal through y and
        // crosses it right of x flips inside. j starts at the last point, which closes the
        // polygon. The straddle test means yj differs from yi, so the division never divides by
        // zero.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
    return shape;
}

Shape Stroke(double x1, double y1, double x2, double y2, double width) {
    return {[=](double x, double y) {
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double length2 = dx * dx + dy * dy;
        // The point is projected onto the segment and clamped to its ends, which gives round caps.
        // A zero-length stroke becomes a disc around (x1, y1).
        double t = length2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = x1 + t * dx - x;
        const double py = y1 + t * dy - y;
        // A point is inside when it lies within half the width of the segment, compared squared.
        return px * px + py * py <= width * width / 4;
    },
            std::min(x1, x2) - width / 2, std::min(y1, y2) - width / 2, std::max(x1, x2) + width / 2,
            std::max(y1, y2) + width / 2};
}

Shape Union(std::vector<Shape> shapes) {
    // The box is gathered before shapes is moved into the test below.
    Shape all{{}, shapes.front().left, shapes.front().top, shapes.front().right, shapes.front().bottom};
    for (const Shape& s : shapes) {
        all.left = std::min(all.left, s.left);
        all.top = std::min(all.top, s.top);
        all.right = std::max(all.right, s.right);
        all.bottom = std::max(all.bottom, s.bottom);
    }
    all.inside = [shapes = std::move(shapes)](double x, double y) {
        return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) {
            // Each part's own box is checked first, so a part's test runs only for points near it.
            return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom && s(x, y);
        });
    };
    return all;
}

Shape Minus(Shape shape, Shape hole) {
    Shape result = shape;
    // The result keeps the box of shape, since cutting a hole never enlarges it.
    result.inside = [=](double x, double y) { return shape(x, y) && !hole(x, y); };
    return result;
}

// ---------------------------------------------------------------------------------------------
// Layer

Layer::Layer(int width, int height)
    : width_(width), height_(height), clip_{0, 0, width, height},
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Layer::Clip(int x, int y, int w, int h) {
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    // The clip is cut to the layer, and its width and height never go negative. Example: Clip(-5,
    // 2, 10, 100) on a 20x30 layer gives x 0, y 2, w 5, h 28.
    clip_ = {left, top, std::max(0, std::min(width_, x + w) - left), std::max(0, std::min(height_, y + h) - top)};
}

void Layer::Unclip() { clip_ = {0, 0, width_, height_}; }

void Layer::Over(int x, int y, Color c, double coverage) {
    // Over ignores the clip. Pixels outside the layer and zero or negative coverage are dropped.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    const auto a = static_cast<float>(std::min(coverage, 1.0));
    Rgba& p = At(x, y);
    // Source-over on premultiplied values. Example: 0.6 coverage of (10, 20, 30) over an empty
    // pixel stores (6, 12, 18) with alpha 0.6.
    p.r = static_cast<float>(c.r) * a + p.r * (1 - a);
    p.g = static_cast<float>(c.g) * a + p.g * (1 - a);
    p.b = static_cast<float>(c.b) * a + p.b * (1 - a);
    p.a = a + p.a * (1 - a);
}

void Layer::Fill(const Shape& shape, const Paint& paint, double opacity) {
    constexpr int kSamples = 4;
    // The shape's box is widened to whole pixels and cut to the clip. The +1 is needed because the
    // right and bottom ends are exclusive.
    const int top = std::max(clip_.y, static_cast<int>(std::floor(shape.top)));
    const int bottom = std::min(clip_.Bottom(), static_cast<int>(std::ceil(shape.bottom)) + 1);
    const int left = std::max(clip_.x, static_cast<int>(std::floor(shape.left)));
    const int right = std::min(clip_.Right(), static_cast<int>(std::ceil(shape.right)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Pixels wholly inside or outside are settled by their corners and centre; only
            // edge pixels are sampled finely.
            const bool centre = shape(x + 0.5, y + 0.5);
            if (shape(x + 0.05, y + 0.05) == centre && shape(x + 0.95, y + 0.05) == centre &&
                shape(x + 0.05, y + 0.95) == centre && shape(x + 0.95, y + 0.95) == centre) {
                if (centre) Over(x, y, paint(x + 0.5, y + 0.5), opacity);
                continue;
            }
            // An edge pixel is sampled on a 4x4 grid of sub-pixel centres, so coverage comes in
            // steps of 1/16. For example, 12 hits scale the opacity by 0.75.
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    if (shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
                }
            }
            if (hits == 0) continue;
            // Paint is taken at the pixel centre even for edge pixels.
            Over(x, y, paint(x + 0.5, y + 0.5), opacity * hits / (kSamples * kSamples));
        }
    }
}

void Layer::Fill(const Shape& shape, Color color, double opacity) {
    Fill(shape, [color](double, double) { return color; }, opacity);
}

void Layer::FillRect(int x, int y, int w, int h, Color color) {
    // Whole pixels, clipped and not antialiased. Full coverage makes each pixel exactly color with
    // alpha 1.
    for (int row = std::max(y, clip_.y); row < std::min(y + h, clip_.Bottom()); ++row) {
        for (int col = std::max(x, clip_.x); col < std::min(x + w, clip_.Right()); ++col) Over(col, row, color, 1.0);
    }
}

void Layer::Shade(int x, int y, int w, int h, const Paint& paint) {
    for (int row = std::max(y, clip_.y); row < std::min(y + h, clip_.Bottom()); ++row) {
        for (int col = std::max(x, clip_.x); col < std::min(x + w, clip_.Right()); ++col) {
            Over(col, row, paint(col + 0.5, row + 0.5), 1.0);
        }
    }
}

// Stamp ignores the clip. The sprite is already premultiplied, so its colour is scaled only by
// opacity, and the destination is kept by one minus the scaled alpha.
void Layer::Stamp(const Layer& sprite, int x, int y, double opacity) {
    for (int row = 0; row < sprite.Height(); ++row) {
        for (int col = 0; col < sprite.Width(); ++col) {
            const int tx = x + col;
            const int ty = y + row;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            const Rgba& s = sprite.At(col, row);
            if (s.a <= 0) continue;
            const auto o = static_cast<float>(opacity);
            Rgba& d = At(tx, ty);
            const float a = s.a * o;
            d.r = s.r * o + d.r * (1 - a);
            d.g = s.g * o + d.g * (1 - a);
            d.b = s.b * o + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
    }
}

void Layer::Outline(Color color, double opacity) {
    Layer rim(width_, height_);
    // Each rim pixel takes the strongest alpha in its 3x3 neighbourhood, so the outline reaches
    // one pixel beyond anything drawn.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float strongest = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_) strongest = std::max(strongest, At(nx, ny).a);
                }
            }
            rim.Over(x, y, color, strongest * opacity);
        }
    }
    // The original is stamped over the rim, keeping the outline behind it, and the combined pixels
    // replace this layer's.
    rim.Stamp(*this, 0, 0);
    pixels_ = std::move(rim.pixels_);
}

void Layer::Tint(Color color, double amount) {
    for (Rgba& p : pixels_) {
        if (p.a <= 0) continue;
        // Dividing by alpha undoes premultiplication before lightness is measured. The result is
        // multiplied back by the same alpha, so coverage is unchanged.
        const double r = p.r / p.a;
        const double g = p.g / p.a;
        const double b = p.b / p.a;
        // Lightness is a luma-weighted mix scaled to 0..1. For example, lightness 0.25 gives half
        // the tint colour mixed with black.
        const double light = (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
        // Lightness 0.5 gives the tint colour itself; darker and lighter parts shade towards black
        // and white, so the drawing keeps its modelling.
        const Color toned = light < 0.5 ? Mix(Rgb(0, 0, 0), color, light * 2) : Mix(color, Rgb(255, 255, 255), (light - 0.5) * 2);
        const Color result = Mix({r, g, b}, toned, amount);
        p.r = static_cast<float>(result.r) * p.a;
        p.g = static_cast<float>(result.g) * p.a;
        p.b = static_cast<float>(result.b) * p.a;
    }
}

// ---------------------------------------------------------------------------------------------
// Noise

double Noise::Lattice(int x, int y) const {
    // Hashes the seed and lattice point to a value in [0, 1]. The same seed and point give the
    // same value on every call.
    uint32_t h = seed_ ^ (static_cast<uint32_t>(x) * 374761393u) ^ (static_cast<uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Noise::At(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // Bilinear interpolation of the four surrounding lattice values. Smoothstep eases the blend,
    // so the value has no crease along lattice lines.
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const double bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double Noise::Fractal(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int n = 0; n < octaves; ++n) {
        sum += weight * At(x, y);
        total += weight;
        // Each octave doubles the frequency and halves its weight, and the offsets move each
        // octave onto other lattice points. Dividing by total keeps the result in [0, 1]: with 3
        // octaves, total is 0.875.
        x = x * 2 + 17.3;
        y = y * 2 + 5.1;
        weight /= 2;
    }
    return sum / total;
}

double Scatter::Next() {
    // Xorshift step. A zero state stays zero forever.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits divided by 2^24 give a value in [0, 1) that never reaches 1.
    return (state_ & 0xFFFFFF) / double(0x1000000);
}

// ---------------------------------------------------------------------------------------------
// Text

void DrawLayerText(Layer& layer, platform::Font& font, std::string_view text, const platform::Rect& rect,
                   uint32_t format, Color color, double opacity) {
    // Lines arrive positioned by LayoutText. Glyph pixels outside rect are skipped, so text is
    // clipped to its rect as well as to the layer.
    for (const auto& line : platform::LayoutText(font, text, rect, format)) {
        int pen_x = line.x;
        for (const char32_t ch : line.text) {
            const platform::GlyphImage& glyph = font.Glyph(ch, true);
            for (int gy = 0; gy < glyph.height; ++gy) {
                for (int gx = 0; gx < glyph.width; ++gx) {
                    const int x = pen_x + glyph.left + gx;
                    const int y = line.y + glyph.top + gy;
                    if (!rect.Contains(x, y)) continue;
                    // Glyph coverage runs from 0 to 255 and is scaled to a fraction of opacity.
                    layer.Over(x, y, color, opacity * glyph.At(gx, gy) / 255.0);
                }
            }
            pen_x += font.Advance(ch);
        }
    }
}

void DrawEmbossedText(Layer& layer, platform::Font& font, std::string_view text, const platform::Rect& rect,
                      uint32_t format, Color color, Color shadow) {
    platform::Rect shifted = rect;
    // The shadow is drawn first, one pixel down and right at 0.8 opacity, then the text over it.
    // The shifted rect also moves the shadow's clipping one pixel.
    shifted.x += 1;
    shifted.y += 1;
    DrawLayerText(layer, font, text, shifted, format, shadow, 0.8);
    DrawLayerText(layer, font, text, rect, format, color);
}

// ---------------------------------------------------------------------------------------------
// Finishing

platform::Surface Flatten(const Layer& layer, Finish finish) {
    platform::Surface picture(layer.Width(), layer.Height());
    for (int y = 0; y < layer.Height(); ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            const Rgba& p = layer.At(x, y);
            if (finish == Finish::Opaque) {
                picture.Set(x, y, ToPixel({p.r, p.g, p.b}));  // premultiplied = over black
                continue;
            }
            // Below half coverage a pixel becomes the key white, so antialiased fringes vanish
            // instead of leaving pale halos. Example: coverage 0.4 gives white, and 0.6 gives the
            // colour unblended.
            if (p.a < 0.5f) {
                picture.Set(x, y, platform::kWhitePixel);
                continue;
            }
            // Dividing by alpha recovers the unblended colour.
            platform::Pixel pixel = ToPixel({p.r / p.a, p.g / p.a, p.b / p.a});
            // Drawn white would read as transparent, so it becomes 0xFAFAFA.
            if (pixel == platform::kWhitePixel) pixel = 0xFAFAFA;
            picture.Set(x, y, pixel);
        }
    }
    return picture;
}

std::vector<uint8_t> WhiteAroundShapes(const platform::Surface& picture, const platform::Rect& cell) {
    // Marks the white pixels connected to the cell's border through white 4-neighbours, by a
    // breadth-first flood from every white border pixel.
    std::vector<uint8_t> reached(static_cast<std::size_t>(cell.w * cell.h), 0);
    std::deque<std::pair<int, int>> open;
    const auto visit = [&](int x, int y) {
        // Coordinates are relative to the cell, so the flood never crosses into a neighbouring
        // cell.
        if (x < 0 || y < 0 || x >= cell.w || y >= cell.h) return;
        uint8_t& seen = reached[static_cast<std::size_t>(y * cell.w + x)];
        if (seen || picture.Get(cell.x + x, cell.y + y) != platform::kWhitePixel) return;
        seen = 1;
        open.emplace_back(x, y);
    };
    for (int x = 0; x < cell.w; ++x) {
        visit(x, 0);
        visit(x, cell.h - 1);
    }
    for (int y = 0; y < cell.h; ++y) {
        visit(0, y);
        visit(cell.w - 1, y);
    }
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    return reached;
}

void SealHoles(platform::Surface& picture, int cell_width, int cell_height) {
    // Only whole cells are processed. A partial strip at the right or bottom is left unchanged.
    for (int top = 0; top + cell_height <= picture.Height(); top += cell_height) {
        for (int left = 0; left + cell_width <= picture.Width(); left += cell_width) {
            const std::vector<uint8_t> around = WhiteAroundShapes(picture, {left, top, cell_width, cell_height});
            for (int y = 0; y < cell_height; ++y) {
                for (int x = 0; x < cell_width; ++x) {
                    // White that the border flood did not reach is enclosed by a shape, so it is
                    // changed exactly as Flatten changes drawn white. In the test, the centre of a
                    // 3x3 ring becomes 0xFAFAFA while the corner stays white.
                    if (!around[static_cast<std::size_t>(y * cell_width + x)] &&
                        picture.Get(left + x, top + y) == platform::kWhitePixel) {
                        picture.Set(left + x, top + y, 0xFAFAFA);
                    }
                }
            }
        }
    }
}

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so it starts after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

uint8_t Paeth(int a, int b, int c) {
    // Predicts from left a, above b and upper-left c. Whichever is nearest to a + b - c wins, with
    // ties going to a, then b.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

std::vector<uint8_t> EncodePng(const platform::Surface& picture) {
    const int w = picture.Width();
    const int h = picture.Height();
    const std::size_t stride = static_cast<std::size_t>(w) * 3;
    // The row above the first counts as zeros for the filters.
    std::vector<uint8_t> previous(stride, 0);
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::vector<uint8_t> row(stride);
        for (int x = 0; x < w; ++x) {
            const platform::Pixel p = picture.Get(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<uint8_t>(p >> 16);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<uint8_t>(p >> 8);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<uint8_t>(p);
        }
        // The usual heuristic: the filter whose output has the smallest sum of magnitudes.
        std::vector<uint8_t> best;
        long best_score = -1;
        for (uint8_t filter = 0; filter < 5; ++filter) {
            std::vector<uint8_t> out(stride + 1);
            out[0] = filter;
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // The left neighbour is one pixel back, 3 bytes in RGB. Left of the first pixel
                // counts as 0.
                const int a = i >= 3 ? row[i - 3] : 0;
                const int b = previous[i];
                const int c = i >= 3 ? previous[i - 3] : 0;
                int predicted = 0;
                switch (filter) {
                    case 1: predicted = a; break;
                    case 2: predicted = b; break;
                    // Integer division gives the floor of the average.
                    case 3: predicted = (a + b) / 2; break;
                    case 4: predicted = Paeth(a, b, c); break;
                    default: break;
                }
                // Filtered bytes wrap modulo 256. The score reads them as signed, so 255 counts as
                // 1, favouring residues near zero.
                const auto value = static_cast<uint8_t>(row[i] - predicted);
                out[i + 1] = value;
                score += value < 128 ? value : 256 - value;
            }
            // Ties keep the earlier filter, so filter 0 wins when every filter scores the same.
            if (best_score < 0 || score < best_score) {
                best_score = score;
                best = std::move(out);
            }
        }
        raw.insert(raw.end(), best.begin(), best.end());
        // The next row is predicted from this row's unfiltered bytes.
        previous = std::move(row);
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    // Level 9 is zlib's strongest compression.
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("PNG compression failed");
    }
    packed.resize(packed_size);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive filters, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return file;
}

std::vector<uint8_t> EncodeBmp(const platform::Surface& picture) {
    const auto w = static_cast<uint32_t>(picture.Width());
    const auto h = static_cast<uint32_t>(picture.Height());
    // Rows are padded to a multiple of 4 bytes. Width 37 gives 111 bytes, padded to 112.
    const uint32_t stride = (w * 3 + 3) / 4 * 4;
    const uint32_t image_size = stride * h;
    std::vector<uint8_t> file;
    const auto put = [&file](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    file.push_back('B');
    file.push_back('M');
    // The file size is the 14-byte file header, plus the 40-byte info header, plus the pixel rows.
    put(54 + image_size, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(w, 4);
    // A positive height marks bottom-up rows, hence the loop from the last row.
    put(h, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(image_size, 4);
    put(2835, 4);  // 72 dpi
    put(2835, 4);
    // No palette; all colours counted as important.
    put(0, 4);
    put(0, 4);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const std::size_t row_start = file.size();
        for (int x = 0; x < picture.Width(); ++x) {
            const platform::Pixel p = picture.Get(x, y);
            // Each pixel is stored in blue, green, red order.
            file.insert(file.end(), {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16)});
        }
        file.resize(row_start + stride, 0);
    }
    return file;
}

}  // namespace ruvo::art
