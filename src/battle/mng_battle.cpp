/*
 * Implements the battle manager. SetData checks the formation and monster tables and installs
 * them; after that, lookups by ID go one of two ways. FindLine does a linear scan that accepts
 * unknown IDs, while the keyed collections throw for them. Wire must come before any call that
 * reaches the kingdom, the people or the weekly random value, or that call throws GameError;
 * WireDisplay only decides whether fights get a stage. Each week TurnLineData feeds the kingdom's
 * building levels into the five research sums and opens closed formations whose thresholds are all
 * reached. Loading a save parses everything into a SaveSection before applying any of it.
 */
#include "battle/mng_battle.h"

#include <algorithm>
#include <utility>

#include "foundation/app_title.h"
#include "foundation/common_routines.h"
#include "foundation/errors.h"
#include "foundation/keyed_table.h"
#include "foundation/numbers.h"
#include "foundation/save_text.h"
#include "foundation/text_conversion.h"

namespace ruvo {

namespace {

// Checked twice when table 5 loads: as the allowed ID range and as the required row count.
constexpr int16_t kFormationCount = 13;
// The formations a new game opens by name: one for everybody, more for soldiers and knights.
constexpr std::string_view kOpenForAll = "無陣";
constexpr std::string_view kOpenForSoldiers = "防壁陣";
constexpr std::string_view kOpenForKnights = "強襲陣";

}  // namespace

// Builds one hidden store per research key in kBattleDataKeys order, so index i here matches key i
// in ResearchSum and levels[i] in TurnLineData.
clsMngBattle::clsMngBattle(RandomSource& game_random, RandomSource& pool_random) : game_random_(game_random) {
    research_sums_.reserve(kBattleDataKeys.size());
    for (std::size_t i = 0; i < kBattleDataKeys.size(); ++i) {
        clsHiddenData& sum = research_sums_.emplace_back(pool_random);
        sum.ClassInit(100, kApplicationTitle);
        sum.Max(kResearchSumMax);
    }
}

// Only pointers are kept, so the neighbours must outlive the manager or be wired again.
void clsMngBattle::Wire(KingdomServices& kingdom, PeopleServices& people, const clsHiddenData& weekly_random) {
    kingdom_ = &kingdom;
    people_ = &people;
    weekly_random_ = &weekly_random;
}

void clsMngBattle::WireDisplay(BattleDisplayHost& host, platform::Clock& clock, platform::EventPump& pump,
                               EffectPlayer& effects) {
    // The stage holds references to the display objects; UnwireDisplay drops it and NewBattle then
    // passes a null stage.
    stage_.emplace(BattleStage{host, clock, pump, effects});
}

// --- Game data ----------------------------------------------------------------------------------

void clsMngBattle::SetData(int16_t Index, const std::string& Data) {
    // The table is read into a local collection and checked, and it replaces lines_ only at the
    // end. A TableError thrown on the way therefore leaves the old formations in place.
    if (Index == kFormationTable) {
        KeyedCollection<clsLine> lines =
            ReadKeyedTable<clsLine>(Data, kFormationTable, [] { return clsLine(); }, [](const clsLine& line, int line_number) {
                if (line.PropID() < 1 || line.PropID() > kFormationCount) {
                    throw TableError(kFormationTable, line_number, "ID", "formations are numbered 1 to 13");
                }
            });
        // The sortie dialog lists formations 1 to 13, and a new game opens three of them by name.
        if (lines.Count() != static_cast<std::size_t>(kFormationCount)) {
            throw TableError(kFormationTable, 0, "ID",
                             "the table holds " + std::to_string(lines.Count()) + " formations, not 13");
        }
        // Each starting name must exist because OpenLineByName silently does nothing for an
        // unknown name, and DataInit would then open fewer formations.
        for (const std::string_view name : {kOpenForAll, kOpenForSoldiers, kOpenForKnights}) {
            bool found = false;
            for (const clsLine& line : lines) found = found || line.PropLineName() == name;
            if (!found) throw TableError(kFormationTable, 0, "LineName", "no formation is named " + std::string(name));
        }
        lines_ = std::move(lines);
    } else if (Index == kMonsterTable) {
        // Per-line checks for monsters live in clsMonster::SetData; no table-wide rule applies
        // here.
        KeyedCollection<clsMonster> monsters = ReadKeyedTable<clsMonster>(Data, kMonsterTable);
        monsters_ = std::move(monsters);
    }
}

// --- Formations and monsters --------------------------------------------------------------------

const clsLine* clsMngBattle::FindLine(int16_t LineID) const {
    // Scans by PropID and returns nullptr for an unknown ID. The getters below turn that into 0,
    // false, nullopt or untouched outputs, unlike GetLineName and the party lookups, which go
    // through Item and throw.
    for (const clsLine& line : lines_) {
        if (line.PropID() == LineID) return &line;
    }
    return nullptr;
}

clsLine* clsMngBattle::FindLine(int16_t LineID) {
    // Reuses the const overload and casts the constness away, which is sound because *this is
    // non-const here.
    return const_cast<clsLine*>(std::as_const(*this).FindLine(LineID));
}

std::string clsMngBattle::GetLineName(int16_t LineID) const { return lines_.Item(IdKey(LineID)).PropLineName(); }

std::string clsMngBattle::GetMonsterName(int16_t MonsterID) const {
    return monsters_.Item(IdKey(MonsterID)).PropMonsterName();
}

int16_t clsMngBattle::GetMonsterItem(int16_t MonsterID) const {
    return monsters_.Item(IdKey(MonsterID)).PropDropItem();
}

std::optional<clsGetGridData> clsMngBattle::GetLineData(int16_t LineID, int16_t land_type) const {
    if (const clsLine* line = FindLine(LineID)) return line->GetLineData(land_type);
    return std::nullopt;
}

int32_t clsMngBattle::GetLineDetail(int16_t LineID, int32_t kind, int16_t DataTMP) const {
    const clsLine* line = FindLine(LineID);
    // kind is narrowed to int16 for clsLine, so out-of-range kinds return 0 instead of wrapping.
    // For example, 65537 would otherwise become 1 and return Offense.
    if (line == nullptr || kind < INT16_MIN || kind > INT16_MAX) return 0;
    return line->GetLineDetail(static_cast<int16_t>(kind), DataTMP);
}

int16_t clsMngBattle::GetLineSoldier(int16_t LineID) const {
    const clsLine* line = FindLine(LineID);
    return line ? line->PropSoldier() : 0;
}

void clsMngBattle::GetLineCondition(int16_t LineID, int32_t& Status, int16_t& Condition) const {
    if (const clsLine* line = FindLine(LineID)) {
        Status = line->PropStatus();
        Condition = line->PropCondition();
    }
}

int16_t clsMngBattle::GetLineImageAsLeft(int16_t LineID) const {
    const clsLine* line = FindLine(LineID);
    // Each cell of the sheet is 80 pixels wide: ImageCol 3 gives a left edge of 240.
    return line ? static_cast<int16_t>(line->PropImageCol() * 80) : 0;
}

bool clsMngBattle::GetEnableLineAsIndex(int16_t LineID) const {
    const clsLine* line = FindLine(LineID);
    return line != nullptr && line->PropOpenFLG();
}

// --- Parties ------------------------------------------------------------------------------------

clsUnit& clsMngBattle::UnitAdd(clsUnit cUnit) {
    // Parties are keyed by their leader's ID, so one leader can lead at most one party.
    const std::string key = IdKey(cUnit.PropID());
    return parties_.Add(key, std::move(cUnit));
}

void clsMngBattle::UnitSub(int16_t UnitID) { parties_.Remove(IdKey(UnitID)); }

// A linear scan that returns nullptr for a leader without a party, where GetLineID and
// UnitPhysical throw.
clsUnit* clsMngBattle::UnitGetClass(int16_t UnitID) {
    for (clsUnit& unit : parties_) {
        if (unit.PropID() == UnitID) return &unit;
    }
    return nullptr;
}

int16_t clsMngBattle::GetLineID(int16_t UnitID) const { return parties_.Item(IdKey(UnitID)).PropLineID(); }

int16_t clsMngBattle::UnitPhysical(int16_t UnitID) const { return parties_.Item(IdKey(UnitID)).PropPhysical(); }

bool clsMngBattle::EventUnitDamage(int16_t UnitID, int16_t Damage, bool blCalc) {
    clsUnit& unit = parties_.Item(IdKey(UnitID));
    // The unit's damage handling is given this week's random value.
    return unit.EventDamage(Damage, WeeklyRandom(), blCalc);
}

int32_t clsMngBattle::GetTotalLineCost() const {
    int32_t total = 0;
    for (const clsUnit& unit : parties_) total += unit.PropCost();
    return total;
}

double clsMngBattle::CalcCost(int16_t HumanID) const {
    if (people_ == nullptr) throw GameError("the battle manager was used before it was wired");
    const int32_t command = people_->GetHumanStatus(HumanID, 1);
    // Integer division makes the factor drop only every three levels. Command 7 gives 7/3 = 2,
    // times 3 is 6, so 1 - 0.06 = 0.94; command 8 gives the same result.
    return 1 - static_cast<double>((command / 3) * 3) / 100;
}

int16_t clsMngBattle::WeeklyRandom() const {
    if (weekly_random_ == nullptr) throw GameError("the battle manager was used before it was wired");
    // The stored weekly value is clamped into the int16 range before callers use it.
    return ClampTo<int16_t>(weekly_random_->GetData());
}

// --- Monsters for a fight -----------------------------------------------------------------------

std::unique_ptr<clsUnit> clsMngBattle::GetMonster(int16_t MonsterID, int16_t intLuck) const {
    const clsMonster& monster = monsters_.Item(IdKey(MonsterID));
    auto unit = std::make_unique<clsUnit>();
    unit->PropOffense(monster.PropOffense());
    unit->PropDefense(monster.PropDefense());
    unit->propUnitName(monster.PropMonsterName());
    unit->PropSpeed(monster.PropSpeed());
    unit->propIsMonster(true);
    // For a monster unit the LineID field carries the monster's own ID rather than a formation.
    unit->PropLineID(monster.PropID());
    // Stronger ranks and better weeks make tougher monsters; a lucky leader meets weaker ones.
    const int32_t physical =
        int32_t{monster.PropRank()} * 5 + int32_t{WeeklyRandom()} + 50 - int32_t{intLuck};
    unit->PropPhysical(ClampTo<int16_t>(std::min(physical, 100)));
    return unit;
}

std::unique_ptr<clsUnit> clsMngBattle::UnitGetEnemy(int16_t AreaID, int16_t intLuck) const {
    if (kingdom_ == nullptr) throw GameError("the battle manager was used before it was wired");
    // The kingdom decides which monster stands in the area; its stats then come from the monster
    // table.
    return GetMonster(kingdom_->GetMonsterID(AreaID), intLuck);
}

// --- Fights -------------------------------------------------------------------------------------

clsBattle clsMngBattle::NewBattle() { return clsBattle(game_random_, stage_ ? &*stage_ : nullptr); }

void clsMngBattle::BattleStart(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed,
                               const clsBattleRule& pRule) {
    // Every fight gets a fresh clsBattle that shares game_random_; its results reach the caller
    // only through the two unit references.
    clsBattle battle = NewBattle();
    battle.BattleStart(PlayerUnit, EnemyUnit, intSeed, pRule);
}

void clsMngBattle::BattleSubjugate(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed,
                                   const clsBattleRule& pRule) {
    clsBattle battle = NewBattle();
    battle.BattleSubjugate(PlayerUnit, EnemyUnit, intSeed, pRule);
}

// --- The week, a new game, the research sums ----------------------------------------------------

std::string clsMngBattle::TurnLineData() {
    if (kingdom_ == nullptr) throw GameError("the battle manager was used before it was wired");
    std::array<int32_t, 5> levels{};
    // The kingdom fills the five level sums in kBattleDataKeys order, and each research sum grows
    // by its own level.
    kingdom_->GetTotalLevelASBattle(levels);
    for (std::size_t i = 0; i < research_sums_.size(); ++i) research_sums_[i].CalcAdd(levels[i]);

    std::string report;
    for (clsLine& line : lines_) {
        // Formations that are already open are skipped, so each one is invented and reported only
        // once.
        if (line.PropOpenFLG()) continue;
        bool reached = true;
        // Every threshold must be reached. Example: thresholds 100,0,0,50,0 with sums
        // 120,10,0,40,5 keep the formation closed, because bow is 40 < 50.
        for (std::size_t i = 0; i < research_sums_.size(); ++i) {
            if (research_sums_[i].GetData() < line.Thresholds()[i]) reached = false;
        }
        if (!reached) continue;
        line.GetInitLine();
        AppendLine(report, line.PropLineName() + "という陣形を発明しました");
        // Logs the new formation's ID to the kingdom's history under kind 3, alongside the text
        // report returned to the caller.
        kingdom_->SetHistory(3, line.PropID());
    }
    return report;
}

// Opens only the first formation with that name and ignores a name that matches none.
void clsMngBattle::OpenLineByName(std::string_view name) {
    for (clsLine& line : lines_) {
        if (line.PropLineName() == name) {
            line.GetInitLine();
            return;
        }
    }
}

// The order matters: every formation is closed before any starting one is opened, so nothing from
// the previous game stays open. An origin other than the two named opens only kOpenForAll.
void clsMngBattle::DataInit(std::string_view strOcc) {
    for (clsHiddenData& sum : research_sums_) sum.SetData(0);
    for (clsLine& line : lines_) line.Init();
    parties_.Clear();
    OpenLineByName(kOpenForAll);
    if (strOcc == "兵士") {
        OpenLineByName(kOpenForSoldiers);
    } else if (strOcc == "騎士") {
        OpenLineByName(kOpenForSoldiers);
        OpenLineByName(kOpenForKnights);
    }
}

clsHiddenData* clsMngBattle::ResearchSum(std::string_view key) {
    return const_cast<clsHiddenData*>(std::as_const(*this).ResearchSum(key));
}

// The position of the key in kBattleDataKeys selects the store; an unknown key gives nullptr,
// which DataSet and DataGet treat as a silent no-op or 0.
const clsHiddenData* clsMngBattle::ResearchSum(std::string_view key) const {
    for (std::size_t i = 0; i < kBattleDataKeys.size(); ++i) {
        if (kBattleDataKeys[i] == key) return &research_sums_[i];
    }
    return nullptr;
}

void clsMngBattle::DataSet(std::string_view key, int32_t Value, int32_t Calc) {
    if (clsHiddenData* sum = ResearchSum(key)) sum->MethodCalc(Calc, Value);
}

int32_t clsMngBattle::DataGet(std::string_view key) const {
    const clsHiddenData* sum = ResearchSum(key);
    return sum ? sum->GetData() : 0;
}

// --- Save text ----------------------------------------------------------------------------------

std::string clsMngBattle::GetSaveData() const {
    // Three sections separated by '/': sums, then ID;flag pairs, then one record per party.
    // ReadSaveData expects exactly this order.
    return JoinRecords(research_sums_, [](const clsHiddenData& sum) { return std::to_string(sum.GetData()); }) + "/" +
           JoinRecords(lines_, [](const clsLine& line) {
               return std::to_string(line.PropID()) + ";" + BooleanText(line.PropOpenFLG());
           }) +
           "/" + JoinRecords(parties_, [](const clsUnit& unit) { return unit.GetSaveData(); });
}

clsMngBattle::SaveSection clsMngBattle::ReadSaveData(std::string_view strData) const {
    // Anything other than exactly three sections throws before any field is read.
    const SaveFields parts = SaveFields::Exactly(strData, '/', 3, "battle section");
    SaveSection section;

    const SaveFields sums = SaveFields::Exactly(parts.Text(0), ':', section.sums.size(), "research sums");
    // Each sum must lie in 0 to kResearchSumMax, the same cap the stores keep.
    for (std::size_t i = 0; i < section.sums.size(); ++i) section.sums[i] = sums.Int32(i, 0, kResearchSumMax);

    // Every formation of the tables once; one the tables lack is passed over.
    SavedIds formations_named("formation");
    for (const std::string_view entry : SaveRecords(parts.Text(1))) {
        const SaveFields fields = SaveFields::Exactly(entry, ';', 2, "formation entry");
        const int16_t id = fields.Int16(0);
        // The open flag reads as the game has always read it: a number counts too (0 closed);
        // no spaces around it.
        const std::string_view flag = fields.Text(1);
        // A flag with surrounding spaces is rejected: for " True", trimming changes the text, so
        // open becomes nullopt and the load throws.
        const std::optional<bool> open = TrimSpaces(flag) == flag ? TextToBoolean(flag) : std::nullopt;
        if (!open) throw SaveTextError("formation " + std::to_string(id) + "'s open flag \"" + std::string(fields.Text(1)) + "\"");
        // Only IDs that exist in the tables reach open_lines, which is what lets ApplySaveData
        // dereference FindLine without a check.
        if (formations_named.Take(id, FindLine(id) != nullptr) && *open) section.open_lines.push_back(id);
    }
    formations_named.RequireAll(lines_.Count());

    for (const std::string_view entry : SaveRecords(parts.Text(2))) {
        clsUnit& unit = section.parties.emplace_back();
        unit.SetSaveData(entry);
        // The count includes the unit just added, so a value above 1 means an earlier party has
        // the same leader. Letting that through would make parties_.Add throw in ApplySaveData,
        // which must not fail.
        const auto same_leader = std::count_if(section.parties.begin(), section.parties.end(),
                                               [&](const clsUnit& other) { return other.PropID() == unit.PropID(); });
        if (same_leader > 1) throw SaveTextError("two parties led by person " + std::to_string(unit.PropID()));
        // The party's formation is looked up for its name, picture and fitness every week.
        if (FindLine(unit.PropLineID()) == nullptr) {
            throw SaveTextError("the party of person " + std::to_string(unit.PropID()) + " has no formation of the tables");
        }
    }
    return section;
}

void clsMngBattle::ApplySaveData(SaveSection section) {
    // section.sums and research_sums_ both hold five entries in key order.
    for (std::size_t i = 0; i < research_sums_.size(); ++i) research_sums_[i].SetData(section.sums[i]);
    // Every formation is closed first, so any formation the save does not mark as open stays
    // closed.
    for (clsLine& line : lines_) line.Init();
    for (const int16_t id : section.open_lines) FindLine(id)->GetInitLine();
    parties_.Clear();
    for (clsUnit& unit : section.parties) {
        // Leader IDs were already checked to be unique, so Add cannot meet a duplicate key here.
        const std::string key = IdKey(unit.PropID());
        parties_.Add(key, std::move(unit));
    }
}

void clsMngBattle::SetSaveData(std::string_view strData) {
    // The whole text is read before anything changes, so a damaged save leaves the game as it was.
    ApplySaveData(ReadSaveData(strData));
}

// --- For development ----------------------------------------------------------------------------

int16_t clsMngBattle::DebugMonsterID(std::string_view name) const {
    // Returns the first monster with that name, or 0 when none matches.
    for (const clsMonster& monster : monsters_) {
        if (monster.PropMonsterName() == name) return monster.PropID();
    }
    return 0;
}

int16_t clsMngBattle::DebugLineID(std::string_view name) const {
    for (const clsLine& line : lines_) {
        if (line.PropLineName() == name) return line.PropID();
    }
    return 0;
}

std::vector<clsGetGridData> clsMngBattle::DebugMonsterList() const {
    // One row per record in collection order, with the name in column 0; DebugLineList below
    // builds the same rows for formations.
    std::vector<clsGetGridData> rows;
    for (const clsMonster& monster : monsters_) {
        clsGetGridData& row = rows.emplace_back();
        row.SetCols(0);
        row.Data(0, monster.PropMonsterName());
    }
    return rows;
}

std::vector<clsGetGridData> clsMngBattle::DebugLineList() const {
    std::vector<clsGetGridData> rows;
    for (const clsLine& line : lines_) {
        clsGetGridData& row = rows.emplace_back();
        row.SetCols(0);
        row.Data(0, line.PropLineName());
    }
    return rows;
}

}  // namespace ruvo
