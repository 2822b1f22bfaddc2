#pragma once
// The item manager: the whole economy and technology state of a game. It holds the goods kinds
// with their prices and stocks, the materials, the items and the held items, the culture and
// contribution rewards, the goods' demand attributes, the technologies with the research queue,
// the timed product factors and the kingdom's two growth-point counters.
//
// Construction takes the two random sources (the game's, for the rules' draws, and one for the
// protected stores' pools); Wire then hands it the neighbours it calls and the weekly random
// value, which the program owns and the weekly price step draws anew.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/item_services.h"
#include "economy/item.h"
#include "economy/material.h"
#include "economy/produce.h"
#include "economy/produce_attribute.h"
#include "economy/product_factor.h"
#include "economy/reward_row.h"
#include "economy/technology.h"
#include "foundation/game_data.h"
#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/keyed_collection.h"
#include "foundation/random_source.h"

namespace ruvo {

class KingdomServices;
class PeopleServices;
class MapNotices;

class clsMngItem : public ItemServices, public GameDataReceiver {
public:
    clsMngItem(RandomSource& game_random, RandomSource& pool_random);

    // The neighbours the economy calls, the map screens it notifies, and the weekly random value
    // that the price step draws.
    void Wire(KingdomServices& kingdom, PeopleServices& people, MapNotices& map_notices, clsHiddenData& weekly_random);

    // --- Frame -------------------------------------------------------------------------------
    // Loads tables 0, 2, 4, 6, 11, 12 and 21; other table numbers are ignored. A line that does
    // not read, a repeated ID or a broken rule throws TableError and leaves the table as it was.
    void SetData(int16_t Index, const std::string& Data) override;
    void LoadTechnology(const std::string& strData);
    // The checks across the tables, run once all seven are loaded: 58 technologies with IDs 1 to
    // 58, 25 goods with IDs 1 to 25 on distinct board cells, a demand attribute row for every
    // goods kind, the starting technologies present, prerequisites that exist and form no cycle,
    // and materials, reward items and technologies that exist. Throws TableError naming the line.
    void CheckTables() const;
    // New game for the player's origin: resets every record and grants the origin's technologies.
    void DataInit(std::string_view strOcc);
    void DebugTest() {}

    // --- Weekly market (demand, price change, growth points, product factors) ---------------
    void AddProductFactor(int32_t Target, int32_t Factor, int16_t Count) override;
    int16_t GetProductFactor(int32_t Target) const;
    void TurnProductFactor();
    void TurnChangePrice() override;
    std::string GetKingdomData(int16_t Index, int32_t Value) const override;
    // The week's sales demand: what the market takes of the goods kind in a week.
    int32_t GetProduceDemand(int16_t ProduceID) const;
    // The price demand that the week's sales are compared with; adds the average of the week's
    // proposal factors over the goods kind's demand terms to bias (which the caller zeroes).
    // Changes nothing, so the screens and tests may ask it too.
    int32_t CalcPriceDemand(int16_t ProduceID, double& bias) const;

    // --- Selling and storage ------------------------------------------------------------------
    std::string TurnAutoSell() override;
    std::string TurnOverFlowAndNotPreservation(std::string& strOverFlow) override;
    void AutoSellSetting(int16_t ID, int16_t intSellPrice, int16_t intCurNum, bool blAutoSell, bool blSellMax,
                         int16_t intSellType, int32_t lngKeepNum);
    void GetSelectProduct(int16_t ID, int16_t& intMixPrice, int16_t& intMaxPrice, int16_t& intSellPrice,
                          int16_t& intCurNum, bool& blAutoSell, bool& blSellMax, int16_t& intSellType,
                          int32_t& lngKeep) const;
    std::string GetProduceNameASID(int16_t ID) const override;
    void GetProductDataASID(int16_t ID, std::string& strProduct, std::string& strMaterial) const override;
    std::string GetProduceDetail(int16_t ProduceID, int16_t Target) const override;
    void ProduceAdd(int16_t ProduceID, int32_t Value) override;
    void ProduceSub(int16_t ProduceID, int32_t Value) override;
    int32_t ProduceBuy(int16_t ProduceID, int32_t Value);
    std::vector<clsGetGridData> GetProductList(std::string_view Target) const;

