// Goods entering and leaving storage: production, material use, sales with tax, the weekly
// automatic sale, the storage limit and the perishable goods.

#include "contracts/people_services.h"
#include "economy/mng_item.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"

namespace ruvo {

// Production calls CalcStorage with 1, and ProduceSub uses 3 for taking goods out.
void clsMngItem::ProduceAdd(int16_t ProduceID, int32_t Value) { Produce(ProduceID).CalcStorage(1, Value); }

void clsMngItem::ProduceSub(int16_t ProduceID, int32_t Value) { Produce(ProduceID).CalcStorage(3, Value); }

// Sells Value units of a goods kind. The sale's revenue is returned, and the tax is charged
// against the pay.
int32_t clsMngItem::ProduceBuy(int16_t ProduceID, int32_t Value) {
    const std::string occupation = people_->DataGet("occupation");
    int32_t tax = 0;
    // Buy takes the player's occupation and writes the tax it charges into tax.
    const int32_t revenue = Produce(ProduceID).Buy(Value, occupation, tax);
    // The tax is owed with the next pay; the revenue is the player's at once.
    people_->DataSet("pay", tax, 1);
    people_->DataSet("money", revenue, 1);
    return revenue;
}

std::string clsMngItem::GetProduceNameASID(int16_t ID) const {
    // ID 0 stands for no goods and gives an empty name.
    if (ID == 0) return "";
    return Produce(ID).PropName();
}

void clsMngItem::GetProductDataASID(int16_t ID, std::string& strProduct, std::string& strMaterial) const {
    // With ID 0 both outputs stay as they were. The material name is filled only when the goods
    // names a material above 0.
    if (ID == 0) return;
    const clsProduce& goods = Produce(ID);
    strProduct = goods.PropName();
    if (goods.PropMaterial() > 0) strMaterial = GetMaterialName(goods.PropMaterial());
}

std::string clsMngItem::GetProduceDetail(int16_t ProduceID, int16_t Target) const {
    return Produce(ProduceID).GetDataDetail(Target);
}

std::vector<clsGetGridData> clsMngItem::GetProductList(std::string_view Target) const {
    std::vector<clsGetGridData> rows;
    // Only these two list targets give rows, and any other target gives an empty list. Goods that
    // cannot be kept are left out.
    if (Target != "倉庫一覧" && Target != "自動") return rows;
    for (const clsProduce& goods : produce_records_) {
        if (goods.PropPreservation()) rows.push_back(goods.GetListData(Target));
    }
    return rows;
}

void clsMngItem::AutoSellSetting(int16_t ID, int16_t intSellPrice, int16_t intCurNum, bool blAutoSell, bool blSellMax,
                                 int16_t intSellType, int32_t lngKeepNum) {
    Produce(ID).AutoSellSetting(intSellPrice, intCurNum, blAutoSell, blSellMax, intSellType, lngKeepNum);
}

void clsMngItem::GetSelectProduct(int16_t ID, int16_t& intMixPrice, int16_t& intMaxPrice, int16_t& intSellPrice,
                                  int16_t& intCurNum, bool& blAutoSell, bool& blSellMax, int16_t& intSellType,
                                  int32_t& lngKeep) const {
    const clsProduce& goods = Produce(ID);
    // The dialog takes 16-bit values, so larger values are clamped.
    intMixPrice = ClampTo<int16_t>(goods.PropMinPrice());
    intMaxPrice = ClampTo<int16_t>(goods.PropMaxPrice());
    intSellPrice = ClampTo<int16_t>(goods.PropSellMixPrice());
    intCurNum = ClampTo<int16_t>(goods.PropSellNum());
    blAutoSell = goods.PropAutoSell();
    blSellMax = goods.PropSellMax();
    intSellType = goods.PropSellType();
    lngKeep = goods.PropKeepNum();
}

// Sells each stored, preservable, auto-selling goods up to what the market still takes this week.
// It reports why a goods kind was skipped. For example, demand 50, sales 10, sell number 15, stock
// 20 and keep 10 give 40, then 15, then 10 sold.
std::string clsMngItem::TurnAutoSell() {
    std::string report;
    for (clsProduce& goods : produce_records_) {
        if (!goods.PropPreservation() || !goods.PropAutoSell() || goods.GetStorage() <= 0) continue;
        const int64_t d = GetProduceDemand(goods.PropID());
        const int64_t s = goods.PropSell();
        const int64_t stock = goods.GetStorage();
        const int64_t keep = goods.PropKeepNum();
        // The week's sales already meet the demand.
        if (d <= s) {
            AppendLine(report, goods.PropName() + "を最大数売却したため、売却できません");
            continue;
        }
        // The stock is at or below the kept amount, or the lowest price set is above the current
        // price.
        if (stock <= keep || goods.PropSellMixPrice() > goods.PropCurPrice()) {
            AppendLine(report, goods.PropName() + "は売却指定価格に満たないか、確保数量に達しないため、売却しませんでした");
            continue;
        }
        int64_t n = d - s;  // what the market still takes this week
        if (!goods.PropSellMax()) {
            // Sell type 1 sells nothing unless the stock covers the whole sell number.
            if (goods.PropSellType() == 1 && stock < goods.PropSellNum()) {
                n = 0;
            } else if (n > goods.PropSellNum()) {
                n = goods.PropSellNum();
            }
        }
        if (stock - keep < n && n > 0) n = stock - keep;  // the kept stock is never sold
        if (n <= 0) {
            AppendLine(report, goods.PropName() + "は売却指定数量に達していないため、売却しませんでした");
            continue;
        }
        const int32_t revenue = ProduceBuy(goods.PropID(), static_cast<int32_t>(n));
        AppendLine(report, goods.PropName() + "を" + std::to_string(n) + "個、自動売却しました(売り上げ" +
                               std::to_string(revenue) + "エニス)");
    }
    return report;
}

// Runs weekly. It discards whatever goes over the storage limit, opens the new sales week, and
// then sells perishable goods up to demand, discarding what is left. Discard lines go to
// strOverFlow and sale lines are returned, so demand 30 on a stock of 50 sells 30 and discards 20.
std::string clsMngItem::TurnOverFlowAndNotPreservation(std::string& strOverFlow) {
    // The storage limit comes from the people data, and each goods kind is checked against it.
    const int32_t limit = people_->DataGetAsLong("storage");
    std::string sales;
    for (clsProduce& goods : produce_records_) {
        int32_t overflow = 0;
        if (goods.CalcOverFlow(limit, overflow)) {
            AppendLine(strOverFlow, goods.PropName() + "は" + std::to_string(overflow) +
                                        "個が倉庫に入りきらなかったので破棄しました");
        }
        // The new sales week starts before the perishable sale, which counts toward it.
        goods.SellInit();
        if (goods.PropPreservation() || goods.GetStorage() <= 0) continue;
        int32_t n = GetProduceDemand(goods.PropID());
        if (n > goods.GetStorage()) n = goods.GetStorage();
        const int32_t revenue = ProduceBuy(goods.PropID(), n);
        // The sale line is built before the leftover is discarded, but it is appended only after
        // the discard line.
        const std::string line = goods.PropName() + "は保存できないので、" + std::to_string(n) + "個を売却しました(売り上げ" +
                                 std::to_string(revenue) + "エニス)";
        const int32_t left = goods.GetStorage();
        if (left > 0) {
            AppendLine(strOverFlow, goods.PropName() + "は" + std::to_string(left) + "個が売れ残ったので破棄しました");
            goods.CalcStorage(3, left);
        }
        AppendLine(sales, line);
    }
    return sales;
}

}  // namespace ruvo
