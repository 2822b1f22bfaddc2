#pragma once
// The kingdom manager: the kingdom's named values and calendar, the map of ten areas and 400
// tiles, the building types and placed buildings with their production, levels and upkeep, the
// army's advance, the monthly request, the history milestones and the sub-menu entries. It
// owns its records in keyed collections and writes and reads its own save text.
//
// Construction is two-phase: the constructor takes the game's random source (every draw of the
// game's rules), a separate source for the protected stores' pools and the settings; `Wire`
// then takes the neighbours it calls. The weekly random value is read, never drawn, here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "contracts/battle_services.h"
#include "contracts/item_services.h"
#include "contracts/kingdom_services.h"
#include "contracts/map_notices.h"
#include "contracts/people_services.h"
#include "contracts/settings_reader.h"
#include "foundation/game_data.h"
#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/keyed_collection.h"
#include "foundation/random_source.h"
#include "kingdom/area.h"
#include "kingdom/area_item.h"
#include "kingdom/construct.h"
#include "kingdom/construct_image.h"
#include "kingdom/construction.h"
#include "kingdom/history.h"
#include "kingdom/land.h"
#include "kingdom/menu.h"
#include "kingdom/quest.h"
#include "kingdom/tile.h"

namespace ruvo {

// The army's direction once every direction is finished.
inline constexpr std::string_view kArmyFinished = "探索終了";

class clsMngKingdom final : public KingdomServices, public GameDataReceiver {
public:
    clsMngKingdom(RandomSource& random, RandomSource& pool_random, const SettingsReader& settings);

    // The neighbours this manager calls, the map screens it notifies, and the store of the weekly
    // random value (1 to 25).
    void Wire(PeopleServices& people, ItemServices& items, BattleServices& battle, MapNotices& map_notices,
              const clsHiddenData& weekly_random);

    // --- Game-data tables (1, 3, 8, 13, 16, 17, 19, 22) -----------------------------------------
    // Loads one table; other indexes are ignored. A malformed or inconsistent line throws
    // TableError naming the table, the line and the field.
    void SetData(int16_t Index, const std::string& Data) override;

    // --- Named values and calendar --------------------------------------------------------------
    void DataSet(std::string_view key, int32_t value, int32_t mode) override;
    int32_t DataGetAsLong(std::string_view key) const override;
    std::string DataGet(std::string_view key) const override;
    int16_t GetYear() const override;
    int16_t GetMonth() const override;
    int16_t GetWeek() const override;
    std::string DecodeDate(int32_t lngTurn, bool blKingdom) const;
    void DebugTest() {}

    // --- History milestones ---------------------------------------------------------------------
    void SetHistory(int32_t target, int32_t value) override;
    // The reached milestones in order of reaching: "ID;turn" joined by ":".
    std::string GetHistoryData() const;
    // Chronicle lines "王国暦…週　text" of such a text.
    std::string DecodeHistory(std::string_view strData) const;

    // --- New kingdom ----------------------------------------------------------------------------
    void DataInit();

    // --- Areas and tiles ------------------------------------------------------------------------
    int16_t GetTileData(int16_t area, int16_t row, int16_t col, int16_t target) const override;
    // The tile information texts of the area screen; nothing changes when no tile matches.
    void GetLandData(int16_t area, int16_t row, int16_t col, std::string& strLand, std::string& strMaterial,
                     std::string& strResearch, std::string& strConstruct, int32_t& lngMax, int32_t& lngExp) const;
    int16_t GetLandImageLeft(int16_t area, int16_t row, int16_t col) const;
    int16_t GetLandImageLeftAsIndex(int16_t index) const;
    std::string GetAreaName(int16_t index) const override;
    int16_t GetAreaID(std::string_view area_name) const;
    std::string AreaDataDetail(int16_t id, int16_t target) const override;
    std::string GetAreaTips() const;
    int16_t GetMonsterID(int16_t area_id) const override;
    int16_t GetAreaMonster(int16_t area_id, int16_t intSeed) const;
    // "area名の2丁目5番地" of the tile holding the building; "" for a capital building.
    std::string GetConstructionPlace(int16_t construction_id) const;
    int16_t GetConstructionArea(int16_t construction_id) const;

