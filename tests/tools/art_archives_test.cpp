// The archives the build makes, read back as the game reads them: every entry restored, decoded
// and measured, every byte range exact, the padding harmless.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "foundation/archive_layout.h"
#include "foundation/picture_bytes.h"
#include "platform/surface.h"
#include "tools/art_canvas.h"
#include "tools/art_tables.h"
#include "tools/tool_files.h"

namespace ruvo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadGameFile(std::string_view relative) {
    // RUVO_GAME_DIR is a build-time path; the archive names from archive_layout are joined to it.
    return tools::ReadWholeFile(std::string(RUVO_GAME_DIR) + "/" + std::string(relative));
}

// An entry cut out of its archive with bytes 4 to 7 restored.
Bytes Entry(const Bytes& archive, int32_t first, int32_t last) {
    // last is inclusive, hence the + 1; restoring at offset 0 undoes the change to bytes 4 to 7
    // that packing makes, so the entry reads as its original file.
    Bytes entry(archive.begin() + first, archive.begin() + last + 1);
    RestoreShiftedEntry(entry, 0);
    return entry;
}

// Big-endian, as PNG chunk lengths are stored: bytes 00 00 00 0D give 13.
uint32_t Big32(const Bytes& b, std::size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
// Little-endian, as BMP and WAV header fields are stored: bytes 0D 00 00 00 give 13.
uint32_t Little32(const Bytes& b, std::size_t at) {
    return b[at] | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// An empty tail (at equal to the size) counts as all zeros.
bool ZerosFrom(const Bytes& b, std::size_t at) { return std::all_of(b.begin() + static_cast<std::ptrdiff_t>(at), b.end(), [](uint8_t v) { return v == 0; }); }

// Where the picture file inside the entry ends: a PNG at the end of its IEND chunk, a BMP at the
// size its header gives. Everything after it must be zero.
std::size_t PictureEnd(const Bytes& e, const std::string& name) {
    // The eight-byte PNG signature; anything else is expected to be a BMP.
    static const Bytes kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::equal(kPng.begin(), kPng.end(), e.begin())) {
        std::size_t at = 8;
        // Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, so the next
        // chunk starts 12 + length bytes on; an IEND at offset k, with length 0, ends at k + 12.
        while (at + 12 <= e.size()) {
            const std::size_t length = Big32(e, at);
            const std::string type(e.begin() + static_cast<std::ptrdiff_t>(at) + 4, e.begin() + static_cast<std::ptrdiff_t>(at) + 8);
            at += 12 + length;
            if (type == "IEND") return at;
        }
        ADD_FAILURE() << name << ": PNG without IEND";
        // Returning the entry size leaves the following zero check nothing to test, so only this
        // failure is reported.
        return e.size();
    }
    EXPECT_TRUE(e[0] == 'B' && e[1] == 'M') << name << ": neither PNG nor BMP";
    // A BMP's file size sits in bytes 2 to 5 of its header.
    return Little32(e, 2);
}

struct Size {
    int w, h;
};

// The sizes the screens draw with. The building and goods sheets grow with their tables.
const std::map<std::string, Size, std::less<>> kSizes = {
    {"メニュMove", {490, 30}}, {"メニュBase", {490, 30}}, {"技術ツリー用イメージ", {120, 100}}, {"資源一覧", {720, 80}},
    {"陣形一覧", {1040, 80}}, {"地形一覧", {640, 80}}, {"背景", {800, 600}}, {"背景海", {400, 200}}, {"背景陸", {400, 200}},
    {"ケンタウロス", {128, 77}}, {"シルフ", {104, 88}}, {"スライム", {32, 32}}, {"セイレーン", {128, 78}}, {"ゾンビ", {40, 64}},
    {"ナーガ", {88, 64}}, {"ハーピー", {88, 56}}, {"ファントム", {128, 126}}, {"ワイバーン", {120, 80}}, {"ガルーダ", {128, 104}},
    {"グリフォン", {96, 88}}, {"ゴーレム", {104, 128}}, {"サイクロプス", {80, 80}}, {"シーサーペント", {160, 88}},
    {"ドラゴンロード", {128, 96}}, {"ドリアード", {80, 104}}, {"ヒュドラ", {128, 88}}, {"ミドガルズオルム", {176, 80}},
    {"黒龍", {132, 80}}, {"赤龍", {136, 96}}, {"スクロール", {20, 450}}, {"スライダー左右", {40, 20}}, {"チェック", {10, 20}},
    {"ミニマップMove", {150, 100}}, {"ミニマップMask", {150, 100}}, {"ミニマップBase", {150, 100}}, {"研究バーNow", {400, 30}},
    {"研究バーBase", {400, 30}}, {"研究バーNext", {400, 30}}, {"王国情報", {250, 230}}, {"エリア", {200, 30}},
    {"王国情報背景", {250, 230}}, {"サブメニュBase", {300, 125}}, {"サブメニュMove", {300, 125}}, {"冒険者情報背景", {250, 310}},
    {"冒険者情報", {250, 310}}, {"地図情報", {156, 160}}, {"価格情報", {506, 200}}, {"価格", {80, 30}}, {"タイル情報", {250, 100}},
    {"エリア情報", {700, 436}}, {"タイル情報背景", {250, 100}}, {"NextTurn", {150, 240}}, {"技術ツリー背景ライン入り", {800, 600}}};

// Reads the built image archive once for the whole suite and decodes every entry into pictures_,
// keyed by entry name. A picture that fails to decode is stored as null, and the test that checks
// decoding reports it; Picture dereferences the stored pointer without a check, and at() throws
// for a name not in the archive.
class BuiltArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        images_ = new Bytes(ReadGameFile(kImageArchive));
        for (const ImageEntry& e : kImageEntries) {
            Bytes entry = Entry(*images_, e.first_byte, e.last_byte);
            pictures_.emplace(std::string(e.name), platform::DecodePicture(entry, kMostPicturePixels));
        }
    }
    static void TearDownTestSuite() {
        // The surfaces are released before the archive bytes they were decoded from.
        pictures_.clear();
        delete images_;
        images_ = nullptr;
    }
    static const platform::Surface& Picture(const std::string& name) { return *pictures_.at(name); }

    static Bytes* images_;
    static std::map<std::string, std::unique_ptr<platform::Surface>> pictures_;
};
Bytes* BuiltArt::images_ = nullptr;
std::map<std::string, std::unique_ptr<platform::Surface>> BuiltArt::pictures_;

