// Talents' weekly actions: assignment, the queries on talents and the common frame of the
// weekly resolution. The kinds' own weeks are in mng_human_search.cpp, mng_human_field.cpp and
// mng_human_exploration.cpp.

#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "people/mng_human.h"

namespace ruvo {
namespace {

// "a:b[:c]" as 16-bit numbers; nothing unless there are exactly `count` parts that read.
std::optional<std::vector<int16_t>> SplitNumbers(std::string_view text, std::size_t count) {
    // For count 3, "2:5:7" gives {2, 5, 7}, while "2:5" and "2:x:7" give nothing.
    const std::vector<std::string_view> pieces = SplitText(text, ':');
    if (pieces.size() != count) return std::nullopt;
    std::vector<int16_t> parts;
    for (const std::string_view piece : pieces) {
        const auto part = ParseInt16(piece);
        if (!part) return std::nullopt;
        parts.push_back(*part);
    }
    return parts;
}

}  // namespace

// Finds the talent by ID; an unknown ID is refused. Target 2 takes one number, 3 takes the tile
// (area, row, col), and 4 and 6 take two numbers; other targets ignore TMP.
bool clsMngHuman::AddAction(int16_t ID, int32_t Target, std::string_view TMP) {
    clsActiveHuman* talent = nullptr;
    for (clsActiveHuman& t : colTalent_) {
        if (t.PropID() == ID) {
            talent = &t;
            break;
        }
    }
    if (talent == nullptr) return false;
    // The dialogs build the action data; a text of the wrong form is refused before anything
    // changes rather than half applied.
    std::vector<int16_t> data;
    if (Target == 2) {
        const auto appoint = ParseInt16(TMP);
        if (!appoint) return false;
        data.push_back(*appoint);
    } else if (Target == 3 || Target == 4 || Target == 6) {
        const auto parts = SplitNumbers(TMP, Target == 3 ? 3 : 2);
        if (!parts) return false;
        data = *parts;
    }
    talent->PropAction(Target);
    // Drawn only after the data has been accepted, so a refused text leaves random_'s sequence
    // untouched; in exploration the seed 1 to 25 picks the week's event.
    talent->PropSeed(RandRange(random_, 1, 25));
    switch (Target) {
        case 2: talent->PropAppoint(data[0]); break;
        case 3:
            talent->PropArea(data[0]);
            talent->PropRow(data[1]);
            talent->PropCol(data[2]);
            break;
        case 4:
            talent->PropBuild(data[0]);
            talent->PropPeriod(data[1]);
            break;
        case 6:
            talent->PropQuest(data[0]);
            talent->PropPeriod(data[1]);
            break;
        default: break;
    }
    return true;
}

// Only exploration is checked, and data of the wrong form passes. A tile already being explored is
// refused, with that talent's name put in RetMSG.
bool clsMngHuman::ActionCheck(int32_t Target, std::string_view CheckData, std::string& RetMSG) const {
    if (Target != 3) return true;
    const auto tile = SplitNumbers(CheckData, 3);
    if (!tile) return true;
    for (const clsActiveHuman& talent : colTalent_) {
        if (talent.PropAction() == 3 && talent.PropArea() == (*tile)[0] && talent.PropRow() == (*tile)[1] &&
            talent.PropCol() == (*tile)[2]) {
            RetMSG = GetHumanName(talent.PropID());
            return false;
        }
    }
    return true;
}

// Matches on the tile fields alone, whatever the action, and returns the first talent in roster
// order.
std::optional<int16_t> clsMngHuman::GetHumanIDASTile(int16_t area, int16_t row, int16_t col) const {
    for (const clsActiveHuman& talent : colTalent_) {
        if (talent.PropArea() == area && talent.PropRow() == row && talent.PropCol() == col) {
            return talent.PropID();
        }
    }
    return std::nullopt;
}

// True while at least one talent is idle.
bool clsMngHuman::CheckActiveHuman() const { return CountIdleTalents() > 0; }

// Reads 0 until Wire has supplied the store.
int16_t clsMngHuman::WeeklyRandom() const {
    return weekly_random_ == nullptr ? int16_t{0} : static_cast<int16_t>(weekly_random_->GetData());
}

// Experience is granted before Init; then the talent is marked finished for the week.
void clsMngHuman::EndWithExp(clsActiveHuman& talent, int32_t status, int32_t amount) {
    HumanGetExp(talent.PropID(), status, amount);
    talent.Init();
    talent.PropFinish(true);
}

void clsMngHuman::EndWithoutExp(clsActiveHuman& talent) {
    talent.Init();
    talent.PropFinish(true);
}

std::string clsMngHuman::Action(int32_t target, std::string& item_message) {
    std::string report;
    std::string items;
    // A talent hired during the walk is not in the snapshot and is not resolved this week.
    for (const int16_t id : TalentIDs()) {
        clsActiveHuman* talent = colTalent_.Find(IdKey(id));
        if (talent == nullptr || talent->PropAction() != target) continue;
        switch (target) {
            case 1: ActionSearch(*talent, report); break;
            case 2: ActionRecruit(*talent, report); break;
            case 3: ActionExplore(*talent, report, items); break;
            case 4: ActionConstruct(*talent, report); break;
            case 5: ActionMercenary(*talent, report); break;
            case 6: ActionSubjugate(*talent, report); break;
            // An unknown kind only marks the talent finished.
            default: talent->PropFinish(true); break;
        }
    }
    // Only exploration writes item_message; other kinds leave it as it was.
    if (target == 3) item_message = items;
    return report;
}

}  // namespace ruvo
