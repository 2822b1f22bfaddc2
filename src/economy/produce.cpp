/*
 * Reads one goods kind from a goods-table line and keeps its market state, with the price, stock
 * and week's sales held in three protected stores and the tax, previous price and auto-sell
 * settings in plain fields. SetData must run first: it checks the price bounds and only then
 * initialises the stores with ClassInit. Init resets the state for a new game, and SetSaveData
 * restores it from a save, which GetSaveData writes in the same field order. ChangePrice records
 * the previous price that CompData compares against, Buy charges the week's tax as it grows, and
 * SellInit starts the next week.
 */
#include "economy/produce.h"

#include <algorithm>
#include <cmath>

#include "foundation/save_text.h"
#include "foundation/errors.h"
#include "foundation/numbers.h"
#include "foundation/table_fields.h"

namespace ruvo {

namespace {
// Table number handed to TableFields and TableError so that errors name the goods table.
constexpr int kGoodsTable = 2;
// Passed as the first argument of each store's ClassInit.
constexpr int16_t kStorePool = 100;
constexpr int32_t kHighestPrice = 32767;  // the auto-sell sliders take 16-bit prices
}  // namespace

// All three stores are built from the same random source.
clsProduce::clsProduce(RandomSource& pool_random)
    : cur_price_(pool_random), stock_(pool_random), sell_(pool_random) {}

void clsProduce::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kGoodsTable, line_number);
    // A line must carry all 18 columns, though column 13 is not read.
    fields.Text(17, "VisCol");
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "Name");
    material_ = fields.Int16(2, "Material");
    base_produce_ = fields.Int16(3, "BaseProduce");
    preservation_ = fields.Boolean(4, "Preservation");
    base_price_ = fields.Int32(5, "BasePrice");
    max_price_ = fields.Int32(6, "MaxPrice");
    min_price_ = fields.Int32(7, "MinPrice");
    auto_sell_ = fields.Boolean(8, "AutoSell");
    sell_mix_price_ = fields.Int32(9, "SellMixPrice");
    sell_num_ = fields.Int32(10, "SellNum");
    sell_type_ = fields.Int16(11, "SellType");
    sell_max_ = fields.Boolean(12, "SellMax");
    image_row_ = fields.Int16(14, "ImageRow");
    image_col_ = fields.Int16(15, "ImageCol");
    vis_row_ = fields.Int16(16, "VisRow");
    vis_col_ = fields.Int16(17, "VisCol");

    // fail throws, so the first broken rule stops the checks; fields read before it stay assigned,
    // but the stores are left untouched.
    auto fail = [&](const char* field, const std::string& problem) {
        throw TableError(kGoodsTable, line_number, field, problem);
    };
    if (id_ < 1) fail("ID", "must be at least 1");
    if (name_.empty()) fail("Name", "must not be empty");
    if (material_ < 0) fail("Material", "must be 0 or a material");
    // Together these keep 1 ≤ MinPrice ≤ BasePrice ≤ MaxPrice ≤ 32767, so ChangePrice always has a
    // range to clamp into; for example, min 10, base 50, max 100 passes, while base 5 fails.
    if (min_price_ < 1) fail("MinPrice", "must be at least 1");
    if (base_price_ < min_price_) fail("BasePrice", "must not be below MinPrice");
    if (max_price_ < base_price_) fail("MaxPrice", "must not be below BasePrice");
    if (max_price_ > kHighestPrice) fail("MaxPrice", "must be at most 32767");
    if (vis_row_ < 0 || vis_row_ > 4) fail("VisRow", "must be 0 to 4");
    if (vis_col_ < 0 || vis_col_ > 4) fail("VisCol", "must be 0 to 4");

    // Reached only when every rule held; each store takes the goods name as its key text.
    cur_price_.ClassInit(kStorePool, name_);
    stock_.ClassInit(kStorePool, name_);
    sell_.ClassInit(kStorePool, name_);
}

// fields.id is not read here.
void clsProduce::SetSaveData(const ProduceSaveFields& fields) {
    auto_sell_ = fields.auto_sell;
    sell_mix_price_ = fields.sell_mix_price;
    sell_num_ = fields.sell_num;
    sell_type_ = fields.sell_type;
    sell_max_ = fields.sell_max;
    cur_price_.SetData(fields.cur_price);
    prev_price_ = fields.prev_price;
    stock_.SetData(fields.stock);
    sell_.SetData(fields.sell);
    tax_charged_ = fields.tax_charged;
    keep_num_ = fields.keep_num;
}

