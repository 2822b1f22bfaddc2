#pragma once
// A goods kind: one line of the goods table plus its market state in the running game (price,
// stock, the week's sales and tax) and the player's auto-sell settings.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/random_source.h"

namespace ruvo {

// The fields of a goods kind that a save restores, read and checked before anything changes.
struct ProduceSaveFields {
    int16_t id = 0;
    bool auto_sell = false;
    int32_t sell_mix_price = 0;
    int32_t sell_num = 0;
    int16_t sell_type = 0;
    bool sell_max = false;
    int32_t cur_price = 0;
    int32_t prev_price = 0;
    int32_t stock = 0;
    int32_t sell = 0;
    int32_t tax_charged = 0;
    int32_t keep_num = 0;
};

class clsProduce {
public:
    // The stores draw their byte pools from `pool_random`.
    explicit clsProduce(RandomSource& pool_random);

    // Fills the record from one line of the goods table (line_number from 1, for errors) and
    // creates the three stores; TableError when the line does not read or breaks a rule.
    void SetData(std::string_view strData, int line_number);

    // Restores the runtime fields (already read and checked) from a save.
    void SetSaveData(const ProduceSaveFields& fields);
    std::string GetSaveData() const;

    // Moves the price by Value, then holds it within the goods kind's bounds.
    void ChangePrice(int32_t Value);
    // Starts a new sales week.
    void SellInit();
    // Sells Value units; the tax not yet charged this week goes into lngTax (left alone when there
    // is none). Returns the revenue, Value times the current price.
    int32_t Buy(int32_t Value, std::string_view cOcc, int32_t& lngTax);

    std::string GetDataDetail(int16_t Target) const;
    void AutoSellSetting(int16_t intSellPrice, int16_t intCurNum, bool blAutoSell, bool blSellMax,
                         int16_t intSellType, int32_t lngKeepNum);
    clsGetGridData GetListData(std::string_view Target) const;
    std::string GetData(int16_t Target) const;
    bool CalcOverFlow(int32_t StorageLimit, int32_t& OverFlow);
    int32_t GetStorage() const { return stock_.GetData(); }
    void CalcStorage(int32_t eCalc, int32_t Storage);
    // 0 when the last weekly change raised the price, 20 when it lowered it, 40 when it kept it.
    void CompData(int16_t& cLeft) const;
    void Init();

    int16_t PropID() const { return id_; }
    const std::string& PropName() const { return name_; }
    int16_t PropMaterial() const { return material_; }
    int16_t PropBaseProduce() const { return base_produce_; }
    bool PropPreservation() const { return preservation_; }
    int32_t PropBasePrice() const { return base_price_; }
    int32_t PropMaxPrice() const { return max_price_; }
    int32_t PropMinPrice() const { return min_price_; }
    bool PropAutoSell() const { return auto_sell_; }
    int32_t PropSellMixPrice() const { return sell_mix_price_; }
    int32_t PropSellNum() const { return sell_num_; }
    int16_t PropSellType() const { return sell_type_; }
    bool PropSellMax() const { return sell_max_; }
    int32_t PropCurPrice() const { return cur_price_.GetData(); }
    int32_t PrevPrice() const { return prev_price_; }
    int32_t TaxCharged() const { return tax_charged_; }
    int16_t PropImageRow() const { return image_row_; }
    int16_t PropImageCol() const { return image_col_; }
    int16_t PropVisRow() const { return vis_row_; }
    int16_t PropVisCol() const { return vis_col_; }

    // The week's sales so far; the "let" adds to them, it does not replace them.
    int32_t PropSell() const { return sell_.GetData(); }
    void AddPropSell(int32_t value) { sell_.CalcAdd(value); }

    int16_t PropKeepNum() const;
    void PropKeepNum(int16_t value) { keep_num_ = value; }

private:
    int16_t id_ = 0;
    std::string name_;
    int16_t material_ = 0;
    int16_t base_produce_ = 0;
    bool preservation_ = true;
    int32_t base_price_ = 0;
    int32_t max_price_ = 0;
    int32_t min_price_ = 0;
    bool auto_sell_ = false;
    int32_t sell_mix_price_ = 0;
    int32_t sell_num_ = 0;
    int16_t sell_type_ = 0;
    bool sell_max_ = false;
    int16_t image_row_ = 0;
    int16_t image_col_ = 0;
    int16_t vis_row_ = 0;
    int16_t vis_col_ = 0;

    clsHiddenData cur_price_;
    int32_t prev_price_ = 0;
    clsHiddenData stock_;
    clsHiddenData sell_;
    int32_t tax_charged_ = 0;
    int32_t keep_num_ = 0;
};

}  // namespace ruvo
