// The menus: the main menu bar, the sub-menu plates and the next-turn button, their words
// fitted to each plate.

#include "tools/art_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/text_layout.h"
#include "tools/art_style.h"

namespace ruvo::art {

namespace {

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

}  // namespace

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

}  // namespace ruvo::art
