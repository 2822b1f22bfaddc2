/*
 * Checks the game's table files against the rules the game relies on and collects one readable
 * message per problem. ReadGameDataSources reads each numbered table file, and ReparseSource ties
 * every record to its line in the file so that messages can point at it. CheckGameData first feeds
 * the tables through the item, battle, kingdom and people managers; a load error there is returned
 * as the only message. Only data the managers accept reaches Checker, which splits each record
 * into comma fields. The Check functions then each add messages to its shared problem list, in a
 * fixed order.
 */
#include "tools/content_rules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "battle/mng_battle.h"
#include "economy/mng_item.h"
#include "foundation/errors.h"
#include "foundation/game_data.h"
#include "foundation/ini_file.h"
#include "foundation/numbers.h"
#include "foundation/random_source.h"
#include "game/game_settings.h"
#include "kingdom/mng_kingdom.h"
#include "people/mng_human.h"
#include "platform/clock.h"
#include "tools/table_packing.h"

namespace ruvo::tools {
namespace {

// File stems in table-index order: index t is read from this stem plus ".txt", so the order must
// match the Table enum below, e.g. index 2 is "02-goods.txt".
constexpr std::array<const char*, 24> kTableFiles = {
    "00-technologies",  "01-building-types", "02-goods",           "03-land-types",
    "04-materials",     "05-formations",     "06-items",           "07-persons",
    "08-areas",         "09-monsters",       "10-occupations",     "11-culture-rewards",
    "12-contribution-rewards", "13-requests", "14-proposals",      "15-adventurer-ranks",
    "16-area-items",    "17-menus",          "18-origins",         "19-building-pictures",
    "20-compatibility", "21-goods-attributes", "22-history",       "23-unused"};

// The field names of each table, by column, for the messages.
const std::array<std::vector<std::string>, 24>& FieldNames() {
    // Built once on first call; row t lists table t's columns, so a column index in a check maps
    // straight to the name printed in its message. The empty last row gives table 23 no names.
    static const std::array<std::vector<std::string>, 24> names = {{
        {"ID", "Technology", "TechType", "TechnologyEffect", "Research", "NeedTech1", "NeedTech2", "Top", "Left", "OpenFLG"},
        {"ID", "ConstructName", "TechLeft", "Produce", "MaxProduce", "Land", "Resource", "Contribution", "Culture",
         "TechAssistance", "Money", "RunningCost", "BuildCost", "BuildEffort", "OpenFLG"},
        {"ID", "Name", "Material", "BaseProduce", "Preservation", "BasePrice", "MaxPrice", "MinPrice", "AutoSell",
         "SellMixPrice", "SellNum", "SellType", "SellMax", "-", "ImageRow", "ImageCol", "VisRow", "VisCol"},
        {"ID", "LandName", "Material", "RheaMaterial", "ImageCol"},
        {"ID", "TechLeft", "OpenFLG", "ImageCol"},
        {"ID", "LineName", "Offense", "Defense", "Cost", "Soldier", "Plain", "Meadow", "Hill", "Marsh", "Forest",
         "Sands", "Sea", "Mountain", "LineLaboratory", "Sword", "Spear", "Bow", "Horse", "Dead", "Status",
         "Condition", "ImageCol", "OpenFLG"},
        {"ID", "ItemName", "Money", "Contribution", "TechType", "Research", "Status", "Exp", "ItemEffect", "Once"},
        {"ID", "HumanName", "Occupation", "Appear", "Age", "Destiny", "Physical", "Command", "Power", "Logic",
         "Charm", "Luck", "Contribution", "Culture", "HumanEffect"},
        {"ID", "AreaName", "North", "West", "South", "East", "Monster1", "Monster2", "Distance", "Difficult", "OpenFLG"},
        {"ID", "MonsterName", "Rank", "Offense", "Defense", "Speed", "DropItem"},
        {"ID", "Occupation", "Physical", "Command", "Power", "Logic", "Charm", "Saray", "OccEffect"},
        {"ID", "Point", "ItemName", "FLG"},
        {"ID", "Point", "ItemName", "FLG"},
        {"ID", "Rank", "QuestType", "QuestName", "QuestItem", "Value", "Money", "Contribution", "Month", "Area", "Land"},
        {"ID", "ProposalType", "Rank", "Proposal", "Consume", "Positive", "Negative", "Money", "Tips"},
        {"ID", "Rank", "AdventurerName", "Tile", "Contribution", "Human", "Soldier"},
        {"AreaID", "Index", "ItemID"},
        {"MSGType", "Index", "Message", "Tips", "ImageRow", "ImageCol"},
        {"ID", "OccName", "Age", "Phisical", "Command", "Power", "Logic", "Charm", "Money"},
        {"ID", "ImageRow", "ImageCol"},
        {"ID", "Prop1", "Prop2", "Prop3", "Prop4", "Prop5", "Prop6", "Prop7", "Prop8", "Prop9", "Prop10", "Prop11",
         "Prop12", "Prop13", "Prop14"},
        {"ID", "Attribute"},
        {"ID", "History", "HistoryType", "Value", "Turn"},
        {},
    }};
    // CheckFieldCounts compares each record's field count with the size of its row here, so adding
    // or removing a name changes the accepted record width.
    return names;
}

// Splits on every comma with no quoting, keeping empty fields: "a,,b" gives three fields, a
// trailing comma adds an empty last field, and an empty record gives one empty field.
std::vector<std::string> SplitFields(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = record.find(',', start);
        fields.emplace_back(record.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Counts UTF-8 characters by counting every byte that is not a continuation byte (10xxxxxx), so a
// three-byte character counts once; other bytes are not validated.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The records of one table, field by field, and a place to note problems against them.
class Checker {
public:
    // Holds a reference to the sources, which must outlive the Checker, and splits every record of
    // every table once up front so the checks can read fields by index.
    explicit Checker(const GameDataSources& sources) : sources_(sources) {
        for (std::size_t t = 0; t < sources.size(); ++t) {
            for (const std::string& record : sources[t].records) rows_[t].push_back(SplitFields(record));
        }
    }

    // Row indexes follow record order, which is also the order of source_lines used by Fail.
    std::size_t Count(int table) const { return rows_[table].size(); }
    std::size_t Fields(int table, std::size_t row) const { return rows_[table][row].size(); }
    // A field past the end of a short record reads as the shared empty string rather than failing,
    // so checks on short records still run and CheckFieldCounts reports the width.
    const std::string& Text(int table, std::size_t row, int field) const {
        static const std::string empty;
        const auto& fields = rows_[table][row];
        return field < static_cast<int>(fields.size()) ? fields[field] : empty;
    }
    // Parses the field as a double and truncates toward zero; text that does not parse, including
    // an empty or missing field, reads as 0. For example "12.9" gives 12.
    int64_t Number(int table, std::size_t row, int field) const {
        if (const auto value = ParseDouble(Text(table, row, field))) return static_cast<int64_t>(*value);
        return 0;
    }
    // The row whose ID column holds `id`, if any.
    std::optional<std::size_t> Find(int table, int64_t id) const {
        // Linear scan in row order; with a duplicated ID the first row wins. Because unparsable
        // IDs read as 0, looking up ID 0 can match such rows.
        for (std::size_t r = 0; r < Count(table); ++r) {
            if (Number(table, r, 0) == id) return r;
        }
        return std::nullopt;
    }
    bool Has(int table, int64_t id) const { return Find(table, id).has_value(); }

    void Fail(int table, std::size_t row, int field, const std::string& problem) {
        const auto& source = sources_[table];
        const int line = row < source.source_lines.size() ? source.source_lines[row] : 0;
        const auto& names = FieldNames()[table];
        const std::string field_name = field >= 0 && field < static_cast<int>(names.size()) ? names[field] : "line";
        problems_.push_back(source.file + " line " + std::to_string(line) + ", field " + field_name + ": " + problem);
    }
    // For problems that belong to no single record, such as a missing ID.
    void FailTable(int table, const std::string& problem) { problems_.push_back(sources_[table].file + ": " + problem); }

    std::vector<std::string>& Problems() { return problems_; }

private:
    // Borrowed, not copied; see the constructor.
    const GameDataSources& sources_;
    // rows_[table][row][field]: the split fields, one entry per table index.
    std::array<std::vector<std::vector<std::string>>, 24> rows_;
    std::vector<std::string> problems_;
};

// The managers' own loading, in the order of the game-data loader, with their cross-table checks.
// A TableError becomes one message naming the source line.
std::optional<std::string> LoadThroughManagers(const GameDataSources& sources) {
    // Joins a table's records with CRLF into the single text the managers' SetData takes. The
    // records are joined as stored, so record n of this text is record n of source_lines.
    auto joined = [&](int table) {
        std::string text;
        for (const std::string& record : sources[table].records) {
            if (!text.empty()) text += "\r\n";
            text += record;
        }
        return text;
    };
    // Fixed seeds and a default settings file and clock, so any random draws during loading repeat
    // from run to run.
    SeededRandom game_random(1);
    SeededRandom pool_random(2);
    CIniFile settings_file;
    const GameSettings settings(settings_file);
    platform::VirtualClock clock;
    clsMngItem item(game_random, pool_random);
    clsMngBattle battle(game_random, pool_random);
    clsMngKingdom kingdom(game_random, pool_random, settings);
    clsMngHuman people(game_random, pool_random, settings, clock);
    // The order matters: the item tables load and pass CheckTables before the battle, kingdom and
    // people tables. The first throw stops all further loading.
    try {
        for (const int16_t table : kItemTables) item.SetData(table, joined(table));
        item.CheckTables();
        for (const int16_t table : kBattleTables) battle.SetData(table, joined(table));
        for (const int16_t table : kKingdomTables) kingdom.SetData(table, joined(table));
        for (const int16_t table : kPeopleTables) people.SetData(table, joined(table));
    } catch (const TableError& error) {
        // at() throws if the error names a table index outside the sources, and that throw is not
        // caught here.
        const auto& source = sources.at(static_cast<std::size_t>(error.table()));
        // The managers count the records of the table text; a record's source line is kept beside it.
        const int record = error.line();
        // error.line() counts records from 1, so record 1 maps to source_lines[0]. A value of 0 or
        // one past the known lines is reported against the whole table.
        const std::string where = record >= 1 && record <= static_cast<int>(source.source_lines.size())
                                      ? " line " + std::to_string(source.source_lines[record - 1])
                                      : " (the table as a whole)";
        return source.file + where + ", field " + error.field() + ": " + error.what();
    } catch (const std::exception& error) {
        return std::string("loading failed: ") + error.what();
    }
    return std::nullopt;
}

// --- The rules the loaders leave to the data --------------------------------------------------

enum Table {
    // Table indexes, matching kTableFiles and FieldNames; kHistory (22) is the last checked, and
    // index 23 has no enumerator.
    kTech = 0, kBuilding = 1, kGoods = 2, kLand = 3, kMaterial = 4, kFormation = 5, kItem = 6, kPerson = 7,
    kArea = 8, kMonster = 9, kOccupation = 10, kCulture = 11, kContribution = 12, kRequest = 13, kProposal = 14,
    kRank = 15, kAreaItem = 16, kMenu = 17, kOrigin = 18, kPicture = 19, kCompatibility = 20, kAttribute = 21,
    kHistory = 22
};

// A pixel rectangle whose right and bottom edges are exclusive.
struct Rect {
    int left, top, width, height;
    bool Overlaps(const Rect& o) const {
        // Two rectangles that only touch do not overlap: a tile at left 0, width 120, and one at
        // left 120 fail the test 120 < 120.
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};

// Every ID from first to last must be present, and no row may hold an ID outside that range. With
// first 1 and last 8, a missing 3 gives one table message and a row with ID 9 gives a row message.
// Duplicates inside the range pass here.
void CheckIdsExactly(Checker& c, int table, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (!c.Has(table, id)) c.FailTable(table, "no record has the ID " + std::to_string(id));
    }
    // A row whose ID does not parse reads as 0, so it is reported as out of range whenever first
    // is above 0.
    for (std::size_t r = 0; r < c.Count(table); ++r) {
        const int64_t id = c.Number(table, r, 0);
        if (id < first || id > last) c.Fail(table, r, 0, "must be " + std::to_string(first) + " to " + std::to_string(last));
    }
}

// Compares raw text, so values differing only in case or spaces count as different, while two
// empty values count as a repeat. The first occurrence is accepted and each later one is reported.
void CheckUnique(Checker& c, int table, int field, const char* what) {
    std::set<std::string> seen;
    for (std::size_t r = 0; r < c.Count(table); ++r) {
        if (!seen.insert(c.Text(table, r, field)).second) c.Fail(table, r, field, std::string("repeats an earlier ") + what);
    }
}

// Every record holds exactly the fields of its table: a field too many is not read and a missing
// one shifts the meaning of the rest.
void CheckFieldCounts(Checker& c) {
    // Runs through table 22 only; table 23 has no field names and is not checked.
    for (int table = 0; table < 23; ++table) {
        const std::size_t fields = FieldNames()[table].size();
        for (std::size_t r = 0; r < c.Count(table); ++r) {
            if (c.Fields(table, r) != fields) {
                c.Fail(table, r, -1, "holds " + std::to_string(c.Fields(table, r)) + " fields, not " + std::to_string(fields));
            }
        }
    }
}

// Names are shown in lists, saved in the save texts and cut at "/" ":" "\" there.
void CheckSafeNames(Checker& c) {
    // Pairs of table and name column; for requests and proposals the name sits in column 3, and
    // for adventurer ranks in column 2.
    const std::vector<std::pair<int, int>> name_fields = {
        {kTech, 1},   {kBuilding, 1}, {kGoods, 1},  {kLand, 1},      {kFormation, 1}, {kItem, 1},
        {kPerson, 1}, {kArea, 1},     {kMonster, 1}, {kOccupation, 1}, {kRequest, 3},  {kProposal, 3},
        {kRank, 2},   {kOrigin, 1},   {kHistory, 1}};
    for (const auto& [table, field] : name_fields) {
        for (std::size_t r = 0; r < c.Count(table); ++r) {
            const std::string& name = c.Text(table, r, field);
            if (name.empty()) c.Fail(table, r, field, "must not be empty");
            // The same row can get both messages; each condition is reported on its own.
            if (name.find_first_of("/:\\") != std::string::npos) c.Fail(table, r, field, "must not hold / : or \\ (use 、)");
        }
    }
}

void CheckTechnologies(Checker& c) {
    // Repeated names are reported before the effect and tile checks; all three run regardless.
    CheckUnique(c, kTech, 1, "technology name");
    // Effect bits: an improvement kind holds 7 levels, and the construction formula reaches 0 at level 5.
    std::array<int, 10> per_bit{};
    // Counts, per effect bit, how many technologies set it, in table order, so the row reported is
    // the one that goes over the limit. Effect 5, for example, sets bits 1 and 3.
    for (std::size_t r = 0; r < c.Count(kTech); ++r) {
        const int64_t effect = c.Number(kTech, r, 3);
        // Bit n is read from value bit n-1; only bits 1 to 9 are counted, which is why per_bit has
        // 10 slots and slot 0 stays unused.
        for (int bit = 1; bit <= 9; ++bit) {
            if ((effect >> (bit - 1)) & 1) {
                // Bit 8 allows 4 technologies; every other bit allows 7.
                const int limit = bit == 8 ? 4 : 7;
                if (++per_bit[bit] > limit) {
                    c.Fail(kTech, r, 3, "is the " + std::to_string(per_bit[bit]) + "th technology with effect bit " +
                                            std::to_string(bit) + " (at most " + std::to_string(limit) + ")");
                }
            }
        }
    }
    // Tiles of 120 x 25 on the 800 x 600 tree screen, apart from each other and from the screen's
    // title, hint box, buttons and status strip.
    const Rect clear[] = {{5, 5, 200, 30}, {640, 420, 140, 40}, {675, 530, 100, 25}, {20, 560, 760, 40}};
    std::vector<std::pair<Rect, std::size_t>> tiles;
    for (std::size_t r = 0; r < c.Count(kTech); ++r) {
        // The tile's x comes from column 8 (Left) and its y from column 7 (Top), while every
        // message is filed under column 7.
        const Rect tile{static_cast<int>(c.Number(kTech, r, 8)), static_cast<int>(c.Number(kTech, r, 7)), 120, 25};
        // A tile at left 690 ends at 810 and leaves the screen; one at left 680 ends exactly at
        // 800 and fits.
        if (tile.left < 0 || tile.top < 0 || tile.left + tile.width > 800 || tile.top + tile.height > 600) {
            c.Fail(kTech, r, 7, "the tile leaves the 800 x 600 screen");
        }
        for (const Rect& zone : clear) {
            if (tile.Overlaps(zone)) {
                c.Fail(kTech, r, 7, "the tile covers the screen area at (" + std::to_string(zone.left) + "," +
                                        std::to_string(zone.top) + ")");
            }
        }
        // Each tile is compared only with earlier rows, so an overlapping pair is reported once,
        // on the later row.
        for (const auto& [other, other_row] : tiles) {
            if (tile.Overlaps(other)) {
                c.Fail(kTech, r, 7, "the tile overlaps technology " + c.Text(kTech, other_row, 0));
            }
        }
        // Added after the comparison so a tile is never compared with itself.
        tiles.emplace_back(tile, r);
    }
}

void CheckBuildings(Checker& c) {
    CheckUnique(c, kBuilding, 1, "building name");
    // These building IDs must exist whatever else the table holds; a missing one is a table-level
    // message.
    for (const int id : {10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 24, 25, 36}) {
        if (!c.Has(kBuilding, id)) c.FailTable(kBuilding, "the special building type " + std::to_string(id) + " is missing");
    }
    for (std::size_t r = 0; r < c.Count(kBuilding); ++r) {
        const int64_t id = c.Number(kBuilding, r, 0);
        const int64_t tech = c.Number(kBuilding, r, 2);
        // ID 13 alone may name a technology that does not exist, such as 0.
        if (id != 13 && !c.Has(kTech, tech)) c.Fail(kBuilding, r, 2, "names no technology");
        const int64_t produce = c.Number(kBuilding, r, 3);
        // A produce value of 0 or below means the building makes nothing and is not looked up.
        if (produce > 0 && !c.Has(kGoods, produce)) c.Fail(kBuilding, r, 3, "names no goods kind");
        // Column 5 (Land) and column 6 (Resource) both 0 leaves no place to build.
        if (c.Number(kBuilding, r, 5) == 0 && c.Number(kBuilding, r, 6) == 0) {
            c.Fail(kBuilding, r, 5, "the type can be built nowhere (no place and no material)");
        }
        // 256 is bit 9 of the Land bitmask, so IDs 16 to 20 and 25 must set it.
        if (id >= 16 && id <= 20 && (c.Number(kBuilding, r, 5) & 256) == 0) {
            c.Fail(kBuilding, r, 5, "a battle research building stands in the capital (bit 9)");
        }
        if (id == 25 && (c.Number(kBuilding, r, 5) & 256) == 0) c.Fail(kBuilding, r, 5, "science stands in the capital (bit 9)");
        if (id == 13 && c.Text(kBuilding, r, 14) != "True") c.Fail(kBuilding, r, 14, "the settlers' village is open from the start");
    }
    // Picture cells come from the building-pictures table as (row, column) pairs; a repeated pair
    // is reported on every row after the first.
    std::set<std::pair<int64_t, int64_t>> cells;
    for (std::size_t r = 0; r < c.Count(kPicture); ++r) {
        if (!cells.insert({c.Number(kPicture, r, 1), c.Number(kPicture, r, 2)}).second) {
            c.Fail(kPicture, r, 1, "shares its picture cell with an earlier building type");
        }
    }
}

void CheckGoods(Checker& c) {
    // Goods IDs are exactly 1 to 25; the demand check below and the request checks rely on this
    // range.
    CheckIdsExactly(c, kGoods, 1, 25);
    CheckUnique(c, kGoods, 1, "goods name");
    for (std::size_t r = 0; r < c.Count(kGoods); ++r) {
        const int64_t id = c.Number(kGoods, r, 0);
        // Prices must keep 1 <= lowest <= starting <= highest <= 32767; for example, lowest 10
        // with starting 8 fails the second test.
        const int64_t base = c.Number(kGoods, r, 5), max = c.Number(kGoods, r, 6), min = c.Number(kGoods, r, 7);
        if (min < 1) c.Fail(kGoods, r, 7, "the lowest price must be at least 1");
        if (base < min) c.Fail(kGoods, r, 5, "the starting price lies below the lowest");
        if (max < base) c.Fail(kGoods, r, 6, "the highest price lies below the starting price");
        if (max > 32767) c.Fail(kGoods, r, 6, "must be at most 32767");
        // Columns 16 and 17 (VisRow and VisCol) place the goods on the price board.
        for (const int field : {16, 17}) {
            const int64_t place = c.Number(kGoods, r, field);
            if (place < 0 || place > 4) c.Fail(kGoods, r, field, "the price board has rows and columns 0 to 4");
        }
        if (c.Number(kGoods, r, 14) < 0 || c.Number(kGoods, r, 15) < 0) c.Fail(kGoods, r, 14, "a picture cell from 0");
        // IDs 1 to 9 count as raw materials here and must leave column 2 (Material) at 0.
        if (id <= 9 && c.Number(kGoods, r, 2) != 0) c.Fail(kGoods, r, 2, "a raw material uses up no other goods");
        if (c.Number(kGoods, r, 3) < 1) c.Fail(kGoods, r, 3, "the base output must be at least 1");
    }
    for (std::size_t r = 0; r < c.Count(kAttribute); ++r) {
        // 0xFFF keeps the low twelve bits, so a value such as 4096, with only bit 13 set, has no
        // demand bit.
        if ((c.Number(kAttribute, r, 1) & 0xFFF) == 0) c.Fail(kAttribute, r, 1, "needs at least one of the demand bits 1 to 12");
    }
    // The demand table is looked up by ID, so each of the 25 goods kinds needs a row there.
    for (int id = 1; id <= 25; ++id) {
        if (!c.Has(kAttribute, id)) c.FailTable(kAttribute, "goods kind " + std::to_string(id) + " has no demand row");
    }
}

void CheckMap(Checker& c) {
    // Land types 1 to 8 each need a picture cell 0 to 7 in column 4, and materials 1 to 9 a cell 0
    // to 8 in column 3.
    CheckIdsExactly(c, kLand, 1, 8);
    for (std::size_t r = 0; r < c.Count(kLand); ++r) {
        const int64_t col = c.Number(kLand, r, 4);
        if (col < 0 || col > 7) c.Fail(kLand, r, 4, "地形一覧 has the 8 cells 0 to 7");
    }
    CheckIdsExactly(c, kMaterial, 1, 9);
    for (std::size_t r = 0; r < c.Count(kMaterial); ++r) {
        const int64_t col = c.Number(kMaterial, r, 3);
        if (col < 0 || col > 8) c.Fail(kMaterial, r, 3, "資源一覧 has the 9 cells 0 to 8");
    }

    // The fixed name that each area ID 1 to 10 must carry, indexed by ID minus one.
    static const char* const kAreaNames[] = {"リュシーレ平原", "ルイン平原", "ナハムルト海岸", "レディクスの森", "ソールズ平原",
                                             "ソリート丘陵", "ダンプリー丘陵", "ウーリーの森", "レンテン山", "バシュラール山"};
    CheckIdsExactly(c, kArea, 1, 10);
    for (std::size_t r = 0; r < c.Count(kArea); ++r) {
        const int64_t id = c.Number(kArea, r, 0);
        // Row r must hold ID r+1, so the table is both complete and sorted; a swapped pair fails
        // on both rows.
        if (id != static_cast<int64_t>(r) + 1) c.Fail(kArea, r, 0, "areas stand in opening order 1 to 10");
        if (id >= 1 && id <= 10 && c.Text(kArea, r, 1) != kAreaNames[id - 1]) {
            c.Fail(kArea, r, 1, std::string("area ") + std::to_string(id) + " is named " + kAreaNames[id - 1]);
        }
        for (const int field : {6, 7}) {
            const int64_t monster = c.Number(kArea, r, field);
            // Column 6 (Monster1) must always name a monster, while column 7 (Monster2) may be 0
            // for none.
            if ((field == 6 || monster != 0) && !c.Has(kMonster, monster)) c.Fail(kArea, r, field, "names no monster");
        }
        // Each of columns 2 to 5 (North, West, South, East) must not drop from one row to the
        // next; the first row has no predecessor.
        if (r > 0) {
            for (int field = 2; field <= 5; ++field) {
                if (c.Number(kArea, r, field) < c.Number(kArea, r - 1, field)) {
                    c.Fail(kArea, r, field, "lies below the previous area's threshold (areas open in table order)");
                }
            }
        }
    }
    // Only the row with ID 1 is checked, and only when it exists.
    if (const auto home = c.Find(kArea, 1); home && c.Text(kArea, *home, 10) != "True") {
        c.Fail(kArea, *home, 10, "the home area is open from the start");
    }
    // Column 2 of each area-item row must be an existing item ID.
    for (std::size_t r = 0; r < c.Count(kAreaItem); ++r) {
        if (!c.Has(kItem, c.Number(kAreaItem, r, 2))) c.Fail(kAreaItem, r, 2, "names no item");
    }
}

void CheckBattle(Checker& c) {
    CheckUnique(c, kFormation, 1, "formation name");
    // Column 22 (ImageCol) is checked as text, so "3" and "03" do not count as the same cell.
    CheckUnique(c, kFormation, 22, "formation picture cell");
    for (std::size_t r = 0; r < c.Count(kFormation); ++r) {
        // Columns 6 to 13 are the eight terrain fitness values, Plain through Mountain.
        for (int field = 6; field <= 13; ++field) {
            const int64_t fitness = c.Number(kFormation, r, field);
            if (fitness < 1 || fitness > 4) c.Fail(kFormation, r, field, "fitness is 1 to 4");
        }
        // Only the exact text "True" opens a formation; any other text, "true" included, counts as
        // closed.
        const bool open = c.Text(kFormation, r, 23) == "True";
        int64_t highest = 0;
        for (int field = 14; field <= 18; ++field) {
            const int64_t threshold = c.Number(kFormation, r, field);
            highest = std::max(highest, threshold);
            // The research sums stop at 4000: a higher threshold is never met.
            if (threshold > 4000) c.Fail(kFormation, r, field, "the research sums stop at 4000");
        }
        // The highest of columns 14 to 18 (Sword to Horse) decides; a closed formation with all
        // five at 0 would never open.
        if (!open && highest == 0) c.Fail(kFormation, r, 14, "a closed formation needs a research threshold above 0");
        const int64_t dead = c.Number(kFormation, r, 19);
        // Column 19 (Dead) allows 0 as well as 1 to 25.
        if (dead < 0 || dead > 25) c.Fail(kFormation, r, 19, "compared with the week's value 1 to 25");
        // The leader needs the marked levels (bits 1 to 6) at Condition: above 25 nobody could lead it.
        const int64_t status = c.Number(kFormation, r, 20);
        if (status < 0 || status > 63) c.Fail(kFormation, r, 20, "marks only the six levels (bits 1 to 6)");
        const int64_t condition = c.Number(kFormation, r, 21);
        if (condition < 0 || condition > 25) c.Fail(kFormation, r, 21, "levels are 1 to 25");
    }
    CheckUnique(c, kMonster, 1, "monster name");
    // The count must be exactly 20, whatever the IDs are.
    if (c.Count(kMonster) != 20) c.FailTable(kMonster, "holds " + std::to_string(c.Count(kMonster)) + " monsters, not 20");
    for (std::size_t r = 0; r < c.Count(kMonster); ++r) {
        const int64_t speed = c.Number(kMonster, r, 5);
        if (speed < 1 || speed > 4) c.Fail(kMonster, r, 5, "speed is 1 to 4");
        const int64_t drop = c.Number(kMonster, r, 6);
        // A drop of 0 means no item; any other value must be an item ID.
        if (drop != 0 && !c.Has(kItem, drop)) c.Fail(kMonster, r, 6, "names no item");
    }
}

// An item is invested into a technology of its type and, as a gift, raises one of the five levels.
void CheckItems(Checker& c) {
    // Column 4 (TechType) must be one of the six type names and column 6 (Status) one of the five
    // levels or なし; the test is an exact text match.
    static const std::set<std::string> kTechTypes = {"鉱物", "植物", "動物", "武術", "芸術", "学術"};
    static const std::set<std::string> kStatuses = {"体力", "統率", "武力", "論理", "魅力", "なし"};
    for (std::size_t r = 0; r < c.Count(kItem); ++r) {
        if (!kTechTypes.contains(c.Text(kItem, r, 4))) c.Fail(kItem, r, 4, "names no technology type");
        if (!kStatuses.contains(c.Text(kItem, r, 6))) c.Fail(kItem, r, 6, "names no level (or なし)");
    }
}

void CheckPeople(Checker& c) {
    // Person names keep the rule of the player's name; the managers check its characters.
    for (std::size_t r = 0; r < c.Count(kPerson); ++r) {
        // Counted in characters with CodePoints, not bytes, so an 8-character name in three-byte
        // characters (24 bytes) passes.
        if (CodePoints(c.Text(kPerson, r, 1)) > 8) c.Fail(kPerson, r, 1, "longer than the 8 characters of a player's name");
    }
    // Each of these origin names must be the name of some occupation; the test is an exact text
    // match against column 1.
    static const char* const kOrigins[] = {"孤児", "農民", "兵士", "漁師", "遊び人", "職人", "猟師", "商人", "学者", "騎士"};
    std::set<std::string> occupations;
    for (std::size_t r = 0; r < c.Count(kOccupation); ++r) occupations.insert(c.Text(kOccupation, r, 1));
    for (const char* origin : kOrigins) {
        if (!occupations.contains(origin)) c.FailTable(kOccupation, std::string("no occupation is named ") + origin);
    }
    CheckUnique(c, kOccupation, 1, "occupation name");
    for (std::size_t r = 0; r < c.Count(kOrigin); ++r) {
        const int64_t age = c.Number(kOrigin, r, 2);
        // Column 2 (Age) of every origin row must be below 60.
        if (age >= 60) c.Fail(kOrigin, r, 2, "the player lives to 60");
    }
    std::set<int64_t> proposals;
    // These proposal IDs must exist whatever else the table holds.
    for (const int id : {4, 6, 8, 9, 10, 11, 12, 13, 17, 19}) {
        if (!c.Has(kProposal, id)) c.FailTable(kProposal, "proposal " + std::to_string(id) + " is missing");
    }
    // The limit counts characters with CodePoints, not bytes.
    for (std::size_t r = 0; r < c.Count(kProposal); ++r) {
        // The proposal dialog labels buttons of 100-120 pixels.
        if (CodePoints(c.Text(kProposal, r, 3)) > 9) c.Fail(kProposal, r, 3, "too long for its button (at most 9 characters)");
    }
}

// The request dialog's text is 380 pixels wide, in characters of up to 16 pixels: its line "[name]です"
// holds a name of 16 characters unbroken.
constexpr std::size_t kLongestRequestName = 16;

void CheckRequests(Checker& c) {
    // Whether a delivery of `rank` may be chosen in `month` and asks for goods that `wanted` accepts.
    const auto delivery_for = [&c](int rank, int month, const auto& wanted) {
        // A request counts as a delivery only when column 2 holds exactly 納品. Column 8 (Month) is
        // a bitmask with month m in bit m-1: Month 5 (binary 101) allows months 1 and 3.
        for (std::size_t r = 0; r < c.Count(kRequest); ++r) {
            if (c.Text(kRequest, r, 2) == "納品" && c.Number(kRequest, r, 1) == rank &&
                ((c.Number(kRequest, r, 8) >> (month - 1)) & 1) != 0 && wanted(c.Number(kRequest, r, 4))) {
                return true;
            }
        }
        return false;
    };
    // The month's delivery is asked of the player's rank + 1 (at most 7): each month needs one for each.
    for (int rank = 1; rank <= 7; ++rank) {
        // 84 combinations; each rank and month pair with no matching delivery is one table
        // message.
        for (int month = 1; month <= 12; ++month) {
            // Any goods kind is accepted here; the second pass below narrows it.
            if (!delivery_for(rank, month, [](int64_t) { return true; })) {
                c.FailTable(kRequest, "no delivery request of rank " + std::to_string(rank) + " for month " +
                                          std::to_string(month));
            }
        }
    }
    // A new game starts at rank 0 to 3 and is asked from its first month on. Each month a delivery of
    // ranks 1-4 must ask for goods any start can make within a few months: goods of no material,
    // made by a building whose technology needs no other.
    std::set<int64_t> early_goods;
    // A building yields early goods when its technology and its goods kind both exist, the
    // technology's NeedTech1 and NeedTech2 (columns 5 and 6) are 0, and the goods' Material
    // (column 2) is 0.
    for (std::size_t b = 0; b < c.Count(kBuilding); ++b) {
        const auto tech = c.Find(kTech, c.Number(kBuilding, b, 2));
        const auto goods = c.Find(kGoods, c.Number(kBuilding, b, 3));
        if (tech && goods && c.Number(kTech, *tech, 5) == 0 && c.Number(kTech, *tech, 6) == 0 &&
            c.Number(kGoods, *goods, 2) == 0) {
            early_goods.insert(c.Number(kBuilding, b, 3));
        }
    }
    // Only ranks 1 to 4 need early goods in every month; ranks 5 to 7 are held only to the first
    // pass.
    for (int rank = 1; rank <= 4; ++rank) {
        for (int month = 1; month <= 12; ++month) {
            if (!delivery_for(rank, month, [&](int64_t goods) { return early_goods.count(goods) > 0; })) {
                c.FailTable(kRequest, "no delivery of rank " + std::to_string(rank) + " for month " + std::to_string(month) +
                                          " asks for goods a new kingdom can make soon");
            }
        }
    }
    for (std::size_t r = 0; r < c.Count(kRequest); ++r) {
        // Column 4 is read as a goods ID for deliveries and as a monster ID for every other
        // request kind.
        const bool delivery = c.Text(kRequest, r, 2) == "納品";
        const int64_t item = c.Number(kRequest, r, 4);
        if (delivery && !c.Has(kGoods, item)) c.Fail(kRequest, r, 4, "names no goods kind");
        // Column 4 (Preservation) of the goods row must be exactly "True".
        if (delivery && item >= 1 && item <= 25) {
            const auto goods = c.Find(kGoods, item);
            if (goods && c.Text(kGoods, *goods, 4) != "True") c.Fail(kRequest, r, 4, "perishable goods cannot be stocked for a delivery");
        }
        if (!delivery && !c.Has(kMonster, item)) c.Fail(kRequest, r, 4, "names no monster");
        // A non-delivery of rank 0 must have column 9 (Area) equal to 1.
        if (!delivery && c.Number(kRequest, r, 1) == 0 && c.Number(kRequest, r, 9) != 1) {
            c.Fail(kRequest, r, 9, "the first subjugations lie in the home area 1");
        }
        if (delivery && (c.Number(kRequest, r, 1) < 1 || c.Number(kRequest, r, 1) > 7)) {
            c.Fail(kRequest, r, 1, "deliveries are asked of ranks 1 to 7 only");
        }
        // The 依頼 dialog and the month's report say how many goods a delivery asks only through its name.
        const auto goods = delivery ? c.Find(kGoods, item) : std::nullopt;
        // Column 3 (QuestName); the message below uses the goods name and the count from column 5
        // (Value).
        const std::string& name = c.Text(kRequest, r, 3);
        // Skipped for non-deliveries and for deliveries naming no goods row, which were reported
        // above.
        if (goods) {
            // For goods named X and a Value of 3, the name must end with "(X3個)". Value is
            // truncated like any number, so "3.0" also gives 3.
            const std::string asked = "(" + c.Text(kGoods, *goods, 1) + std::to_string(c.Number(kRequest, r, 5)) + "個)";
            if (!name.ends_with(asked)) c.Fail(kRequest, r, 3, "a delivery's name ends with what it asks: " + asked);
        }
        // Applies to every request kind, counted in characters.
        if (CodePoints(name) > kLongestRequestName) {
            c.Fail(kRequest, r, 3,
                   "longer than the " + std::to_string(kLongestRequestName) + " characters the request dialog shows on a line");
        }
    }
}

void CheckMenus(Checker& c) {
    // Entries are grouped by column 0 (MSGType), keeping each entry's place (column 1) and row for
    // the messages.
    std::map<std::string, std::vector<std::pair<int64_t, std::size_t>>> per_keyword;
    std::set<std::pair<int64_t, int64_t>> cells;
    for (std::size_t r = 0; r < c.Count(kMenu); ++r) {
        per_keyword[c.Text(kMenu, r, 0)].emplace_back(c.Number(kMenu, r, 1), r);
        const int64_t row = c.Number(kMenu, r, 4), col = c.Number(kMenu, r, 5);
        // Column 4 (ImageRow) must be at most 4 and column 5 (ImageCol) at most 5; every cell
        // message is filed under column 4.
        if (row > 4 || col > 5) c.Fail(kMenu, r, 4, "サブメニュBase has 5 rows and 6 columns of cells");
        // The cells (4,0), (1,1) and (1,2) are kept for the area screen's menu.
        if ((row == 4 && col == 0) || (row == 1 && col == 1) || (row == 1 && col == 2)) {
            c.Fail(kMenu, r, 4, "the cell belongs to the area screen's menu");
        }
        // Cells must be distinct across all keywords, not only within one.
        if (!cells.insert({row, col}).second) c.Fail(kMenu, r, 4, "shares its picture cell with an earlier entry");
    }
    // std::map visits keywords in sorted order, so messages come out per keyword in that order.
    for (const auto& [keyword, entries] : per_keyword) {
        std::set<int64_t> places;
        for (const auto& [place, row] : entries) {
            // The second and later uses of a place are reported.
            if (!places.insert(place).second) c.Fail(kMenu, row, 1, "repeats a place of " + keyword);
        }
        for (const auto& [place, row] : entries) {
            // Places must be below the entry count: with 3 entries, a place of 3 is reported.
            // Together with the repeat test, this leaves exactly 0 to n-1 when places are not
            // negative.
            if (place >= static_cast<int64_t>(entries.size())) {
                c.Fail(kMenu, row, 1, keyword + " has " + std::to_string(entries.size()) + " entries: places 0 to " +
                                          std::to_string(entries.size() - 1));
            }
        }
    }
}

void CheckHistory(Checker& c) {
    // Column 2 (HistoryType) chooses how column 3 (Value) is checked.
    for (std::size_t r = 0; r < c.Count(kHistory); ++r) {
        const int64_t type = c.Number(kHistory, r, 2);
        const int64_t value = c.Number(kHistory, r, 3);
        // Type 2 names an area, 3 a formation, 4 a technology, 5 a rank from 1 to 8; any other
        // type needs only a value of at least 1.
        const bool known = type == 2   ? c.Has(kArea, value)
                           : type == 3 ? c.Has(kFormation, value)
                           : type == 4 ? c.Has(kTech, value)
                           : type == 5 ? value >= 1 && value <= 8
                                       : value >= 1;
        if (!known) c.Fail(kHistory, r, 3, "no such area, formation, technology or rank, or a value below 1");
        // Column 4 (Turn) must be 0 in every row.
        if (c.Number(kHistory, r, 4) != 0) c.Fail(kHistory, r, 4, "the turn is stamped in play: 0 in the table");
    }
}

}  // namespace

// Fills each slot t from the file of kTableFiles[t] in the directory; a file's problems surface
// later, in the checks.
GameDataSources ReadGameDataSources(const std::filesystem::path& directory) {
    GameDataSources sources;
    for (std::size_t t = 0; t < sources.size(); ++t) {
        sources[t] = ReadTableSource(directory / (std::string(kTableFiles[t]) + ".txt"));
    }
    return sources;
}

// Keeps only the file name, not the directory, since it is what the messages print.
TableSource ReadTableSource(const std::filesystem::path& file) {
    TableSource source;
    source.file = file.filename().string();
    // Binary mode keeps any CR of CRLF endings in the text; ReparseSource strips them when
    // matching lines.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    source.text = text.str();
    // Must run after the text is stored: it fills records and source_lines from source.text.
    ReparseSource(source);
    return source;
}

void ReparseSource(TableSource& source) {
    // Any existing source_lines are replaced, so this can run again after source.text changes.
    source.records = ReadTableRecords(source.text, source.file);
    // The packer keeps the record lines in order; find each one's line in the source.
    source.source_lines.clear();
    std::istringstream in(source.text);
    std::string line;
    int number = 0;
    std::size_t next = 0;
    while (next < source.records.size() && std::getline(in, line)) {
        ++number;
        // Removes the CR of a CRLF line ending so it compares equal to the stored record.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The whole line must equal the record, so a line that does not match exactly, such as one
        // the packer changed, is skipped.
        if (line == source.records[next]) {
            source.source_lines.push_back(number);
            ++next;
        }
    }
}

std::vector<std::string> CheckGameData(const GameDataSources& sources) {
    // A manager error ends the run with that single message; the checks below run only on data the
    // managers load.
    if (const auto error = LoadThroughManagers(sources)) return {*error};
    // Splits every table once; all the checks below share this Checker and its problem list.
    Checker c(sources);
    // The order of these calls is the order of the messages in the result.
    CheckFieldCounts(c);
    CheckSafeNames(c);
    CheckTechnologies(c);
    CheckBuildings(c);
    CheckGoods(c);
    CheckMap(c);
    CheckBattle(c);
    CheckItems(c);
    CheckPeople(c);
    CheckRequests(c);
    CheckMenus(c);
    CheckHistory(c);
    // Moves the collected messages out, since the Checker is discarded on return.
    return std::move(c.Problems());
}

}  // namespace ruvo::tools
