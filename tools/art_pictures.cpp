#include "tools/art_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/archive_layout.h"
#include "platform/encoding.h"
#include "platform/text_layout.h"

namespace ruvo::art {

namespace {

using platform::Rect;
using platform::Surface;
namespace tf = platform::text_format;

// The palette: walnut and wine grounds, gold trim, parchment, ink.
const Color kWalnut = Rgb(74, 48, 34);
const Color kWalnutDark = Rgb(38, 25, 20);
const Color kWine = Rgb(104, 34, 44);
const Color kWineDark = Rgb(58, 20, 30);
const Color kGold = Rgb(214, 170, 88);
const Color kGoldLight = Rgb(250, 226, 156);
const Color kGoldDark = Rgb(120, 82, 38);
const Color kParchment = Rgb(236, 222, 186);
const Color kInk = Rgb(44, 30, 24);
const Color kRim = Rgb(24, 16, 12);

Paint Vertical(Color top, Color bottom, double y0, double height) {
    return [=](double, double y) { return Mix(top, bottom, (y - y0) / height); };
}

// Wood with a fine grain running across.
Paint Wood(Color base, uint32_t seed, double y0 = 0, double height = 1) {
    return [=, noise = Noise(seed)](double x, double y) {
        const double grain = noise.Fractal(x * 0.015, y * 0.35, 3);
        const double light = 0.82 + 0.36 * grain - 0.12 * std::clamp((y - y0) / height, 0.0, 1.0);
        return Scale(base, light);
    };
}

// A gold band between the outer and the inner rounded box, dark-edged, lit from above.
void GoldRim(Layer& layer, double x, double y, double w, double h, double band, double corner) {
    const Shape outer = Box(x, y, w, h, corner);
    const Shape inner = Box(x + band, y + band, w - 2 * band, h - 2 * band, std::max(0.0, corner - band));
    layer.Fill(Minus(outer, inner), kRim);
    const Shape bright = Box(x + 1, y + 1, w - 2, h - 2, std::max(0.0, corner - 1));
    const Shape bright_inner = Box(x + band - 1, y + band - 1, w - 2 * band + 2, h - 2 * band + 2, std::max(0.0, corner - band + 1));
    layer.Fill(Minus(bright, bright_inner), [=](double px, double py) {
        const double t = (py - y) / h;
        const double shine = 0.5 + 0.5 * std::cos((px - x) / w * 6.283 * 1.5);
        return Mix(Mix(kGoldLight, kGoldDark, t), kGoldLight, 0.25 * shine);
    });
}

// A raised plate: gradient body, gold rim, a thin highlight inside the rim.
void Plate(Layer& layer, double x, double y, double w, double h, double corner, Color top, Color bottom, double rim = 2) {
    layer.Fill(Box(x, y, w, h, corner), Vertical(top, bottom, y, h));
    if (rim > 0) GoldRim(layer, x, y, w, h, rim, corner);
    layer.Fill(Minus(Box(x + rim, y + rim, w - 2 * rim, h / 2 - rim), Box(x + rim, y + rim + 1, w - 2 * rim, h)),
               Rgb(255, 240, 210), 0.25);
}

// A small gold diamond, the ornament at frame corners.
void Diamond(Layer& layer, double cx, double cy, double r) {
    layer.Fill(Polygon({{cx, cy - r - 1}, {cx + r + 1, cy}, {cx, cy + r + 1}, {cx - r - 1, cy}}), kRim);
    layer.Fill(Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}), Vertical(kGoldLight, kGoldDark, cy - r, 2 * r));
    layer.Fill(Ellipse(cx, cy, r * 0.3, r * 0.3), kWine);
}

// A wooden frame around a window that stays transparent on white-keyed sheets.
void WoodFrame(Layer& layer, const Rect& outer, const Rect& window, uint32_t seed) {
    const Shape body = Minus(Box(outer.x, outer.y, outer.w, outer.h, 8), Box(window.x, window.y, window.w, window.h));
    layer.Fill(body, Wood(kWalnut, seed, outer.y, outer.h));
    GoldRim(layer, outer.x, outer.y, outer.w, outer.h, 3, 8);
    // The inner edge of the frame, a fine gold line and a dark lip.
    layer.Fill(Minus(Box(window.x - 3, window.y - 3, window.w + 6, window.h + 6), Box(window.x - 1, window.y - 1, window.w + 2, window.h + 2)), kGold);
    layer.Fill(Minus(Box(window.x - 1, window.y - 1, window.w + 2, window.h + 2), Box(window.x, window.y, window.w, window.h)), kRim);
    for (const auto& [cx, cy] : {std::pair{outer.x + 9.0, outer.y + 9.0}, {outer.x + outer.w - 9.0, outer.y + 9.0},
                                 {outer.x + 9.0, outer.y + outer.h - 9.0}, {outer.x + outer.w - 9.0, outer.y + outer.h - 9.0}}) {
        Diamond(layer, cx, cy, 4);
    }
}

// An empty dark inset strip for a caption the screens write into.
void Inset(Layer& layer, double x, double y, double w, double h) {
    layer.Fill(Box(x - 1, y - 1, w + 2, h + 2, 3), kGoldDark);
    layer.Fill(Box(x, y, w, h, 2), Vertical(Rgb(22, 15, 14), Rgb(40, 27, 24), y, h));
}

// The layer resampled to a narrower width by area averaging, its height kept.
Layer SqueezedAcross(const Layer& wide, int width) {
    Layer narrow(width, wide.Height());
    const double step = static_cast<double>(wide.Width()) / width;
    for (int y = 0; y < wide.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const double from = x * step, to = from + step;
            Rgba sum;
            for (int source = static_cast<int>(from); source < wide.Width() && source < to; ++source) {
                const auto cover = static_cast<float>((std::min(source + 1.0, to) - std::max(source + 0.0, from)) / step);
                const Rgba& p = wide.At(source, y);
                sum.r += p.r * cover;
                sum.g += p.g * cover;
                sum.b += p.b * cover;
                sum.a += p.a * cover;
            }
            narrow.At(x, y) = sum;
        }
    }
    return narrow;
}

// How far a line may be squeezed across: four bold kanji then fit a sub-menu plate and still
// read as bold kanji, where a smaller or a plain face blurs.
constexpr double kMostCondensed = 0.8;

