// The sheets of icons the screens cut cells from: buildings, resources, goods, formations and
// the lands, each cell placed by the tables.

#include "tools/art_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "tools/art_style.h"

namespace ruvo::art {

namespace {

// An emoji for a name, by the first keyword it contains; the fallback when none matches.
std::string PickIcon(std::string_view name, const std::vector<std::pair<std::string_view, std::string_view>>& words,
                     std::string_view fallback) {
    // The keywords are tried in vector order and the first one found inside the name decides the
    // icon.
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
// Buildings indexes this by id modulo 8; id 10, for example, gives index 2, 🏘️.
constexpr std::array<std::string_view, 8> kBuildingFallback = {"🏠", "🏡", "🏘️", "🏛️", "🏰", "⛪", "🏪", "🏭"};

// Order matters here. ミスリル武 precedes ミスリル, so mithril weapons get a blade. 葡萄酒 precedes 葡萄, and 鉱石
// comes first, so any ore name gets the rock; 金鉱石, for instance, is 🪨 before 金 is ever tried.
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
    // The colour the whole emoji is tinted toward.
    Color tint;
    // The colour of the ore's flecks or glints.
    Color mark;
    // When true, OreMarks draws two star glints instead of three round flecks.
    bool glints = false;
};

// Mithril is checked first. Iron, copper and silver also match by id 2, 3 and 4 when the name is
// empty, as in the generic cells of CellsOrDefault. Gold matches only 金鉱, so other gold names such
// as 金細工 return no look and stay untinted.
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
    // An eight-point star whose waist points lie 28% of the reach from the centre along both axes.
    const auto star = [&](double reach) {
        const double waist = reach * 0.28;
        return Polygon({{cx, cy - reach}, {cx + waist, cy - waist}, {cx + reach, cy}, {cx + waist, cy + waist},
                        {cx, cy + reach}, {cx - waist, cy + waist}, {cx - reach, cy}, {cx - waist, cy - waist}});
    };
    // The rim star is 1 px larger and laid on first at 0.8, so the coloured star leaves a dark
    // outline.
    layer.Fill(star(r + 1), kRim, 0.8);
    layer.Fill(star(r), color);
}

void OreMarks(Layer& icon, const MetalLook& metal, int size) {
    const double s = size;
    if (metal.glints) {
        // At size 16, the glints sit at (5.76, 6.72) with reach 3.52 and at (10.56, 10.56) with
        // reach 2.24.
        Glint(icon, s * 0.36, s * 0.42, s * 0.22, metal.mark);
        Glint(icon, s * 0.66, s * 0.66, s * 0.14, metal.mark);
        return;
    }
    // Three flecks, each a dark disc of radius 0.1s under a coloured disc of 0.07s; at 16 px these
    // are 1.6 and 1.12.
    for (const auto& [u, v] : {std::pair{0.34, 0.44}, {0.62, 0.5}, {0.47, 0.72}}) {
        icon.Fill(Ellipse(s * u, s * v, s * 0.1, s * 0.1), kRim, 0.7);
        icon.Fill(Ellipse(s * u, s * v, s * 0.07, s * 0.07), metal.mark);
    }
}

// Clay is no rock: a soft, rounded lump with a thumb's dent in it.
Layer ClayLump(int size) {
    const double s = size;
    Layer lump(size, size);
    // A wide low ellipse and a higher, rounder one merge into one soft lump.
    const Shape body = Union({Ellipse(s * 0.5, s * 0.68, s * 0.44, s * 0.25), Ellipse(s * 0.46, s * 0.5, s * 0.3, s * 0.27)});
    // The vertical gradient starts at 0.25s and spans 0.7s, so the top of the lump is light and
    // the bottom dark.
    lump.Fill(body, Vertical(Rgb(214, 168, 112), Rgb(132, 88, 50), s * 0.25, s * 0.7));
    lump.Fill(Ellipse(s * 0.5, s * 0.44, s * 0.12, s * 0.07), Rgb(116, 76, 42), 0.8);
    lump.Fill(Ellipse(s * 0.36, s * 0.36, s * 0.08, s * 0.05), Rgb(250, 226, 180), 0.7);
    lump.Outline(kRim, 0.9);
    return lump;
}

// Builds one goods or material icon at the given size. A fallback emoji is picked by id, the
// keyword match is applied, and a metal look is added where MetalLookOf gives one.
Layer GoodsIcon(IconFonts& icons, std::string_view name, int id, int size) {
    // Clay is tested before any keyword, so 粘土 never reaches the rock emoji.
    if (Contains(name, "粘土")) return ClayLump(size);
    // (id - 1 + 25) % 25 maps id 1 to index 0 and id 25 to index 24, wraps id 26 back to 0, and
    // sends id 0 to 24.
    const std::string_view fallback = kGoodsFallback[static_cast<std::size_t>((id - 1 + 25) % 25)];
    const std::string emoji = PickIcon(name, kGoodsIcons, fallback);
    Layer icon = icons.Emoji(emoji, size);
    if (const auto metal = MetalLookOf(name, id)) {
        icon.Tint(metal->tint, 0.7);
        // Every metal good is tinted, but only goods that came out as the rock emoji get flecks or
        // glints; 銀細工, for example, is tinted silver on 🥈 with no marks.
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

// Table records are copied as they stand. Only when there are none are count generic cells made,
// with ids from 1, empty names, and a row-major layout: n = 7 with 5 columns gives id 8 at row 1,
// column 2.
std::vector<Cell> CellsOrDefault(const std::vector<SheetCell>& records, int count, int columns) {
    std::vector<Cell> cells;
    for (const SheetCell& r : records) cells.push_back({r.id, r.name, r.row, r.col});
    if (cells.empty()) {
        for (int n = 0; n < count; ++n) cells.push_back({n + 1, "", n / columns, n % columns});
    }
    return cells;
}

// Returns the larger of minimum and the highest row or column index plus one. Goods asks for at
// least 6 rows, so its 25 default cells in 5 columns still give a 100 × 120 sheet.
int SheetExtent(const std::vector<Cell>& cells, bool rows, int minimum) {
    int extent = minimum;
    for (const Cell& c : cells) extent = std::max(extent, (rows ? c.row : c.col) + 1);
    return extent;
}

// Soldier figures for the formation sheet, as seen from above the field; front is up.
std::vector<std::pair<double, double>> FormationPattern(int pattern) {
    // Positions are fractions of a unit square, (u, v), with v = 0 at the front; the caller scales
    // them into the cell.
    std::vector<std::pair<double, double>> p;
    // Patterns wrap modulo 15, so case 14 falls to default. A negative pattern keeps its sign
    // under % and also lands in default.
    switch (pattern % 15) {
        case 0: {  // no formation: a loose crowd
            Scatter s(7);
            // Ten figures placed by a fixed-seed Scatter, so the crowd has the same shape on every
            // call.
            for (int n = 0; n < 10; ++n) p.emplace_back(s.Range(0.05, 0.95), s.Range(0.1, 0.9));
            break;
        }
        case 1:  // shield wall: two close ranks
            for (int n = 0; n < 8; ++n) p.emplace_back(0.06 + n * 0.125, 0.3);
            for (int n = 0; n < 7; ++n) p.emplace_back(0.12 + n * 0.125, 0.7);
            break;
        case 2:  // assault wedge
            for (int r = 0; r < 4; ++r) {
                // Rows of 1, 2, 3 and 4 figures, each 0.26 further back, with the point of the
                // wedge at the front.
                for (int k = 0; k <= r; ++k) p.emplace_back(0.5 + (k - r / 2.0) * 0.2, 0.1 + r * 0.26);
            }
            break;
        case 3:  // crane wing: a V opening forward
            // Nine figures: the middle one at the back (v = 0.85) and the outermost, k = ±4,
            // forward at v = 0.13.
            for (int k = -4; k <= 4; ++k) p.emplace_back(0.5 + k * 0.11, 0.85 - std::abs(k) * 0.18);
            break;
        case 4:  // fish scales
            for (int r = 0; r < 3; ++r) {
                // Rows of 2, 3 and 4 figures, each row centred on u = 0.5.
                for (int k = 0; k <= r + 1; ++k) p.emplace_back(0.5 + (k - (r + 1) / 2.0) * 0.2, 0.15 + r * 0.35);
            }
            break;
        case 5:  // circle
            // A step of 0.628 is about a tenth of a full turn, so the ten figures go once around
            // an ellipse.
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
            // Angles run from 3.4 to 6.04 rad, where the sine is negative. The horns sit back at
            // about v = 0.66 on either side, and the middle bulges forward to v = 0.1 near 4.7
            // rad.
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
            // The arrow's tip is at v = 0.08, the barbs step back 0.14 per place, and the shaft of
            // three trails behind.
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
                // Ranks alternate 4, 5 and 4 figures; the middle rank is shifted 0.08 left while
                // the others sit 0.02 right.
                for (int k = 0; k < 4 + r % 2; ++k) p.emplace_back(0.14 + k * 0.2 + (r % 2 ? -0.08 : 0.02), 0.12 + r * 0.36);
            }
            break;
    }
    return p;
}

// How a formation is drawn: the arrangement and the kind of figure that stands in it.
enum class Figure { Soldier, Shield, Spear, Archer, Rider, Boat };
struct FormationLook {
    // An index into FormationPattern.
    int pattern;
    Figure figure;
    // When set, Formations draws a crown and disc at the banner.
    bool leader;  // a crowned commander in the middle
};

// Returns the look of the first keyword found in the name. With no match, it returns pattern index
// with plain soldiers; the caller passes id - 1.
FormationLook FormationLookOf(std::string_view name, int index) {
    // The list is rebuilt on each call. Order decides names with several keywords: one holding
    // both 防 and 槍 gets the shield wall, since 防 comes first.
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
    // Shields, riders and boats are drawn in full and return early. Soldiers, spearmen and archers
    // share the body drawn below the switch.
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
    // Archers wear green, every other foot figure red.
    const Color tunic = figure == Figure::Archer ? Rgb(70, 150, 80) : Rgb(200, 60, 54);
    layer.Fill(Ellipse(x, y + 1.5, 5, 4), kRim);
    layer.Fill(Ellipse(x, y + 1.5, 4, 3), Vertical(tunic, Scale(tunic, 0.55), y - 1.5, 6));
    layer.Fill(Ellipse(x, y - 1, 3, 3), kRim);
    layer.Fill(Ellipse(x, y - 1, 2.2, 2.2), Vertical(Rgb(230, 232, 240), Rgb(140, 146, 160), y - 3, 4.4));
    // The spear is a 10 px vertical shaft on the figure's right side.
    if (figure == Figure::Spear) layer.Fill(Stroke(x + 3.5, y + 3, x + 3.5, y - 7, 1), Rgb(90, 70, 50));
    // An ellipse minus the same ellipse shifted 1.5 px down leaves a thin upper arc: the bow.
    if (figure == Figure::Archer) layer.Fill(Minus(Ellipse(x, y - 2, 5, 5), Ellipse(x, y - 0.5, 5, 5)), Rgb(120, 80, 40));
}

// The eight lands, by land ID: plain, meadow, hill, marsh, forest, sands, sea, mountain.
void PaintLand(Layer& layer, int land, int x0, int y0, int size, uint32_t seed) {
    // Three generators seeded from seed, seed + 1 and seed + 2. Terrain passes 100 + id, so each
    // land gets its own noise.
    const Noise noise(seed), fine(seed + 1);
    Scatter scatter(seed + 2);
    // Blends a toward b by fractal noise at the given scale, then scales the brightness by 0.92 +
    // 0.16 times a fine noise sample.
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
                // Blades are kept 4 px inside the tile edges.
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
                // Three mounds near x = 16, 40 and 64 (each ±4), alternating between y = 28 and y
                // = 56. Each gets an offset shadow ellipse before its lit body.
                const double cx = x0 + 16 + k * 24 + scatter.Range(-4, 4), cy = y0 + 28 + (k % 2) * 28;
                layer.Fill(Ellipse(cx + 3, cy + 4, 18, 11), Rgb(96, 110, 58), 0.8);
                layer.Fill(Ellipse(cx, cy, 17, 10), [=](double x, double y) {
                    // The value is 0.5 at the mound's centre. It falls toward the light colour up
                    // and to the left: a point 12 px left of the centre gives 0.
                    return Mix(Rgb(190, 190, 108), Rgb(120, 134, 70), std::clamp(((x - cx) + (y - cy) * 1.5) / 24 + 0.5, 0.0, 1.0));
                });
            }
            break;
        case 4:  // marsh: dark pools among reeds
            ground(Rgb(92, 108, 64), Rgb(118, 124, 74), 0.08);
            // A second noise sample, offset by 30, places the pools apart from the ground pattern.
            // Pools appear above 0.55 and brighten by (n - 0.55) * 4.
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
                // A 4 × 4 grid with 21 px spacing starting 8 px in, each crown jittered by ±4. For
                // k = 5, that is column 1, row 1, near (29, 29) in the tile.
                const double x = x0 + 8 + (k % 4) * 21 + scatter.Range(-4, 4), y = y0 + 8 + (k / 4) * 21 + scatter.Range(-4, 4);
                const double r = scatter.Range(8, 11);
                // Each crown's shadow is offset by (2, 3) and drawn first, so the crown covers
                // most of it.
                layer.Fill(Ellipse(x + 2, y + 3, r, r * 0.9), Rgb(30, 54, 30), 0.8);
                layer.Fill(Ellipse(x, y, r, r), [=](double px, double py) {
                    return Mix(Rgb(110, 158, 76), Rgb(40, 84, 40), std::clamp(((px - x) + (py - y)) / (2 * r) + 0.5, 0.0, 1.0));
                });
            }
            break;
        }
        case 6:  // sands: ripples of dunes
            layer.Shade(x0, y0, size, size, [&](double x, double y) {
                // The ripples are horizontal bands from a sine of y, bent sideways by the noise
                // term.
                const double ripple = 0.5 + 0.5 * std::sin(y * 0.45 + 3 * noise.Fractal(x * 0.05, y * 0.05, 3) * 6.28);
                return Mix(Rgb(226, 198, 136), Rgb(240, 220, 164), ripple * 0.6 + 0.4 * fine.At(x * 0.4, y * 0.4));
            });
            break;
        case 7:  // sea: deep water with glints
            layer.Shade(x0, y0, size, size, [&](double x, double y) {
                const double n = noise.Fractal(x * 0.05, y * 0.05, 4);
                const double wave = std::sin(y * 0.6 + n * 9);
                Color c = Mix(Rgb(34, 86, 150), Rgb(60, 130, 182), n);
                // Glints appear only where the sine passes 0.93, at a blend of at most (1 - 0.93)
                // * 10 = 0.7.
                if (wave > 0.93) c = Mix(c, Rgb(200, 230, 246), (wave - 0.93) * 10);
                return c;
            });
            break;
        default: {  // mountain: rocky peaks with snow
            ground(Rgb(120, 110, 96), Rgb(146, 136, 118), 0.07);
            // Each triple is an x offset, a base y and a height. The apex sits 16 px above base -
            // height: for the first, 70 - 30 - 16 = 24. Later peaks are drawn over earlier ones.
            const std::array<std::array<double, 3>, 3> peaks = {{{22, 70, 30}, {54, 74, 38}, {40, 76, 24}}};
            for (const auto& [px, base, h] : peaks) {
                const double x = x0 + px, yb = y0 + base, top = yb - h - 16;
                layer.Fill(Polygon({{x - 20, yb}, {x, top}, {x + 20, yb}}), Rgb(92, 84, 76));
                // The right flank of each peak is overdrawn darker, so the peaks look lit from the
                // left.
                layer.Fill(Polygon({{x, top}, {x + 20, yb}, {x + 4, yb}}), Rgb(70, 62, 58));
                // A jagged snow cap hangs from the apex, about 10 px deep.
                layer.Fill(Polygon({{x - 6.5, top + 10}, {x, top}, {x + 6.5, top + 10}, {x + 2, top + 8}, {x - 2, top + 11}}), Rgb(244, 244, 250));
            }
            break;
        }
    }
}

}  // namespace

