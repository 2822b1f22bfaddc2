// Proposals to the kingdom: the weekly charge, the weekly product factors, acceptance on the spot
// and the list offered to the player.

#include "contracts/item_services.h"
#include "contracts/kingdom_services.h"
#include "foundation/bit_operations.h"
#include "people/mng_human.h"

namespace ruvo {
namespace {

// Maps a direction code to its research name; any other code gives an empty name.
std::string_view DirectionName(int32_t code) {
    switch (code) {
        case 1: return "北方面";
        case 2: return "南方面";
        case 3: return "東方面";
        case 4: return "西方面";
        default: return "";
    }
}

}  // namespace

// Charges the week's selected proposals. The sum covers every selected proposal's cost, minus "進路"
// ones whose direction research is already complete; those are also unselected. Only the last
// direction named by a still-open "進路" proposal is advanced. The charged flag set here is what
// lets GetProductFactor count this week.
std::string clsMngHuman::TurnProposalCheck() {
    blProposalCharged_ = false;
    int64_t sum = 0;
    std::string direction;
    for (clsProposal& proposal : colProposal_) {
        if (!proposal.PropSelected()) continue;
        sum += proposal.PropConsume();
        if (proposal.PropProposalType() != "進路") continue;
        const std::string_view name = DirectionName(proposal.PropMoney());
        // An unknown code leaves the direction named by an earlier proposal in place.
        if (!name.empty()) direction = name;
        int32_t current = 0;
        int32_t maximum = 0;
        kingdom_->GetResearch(direction, current, maximum);
        if (current >= maximum) {
            // The direction is fully advanced: the proposal drops out without a charge.
            direction.clear();
            sum -= proposal.PropConsume();
            proposal.PropSelected(false);
        }
    }
    // Nothing selected: no message, and the charged flag stays false.
    if (sum == 0) return "";
    // Too few points: nothing is deducted, the selections stay, and the flag stays false, so no
    // factors apply this week.
    if (hdCurContribution_.GetData() < sum) return "貢献ptが足りず提言できませんでした";
    blProposalCharged_ = true;
    if (!direction.empty()) kingdom_->ProposalResearch(direction);
    hdCurContribution_.SetData(static_cast<int32_t>(hdCurContribution_.GetData() - sum));
    return "王国に提言しました(" + std::to_string(sum) + "貢献pt消費)";
}

// Net count of charged, selected proposals that mark the target bit. Positive marks add one and
// negative marks subtract one. For example, two positive and one negative give 1. Targets outside
// 1..31, or a week without a charge, give 0.
int16_t clsMngHuman::GetProductFactor(int32_t target) const {
    if (!blProposalCharged_ || target < 1 || target > 31) return 0;
    const clsMethod bits;
    const auto bit = static_cast<int16_t>(target);
    int32_t sum = 0;
    for (const clsProposal& proposal : colProposal_) {
        if (!proposal.PropSelected()) continue;
        if (bits.BitCheck(proposal.PropPositive(), bit)) ++sum;
        if (bits.BitCheck(proposal.PropNegative(), bit)) --sum;
    }
    return static_cast<int16_t>(sum);
}

std::vector<clsGetGridData> clsMngHuman::GetProposal() const {
    std::vector<clsGetGridData> rows;
    for (const clsProposal& proposal : colProposal_) {
        // Only "消費" proposals at or below the player's rank are offered.
        if (proposal.PropProposalType() != "消費" || proposal.PropRank() > intPlayerRank_) continue;
        // Proposal 6 needs at least one of constructions 17 to 20. Proposal 17 needs construction
        // 24.
        if (proposal.PropID() == 6) {
            bool any = false;
            for (const int16_t type : {17, 18, 19, 20}) any = any || kingdom_->CheckConstruction(type);
            if (!any) continue;
        }
        if (proposal.PropID() == 17 && !kingdom_->CheckConstruction(24)) continue;
        rows.push_back(proposal.GetList());
    }
    return rows;
}

std::string clsMngHuman::GetProposalData(int16_t ID, int32_t Target) const {
    return colProposal_.Item(IdKey(ID)).GetData(Target);
}

// An unknown ID changes nothing.
void clsMngHuman::AddProposal(int16_t ID, bool Value) {
    for (clsProposal& proposal : colProposal_) {
        if (proposal.PropID() == ID) {
            proposal.PropSelected(Value);
            return;
        }
    }
}

int16_t clsMngHuman::GetProposalConsume(int16_t ID) const {
    for (const clsProposal& proposal : colProposal_) {
        if (proposal.PropID() == ID) return proposal.PropConsume();
    }
    return 0;
}

std::string clsMngHuman::GetProposalTips(int16_t ID) const {
    for (const clsProposal& proposal : colProposal_) {
        if (proposal.PropID() == ID) return proposal.PropTips();
    }
    return "";
}

// Accepts a proposal at once, outside the weekly charge. Returns false for an unknown ID or too
// few points.
bool clsMngHuman::SetProposal(int16_t ID) {
    const clsProposal* found = nullptr;
    for (const clsProposal& proposal : colProposal_) {
        if (proposal.PropID() == ID) {
            found = &proposal;
            break;
        }
    }
    if (found == nullptr) return false;
    // The points would floor at 0 and the effect come free: refuse instead.
    if (hdCurContribution_.GetData() < found->PropConsume()) return false;
    const clsMethod bits;
    // Effects last one week more than the rank; rank 2 gives 3 weeks.
    const auto weeks = static_cast<int16_t>(intPlayerRank_ + 1);
    if (found->PropProposalType() == "消費") {
        if (found->PropPositive() > 0) {
            // Only bits 1 to 13 become product factors. Kind 1 is the positive side and kind 2 the
            // negative.
            for (int16_t b = 1; b <= 13; ++b) {
                if (bits.BitCheck(found->PropPositive(), b)) items_->AddProductFactor(b, 1, weeks);
            }
        }
        if (found->PropNegative() > 0) {
            for (int16_t b = 1; b <= 13; ++b) {
                if (bits.BitCheck(found->PropNegative(), b)) items_->AddProductFactor(b, 2, weeks);
            }
        }
    } else if (found->PropProposalType() == "進路") {
        kingdom_->SetArmyResearch(static_cast<int16_t>(found->PropMoney()));
    } else if (found->PropProposalType() == "補助") {
        DataSet("money", found->PropMoney(), 1);
    }
    // The cost is taken only after the effect was applied. The accepted ID is then remembered for
    // GetProposalName until TurnAdventurerRank clears the flag.
    DataSet("curcontribution", found->PropConsume(), 3);
    blProposalAccepted_ = true;
    intAcceptedProposal_ = ID;
    return true;
}

std::string clsMngHuman::GetProposalName() const {
    // Empty unless a proposal was accepted and its ID is non-zero.
    if (!blProposalAccepted_ || intAcceptedProposal_ == 0) return "";
    for (const clsProposal& proposal : colProposal_) {
        if (proposal.PropID() == intAcceptedProposal_) return proposal.PropProposal();
    }
    return "";
}

}  // namespace ruvo
