/*
 * Keeps a placed building's experience in a clsHiddenData store and derives its level, its
 * progress percent and its production factor from the level thresholds. RecordingStart and
 * RecordingEnd report a level rise between two points. If RecordingEnd runs without a prior
 * RecordingStart, start_level_ is still 0, so any building reports a rise such as "0⇒1".
 * GetSaveData and SetSaveData move the same seven fields, in the same order, to and from text.
 */
#include "kingdom/construction.h"

#include "foundation/app_title.h"
#include "foundation/numbers.h"

namespace ruvo {

clsConstruction::clsConstruction(RandomSource& pool_random) : exp_(pool_random) {
    exp_.ClassInit(100, kApplicationTitle);
    exp_.SetData(0);
}

// Thresholds for this formula: L = 1 needs 20, L = 2 needs 100, L = 3 needs 240, L = 9 needs 2340
// and L = 10 needs 2900.
int32_t clsConstruction::GetLevelExp(int16_t L) {
    return static_cast<int32_t>(RoundHalfEven(30.0 * L * L - 10.0 * L));
}

int16_t clsConstruction::GetLevel() const {
    const int32_t exp = exp_.GetData();
    // Experience 150 is not below 20 or 100 but is below 240, so the level is 3. From 2340 on, the
    // level is always 10, whether the loop returns it or falls through.
    for (int16_t level = 1; level <= 10; ++level) {
        if (exp < GetLevelExp(level)) return level;
    }
    return 10;
}

int16_t clsConstruction::GetExpPercent() const {
    const int16_t level = GetLevel();
    if (level == 10) return 100;
    // At level 1, lo is GetLevelExp(0) = 0. At experience 150 (level 3), lo = 100 and hi = 240, so
    // the percent is 50 / 140 × 100 ≈ 35.7, which rounds to 36.
    const double lo = GetLevelExp(static_cast<int16_t>(level - 1));
    const double hi = GetLevelExp(level);
    return static_cast<int16_t>(RoundHalfEven((exp_.GetData() - lo) / (hi - lo) * 100.0));
}

double clsConstruction::GetLevelPerGrowth(int16_t intGrowth) const {
    // With growth 4 at level 4, step = 1/3 and the factor is 1 + 1 = 2.00. A growth of 1 keeps the
    // factor at 1 at every level.
    const double step = (intGrowth - 1.0) / 9.0;
    const double factor = 1.0 + step * (GetLevel() - 1);
    return static_cast<double>(RoundHalfEven(factor * 100.0)) / 100.0;
}

bool clsConstruction::RecordingEnd(std::string& strMSG) const {
    const int16_t level = GetLevel();
    if (start_level_ >= level) return false;
    strMSG = std::to_string(start_level_) + "⇒" + std::to_string(level);
    return true;
}

clsGetGridData clsConstruction::GetListData(std::string_view Target) const {
    clsGetGridData row;
    // An investment of 0 or below is shown as "-".
    const std::string investment = investment_ < 1 ? "-" : std::to_string(investment_);
    if (Target == "建物一覧") {
        row.SetCols(5);
        row.Data(0, std::to_string(construct_));
        row.Data(1, std::to_string(GetLevel()));
        row.Value(1, GetExpPercent());
        row.Data(2, investment);
        // A weeks-left value below 1 reads "稼動中". Three weeks left reads "建設中(あと3週)".
        row.Data(5, build_ < 1 ? "稼動中" : "建設中(あと" + std::to_string(build_) + "週)");
    } else if (Target == "建物選択") {
        row.SetCols(6);
        row.Data(0, "0");
        row.Data(1, std::to_string(construct_));
        row.Data(2, std::to_string(GetLevel()));
        row.Value(2, GetExpPercent());
        row.Data(3, investment);
        row.Data(6, std::to_string(id_));
    }
    return row;
}

std::string clsConstruction::GetSaveData() const {
    // start_level_ is not saved, so after a load a rise is reported only from the next
    // RecordingStart.
    return std::to_string(id_) + ";" + std::to_string(construct_) + ";" + std::to_string(constructer_) + ";" +
           std::to_string(build_) + ";" + std::to_string(exp_.GetData()) + ";" + std::to_string(investment_) + ";" +
           std::to_string(land_type_);
}

void clsConstruction::SetSaveData(int16_t pID, int16_t pConstruct, int16_t pConstructer, int16_t pBuild,
                                  int32_t pConstructExp, int16_t pInvestment, int32_t pLandType) {
    id_ = pID;
    construct_ = pConstruct;
    constructer_ = pConstructer;
    build_ = pBuild;
    // This replaces the experience, whereas GetExp and AddPropConstructExp add to it.
    exp_.SetData(pConstructExp);
    investment_ = pInvestment;
    land_type_ = pLandType;
}

}  // namespace ruvo
