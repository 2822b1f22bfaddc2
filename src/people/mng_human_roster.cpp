// The rosters of talents (hired people, the player among them) and appeared people, pay and caps.

#include "contracts/kingdom_services.h"
#include "foundation/numbers.h"
#include "people/mng_human.h"

namespace ruvo {

std::vector<int16_t> clsMngHuman::TalentIDs() const {
    // The rosters change while a week is resolved (hiring, deaths): walks go over a snapshot.
    std::vector<int16_t> ids;
    ids.reserve(colTalent_.Count());
    for (const clsActiveHuman& talent : colTalent_) ids.push_back(talent.PropID());
    return ids;
}

bool clsMngHuman::IsTalent(int16_t ID) const { return colTalent_.Contains(IdKey(ID)); }

bool clsMngHuman::IsAppearHuman(int16_t ID) const { return colAppearHuman_.Contains(IdKey(ID)); }

// Adds a talent with default action state. Returns false, changing nothing, when the ID is already
// a talent.
bool clsMngHuman::AddTalent(int16_t ID) {
    if (IsTalent(ID)) return false;
    clsActiveHuman talent;
    talent.PropID(ID);
    colTalent_.Add(IdKey(ID), std::move(talent));
    // Levels recorded in another game or before the person was hired must not report.
    if (clsHuman* person = FindPerson(ID)) person->ClearRecording();
    return true;
}

bool clsMngHuman::RemoveTalent(int16_t ID) {
    if (!IsTalent(ID)) return false;
    colTalent_.Remove(IdKey(ID));
    return true;
}

void clsMngHuman::HumanDead(int16_t ID) {
    if (clsHuman* person = FindPerson(ID)) person->PropDead(true);
}

// An appeared row holds only the ID text in cell 0, which the list builders look up as "ID" plus
// the cell.
bool clsMngHuman::AddAppearHuman(int16_t ID) {
    if (IsAppearHuman(ID)) return false;
    clsGetGridData row;
    row.SetCols(0);
    row.Data(0, std::to_string(ID));
    colAppearHuman_.Add(IdKey(ID), std::move(row));
    return true;
}

bool clsMngHuman::RemoveAppearHuman(int16_t ID) {
    if (!IsAppearHuman(ID)) return false;
    colAppearHuman_.Remove(IdKey(ID));
    return true;
}

// Rows for the appeared people. For "登用対象", cell 2 becomes the occupation name and cell 3 the
// current age (plus year - 1). Cell 4, an occupation ID, becomes that occupation's weekly pay.
std::vector<clsGetGridData> clsMngHuman::GetAppearHumanList(std::string_view Target) const {
    std::vector<clsGetGridData> rows;
    for (const clsGetGridData& appeared : colAppearHuman_) {
        const clsHuman& person = colHuman_.Item("ID" + appeared.Data(0));
        clsGetGridData row = person.GetListData(Target);
        if (Target == "登用対象") {
            const auto occ = static_cast<int16_t>(ParseInt32(row.Data(2)).value_or(0));
            row.Data(2, OccupationNameByID(occ));
            row.Data(3, std::to_string(ParseInt32(row.Data(3)).value_or(0) + kingdom_->GetYear() - 1));
            const clsOccupation& occupation = colOccupation_.Item("ID" + row.Data(4));
            row.Data(4, std::to_string(int64_t{occupation.PropSaray()} * kingdom_->GetAffluenceCost()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Salary times affluence cost, computed in 64 bits and clamped into int32.
int32_t clsMngHuman::OccupationPay(const clsHuman& person) const {
    const clsOccupation& occupation = colOccupation_.Item(IdKey(person.PropOccupation()));
    return ClampTo<int32_t>(int64_t{occupation.PropSaray()} * kingdom_->GetAffluenceCost());
}

// Sums pay in 64 bits so many talents cannot overflow before the final clamp.
int32_t clsMngHuman::GetTotalTalentCost() const {
    int64_t sum = 0;
    for (const clsActiveHuman& talent : colTalent_) {
        if (talent.PropID() <= 0) continue;  // the player draws no pay
        sum += OccupationPay(colHuman_.Item(IdKey(talent.PropID())));
    }
    return ClampTo<int32_t>(sum);
}

// A non-talent costs 0.
int32_t clsMngHuman::GetTalentCost(int16_t HumanID) const {
    if (!IsTalent(HumanID)) return 0;
    return OccupationPay(colHuman_.Item(IdKey(HumanID)));
}

// Linear search of the rank table by rank number; null when the rank has no row.
const clsAdventurer* clsMngHuman::RankRecord(int16_t rank) const {
    for (const clsAdventurer& record : colAdventurer_) {
        if (record.PropRank() == rank) return &record;
    }
    return nullptr;
}

// Cap on hired people for the current rank, 0 if the rank has no row. GetMaxSoldier below follows
// the same rule.
int16_t clsMngHuman::GetMaxHuman() const {
    const clsAdventurer* record = RankRecord(intPlayerRank_);
    return record == nullptr ? int16_t{0} : record->PropHuman();
}

int16_t clsMngHuman::GetMaxSoldier() const {
    const clsAdventurer* record = RankRecord(intPlayerRank_);
    return record == nullptr ? int16_t{0} : record->PropSoldier();
}

// Idle means action 0, the same test TurnDead and GetTalentList use.
int16_t clsMngHuman::CountIdleTalents() const {
    int16_t count = 0;
    for (const clsActiveHuman& talent : colTalent_) {
        if (talent.PropAction() == 0) ++count;
    }
    return count;
}

// False when any non-player person already bears the name. The player's own stored name never
// blocks it.
bool clsMngHuman::CheckPlayerName(std::string_view strName) const {
    for (const clsHuman& person : colHuman_) {
        if (person.PropID() != 0 && person.PropHumanName() == strName) return false;
    }
    return true;
}

}  // namespace ruvo