// Twelve ';'-separated fields in ProduceSaveFields order, with booleans as True/False so that
// SaveFields::Boolean reads them back; for example, "3;False;10;0;0;False;50;50;0;0;0;0".
std::string clsProduce::GetSaveData() const {
    return std::to_string(id_) + ";" + BooleanText(auto_sell_) + ";" + std::to_string(sell_mix_price_) + ";" +
           std::to_string(sell_num_) + ";" + std::to_string(sell_type_) + ";" + BooleanText(sell_max_) + ";" +
           std::to_string(PropCurPrice()) + ";" + std::to_string(prev_price_) + ";" +
           std::to_string(GetStorage()) + ";" + std::to_string(PropSell()) + ";" + std::to_string(tax_charged_) +
           ";" + std::to_string(keep_num_);
}

// prev_price_ is taken before the move so that CompData can report its direction; a negative Value
// is negated in 64 bits so that INT32_MIN does not overflow. For example, with min 10, max 100 and
// price 95, a Value of 20 gives 115, which is set back to 100, and prev becomes 95.
void clsProduce::ChangePrice(int32_t Value) {
    prev_price_ = PropCurPrice();
    if (Value < 0) {
        cur_price_.CalcSub(ClampTo<int32_t>(-int64_t{Value}));
    } else {
        cur_price_.CalcAdd(Value);
    }
    if (PropCurPrice() > max_price_) {
        cur_price_.SetData(max_price_);
    } else if (PropCurPrice() < min_price_) {
        cur_price_.SetData(min_price_);
    }
}

// Clearing both together restarts Buy's running-total tax at zero for the new week.
void clsProduce::SellInit() {
    sell_.SetData(0);
    tax_charged_ = 0;
}

// The rate is 5% for the occupation "商人" and 10% otherwise. Tax comes from the week's total, so
// truncation is not lost per sale: selling 10 at price 7 gives tax 7, and selling 5 more gives 105
// × 10% = 10.5, truncated to 10, so lngTax is 3.
int32_t clsProduce::Buy(int32_t Value, std::string_view cOcc, int32_t& lngTax) {
    const int rate = cOcc == "商人" ? 5 : 10;
    stock_.CalcSub(Value);
    sell_.CalcAdd(Value);
    // The week's whole sales are taxed at today's price; each sale pays what is not yet charged.
    // The product is taken in 64 bits: a large week's sales at a high price pass 2^31.
    const int64_t sales = int64_t{PropSell()} * PropCurPrice();
    const double tax = static_cast<double>(sales) / 100.0 * rate;
    const int32_t charged = ClampTo<int32_t>(static_cast<int64_t>(std::trunc(tax)));
    // If the recomputed total is not above what was already charged, for example after a price
    // fall, nothing is refunded and lngTax keeps whatever the caller put in it.
    if (charged > tax_charged_) {
        lngTax = charged - tax_charged_;
        tax_charged_ = charged;
    }
    // Revenue is computed in 64 bits before narrowing.
    return ClampTo<int32_t>(int64_t{Value} * PropCurPrice());
}

// Targets 1 to 12 are table or setting fields, and 13 to 16 are the running price, stock, tax
// charged and sales; any other Target gives an empty string.
std::string clsProduce::GetDataDetail(int16_t Target) const {
    switch (Target) {
        case 1: return name_;
        case 2: return std::to_string(material_);
        case 3: return std::to_string(base_produce_);
        case 4: return BooleanText(preservation_);
        case 5: return std::to_string(base_price_);
        case 6: return std::to_string(max_price_);
        case 7: return std::to_string(min_price_);
        case 8: return BooleanText(auto_sell_);
        case 9: return std::to_string(sell_mix_price_);
        case 10: return std::to_string(sell_num_);
        case 11: return std::to_string(sell_type_);
        case 12: return BooleanText(sell_max_);
        case 13: return std::to_string(PropCurPrice());
        case 14: return std::to_string(GetStorage());
        case 15: return std::to_string(tax_charged_);
        case 16: return std::to_string(PropSell());
        default: return "";
    }
}

