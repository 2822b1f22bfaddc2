// Person queries by ID, experience from actions and the week's level-up recording.

#include <utility>

#include "contracts/kingdom_services.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "people/mng_human.h"

namespace ruvo {

// Linear search over all persons; returns null when no person has the ID.
const clsHuman* clsMngHuman::FindPerson(int16_t id) const {
    for (const clsHuman& person : colHuman_) {
        if (person.PropID() == id) return &person;
    }
    return nullptr;
}

clsHuman* clsMngHuman::FindPerson(int16_t id) {
    // Reuses the const search. The cast only removes the const that as_const added, because this
    // object is not const here.
    return const_cast<clsHuman*>(std::as_const(*this).FindPerson(id));
}

int32_t clsMngHuman::PersonAge(const clsHuman& person) const {
    // Age grows by one each year after the person's appear year. For example, age 20 with appear
    // year 1 in year 3 gives 20 + 2 - 1 = 21.
    return int32_t{person.PropAge()} + (kingdom_->GetYear() - 1) - person.PropAppear();
}

int16_t clsMngHuman::GetHumanStatus(int16_t human_id, int32_t target) const {
    const clsHuman* person = FindPerson(human_id);
    // An unknown ID reads as status 0 instead of failing.
    return person == nullptr ? int16_t{0} : person->GetStatus(target);
}

bool clsMngHuman::GetHumanEffect(int16_t HumanID, int32_t Target) const {
    return colHuman_.Item(IdKey(HumanID)).GetHumanEffect(Target);
}

std::string clsMngHuman::GetHumanName(int16_t human_id) const {
    const clsHuman* person = FindPerson(human_id);
    return person == nullptr ? std::string() : person->PropHumanName();
}

std::string clsMngHuman::HumanVirtualExp(int16_t ID, const std::array<int32_t, kStatusCount>& ItemStatus,
                                         const std::array<bool, 2>& ItemEffect) const {
    const clsHuman* person = FindPerson(ID);
    return person == nullptr ? std::string() : person->VirtualExp(ItemStatus, ItemEffect);
}

void clsMngHuman::AddHumanExp(int16_t ID, int32_t Target, int32_t& Value) {
    if (clsHuman* person = FindPerson(ID)) person->AddExp(Target, Value);
}

void clsMngHuman::AddHumanEffect(int16_t ID, int32_t Target) {
    if (clsHuman* person = FindPerson(ID)) person->AddHumanEffect(Target);
}

// Value is in and out: it may be raised by an occupation bonus before it is added. For example,
// with g = 2 a roll of r ≤ 20 picks q in 10..20. With Value 60 and q 15 the bonus is 9, so 69 is
// added and passed back.
void clsMngHuman::HumanGetExp(int16_t HumanID, int32_t Target, int32_t& Value) {
    clsHuman& person = colHuman_.Item(IdKey(HumanID));
    const clsOccupation& occupation = colOccupation_.Item(IdKey(person.PropOccupation()));
    // An occupation with aptitude g for the status gives a bonus of 5g to 10g percent about
    // 10g times in 100.
    const int16_t g = occupation.GetBaseStatus(Target);
    const int16_t r = RandRange(random_, 0, 100);
    if (r <= 10 * g) {
        const int16_t q = RandRange(random_, static_cast<int16_t>(5 * g), static_cast<int16_t>(10 * g));
        const double bonus = static_cast<double>(Value) * q / 100.0;
        Value = ClampTo<int32_t>(int64_t{Value} + static_cast<int64_t>(bonus));
    }
    person.AddExp(Target, Value);
}

bool clsMngHuman::CheckHumanCondition(int16_t HumanID, int32_t Status, int16_t Condition) const {
    return colHuman_.Item(IdKey(HumanID)).CheckStatus(Status, Condition);
}

// Opens a week: each talent's person starts recording level-ups and the talent is marked
// unfinished. Actions that complete set the finish flag again.
void clsMngHuman::RecordingStart() {
    for (clsActiveHuman& talent : colTalent_) {
        colHuman_.Item(IdKey(talent.PropID())).RecordingStart();
        talent.PropFinish(false);
    }
}

// Closes the week. Each talent whose action did not finish trains: TurnWait picks a status and an
// amount from the kingdom's training values, the occupation's aptitudes and its favoured status.
// That amount then goes through HumanGetExp like action experience. Level-up texts recorded since
// RecordingStart are joined one per line.
std::string clsMngHuman::RecordingEnd() {
    std::array<int32_t, kStatusCount> training{};
    kingdom_->GetBattleConstruct(training);
    std::string result;
    // Walks an ID snapshot so the roster may change during the walk.
    for (const int16_t id : TalentIDs()) {
        clsActiveHuman& talent = colTalent_.Item(IdKey(id));
        clsHuman& person = colHuman_.Item(IdKey(id));
        if (!talent.PropFinish()) {
            const clsOccupation& occupation = colOccupation_.Item(IdKey(person.PropOccupation()));
            const std::array<int16_t, kStatusCount> aptitudes = occupation.ArrStatus();
            const int16_t best = occupation.MostStatus(random_);
            int32_t amount = 0;
            const int16_t status = person.TurnWait(training, aptitudes, best, amount);
            HumanGetExp(id, status, amount);
        }
        std::string text;
        if (person.RecodingEnd(text)) AppendLine(result, text);
    }
    return result;
}

}  // namespace ruvo