TEST_F(BuiltArt, EveryPictureFillsItsByteRangeExactlyAndDecodesAtItsSize) {
    // The archive must end exactly at the last entry's last byte.
    ASSERT_EQ(images_->size(), static_cast<std::size_t>(kImageEntries.back().last_byte) + 1);
    for (const ImageEntry& e : kImageEntries) {
        const std::string name(e.name);
        const Bytes entry = Entry(*images_, e.first_byte, e.last_byte);
        const std::size_t end = PictureEnd(entry, name);
        EXPECT_LE(end, entry.size()) << name;
        // std::min keeps the start in range when a BMP header gives a size larger than the entry.
        EXPECT_TRUE(ZerosFrom(entry, std::min(end, entry.size()))) << name << ": only zeros may follow the picture";
        ASSERT_NE(pictures_.at(name), nullptr) << name << " does not decode";
        const auto size = kSizes.find(name);
        // Names missing from kSizes, such as the two sheets that grow with their tables, get no
        // size check.
        if (size == kSizes.end()) continue;
        EXPECT_EQ(Picture(name).Width(), size->second.w) << name;
        EXPECT_EQ(Picture(name).Height(), size->second.h) << name;
    }
}

TEST_F(BuiltArt, TheSheetsHoldEveryCellTheTablesUse) {
    const art::ArtTables tables = art::ReadArtTables(RUVO_TABLE_DIR);
    // Each cell at (col, row) must fit whole within the sheet, and the sheet must be a whole
    // number of cells; a cell in column 4 of an 80-pixel grid needs a width of at least 400.
    const auto covers = [](const platform::Surface& sheet, const std::vector<art::SheetCell>& cells, int cell_w, int cell_h) {
        for (const art::SheetCell& c : cells) {
            if ((c.col + 1) * cell_w > sheet.Width() || (c.row + 1) * cell_h > sheet.Height()) return false;
        }
        return sheet.Width() % cell_w == 0 && sheet.Height() % cell_h == 0;
    };
    EXPECT_TRUE(covers(Picture("建物一覧"), tables.buildings, 80, 80));
    EXPECT_TRUE(covers(Picture("商品一覧"), tables.goods, 20, 20));
    EXPECT_TRUE(covers(Picture("資源一覧"), tables.materials, 80, 80));
    EXPECT_TRUE(covers(Picture("陣形一覧"), tables.formations, 80, 80));
    EXPECT_TRUE(covers(Picture("地形一覧"), tables.lands, 80, 80));
    // 400 and 100 are five columns of 80 and 20 pixels.
    EXPECT_GE(Picture("建物一覧").Width(), 400);
    EXPECT_GE(Picture("商品一覧").Width(), 100);
}

