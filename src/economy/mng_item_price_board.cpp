// The main screen's 5 x 5 market price board: each cell shows the first goods kind, in table
// order, placed on it.

#include "contracts/people_services.h"
#include "economy/mng_item.h"

namespace ruvo {

// Scans the goods in table order and returns the first one on the cell, or null. Every board
// method returns its empty result for a null cell.
const clsProduce* clsMngItem::ProduceAtCell(int16_t row, int16_t col) const {
    for (const clsProduce& goods : produce_records_) {
        if (goods.PropVisRow() == row && goods.PropVisCol() == col) return &goods;
    }
    return nullptr;
}

void clsMngItem::GetPrice(int16_t Row, int16_t Col, int32_t& lngPrice, int16_t& cLeft) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    // An empty cell leaves the outputs as they were.
    if (goods == nullptr) return;
    lngPrice = goods->PropCurPrice();
    goods->CompData(cLeft);
}

bool clsMngItem::GetProductBuy(int16_t Row, int16_t Col, std::string& strMSG, int32_t& lngCount, int32_t& lngPrice,
                               int16_t& ProductID) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    if (goods == nullptr) return false;
    // With nothing stored, only the message is set.
    if (goods->GetStorage() < 1) {
        strMSG = goods->PropName() + "は倉庫にありません";
        return false;
    }
    ProductID = goods->PropID();
    const int32_t d = GetProduceDemand(goods->PropID());
    lngPrice = goods->PropCurPrice();
    // The remaining weekly sales are demand minus this week's sold count, capped at storage. For
    // example, demand 50, sold 20 and storage 10 give 10. When sales already exceed demand the
    // count is negative and the limit message follows.
    lngCount = d - goods->PropSell();
    if (goods->GetStorage() < lngCount) lngCount = goods->GetStorage();
    // Before this check, ProductID, price and count are already filled in, even when the method
    // returns false.
    if (d == 0) {
        strMSG = goods->PropName() + "の需要がありません";
        return false;
    }
    if (lngCount > 0) {
        // The tax percentage in the message depends on the player's occupation.
        const bool merchant = people_->DataGet("occupation") == "商人";
        strMSG = goods->PropName() + "をいくつ売却しますか？\r\n今週の残り売却数は" + std::to_string(lngCount) + "個です\r\n" +
                 (merchant ? "売却金額の5％が税金としてかかります" : "売却金額の10％が税金としてかかります");
        return true;
    }
    strMSG = goods->PropName() + "を売却できる上限に達しています";
    return false;
}

std::string clsMngItem::GetPriceTips(int16_t Row, int16_t Col) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    if (goods == nullptr) return "";
    // Goods that cannot be stored show a fixed text instead of a count.
    if (!goods->PropPreservation()) return "保管不可";
    return std::to_string(goods->GetStorage()) + "個";
}

std::string clsMngItem::GetPriceName(int16_t Row, int16_t Col) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    return goods == nullptr ? "" : goods->PropName();
}

std::optional<int16_t> clsMngItem::GetProduceLeft(int16_t Row, int16_t Col) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    if (goods == nullptr) return std::nullopt;
    return goods->PropImageCol();
}

std::optional<int16_t> clsMngItem::GetProduceTop(int16_t Row, int16_t Col) const {
    const clsProduce* goods = ProduceAtCell(Row, Col);
    if (goods == nullptr) return std::nullopt;
    return goods->PropImageRow();
}

}  // namespace ruvo