    // --- Exploration, tile items and materials --------------------------------------------------
    bool TileResearch(int16_t area, int16_t row, int16_t col, int16_t value) override;
    bool GetTileOpen(int16_t area, int16_t row, int16_t col) const;
    int16_t GetOpenTileNum() const override;
    // Marks the tile "area:row:col" with the exploring party's formation; false when the text
    // does not name a tile.
    bool ResearchArea(std::string_view AreaData, int16_t LineID);
    void SetResearchRetreat(int16_t area, int16_t row, int16_t col) override;
    bool CheckTileMaterial(int16_t MaterialIndex, int16_t area, int16_t row, int16_t col) const;
    bool GetTileMaterial(int16_t area, int16_t row, int16_t col, int16_t& intLeft) const;
    bool CheckTileItem(int16_t ConstructionID, int16_t& ItemID) const;
    void SetTileItemClear(int16_t area, int16_t row, int16_t col) override;
    void SetTileItemClearAsConstructionID(int16_t ConstructionID);

    // --- Population, affluence and land price ---------------------------------------------------
    void TurnPopulationAndAffluence(bool pop, bool affluence, bool pop_double) override;
    int32_t GetAffluenceCost() const override;

    // --- The army -------------------------------------------------------------------------------
    void TurnInit() override;
    void ArmyResearchDeside();
    void SetArmyResearch(int16_t code) override;
    void ProposalResearch(std::string_view proposal) override;
    void GetResearch(std::string_view target, int32_t& value, int32_t& maximum) const override;
    std::string TurnArea() override;
    bool CheckAreaOpen(int16_t area_id) const;

    // --- Weekly production ----------------------------------------------------------------------
    std::array<std::string, 11> TurnAreaConstruction(std::string& item_message) override;
    std::string TurnCityConstruction() override;
    std::string TurnEnd() override;
    // The week's transport capacity by the traffic improvement level.
    int16_t GetMaxTransport() const;

    // --- Building types -------------------------------------------------------------------------
    std::string GetConstructName(int16_t construct_id) const;
    void OpenConstruct(int16_t id);
    void TurnTechLeftConstruct(int16_t technology_id, std::string& tips) override;
    bool GetTechLeftConstruct(int16_t technology_id, std::string& tips) const override;
    void GetConstructImageAsIndex(int16_t construct_index, int16_t& intLeft, int16_t& intTop) const;
    bool GetConstructImage(int16_t area, int16_t row, int16_t col, int16_t& intLeft, int16_t& intTop) const;

    // --- Placed buildings, levels and upkeep ----------------------------------------------------
    double GetTotalLevelASContribution() const override;
    double GetTotalLevelASCulture() const override;
    void GetBattleConstruct(std::array<int32_t, 5>& levels) const override;
    void GetTotalLevelASBattle(std::array<int32_t, 5>& levels) const override;
    int16_t GetTotalLevelASScience() const override;
    int16_t GetCityConstructionCount() const;
    int32_t GetTotalConstructionLevel() const;
    int32_t GetTotalConstructCost() const override;

    // --- Construction ---------------------------------------------------------------------------
    bool CheckConstruction(int16_t construct_id) const override;
    bool CheckBuild(int16_t construction_id) const;
    int16_t CalcBuild(int16_t construct_id, int16_t power) const;
    double CalcBuildCost(int16_t human_id) const;
    int32_t GetBuildCost(int16_t construct_id, int16_t area_cost) const;
    // Places a new building; false when nothing was placed (no such tile, the tile already holds
    // a building, fewer than 1 build week, or every building ID has been used).
    bool ConstructionAsCity(int16_t constructer, int16_t construction, int16_t build);
    bool ConstructionAsTile(int16_t area, int16_t row, int16_t col, int16_t constructer, int16_t construction,
                            int16_t build);
    bool ActionBuild(int16_t id, std::string& message) override;

