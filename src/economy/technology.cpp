/*
 * Maps research types to occupation effect bits and reads a technology from a technology-table
 * line, keeping its requirement and its progress in two protected stores. SetData must come first:
 * it checks the line, then initialises both stores, sets the requirement and gives the progress
 * store the requirement through Max. Being gained is derived as progress ≥ requirement, while
 * stored_flag_ is what the save carries; AddValue, GetInitTech, SetSaveData and Init change the
 * progress and that flag together.
 */
#include "economy/technology.h"

#include "foundation/save_text.h"
#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {

namespace {
constexpr int kTechnologyTable = 0;
constexpr int16_t kStorePool = 100;
constexpr int32_t kImprovementBits = 0x1FF;  // improvement kinds 1 to 9
}  // namespace

// Each of the six types gives its own bit; any other text gives 0, which SetData refuses.
int32_t OccEffectBitOfTechType(std::string_view tech_type) {
    if (tech_type == "鉱物") return 1;
    if (tech_type == "植物") return 4;
    if (tech_type == "動物") return 3;
    if (tech_type == "武術") return 6;
    if (tech_type == "芸術") return 2;
    if (tech_type == "学術") return 5;
    return 0;
}

clsTechnology::clsTechnology(RandomSource& pool_random) : research_(pool_random), value_(pool_random) {}

void clsTechnology::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTechnologyTable, line_number);
    id_ = fields.Int16(0, "ID");
    name_ = fields.Text(1, "Technology");
    tech_type_ = fields.Text(2, "TechType");
    effect_ = fields.Int32(3, "TechnologyEffect");
    const int32_t research = fields.Int32(4, "Research");
    need_tech1_ = fields.Int16(5, "NeedTech1");
    need_tech2_ = fields.Int16(6, "NeedTech2");
    top_ = fields.Int16(7, "Top");
    left_ = fields.Int16(8, "Left");
    stored_flag_ = fields.Boolean(9, "OpenFLG");

    auto fail = [&](const char* field, const std::string& problem) {
        throw TableError(kTechnologyTable, line_number, field, problem);
    };
    if (id_ < 1) fail("ID", "must be at least 1");
    if (name_.empty()) fail("Technology", "must not be empty");
    if (OccEffectBitOfTechType(tech_type_) == 0) fail("TechType", "must be 鉱物, 植物, 動物, 武術, 芸術 or 学術");
    // Only bits within 0x1FF may be set, so an effect of 0x200 is refused.
    if ((effect_ & ~kImprovementBits) != 0) fail("TechnologyEffect", "may set only the bits 1 to 9");
    if (research < 1) fail("Research", "must be at least 1");
    if (need_tech1_ < 0) fail("NeedTech1", "must be 0 or a technology ID");
    if (need_tech2_ < 0) fail("NeedTech2", "must be 0 or a technology ID");
    // A self-dependency is reported under NeedTech1 even when it is NeedTech2 that names the
    // technology.
    if (need_tech1_ == id_ || need_tech2_ == id_) fail("NeedTech1", "a technology cannot need itself");

    // The requirement was kept in a local so that every check runs before either store is touched.
    research_.ClassInit(kStorePool, name_);
    research_.SetData(research);
    value_.ClassInit(kStorePool, name_);
    value_.Max(research);
}

// Progress is added before the test, so every call after the requirement is reached returns true
// and rewrites strMSG, not only the first one.
bool clsTechnology::AddValue(int32_t Value, std::string& strMSG) {
    value_.CalcAdd(Value);
    if (!PropOpenFLG()) return false;
    stored_flag_ = true;
    strMSG = "技術[" + name_ + "]を獲得しました";
    return true;
}

void clsTechnology::GetInitTech() {
    value_.SetData(propResearch());
    stored_flag_ = true;
}

std::string clsTechnology::GetSaveData() const {
    return std::to_string(id_) + ";" + std::to_string(GetValue()) + ";" + BooleanText(stored_flag_);
}

// The progress is restored first; a True flag with too little progress raises it, so requirement
// 50 with a saved 30;True gives 50. A False flag with enough progress still reads as gained
// through PropOpenFLG.
void clsTechnology::SetSaveData(int32_t pValue, bool pFLG) {
    value_.SetData(pValue);
    stored_flag_ = pFLG;
    if (GetValue() < propResearch() && stored_flag_) value_.SetData(propResearch());
}

// The requirement is at least 1, so PropOpenFLG is false after this.
void clsTechnology::Init() {
    stored_flag_ = false;
    value_.SetData(0);
}

}  // namespace ruvo
