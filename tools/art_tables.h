#pragma once
// What the pictures take from the game's tables: the technology tree's tiles and lines, which
// cell of which sheet each building, goods, material, formation, land and menu command uses, and
// the names the icons are chosen by. Read with the game-data packer's own record reader, so the
// pictures follow the same sources as the game data.

#include <string>
#include <vector>

namespace ruvo::art {

struct TechTile {
    int id = 0;
    std::string name;
    int need1 = 0, need2 = 0;
    int top = 0, left = 0;
};
struct SheetCell {
    int id = 0;
    std::string name;
    int row = 0, col = 0;
};
struct MenuCell {
    std::string keyword;
    std::string word;
    int row = 0, col = 0;
};

struct ArtTables {
    std::vector<TechTile> technologies;    // table 0
    std::vector<SheetCell> buildings;      // table 19 cells, named by table 1
    std::vector<SheetCell> goods;          // table 2, 20 x 20 cells
    std::vector<SheetCell> materials;      // table 4 (col), named by goods 1-9
    std::vector<SheetCell> formations;     // table 5 (col)
    std::vector<SheetCell> lands;          // table 3 (col)
    std::vector<MenuCell> menus;           // table 17
};

// Reads the table sources under the folder as the game-data tools do (tools::ReadTableFolder). A
// table without records gives an empty list (the pictures then fall back to generic cells); a
// malformed record, a missing table or two sources of one throw tools::PackError.
ArtTables ReadArtTables(const std::string& table_folder);

}  // namespace ruvo::art
