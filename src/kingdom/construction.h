#pragma once
// A placed building, in the capital or on a map tile: its type, builder, weeks left, experience
// (a protected store) with the level 1 to 10 it gives, and the paid investment weeks.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/random_source.h"

namespace ruvo {

// Site of a placed building.
inline constexpr int32_t kSiteCapital = 1;
inline constexpr int32_t kSiteTile = 2;

class clsConstruction {
public:
    // The experience store refills its pool from `pool_random`; it starts at 0.
    explicit clsConstruction(RandomSource& pool_random);

    // Level 1 to 10: the least L whose threshold is above the experience.
    int16_t GetLevel() const;
    // Progress through the current level, 0 to 100; 100 at level 10.
    int16_t GetExpPercent() const;
    // Production factor: 1 at level 1, intGrowth at level 10, two decimals.
    double GetLevelPerGrowth(int16_t intGrowth) const;
    void GetExp(int32_t Value) { exp_.CalcAdd(Value); }
    void RecordingStart() { start_level_ = GetLevel(); }
    // True when the level rose since RecordingStart; strMSG then reads e.g. "3⇒4".
    bool RecordingEnd(std::string& strMSG) const;
    // The building's part of a row of "建物一覧" or "建物選択"; the manager fills the type's columns.
    clsGetGridData GetListData(std::string_view Target) const;

    // "ID;type;builder;weeks left;experience;investment;site"
    std::string GetSaveData() const;
    void SetSaveData(int16_t pID, int16_t pConstruct, int16_t pConstructer, int16_t pBuild, int32_t pConstructExp,
                     int16_t pInvestment, int32_t pLandType);

    int16_t PropID() const { return id_; }
    void PropID(int16_t v) { id_ = v; }
    int16_t propConstruct() const { return construct_; }
    void propConstruct(int16_t v) { construct_ = v; }
    int16_t propConstructer() const { return constructer_; }
    void propConstructer(int16_t v) { constructer_ = v; }
    int16_t PropBuild() const { return build_; }
    void PropBuild(int16_t v) { build_ = v; }
    int32_t propConstructExp() const { return exp_.GetData(); }
    // Assigning experience adds to it.
    void AddPropConstructExp(int16_t v) { exp_.CalcAdd(v); }
    int16_t propInvestment() const { return investment_; }
    void propInvestment(int16_t v) { investment_ = v; }
    int32_t PropLandType() const { return land_type_; }
    void PropLandType(int32_t v) { land_type_ = v; }

    bool Finished() const { return build_ == 0; }

    // Experience needed to leave level L: 30 L^2 - 10 L.
    static int32_t GetLevelExp(int16_t L);

private:
    int16_t id_ = 0;
    int16_t construct_ = 0;
    int16_t constructer_ = 0;
    int16_t build_ = 0;
    clsHiddenData exp_;
    int16_t investment_ = 0;
    int16_t start_level_ = 0;
    int32_t land_type_ = 0;
};

}  // namespace ruvo