// The words painted on buttons: the largest size up to max_size whose single line fits; else the
// largest bold line that fits condensed; two lines when even that does not. Every word keeps a
// few pixels clear of the plate's rim.
void ButtonWord(Layer& layer, platform::FontLibrary& fonts, std::string_view word, const Rect& box, int max_size,
                Color color, Color shadow) {
    const auto width_at = [&](int size) {
        return platform::MeasureText(fonts.Get({"MS UI Gothic", size, true}), word, box.w, tf::kSingleLine).width;
    };
    constexpr uint32_t kOneLine = tf::kCenter | tf::kVCenter | tf::kSingleLine;
    for (int size = max_size; size >= 12; --size) {
        if (width_at(size) > box.w - 4) continue;
        DrawEmbossedText(layer, fonts.Get({"MS UI Gothic", size, true}), word, box, kOneLine, color, shadow);
        return;
    }
    for (int size = max_size; size >= 11; --size) {
        const double condensed = static_cast<double>(box.w - 8) / width_at(size);
        if (condensed < kMostCondensed) continue;
        const int wide = static_cast<int>(std::ceil(box.w / condensed));
        Layer line(wide, box.h);
        DrawEmbossedText(line, fonts.Get({"MS UI Gothic", size, true}), word, {0, 0, wide, box.h}, kOneLine, color, shadow);
        layer.Stamp(SqueezedAcross(line, box.w), box.x, box.y);
        return;
    }
    // Two lines: split so the second holds the last two characters (一覧, 可能...).
    const std::u32string chars = platform::DecodeUtf8(word);
    const std::size_t split = chars.size() > 3 ? chars.size() - 2 : chars.size() / 2;
    std::string first, second;
    std::size_t count = 0;
    for (std::size_t i = 0; i < word.size();) {
        const auto lead = static_cast<unsigned char>(word[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        (count < split ? first : second) += word.substr(i, length);
        i += length;
        ++count;
    }
    // Two pixels above and below, clear of the rim.
    const int size = std::max(9, std::min(12, (box.h - 4) / 2));
    platform::Font& font = fonts.Get({"MS UI Gothic", size, true});
    const int top = box.y + (box.h - 2 * size) / 2;
    DrawEmbossedText(layer, font, first, {box.x, top, box.w, size}, tf::kCenter | tf::kSingleLine, color, shadow);
    DrawEmbossedText(layer, font, second, {box.x, top + size, box.w, size}, tf::kCenter | tf::kSingleLine, color, shadow);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An emoji for a name, by the first keyword it contains; the fallback when none matches.
std::string PickIcon(std::string_view name, const std::vector<std::pair<std::string_view, std::string_view>>& words,
                     std::string_view fallback) {
    for (const auto& [word, icon] : words) {
        if (Contains(name, word)) return std::string(icon);
    }
    return std::string(fallback);
}

// Specific words first: "煉瓦工房" must find 煉瓦 before 工房.
const std::vector<std::pair<std::string_view, std::string_view>> kBuildingIcons = {
    {"城", "🏰"}, {"砦", "🏯"}, {"傭兵", "🛡️"}, {"兵舎", "🏯"}, {"見張り", "🔭"}, {"陣", "🚩"}, {"剣", "⚔️"},
    {"槍", "🔱"}, {"弓", "🏹"}, {"厩", "🐎"}, {"馬", "🐎"}, {"騎", "🐎"}, {"農", "🌾"}, {"畑", "🌾"},
    {"牧", "🐄"}, {"果樹", "🍎"}, {"葡萄", "🍇"}, {"狩猟", "🦌"}, {"貴金属", "💎"}, {"粘土", "🪣"},
    {"鉱", "⛏️"}, {"採石", "🪨"}, {"石切", "🪨"}, {"伐", "🪓"}, {"製材", "🪵"}, {"漁", "🎣"}, {"造船", "⛵"},
    {"港", "⚓"}, {"水車", "🛖"}, {"開拓", "⛺"}, {"集落", "🏘️"}, {"宿", "🛏️"}, {"煉瓦", "🧱"}, {"陶", "🏺"},
    {"鍛", "⚒️"}, {"織", "🧵"}, {"仕立", "🧵"}, {"家具", "🪑"}, {"醸", "🍷"}, {"酒", "🍺"}, {"パン", "🍞"},
    {"銅", "🔔"}, {"銀", "🪞"}, {"金細工", "🏆"}, {"宝飾", "💍"}, {"ミスリル", "💠"}, {"写本", "📜"},
    {"市", "🧺"}, {"商", "🧺"}, {"取引", "⚖️"}, {"学", "🎓"}, {"研究", "🔬"}, {"図書", "📚"}, {"錬金", "⚗️"},
    {"魔", "🔮"}, {"教会", "⛪"}, {"神殿", "🏛️"}, {"聖", "⛪"}, {"病", "⚕️"}, {"療", "⚕️"}, {"劇", "🎭"},
    {"闘技", "🏟️"}, {"金庫", "🏦"}, {"噴水", "⛲"}, {"庭", "🌳"}, {"壁", "🧱"}, {"橋", "🌉"}, {"倉", "📦"},
    {"窯", "🏺"}, {"工房", "🔨"}, {"工場", "🏭"}, {"住", "🏠"}, {"家", "🏠"}, {"屋敷", "🏡"}, {"館", "🏛️"},
    {"村", "🏘️"}, {"塔", "🏯"}};
constexpr std::array<std::string_view, 8> kBuildingFallback = {"🏠", "🏡", "🏘️", "🏛️", "🏰", "⛪", "🏪", "🏭"};

const std::vector<std::pair<std::string_view, std::string_view>> kGoodsIcons = {
    {"鉱石", "🪨"}, {"ミスリル武", "🗡️"}, {"ミスリル", "💠"}, {"宝石", "💎"}, {"水晶", "💎"}, {"宝飾", "💍"},
    {"金細工", "🏆"}, {"銀細工", "🥈"}, {"銅器", "🔔"}, {"金", "🪙"}, {"銀", "🪙"}, {"銅", "🪨"},
    {"鉄", "🪨"}, {"石", "🪨"}, {"煉瓦", "🧱"}, {"木", "🪵"}, {"薪", "🪵"}, {"麦", "🌾"}, {"穀", "🌾"},
    {"米", "🍚"}, {"魚", "🐟"}, {"海産", "🐟"}, {"肉", "🍖"}, {"果", "🍎"}, {"林檎", "🍎"}, {"葡萄酒", "🍷"},
    {"ワイン", "🍷"}, {"葡萄", "🍇"}, {"野菜", "🥕"}, {"パン", "🍞"}, {"酒", "🍺"}, {"蜂蜜", "🍯"}, {"乳", "🥛"},
    {"チーズ", "🧀"}, {"卵", "🥚"}, {"塩", "🧂"}, {"香辛", "🌶️"}, {"茶", "🍵"}, {"薬", "🧪"}, {"武具", "⚔️"},
    {"剣", "🗡️"}, {"武器", "🗡️"}, {"槍", "🔱"}, {"弓", "🏹"}, {"鎧", "🛡️"}, {"防具", "🛡️"}, {"盾", "🛡️"},
    {"道具", "🔨"}, {"工具", "🔨"}, {"装飾", "💍"}, {"指輪", "💍"}, {"陶", "🏺"}, {"壺", "🏺"}, {"紙", "📜"},
    {"本", "📖"}, {"書", "📖"}, {"織物", "🧶"}, {"羊毛", "🧶"}, {"毛", "🧶"}, {"綿", "🧶"}, {"布", "🧵"},
    {"絹", "🧵"}, {"服", "👘"}, {"衣", "👘"}, {"革", "👞"}, {"皮", "👞"}, {"家具", "🪑"}, {"ガラス", "🔮"},
    {"硝子", "🔮"}, {"油", "🛢️"}, {"香", "🌸"}, {"花", "🌸"}, {"砂糖", "🍬"}};
// By goods ID when no keyword matches: materials 1-9, goods of the workshops, then the food.
constexpr std::array<std::string_view, 25> kGoodsFallback = {"🪨", "🪨", "🪨", "🪙", "🪙", "💎", "💠", "🪵", "🧱",
                                                           "🧶", "🧵", "🌾", "🍞", "🍷", "🗡️", "🛡️", "🔨", "🏺",
                                                           "💍", "📜", "🧪", "🪑", "🧀", "🐟", "🍎"};
// A metal good's colour, and how its ore shows the metal in the shared stone emoji: flecks of a
// base metal's bloom (rust, malachite) or the glints of a precious one. At 16 pixels a tint
// alone leaves the ores alike.
struct MetalLook {
    Color tint;
    Color mark;
    bool glints = false;
};

std::optional<MetalLook> MetalLookOf(std::string_view name, int id) {
    if (Contains(name, "ミスリル")) return MetalLook{Rgb(110, 200, 235), Rgb(240, 252, 255), true};
    if (Contains(name, "鉄") || (name.empty() && id == 2)) return MetalLook{Rgb(70, 78, 98), Rgb(206, 92, 46)};
    if (Contains(name, "銅") || (name.empty() && id == 3)) return MetalLook{Rgb(196, 110, 60), Rgb(60, 200, 140)};
    if (Contains(name, "銀") || (name.empty() && id == 4)) return MetalLook{Rgb(205, 210, 222), Rgb(255, 255, 255), true};
    if (Contains(name, "金鉱")) return MetalLook{Rgb(236, 190, 60), Rgb(255, 250, 214), true};
    return std::nullopt;
}

// A four-pointed glint, dark-rimmed so it shows on pale rock too.
void Glint(Layer& layer, double cx, double cy, double r, Color color) {
    const auto star = [&](double reach) {
        const double waist = reach * 0.28;
        return Polygon({{cx, cy - reach}, {cx + waist, cy - waist}, {cx + reach, cy}, {cx + waist, cy + waist},
                        {cx, cy + reach}, {cx - waist, cy + waist}, {cx - reach, cy}, {cx - waist, cy - waist}});
    };
    layer.Fill(star(r + 1), kRim, 0.8);
    layer.Fill(star(r), color);
}

void OreMarks(Layer& icon, const MetalLook& metal, int size) {
    const double s = size;
    if (metal.glints) {
        Glint(icon, s * 0.36, s * 0.42, s * 0.22, metal.mark);
        Glint(icon, s * 0.66, s * 0.66, s * 0.14, metal.mark);
        return;
    }
    for (const auto& [u, v] : {std::pair{0.34, 0.44}, {0.62, 0.5}, {0.47, 0.72}}) {
        icon.Fill(Ellipse(s * u, s * v, s * 0.1, s * 0.1), kRim, 0.7);
        icon.Fill(Ellipse(s * u, s * v, s * 0.07, s * 0.07), metal.mark);
    }
}

// Clay is no rock: a soft, rounded lump with a thumb's dent in it.
Layer ClayLump(int size) {
    const double s = size;
    Layer lump(size, size);
    const Shape body = Union({Ellipse(s * 0.5, s * 0.68, s * 0.44, s * 0.25), Ellipse(s * 0.46, s * 0.5, s * 0.3, s * 0.27)});
    lump.Fill(body, Vertical(Rgb(214, 168, 112), Rgb(132, 88, 50), s * 0.25, s * 0.7));
    lump.Fill(Ellipse(s * 0.5, s * 0.44, s * 0.12, s * 0.07), Rgb(116, 76, 42), 0.8);
    lump.Fill(Ellipse(s * 0.36, s * 0.36, s * 0.08, s * 0.05), Rgb(250, 226, 180), 0.7);
    lump.Outline(kRim, 0.9);
    return lump;
}

Layer GoodsIcon(IconFonts& icons, std::string_view name, int id, int size) {
    if (Contains(name, "粘土")) return ClayLump(size);
    const std::string_view fallback = kGoodsFallback[static_cast<std::size_t>((id - 1 + 25) % 25)];
    const std::string emoji = PickIcon(name, kGoodsIcons, fallback);
    Layer icon = icons.Emoji(emoji, size);
    if (const auto metal = MetalLookOf(name, id)) {
        icon.Tint(metal->tint, 0.7);
        if (emoji == "🪨") OreMarks(icon, *metal, size);
    }
    return icon;
}

// The cell of a name in a sheet laid out by table records, or a generic one.
struct Cell {
    int id;
    std::string name;
    int row, col;
};

std::vector<Cell> CellsOrDefault(const std::vector<SheetCell>& records, int count, int columns) {
    std::vector<Cell> cells;
    for (const SheetCell& r : records) cells.push_back({r.id, r.name, r.row, r.col});
    if (cells.empty()) {
        for (int n = 0; n < count; ++n) cells.push_back({n + 1, "", n / columns, n % columns});
    }
    return cells;
}

int SheetExtent(const std::vector<Cell>& cells, bool rows, int minimum) {
    int extent = minimum;
    for (const Cell& c : cells) extent = std::max(extent, (rows ? c.row : c.col) + 1);
    return extent;
}

// Soldier figures for the formation sheet, as seen from above the field; front is up.
std::vector<std::pair<double, double>> FormationPattern(int pattern) {
    std::vector<std::pair<double, double>> p;
    switch (pattern % 15) {
        case 0: {  // no formation: a loose crowd
            Scatter s(7);
            for (int n = 0; n < 10; ++n) p.emplace_back(s.Range(0.05, 0.95), s.Range(0.1, 0.9));
            break;
        }
        case 1:  // shield wall: two close ranks
            for (int n = 0; n < 8; ++n) p.emplace_back(0.06 + n * 0.125, 0.3);
            for (int n = 0; n < 7; ++n) p.emplace_back(0.12 + n * 0.125, 0.7);
            break;
        case 2:  // assault wedge
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k <= r; ++k) p.emplace_back(0.5 + (k - r / 2.0) * 0.2, 0.1 + r * 0.26);
            }
            break;
        case 3:  // crane wing: a V opening forward
            for (int k = -4; k <= 4; ++k) p.emplace_back(0.5 + k * 0.11, 0.85 - std::abs(k) * 0.18);
            break;
        case 4:  // fish scales
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k <= r + 1; ++k) p.emplace_back(0.5 + (k - (r + 1) / 2.0) * 0.2, 0.15 + r * 0.35);
            }
            break;
        case 5:  // circle
            for (int k = 0; k < 10; ++k) p.emplace_back(0.5 + 0.38 * std::cos(k * 0.628), 0.5 + 0.4 * std::sin(k * 0.628));
            break;
        case 6:  // long snake: a winding file
            for (int k = 0; k < 10; ++k) p.emplace_back(0.05 + k * 0.1, 0.5 + 0.3 * std::sin(k * 0.9));
            break;
        case 7:  // line abreast, two ranks
            for (int k = 0; k < 8; ++k) p.emplace_back(0.06 + k * 0.125, 0.4);
            for (int k = 0; k < 4; ++k) p.emplace_back(0.19 + k * 0.21, 0.85);
            break;
        case 8:  // echelon
            for (int k = 0; k < 8; ++k) p.emplace_back(0.08 + k * 0.12, 0.1 + k * 0.11);
            break;
        case 9:  // crescent
            for (int k = 0; k < 9; ++k) p.emplace_back(0.5 + 0.45 * std::cos(3.4 + k * 0.33), 0.85 + 0.75 * std::sin(3.4 + k * 0.33));
            break;
        case 10:  // two columns
            for (int k = 0; k < 5; ++k) {
                p.emplace_back(0.3, 0.1 + k * 0.2);
                p.emplace_back(0.7, 0.1 + k * 0.2);
            }
            break;
        case 11:  // arrowhead with a shaft
            for (int k = 0; k < 3; ++k) p.emplace_back(0.5, 0.45 + k * 0.22);
            for (const double k : {-2.0, -1.0, 0.0, 1.0, 2.0}) p.emplace_back(0.5 + k * 0.14, 0.08 + std::abs(k) * 0.14);
            break;
        case 12:  // cross
            for (int k = 0; k < 5; ++k) p.emplace_back(0.5, 0.05 + k * 0.22);
            for (const double k : {-2.0, -1.0, 1.0, 2.0}) p.emplace_back(0.5 + k * 0.13, 0.5);
            break;
        case 13:  // a close block, three ranks deep
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 5; ++k) p.emplace_back(0.18 + k * 0.16, 0.15 + r * 0.33);
            }
            break;
        default:  // three staggered ranks
            for (int r = 0; r < 3; ++r) {
                for (int k = 0; k < 4 + r % 2; ++k) p.emplace_back(0.14 + k * 0.2 + (r % 2 ? -0.08 : 0.02), 0.12 + r * 0.36);
            }
            break;
    }
    return p;
}

