/*
 * Maps each image-archive entry name to the painter method that draws it, then seals transparent
 * holes in the result where the recipe asks. Picture scans a fixed table of 55 recipes, calls the
 * matching lambda on this painter, and passes the result to SealHoles either per cell or over the
 * whole picture. Pictures walks kImageEntries in order and draws each one by name, so one archive
 * entry without a recipe makes the whole call throw. Font lookups go through the borrowed
 * FontLibrary, and ArtFaces supplies the face table that names the Mincho face the titles use.
 */
#include "tools/art_pictures.h"

#include <array>
#include <stdexcept>
#include <string>

#include "foundation/archive_layout.h"
#include "tools/art_style.h"

namespace ruvo::art {
namespace {

// The cell size of a white-keyed sheet whose cells must hold no transparent holes; 0 x 0 for the
// pictures where enclosed transparency is wanted (panel frames) or that have no white key; -1 x -1
// for a picture that is one cell as large as itself (each monster).
struct SealedCells {
    // A positive width seals cells of width × height; 0 skips sealing; a negative width seals the
    // picture as a single cell of its own size.
    int width = 0;
    int height = 0;
};
// Picture tests only the width's sign, so -1 in the width alone selects whole-picture sealing.
constexpr SealedCells kWholePicture{-1, -1};

// How one picture of the image archive is drawn, by its entry name.
struct Recipe {
    std::string_view name;
    // Each table entry is a captureless lambda, which converts to this plain function pointer and
    // so lets the recipe table stay constexpr.
    Surface (*draw)(ArtPainter& painter);
    // Entries written with empty braces get {0, 0}, meaning no sealing.
    SealedCells sealed;
};

}  // namespace

// Starts from the standard face table and adds a mapping from kMinchoFace to its font file.
platform::FaceTable ArtFaces() {
    platform::FaceTable faces = platform::FaceTable::Standard();
    faces.Map(kMinchoFace, kIpaPMinchoFile);
    return faces;
}

// Only references are stored: the tables, icon fonts and font library belong to the caller and
// must outlive the painter.
ArtPainter::ArtPainter(const ArtTables& tables, IconFonts& icons, platform::FontLibrary& fonts)
    : tables_(tables), icons_(icons), fonts_(fonts) {}

// Both helpers return a reference obtained from fonts_ for the given face, pixel height and
// boldness.
platform::Font& ArtPainter::Gothic(int pixel_height, bool bold) { return fonts_.Get({"MS UI Gothic", pixel_height, bold}); }
platform::Font& ArtPainter::Mincho(int pixel_height, bool bold) { return fonts_.Get({kMinchoFace, pixel_height, bold}); }

Surface ArtPainter::Picture(std::string_view entry_name) {
    using P = ArtPainter;
    // Lookup is by name, so the order here does not matter; if a name appeared twice, only the
    // first entry would ever be used.
    static constexpr std::array<Recipe, 55> kRecipes = {{
        {"メニュMove", [](P& p) { return p.Menu(true); }, {}},
        {"メニュBase", [](P& p) { return p.Menu(false); }, {}},
        {"技術ツリー用イメージ", [](P& p) { return p.TechTiles(); }, {}},
        {"建物一覧", [](P& p) { return p.Buildings(); }, {80, 80}},
        {"資源一覧", [](P& p) { return p.Resources(); }, {80, 80}},
        {"商品一覧", [](P& p) { return p.Goods(); }, {20, 20}},
        {"陣形一覧", [](P& p) { return p.Formations(); }, {80, 80}},
        {"地形一覧", [](P& p) { return p.Terrain(); }, {}},
        {"背景", [](P& p) { return p.Background(); }, {}},
        {"背景海", [](P& p) { return p.Battlefield(true); }, {}},
        {"背景陸", [](P& p) { return p.Battlefield(false); }, {}},
        // The monsters at the sizes the battle screen expects; the painter knows each by its place
        // in the monster table.
        {"ケンタウロス", [](P& p) { return p.Monster(0, 128, 77); }, kWholePicture},
        {"シルフ", [](P& p) { return p.Monster(1, 104, 88); }, kWholePicture},
        {"スライム", [](P& p) { return p.Monster(2, 32, 32); }, kWholePicture},
        {"セイレーン", [](P& p) { return p.Monster(3, 128, 78); }, kWholePicture},
        {"ゾンビ", [](P& p) { return p.Monster(4, 40, 64); }, kWholePicture},
        {"ナーガ", [](P& p) { return p.Monster(5, 88, 64); }, kWholePicture},
        {"ハーピー", [](P& p) { return p.Monster(6, 88, 56); }, kWholePicture},
        {"ファントム", [](P& p) { return p.Monster(7, 128, 126); }, kWholePicture},
        {"ワイバーン", [](P& p) { return p.Monster(8, 120, 80); }, kWholePicture},
        {"ガルーダ", [](P& p) { return p.Monster(9, 128, 104); }, kWholePicture},
        {"グリフォン", [](P& p) { return p.Monster(10, 96, 88); }, kWholePicture},
        {"ゴーレム", [](P& p) { return p.Monster(11, 104, 128); }, kWholePicture},
        {"サイクロプス", [](P& p) { return p.Monster(12, 80, 80); }, kWholePicture},
        {"シーサーペント", [](P& p) { return p.Monster(13, 160, 88); }, kWholePicture},
        {"ドラゴンロード", [](P& p) { return p.Monster(14, 128, 96); }, kWholePicture},
        {"ドリアード", [](P& p) { return p.Monster(15, 80, 104); }, kWholePicture},
        {"ヒュドラ", [](P& p) { return p.Monster(16, 128, 88); }, kWholePicture},
        {"ミドガルズオルム", [](P& p) { return p.Monster(17, 176, 80); }, kWholePicture},
        {"黒龍", [](P& p) { return p.Monster(18, 132, 80); }, kWholePicture},
        {"赤龍", [](P& p) { return p.Monster(19, 136, 96); }, kWholePicture},
        {"スクロール", [](P& p) { return p.ScrollThumb(); }, {}},
        {"スライダー左右", [](P& p) { return p.Slider(); }, {20, 20}},
        {"チェック", [](P& p) { return p.Check(); }, {10, 10}},
        {"ミニマップMove", [](P& p) { return p.Minimap(3); }, {}},
        {"ミニマップMask", [](P& p) { return p.Minimap(2); }, {}},
        {"ミニマップBase", [](P& p) { return p.Minimap(1); }, {}},
        {"研究バーNow", [](P& p) { return p.ResearchBar(0); }, {}},
        {"研究バーBase", [](P& p) { return p.ResearchBar(1); }, {}},
        {"研究バーNext", [](P& p) { return p.ResearchBar(2); }, {}},
        {"王国情報", [](P& p) { return p.KingdomFrame(); }, {}},
        {"エリア", [](P& p) { return p.AreaPlate(); }, {}},
        {"王国情報背景", [](P& p) { return p.PanelGlow(250, 230, 30); }, {}},
        {"サブメニュBase", [](P& p) { return p.SubMenu(false); }, {}},
        {"サブメニュMove", [](P& p) { return p.SubMenu(true); }, {}},
        {"冒険者情報背景", [](P& p) { return p.PanelGlow(250, 310, 30); }, {}},
        {"冒険者情報", [](P& p) { return p.AdventurerFrame(); }, {}},
        {"地図情報", [](P& p) { return p.MapFrame(); }, {}},
        {"価格情報", [](P& p) { return p.PriceFrame(); }, {}},
        {"価格", [](P& p) { return p.PriceMarks(); }, {}},
        {"タイル情報", [](P& p) { return p.PanelFrame(250, 100, 7); }, {}},
        {"エリア情報", [](P& p) { return p.AreaFrame(); }, {}},
        {"タイル情報背景", [](P& p) { return p.PanelGlow(250, 100, 7); }, {}},
        {"NextTurn", [](P& p) { return p.NextTurn(); }, {}},
        {"技術ツリー背景ライン入り", [](P& p) { return p.TechBackground(); }, {}},
    }};
    // A linear scan over the recipes; the first entry whose name equals entry_name wins.
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name != entry_name) continue;
        Surface picture = recipe.draw(*this);
        const SealedCells cells = recipe.sealed;
        // For example, 建物一覧 carries {80, 80}, so its sheet is sealed in 80 × 80 cells. For スライム,
        // kWholePicture falls through to the next line and seals the whole 32 × 32 picture.
        if (cells.width > 0) SealHoles(picture, cells.width, cells.height);
        if (cells.width < 0) SealHoles(picture, picture.Width(), picture.Height());
        return picture;
    }
    // Reached only when no recipe matches; the exception message includes the name that was asked
    // for.
    throw std::out_of_range("no picture is drawn for the image entry " + std::string(entry_name));
}

// Any entry name without a recipe throws from Picture, so no partial vector is ever returned.
std::vector<Surface> ArtPainter::Pictures() {
    std::vector<Surface> pictures;
    for (const ImageEntry& entry : kImageEntries) pictures.push_back(Picture(entry.name));
    return pictures;
}

}  // namespace ruvo::art