void clsProduce::AutoSellSetting(int16_t intSellPrice, int16_t intCurNum, bool blAutoSell, bool blSellMax,
                                 int16_t intSellType, int32_t lngKeepNum) {
    sell_mix_price_ = intSellPrice;
    sell_num_ = intCurNum;
    auto_sell_ = blAutoSell;
    sell_max_ = blSellMax;
    sell_type_ = intSellType;
    // The count to keep back is a stock: never below nothing, at most what a 16-bit store holds.
    PropKeepNum(static_cast<int16_t>(std::clamp<int32_t>(lngKeepNum, 0, INT16_MAX)));
}

// "倉庫一覧" gives name, price, stock, then the GetData texts 2, 1, 3 and 4; "自動" adds a leading "0",
// the keep count and the ID last. Any other Target returns the row as constructed.
clsGetGridData clsProduce::GetListData(std::string_view Target) const {
    clsGetGridData row;
    if (Target == "倉庫一覧") {
        row.SetCols(6);
        row.Data(0, name_);
        row.Data(1, std::to_string(PropCurPrice()));
        row.Data(2, std::to_string(GetStorage()));
        row.Data(3, GetData(2));
        row.Data(4, GetData(1));
        row.Data(5, GetData(3));
        row.Data(6, GetData(4));
    } else if (Target == "自動") {
        row.SetCols(9);
        row.Data(0, "0");
        row.Data(1, name_);
        row.Data(2, std::to_string(PropCurPrice()));
        row.Data(3, std::to_string(GetStorage()));
        row.Data(4, GetData(2));
        row.Data(5, std::to_string(PropKeepNum()));
        row.Data(6, GetData(1));
        row.Data(7, GetData(3));
        row.Data(8, GetData(4));
        row.Data(9, std::to_string(id_));
    }
    return row;
}

// Display texts for the auto-sell settings. Case 4 reads "売却しない" only when sell_type_ is nonzero
// and sell_max_ is off, so sell_type_ 1 with sell_max_ on still gives "売却する".
std::string clsProduce::GetData(int16_t Target) const {
    switch (Target) {
        case 1: return std::to_string(sell_mix_price_);
        case 2: return auto_sell_ ? "する" : "しない";
        case 3: return sell_max_ ? "最大数" : std::to_string(sell_num_);
        case 4: return (sell_type_ != 0 && !sell_max_) ? "売却しない" : "売却する";
        default: return "";
    }
}

// A stock of 120 against a limit of 100 sets OverFlow to 20, cuts the stock to 100 and returns
// true; at or under the limit, OverFlow is left unwritten.
bool clsProduce::CalcOverFlow(int32_t StorageLimit, int32_t& OverFlow) {
    const int32_t stock = GetStorage();
    if (stock <= StorageLimit) return false;
    OverFlow = stock - StorageLimit;
    stock_.SetData(StorageLimit);
    return true;
}

// Only eCalc 1 and 3 reach the store's MethodCalc; any other value is ignored.
void clsProduce::CalcStorage(int32_t eCalc, int32_t Storage) {
    if (eCalc == 1 || eCalc == 3) stock_.MethodCalc(eCalc, Storage);
}

// For example, a price of 50 after a previous price of 45 gives 0.
void clsProduce::CompData(int16_t& cLeft) const {
    const int32_t price = PropCurPrice();
    if (price == prev_price_) {
        cLeft = 40;
    } else if (price > prev_price_) {
        cLeft = 0;
    } else {
        cLeft = 20;
    }
}

// Setting prev_price_ equal to the base price makes CompData give 40 until the first change; the
// auto-sell price starts at the minimum price.
void clsProduce::Init() {
    cur_price_.SetData(base_price_);
    prev_price_ = base_price_;
    sell_mix_price_ = min_price_;
    auto_sell_ = false;
    sell_num_ = 0;
    sell_max_ = false;
    sell_type_ = 0;
    stock_.SetData(0);
    sell_.SetData(0);
    tax_charged_ = 0;
    keep_num_ = 0;
}

// keep_num_ is 32-bit because it comes from a save; it is narrowed to 16 bits on read.
int16_t clsProduce::PropKeepNum() const { return ClampTo<int16_t>(keep_num_); }

}  // namespace ruvo
