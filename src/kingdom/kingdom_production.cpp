// The weekly production of finished buildings: tile improvements by area, then the capital's
// buildings, within the transport capacity and the stock of the material they consume.
#include <cmath>

#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {
namespace {

// The technical improvement kind that raises the output of a goods kind.
int32_t ImprovementKind(int16_t produce_id) {
    // Produce IDs 10, 11, 13 to 22 and any other ID fall through to the last return, kind 9.
    if ((produce_id >= 1 && produce_id <= 7) || produce_id == 9) return 2;  // mining
    if (produce_id == 8 || produce_id == 12 || produce_id == 25) return 1;  // harvest
    if (produce_id == 23) return 3;                                          // production
    if (produce_id == 24) return 4;                                          // catch
    return 9;                                                                // manufacturing
}

// The output factor of an improvement level; levels not listed give their own number.
double ImprovementFactor(int32_t kind, int16_t level) {
    // Indexed by level 0 to 4: mining (kind 2) at level 3 gives 4.0, and kinds 3 and 9 both use
    // kProduction, so level 2 gives 3.0 for either.
    static constexpr double kHarvestMining[] = {1.0, 1.5, 2.5, 4.0, 6.0};
    static constexpr double kProduction[] = {1.0, 2.0, 3.0, 5.0, 4.0};
    static constexpr double kCatch[] = {1.0, 2.5, 4.0, 7.0, 4.0};
    // A level of 5 returns 5.0 and -1 returns -1.0, whatever the kind.
    if (level < 0 || level > 4) return level;
    if (kind == 1 || kind == 2) return kHarvestMining[level];
    if (kind == 4) return kCatch[level];
    return kProduction[level];
}

// Truncates toward zero before ClampTo, so 37.5 gives 37 and -1.5 gives -1.
int32_t Whole(double value) { return ClampTo<int32_t>(static_cast<int64_t>(std::trunc(value))); }

}  // namespace

// Capacity grows with improvement kind 5: level t gives 25·2^t + 15·t², so 0 gives 25 and 2 gives
// 100 + 60 = 160; a negative level uses a shift of 0 but still adds 15·t².
int16_t clsMngKingdom::GetMaxTransport() const {
    const int32_t t = people_->GetTechnicalImprovement(5);
    return ClampTo<int16_t>(25 * (int64_t{1} << (t < 0 ? 0 : t)) + 15 * t * t);
}

bool clsMngKingdom::ReportProfits() const {
    // "Report24" is on unless it reads as a clear "off"; a text that does not read keeps the default.
    return settings_.Switch("Report24");
}

// Returns the amount actually added to stock; each call may consume material and set
// transport_overflow_, which TurnEnd reads.
int32_t clsMngKingdom::ProduceConstruction(int16_t produce_id, double growth) {
    const int32_t kind = ImprovementKind(produce_id);
    const double base = ParseInt32(items_->GetProduceDetail(produce_id, 3)).value_or(0);
    const double factor = ImprovementFactor(kind, people_->GetTechnicalImprovement(kind));
    // Base 10, growth 1.5 and factor 2.5 give 37.5, truncated to 37; an unreadable base gives 0.
    int32_t amount = Whole(base * growth * factor);

    const std::string occupation = people_->DataGet("occupation");
    // Occupation bonuses act on the already truncated amount and truncate again: a 農民 making
    // produce 12 turns 37 into 46 (from 46.25).
    if (occupation == "農民" && produce_id == 12) amount = Whole(amount * 1.25);
    if (occupation == "職人" && produce_id >= 13 && produce_id <= 22) amount = Whole(amount * 1.15);
    if (occupation == "漁師" && produce_id == 24) amount = Whole(amount * 1.25);

    // The transport cut comes before the material check, so the material consumed equals the final
    // amount and is never spent on discarded output.
    const int16_t capacity = GetMaxTransport();
    if (amount > capacity) {
        amount = capacity;
        transport_overflow_ = true;
    }
    // Field 2 of the product names the material it consumes, and 0 or unreadable text means none;
    // that material's field 14 is its stock, so a stock of 20 against 46 yields 20 and removes 20.
    const int16_t material = ParseInt16(items_->GetProduceDetail(produce_id, 2)).value_or(0);
    if (material > 0) {
        const int32_t stock = ParseInt32(items_->GetProduceDetail(material, 14)).value_or(0);
        if (stock < amount) amount = stock;
        items_->ProduceSub(material, amount);
    }
    items_->ProduceAdd(produce_id, amount);
    return amount;
}

