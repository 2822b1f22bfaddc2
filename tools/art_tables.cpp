/*
 * Reads the table sources with tools::ReadTableFolder and copies fixed field positions of seven
 * tables into ArtTables. Load splits a table's text into records at CRLF, and Split cuts each
 * record at commas, with no quoting. Table::Text and Number check each field as it is read and
 * throw PackError naming the table and the record. Goods are filled before materials, which take
 * their names from them.
 */
#include "tools/art_tables.h"

#include <charconv>
#include <string_view>

#include "tools/table_packing.h"
#include "tools/tool_files.h"

namespace ruvo::art {

namespace {

using tools::PackError;

// A record with n commas gives n + 1 fields: an empty record gives one empty field, and "a,,b"
// gives three.
std::vector<std::string> Split(const std::string& record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = record.find(',', start);
        fields.push_back(record.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

struct Table {
    std::string file;
    std::vector<std::vector<std::string>> rows;

    const std::string& Text(std::size_t row, std::size_t field) const {
        // Field indexes are 0-based, but the record number in the message is 1-based, so row 0 is
        // reported as record 1.
        if (field >= rows[row].size()) {
            throw PackError(file + ": record " + std::to_string(row + 1) + " has no field " + std::to_string(field));
        }
        return rows[row][field];
    }
    int Number(std::size_t row, std::size_t field) const {
        const std::string& text = Text(row, field);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole field must parse. "12a", an empty field, a leading space or '+', and a value
        // outside int all throw.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw PackError(file + ": record " + std::to_string(row + 1) + " field " + std::to_string(field) +
                            " is not a whole number: " + text);
        }
        return value;
    }
};

// One table as the game-data packer reads it, split into records and fields.
Table Load(const GameTables& tables, int number) {
    Table table{"table " + std::to_string(number), {}};
    const std::string& text = tables[static_cast<std::size_t>(number)];
    // A final record without CRLF is still read, and a trailing CRLF adds no empty record because
    // the loop stops at the end. "1,a CRLF 2,b CRLF" gives two rows, and empty text gives none.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        table.rows.push_back(Split(text.substr(start, end - start)));
        // When no CRLF is left, end is npos: the substr above takes the rest, and start jumps to
        // the end.
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return table;
}

}  // namespace

ArtTables ReadArtTables(const std::string& folder) {
    // The very reader of the game-data tools, so the pictures follow the sources the game's data
    // is made from and no other file beside them.
    const GameTables sources = tools::ReadTableFolder(folder);
    ArtTables art;
    const Table techs = Load(sources, 0);
    for (std::size_t r = 0; r < techs.rows.size(); ++r) {
        // In aggregate order, fields 0, 1, 5, 6, 7 and 8 become id, name, need1, need2, top and
        // left.
        art.technologies.push_back({techs.Number(r, 0), techs.Text(r, 1), techs.Number(r, 5), techs.Number(r, 6),
                                    techs.Number(r, 7), techs.Number(r, 8)});
    }
    const Table building_types = Load(sources, 1);
    const Table pictures = Load(sources, 19);
    for (std::size_t r = 0; r < pictures.rows.size(); ++r) {
        SheetCell cell{pictures.Number(r, 0), "", pictures.Number(r, 1), pictures.Number(r, 2)};
        for (std::size_t t = 0; t < building_types.rows.size(); ++t) {
            // A building with no type of its id keeps an empty name, and if several types match,
            // the last one wins. Every type record's field 0 must parse, even for types that no
            // picture uses.
            if (building_types.Number(t, 0) == cell.id) cell.name = building_types.Text(t, 1);
        }
        art.buildings.push_back(cell);
    }
    const Table goods = Load(sources, 2);
    for (std::size_t r = 0; r < goods.rows.size(); ++r) {
        art.goods.push_back({goods.Number(r, 0), goods.Text(r, 1), goods.Number(r, 14), goods.Number(r, 15)});
    }
    const Table materials = Load(sources, 4);
    for (std::size_t r = 0; r < materials.rows.size(); ++r) {
        SheetCell cell{materials.Number(r, 0), "", 0, materials.Number(r, 3)};
        for (const SheetCell& good : art.goods) {
            if (good.id == cell.id) cell.name = good.name;  // materials 1-9 are goods 1-9
        }
        art.materials.push_back(cell);
    }
    const Table formations = Load(sources, 5);
    for (std::size_t r = 0; r < formations.rows.size(); ++r) {
        art.formations.push_back({formations.Number(r, 0), formations.Text(r, 1), 0, formations.Number(r, 22)});
    }
    const Table lands = Load(sources, 3);
    for (std::size_t r = 0; r < lands.rows.size(); ++r) {
        art.lands.push_back({lands.Number(r, 0), lands.Text(r, 1), 0, lands.Number(r, 4)});
    }
    const Table menus = Load(sources, 17);
    for (std::size_t r = 0; r < menus.rows.size(); ++r) {
        art.menus.push_back({menus.Text(r, 0), menus.Text(r, 2), menus.Number(r, 4), menus.Number(r, 5)});
    }
    return art;
}

}  // namespace ruvo::art