// A word is painted in every sub-menu cell that table 17 or the area screen uses, and in no
// other: an unused cell is the bare plate. Every word keeps clear of the plate's rim: the outer
// 4 columns and 2 rows of a cell are as bare as the unused plate's.
TEST_F(BuiltArt, TheSubMenuCellsCarryTheWordsOfTheMenuTable) {
    const art::ArtTables tables = art::ReadArtTables(RUVO_TABLE_DIR);
    // Pairs are (row, col); these three are used besides the cells of tables.menus.
    std::set<std::pair<int, int>> used = {{4, 0}, {1, 1}, {1, 2}};
    for (const art::MenuCell& cell : tables.menus) used.insert({cell.row, cell.col});
    // Compares two 50 x 25 cells pixel by pixel; cell (row 1, col 2) starts at x 100, y 25. With
    // rim_only the inner area, x 4 to 45 and y 2 to 22, is skipped, leaving the outer 4 columns
    // and 2 rows.
    const auto same = [](const platform::Surface& s, int r1, int c1, int r2, int c2, bool rim_only = false) {
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 50; ++x) {
                if (rim_only && x >= 4 && x < 46 && y >= 2 && y < 23) continue;
                if (s.Get(c1 * 50 + x, r1 * 25 + y) != s.Get(c2 * 50 + x, r2 * 25 + y)) return false;
            }
        }
        return true;
    };
    std::vector<std::pair<int, int>> empty;
    // The sheet is 6 cells of 50 across and 5 of 25 down, which is the 300 x 125 listed for both
    // sub-menu pictures.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            if (!used.contains({row, col})) empty.emplace_back(row, col);
        }
    }
    if (empty.empty()) GTEST_SKIP() << "the table fills every cell: no bare plate to compare with";
    // The first unused cell serves as the bare plate the others are compared with.
    const auto [er, ec] = empty.front();
    for (const char* sheet : {"サブメニュBase", "サブメニュMove"}) {
        const platform::Surface& menu = Picture(sheet);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 6; ++col) {
                // An unused cell must match the plate exactly, and a used one must differ
                // somewhere.
                EXPECT_EQ(same(menu, row, col, er, ec), !used.contains({row, col})) << sheet << " cell " << row << "," << col;
                EXPECT_TRUE(same(menu, row, col, er, ec, true)) << sheet << " cell " << row << "," << col << ": the word touches the rim";
            }
        }
    }
}