// Shared by the area and capital passes: product, made and money keep their defaults when the type
// neither produces goods nor uses a tile material.
clsMngKingdom::BuildingOutput clsMngKingdom::ProduceBuilding(const clsConstruction& building, int16_t tile_material) {
    const clsConstruct& type = TypeOf(building);
    BuildingOutput output;
    output.growth = building.GetLevelPerGrowth(type.PropMaxProduce());
    if (type.PropProduce() > 0) {
        output.product = items_->GetProduceDetail(type.PropProduce(), 1);
        output.made = ProduceConstruction(type.PropProduce(), output.growth);
    } else if (type.PropResource() > 0 && tile_material > 0) {
        output.product = items_->GetMaterialName(tile_material);
        output.made = ProduceConstruction(tile_material, output.growth);
    }
    if (type.PropMoney() > 0) {
        // Money is credited whenever PropMoney is positive; the Report24 switch only decides
        // whether it is reported.
        output.money = Whole(type.PropMoney() * output.growth);
        people_->DataSet("money", output.money, 1);
    }
    return output;
}

std::array<std::string, 11> clsMngKingdom::TurnAreaConstruction(std::string& item_message) {
    std::array<std::string, 11> texts;
    const bool report_profits = ReportProfits();
    for (const clsConstruction& building : constructions_) {
        // Only finished buildings (PropBuild 0) on tiles produce in this pass.
        if (building.PropLandType() != kSiteTile || building.PropBuild() != 0) continue;
        const clsConstruct& type = TypeOf(building);
        const clsTile* tile = TileOfConstruction(building.PropID());
        // A building with no tile gets material 0, so a resource building there makes nothing.
        const BuildingOutput output = ProduceBuilding(building, tile == nullptr ? 0 : tile->PropMaterial());
        const std::string place = GetConstructionPlace(building.PropID());
        std::string line = place + "にある" + type.PropConstructName() + "で、";
        bool reports = false;
        if (!output.product.empty()) {
            line += output.ProducedText();
            reports = true;
        }
        if (report_profits && output.money > 0) {
            if (!output.product.empty()) line += "\r\n";
            line += std::to_string(output.money) + "エニスの利益が出ました";
            reports = true;
        }
        int16_t item_id = 0;
        // The discovery goes to item_message even when the building has nothing else to report.
        if (building.propConstruct() == kItemFinderType && CheckTileItem(building.PropID(), item_id)) {
            // The chance is r below level × 4, so a level-5 finder needs r from 0 to 19.
            const int16_t r = RandRange(random_, 0, 100);
            // Only an item the player can still hold is taken off its tile and announced.
            if (r < building.GetLevel() * 4 && items_->ItemAdd(item_id)) {
                AppendLine(item_message, place + "で、アイテム[" + items_->GetItemName(item_id) + "]を発見しました");
                SetTileItemClearAsConstructionID(building.PropID());
            }
        }
        if (reports) {
            const int16_t area = GetConstructionArea(building.PropID());
            // texts is indexed by area, so slot 0 stays empty; a building whose area lies outside
            // 1 to 10 still produces but is not reported.
            if (area >= 1 && area <= 10) AppendLine(texts[static_cast<std::size_t>(area)], line);
        }
    }
    return texts;
}

std::string clsMngKingdom::TurnCityConstruction() {
    std::string result;
    const bool report_profits = ReportProfits();
    for (const clsConstruction& building : constructions_) {
        if (building.PropLandType() != kSiteCapital || building.PropBuild() != 0) continue;
        const clsConstruct& type = TypeOf(building);
        // Capital buildings pass material 0, so only types with a produce of their own make goods
        // here.
        const BuildingOutput output = ProduceBuilding(building, 0);
        std::string line = type.PropConstructName() + "で";
        bool reports = false;
        if (!output.product.empty()) {
            line += output.ProducedText();
            reports = true;
        }
        if (report_profits && output.money > 0) {
            line += (output.product.empty() ? "、" : "\r\n") + std::to_string(output.money) + "エニスの利益が出ました";
            reports = true;
        }
        if (building.propConstruct() == kMercenaryType) {
            // Hires fill free soldier room: growth 1.2 gives 60, cut to 45 when maxsoldier minus
            // soldier is 45; no room means no hire and no text.
            int32_t hired = Whole(output.growth * 50);
            const int32_t room = people_->DataGetAsLong("maxsoldier") - people_->DataGetAsLong("soldier");
            if (hired > room) hired = room;
            if (hired > 0) {
                line += "、傭兵を" + std::to_string(hired) + "人補充しました";
                people_->DataSet("soldier", hired, 1);
                reports = true;
            }
        }
        if (reports) AppendLine(result, line);
    }
    return result;
}

std::string clsMngKingdom::TurnEnd() {
    // Empty unless a capped production call has set transport_overflow_; the capacity shown is
    // recomputed now.
    if (!transport_overflow_) return "";
    return "改善か建物で輸送量以上の生産を破棄しました(現在の最大輸送量" + std::to_string(GetMaxTransport()) + "個)";
}

}  // namespace ruvo
