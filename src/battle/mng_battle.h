#pragma once
// The battle manager: the one place through which the rest of the game reaches formations,
// monsters and the parties out on sorties. It loads the formation and monster tables, keeps the
// five formation research sums and advances them every week from the kingdom's battle
// buildings, opens the formations whose research is reached, keeps the parties' units, builds
// monster units for fights, prices a leader's party, runs each fight, and writes and reads the
// battle section of the save.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_run.h"
#include "battle/line_record.h"
#include "battle/monster_record.h"
#include "contracts/battle_services.h"
#include "contracts/kingdom_services.h"
#include "contracts/people_services.h"
#include "contracts/unit.h"
#include "foundation/game_data.h"
#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/keyed_collection.h"
#include "foundation/random_source.h"

namespace ruvo {

// The research sums, each fed by one kind of battle building and compared with one research
// threshold of every formation, in the order of the save and of the kingdom's level sums.
inline constexpr std::array<std::string_view, 5> kBattleDataKeys = {"line", "sword", "spear", "bow", "horse"};
// A research sum never passes this, so a threshold above it is never reached.
inline constexpr int32_t kResearchSumMax = 4000;

class clsMngBattle final : public BattleServices, public GameDataReceiver {
public:
    // game_random draws every rule of a fight; pool_random refills the research sums' stores.
    clsMngBattle(RandomSource& game_random, RandomSource& pool_random);

    // The neighbours the manager calls, and the store of the weekly random value.
    void Wire(KingdomServices& kingdom, PeopleServices& people, const clsHiddenData& weekly_random);
    // What shown fights are shown with; until it is given every fight runs unseen.
    void WireDisplay(BattleDisplayHost& host, platform::Clock& clock, platform::EventPump& pump,
                     EffectPlayer& effects);
    // Lets go of the display's host before it goes: fights run unseen again.
    void UnwireDisplay() { stage_.reset(); }

    // --- Save text ----------------------------------------------------------------------------
    // A save text read and checked completely, ready to be applied.
    struct SaveSection {
        std::array<int32_t, 5> sums{};
        std::vector<int16_t> open_lines;
        std::vector<clsUnit> parties;
    };
    // The research sums, the formations' open flags and the parties:
    // "5:3:0:0:0/1;True:2;False:3;True/4;30;25;87;3;12;9;0;name;1;45".
    std::string GetSaveData() const;
    // Reads and checks a save text against the tables, changing nothing; the first damage
    // throws SaveTextError.
    SaveSection ReadSaveData(std::string_view strData) const;
    // Replaces the research sums, open flags and parties with a read section; cannot fail.
    void ApplySaveData(SaveSection section);
    // Both steps: throws SaveTextError and changes nothing when the text is damaged.
    void SetSaveData(std::string_view strData);

    // --- Formations and monsters --------------------------------------------------------------
    // Throws KeyNotFound for a number without a record.
    std::string GetLineName(int16_t LineID) const;
    std::string GetMonsterName(int16_t MonsterID) const;
    int16_t GetMonsterItem(int16_t MonsterID) const override;
    // The formation's row for the formation dialog; nothing for an unknown formation.
    std::optional<clsGetGridData> GetLineData(int16_t LineID, int16_t land_type) const;
    int32_t GetLineDetail(int16_t LineID, int32_t kind, int16_t DataTMP) const override;
    // Soldiers a sortie in the formation uses; 0 for an unknown one.
    int16_t GetLineSoldier(int16_t LineID) const;
    // The statuses a leader needs and the level they need; both left as passed for an unknown one.
    void GetLineCondition(int16_t LineID, int32_t& Status, int16_t& Condition) const;
    // Pixel left of the formation's cell in the sheet "陣形一覧"; 0 for an unknown one.
    int16_t GetLineImageAsLeft(int16_t LineID) const;
    // Whether the formation is open; false for an unknown one.
    bool GetEnableLineAsIndex(int16_t LineID) const;

    // --- Parties ------------------------------------------------------------------------------
    // Registers a party under its leader's number; throws DuplicateKey when that leader already
    // leads one. The manager keeps the unit.
    clsUnit& UnitAdd(clsUnit cUnit);
    void UnitSub(int16_t UnitID) override;
    clsUnit* UnitGetClass(int16_t UnitID) override;
    int16_t GetLineID(int16_t UnitID) const override;
    int16_t UnitPhysical(int16_t UnitID) const override;
    bool EventUnitDamage(int16_t UnitID, int16_t Damage, bool blCalc) override;
    int32_t GetTotalLineCost() const override;
    // The leader's cost factor from the command level c: 1 - (c \ 3) x 3 / 100, from 1.00 at
    // levels 1 and 2 down to 0.76 at 24 and 25. A party costs the whole part of its formation's
    // cost times this factor.
    double CalcCost(int16_t HumanID) const;
    int32_t PartyCount() const { return static_cast<int32_t>(parties_.Count()); }

    // --- Monsters for a fight -----------------------------------------------------------------
    std::unique_ptr<clsUnit> GetMonster(int16_t MonsterID, int16_t intLuck) const override;
    std::unique_ptr<clsUnit> UnitGetEnemy(int16_t AreaID, int16_t intLuck) const override;

    // --- Fights -------------------------------------------------------------------------------
    void BattleStart(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed, const clsBattleRule& pRule) override;
    void BattleSubjugate(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed,
                         const clsBattleRule& pRule) override;

    // --- The week, a new game, the research sums ----------------------------------------------
    std::string TurnLineData() override;
    // A new game for the origin the player chose: sums 0, no party, only the starting formations
    // open ("無陣"; "防壁陣" for "兵士"; "防壁陣" and "強襲陣" for "騎士").
    void DataInit(std::string_view strOcc);
    // Mode 1 adds to the named research sum, 3 subtracts; other modes and keys change nothing.
    void DataSet(std::string_view key, int32_t Value, int32_t Calc);
    // The named research sum; 0 for any other key.
    int32_t DataGet(std::string_view key) const;

    // --- Game data ----------------------------------------------------------------------------
    // Table 5 fills the formations, table 9 the monsters; other tables are ignored. A table that
    // does not load throws TableError and leaves the records as they were.
    void SetData(int16_t Index, const std::string& Data) override;

    // --- For development ----------------------------------------------------------------------
    int16_t DebugMonsterID(std::string_view name) const;
    int16_t DebugLineID(std::string_view name) const;
    std::vector<clsGetGridData> DebugMonsterList() const;
    std::vector<clsGetGridData> DebugLineList() const;

    const KeyedCollection<clsLine>& Lines() const { return lines_; }
    const KeyedCollection<clsMonster>& Monsters() const { return monsters_; }

private:
    const clsLine* FindLine(int16_t LineID) const;
    clsLine* FindLine(int16_t LineID);
    void OpenLineByName(std::string_view name);
    clsHiddenData* ResearchSum(std::string_view key);
    const clsHiddenData* ResearchSum(std::string_view key) const;
    int16_t WeeklyRandom() const;
    clsBattle NewBattle();

    RandomSource& game_random_;
    KingdomServices* kingdom_ = nullptr;
    PeopleServices* people_ = nullptr;
    const clsHiddenData* weekly_random_ = nullptr;
    std::optional<BattleStage> stage_;

    KeyedCollection<clsLine> lines_;
    KeyedCollection<clsMonster> monsters_;
    std::vector<clsHiddenData> research_sums_;  // in kBattleDataKeys order
    KeyedCollection<clsUnit> parties_;
};

}  // namespace ruvo
