// make_contact_sheet GAME_FOLDER TABLE_FOLDER OUTPUT.png
// One picture of every picture in the built archives, each under its name, and the title picture,
// for looking the art over. Reads the archives as the game does (bytes 4 to 7 restored per entry).
// Two previews follow: the main screen and the technology tree put together from the pictures at
// the places the screens use, so the pieces can be judged together.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/picture_bytes.h"
#include "platform/font_library.h"
#include "platform/surface.h"
#include "platform/text_layout.h"
#include "tools/art_tables.h"
#include "tools/tool_files.h"

namespace {

using ruvo::platform::Surface;

// Drawn transparently: white pixels of the picture leave the scene as it is.
void Masked(Surface& scene, const Surface& picture, int x, int y, int sx = 0, int sy = 0, int w = -1, int h = -1) {
    // A negative w or h means the whole picture. sx and sy pick where in the picture to start, so
    // one cell can be taken from a sheet (for example 20 x 20 at col * 20, row * 20).
    if (w < 0) w = picture.Width();
    if (h < 0) h = picture.Height();
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const auto p = picture.Get(sx + col, sy + row);
            if (p != ruvo::platform::kWhitePixel) scene.Set(x + col, y + row, p);
        }
    }
}

// A panel as the main screen builds it: the scene darkened by half, the OR layer, the frame.
void Panel(Surface& scene, const Surface& frame, const Surface& glow, int x, int y) {
    // Runs over the frame's size and reads glow at the same offsets, so glow must be at least as
    // large as frame.
    for (int row = 0; row < frame.Height(); ++row) {
        for (int col = 0; col < frame.Width(); ++col) {
            const auto p = scene.Get(x + col, y + row);
            // Shifting right halves every channel, and the mask clears the bit each channel
            // receives from its neighbour: 0xC08040 becomes 0x604020. The glow is then OR-ed in,
            // so it can only brighten.
            const auto dark = ((p >> 1) & 0x7F7F7F) | glow.Get(col, row);
            scene.Set(x + col, y + row, dark);
        }
    }
    // The frame goes over last; where it is white, the darkened and lit scene stays visible.
    Masked(scene, frame, x, y);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ruvo;
    if (argc != 4) {
        std::cerr << "usage: make_contact_sheet GAME_FOLDER TABLE_FOLDER OUTPUT.png\n";
        return 1;
    }
    try {
        const std::string game = argv[1];
        std::vector<uint8_t> archive = tools::ReadWholeFile(game + "/" + std::string(kImageArchive));
        std::vector<uint8_t> title_bytes = tools::ReadWholeFile(game + "/" + std::string(kTitlePicture));
        struct Named {
            std::string name;
            std::unique_ptr<platform::Surface> picture;
        };
        std::vector<Named> pictures;
        for (const ImageEntry& entry : kImageEntries) {
            // The byte range is inclusive, as the title call shows with 0 to size - 1. A picture
            // that fails to load stops the whole run.
            auto picture = LoadPictureFromBytes(archive, entry.first_byte, entry.last_byte, true);
            if (!picture) throw tools::PackError(std::string(entry.name) + " does not decode");
            pictures.push_back({std::string(entry.name), std::move(picture)});
        }
        auto title = LoadPictureFromBytes(title_bytes, 0, static_cast<int32_t>(title_bytes.size()) - 1, true);
        if (!title) throw tools::PackError("the title picture does not decode");
        // The order is all archive entries in table order, then the title, then the two previews;
        // the labels number only the first kImageEntries.size() of them.
        pictures.push_back({"title.yrt", std::move(title)});

        platform::FontLibrary preview_fonts(platform::FaceTable::Standard());
        // A linear search by name that returns the first match and throws when none matches. The
        // reference points at the Surface the unique_ptr owns, so it stays valid when pictures
        // grows.
        const auto picture = [&](std::string_view name) -> const Surface& {
            for (const Named& n : pictures) {
                if (n.name == name) return *n.picture;
            }
            throw tools::PackError(std::string(name) + ": no such picture");
        };
        // Draws single-line text by default, in "MS UI Gothic" at the given size.
        const auto text = [&](Surface& scene, std::string_view words, platform::Rect box, int size, platform::Pixel color,
                              uint32_t format = platform::text_format::kSingleLine) {
            platform::DrawText(scene, preview_fonts.Get({"MS UI Gothic", size, false}), words, box, format, color, true);
        };
        const art::ArtTables tables = art::ReadArtTables(argv[2]);
        {
            auto scene = std::make_unique<Surface>(800, 600);
            platform::BitBlt(*scene, 0, 0, 800, 600, picture("背景"), 0, 0);
            Panel(*scene, picture("王国情報"), picture("王国情報背景"), 10, 10);
            Panel(*scene, picture("冒険者情報"), picture("冒険者情報背景"), 10, 280);
            text(*scene, "1年 4月 2週", {10, 45, 220, 20}, 21, 0xFFFFFF, platform::text_format::kRight);
            text(*scene, "人口", {65, 70, 80, 20}, 16, 0xFFFFFF);
            text(*scene, "1,250人", {150, 70, 80, 20}, 16, 0xFFFFFF, platform::text_format::kRight);
            text(*scene, "名前", {20, 320, 80, 20}, 16, 0xFFFFFF);
            Masked(*scene, picture("価格情報"), 284, 390);
            for (const art::SheetCell& good : tables.goods) {
                // Each good's place follows from its sheet cell: col 1, row 2 gives ox 392 and oy
                // 485. Its icon is the same cell of 商品一覧.
                const int ox = 287 + 5 + 100 * good.col, oy = 420 + 5 + 30 * good.row;
                Masked(*scene, picture("商品一覧"), ox, oy, good.col * 20, good.row * 20, 20, 20);
                text(*scene, "120", {ox + 20, oy, 40, 20}, 16, 0xFFFFFF, platform::text_format::kRight | platform::text_format::kSingleLine);
                // The 20-wide cell of 価格 starting at y 10 cycles with id % 3. The next line draws
                // the sheet's top 80 x 3 strip under each good.
                Masked(*scene, picture("価格"), ox + 60, oy, 20 * (good.id % 3), 10, 20, 20);
                Masked(*scene, picture("価格"), ox, oy + 20, 0, 0, 80, 3);
            }
            // Cells n = 0..6 of メニュBase, 73 across and 33 down. n = 5 lands at (343, 293) and
            // takes source x 350.
            for (int n = 0; n < 7; ++n) Masked(*scene, picture("メニュBase"), 270 + (n % 4) * 73, 260 + (n / 4) * 33, n * 70, 0, 70, 30);
            // Only the top 150 x 40 of NextTurn is copied.
            platform::BitBlt(*scene, 600, 300, 150, 40, picture("NextTurn"), 0, 0);
            Masked(*scene, picture("地図情報"), 637, 10);
            platform::BitBlt(*scene, 640, 40, 150, 100, picture("ミニマップBase"), 0, 0);
            text(*scene, "リュシーレ平原", {647, 145, 130, 20}, 16, 0xFFFFFF,
                 platform::text_format::kCenter | platform::text_format::kVCenter | platform::text_format::kSingleLine);
            pictures.push_back({"preview: main screen", std::move(scene)});
        }
        {
            auto scene = std::make_unique<Surface>(800, 600);
            platform::BitBlt(*scene, 0, 0, 800, 600, picture("技術ツリー背景ライン入り"), 0, 0);
            for (std::size_t n = 0; n < tables.technologies.size(); ++n) {
                const art::TechTile& t = tables.technologies[n];
                // Picks a 25-pixel band of 技術ツリー用イメージ. A multiple of 5 wins first: n = 0 and n =
                // 35 give 75, n = 7 and n = 14 give 25, n = 12 gives 50, and everything else gives
                // 0. Only band 50 gets black text.
                const int look = n % 5 == 0 ? 75 : n % 7 == 0 ? 25 : n == 12 ? 50 : 0;
                platform::BitBlt(*scene, t.left, t.top, 120, 25, picture("技術ツリー用イメージ"), 0, look);
                text(*scene, t.name, {t.left, t.top, 120, 25}, 16, look == 50 ? 0 : 0xFFFFFF,
                     platform::text_format::kCenter | platform::text_format::kVCenter | platform::text_format::kSingleLine);
            }
            Masked(*scene, picture("エリア"), 5, 5);
            text(*scene, "技術ツリー", {5, 5, 200, 30}, 19, 0xFFFFFF,
                 platform::text_format::kCenter | platform::text_format::kVCenter | platform::text_format::kSingleLine);
            text(*scene, "右クリックで選択技術の解除", {640, 420, 140, 40}, 16, 0, platform::text_format::kWordBreak);
            text(*scene, "農業⇒剣術", {20, 560, 760, 40}, 16, platform::PixelFromColor(75 | 130 << 16), platform::text_format::kWordBreak);
            pictures.push_back({"preview: technology tree", std::move(scene)});
        }

        // Shelves left to right, a neutral grey ground so white (transparent) parts show; each
        // place at least as wide as its label, so no two labels run into each other.
        platform::FontLibrary fonts(platform::FaceTable::Standard());
        platform::Font& font = fonts.Get({"MS UI Gothic", 13, false});
        // The sheet width, the gap between places, and the height of the strip above each picture
        // that holds its label.
        constexpr int kWidth = 1700, kGap = 12, kLabel = 18;
        std::vector<std::string> labels;
        std::vector<platform::Rect> places;
        int x = kGap, y = kGap, shelf = 0;
        // Packs the places left to right in shelves. Each place is as wide as its picture or its
        // label, whichever is wider, and 18 pixels taller than the picture. When x + w + 12 would
        // pass 1700, the next shelf starts at y + shelf + 12, and shelf tracks the tallest place
        // so far on the current shelf.
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const platform::Surface& picture = *pictures[i].picture;
            labels.push_back((i < kImageEntries.size() ? std::to_string(i + 1) + " " : "") + pictures[i].name + " " +
                             std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
            const int label_width = platform::MeasureText(font, labels.back(), kWidth, platform::text_format::kSingleLine).width;
            const int w = std::max(picture.Width(), label_width), h = picture.Height() + kLabel;
            if (x + w + kGap > kWidth) {
                x = kGap;
                y += shelf + kGap;
                shelf = 0;
            }
            places.push_back({x, y, w, h});
            x += w + kGap;
            shelf = std::max(shelf, h);
        }
        // The height comes from the last shelf's top plus its tallest place and a gap.
        platform::Surface sheet(kWidth, y + shelf + kGap, 0x707078);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const platform::Rect& at = places[i];
            const platform::Surface& picture = *pictures[i].picture;
            // The label goes in the top 18 rows of the place and the picture at its own size
            // beneath, so a place wider than its picture leaves ground to the right.
            platform::DrawText(sheet, font, labels[i], {at.x, at.y, at.w, kLabel}, platform::text_format::kSingleLine, 0xFFFFFF, true);
            platform::BitBlt(sheet, at.x, at.y + kLabel, picture.Width(), picture.Height(), picture, 0, 0);
        }
        // SavePng reports failure by returning false, which becomes an error here.
        if (!platform::SavePng(sheet, argv[3])) throw tools::PackError(std::string(argv[3]) + ": cannot be written");
    } catch (const std::exception& error) {
        // Every error, from reading, decoding, a lookup or saving, ends the run with a message and
        // exit code 1.
        std::cerr << "make_contact_sheet: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