    // --- Market price board -------------------------------------------------------------------
    void GetPrice(int16_t Row, int16_t Col, int32_t& lngPrice, int16_t& cLeft) const;
    bool GetProductBuy(int16_t Row, int16_t Col, std::string& strMSG, int32_t& lngCount, int32_t& lngPrice,
                       int16_t& ProductID) const;
    std::string GetPriceTips(int16_t Row, int16_t Col) const;
    std::string GetPriceName(int16_t Row, int16_t Col) const;
    // The goods picture's column and row in the goods sheet; nothing for an empty cell.
    std::optional<int16_t> GetProduceLeft(int16_t Row, int16_t Col) const;
    std::optional<int16_t> GetProduceTop(int16_t Row, int16_t Col) const;

    // --- Economy save text --------------------------------------------------------------------
    // A save text read and checked completely, ready to be applied.
    struct SaveSection {
        int32_t item_serial = 0;
        int32_t factor_serial = 0;
        int32_t population_points = 0;
        int32_t affluence_points = 0;
        std::vector<ProduceSaveFields> goods;                    // every goods kind
        std::vector<int16_t> culture_received;                   // reward rows handed out
        std::vector<int16_t> contribution_received;
        struct HeldItem {
            int16_t item;
            int32_t serial;
        };
        std::vector<HeldItem> held;
        std::vector<int16_t> queue;                              // technologies, first under research
        struct Technology {
            int16_t id;
            int32_t progress;
            bool acquired;
        };
        std::vector<Technology> technologies;                    // every technology
        std::vector<clsProductFactor> factors;
        std::vector<int16_t> open_materials;
    };
    std::string GetSaveData() const;
    // Reads and checks a save text against the tables, changing nothing; the first damage
    // throws SaveTextError.
    SaveSection ReadSaveData(std::string_view strData) const;
    // Replaces the economy's state with a read section; cannot fail.
    void ApplySaveData(SaveSection section);
    // Both steps: a damaged text throws SaveTextError and changes nothing.
    void SetSaveData(std::string_view strData);

    // --- Technology research ------------------------------------------------------------------
    int32_t GetTotalOpenTechnology() const;
    bool CheckOpenTechnology(int16_t TechnologyID) const override;
    std::string TurnTechnology() override;
    int16_t CalcTechnologyResearch() const;
    void TechnologyResearchAdd(int32_t lngValue);
    int32_t GetSelectTechnologyResearch() const;
    int32_t GetSelectTechnologyValue() const;
    bool GetTechnologyResearch(int32_t& lngValue, int32_t& lngResearch, std::string& strTechnology,
                               std::string& strType) const;

    // --- Technology queue and tree ------------------------------------------------------------
    void SelectTech(int16_t Index, bool AddBefore);
    void DeleteTechStart(int16_t Index);
    void AddTechStart(int16_t Index);
    std::string GetSelectTechName() const;
    bool CheckSelectTechAdd(int16_t Index, std::string& strMSG);
    void SelectTechClear() { research_queue_.Clear(); }
    int16_t GetTechImage(int16_t Index, int16_t& intLeft, int16_t& intTop) const;
    std::string GetTechTips(int16_t Index) const;
    int16_t GetMouseTechIndex(int32_t X, int32_t Y) const;
    std::string GetTechName(int16_t Index) const;
    // The queued technology IDs, first = under research.
    std::vector<int16_t> ResearchQueueIDs() const;

    // --- Held items ---------------------------------------------------------------------------
    int16_t GetItemCount() const override;
    bool ItemAdd(int16_t ItemID) override;
    void ItemSub(int32_t ItemNum);
    std::vector<clsGetGridData> GetItemList(std::string_view Target) const;
    std::vector<clsGetGridData> GetResearchItemList() const;
    int32_t GetSelectItemData(std::string_view ItemName, std::string_view Target) const;
    void GetItemStatus(std::string_view ItemName, std::array<int32_t, 5>& ItemStatus,
                       std::array<bool, 2>& ItemEffect) const;
    std::string GetItemName(int16_t ID) const override;
    // Serial number the next held item gets.
    int32_t ItemSerial() const { return item_serial_; }

    // --- Materials ----------------------------------------------------------------------------
    void OpenMaterial(int16_t Material);
    bool CheckMaterialOpen(int16_t MaterialIndex) const override;
    int16_t GetMaterialImageLeft(int16_t MaterialIndex) const override;
    std::string GetMaterialName(int16_t MaterialIndex) const override;

    // --- Rewards ------------------------------------------------------------------------------
    std::string TurnContribution() override;
    std::string TurnCulture() override;

