#pragma once
// The game without its screens: the four managers built and wired to each other, the settings
// they read, their game-data tables, a new game in the game's fixed order, and the body of a save
// (the four managers' save texts and the weekly random value). The program's main window, the
// week runner and the tests share it; the screens add the slot file, the windows and the sounds
// around it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "battle/mng_battle.h"
#include "contracts/fight_requests.h"
#include "contracts/map_notices.h"
#include "economy/mng_item.h"
#include "foundation/game_data.h"
#include "foundation/hidden_data.h"
#include "foundation/ini_file.h"
#include "foundation/random_source.h"
#include "game/game_settings.h"
#include "kingdom/mng_kingdom.h"
#include "people/mng_human.h"
#include "platform/clock.h"

namespace ruvo {

class GameSession {
public:
    // game_random draws every game rule; pool_random refills the protected stores. The weekly
    // random value (1 to 25) lives in the caller's store.
    GameSession(RandomSource& game_random, RandomSource& pool_random, CIniFile& settings, platform::Clock& clock,
                clsHiddenData& weekly_random);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Wires the managers to each other, to the turn driver that runs their fights and to the
    // shell that shows their map notices.
    void Wire(FightRequests& fights, MapNotices& map_notices);

    // Hands every table to its manager in the loader's order (item, battle, kingdom, people),
    // then runs the economy's checks across its tables. A table that does not load throws
    // TableError.
    void LoadTables(const GameTables& tables);
    // Reads the game-data archive beside the program and loads its tables as LoadTables does.
    // False when the archive is missing or does not cut into its 24 tables.
    bool LoadGameData(const std::filesystem::path& program_folder, clsFile& file);

    // A new game in the fixed order: people (the player), battle, kingdom, economy, then the
    // first weekly random value. arrBonus: indexes 0-4 add to the starting levels, 5 to the money.
    void NewGame(std::string_view origin, std::string_view name, const std::array<int16_t, 6>& arrBonus);

    // The save body: battle, economy, people and kingdom sections, the weekly random value and
    // "Ending", joined by ",".
    std::string GetSaveBody() const;
    // Restores a save body completely, or refuses it (false) and changes nothing: it must hold
    // exactly six sections ending with "Ending", a weekly random value 1 to 25, and four sections
    // that their managers read and that agree with each other. Every section is read before any
    // is applied.
    bool SetSaveBody(std::string_view body);

    clsMngItem& Items() { return items_; }
    clsMngBattle& Battle() { return battle_; }
    clsMngKingdom& Kingdom() { return kingdom_; }
    clsMngHuman& People() { return people_; }
    const clsMngItem& Items() const { return items_; }
    const clsMngBattle& Battle() const { return battle_; }
    const clsMngKingdom& Kingdom() const { return kingdom_; }
    const clsMngHuman& People() const { return people_; }
    const GameSettings& Settings() const { return settings_; }
    clsHiddenData& WeeklyRandom() { return weekly_random_; }
    const clsHiddenData& WeeklyRandom() const { return weekly_random_; }

private:
    RandomSource& game_random_;
    clsHiddenData& weekly_random_;
    GameSettings settings_;
    clsMngItem items_;
    clsMngBattle battle_;
    clsMngKingdom kingdom_;
    clsMngHuman people_;
};

}  // namespace ruvo
