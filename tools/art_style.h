#pragma once
// The look every picture family shares: the palette (walnut and wine grounds, gold trim,
// parchment, ink) and the frame pieces drawn with it.

#include <cstdint>
#include <string_view>

#include "platform/surface.h"
#include "platform/text_layout.h"
#include "tools/art_canvas.h"

namespace ruvo::art {

using platform::Rect;
using platform::Surface;
namespace tf = platform::text_format;

inline const Color kWalnut = Rgb(74, 48, 34);
inline const Color kWalnutDark = Rgb(38, 25, 20);
inline const Color kWine = Rgb(104, 34, 44);
inline const Color kWineDark = Rgb(58, 20, 30);
inline const Color kGold = Rgb(214, 170, 88);
inline const Color kGoldLight = Rgb(250, 226, 156);
inline const Color kGoldDark = Rgb(120, 82, 38);
inline const Color kParchment = Rgb(236, 222, 186);
inline const Color kInk = Rgb(44, 30, 24);
inline const Color kRim = Rgb(24, 16, 12);

// A vertical gradient from top (at y0) to bottom (at y0 + height).
Paint Vertical(Color top, Color bottom, double y0, double height);
// Wood with a fine grain running across.
Paint Wood(Color base, uint32_t seed, double y0 = 0, double height = 1);
// A gold band between the outer and the inner rounded box, dark-edged, lit from above.
void GoldRim(Layer& layer, double x, double y, double w, double h, double band, double corner);
// A raised plate: gradient body, gold rim, a thin highlight inside the rim.
void Plate(Layer& layer, double x, double y, double w, double h, double corner, Color top, Color bottom, double rim = 2);
// A small gold diamond, the ornament at frame corners.
void Diamond(Layer& layer, double cx, double cy, double r);
// A wooden frame around a window that stays transparent on white-keyed sheets.
void WoodFrame(Layer& layer, const Rect& outer, const Rect& window, uint32_t seed);
// An empty dark inset strip for a caption the screens write into.
void Inset(Layer& layer, double x, double y, double w, double h);

bool Contains(std::string_view text, std::string_view part);

}  // namespace ruvo::art