    // --- Investment and demolition --------------------------------------------------------------
    std::string ActionInvestment() override;
    void Investment(int16_t construction, int16_t add_week);
    void Pulldown(int16_t construction);

    // --- Building lists and tips ----------------------------------------------------------------
    std::vector<clsGetGridData> GetConstructList(std::string_view target, int32_t tile_type) const;
    std::vector<clsGetGridData> GetAreaConstructList(int32_t tile_type, std::string_view area_data) const;
    std::vector<clsGetGridData> GetConstructionList(std::string_view target) const;
    std::string GetConstructionName(int16_t construction_id) const;
    void GetConstructProduct(int16_t construct_id, std::string& strProduct, std::string& strMaterial) const;
    int32_t GetConstructMoney(int16_t construct_id) const;
    int16_t GetConstructCount(int16_t construct_id) const;
    std::string GetConstructTips(int16_t construct_id) const;

    // --- The monthly request --------------------------------------------------------------------
    void MonthlyQuest() override;
    int16_t GetMonthlyQuest() const { return quest_id_; }
    std::string GetQuestDetail(int16_t target, int16_t quest_id) const override;
    std::string TurnQuestTips() const override;
    bool CheckQuest(std::string& strMSG, bool& blUnit) const;
    // Takes the request: a delivery hands over the goods and is paid; a subjugation is marked as
    // taken. False when nothing happened (already taken, no request, or too little stock).
    bool SetQuest();

    // --- Sub-menu entries -----------------------------------------------------------------------
    std::vector<clsMenu> GetSubMenuList(std::string_view keyword) const;
    std::string GetSubMenuTips(int16_t index, std::string_view msg_type) const;

    // --- Save text ------------------------------------------------------------------------------
    // A save text read and checked completely, ready to be applied.
    struct SaveSection {
        std::array<int32_t, 8> values{};  // population .. week counter, in save order
        std::string army_research;
        int16_t quest_id = 0;
        bool quest_done = false;
        int16_t history_count = 0;
        int16_t next_construction_id = 0;
        struct Tile {
            std::size_t position;               // in the tile collection
            std::array<int16_t, 6> fields;      // item, research, building, material, party, land
        };
        std::vector<Tile> tiles;                // every tile of the map
        struct Building {
            int16_t id, construct, constructer, build;
            int32_t exp;
            int16_t investment;
            int32_t land_type;
        };
        std::vector<Building> buildings;
        struct Milestone {
            std::size_t position;               // in the milestone list
            int32_t turn;
            int16_t count;
        };
        std::vector<Milestone> milestones;      // every milestone of the tables
        std::vector<int16_t> open_areas;
        std::vector<int16_t> open_constructs;
    };
    std::string GetSaveData() const;
    // Reads and checks a save text against the tables, changing nothing; the first damage
    // throws SaveTextError.
    SaveSection ReadSaveData(std::string_view strData) const;
    // Replaces the kingdom's state with a read section; cannot fail.
    void ApplySaveData(SaveSection section);
    // Both steps: a text that does not read completely is refused with false and nothing changes.
    bool SetSaveData(std::string_view strData);

    // --- Records, for the screens and dialogs ---------------------------------------------------
    const KeyedCollection<clsConstruct>& Constructs() const { return constructs_; }
    const KeyedCollection<clsLand>& Lands() const { return lands_; }
    const KeyedCollection<clsArea>& Areas() const { return areas_; }
    const KeyedCollection<clsQuest>& Quests() const { return quests_; }
    const std::vector<clsAreaItem>& AreaItems() const { return area_items_; }
    const std::vector<clsMenu>& Menus() const { return menus_; }
    const KeyedCollection<clsConstructImage>& ConstructImages() const { return construct_images_; }
    const std::vector<clsHistory>& Histories() const { return histories_; }
    const KeyedCollection<clsTile>& Tiles() const { return tiles_; }
    const KeyedCollection<clsConstruction>& Constructions() const { return constructions_; }
    bool QuestDone() const { return quest_done_; }
    int16_t NextConstructionID() const { return next_construction_id_; }
    int16_t NextHistoryCount() const { return history_count_; }

private:
    clsHiddenData* Store(std::string_view key);
    const clsHiddenData* Store(std::string_view key) const;
    int32_t Value(std::string_view key) const;
    int32_t WeeklyRandom() const;

