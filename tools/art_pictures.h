#pragma once
// Every picture of the game, drawn from the tables: the 55 pictures of the image archive, each
// under its archive entry name, and the title picture. One warm palette throughout (art_style.h):
// dark walnut and deep wine grounds, gold trim, parchment for the technology tree, Japanese words
// in the IPA fonts. The pictures are drawn by family, one source each: menus, the technology
// tree, sheets of icons, scenes and monsters, controls, panels.

#include <string_view>
#include <vector>

#include "platform/font_library.h"
#include "platform/surface.h"
#include "tools/art_icons.h"
#include "tools/art_tables.h"

namespace ruvo::art {

inline constexpr const char* kMinchoFace = "IPAPMincho";
inline constexpr const char* kIpaPMinchoFile = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";

// The fonts the pictures are written with: the game's own face table, plus the Mincho face for
// titles.
platform::FaceTable ArtFaces();

class ArtPainter {
public:
    ArtPainter(const ArtTables& tables, IconFonts& icons, platform::FontLibrary& fonts);

    // The picture of the image archive's entry of that name; an unknown name is an error
    // (std::out_of_range).
    platform::Surface Picture(std::string_view entry_name);
    // Every picture of the image archive, in the archive's entry order.
    std::vector<platform::Surface> Pictures();
    platform::Surface Title();

private:
    platform::Font& Gothic(int pixel_height, bool bold = false);
    platform::Font& Mincho(int pixel_height, bool bold = false);

    platform::Surface Menu(bool hover);
    platform::Surface TechTiles();
    platform::Surface Buildings();
    platform::Surface Resources();
    platform::Surface Goods();
    platform::Surface Formations();
    platform::Surface Terrain();
    platform::Surface Background();
    platform::Surface Battlefield(bool sea);
    platform::Surface Monster(int index, int width, int height);
    platform::Surface ScrollThumb();
    platform::Surface Slider();
    platform::Surface Check();
    platform::Surface Minimap(int kind);
    platform::Surface ResearchBar(int kind);
    platform::Surface PanelFrame(int width, int height, int header);
    platform::Surface PanelGlow(int width, int height, int header);
    platform::Surface KingdomFrame();
    platform::Surface AreaPlate();
    platform::Surface SubMenu(bool hover);
    platform::Surface AdventurerFrame();
    platform::Surface MapFrame();
    platform::Surface PriceFrame();
    platform::Surface PriceMarks();
    platform::Surface AreaFrame();
    platform::Surface NextTurn();
    platform::Surface TechBackground();

    const ArtTables& tables_;
    IconFonts& icons_;
    platform::FontLibrary& fonts_;
};

}  // namespace ruvo::art
