#include "game/game_session.h"

#include <functional>
#include <optional>
#include <vector>

#include "foundation/common_routines.h"
#include "foundation/errors.h"
#include "foundation/numbers.h"
#include "foundation/save_text.h"

namespace ruvo {

namespace {

constexpr std::size_t kBodySections = 6;
constexpr std::string_view kBodyEnd = "Ending";

// Keeps every table the loader hands on, by its number.
class TableCollector final : public GameDataReceiver {
public:
    explicit TableCollector(GameTables& tables) : tables_(tables) {}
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
      people_(game_random, pool_random, settings_, clock),
      item_checker_(checker_random_, checker_random_),
      kingdom_checker_(checker_random_, checker_random_, settings_) {}

void GameSession::Wire(FightRequests& fights, MapNotices& map_notices) {
    items_.Wire(kingdom_, people_, map_notices, weekly_random_);
    battle_.Wire(kingdom_, people_, weekly_random_);
    kingdom_.Wire(people_, items_, battle_, map_notices, weekly_random_);
    people_.Wire(kingdom_, items_, battle_, fights, map_notices, weekly_random_);
}

void GameSession::LoadTables(const GameTables& tables) {
    auto hand = [&](GameDataReceiver& manager, auto numbers) {
        for (const int16_t number : numbers) manager.SetData(number, tables[static_cast<std::size_t>(number)]);
    };
    hand(items_, kItemTables);
    hand(battle_, kBattleTables);
    hand(kingdom_, kKingdomTables);
    hand(people_, kPeopleTables);
    items_.CheckTables();
    hand(item_checker_, kItemTables);
    hand(kingdom_checker_, kKingdomTables);
}

bool GameSession::LoadGameData(const std::filesystem::path& program_folder, clsFile& file) {
    GameTables tables;
    TableCollector collector(tables);
    if (!ruvo::LoadGameData(program_folder, file, collector, collector, collector, collector)) return false;
    LoadTables(tables);
    return true;
}

void GameSession::NewGame(std::string_view origin, std::string_view name, const std::array<int16_t, 6>& arrBonus) {
    people_.DataInit(origin, name, arrBonus);
    battle_.DataInit(origin);
    kingdom_.DataInit();
    items_.DataInit(origin);
    weekly_random_.SetData(RandRange(game_random_, 1, 25));
}

std::string GameSession::GetSaveBody() const {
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
    if (sections.size() != kBodySections || sections[5] != kBodyEnd) return false;
    const std::optional<int32_t> weekly = ParseInt32(sections[4]);
    if (!weekly || *weekly < 1 || *weekly > 25) return false;
    if (!battle_.CheckSaveData(sections[0]) || !people_.CheckSaveData(sections[2])) return false;
    try {
        item_checker_.SetSaveData(sections[1]);
    } catch (const GameError&) {
        return false;
    }
    if (!kingdom_checker_.SetSaveData(sections[3])) return false;

    // Every section has been read. Should a manager still refuse its section, the sections
    // applied before it are put back from a copy of the running game taken here, so the game is
    // never left half loaded.
    const std::string old_items = items_.GetSaveData();
    const std::string old_kingdom = kingdom_.GetSaveData();
    const std::string old_people = people_.GetSaveData();
    std::vector<std::function<void()>> undo;
    auto roll_back = [&] {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
        return false;
    };

    try {
        items_.SetSaveData(sections[1]);
    } catch (const GameError&) {
        return false;
    }
    undo.push_back([&] { items_.SetSaveData(old_items); });
    if (!kingdom_.SetSaveData(sections[3])) return roll_back();
    undo.push_back([&] { kingdom_.SetSaveData(old_kingdom); });
    if (!people_.SetSaveData(sections[2])) return roll_back();
    undo.push_back([&] { people_.SetSaveData(old_people); });
    try {
        battle_.SetSaveData(sections[0]);
    } catch (const GameError&) {
        return roll_back();
    }
    weekly_random_.SetData(*weekly);
    return true;
}

}  // namespace ruvo