    clsTile* FindTile(int16_t area, int16_t row, int16_t col);
    const clsTile* FindTile(int16_t area, int16_t row, int16_t col) const;
    clsTile* TileOfConstruction(int16_t construction_id);
    const clsTile* TileOfConstruction(int16_t construction_id) const;
    // Puts a building on a tile (0: clears it), keeping the index of the buildings' tiles.
    void SetTileConstruction(clsTile& tile, int16_t construction_id);
    // Makes the index anew from the tiles, after they were all set at once (a new game, a load).
    void IndexTileConstructions();
    const clsConstruct* FindConstruct(int16_t construct_id) const;
    const clsArea* FindArea(int16_t area_id) const;
    const clsQuest* CurrentQuest() const;
    const clsConstruct& TypeOf(const clsConstruction& building) const;

    int16_t RollTileMaterial(int16_t area, int32_t mask, bool rare, int16_t land);
    int16_t RollLand(int16_t area, int16_t row);
    int32_t ProduceConstruction(int16_t produce_id, double growth);
    // What a finished building makes in a week: its goods (or, for a mine, the material of its
    // tile) and its profit, both already added to the stock and the money.
    struct BuildingOutput {
        double growth = 0;
        std::string product;  // the goods' name; empty when nothing was made
        int32_t made = 0;
        int32_t money = 0;
        std::string ProducedText() const { return product + "を" + std::to_string(made) + "個生産しました"; }
    };
    BuildingOutput ProduceBuilding(const clsConstruction& building, int16_t tile_material);
    bool CheckTileConstructKind(int16_t area, int16_t row, int16_t col, int32_t kind) const;
    bool Place(int32_t site, int16_t constructer, int16_t construction, int16_t build, clsTile* tile);
    bool ReportProfits() const;

    template <typename Record>
    void LoadKeyed(KeyedCollection<Record>& records, const std::string& data, int table);
    template <typename Record>
    void LoadOrdered(std::vector<Record>& records, const std::string& data);
    template <typename Record>
    void CheckRecord(const Record& record, int line_number) const;

    RandomSource& random_;
    RandomSource& pool_random_;
    const SettingsReader& settings_;
    PeopleServices* people_ = nullptr;
    ItemServices* items_ = nullptr;
    BattleServices* battle_ = nullptr;
    MapNotices* map_notices_ = nullptr;
    const clsHiddenData* weekly_random_ = nullptr;

    KeyedCollection<clsConstruct> constructs_;
    KeyedCollection<clsLand> lands_;
    KeyedCollection<clsArea> areas_;
    KeyedCollection<clsQuest> quests_;
    std::vector<clsAreaItem> area_items_;
    std::vector<clsMenu> menus_;
    KeyedCollection<clsConstructImage> construct_images_;
    std::vector<clsHistory> histories_;
    KeyedCollection<clsTile> tiles_;
    // Each building's tile as its place in tiles_ (-1: none), by building ID: every week asks it
    // for each of some hundreds of buildings, which a scan of the 400 tiles made costly.
    std::vector<int16_t> construction_tiles_;
    KeyedCollection<clsConstruction> constructions_;
    std::unordered_map<int16_t, int> construct_lines_;  // table 1 line of each type, for load errors

    clsHiddenData population_;
    clsHiddenData price_of_land_;
    clsHiddenData affluence_;
    clsHiddenData north_;
    clsHiddenData south_;
    clsHiddenData west_;
    clsHiddenData east_;
    clsHiddenData date_;

    std::string army_research_;
    int16_t quest_id_ = 0;
    bool quest_done_ = false;
    int16_t history_count_ = 0;
    int16_t next_construction_id_ = 0;
    bool transport_overflow_ = false;
};

}  // namespace ruvo