// With no table records, 15 default cells in 5 columns give a 400 × 240 sheet of 80 px cells.
Surface ArtPainter::Buildings() {
    const std::vector<Cell> cells = CellsOrDefault(tables_.buildings, 15, 5);
    const int columns = SheetExtent(cells, false, 5), rows = SheetExtent(cells, true, 3);
    Layer layer(columns * 80, rows * 80);
    for (const Cell& cell : cells) {
        const std::string_view fallback = kBuildingFallback[static_cast<std::size_t>(cell.id) % kBuildingFallback.size()];
        // A 62 px emoji placed at (9, 10) inside its 80 px cell.
        Layer icon = icons_.EmojiIn(PickIcon(cell.name, kBuildingIcons, fallback), 62, 62);
        icon.Outline(kRim, 0.9);
        layer.Stamp(icon, cell.col * 80 + 9, cell.row * 80 + 10);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

// A single row 80 px high, at least 720 wide. Row numbers from the table are not used; every token
// is drawn at y = 64.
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
        // The 16 px icon is offset by 8 so it centres on the token.
        layer.Stamp(icon, static_cast<int>(cx) - 8, static_cast<int>(cy) - 8);
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

// Each 20 px cell holds a 17 px icon inset by 1 px.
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

// Every row is forced to 0, so the formations lie in one strip at least 1040 px wide, room for 13
// cells of 80 px.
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
        // u spans 64 px from 8 px into the cell and v spans 34 px from y = 9; u = v = 0.5 lands at
        // (x0 + 40, 26), on the banner pole.
        for (const auto& [u, v] : FormationPattern(look.pattern)) DrawFigure(layer, look.figure, x0 + 8 + u * 64, 9 + v * 34);
        // The crown sits at y = 16 to 22, above a gold disc centred at y = 27.
        if (look.leader) {
            layer.Fill(Ellipse(fx, 27, 5.5, 5.5), kRim);
            layer.Fill(Ellipse(fx, 27, 4.5, 4.5), Vertical(kGoldLight, kGoldDark, 22.5, 9));
            layer.Fill(Polygon({{fx - 4, 22}, {fx - 4, 17}, {fx - 2, 19.5}, {fx, 16}, {fx + 2, 19.5}, {fx + 4, 17}, {fx + 4, 22}}), kGold);
        }
    }
    return Flatten(layer, Finish::WhiteKeyed);
}

// A fixed 640 × 80 strip of eight 80 px tiles. Each tile's look comes from the land id, and its
// place from the column.
Surface ArtPainter::Terrain() {
    Layer layer(640, 80);
    std::vector<Cell> cells;
    for (const SheetCell& land : tables_.lands) cells.push_back({land.id, land.name, 0, land.col});
    if (cells.empty()) {
        for (int id = 1; id <= 8; ++id) cells.push_back({id, "", 0, id - 1});
    }
    for (const Cell& cell : cells) {
        // Columns outside 0 to 7 have no tile on this canvas, so they are skipped.
        if (cell.col < 0 || cell.col >= 8) continue;
        // The clip keeps strokes that reach past a tile out of its neighbours; a hill mound at x0
        // + 12 with radius 18, for example, reaches 6 px left of its own tile.
        layer.Clip(cell.col * 80, 0, 80, 80);
        // PaintLand switches on the id, so any id other than 1 to 7 draws a mountain.
        PaintLand(layer, cell.id, cell.col * 80, 0, 80, static_cast<uint32_t>(100 + cell.id));
        layer.Unclip();
    }
    return Flatten(layer, Finish::Opaque);
}

}  // namespace ruvo::art