// How a formation is drawn: the arrangement and the kind of figure that stands in it.
enum class Figure { Soldier, Shield, Spear, Archer, Rider, Boat };
struct FormationLook {
    int pattern;
    Figure figure;
    bool leader;  // a crowned commander in the middle
};

FormationLook FormationLookOf(std::string_view name, int index) {
    const std::vector<std::pair<std::string_view, FormationLook>> words = {
        {"無", {0, Figure::Soldier, false}},  {"防", {1, Figure::Shield, false}},  {"壁", {1, Figure::Shield, false}},
        {"盾", {1, Figure::Shield, false}},   {"強襲", {2, Figure::Soldier, false}}, {"突", {2, Figure::Soldier, false}},
        {"鶴", {3, Figure::Soldier, false}},  {"魚", {4, Figure::Soldier, false}},  {"槍", {13, Figure::Spear, false}},
        {"弓", {14, Figure::Archer, false}},  {"騎", {11, Figure::Rider, false}},   {"偃", {9, Figure::Soldier, false}},
        {"円", {5, Figure::Shield, true}},    {"水", {7, Figure::Boat, false}},     {"山", {8, Figure::Soldier, false}},
        {"覇", {4, Figure::Rider, true}},     {"蛇", {6, Figure::Soldier, false}},  {"横", {7, Figure::Soldier, false}},
        {"雁", {8, Figure::Soldier, false}},  {"月", {9, Figure::Soldier, false}},  {"軛", {10, Figure::Soldier, false}},
        {"矢", {11, Figure::Soldier, false}}, {"鋒", {11, Figure::Soldier, false}}, {"十", {12, Figure::Soldier, false}}};
    for (const auto& [word, look] : words) {
        if (Contains(name, word)) return look;
    }
    return {index, Figure::Soldier, false};
}

void DrawFigure(Layer& layer, Figure figure, double x, double y) {
    switch (figure) {
        case Figure::Shield:
            layer.Fill(Box(x - 4.5, y - 4.5, 9, 10, 2), kRim);
            layer.Fill(Box(x - 3.5, y - 3.5, 7, 8, 1.5), Vertical(Rgb(120, 150, 210), Rgb(50, 70, 130), y - 3.5, 8));
            layer.Fill(Stroke(x, y - 2.5, x, y + 3.5, 1), kGoldLight);
            return;
        case Figure::Rider:
            layer.Fill(Ellipse(x, y + 2, 6, 3.6), kRim);
            layer.Fill(Ellipse(x, y + 2, 5, 2.7), Vertical(Rgb(170, 120, 80), Rgb(100, 64, 40), y, 5));
            layer.Fill(Ellipse(x, y - 1.5, 2.8, 2.8), kRim);
            layer.Fill(Ellipse(x, y - 1.5, 2, 2), Rgb(210, 60, 54));
            return;
        case Figure::Boat:
            layer.Fill(Polygon({{x - 7, y + 1}, {x + 7, y + 1}, {x + 4.5, y + 5}, {x - 4.5, y + 5}}), kRim);
            layer.Fill(Polygon({{x - 5.5, y + 1.8}, {x + 5.5, y + 1.8}, {x + 3.8, y + 4.2}, {x - 3.8, y + 4.2}}), Rgb(150, 96, 56));
            layer.Fill(Polygon({{x - 0.5, y - 7}, {x - 0.5, y}, {x - 5, y}}), Rgb(246, 240, 224));
            layer.Fill(Stroke(x, y - 7, x, y + 1, 1), kRim);
            return;
        default: break;
    }
    const Color tunic = figure == Figure::Archer ? Rgb(70, 150, 80) : Rgb(200, 60, 54);
    layer.Fill(Ellipse(x, y + 1.5, 5, 4), kRim);
    layer.Fill(Ellipse(x, y + 1.5, 4, 3), Vertical(tunic, Scale(tunic, 0.55), y - 1.5, 6));
    layer.Fill(Ellipse(x, y - 1, 3, 3), kRim);
    layer.Fill(Ellipse(x, y - 1, 2.2, 2.2), Vertical(Rgb(230, 232, 240), Rgb(140, 146, 160), y - 3, 4.4));
    if (figure == Figure::Spear) layer.Fill(Stroke(x + 3.5, y + 3, x + 3.5, y - 7, 1), Rgb(90, 70, 50));
    if (figure == Figure::Archer) layer.Fill(Minus(Ellipse(x, y - 2, 5, 5), Ellipse(x, y - 0.5, 5, 5)), Rgb(120, 80, 40));
}

// The technology tree's tiles are 120 x 25.
constexpr double kTechWidth = 120, kTechHeight = 25;
// The box the tree screen writes its hint into, kept light; no line may run under it.
constexpr double kHintLeft = 636, kHintTop = 416, kHintWidth = 148, kHintHeight = 48;

// The inks of the tree's lines, one to each technology that another needs: dark enough to read
// on the parchment, far enough apart to follow one line where it runs beside others.
const std::array<Color, 6> kTreeInks = {Rgb(104, 66, 40), Rgb(136, 34, 50),  Rgb(56, 100, 46),
                                        Rgb(44, 76, 124), Rgb(146, 96, 20), Rgb(98, 52, 110)};
constexpr double kTreeLine = 2;
constexpr double kTreeHalo = 1;  // parchment around each line, so a crossing shows as a bridge
// Lines side by side in one channel before more are sent round another way: a lane is only 10
// pixels wide.
constexpr int kTracksAtMost = 3;

// The free channels between the tiles of the tree: a lane between each two columns and a band
// between each two rows. Lines run only in them, never behind a tile, where their visible pieces
// would seem to join tiles that have nothing to do with each other. A point of the channels is
// a lane and a level: the levels are the tile rows and the bands between them, top down.
class TreeChannels {
public:
    explicit TreeChannels(const std::vector<TechTile>& tiles) {
        for (const TechTile& t : tiles) {
            columns_.push_back(t.left);
            rows_.push_back(t.top);
        }
        for (auto* edges : {&columns_, &rows_}) {
            std::sort(edges->begin(), edges->end());
            edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
        }
    }
    int Column(const TechTile& t) const { return IndexOf(columns_, t.left); }
    int Row(const TechTile& t) const { return IndexOf(rows_, t.top); }
    int Lanes() const { return static_cast<int>(columns_.size()) - 1; }
    int Levels() const { return 2 * static_cast<int>(rows_.size()) - 1; }
    double LaneLeft(int lane) const { return columns_[static_cast<std::size_t>(lane)] + kTechWidth; }
    double LaneRight(int lane) const { return columns_[static_cast<std::size_t>(lane) + 1]; }
    double LaneMiddle(int lane) const { return (LaneLeft(lane) + LaneRight(lane)) / 2; }
    double LevelY(int level) const {
        const double row = rows_[static_cast<std::size_t>(level / 2)];
        if (level % 2 == 0) return row + kTechHeight / 2;
        return (row + kTechHeight + rows_[static_cast<std::size_t>(level / 2) + 1]) / 2;
    }
    double BandHeight(int level) const { return rows_[static_cast<std::size_t>(level / 2) + 1] - rows_[static_cast<std::size_t>(level / 2)] - kTechHeight; }
    // A step along a lane from one level to the next, or along a band (odd level) into the next
    // lane, that the hint box would hide.
    bool UnderTheHint(int lane, int level, bool along_band) const {
        const double x0 = along_band ? LaneMiddle(lane) : LaneLeft(lane), x1 = along_band ? LaneMiddle(lane + 1) : LaneRight(lane);
        const double y0 = along_band ? LevelY(level) - 4 : LevelY(level), y1 = along_band ? LevelY(level) + 4 : LevelY(level + 1);
        return x0 < kHintLeft + kHintWidth && x1 > kHintLeft && y0 < kHintTop + kHintHeight && y1 > kHintTop;
    }

private:
    static int IndexOf(const std::vector<double>& edges, double at) {
        return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), at) - edges.begin());
    }
    std::vector<double> columns_, rows_;
};

