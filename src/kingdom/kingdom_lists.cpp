// Rows of building types and placed buildings for the construction dialogs and list windows,
// the previews they show and the tip text of a building type.
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {
namespace {

// The line a special building type adds to its tip.
std::string_view SpecialTip(int16_t type) {
    // Keyed by building type ID; an empty result adds no line to GetConstructTips.
    switch (type) {
        case 13: return "そのタイルに埋もれているアイテムを発見することがあります";
        case 16: return "陣形の研究が始まります";
        case 17: return "剣術の研究が始まります";
        case 18: return "槍術の研究が始まります";
        case 19: return "弓術の研究が始まります";
        case 20: return "馬術の研究が始まります";
        case 25: return "研究速度が速くなります";
        case 36: return "傭兵が自動的に補充されるようになります";
        default: return "";
    }
}

}  // namespace

// The first keyword also requires the type's land mask to contain tile_type, while the second
// needs only the open flag. Any other target yields no rows.
std::vector<clsGetGridData> clsMngKingdom::GetConstructList(std::string_view target, int32_t tile_type) const {
    std::vector<clsGetGridData> rows;
    for (const clsConstruct& type : constructs_) {
        const bool taken = (target == "建設" && type.PropOpenFLG() && MaskHas(type.propLand(), tile_type)) ||
                           (target == "建設可能" && type.PropOpenFLG());
        if (taken) rows.push_back(type.GetListData(target));
    }
    return rows;
}

// The address parts after the first three are ignored, and an unparsable part becomes 0. A type is
// offered when its land mask fits the tile, or when the tile's material is open and lies in the
// type's resource mask. Column 2 is replaced by the area's price: difficulty times build cost, for
// example 3 × 200 = 600, formed in 64 bits and clamped to int32.
std::vector<clsGetGridData> clsMngKingdom::GetAreaConstructList(int32_t tile_type, std::string_view area_data) const {
    std::vector<clsGetGridData> rows;
    const std::vector<std::string_view> address = SplitText(area_data, ':');  // area:row:col[:...]
    if (address.size() < 3) return rows;
    const int16_t area = ParseInt16(address[0]).value_or(0);
    const int16_t row = ParseInt16(address[1]).value_or(0);
    const int16_t col = ParseInt16(address[2]).value_or(0);
    const int16_t material = GetTileData(area, row, col, 4);
    const int64_t difficulty = areas_.Item(IdKey(area)).PropDifficult();
    for (const clsConstruct& type : constructs_) {
        if (!type.PropOpenFLG()) continue;
        const bool taken = MaskHas(type.propLand(), tile_type) ||
                           (items_->CheckMaterialOpen(material) && MaskHas(type.PropResource(), material));
        if (!taken) continue;
        clsGetGridData grid_row = type.GetListData("建設");
        grid_row.Data(2, std::to_string(ClampTo<int32_t>(difficulty * type.PropBuildCost())));
        rows.push_back(std::move(grid_row));
    }
    return rows;
}

// Lists capital buildings only. The second keyword keeps just the finished ones, those with no
// weeks left. The two layouts are the same fields shifted by one column: name 0/1, goods 3/4,
// running cost 4/5. Goods stay blank for a type that produces nothing.
std::vector<clsGetGridData> clsMngKingdom::GetConstructionList(std::string_view target) const {
    std::vector<clsGetGridData> rows;
    const bool all_capital = target == "建物一覧";
    const bool finished_capital = target == "建物選択";
    if (!all_capital && !finished_capital) return rows;
    for (const clsConstruction& building : constructions_) {
        if (building.PropLandType() != kSiteCapital) continue;
        if (finished_capital && building.PropBuild() != 0) continue;
        const clsConstruct& type = TypeOf(building);
        clsGetGridData row = building.GetListData(target);
        const std::string goods = type.PropProduce() > 0 ? items_->GetProduceNameASID(type.PropProduce()) : "";
        const std::string running = std::to_string(type.PropRunningCost());
        if (all_capital) {
            row.Data(0, type.PropConstructName());
            row.Data(3, goods);
            row.Data(4, running);
        } else {
            row.Data(1, type.PropConstructName());
            row.Data(4, goods);
            row.Data(5, running);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The first building with that ID decides; empty when none matches.
std::string clsMngKingdom::GetConstructionName(int16_t construction_id) const {
    for (const clsConstruction& building : constructions_) {
        if (building.PropID() == construction_id) return GetConstructName(building.propConstruct());
    }
    return "";
}

// Both outputs are left untouched for an unknown type or one without a product.
void clsMngKingdom::GetConstructProduct(int16_t construct_id, std::string& strProduct, std::string& strMaterial) const {
    const clsConstruct* type = FindConstruct(construct_id);
    if (type == nullptr || type->PropProduce() < 1) return;
    items_->GetProductDataASID(type->PropProduce(), strProduct, strMaterial);
}

int32_t clsMngKingdom::GetConstructMoney(int16_t construct_id) const {
    const clsConstruct* type = FindConstruct(construct_id);
    return type == nullptr ? 0 : type->PropMoney();
}

// Counts every placed building of the type, finished or still in progress; the 32-bit count is
// clamped to int16.
int16_t clsMngKingdom::GetConstructCount(int16_t construct_id) const {
    int32_t count = 0;
    for (const clsConstruction& building : constructions_) count += building.propConstruct() == construct_id ? 1 : 0;
    return ClampTo<int16_t>(count);
}

// A type placeable in the capital gets a single placement line and skips the land table and the
// area-price note. Other types list the eight land types with a mark each, then the names of the
// required materials for bits 1–9, joined with commas. Product and consumption lines follow for
// both kinds, then the special line, with the note last.
std::string clsMngKingdom::GetConstructTips(int16_t construct_id) const {
    const clsConstruct* type = FindConstruct(construct_id);
    if (type == nullptr) return "";
    std::string body;
    std::string note;
    if (MaskHas(type->propLand(), kCapitalPlace)) {
        body = "土地を購入して、王都に建設できます";
    } else {
        for (int16_t k = 1; k <= 8; ++k) {
            body += lands_.Item(IdKey(k)).PropLandName();
            body += MaskHas(type->propLand(), k) ? "　○　" : "　×　";
            // The break after the fifth land type splits the table into a row of five and a row of
            // three.
            if (k == 5) body += "\r\n";
        }
        if (type->PropResource() > 0) {
            std::string materials;
            for (int16_t n = 1; n <= 9; ++n) {
                if (!MaskHas(type->PropResource(), n)) continue;
                if (!materials.empty()) materials += "、";
                materials += items_->GetMaterialName(n);
            }
            body += "\r\nタイルに" + materials + "の資源が必要です";
        }
        note = "各エリアによって建設費は変わります(右側に記述)";
    }
    std::string product;
    std::string material;
    if (type->PropProduce() > 0) items_->GetProductDataASID(type->PropProduce(), product, material);
    if (!product.empty()) body += "\r\n" + product + "を生産します";
    if (!material.empty()) body += "\r\n生産には" + material + "を消費します";
    const std::string_view special = SpecialTip(type->PropID());
    if (!special.empty()) body += "\r\n" + std::string(special);
    if (!note.empty()) AppendLine(body, note);
    return body;
}

}  // namespace ruvo
