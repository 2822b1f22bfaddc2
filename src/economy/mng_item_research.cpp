// Technology research: the week's research value, the weekly step that completes the technology
// under research with its report block, invested items, and the starting grants of a new game.

#include <cmath>

#include "contracts/kingdom_services.h"
#include "contracts/map_notices.h"
#include "contracts/people_services.h"
#include "economy/mng_item.h"
#include "foundation/bit_operations.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {
constexpr int16_t kMoneyFromExploration = 24;
constexpr int32_t kHistoryTechnology = 4;
constexpr int32_t kResearchImprovement = 7;
}  // namespace

// The head of the research queue is the technology under research. Its first column holds the
// technology ID as text, which is parsed and looked up in the technology table. An empty queue
// gives nullptr, and every caller below checks for that.
clsTechnology* clsMngItem::FirstQueued() {
    if (research_queue_.Empty()) return nullptr;
    return &technology_records_.Item(IdKey(std::stoi(research_queue_.At(0).Data(0))));
}

// Same lookup as the non-const overload, for const callers.
const clsTechnology* clsMngItem::FirstQueued() const {
    if (research_queue_.Empty()) return nullptr;
    return &technology_records_.Item(IdKey(std::stoi(research_queue_.At(0).Data(0))));
}

int32_t clsMngItem::GetTotalOpenTechnology() const {
    int32_t count = 0;
    // Counts the technologies whose open flag is set, over the whole table.
    for (const clsTechnology& technology : technology_records_) count += technology.PropOpenFLG() ? 1 : 0;
    return count;
}

bool clsMngItem::CheckOpenTechnology(int16_t TechnologyID) const { return Technology(TechnologyID).PropOpenFLG(); }

// Research points for this week come from the head of the queue; an empty queue gives 0.
int16_t clsMngItem::CalcTechnologyResearch() const {
    const clsTechnology* technology = FirstQueued();
    if (technology == nullptr) return 0;
    // O is the occupation effect for the bit that matches the technology's type.
    const double O = people_->GetOccEffect(OccEffectBitOfTechType(technology->PropTechType()));
    const double TI = people_->GetTechnicalImprovement(kResearchImprovement);
    const double S = kingdom_->GetTotalLevelASScience();
    // k is 1 + TI/2, so with TI = 2 it is 2.
    const double k = 1 + (TI * 5) / 10;
    // With O = 4, S = 3 and k = 2, v = (2*4 + 2 + 3) * 2 = 26.
    double v = ((k * O) + 2 + S) * k;
    // The occupation 学者 raises v by a quarter, so 26 becomes 32.5.
    if (people_->DataGet("occupation") == "学者") v = v * 1.25;
    // The fraction is cut off, so 32.5 gives 32, and the result is clamped to the 16-bit range.
    return ClampTo<int16_t>(static_cast<int64_t>(std::trunc(v)));
}

// Passing a null report applies the same improvements with no report lines, as GrantStartingTech
// does.
void clsMngItem::ApplyImprovements(const clsTechnology& technology, std::string* report) {
    const clsMethod bits;
    // Bits 1 to 9 of the technology's effect each stand for improvement k, and each set bit raises
    // that improvement once.
    for (int16_t k = 1; k <= 9; ++k) {
        if (!bits.BitCheck(technology.PropTechnologyEffect(), k)) continue;
        if (report != nullptr) AppendLine(*report, ImprovementName(k) + "がアップしました");
        people_->AddTechnicalImprovement(k);
    }
}

// A material is revealed when its PropTechLeft names this technology. Each match is opened and
// also raises a discovery notice on the map, whether or not a report is kept.
void clsMngItem::RevealMaterials(const clsTechnology& technology, std::string* report) {
    for (clsMaterial& material : material_records_) {
        if (material.PropTechLeft() != technology.PropID()) continue;
        if (report != nullptr) AppendLine(*report, GetMaterialName(material.PropID()) + "が可視化されました");
        OpenMaterial(material.PropID());
        map_notices_->DiscoveryMaterial(material.PropID());
    }
}

// Runs once a week. It adds this week's research to the head of the queue and, only if AddValue
// reports completion, carries out the technology's effects. The result is the report block, or an
// empty string when nothing is queued or nothing completed.
std::string clsMngItem::TurnTechnology() {
    clsTechnology* technology = FirstQueued();
    if (technology == nullptr) return "";
    std::string report;
    // Only one technology a week: research beyond the requirement is lost.
    if (!technology->AddValue(CalcTechnologyResearch(), report)) return "";
    // The completed technology leaves the queue first, so the next one becomes the head for next
    // week.
    UnqueueTech(technology->PropID());
    ApplyImprovements(*technology, &report);
    RevealMaterials(*technology, &report);
    // Construction lines that this technology unlocks are appended to the same report by the
    // kingdom.
    kingdom_->TurnTechLeftConstruct(technology->PropID(), report);
    if (technology->PropID() == kMoneyFromExploration) AppendLine(report, "探索で資金が獲得できるようになりました");
    // The completion is recorded in the kingdom's history under the technology history kind, keyed
    // by the technology ID.
    kingdom_->SetHistory(kHistoryTechnology, technology->PropID());
    return report;
}

// Adds a value straight to the head's progress. Nothing happens when the queue is empty.
void clsMngItem::TechnologyResearchAdd(int32_t lngValue) {
    if (clsTechnology* technology = FirstQueued()) technology->AddPropValue(lngValue);
}

// Returns the head's research requirement, or 0 when nothing is queued.
int32_t clsMngItem::GetSelectTechnologyResearch() const {
    const clsTechnology* technology = FirstQueued();
    return technology == nullptr ? 0 : technology->propResearch();
}

// Returns the head's progress so far, or 0 when nothing is queued.
int32_t clsMngItem::GetSelectTechnologyValue() const {
    const clsTechnology* technology = FirstQueued();
    return technology == nullptr ? 0 : technology->PropValue();
}

// When nothing is queued it returns false and leaves all four outputs as they were.
bool clsMngItem::GetTechnologyResearch(int32_t& lngValue, int32_t& lngResearch, std::string& strTechnology,
                                       std::string& strType) const {
    const clsTechnology* technology = FirstQueued();
    if (technology == nullptr) return false;
    lngValue = technology->PropValue();
    lngResearch = technology->propResearch();
    strTechnology = technology->PropTechnology();
    strType = technology->PropTechType();
    return true;
}

// Grants the first technology whose name matches, with its improvements, materials and
// constructions, but with no report, no money line and no history entry. The queue is not touched,
// and an unknown name does nothing.
void clsMngItem::GrantStartingTech(std::string_view name) {
    for (clsTechnology& technology : technology_records_) {
        if (technology.PropTechnology() != name) continue;
        technology.GetInitTech();
        ApplyImprovements(technology, nullptr);
        RevealMaterials(technology, nullptr);
        std::string dropped;  // a grant reports nothing
        // The kingdom writes its construction lines into a local string, which is thrown away.
        kingdom_->TurnTechLeftConstruct(technology.PropID(), dropped);
        return;
    }
}

}  // namespace ruvo
