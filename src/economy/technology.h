#pragma once
// A technology: one line of the technology table with its research requirement, prerequisites
// and tile on the tree, plus its research progress. It is gained exactly when the progress
// reaches the requirement.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/hidden_data.h"
#include "foundation/random_source.h"

namespace ruvo {

class clsTechnology {
public:
    explicit clsTechnology(RandomSource& pool_random);

    // Adds research (capped at the requirement); True with the gain line in strMSG once gained.
    bool AddValue(int32_t Value, std::string& strMSG);
    int32_t GetValue() const { return value_.GetData(); }
    // Grants the technology outright (a new game's starting technologies).
    void GetInitTech();
    // ID;progress;flag
    std::string GetSaveData() const;
    // Restores progress and flag; a flag of True raises the progress to the requirement.
    void SetSaveData(int32_t pValue, bool pFLG);
    // New game: not gained, no progress.
    void Init();

    // The "let" adds research, capped at the requirement; it does not replace the progress.
    int32_t PropValue() const { return GetValue(); }
    void AddPropValue(int32_t value) { value_.CalcAdd(value); }

    int16_t PropID() const { return id_; }
    const std::string& PropTechnology() const { return name_; }
    const std::string& PropTechType() const { return tech_type_; }
    int32_t PropTechnologyEffect() const { return effect_; }
    int32_t propResearch() const { return research_.GetData(); }
    int16_t PropNeedTech1() const { return need_tech1_; }
    int16_t PropNeedTech2() const { return need_tech2_; }
    int16_t propTop() const { return top_; }
    int16_t propLeft() const { return left_; }
    bool PropOpenFLG() const { return GetValue() >= propResearch(); }
    // The flag the save carries: set when the technology was gained by research or granted.
    bool StoredFlag() const { return stored_flag_; }

    // Fills the record from one line of the technology table; TableError when it does not read or
    // breaks a rule of the table.
    void SetData(std::string_view strData, int line_number);

private:
    int16_t id_ = 0;
    std::string name_;
    std::string tech_type_;
    int32_t effect_ = 0;
    clsHiddenData research_;
    int16_t need_tech1_ = 0;
    int16_t need_tech2_ = 0;
    int16_t top_ = 0;
    int16_t left_ = 0;
    bool stored_flag_ = false;
    clsHiddenData value_;
};

// The people's occupation effect bit that counts for research of this type; 0 for none.
int32_t OccEffectBitOfTechType(std::string_view tech_type);

}  // namespace ruvo