// The tree's lines, read off the background at the tiles of table 0: a line leaves every
// technology that another needs, an arrow reaches every technology that needs one, and no line
// runs where a tile will cover it (its visible pieces would join tiles that are not related).
TEST_F(BuiltArt, TheTreeLinesFollowTheTechnologyTable) {
    const art::ArtTables tables = art::ReadArtTables(RUVO_TABLE_DIR);
    const platform::Surface& tree = Picture("技術ツリー背景ライン入り");
    // A pixel counts as ink when its luma, with the 0.299 / 0.587 / 0.114 weights, is below 120:
    // white scores 255 and is not ink, black scores 0 and is.
    const auto ink = [&](int x, int y) {
        const platform::Pixel p = tree.Get(x, y);
        return 0.299 * (p >> 16 & 0xFF) + 0.587 * (p >> 8 & 0xFF) + 0.114 * (p & 0xFF) < 120;
    };
    std::map<int, const art::TechTile*> by_id;
    for (const art::TechTile& t : tables.technologies) by_id[t.id] = &t;
    // needed holds every id that some tile requires; entered_right holds tiles with a prerequisite
    // that is not at least one 128-pixel column to their left.
    std::set<int> needed, entered_right;
    for (const art::TechTile& t : tables.technologies) {
        bool earlier_column = false;
        for (const int need : {t.need1, t.need2}) {
            // A need of 0 means no prerequisite.
            if (need == 0) continue;
            ASSERT_TRUE(by_id.contains(need)) << t.name;
            needed.insert(need);
            // A prerequisite whose left edge is 128 or more pixels to the left lies in an earlier
            // column and arrives from the left; any other must enter at the tile's right edge,
            // sampled at (left + 121, top + 12).
            if (by_id[need]->left + 128 <= t.left) {
                earlier_column = true;
            } else {
                entered_right.insert(t.id);
                EXPECT_TRUE(ink(t.left + 121, t.top + 12)) << t.name << ": an arrow at its right edge";
            }
        }
        // Left of the first column lies the ruled border, not a line.
        if (t.left - 2 >= 17) {
            // A left-edge arrow must be present exactly when some prerequisite is in an earlier
            // column; a tile at left 19 is sampled at x 17 and checked, one at left 18 is not.
            EXPECT_EQ(ink(t.left - 2, t.top + 12), earlier_column) << t.name << ": an arrow at its left edge";
        }
    }
    for (const art::TechTile& t : tables.technologies) {
        if (needed.contains(t.id)) {
            EXPECT_TRUE(ink(t.left + 121, t.top + 12)) << t.name << ": a line leaves it";
        } else if (!entered_right.contains(t.id)) {
            // A tile that is neither needed nor entered from the right must have no ink at its
            // right-edge point.
            EXPECT_FALSE(ink(t.left + 121, t.top + 12)) << t.name << " is needed by nothing";
        }
        // Inside the ruled border of the picture, which the outer tiles may cover.
        int covered = 0;
        for (int y = t.top + 2; y < t.top + 23; ++y) {
            // Scans the tile's inside, x from left + 2 to left + 117 and y from top + 2 to top +
            // 22, clipped to x 17 to 782; a single ink pixel fails the tile.
            for (int x = std::max(t.left + 2, 17); x < std::min(t.left + 118, 783); ++x) covered += ink(x, y) ? 1 : 0;
        }
        EXPECT_EQ(covered, 0) << t.name << ": a line runs behind the tile";
    }
    // Each line can be followed by its ink: the two technologies one needs leave in different
    // inks, and a line arrives in the ink it left with.
    const auto leaving = [&](int id) { return tree.Get(by_id[id]->left + 121, by_id[id]->top + 12); };
    for (const art::TechTile& t : tables.technologies) {
        if (t.need1 != 0 && t.need2 != 0) {
            EXPECT_NE(leaving(t.need1), leaving(t.need2)) << t.name << ": its two lines share an ink";
        } else if (t.need1 != 0 && by_id[t.need1]->left + 128 <= t.left) {
            EXPECT_EQ(tree.Get(t.left - 2, t.top + 12), leaving(t.need1)) << t.name << ": its arrow is not in the ink of its line";
        }
    }
}

// True when every pure white pixel of the cell can be reached from the cell's border through
// pure white: nothing drawn has a transparent hole.
bool NoWhiteInsideShapes(const platform::Surface& s, int left, int top, int w, int h) {
    // WhiteAroundShapes gives one flag per pixel of the cell, row by row, so pixel (x, y) is at y
    // * w + x.
    const std::vector<uint8_t> around = art::WhiteAroundShapes(s, {left, top, w, h});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A pure white pixel with no flag is white that cannot be reached from the border, a
            // hole inside a shape.
            if (s.Get(left + x, top + y) == platform::kWhitePixel && !around[static_cast<std::size_t>(y * w + x)]) return false;
        }
    }
    return true;
}

bool HasDrawing(const platform::Surface& s, int left, int top, int w, int h) {
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) {
            // Any pixel that is not pure white counts as drawing.
            if (s.Get(x, y) != platform::kWhitePixel) return true;
        }
    }
    return false;
}