// One line of the tree, from the right edge of the technology needed to an arrow at the one that
// needs it: at its left edge when it stands in a later column, else at its right edge.
struct TreeEdge {
    const TechTile* from;
    const TechTile* to;
    int to_lane;
    bool into_left;
    std::vector<std::pair<int, int>> path;  // lane, level: from the source's row to the target's
};

// A straight piece of a route in one channel, for one source: along a lane (from y to y) or
// along a band (from lane to lane).
struct TreeRun {
    bool along_band;
    int channel;  // the lane, or the band's level
    int source;
    double low, high;
    int track = 0;
};

class TreeRouter {
public:
    explicit TreeRouter(const std::vector<TechTile>& tiles) : channels_(tiles), tiles_(tiles) {}

    std::vector<TreeEdge> Route() {
        std::map<int, const TechTile*> by_id;
        for (const TechTile& t : tiles_) by_id[t.id] = &t;
        std::vector<TreeEdge> edges;
        for (const auto& [id, from] : by_id) {
            for (const TechTile& to : tiles_) {
                if (to.need1 != id && to.need2 != id) continue;
                const int from_column = channels_.Column(*from), to_column = channels_.Column(to);
                if (from_column >= channels_.Lanes()) continue;  // nothing stands right of the last column
                const bool into_left = to_column > from_column;
                TreeEdge edge{from, &to, into_left ? to_column - 1 : to_column, into_left, {}};
                edge.path = Cheapest(id, {from_column, 2 * channels_.Row(*from)}, {edge.to_lane, 2 * channels_.Row(to)});
                if (edge.path.empty()) continue;
                for (std::size_t n = 1; n < edge.path.size(); ++n) used_[Step(edge.path[n - 1], edge.path[n])].insert(id);
                edges.push_back(std::move(edge));
            }
        }
        return edges;
    }

    const TreeChannels& Channels() const { return channels_; }

private:
    using Point = std::pair<int, int>;
    enum Heading { kAlongLane, kAlongBand, kStarting };
    static std::pair<Point, Point> Step(Point a, Point b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

    // The route of least cost: short, with few turns, sharing the steps its source already uses
    // and keeping off the steps of other sources, so the lanes do not crowd.
    std::vector<Point> Cheapest(int source, Point start, Point goal) {
        const int lanes = channels_.Lanes(), levels = channels_.Levels();
        const auto index = [&](Point p, int heading) { return ((p.first * levels) + p.second) * 3 + heading; };
        std::vector<double> cost(static_cast<std::size_t>(lanes * levels * 3), 1e18);
        std::vector<int> previous(cost.size(), -1);
        std::vector<bool> done(cost.size(), false);
        cost[static_cast<std::size_t>(index(start, kStarting))] = 0;
        for (;;) {
            int best = -1;
            for (std::size_t n = 0; n < cost.size(); ++n) {
                if (!done[n] && cost[n] < 1e17 && (best < 0 || cost[n] < cost[static_cast<std::size_t>(best)])) best = static_cast<int>(n);
            }
            if (best < 0) return {};
            done[static_cast<std::size_t>(best)] = true;
            const Point at{best / 3 / levels, best / 3 % levels};
            const int heading = best % 3;
            if (at == goal) {
                std::vector<Point> path;
                for (int n = best; n >= 0; n = previous[static_cast<std::size_t>(n)]) path.push_back({n / 3 / levels, n / 3 % levels});
                std::reverse(path.begin(), path.end());
                return path;
            }
            const auto relax = [&](Point next, int next_heading, double length) {
                if (next.first < 0 || next.first >= lanes || next.second < 0 || next.second >= levels) return;
                const auto found = used_.find(Step(at, next));
                const bool shared = found != used_.end() && found->second.contains(source);
                const int others = found == used_.end() ? 0 : static_cast<int>(found->second.size()) - (shared ? 1 : 0);
                const double crowding = others < kTracksAtMost ? 5.0 * others : 60.0 * (others - kTracksAtMost + 1);
                const double step = (shared ? 0.05 * length : length + crowding) + (heading != kStarting && heading != next_heading ? 40 : 0);
                const auto n = static_cast<std::size_t>(index(next, next_heading));
                if (cost[static_cast<std::size_t>(best)] + step < cost[n]) {
                    cost[n] = cost[static_cast<std::size_t>(best)] + step;
                    previous[n] = best;
                }
            };
            for (const int d : {-1, 1}) {
                const int level = std::min(at.second, at.second + d);
                if (level >= 0 && level + 1 < levels && !channels_.UnderTheHint(at.first, level, false)) {
                    relax({at.first, at.second + d}, kAlongLane, channels_.LevelY(level + 1) - channels_.LevelY(level));
                }
                const int lane = std::min(at.first, at.first + d);
                if (at.second % 2 == 1 && lane >= 0 && lane + 1 < lanes && !channels_.UnderTheHint(lane, at.second, true)) {
                    // A line that turns back across a column reads as a loop: only round the hint box.
                    const bool back = std::abs(at.first + d - goal.first) > std::abs(at.first - goal.first);
                    relax({at.first + d, at.second}, kAlongBand, channels_.LaneMiddle(lane + 1) - channels_.LaneMiddle(lane) + (back ? 400 : 0));
                }
            }
        }
    }

    TreeChannels channels_;
    const std::vector<TechTile>& tiles_;
    std::map<std::pair<Point, Point>, std::set<int>> used_;
};

// The tree's lines, each traceable from the technology needed to the one that needs it: every
// source has its own track through each lane and band it uses, its own ink among the lines near
// it, and a dot where it leaves; where lines cross, the one drawn later bridges the other.
void DrawTechLines(Layer& layer, const std::vector<TechTile>& tiles, const Paint& parchment) {
    TreeRouter router(tiles);
    const std::vector<TreeEdge> edges = router.Route();
    const TreeChannels& channels = router.Channels();
    using Point = std::pair<int, int>;

    // The straight pieces of each route, then one run per source and channel where its pieces
    // overlap: a source's lines leave it along one trunk.
    std::vector<std::vector<TreeRun>> pieces;
    std::vector<TreeRun> runs;
    for (const TreeEdge& edge : edges) {
        std::vector<TreeRun> own;
        for (std::size_t n = 1; n < edge.path.size(); ++n) {
            const Point a = edge.path[n - 1], b = edge.path[n];
            const bool along_band = a.first != b.first;
            const double from = along_band ? channels.LaneMiddle(a.first) : channels.LevelY(a.second);
            const double to = along_band ? channels.LaneMiddle(b.first) : channels.LevelY(b.second);
            const int channel = along_band ? a.second : a.first;
            if (!own.empty() && own.back().along_band == along_band && own.back().channel == channel) {
                own.back().low = std::min(own.back().low, std::min(from, to));
                own.back().high = std::max(own.back().high, std::max(from, to));
            } else {
                own.push_back({along_band, channel, edge.from->id, std::min(from, to), std::max(from, to)});
            }
        }
        for (const TreeRun& piece : own) runs.push_back(piece);
        pieces.push_back(std::move(own));
    }
    const auto same_channel = [](const TreeRun& a, const TreeRun& b) { return a.along_band == b.along_band && a.channel == b.channel; };
    std::sort(runs.begin(), runs.end(), [](const TreeRun& a, const TreeRun& b) {
        return std::tie(a.along_band, a.channel, a.source, a.low) < std::tie(b.along_band, b.channel, b.source, b.low);
    });
    std::vector<TreeRun> merged;
    for (const TreeRun& run : runs) {
        if (!merged.empty() && same_channel(merged.back(), run) && merged.back().source == run.source && run.low <= merged.back().high + 0.5) {
            merged.back().high = std::max(merged.back().high, run.high);
        } else {
            merged.push_back(run);
        }
    }
    // Tracks across each channel: runs that come within a few pixels of each other lie side by side.
    std::map<std::pair<bool, int>, int> track_count;
    {
        std::vector<TreeRun*> order;
        for (TreeRun& run : merged) order.push_back(&run);
        std::sort(order.begin(), order.end(), [](const TreeRun* a, const TreeRun* b) {
            return std::tie(a->along_band, a->channel, a->low, a->source) < std::tie(b->along_band, b->channel, b->low, b->source);
        });
        std::map<std::pair<bool, int>, std::vector<double>> ends;
        for (TreeRun* run : order) {
            std::vector<double>& end = ends[{run->along_band, run->channel}];
            std::size_t track = 0;
            while (track < end.size() && end[track] + 6 > run->low) ++track;
            if (track == end.size()) end.push_back(0);
            end[track] = run->high;
            run->track = static_cast<int>(track);
        }
        for (const auto& [channel, end] : ends) track_count[channel] = static_cast<int>(end.size());
    }
    const auto track_of = [&](const TreeRun& piece) {
        const auto run = std::find_if(merged.begin(), merged.end(), [&](const TreeRun& r) {
            return same_channel(r, piece) && r.source == piece.source && r.low <= piece.low && piece.high <= r.high;
        });
        const int count = track_count[{piece.along_band, piece.channel}];
        // Lane tracks sit half a pixel right of the middle: the left edge of the lane stays light
        // beside a technology that nothing needs.
        const double middle = piece.along_band ? channels.LevelY(piece.channel) : channels.LaneMiddle(piece.channel) + 0.5;
        const double pitch = count < 2 ? 0 : piece.along_band ? std::min(4.0, (channels.BandHeight(piece.channel) - 10) / (count - 1))
                                                              : std::min(3.0, 6.0 / (count - 1));
        return middle + (run->track - (count - 1) / 2.0) * pitch;
    };

    // An ink to each source, unlike the inks of the sources whose runs come near its own or that
    // lead to the same technology.
    std::map<int, std::map<int, int>> clash;  // how much two sources sharing an ink would confuse
    for (const TreeRun& a : merged) {
        for (const TreeRun& b : merged) {
            if (a.source != b.source && same_channel(a, b) && a.low < b.high + 30 && b.low < a.high + 30) clash[a.source][b.source] = 1;
        }
    }
    for (const TechTile& t : tiles) {
        if (t.need1 == 0 || t.need2 == 0) continue;
        clash[t.need1][t.need2] = 10;
        clash[t.need2][t.need1] = 10;
    }
    std::map<int, std::size_t> ink_index;
    for (const TreeEdge& edge : edges) {
        const int source = edge.from->id;
        if (ink_index.contains(source)) continue;
        std::array<int, kTreeInks.size()> clashes{};
        for (const auto& [other, weight] : clash[source]) {
            if (ink_index.contains(other)) clashes[ink_index[other]] += weight;
        }
        ink_index[source] = static_cast<std::size_t>(std::min_element(clashes.begin(), clashes.end()) - clashes.begin());
    }
    std::map<int, Color> ink_of;
    for (const auto& [source, index] : ink_index) ink_of[source] = kTreeInks[index];

    // The polyline of each line: out of the source along its tracks to the base of its arrow.
    std::map<int, std::vector<Shape>> strokes, halos;
    std::map<int, const TechTile*> sources;
    struct Arrival {
        double direction;
        std::vector<int> sources;
    };
    std::map<std::pair<double, double>, Arrival> arrivals;  // by the arrow's tip
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const TreeEdge& edge = edges[e];
        const double dir = edge.into_left ? 1 : -1;
        const double tip = edge.into_left ? edge.to->left : edge.to->left + kTechWidth;
        const double target_y = edge.to->top + kTechHeight / 2;
        std::vector<std::pair<double, double>> points{{edge.from->left + kTechWidth, edge.from->top + kTechHeight / 2}};
        for (const TreeRun& piece : pieces[e]) {
            const double at = track_of(piece);
            points.emplace_back(piece.along_band ? points.back().first : at, piece.along_band ? at : points.back().second);
        }
        points.emplace_back(points.back().first, target_y);
        points.emplace_back(tip - 5 * dir, target_y);
        for (std::size_t n = 1; n < points.size(); ++n) {
            const auto [x0, y0] = points[n - 1];
            const auto [x1, y1] = points[n];
            strokes[edge.from->id].push_back(Stroke(x0, y0, x1, y1, kTreeLine));
            halos[edge.from->id].push_back(Stroke(x0, y0, x1, y1, kTreeLine + 2 * kTreeHalo));
        }
        sources[edge.from->id] = edge.from;
        Arrival& arrival = arrivals[{tip, target_y}];
        arrival.direction = dir;
        arrival.sources.push_back(edge.from->id);
    }
    for (const auto& [source, shapes] : strokes) {
        layer.Fill(Union(halos[source]), parchment);
        layer.Fill(Union(shapes), ink_of[source]);
    }
    // Arrows and dots on top, each bridging whatever else passes there; within its reach the
    // lines of its own source are drawn again, so they still meet it.
    const auto on_top = [&](const Shape& mark, const Shape& halo, const std::vector<int>& own, Color color) {
        layer.Clip(static_cast<int>(std::floor(halo.left)), static_cast<int>(std::floor(halo.top)),
                   static_cast<int>(std::ceil(halo.right - halo.left)) + 1, static_cast<int>(std::ceil(halo.bottom - halo.top)) + 1);
        layer.Fill(halo, parchment);
        for (const int source : own) layer.Fill(Union(strokes[source]), ink_of[source]);
        layer.Fill(mark, color);
        layer.Unclip();
    };
    for (const auto& [tip_at, arrival] : arrivals) {
        const auto [tip, y] = tip_at;
        const double dir = arrival.direction;
        const auto head = [&](double grow) {
            return Polygon({{tip - (6 + grow) * dir, y - 3.5 - grow}, {tip + grow * dir, y}, {tip - (6 + grow) * dir, y + 3.5 + grow}});
        };
        const std::vector<int>& own = arrival.sources;
        on_top(head(0), head(kTreeHalo + 0.6), own, own.size() == 1 ? ink_of[own.front()] : kInk);
    }
    for (const auto& [id, from] : sources) {
        const double x = from->left + kTechWidth + 0.5, y = from->top + kTechHeight / 2;
        on_top(Ellipse(x, y, 2.2, 2.2), Ellipse(x, y, 2.2 + kTreeHalo, 2.2 + kTreeHalo), {id}, ink_of[id]);
    }
}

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

