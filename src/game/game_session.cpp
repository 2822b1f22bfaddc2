/*
 * Runs one game's four managers together. It wires them to each other, hands each its numbered
 * tables, starts a new game, and writes and reads the save body. The body has six comma-separated
 * sections in this order: battle, items, people, kingdom, the weekly random value and the "Ending"
 * mark. Loading reads and checks every section, and the cross-references between them, before it
 * applies any. A damaged save therefore leaves the running game unchanged and only returns false.
 */
#include "game/game_session.h"

#include <optional>
#include <utility>
#include <vector>

#include "foundation/common_routines.h"
#include "foundation/errors.h"
#include "foundation/numbers.h"
#include "foundation/save_text.h"

namespace ruvo {

namespace {

// GetSaveBody joins exactly these six sections, so a body with more or fewer commas is refused.
constexpr std::size_t kBodySections = 6;
constexpr std::string_view kBodyEnd = "Ending";
// A saved talent's fields: ID, action, area, row, column, ..., request last.
constexpr std::size_t kTalentAction = 1, kTalentArea = 2, kTalentRow = 3, kTalentCol = 4, kTalentRequest = 10;
constexpr int32_t kExploration = 3;
constexpr int32_t kSubjugation = 6;

// The key of a map tile in the kingdom's tile collection.
std::string TileKey(int32_t area, int32_t row, int32_t col) {
    // For example, area 2, row 5 and column 7 give "ID2:5:7".
    return "ID" + std::to_string(area) + ":" + std::to_string(row) + ":" + std::to_string(col);
}

// Each section reads well on its own; these are the lookups of a later week that cross from one
// section into another manager's tables: an explorer's tile is on the map, a hunter's request is
// in the tables, and an item buried in a tile is one the economy can hand out when it is found.
void CheckSectionsAgree(const clsMngHuman::SaveSection& people, const clsMngKingdom::SaveSection& kingdom,
                        const clsMngKingdom& kingdom_tables, const clsMngItem& item_tables) {
    for (const auto& talent : people.talents) {
        // Each talent is a row of numbers read by position; the tile check applies only to
        // exploration and the request check only to subjugation.
        const int32_t action = talent[kTalentAction];
        if (action == kExploration &&
            !kingdom_tables.Tiles().Contains(TileKey(talent[kTalentArea], talent[kTalentRow], talent[kTalentCol]))) {
            throw SaveTextError("an explorer is bound for a place off the map");
        }
        if (action == kSubjugation && !kingdom_tables.Quests().Contains(IdKey(talent[kTalentRequest]))) {
            throw SaveTextError("a hunter is out on a request the tables lack");
        }
    }
    for (const auto& tile : kingdom.tiles) {
        // Field 0 of a tile is its buried item; 0 means none and is not looked up.
        const int16_t item = tile.fields[0];
        if (item != 0 && !item_tables.ItemRecords().Contains(IdKey(item))) {
            throw SaveTextError("a tile holds item " + std::to_string(item) + ", which the tables lack");
        }
    }
}

// Keeps every table the loader hands on, by its number.
class TableCollector final : public GameDataReceiver {
public:
    explicit TableCollector(GameTables& tables) : tables_(tables) {}
    // Each table is stored at the index of its number, replacing any earlier text at that index.
    void SetData(int16_t Index, const std::string& Data) override { tables_[static_cast<std::size_t>(Index)] = Data; }

private:
    GameTables& tables_;
};

}  // namespace

GameSession::GameSession(RandomSource& game_random, RandomSource& pool_random, CIniFile& settings,
                         platform::Clock& clock, clsHiddenData& weekly_random)
    : game_random_(game_random),
      weekly_random_(weekly_random),
      settings_(settings),
      items_(game_random, pool_random),
      battle_(game_random, pool_random),
      kingdom_(game_random, pool_random, settings_),
      people_(game_random, pool_random, settings_, clock) {}

void GameSession::Wire(FightRequests& fights, MapNotices& map_notices) {
    // Each manager is given references to the others it calls, together with the shared notices
    // and the weekly random value.
    items_.Wire(kingdom_, people_, map_notices, weekly_random_);
    battle_.Wire(kingdom_, people_, weekly_random_);
    kingdom_.Wire(people_, items_, battle_, map_notices, weekly_random_);
    people_.Wire(kingdom_, items_, battle_, fights, map_notices, weekly_random_);
}

void GameSession::LoadTables(const GameTables& tables) {
    // Each manager receives only its own table numbers, taken from the full set.
    auto hand = [&](GameDataReceiver& manager, auto numbers) {
        for (const int16_t number : numbers) manager.SetData(number, tables[static_cast<std::size_t>(number)]);
    };
    hand(items_, kItemTables);
    hand(battle_, kBattleTables);
    hand(kingdom_, kKingdomTables);
    hand(people_, kPeopleTables);
    // The item tables are checked only once all four managers hold their tables.
    items_.CheckTables();
}

bool GameSession::LoadGameData(const std::filesystem::path& program_folder, clsFile& file) {
    GameTables tables;
    TableCollector collector(tables);
    // The collector stands in for all four receivers, so every table lands in one GameTables
    // before any manager sees it; a failed load returns false with no manager changed.
    if (!ruvo::LoadGameData(program_folder, file, collector, collector, collector, collector)) return false;
    LoadTables(tables);
    return true;
}

void GameSession::NewGame(std::string_view origin, std::string_view name, const std::array<int16_t, 6>& arrBonus) {
    people_.DataInit(origin, name, arrBonus);
    battle_.DataInit(origin);
    kingdom_.DataInit();
    items_.DataInit(origin);
    // The weekly random value starts within 1..25, the same range SetSaveBody accepts.
    weekly_random_.SetData(RandRange(game_random_, 1, 25));
}

std::string GameSession::GetSaveBody() const {
    // Sections are joined with "," in the order SetSaveBody reads them back, so a comma inside a
    // section would break the count of six.
    std::string body = battle_.GetSaveData();
    body += ',';
    body += items_.GetSaveData();
    body += ',';
    body += people_.GetSaveData();
    body += ',';
    body += kingdom_.GetSaveData();
    body += ',';
    body += std::to_string(weekly_random_.GetData());
    body += ',';
    body += kBodyEnd;
    return body;
}

bool GameSession::SetSaveBody(std::string_view body) {
    const std::vector<std::string_view> sections = SplitText(body, ',');
    // The last section must be exactly "Ending", so a truncated body fails here.
    if (sections.size() != kBodySections || sections[5] != kBodyEnd) return false;
    const std::optional<int32_t> weekly = ParseInt32(sections[4]);
    // The weekly value is checked before the try and stored only after every section is applied,
    // so a value outside 1..25 fails with nothing changed.
    if (!weekly || *weekly < 1 || *weekly > 25) return false;
    try {
        // Each ReadSaveData only reads and checks; the first damaged section throws SaveTextError
        // while nothing has been applied yet.
        clsMngBattle::SaveSection battle = battle_.ReadSaveData(sections[0]);
        clsMngItem::SaveSection items = items_.ReadSaveData(sections[1]);
        clsMngHuman::SaveSection people = people_.ReadSaveData(sections[2]);
        clsMngKingdom::SaveSection kingdom = kingdom_.ReadSaveData(sections[3]);
        // The cross-checks use the current tables of kingdom_ and items_, which loading a save
        // does not change.
        CheckSectionsAgree(people, kingdom, kingdom_, items_);

        // Every section has been read: nothing below can fail.
        items_.ApplySaveData(std::move(items));
        kingdom_.ApplySaveData(std::move(kingdom));
        people_.ApplySaveData(std::move(people));
        battle_.ApplySaveData(std::move(battle));
    } catch (const SaveTextError&) {
        // Only SaveTextError becomes false; any other exception passes on to the caller.
        return false;
    }
    weekly_random_.SetData(*weekly);
    return true;
}

}  // namespace ruvo