    // --- Read access for the screens and tests ------------------------------------------------
    const KeyedCollection<clsProduce>& ProduceRecords() const { return produce_records_; }
    const KeyedCollection<clsItem>& ItemRecords() const { return item_records_; }
    const KeyedCollection<clsTechnology>& TechnologyRecords() const { return technology_records_; }
    const KeyedCollection<clsMaterial>& MaterialRecords() const { return material_records_; }
    const KeyedCollection<clsCultureList>& CultureRewards() const { return culture_rewards_; }
    const KeyedCollection<clsContributionList>& ContributionRewards() const { return contribution_rewards_; }
    const KeyedCollection<clsProductFactor>& ProductFactors() const { return product_factors_; }
    const KeyedCollection<clsGetGridData>& HeldItems() const { return held_items_; }
    int32_t FactorSerial() const { return factor_serial_; }
    int32_t PopulationPoints() const { return population_points_.GetData(); }
    int32_t AffluencePoints() const { return affluence_points_.GetData(); }
    // The improvement name of kind 1 to 9 ("収穫量" ... "製造量").
    const std::string& ImprovementName(int32_t kind) const { return improvement_names_.at(kind - 1); }

private:
    clsProduce& Produce(int16_t id) { return produce_records_.Item(IdKey(id)); }
    const clsProduce& Produce(int16_t id) const { return produce_records_.Item(IdKey(id)); }
    const clsProduce* ProduceAtCell(int16_t row, int16_t col) const;
    clsTechnology& Technology(int16_t id) { return technology_records_.Item(IdKey(id)); }
    const clsTechnology& Technology(int16_t id) const { return technology_records_.Item(IdKey(id)); }
    clsTechnology* FirstQueued();
    const clsTechnology* FirstQueued() const;
    // Gains the technology's effects: improvements, materials (with their lines when report is
    // given) and building types.
    void ApplyImprovements(const clsTechnology& technology, std::string* report);
    void RevealMaterials(const clsTechnology& technology, std::string* report);
    void GrantStartingTech(std::string_view name);
    // One reward step: adds the gain to the counters and hands out the rows now reached.
    template <typename Row>
    std::string TurnReward(KeyedCollection<Row>& rows, int32_t total, const char* points_name);

    // Queue helpers.
    using IdSet = std::vector<int16_t>;
    bool CheckTechSelectable(int16_t id) const;
    bool CheckTechQueued(int16_t id) const;
    void QueueTech(int16_t id, bool AddBefore);
    void UnqueueTech(int16_t id);
    static void AddTechToSet(int16_t id, IdSet& set);
    void CollectMissingPrereqs(IdSet pending, IdSet& result) const;
    void RemoveDependentTechs(IdSet removal);

    // Reads a whole table into a new collection, runs check on it (which may throw TableError),
    // and only then replaces the old records.
    template <typename Record, typename Check = void (*)(const KeyedCollection<Record>&, const std::vector<int>&)>
    void LoadTable(int table, const std::string& text, KeyedCollection<Record>& records,
                   Check&& check = [](const KeyedCollection<Record>&, const std::vector<int>&) {});

    RandomSource& game_random_;
    RandomSource& pool_random_;
    KingdomServices* kingdom_ = nullptr;
    PeopleServices* people_ = nullptr;
    MapNotices* map_notices_ = nullptr;
    clsHiddenData* weekly_random_ = nullptr;

    KeyedCollection<clsProduce> produce_records_;
    KeyedCollection<clsMaterial> material_records_;
    KeyedCollection<clsItem> item_records_;
    KeyedCollection<clsCultureList> culture_rewards_;
    KeyedCollection<clsContributionList> contribution_rewards_;
    KeyedCollection<clsProduceAttribute> produce_attributes_;
    KeyedCollection<clsGetGridData> held_items_;
    std::array<std::string, 9> improvement_names_;
    KeyedCollection<clsGetGridData> research_queue_;
    KeyedCollection<clsTechnology> technology_records_;
    // 32 bits: a long game passes 32767 held-item serials, which must stay unique.
    int32_t item_serial_ = 0;
    KeyedCollection<clsProductFactor> product_factors_;
    int32_t factor_serial_ = 0;
    clsHiddenData population_points_;
    clsHiddenData affluence_points_;
    // Line numbers of each table's records, in collection order, for the checks across tables.
    std::array<std::vector<int>, 22> record_lines_;
};

}  // namespace ruvo