// The eight lands, by land ID: plain, meadow, hill, marsh, forest, sands, sea, mountain.
void PaintLand(Layer& layer, int land, int x0, int y0, int size, uint32_t seed) {
    const Noise noise(seed), fine(seed + 1);
    Scatter scatter(seed + 2);
    const auto ground = [&](Color a, Color b, double scale) {
        layer.Shade(x0, y0, size, size, [=, &noise, &fine](double x, double y) {
            const double n = noise.Fractal(x * scale, y * scale, 4);
            const double f = fine.At(x * 0.5, y * 0.5);
            return Scale(Mix(a, b, n), 0.92 + 0.16 * f);
        });
    };
    switch (land) {
        case 1:  // plain: short grass
            ground(Rgb(150, 176, 86), Rgb(186, 196, 110), 0.06);
            for (int k = 0; k < 26; ++k) {
                const double x = x0 + scatter.Range(4, size - 4), y = y0 + scatter.Range(4, size - 4);
                layer.Fill(Stroke(x, y, x - 1.5, y - 4, 1.1), Rgb(112, 146, 64));
                layer.Fill(Stroke(x + 1, y, x + 2.5, y - 3.5, 1.1), Rgb(124, 156, 70));
            }
            break;
        case 2:  // meadow: lush grass and flowers
            ground(Rgb(96, 160, 74), Rgb(132, 184, 88), 0.07);
            for (int k = 0; k < 22; ++k) {
                const double x = x0 + scatter.Range(4, size - 4), y = y0 + scatter.Range(4, size - 4);
                const std::array<Color, 4> petals = {Rgb(250, 236, 120), Rgb(246, 246, 240), Rgb(236, 150, 190), Rgb(180, 170, 240)};
                layer.Fill(Ellipse(x, y, 1.6, 1.6), petals[static_cast<std::size_t>(k % 4)]);
            }
            break;
        case 3:  // hill: rolling mounds lit from the upper left
            ground(Rgb(138, 150, 80), Rgb(162, 164, 92), 0.05);
            for (int k = 0; k < 3; ++k) {
                const double cx = x0 + 16 + k * 24 + scatter.Range(-4, 4), cy = y0 + 28 + (k % 2) * 28;
                layer.Fill(Ellipse(cx + 3, cy + 4, 18, 11), Rgb(96, 110, 58), 0.8);
                layer.Fill(Ellipse(cx, cy, 17, 10), [=](double x, double y) {
                    return Mix(Rgb(190, 190, 108), Rgb(120, 134, 70), std::clamp(((x - cx) + (y - cy) * 1.5) / 24 + 0.5, 0.0, 1.0));
                });
            }
            break;
        case 4:  // marsh: dark pools among reeds
            ground(Rgb(92, 108, 64), Rgb(118, 124, 74), 0.08);
            layer.Shade(x0, y0, size, size, [&, x0, y0](double x, double y) {
                const double n = noise.Fractal(x * 0.09 + 30, y * 0.09, 3);
                const Color base = Scale(Mix(Rgb(96, 112, 66), Rgb(122, 128, 76), fine.At(x * 0.2, y * 0.2)), 1.0);
                (void)x0;
                (void)y0;
                return n > 0.55 ? Mix(Rgb(58, 86, 92), Rgb(88, 120, 122), (n - 0.55) * 4) : base;
            });
            for (int k = 0; k < 14; ++k) {
                const double x = x0 + scatter.Range(4, size - 4), y = y0 + scatter.Range(8, size - 2);
                layer.Fill(Stroke(x, y, x + scatter.Range(-2, 2), y - 8, 1.2), Rgb(70, 92, 44));
                layer.Fill(Ellipse(x, y - 8, 1.1, 2.4), Rgb(110, 76, 44));
            }
            break;
        case 5: {  // forest: crowns seen from above
            ground(Rgb(50, 86, 44), Rgb(70, 104, 52), 0.08);
            for (int k = 0; k < 16; ++k) {
                const double x = x0 + 8 + (k % 4) * 21 + scatter.Range(-4, 4), y = y0 + 8 + (k / 4) * 21 + scatter.Range(-4, 4);
                const double r = scatter.Range(8, 11);
                layer.Fill(Ellipse(x + 2, y + 3, r, r * 0.9), Rgb(30, 54, 30), 0.8);
                layer.Fill(Ellipse(x, y, r, r), [=](double px, double py) {
                    return Mix(Rgb(110, 158, 76), Rgb(40, 84, 40), std::clamp(((px - x) + (py - y)) / (2 * r) + 0.5, 0.0, 1.0));
                });
            }
            break;
        }
        case 6:  // sands: ripples of dunes
            layer.Shade(x0, y0, size, size, [&](double x, double y) {
                const double ripple = 0.5 + 0.5 * std::sin(y * 0.45 + 3 * noise.Fractal(x * 0.05, y * 0.05, 3) * 6.28);
                return Mix(Rgb(226, 198, 136), Rgb(240, 220, 164), ripple * 0.6 + 0.4 * fine.At(x * 0.4, y * 0.4));
            });
            break;
        case 7:  // sea: deep water with glints
            layer.Shade(x0, y0, size, size, [&](double x, double y) {
                const double n = noise.Fractal(x * 0.05, y * 0.05, 4);
                const double wave = std::sin(y * 0.6 + n * 9);
                Color c = Mix(Rgb(34, 86, 150), Rgb(60, 130, 182), n);
                if (wave > 0.93) c = Mix(c, Rgb(200, 230, 246), (wave - 0.93) * 10);
                return c;
            });
            break;
        default: {  // mountain: rocky peaks with snow
            ground(Rgb(120, 110, 96), Rgb(146, 136, 118), 0.07);
            const std::array<std::array<double, 3>, 3> peaks = {{{22, 70, 30}, {54, 74, 38}, {40, 76, 24}}};
            for (const auto& [px, base, h] : peaks) {
                const double x = x0 + px, yb = y0 + base, top = yb - h - 16;
                layer.Fill(Polygon({{x - 20, yb}, {x, top}, {x + 20, yb}}), Rgb(92, 84, 76));
                layer.Fill(Polygon({{x, top}, {x + 20, yb}, {x + 4, yb}}), Rgb(70, 62, 58));
                layer.Fill(Polygon({{x - 6.5, top + 10}, {x, top}, {x + 6.5, top + 10}, {x + 2, top + 8}, {x - 2, top + 11}}), Rgb(244, 244, 250));
            }
            break;
        }
    }
}

}  // namespace

