// Population, affluence and land price growth, and the army's advance that opens the areas.
#include <cmath>

#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "kingdom/mng_kingdom.h"

namespace ruvo {
namespace {

// The four directions in the order of the random choice, with their maxima.
struct Direction {
    // Name under which Value reads the progress, and the text stored in army_research_.
    std::string_view key;
    // Alternative name that GetResearch also accepts.
    std::string_view english;
    // Progress at which the direction counts as finished and drops out of the random choice.
    int32_t maximum;
};
// Index 1 (south) and index 2 (west) are used by the yearly pull in ArmyResearchDeside, and
// RandRange 0..3 indexes this array directly.
constexpr std::array<Direction, 4> kDirections = {{{"北方面", "north", 2500},
                                                    {"南方面", "south", 100},
                                                    {"西方面", "west", 250},
                                                    {"東方面", "east", 2500}}};

// A scripted random source may keep naming a finished direction; after this many draws the
// first unfinished direction is taken instead of drawing forever.
constexpr int kMaxDraws = 10000;

}  // namespace

// Integer division, then capped: affluence 0 gives 1, 60 gives 3, and 225 or more gives 10.
int32_t clsMngKingdom::GetAffluenceCost() const {
    const int32_t cost = affluence_.GetData() / 25 + 1;
    return cost > 10 ? 10 : cost;
}

// Growth percent is the product factor, floored at -1, plus 3 (9 when doubled), plus the affluence
// cost read before this call's affluence changes. Example: population 1000, factor 2, affluence 60
// gives 2 + 3 + 3 = 8%, so 80 more people. The land price step is then chosen from the new total,
// so 1080 adds 200.
void clsMngKingdom::TurnPopulationAndAffluence(bool pop, bool affluence, bool pop_double) {
    if (pop) {
        int32_t factor = people_->GetProductFactor(12);
        if (factor < 0) factor = -1;
        const int32_t percent = factor + (pop_double ? 9 : 3) + GetAffluenceCost();
        // Truncated, so small populations can stall: 10 people at 5% is 0.5, which adds nothing.
        const int64_t growth = static_cast<int64_t>(std::trunc(population_.GetData() / 100.0 * percent));
        population_.CalcAdd(ClampTo<int32_t>(growth));
        affluence_.CalcSub(1);
        const int32_t people = population_.GetData();
        const int32_t rise = people < 200    ? 20
                             : people < 500  ? 50
                             : people < 1000 ? 100
                             : people < 2000 ? 200
                             : people < 5000 ? 500
                                             : 1000;
        price_of_land_.CalcAdd(rise);
        SetHistory(1, people);
    }
    if (affluence) {
        affluence_.CalcAdd(1);
        SetHistory(6, affluence_.GetData());
    }
}

void clsMngKingdom::TurnInit() {
    transport_overflow_ = false;
    ArmyResearchDeside();
}

// Sets kArmyFinished once every direction meets its maximum; TurnArea stops advancing on that
// marker. Otherwise it draws among the directions and skips finished ones. Because at least one
// direction is unfinished at this point, the fallback always yields one, and chosen is not null
// when dereferenced.
void clsMngKingdom::ArmyResearchDeside() {
    const auto finished = [this](const Direction& direction) { return Value(direction.key) >= direction.maximum; };
    bool all_finished = true;
    for (const Direction& direction : kDirections) all_finished = all_finished && finished(direction);
    if (all_finished) {
        army_research_ = kArmyFinished;
        return;
    }
    const Direction* chosen = nullptr;
    for (int draws = 0; draws < kMaxDraws && chosen == nullptr; ++draws) {
        const Direction& drawn = kDirections[static_cast<std::size_t>(RandRange(random_, 0, 3))];
        if (!finished(drawn)) chosen = &drawn;
    }
    if (chosen == nullptr) {
        for (const Direction& direction : kDirections) {
            if (!finished(direction)) {
                chosen = &direction;
                break;
            }
        }
    }
    army_research_ = chosen->key;

    // After the fourth year the army is pulled south, after the eighth west.
    const int16_t year = GetYear();
    // South takes precedence: while south is unfinished and the year is past 4, west is never
    // considered, even when the roll fails. WeeklyRandom is called only when these conditions
    // hold, which changes how many draws a week consumes.
    if (!finished(kDirections[1]) && year > 4) {
        if (WeeklyRandom() <= 20) army_research_ = kDirections[1].key;
    } else if (!finished(kDirections[2]) && year > 8 && WeeklyRandom() <= 20) {
        army_research_ = kDirections[2].key;
    }
}

// Codes 3 and 4 map to east and west, the reverse of their order in kDirections; any other code
// leaves the direction unchanged.
void clsMngKingdom::SetArmyResearch(int16_t code) {
    switch (code) {
        case 1: army_research_ = "北方面"; break;
        case 2: army_research_ = "南方面"; break;
        case 3: army_research_ = "東方面"; break;
        case 4: army_research_ = "西方面"; break;
        default: break;
    }
}

// Stores the text as given; TurnArea later passes it straight to DataSet.
void clsMngKingdom::ProposalResearch(std::string_view proposal) { army_research_ = proposal; }

// Accepts either name of a direction; an unknown target leaves both outputs untouched.
void clsMngKingdom::GetResearch(std::string_view target, int32_t& value, int32_t& maximum) const {
    for (const Direction& direction : kDirections) {
        if (target == direction.key || target == direction.english) {
            value = Value(direction.key);
            maximum = direction.maximum;
            return;
        }
    }
}

// The advance is floor(sqrt(population / 100 + 1)), capped at 50. Population 2500 gives sqrt(26),
// which is 5; the cap is reached at 249,900. An area opens once all four progress values meet its
// thresholds. Areas already open are skipped, so each opening is reported, noticed on the map and
// recorded in the chronicle only once.
std::string clsMngKingdom::TurnArea() {
    if (army_research_ == kArmyFinished) return "";
    const int32_t base = population_.GetData() / 100 + 1;
    int32_t advance = static_cast<int32_t>(std::trunc(std::sqrt(static_cast<double>(base))));
    if (advance > 50) advance = 50;
    DataSet(army_research_, advance, 1);

    std::string report;
    // Read after the DataSet above.
    const int32_t north = north_.GetData();
    const int32_t south = south_.GetData();
    const int32_t west = west_.GetData();
    const int32_t east = east_.GetData();
    for (clsArea& area : areas_) {
        if (area.PropOpenFLG()) continue;
        if (north >= area.PropNorth() && south >= area.PropSouth() && west >= area.PropWest() &&
            east >= area.PropEast()) {
            AppendLine(report, area.propAreaName() + "を発見しました");
            area.AreaOpen();
            map_notices_->DiscoveryArea(area.propAreaName());
            SetHistory(2, area.PropID());
        }
    }
    return report;
}

// False for an unknown area ID as well as for a closed one.
bool clsMngKingdom::CheckAreaOpen(int16_t area_id) const {
    const clsArea* area = FindArea(area_id);
    return area != nullptr && area->PropOpenFLG();
}

}  // namespace ruvo
