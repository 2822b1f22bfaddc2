#pragma once
// What the people manager, the item manager, the battle manager and the weekly turn ask of the
// kingdom manager: its named values and calendar, history milestones, growth, the army's
// advance, tiles, buildings, production and the monthly request. The kingdom manager derives
// from this class; tests of its neighbours (and of the turn) use small fakes of exactly the
// operations they call.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

class KingdomServices {
public:
    virtual ~KingdomServices() = default;

    // --- Named values and calendar ------------------------------------------------------------
    // Changes a named value: mode 1 adds, 3 subtracts, any other mode leaves it ("date" moves
    // the calendar).
    virtual void DataSet(std::string_view key, int32_t value, int32_t mode) = 0;
    // A named value as a number ("population", "affluence", "turn", ...); 0 for other keys.
    virtual int32_t DataGetAsLong(std::string_view key) const = 0;
    // A named value as display text ("turn", "construction", ...); "" for other keys.
    virtual std::string DataGet(std::string_view key) const = 0;
    // Year of the kingdom's calendar, from 1.
    virtual int16_t GetYear() const = 0;
    // Month of the year, 1 to 12.
    virtual int16_t GetMonth() const = 0;
    // Week of the month, 1 to 4.
    virtual int16_t GetWeek() const = 0;

    // --- History milestones -------------------------------------------------------------------
    // Stamps the current week on the milestones of that kind that the value reaches.
    virtual void SetHistory(int32_t target, int32_t value) = 0;

    // --- Population, affluence and the army ---------------------------------------------------
    // Applies the growth steps that the week's trade earned.
    virtual void TurnPopulationAndAffluence(bool pop, bool affluence, bool pop_double) = 0;
    // The affluence cost factor, 1 to 10, that makes pay and mercenaries dearer.
    virtual int32_t GetAffluenceCost() const = 0;
    // Starts the kingdom's week: clears the transport overflow and chooses the army's direction.
    virtual void TurnInit() = 0;
    // Advances the army and opens the areas it reaches; one line per opened area.
    virtual std::string TurnArea() = 0;
    // Sends the army in direction code 1 to 4; any other code changes nothing.
    virtual void SetArmyResearch(int16_t code) = 0;
    // Sends the army in the named direction chosen by a proposal.
    virtual void ProposalResearch(std::string_view proposal) = 0;
    // Advance and maximum of a direction, by its English or Japanese name; both left as passed
    // for any other name.
    virtual void GetResearch(std::string_view target, int32_t& value, int32_t& maximum) const = 0;

    // --- Areas and tiles ----------------------------------------------------------------------
    // One field of a tile: 1 land, 2 exploration percent, 3 building, 4 material, 5 party
    // formation, 6 buried item; 0 when no tile matches.
    virtual int16_t GetTileData(int16_t area, int16_t row, int16_t col, int16_t target) const = 0;
    // Name of an area; "" when none has the ID.
    virtual std::string GetAreaName(int16_t index) const = 0;
    // One field of an area as text (9 its difficulty).
    virtual std::string AreaDataDetail(int16_t id, int16_t target) const = 0;
    // The monster the area sends this week.
    virtual int16_t GetMonsterID(int16_t area_id) const = 0;
    // Adds exploration progress to a tile; True once it is fully explored, and the main window
    // is told to redraw it.
    virtual bool TileResearch(int16_t area, int16_t row, int16_t col, int16_t value) = 0;
    // Clears the party marker of a tile whose party has left.
    virtual void SetResearchRetreat(int16_t area, int16_t row, int16_t col) = 0;
    // Removes the buried item of a tile once it has been found.
    virtual void SetTileItemClear(int16_t area, int16_t row, int16_t col) = 0;
    // Number of fully explored tiles.
    virtual int16_t GetOpenTileNum() const = 0;

    // --- Buildings ----------------------------------------------------------------------------
    // Opens the building types that a gained technology allows, appending one line each to tips.
    virtual void TurnTechLeftConstruct(int16_t technology_id, std::string& tips) = 0;
    // Appends one line per building type a technology would allow; True when there is any.
    virtual bool GetTechLeftConstruct(int16_t technology_id, std::string& tips) const = 0;
    // Sum of level times contribution rate over the finished buildings.
    virtual double GetTotalLevelASContribution() const = 0;
    // Sum of level times culture rate over the finished buildings.
    virtual double GetTotalLevelASCulture() const = 0;
    // Sum of the levels of the finished science buildings.
    virtual int16_t GetTotalLevelASScience() const = 0;
    // Adds the levels of the finished battle-training buildings (formation, sword, spear, bow,
    // horse) to the five slots.
    virtual void GetTotalLevelASBattle(std::array<int32_t, 5>& levels) const = 0;
    // Raises each of the five slots to the highest level of its battle-training buildings.
    virtual void GetBattleConstruct(std::array<int32_t, 5>& levels) const = 0;
    // Whether the first building of that type is finished.
    virtual bool CheckConstruction(int16_t construct_id) const = 0;
    // Moves the person's building on by one week; True with the completion line in message
    // once it is finished.
    virtual bool ActionBuild(int16_t id, std::string& message) = 0;
    // Spends the investment weeks of the capital's buildings; the level-up lines.
    virtual std::string ActionInvestment() = 0;
    // The month's building upkeep.
    virtual int32_t GetTotalConstructCost() const = 0;

    // --- Weekly production --------------------------------------------------------------------
    // Runs the tile improvements' production; the report of each area by its ID (index 0 stays
    // empty); items found by buildings are appended to item_message.
    virtual std::array<std::string, 11> TurnAreaConstruction(std::string& item_message) = 0;
    // Runs the capital buildings' production; its report.
    virtual std::string TurnCityConstruction() = 0;
    // Ends the kingdom's week; the transport overflow notice or "".
    virtual std::string TurnEnd() = 0;

    // --- The monthly request ------------------------------------------------------------------
    // Chooses the request of the month that has just begun.
    virtual void MonthlyQuest() = 0;
    // The announcement of the current request and its reward.
    virtual std::string TurnQuestTips() const = 0;
    // One field of a request as text (0 = the current one): 2 monster or goods, 4 money,
    // 5 contribution, 8 area; "" while no request has been chosen.
    virtual std::string GetQuestDetail(int16_t target, int16_t quest_id) const = 0;
};

}  // namespace ruvo