platform::FaceTable ArtFaces() {
    platform::FaceTable faces = platform::FaceTable::Standard();
    faces.Map(kMinchoFace, kIpaPMinchoFile);
    return faces;
}

SealedCells SealedCellsOf(int number) {
    switch (number) {
        case 4: return {80, 80};    // buildings
        case 5: return {80, 80};    // resources
        case 6: return {20, 20};    // goods
        case 7: return {80, 80};    // formations
        case 33: return {20, 20};   // slider arrows
        case 34: return {10, 10};   // check boxes
        default: break;
    }
    if (number >= 12 && number <= 31) return {-1, -1};  // each monster is one cell as large as itself
    return {};
}

ArtPainter::ArtPainter(const ArtTables& tables, IconFonts& icons, platform::FontLibrary& fonts)
    : tables_(tables), icons_(icons), fonts_(fonts) {}

platform::Font& ArtPainter::Gothic(int pixel_height, bool bold) { return fonts_.Get({"MS UI Gothic", pixel_height, bold}); }
platform::Font& ArtPainter::Mincho(int pixel_height, bool bold) { return fonts_.Get({kMinchoFace, pixel_height, bold}); }

// ---------------------------------------------------------------------------------------------
// Menus

Surface ArtPainter::Menu(bool hover) {
    static constexpr std::array<std::string_view, 7> kWords = {"人事", "建設", "倉庫", "アイテム", "王国", "研究", "システム"};
    Layer layer(490, 30);
    for (std::size_t n = 0; n < kWords.size(); ++n) {
        const int x = static_cast<int>(n) * 70;
        if (hover) {
            Plate(layer, x + 0.5, 0.5, 69, 29, 6, kGoldLight, Rgb(200, 150, 70));
            ButtonWord(layer, fonts_, kWords[n], {x, 0, 70, 30}, 15, kInk, Rgb(255, 240, 200));
        } else {
            Plate(layer, x + 0.5, 0.5, 69, 29, 6, Rgb(128, 46, 56), kWineDark);
            ButtonWord(layer, fonts_, kWords[n], {x, 0, 70, 30}, 15, kParchment, kRim);
        }
    }
    // The hover sheet has no mask of its own: its corners are black, which leaves the scene
    // unchanged when it is laid over the normal sheet's mask.
    return Flatten(layer, hover ? Finish::Opaque : Finish::WhiteKeyed);
}

Surface ArtPainter::SubMenu(bool hover) {
    // The cells the area screen uses whatever the tables say.
    std::map<std::pair<int, int>, std::string> words = {{{4, 0}, "探索"}, {{1, 1}, "建設"}, {{1, 2}, "解体"}};
    if (tables_.menus.empty()) {
        // No menu table yet: the command words in free cells, so the sheet is still complete.
        static constexpr std::array<std::string_view, 23> kCommands = {
            "系図", "依頼", "登用", "贈物", "自動", "提言", "投入", "人物一覧", "建物一覧", "アイテム一覧", "倉庫一覧", "売却",
            "納品", "投資", "捜索", "解雇", "募兵", "建設可能", "土地", "拡張", "設定", "読込", "記録"};
        std::size_t next = 0;
        for (int row = 0; row < 5 && next < kCommands.size(); ++row) {
            for (int col = 0; col < 6 && next < kCommands.size(); ++col) {
                if (!words.contains({row, col})) words[{row, col}] = kCommands[next++];
            }
        }
    }
    for (const MenuCell& cell : tables_.menus) {
        const auto key = std::make_pair(cell.row, cell.col);
        const auto found = words.find(key);
        if (found != words.end() && found->second != cell.word && (key == std::pair{4, 0} || key == std::pair{1, 1} || key == std::pair{1, 2})) {
            std::cerr << "make_art: menu word " << cell.word << " takes the cell of " << found->second << '\n';
        }
        words[key] = cell.word;
    }
    Layer layer(300, 125);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            const int x = col * 50, y = row * 25;
            const auto found = words.find({row, col});
            if (hover) {
                Plate(layer, x + 0.5, y + 0.5, 49, 24, 5, kGoldLight, Rgb(200, 150, 70), 1.5);
            } else {
                Plate(layer, x + 0.5, y + 0.5, 49, 24, 5, Rgb(96, 62, 42), kWalnutDark, 1.5);
            }
            if (found == words.end()) continue;
            ButtonWord(layer, fonts_, found->second, {x + 1, y, 48, 25}, 13, hover ? kInk : kParchment,
                       hover ? Rgb(255, 240, 200) : kRim);
        }
    }
    return Flatten(layer, hover ? Finish::Opaque : Finish::WhiteKeyed);
}

// ---------------------------------------------------------------------------------------------
// The technology tree

Surface ArtPainter::TechTiles() {
    Layer layer(120, 100);
    layer.FillRect(0, 0, 120, 100, kParchment);  // the corners sit on the tree's parchment
    const std::array<std::pair<Color, Color>, 4> looks = {{{Rgb(110, 76, 52), Rgb(62, 40, 30)},      // plain
                                                            {Rgb(84, 72, 150), Rgb(44, 36, 96)},      // queued
                                                            {Rgb(255, 240, 190), Rgb(226, 190, 110)}, // under the mouse
                                                            {Rgb(62, 132, 78), Rgb(30, 80, 44)}}};    // acquired
    for (std::size_t n = 0; n < looks.size(); ++n) {
        const double y = n * 25.0;
        Plate(layer, 0.5, y + 0.5, 119, 24, 5, looks[n].first, looks[n].second, 1.5);
    }
    return Flatten(layer, Finish::Opaque);
}

Surface ArtPainter::TechBackground() {
    Layer layer(800, 600);
    // Parchment, smooth so the picture stays within its budget: a broad stain and a warm rim.
    const Paint parchment = [noise = Noise(55)](double x, double y) {
        const double n = noise.Fractal(x * 0.004, y * 0.004, 2);
        const double ex = (x - 400) / 420, ey = (y - 300) / 330;
        const double vignette = std::clamp(ex * ex + ey * ey, 0.0, 1.0);
        Color c = Mix(Rgb(240, 228, 194), Rgb(222, 202, 158), n);
        c = Mix(c, Rgb(176, 134, 84), vignette * vignette * 0.7);
        return Color{std::round(c.r / 2) * 2, std::round(c.g / 2) * 2, std::round(c.b / 2) * 2};
    };
    layer.Shade(0, 0, 800, 600, parchment);
    // A ruled border.
    layer.Fill(Minus(Box(8, 8, 784, 584, 6), Box(11, 11, 778, 578, 4)), kGoldDark);
    layer.Fill(Minus(Box(14, 14, 772, 572, 4), Box(15, 15, 770, 570, 3)), kGoldDark, 0.7);
    // The lines from each prerequisite to the technology that needs it.
    DrawTechLines(layer, tables_.technologies, parchment);
    // Fleurs-de-lis in the corners.
    for (const auto& [x, y] : {std::pair{20, 14}, {762, 14}, {20, 522}, {762, 522}}) {
        layer.Stamp(icons_.Symbol("⚜", 18, kGoldDark), x, y);
    }
    // Room for the hint and the queue line, written in dark ink: kept light.
    layer.Fill(Box(kHintLeft, kHintTop, kHintWidth, kHintHeight, 6), Rgb(248, 240, 214));
    layer.Fill(Minus(Box(kHintLeft, kHintTop, kHintWidth, kHintHeight, 6), Box(kHintLeft + 1, kHintTop + 1, kHintWidth - 2, kHintHeight - 2, 5)), kGoldDark);
    layer.Fill(Box(16, 556, 768, 40, 4), Rgb(248, 240, 214));
    layer.Fill(Stroke(24, 555, 776, 555, 1.2), kGoldDark);
    return Flatten(layer, Finish::Opaque);
}

// ---------------------------------------------------------------------------------------------
// Sheets of icons

