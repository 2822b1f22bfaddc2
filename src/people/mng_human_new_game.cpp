// A new game: the player from origin, name and bonuses, and the counters from scratch.

#include "foundation/numbers.h"
#include "people/mng_human.h"

namespace ruvo {

// Resets the rosters, persons and proposals, then builds the player from the first origin whose
// occupation name equals strOcc. If no origin matches, no player talent is added, and the rank and
// money are left as they were. All other counters are reset either way.
void clsMngHuman::DataInit(std::string_view strOcc, std::string_view strName,
                           const std::array<int16_t, 6>& arrBonus) {
    colTalent_.Clear();
    for (clsHuman& person : colHuman_) person.DataInit();
    for (clsProposal& proposal : colProposal_) proposal.DataInit();

    for (const clsPlayerType& origin : colPlayerType_) {
        if (origin.PropOccName() != strOcc) continue;
        clsHuman& player = Player();
        const int16_t occupation = GetOccupationID(origin.PropOccName());
        // Each status is the origin's base plus the matching bonus slot (0 to 4), clamped into
        // int16. Slot 5 is kept for money.
        const auto level = [&](int16_t base, std::size_t bonus) {
            return ClampTo<int16_t>(int64_t{base} + arrBonus[bonus]);
        };
        player.PlayerInit(strName, level(origin.PropPhisical(), 0), level(origin.PropCommand(), 1),
                          level(origin.PropPower(), 2), level(origin.PropLogic(), 3),
                          level(origin.PropCharm(), 4), origin.PropAge(), occupation);
        // The starting adventurer rank follows the chosen occupation. Any other occupation starts
        // at rank 0.
        if (strOcc == "騎士") intPlayerRank_ = 3;
        else if (strOcc == "兵士") intPlayerRank_ = 2;
        else if (strOcc == "学者") intPlayerRank_ = 1;
        else intPlayerRank_ = 0;
        hdMoney_.SetData(ClampTo<int32_t>(int64_t{origin.PropMoney()} + arrBonus[5]));
        // The player is talent ID 0. AddTalent also clears the player's level recording.
        AddTalent(0);
        break;
    }

    colAppearHuman_.Clear();
    hdSoldier_.SetData(0);
    hdCulture_.SetData(0);
    hdCurContribution_.SetData(0);
    hdTotalContribution_.SetData(0);
    hdLand_.SetData(0);
    hdPay_.SetData(0);
    // Storage starts at 50 while the other counters start at 0.
    hdStorage_.SetData(50);
    hdImprovement_.SetData(0);
    blProposalAccepted_ = false;
    intAcceptedProposal_ = 0;
    blProposalCharged_ = false;
    cPlayTime_ = clsTime();
    cPlayTime_.SetInitTime("0:0:0");
    // The play-time clock restarts from zero at this moment.
    dtPlayStart_ = clock_.Milliseconds();
}

}  // namespace ruvo