TEST_F(BuiltArt, MaskedShapesKeepPureWhiteOutsideOnly) {
    const art::ArtTables tables = art::ReadArtTables(RUVO_TABLE_DIR);
    struct Sample {
        const char* sheet;
        int x, y, w, h;
    };
    std::vector<Sample> samples = {{"陣形一覧", 0, 0, 80, 80}, {"陣形一覧", 480, 0, 80, 80}, {"陣形一覧", 960, 0, 80, 80},
                                   {"資源一覧", 0, 0, 80, 80}, {"資源一覧", 640, 0, 80, 80}, {"スライダー左右", 0, 0, 20, 20},
                                   {"チェック", 0, 10, 10, 10}};
    // Every 7th building cell and every 4th goods cell are sampled rather than all of them.
    for (std::size_t n = 0; n < tables.buildings.size(); n += 7) {
        samples.push_back({"建物一覧", tables.buildings[n].col * 80, tables.buildings[n].row * 80, 80, 80});
    }
    for (std::size_t n = 0; n < tables.goods.size(); n += 4) {
        samples.push_back({"商品一覧", tables.goods[n].col * 20, tables.goods[n].row * 20, 20, 20});
    }
    for (const char* monster : {"スライム", "ファントム", "黒龍", "赤龍", "ヒュドラ"}) {
        // The whole monster picture is one sample.
        samples.push_back({monster, 0, 0, Picture(monster).Width(), Picture(monster).Height()});
    }
    for (const Sample& s : samples) {
        const platform::Surface& sheet = Picture(s.sheet);
        EXPECT_TRUE(HasDrawing(sheet, s.x, s.y, s.w, s.h)) << s.sheet << " at " << s.x << "," << s.y << " is empty";
        EXPECT_TRUE(NoWhiteInsideShapes(sheet, s.x, s.y, s.w, s.h)) << s.sheet << " at " << s.x << "," << s.y;
    }
    // The formation figures stay in the top 50 rows; below is white, for the 80 x 50 copies.
    const platform::Surface& formations = Picture("陣形一覧");
    // Rows 50 to 79 across the whole sheet must be white.
    EXPECT_FALSE(HasDrawing(formations, 0, 50, formations.Width(), 30));
}

TEST_F(BuiltArt, TheMinimapMaskHoldsOnlyTheElevenKeyColoursAndBlack) {
    const std::set<platform::Pixel> keys = {0xFF0000, 0xFF00FF, 0x00FFFF, 0x0000FF, 0xFFFF00, 0x00FF00,
                                            0x00007F, 0x007F7F, 0x7F0000, 0x7F007F, 0x007F00};
    const platform::Surface& mask = Picture("ミニマップMask");
    const platform::Surface& base = Picture("ミニマップBase");
    std::set<platform::Pixel> seen;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            const platform::Pixel p = mask.Get(x, y);
            // ASSERT stops at the first wrong colour instead of reporting every such pixel.
            ASSERT_TRUE(p == platform::kBlackPixel || keys.contains(p)) << "colour " << std::hex << p << " at " << std::dec << x << "," << y;
            if (p == platform::kBlackPixel) continue;
            seen.insert(p);
            // Pointing at a black pixel of the land lights nothing: no area may have one.
            EXPECT_NE(base.Get(x, y), platform::kBlackPixel) << "black land at " << x << "," << y;
        }
    }
    // Every key colour must occur somewhere in the mask.
    EXPECT_EQ(seen, keys) << "every area has its region";
    EXPECT_EQ(mask.Get(56, 50), 0xFF0000u) << "the capital";
}

// Reads an Ogg Vorbis stream from memory.
struct Memory {
    const Bytes* bytes;
    std::size_t at = 0;
};
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    // Copies what is left when fewer bytes remain than asked; at the end it copies 0, which the
    // reader takes as the end of the stream.
    const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    // Returns whole items read, as fread does; a size of 0 returns 0 rather than dividing by zero.
    return size ? n / size : 0;
}