Surface ArtPainter::Buildings() {
    const std::vector<Cell> cells = CellsOrDefault(tables_.buildings, 15, 5);
    const int columns = SheetExtent(cells, false, 5), rows = SheetExtent(cells, true, 3);
    Layer layer(columns * 80, rows * 80);
    for (const Cell& cell : cells) {
        const std::string_view fallback = kBuildingFallback[static_cast<std::size_t>(cell.id) % kBuildingFallback.size()];
        Layer icon = icons_.EmojiIn(PickIcon(cell.name, kBuildingIcons, fallback), 62, 62);
        icon.Outline(kRim, 0.9);
        layer.Stamp(icon, cell.col * 80 + 9, cell.row * 80 + 10);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::Resources() {
    const std::vector<Cell> cells = CellsOrDefault(tables_.materials, 9, 9);
    Layer layer(std::max(720, SheetExtent(cells, false, 9) * 80), 80);
    for (const Cell& cell : cells) {
        // A small token in the lower right corner, so the terrain stays readable.
        const double cx = cell.col * 80 + 64, cy = 64;
        layer.Fill(Ellipse(cx, cy, 13, 13), kRim);
        layer.Fill(Ellipse(cx, cy, 12, 12), Vertical(kGoldLight, kGoldDark, cy - 12, 24));
        layer.Fill(Ellipse(cx, cy, 10, 10), Vertical(Rgb(86, 56, 40), kWalnutDark, cy - 10, 20));
        const Layer icon = GoodsIcon(icons_, cell.name, cell.id, 16);
        layer.Stamp(icon, static_cast<int>(cx) - 8, static_cast<int>(cy) - 8);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::Goods() {
    const std::vector<Cell> cells = CellsOrDefault(tables_.goods, 25, 5);
    const int columns = SheetExtent(cells, false, 5), rows = SheetExtent(cells, true, 6);
    Layer layer(columns * 20, rows * 20);
    for (const Cell& cell : cells) {
        Layer icon = GoodsIcon(icons_, cell.name, cell.id, 17);
        icon.Outline(kRim, 0.7);
        layer.Stamp(icon, cell.col * 20 + 1, cell.row * 20 + 1);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::Formations() {
    std::vector<Cell> cells = CellsOrDefault(tables_.formations, 13, 13);
    for (Cell& cell : cells) cell.row = 0;
    Layer layer(std::max(1040, SheetExtent(cells, false, 13) * 80), 80);
    for (const Cell& cell : cells) {
        const int x0 = cell.col * 80;
        const FormationLook look = FormationLookOf(cell.name, cell.id - 1);
        // A banner at the back, then the figures; everything stays in the top 50 rows.
        const double fx = x0 + 40, fy = 6;
        layer.Fill(Stroke(fx, fy, fx, fy + 40, 1.6), kRim);
        layer.Fill(Polygon({{fx + 1, fy}, {fx + 13, fy + 4}, {fx + 1, fy + 8}}), kWine);
        for (const auto& [u, v] : FormationPattern(look.pattern)) DrawFigure(layer, look.figure, x0 + 8 + u * 64, 9 + v * 34);
        if (look.leader) {
            layer.Fill(Ellipse(fx, 27, 5.5, 5.5), kRim);
            layer.Fill(Ellipse(fx, 27, 4.5, 4.5), Vertical(kGoldLight, kGoldDark, 22.5, 9));
            layer.Fill(Polygon({{fx - 4, 22}, {fx - 4, 17}, {fx - 2, 19.5}, {fx, 16}, {fx + 2, 19.5}, {fx + 4, 17}, {fx + 4, 22}}), kGold);
        }
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

Surface ArtPainter::Terrain() {
    Layer layer(640, 80);
    std::vector<Cell> cells;
    for (const SheetCell& land : tables_.lands) cells.push_back({land.id, land.name, 0, land.col});
    if (cells.empty()) {
        for (int id = 1; id <= 8; ++id) cells.push_back({id, "", 0, id - 1});
    }
    for (const Cell& cell : cells) {
        if (cell.col < 0 || cell.col >= 8) continue;
        layer.Clip(cell.col * 80, 0, 80, 80);
        PaintLand(layer, cell.id, cell.col * 80, 0, 80, static_cast<uint32_t>(100 + cell.id));
        layer.Unclip();
    }
    return Flatten(layer, Finish::Opaque);
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

Surface ArtPainter::Background() {
    Layer layer(800, 600);
    const Noise noise(9);
    // Deep wine and walnut, with soft clouds of light; smooth, so it packs small and white text
    // reads on it everywhere.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        const double n = noise.Fractal(x * 0.0035, y * 0.0035, 2);
        const double ex = (x - 400) / 520, ey = (y - 280) / 420;
        const double glow = std::clamp(1 - (ex * ex + ey * ey), 0.0, 1.0);
        Color c = Mix(Rgb(38, 24, 32), Rgb(84, 48, 50), glow);
        c = Mix(c, Rgb(104, 72, 52), n * 0.5 * glow);
        return Color{std::round(c.r), std::round(c.g), std::round(c.b)};
    });
    // A faint damask of diamonds across the whole ground.
    for (int y = 20; y < 600; y += 40) {
        for (int x = ((y / 40) % 2) * 40 + 20; x < 800; x += 80) {
            layer.Fill(Polygon({{x, y - 6.0}, {x + 6.0, y}, {x, y + 6.0}, {x - 6.0, y}}), Rgb(140, 100, 66), 0.14);
        }
    }
    layer.Fill(Minus(Box(2, 2, 796, 596, 8), Box(5, 5, 790, 590, 6)), kGoldDark, 0.8);
    return Flatten(layer, Finish::Opaque);
}

Surface ArtPainter::Battlefield(bool sea) {
    Layer layer(400, 200);
    const Noise clouds(sea ? 31 : 32), ground(sea ? 33 : 34);
    const double horizon = sea ? 96 : 110;
    layer.Shade(0, 0, 400, 200, [&](double x, double y) {
        if (y < horizon) {
            Color sky = Mix(Rgb(120, 160, 210), Rgb(246, 214, 170), y / horizon);
            const double c = clouds.Fractal(x * 0.012, y * 0.03, 4);
            if (c > 0.52) sky = Mix(sky, Rgb(252, 244, 236), std::min(1.0, (c - 0.52) * 4));
            return sky;
        }
        const double t = (y - horizon) / (200 - horizon);
        const double n = ground.Fractal(x * 0.03, y * 0.08, 4);
        if (sea) {
            const double wave = std::sin(y * 0.9 + n * 8 + x * 0.02);
            Color c = Mix(Rgb(70, 130, 180), Rgb(24, 60, 110), t);
            c = Mix(c, Rgb(30, 70, 120), n * 0.4);
            if (wave > 0.9) c = Mix(c, Rgb(220, 236, 246), (wave - 0.9) * 6 * (1 - t * 0.5));
            return c;
        }
        Color c = Mix(Rgb(132, 168, 90), Rgb(84, 122, 56), t);
        return Mix(c, Rgb(170, 180, 100), (n - 0.5) * 0.8);
    });
    if (sea) {
        // A far headland and the glint of the sun.
        layer.Fill(Polygon({{0, horizon}, {0, horizon - 14}, {40, horizon - 20}, {90, horizon - 8}, {120, horizon}}), Rgb(96, 120, 130));
        layer.Fill(Ellipse(310, 40, 16, 16), Rgb(255, 244, 210), 0.9);
    } else {
        // Blue hills far away and a line of trees.
        const Noise hills(35);
        layer.Fill(Polygon([&] {
                       std::vector<std::pair<double, double>> p{{0, horizon}};
                       for (int x = 0; x <= 400; x += 8) p.emplace_back(x, horizon - 14 - 22 * hills.Fractal(x * 0.01, 0, 3));
                       p.emplace_back(400, horizon);
                       return p;
                   }()),
                   Rgb(120, 140, 160));
        for (int k = 0; k < 40; ++k) {
            const double x = k * 10.3 + 4;
            layer.Fill(Ellipse(x, horizon - 3, 7, 6), Rgb(60, 98, 58));
        }
        layer.Fill(Ellipse(320, 36, 14, 14), Rgb(255, 248, 220), 0.9);
    }
    return Flatten(layer, Finish::Opaque);
}

// ---------------------------------------------------------------------------------------------
// Monsters

Surface ArtPainter::Monster(int index, int width, int height) {
    Layer layer(width, height);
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
            emoji("🏹", w * 0.95 - h * 0.5, 0, h * 0.5, h * 0.5, std::nullopt, 0, true);
            break;
        case 1: emoji("🧚", 0, 0, w, h, Rgb(150, 230, 190), 0.35, false); break;       // シルフ
        case 2: {                                                                      // スライム
            const double cx = w / 2.0;
            layer.Fill(Union({Ellipse(cx, h * 0.66, w * 0.48, h * 0.34), Ellipse(cx, h * 0.42, w * 0.28, h * 0.32),
                              Ellipse(cx + 1, h * 0.12, w * 0.07, h * 0.1)}),
                       [=](double x, double y) { return Mix(Rgb(140, 230, 200), Rgb(30, 120, 150), (y / h) * 0.8 + (x / w) * 0.2); });
            layer.Fill(Ellipse(cx - w * 0.17, h * 0.4, w * 0.07, h * 0.1), Rgb(236, 250, 250));
            layer.Fill(Ellipse(cx - 3, h * 0.58, 1.6, 2.4), kRim);
            layer.Fill(Ellipse(cx + 4, h * 0.58, 1.6, 2.4), kRim);
            layer.Outline(Rgb(20, 60, 70));
            break;
        }
        case 3: emoji("🧜‍♀️", 0, 0, w, h, std::nullopt, 0, false); break;             // セイレーン
        case 4: emoji("🧟", 0, 0, w, h, std::nullopt, 0, false); break;               // ゾンビ
        case 5:                                                                        // ナーガ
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
                emoji("🐍", k * w * 0.25, (k == 1 ? 0 : h * 0.12), w * 0.5, h * (k == 1 ? 1.0 : 0.88), Rgb(110, 70, 150), 0.8, true);
            }
            break;
        case 17: emoji("🦕", 0, 0, w, h, Rgb(40, 90, 80), 0.65, true); break;         // ミドガルズオルム
        case 18: emoji("🐉", 0, 0, w, h, Rgb(46, 40, 60), 1.0, true); break;          // 黒龍
        default: emoji("🐉", 0, 0, w, h, Rgb(210, 40, 30), 0.75, true); break;        // 赤龍
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

// ---------------------------------------------------------------------------------------------
// Controls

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

// ---------------------------------------------------------------------------------------------
// Panels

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

Surface ArtPainter::NextTurn() {
    // Each frame is laid over the scene behind the button, so the corners match it.
    const Surface back = Background();
    Layer layer(150, 240);
    for (int frame = 0; frame < 6; ++frame) {
        const int y0 = frame * 40;
        layer.Shade(0, y0, 150, 40, [&](double x, double y) {
            const platform::Pixel p = back.Get(600 + static_cast<int>(x), 300 + static_cast<int>(y) - y0);
            return Rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
        });
        const double glow = frame / 5.0;
        Plate(layer, 1.5, y0 + 2.5, 147, 35, 10, Mix(Rgb(140, 52, 62), Rgb(214, 110, 80), glow),
              Mix(kWineDark, Rgb(120, 46, 40), glow), 2.5);
        if (frame > 0) layer.Fill(Box(6, y0 + 6, 138, 6, 3), Rgb(255, 240, 200), 0.12 + 0.1 * glow);
        DrawEmbossedText(layer, Gothic(17, true), "次のターン", {14, y0, 110, 40}, tf::kCenter | tf::kVCenter | tf::kSingleLine,
                         Mix(kParchment, Rgb(255, 255, 235), glow), kRim);
        // An arrow that moves on as the button wakes.
        const double ax = 124 + frame * 1.2;
        layer.Fill(Polygon({{ax, y0 + 12.0}, {ax + 11, y0 + 20.0}, {ax, y0 + 28.0}}), Mix(kGold, kGoldLight, glow));
    }
    return Flatten(layer, Finish::Opaque);
}

// ---------------------------------------------------------------------------------------------

std::vector<Surface> ArtPainter::Pictures() {
    std::vector<Surface> pictures;
    pictures.push_back(Menu(true));
    pictures.push_back(Menu(false));
    pictures.push_back(TechTiles());
    pictures.push_back(Buildings());
    pictures.push_back(Resources());
    pictures.push_back(Goods());
    pictures.push_back(Formations());
    pictures.push_back(Terrain());
    pictures.push_back(Background());
    pictures.push_back(Battlefield(true));
    pictures.push_back(Battlefield(false));
    // The monsters at the sizes the battle screen expects.
    static constexpr std::array<std::array<int, 2>, 20> kMonsterSizes = {{{128, 77}, {104, 88}, {32, 32}, {128, 78}, {40, 64},
                                                                          {88, 64}, {88, 56}, {128, 126}, {120, 80}, {128, 104},
                                                                          {96, 88}, {104, 128}, {80, 80}, {160, 88}, {128, 96},
                                                                          {80, 104}, {128, 88}, {176, 80}, {132, 80}, {136, 96}}};
    for (std::size_t n = 0; n < kMonsterSizes.size(); ++n) {
        pictures.push_back(Monster(static_cast<int>(n), kMonsterSizes[n][0], kMonsterSizes[n][1]));
    }
    pictures.push_back(ScrollThumb());
    pictures.push_back(Slider());
    pictures.push_back(Check());
    pictures.push_back(Minimap(3));
    pictures.push_back(Minimap(2));
    pictures.push_back(Minimap(1));
    pictures.push_back(ResearchBar(0));
    pictures.push_back(ResearchBar(1));
    pictures.push_back(ResearchBar(2));
    {
        Layer kingdom(250, 230);
        WoodFrame(kingdom, {0, 0, 250, 230}, {7, 30, 236, 193}, 250 * 7 + 230);
        DrawEmbossedText(kingdom, Mincho(17, true), "王国", {0, 6, 250, 22}, tf::kCenter | tf::kSingleLine, kGoldLight, kRim);
        pictures.push_back(Flatten(kingdom, Finish::WhiteKeyed));
    }
    pictures.push_back(AreaPlate());
    pictures.push_back(PanelGlow(250, 230, 30));
    pictures.push_back(SubMenu(false));
    pictures.push_back(SubMenu(true));
    pictures.push_back(PanelGlow(250, 310, 30));
    pictures.push_back(AdventurerFrame());
    pictures.push_back(MapFrame());
    pictures.push_back(PriceFrame());
    pictures.push_back(PriceMarks());
    pictures.push_back(PanelFrame(250, 100, 7));
    pictures.push_back(AreaFrame());
    pictures.push_back(PanelGlow(250, 100, 7));
    pictures.push_back(NextTurn());
    pictures.push_back(TechBackground());

    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const SealedCells cells = SealedCellsOf(static_cast<int>(n) + 1);
        if (cells.width > 0) SealHoles(pictures[n], cells.width, cells.height);
        if (cells.width < 0) SealHoles(pictures[n], pictures[n].Width(), pictures[n].Height());
    }
    return pictures;
}

// ---------------------------------------------------------------------------------------------
// The title

Surface ArtPainter::Title() {
    Layer layer(800, 600);
    const Noise clouds(301), land(302);
    // Evening sky over the kingdom: deep blue above, amber at the horizon.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        const double t = std::clamp(y / 380, 0.0, 1.0);
        Color sky = t < 0.6 ? Mix(Rgb(22, 24, 58), Rgb(110, 60, 96), t / 0.6) : Mix(Rgb(110, 60, 96), Rgb(246, 170, 96), (t - 0.6) / 0.4);
        const double c = clouds.Fractal(x * 0.006, y * 0.02, 5);
        if (c > 0.5 && y < 360) sky = Mix(sky, Mix(Rgb(250, 190, 140), Rgb(120, 80, 120), y / 360), std::min(0.7, (c - 0.5) * 2.5));
        return sky;
    });
    Scatter stars(303);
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
        std::vector<double> top(801);
        for (int x = 0; x <= 800; ++x) top[static_cast<std::size_t>(x)] = base - height * n.Fractal(x * scale, seed * 0.1, 4);
        // Column by column, the ridge line antialiased by its fraction within the pixel.
        for (int x = 0; x < 800; ++x) {
            const double edge = (top[static_cast<std::size_t>(x)] + top[static_cast<std::size_t>(x) + 1]) / 2;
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
    for (const auto& [x, w, h] : {std::tuple{462.0, 26.0, 130.0}, {522.0, 36.0, 170.0}, {592.0, 26.0, 120.0}, {497.0, 20.0, 110.0}}) {
        const double cx = x + kShift;
        layer.Fill(Box(cx, 430 - h, w, h), castle);
        layer.Fill(Polygon({{cx - 5, 430 - h}, {cx + w / 2, 430 - h - w * 1.3}, {cx + w + 5, 430 - h}}), castle);
        layer.Fill(Box(cx + w / 2 - 2, 430 - h + 18, 4, 8, 2), Rgb(255, 200, 110), 0.9);
    }
    layer.Fill(Stroke(540 + kShift, 213, 540 + kShift, 183, 1.5), castle);
    layer.Fill(Polygon({{541 + kShift, 183}, {556 + kShift, 188}, {541 + kShift, 193}}), Rgb(170, 40, 50));
    ridge(470, 50, 0.004, 13, Rgb(34, 40, 44));
    // The ground in front: dark, calm behind the two buttons and the progress bar.
    layer.Shade(0, 470, 800, 130, [&](double x, double y) {
        const double n = land.Fractal(x * 0.01, y * 0.03, 4);
        return Mix(Mix(Rgb(34, 40, 44), Rgb(16, 16, 22), (y - 470) / 130), Rgb(50, 56, 50), (n - 0.5) * 0.5);
    });
    // A soft shade behind the two buttons, so their words read on any sky.
    layer.Shade(0, 0, 800, 600, [&](double x, double y) {
        const Rgba& p = layer.At(static_cast<int>(x), static_cast<int>(y));
        const double dx = (x - 400) / 150, dy = (y - 437) / 70;
        const double shade = 0.4 * std::clamp(1 - (dx * dx + dy * dy), 0.0, 1.0);
        return Scale({p.r, p.g, p.b}, 1 - shade);
    });
    // The name of the game.
    platform::Font& title = Mincho(110, true);
    const Rect title_box{0, 70, 800, 130};
    platform::Rect shadow = title_box;
    for (const auto& [dx, dy] : {std::pair{3, 4}, {-2, 2}, {2, -2}, {-2, -2}, {2, 2}}) {
        shadow.x = title_box.x + dx;
        shadow.y = title_box.y + dy;
        DrawLayerText(layer, title, "ルヴォ", shadow, tf::kCenter | tf::kSingleLine, Rgb(30, 14, 20), 0.9);
    }
    Layer gold(800, 600);
    DrawLayerText(gold, title, "ルヴォ", title_box, tf::kCenter | tf::kSingleLine, Rgb(255, 255, 255));
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            Rgba& p = gold.At(x, y);
            if (p.a <= 0) continue;
            const Color c = Mix(kGoldLight, Rgb(190, 120, 40), std::clamp((y - 90.0) / 100, 0.0, 1.0));
            p.r = static_cast<float>(c.r) * p.a;
            p.g = static_cast<float>(c.g) * p.a;
            p.b = static_cast<float>(c.b) * p.a;
        }
    }
    layer.Stamp(gold, 0, 0);
    layer.Fill(Stroke(250, 216, 382, 216, 1.5), kGold);
    layer.Fill(Stroke(418, 216, 550, 216, 1.5), kGold);
    Layer lily = icons_.Symbol("⚜", 26, kGoldLight);
    lily.Outline(Rgb(30, 14, 20), 0.8);
    layer.Stamp(lily, 387, 203);
    DrawEmbossedText(layer, Mincho(26, true), "体験版", {0, 230, 800, 34}, tf::kCenter | tf::kSingleLine, kParchment, Rgb(30, 14, 20));
    return Flatten(layer, Finish::Opaque);
}

}  // namespace ruvo::art
