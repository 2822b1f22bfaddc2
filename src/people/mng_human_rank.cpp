// Adventurer rank promotion and the week's deaths.

#include "contracts/kingdom_services.h"
#include "foundation/common_routines.h"
#include "people/mng_human.h"

namespace ruvo {

// Name of the player's current rank; empty if the rank table has no such row.
std::string clsMngHuman::GetAdventurerRank() const {
    const clsAdventurer* record = RankRecord(intPlayerRank_);
    return record == nullptr ? std::string() : record->PropAdventurerName();
}

// Empty optional for a rank missing from the table, as opposed to a row with an empty name.
std::optional<std::string> clsMngHuman::DecodeAdventurerRankName(int16_t intRank) const {
    const clsAdventurer* record = RankRecord(intRank);
    if (record == nullptr) return std::nullopt;
    return record->PropAdventurerName();
}

// Promotes at most one rank per call, up to rank 8. The next rank's total contribution and
// open-tile thresholds must both be met. On success, history entry 5 records the new rank and
// message receives the announcement.
bool clsMngHuman::TurnAdventurerRank(std::string& message) {
    // The flag tells of a proposal accepted during the week that has just ended.
    blProposalAccepted_ = false;
    if (intPlayerRank_ >= 8) return false;
    const clsAdventurer* next = RankRecord(static_cast<int16_t>(intPlayerRank_ + 1));
    if (next == nullptr) return false;
    const int16_t tiles = kingdom_->GetOpenTileNum();
    const int32_t points = DataGetAsLong("totalcontribution");
    if (points < next->PropContribution() || tiles < next->PropTile()) return false;
    message = DataGet("name") + "は" + next->PropAdventurerName() + "になりました";
    ++intPlayerRank_;
    kingdom_->SetHistory(5, intPlayerRank_);
    return true;
}

// Decides the week's deaths from one shared weekly value. Appeared people go first, then idle
// talents. dead is set only for the player, to 1 for battle and 2 for old age. Returns whether the
// player died.
bool clsMngHuman::TurnDead(std::string& message, int16_t& dead) {
    const int16_t wk = WeeklyRandom();
    // Appeared people die without a report line.
    std::vector<int16_t> appeared;
    // The IDs are copied first because dead people are removed from the same collection below.
    for (const clsGetGridData& row : colAppearHuman_) appeared.push_back(static_cast<int16_t>(std::stoi(row.Data(0))));
    for (const int16_t id : appeared) {
        clsHuman& person = colHuman_.Item(IdKey(id));
        const int32_t age = PersonAge(person);
        const int32_t lifespan = person.PropDestiny();
        // In the lifespan year an appeared person dies when a roll of 0..30 is below luck. Past
        // it, they always die.
        if (age == lifespan) {
            const int16_t luck = person.GetStatus(5);
            const int16_t d = RandRange(random_, 0, 30);
            if (d < luck) person.PropDead(true);
        }
        if (age > lifespan) person.PropDead(true);
        if (person.PropDead()) colAppearHuman_.Remove(IdKey(person.PropID()));
    }

    bool player_died = false;
    for (const int16_t id : TalentIDs()) {
        clsActiveHuman& talent = colTalent_.Item(IdKey(id));
        // A talent still busy is examined once it is idle again.
        if (talent.PropAction() != 0) continue;
        clsHuman& person = colHuman_.Item(IdKey(id));
        bool died = false;
        const bool in_battle = talent.PropBattleDead();
        if (in_battle) {
            died = true;
        } else {
            const int32_t age = PersonAge(person);
            const int32_t lifespan = person.PropDestiny();
            // A talent in its lifespan year dies only when luck exceeds the weekly value by more
            // than 5. For example, luck 12 with wk 6 dies and wk 7 does not.
            if (age == lifespan && person.GetStatus(5) > wk + 5) died = true;
            if (age > lifespan) died = true;
        }
        if (!died) continue;
        if (id == 0) {
            player_died = true;
            dead = in_battle ? int16_t{1} : int16_t{2};
        }
        // Dead for good, or a later search could find the person again.
        person.PropDead(true);
        colTalent_.Remove(IdKey(id));
        AppendLine(message, person.PropHumanName() + (in_battle ? "が戦死しました" : "が寿命で亡くなりました"));
    }
    return player_died;
}

}  // namespace ruvo