TEST(BuiltSounds, EverySoundFillsItsByteRangeAndDecodes) {
    const Bytes archive = ReadGameFile(kSoundArchive);
    ASSERT_EQ(archive.size(), static_cast<std::size_t>(kSoundEntries.back().last_byte) + 1);

    // The music: one Ogg Vorbis stream, then zeros that hold no page marker.
    const Bytes music = Entry(archive, kSoundEntries[0].first_byte, kSoundEntries[0].last_byte);
    // Every Ogg page begins with the "OggS" capture pattern.
    ASSERT_EQ(std::string(music.begin(), music.begin() + 4), "OggS");
    std::size_t last_page = 0;
    // Scans every offset, so last_page is the last marker anywhere in the entry, the padding
    // included.
    for (std::size_t at = 0; at + 4 <= music.size(); ++at) {
        if (std::memcmp(music.data() + at, "OggS", 4) == 0) last_page = at;
    }
    // Byte 26 of a page header is its segment count and the segment table follows the 27 header
    // bytes; with segments 255, 255 and 10 the stream ends at last_page + 27 + 3 + 520.
    const std::size_t segments = music[last_page + 26];
    std::size_t stream_end = last_page + 27 + segments;
    for (std::size_t k = 0; k < segments; ++k) stream_end += music[last_page + 27 + k];
    // Bit 4 of the header-type byte marks the end of the stream.
    EXPECT_TRUE(music[last_page + 5] & 4) << "the last page ends the stream";
    EXPECT_TRUE(ZerosFrom(music, stream_end));

    Memory memory{&music};
    OggVorbis_File file;
    // With no seek, close or tell callbacks the stream is read as unseekable, straight from the
    // start.
    const ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
    ASSERT_EQ(ov_open_callbacks(&memory, &file, nullptr, 0, callbacks), 0);
    // -1 asks for the info of the current logical stream.
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->rate, 44100);
    long total = 0;
    char buffer[8192];
    int section = 0;
    double loudest = 0;
    // ov_read returns bytes of little-endian (0), 16-bit (2), signed (1) samples; a stereo frame
    // is 4 bytes, hence got / 4.
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        total += got / 4;
        for (long k = 0; k + 1 < got; k += 2) {
            // Rebuilds each signed 16-bit sample from its two little-endian bytes.
            loudest = std::max(loudest, std::abs(static_cast<double>(static_cast<int16_t>(uint8_t(buffer[k]) | uint8_t(buffer[k + 1]) << 8))));
        }
    }
    ov_clear(&file);
    // 44100 frames a second for 60 seconds.
    EXPECT_GT(total, 44100 * 60) << "a piece of more than a minute";
    EXPECT_GT(loudest, 8000) << "audible";

    // The effects: mono 16-bit PCM WAV at 11-22 kHz, zero padded.
    for (std::size_t n = 1; n < kSoundEntries.size(); ++n) {
        const SoundEntry& e = kSoundEntries[n];
        const Bytes wav = Entry(archive, e.first_byte, e.last_byte);
        SCOPED_TRACE(std::string(e.name));
        ASSERT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        ASSERT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
        // Offsets follow the 44-byte WAV header: format at 20, channels at 22, rate at 24, bits
        // per sample at 34, data size at 40.
        EXPECT_EQ(wav[20] | wav[21] << 8, 1) << "PCM";
        EXPECT_EQ(wav[22] | wav[23] << 8, 1) << "mono";
        const uint32_t rate = Little32(wav, 24);
        EXPECT_TRUE(rate >= 11025 && rate <= 22050) << rate;
        EXPECT_EQ(wav[34] | wav[35] << 8, 16);
        const uint32_t data = Little32(wav, 40);
        EXPECT_GT(data, 0u);
        ASSERT_LE(44 + data, wav.size());
        // The RIFF size must be 36 + data, which holds only when the data chunk follows the format
        // chunk directly; with 1000 data bytes it is 1036 and zeros start at byte 1044.
        EXPECT_EQ(Little32(wav, 4), 36 + data);
        EXPECT_TRUE(ZerosFrom(wav, 44 + data));
    }
}

TEST(BuiltTitle, TheTitleDecodesAtScreenSize) {
    Bytes title = ReadGameFile(kTitlePicture);
    // The range covers the whole file, from byte 0 to its last byte.
    const auto picture = LoadPictureFromBytes(title, 0, static_cast<int32_t>(title.size()) - 1, true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 800);
    EXPECT_EQ(picture->Height(), 600);
}

}  // namespace
}  // namespace ruvo
