#pragma once
// The painter's canvas of the art generator: a layer of premultiplied RGBA in floating point,
// filled through supersampled shapes, noise and text, and flattened into the game's 24-bit
// pictures at the end. Everything here is deterministic: no clock, no global random state.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/font_library.h"
#include "platform/surface.h"

namespace ruvo::art {

struct Color {
    double r = 0, g = 0, b = 0;  // 0..255
};

Color Rgb(int r, int g, int b);
Color Mix(Color a, Color b, double t);
Color Scale(Color c, double factor);  // brightness, clamped at 255
platform::Pixel ToPixel(Color c);

// One pixel of a layer, premultiplied: r, g, b already multiplied by a.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// A point-in-shape test in pixel coordinates (pixel (x, y) spans x..x+1, y..y+1), with the box
// that holds the shape, so filling visits only the pixels that may be touched.
struct Shape {
    std::function<bool(double x, double y)> inside;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator()(double x, double y) const { return inside(x, y); }
};
// The colour of a shape at a point.
using Paint = std::function<Color(double x, double y)>;

Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Box(double x, double y, double w, double h, double corner = 0);
Shape Polygon(std::vector<std::pair<double, double>> points);
// A thick segment with round ends.
Shape Stroke(double x1, double y1, double x2, double y2, double width);
Shape Union(std::vector<Shape> shapes);
Shape Minus(Shape shape, Shape hole);

class Layer {
public:
    Layer(int width, int height);  // fully transparent
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]; }

    // Paints colour over the pixel with the given coverage (0..1).
    void Over(int x, int y, Color c, double coverage);
    // Paints the shape, antialiased by 4 x 4 samples a pixel, within the clip box.
    void Fill(const Shape& shape, const Paint& paint, double opacity = 1.0);
    void Fill(const Shape& shape, Color color, double opacity = 1.0);
    void FillRect(int x, int y, int w, int h, Color color);
    // Every pixel by a function of its centre, fully opaque.
    void Shade(int x, int y, int w, int h, const Paint& paint);
    // Places another layer with its top-left corner at (x, y), "over".
    void Stamp(const Layer& sprite, int x, int y, double opacity = 1.0);
    // A dark rim one pixel wide around everything drawn (sprites read on any ground).
    void Outline(Color color, double opacity = 1.0);
    // Recolours what is drawn: its lightness kept, its hue taken from the colour (amount 0..1).
    void Tint(Color color, double amount);
    // Clips the drawing to a rectangle: Fill and Shade paint only inside it.
    void Clip(int x, int y, int w, int h);
    void Unclip();

private:
    int width_;
    int height_;
    platform::Rect clip_;
    std::vector<Rgba> pixels_;
};

// Smooth value noise in 0..1, from a seed; octaves summed with halving weights.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    double At(double x, double y) const;
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    uint32_t seed_;
};

// A small deterministic generator for scattering details.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    double Next();                                       // 0..1
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

// Text in the game's font drawn into a layer, antialiased, with the layout rules of the screens
// (text_format flags).
void DrawLayerText(Layer& layer, platform::Font& font, std::string_view text, const platform::Rect& rect,
                   uint32_t format, Color color, double opacity = 1.0);
// The same text with a soft dark shadow one pixel down and right, for words on pictures.
void DrawEmbossedText(Layer& layer, platform::Font& font, std::string_view text, const platform::Rect& rect,
                      uint32_t format, Color color, Color shadow);

// The finished picture. Opaque pictures are laid over black. Masked pictures keep pure white for
// what is transparent: a pixel at least half covered gets its colour (pure white nudged to 250),
// anything less becomes white, so no pale fringe is left around the shapes.
enum class Finish { Opaque, WhiteKeyed };
platform::Surface Flatten(const Layer& layer, Finish finish);

// The pure white pixels of a cell that its border reaches through pure white: the transparent
// ground around the drawn shapes. One flag per pixel of the cell, row by row.
std::vector<uint8_t> WhiteAroundShapes(const platform::Surface& picture, const platform::Rect& cell);

// On a white-keyed picture: turns every white pixel that cannot be reached from the border of its
// cell through white pixels into near-white, so no shape has a transparent hole.
void SealHoles(platform::Surface& picture, int cell_width, int cell_height);

// File encodings: PNG (8-bit RGB, zlib level 9, per-row filter choice) and 24-bit BMP.
std::vector<uint8_t> EncodePng(const platform::Surface& picture);
std::vector<uint8_t> EncodeBmp(const platform::Surface& picture);

}  // namespace ruvo::art
