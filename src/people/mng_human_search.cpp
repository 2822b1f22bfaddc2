// Search (kind 1) and recruiting (kind 2): a test of the actor's level plus the action's seed
// against a threshold set by how well the two occupations go together.

#include "contracts/kingdom_services.h"
#include "foundation/common_routines.h"
#include "people/mng_human.h"

namespace ruvo {

// Builds a fresh list of eligible people, picks one with the action's seed and keeps them only if
// status 3 plus the seed reaches 4 × compatibility + 6. A failure gives experience 5 of kind 3 and
// a find gives 50. Example: compatibility 2 sets the bar at 14, so status 9 with seed 4 (13)
// fails.
void clsMngHuman::ActionSearch(clsActiveHuman& talent, std::string& report) {
    const clsHuman& actor = colHuman_.Item(IdKey(talent.PropID()));
    const int16_t seed = talent.PropSeed();
    // People whose Appear value exceeds the year minus one have not entered the game yet; in year
    // 1 only Appear 0 qualifies.
    const int32_t year_index = kingdom_->GetYear() - 1;
    // Made anew for each searcher, so two searchers never find the same person.
    std::vector<const clsHuman*> candidates;
    for (const clsHuman& person : colHuman_) {
        // ID 0 is the player's own record.
        if (person.PropID() == 0 || person.PropDead() || person.PropAppear() > year_index) continue;
        // People already found or already serving are left out, so a second search cannot turn
        // them up again.
        if (IsAppearHuman(person.PropID()) || IsTalent(person.PropID())) continue;
        // Someone already past the lifespan would only die at once after being found.
        if (PersonAge(person) > person.PropDestiny()) continue;
        candidates.push_back(&person);
    }
    const std::string failed = actor.PropHumanName() + "が捜索をしましたが、有能な人物は見つかりませんでした\r\n";
    if (candidates.empty()) {
        AppendLine(report, failed + "今年はもう見つからないかもしれません");
        EndWithExp(talent, 3, 5);
        return;
    }
    // The seed is reduced modulo the candidate count; for example, seed 10 with 7 candidates takes
    // index 3.
    const clsHuman& found = *candidates[static_cast<std::size_t>(seed % static_cast<int32_t>(candidates.size()))];
    const int16_t d = colCompatibility_.Item(IdKey(actor.PropOccupation())).GetCompatibility(found.PropOccupation());
    if (actor.GetStatus(3) + seed < 4 * d + 6) {
        AppendLine(report, failed + "タイミングか相性が悪いのかもしれません");
        EndWithExp(talent, 3, 5);
        return;
    }
    // Entering the found person in the appeared list is what lets ActionRecruit accept them as a
    // target.
    AddAppearHuman(found.PropID());
    AppendLine(report, actor.PropHumanName() + "が捜索をし、" + found.PropHumanName() + "を見つけました");
    EndWithExp(talent, 3, 50);
}

// The checks run in order: talent cap, target still in the appeared list, contribution, culture,
// then the status-4 test against 5 × compatibility + 7. The first two end with no experience and
// the rest with experience 5 of kind 4. Example: compatibility 3 sets the bar at 22.
void clsMngHuman::ActionRecruit(clsActiveHuman& talent, std::string& report) {
    const clsHuman& actor = colHuman_.Item(IdKey(talent.PropID()));
    const clsHuman& target = colHuman_.Item(IdKey(talent.PropAppoint()));
    const std::string tried = actor.PropHumanName() + "が" + target.PropHumanName() + "を登用しようとしましたが";
    if (DataGetAsLong("talent") >= GetMaxHuman()) {
        AppendLine(report, tried + "、雇用できる最大数です");
        EndWithoutExp(talent);
        return;
    }
    // A target no longer in the appeared list is reported as already recruited.
    if (!IsAppearHuman(target.PropID())) {
        AppendLine(report, tried + "、既に登用されています");
        EndWithoutExp(talent);
        return;
    }
    const std::string refused = tried + "断られました\r\n";
    // The kingdom's totals are only compared with the target's requirements here; nothing is
    // deducted in this method.
    if (DataGetAsLong("totalcontribution") < target.PropContribution()) {
        AppendLine(report, refused + "貢献ptが足りないようです");
        EndWithExp(talent, 4, 5);
        return;
    }
    if (DataGetAsLong("culture") < target.PropCulture()) {
        AppendLine(report, refused + "文化ptが足りないようです");
        EndWithExp(talent, 4, 5);
        return;
    }
    const int16_t d = colCompatibility_.Item(IdKey(actor.PropOccupation())).GetCompatibility(target.PropOccupation());
    if (actor.GetStatus(4) + talent.PropSeed() < 5 * d + 7) {
        AppendLine(report, refused + "タイミングか相性が悪いのかもしれません");
        EndWithExp(talent, 4, 5);
        return;
    }
    // Removing the target before adding them keeps them in one list only, and the search skips
    // both lists.
    RemoveAppearHuman(target.PropID());
    AddTalent(target.PropID());
    AppendLine(report, actor.PropHumanName() + "が" + target.PropHumanName() + "の登用に成功しました");
    EndWithExp(talent, 4, 50);
}

}  // namespace ruvo
