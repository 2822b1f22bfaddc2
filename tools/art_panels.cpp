// The info panels: frames, their glows and the small plates laid over the main screen.

#include "tools/art_pictures.h"

#include <array>
#include <string_view>

#include "tools/art_style.h"

namespace ruvo::art {

// The kingdom's info panel: a wooden frame under its title.
Surface ArtPainter::KingdomFrame() {
    Layer kingdom(250, 230);
    WoodFrame(kingdom, {0, 0, 250, 230}, {7, 30, 236, 193}, 250 * 7 + 230);
    DrawEmbossedText(kingdom, Mincho(17, true), "王国", {0, 6, 250, 22}, tf::kCenter | tf::kSingleLine, kGoldLight, kRim);
    return Flatten(kingdom, Finish::WhiteKeyed);
}

Surface ArtPainter::PanelFrame(int width, int height, int header) {
    Layer layer(width, height);
    WoodFrame(layer, {0, 0, width, height}, {7, header, width - 14, height - header - 7}, static_cast<uint32_t>(width * 7 + height));
    return Flatten(layer, Finish::WhiteKeyed);
}

// The layer OR-ed under a panel. OR works on bits, so any shading here would band across the
// darkened scene; the inside stays black (no change) and only a fine gilt rule is lit, which
// OR-ed onto a dark scene always comes out light.
Surface ArtPainter::PanelGlow(int width, int height, int header) {
    Layer layer(width, height);
    layer.FillRect(0, 0, width, height, Rgb(0, 0, 0));
    layer.FillRect(10, header + 3, width - 20, 1, Rgb(112, 84, 40));
    layer.FillRect(10, height - 11, width - 20, 1, Rgb(112, 84, 40));
    return Flatten(layer, Finish::Opaque);
}

Surface ArtPainter::AreaPlate() {
    Layer layer(200, 30);
    Plate(layer, 0.5, 0.5, 199, 29, 8, Rgb(70, 30, 40), Rgb(30, 16, 22), 2.5);
    Diamond(layer, 12, 15, 4);
    Diamond(layer, 188, 15, 4);
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::AdventurerFrame() {
    Layer layer(250, 310);
    WoodFrame(layer, {0, 0, 250, 310}, {5, 30, 240, 275}, 250 * 7 + 310);
    DrawEmbossedText(layer, Mincho(17, true), "冒険者", {0, 6, 250, 22}, tf::kCenter | tf::kSingleLine, kGoldLight, kRim);
    // The nine improvements, each left of its number: harvest, mining, production, haul,
    // manufacturing, traffic, search, construction, technology.
    static constexpr std::array<std::pair<int, std::string_view>, 9> kIcons = {
        {{18, "🌾"}, {43, "⛏️"}, {70, "🏭"}, {97, "🎣"}, {123, "🔨"}, {150, "🐴"}, {175, "🧭"}, {204, "🧱"}, {228, "📖"}}};
    for (const auto& [left, icon] : kIcons) {
        layer.Fill(Box(left - 14, 205, 14, 14, 3), Rgb(30, 20, 16));
        layer.Stamp(icons_.Emoji(icon, 12), left - 13, 206);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::MapFrame() {
    Layer layer(156, 160);
    WoodFrame(layer, {0, 0, 156, 160}, {3, 30, 150, 100}, 1560);
    DrawEmbossedText(layer, Mincho(16, true), "王国地図", {0, 6, 156, 20}, tf::kCenter | tf::kSingleLine, kGoldLight, kRim);
    Inset(layer, 10, 135, 130, 20);
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::PriceFrame() {
    Layer layer(506, 200);
    WoodFrame(layer, {0, 0, 506, 200}, {3, 30, 500, 150}, 5062);
    DrawEmbossedText(layer, Mincho(17, true), "市場相場", {16, 5, 200, 22}, tf::kLeft | tf::kVCenter | tf::kSingleLine, kGoldLight, kRim);
    Inset(layer, 260, 5, 230, 20);
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::PriceMarks() {
    Layer layer(80, 30);
    layer.FillRect(0, 0, 80, 3, Rgb(96, 72, 50));   // the plain bar
    layer.FillRect(0, 1, 80, 1, Rgb(130, 100, 70));
    layer.FillRect(0, 3, 80, 3, Rgb(250, 200, 80)); // the lit bar
    layer.FillRect(0, 4, 80, 1, Rgb(255, 240, 170));
    // Rising, falling, steady.
    layer.Fill(Polygon({{10, 12.5}, {18, 26}, {2, 26}}), kRim);
    layer.Fill(Polygon({{10, 14.5}, {16.5, 25}, {3.5, 25}}), Vertical(Rgb(140, 230, 120), Rgb(40, 140, 60), 14, 11));
    layer.Fill(Polygon({{22, 13}, {38, 13}, {30, 26.5}}), kRim);
    layer.Fill(Polygon({{23.5, 14}, {36.5, 14}, {30, 24.5}}), Vertical(Rgb(250, 120, 100), Rgb(160, 30, 30), 14, 11));
    layer.Fill(Box(42, 16, 16, 8, 2), kRim);
    layer.Fill(Box(43, 17, 14, 6, 1.5), Vertical(Rgb(240, 226, 170), Rgb(170, 150, 100), 17, 6));
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::AreaFrame() {
    Layer layer(700, 436);
    WoodFrame(layer, {0, 0, 700, 436}, {30, 33, 640, 400}, 7004);
    // Gilded studs along the long sides.
    for (int x = 60; x < 660; x += 60) {
        Diamond(layer, x, 16, 3);
    }
    for (int y = 70; y < 420; y += 60) {
        Diamond(layer, 15, y, 3);
        Diamond(layer, 685, y, 3);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

}  // namespace ruvo::art
