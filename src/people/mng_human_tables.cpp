// The people manager's six game-data tables, their checks, occupations and origins.

#include <set>
#include <utility>

#include "foundation/bit_operations.h"
#include "foundation/errors.h"
#include "foundation/keyed_table.h"
#include "people/mng_human.h"
#include "people/player_name.h"

namespace ruvo {
namespace {

// The origins of a new game; each is also an occupation name, and other parts of the game
// compare the player's occupation with these texts.
constexpr std::array<std::string_view, 10> kOriginNames = {"孤児", "農民", "兵士", "漁師", "遊び人",
                                                           "職人", "猟師", "商人", "学者", "騎士"};

}  // namespace

// Each case reads the whole table into a local collection and validates it before moving it into
// the member, so a throwing check leaves the previous collection in place. Index numbers other
// than 7, 10, 14, 15, 18 and 20 are ignored.
void clsMngHuman::SetData(int16_t Index, const std::string& Data) {
    switch (Index) {
        case 7: {
            std::set<std::string> names;
            // The first lambda builds each record with the manager's random sources, and the
            // second checks each parsed row against its line number.
            KeyedCollection<clsHuman> persons = ReadKeyedTable<clsHuman>(
                Data, 7, [this] { return clsHuman(random_, pool_random_); },
                [&names](const clsHuman& p, int line) {
                    // Authored rows may not use ID 0, so the player's record added below is the
                    // only one with that ID.
                    if (p.PropID() <= 0) throw TableError(7, line, "ID", "1 or more (0 is the player)");
                    const std::pair<int16_t, const char*> levels[] = {
                        {p.PropPhysical(), "Physical"}, {p.PropCommand(), "Command"}, {p.PropPower(), "Power"},
                        {p.PropLogic(), "Logic"}, {p.PropCharm(), "Charm"}};
                    for (const auto& [level, field] : levels) {
                        // Each of the five levels must lie in 1..25, the same cap that
                        // player_type.cpp builds its starting-level limit on.
                        if (level < 1 || level > 25) throw TableError(7, line, field, "level outside 1..25");
                    }
                    if (p.PropContribution() < 0 || p.PropContribution() > 32767) {
                        throw TableError(7, line, "Contribution", "outside 0..32767");
                    }
                    if (p.PropCulture() < 0 || p.PropCulture() > 32767) {
                        throw TableError(7, line, "Culture", "outside 0..32767");
                    }
                    // Age must stay below Destiny. Destiny 60 allows Age 59 and refuses 60, which
                    // keeps a person from being past their lifespan at load.
                    if (p.PropAge() < 0 || p.PropAge() >= p.PropDestiny()) {
                        throw TableError(7, line, "Age", "must lie below the lifespan");
                    }
                    if (p.PropAppear() < 0) throw TableError(7, line, "Appear", "negative");
                    if (p.PropHumanName().empty() || !NameCharactersAllowed(p.PropHumanName())) {
                        throw TableError(7, line, "HumanName", "empty or holds characters a save cannot keep");
                    }
                    // The set's insert reports false for a name it already holds, which catches
                    // repeated names across the table.
                    if (!names.insert(p.PropHumanName()).second) {
                        throw TableError(7, line, "HumanName", "repeated name");
                    }
                });
            // The player's record, filled at a new game or from a save.
            persons.Add("ID0", clsHuman(random_, pool_random_));
            colHuman_ = std::move(persons);
            break;
        }
        case 10:
            // Tables 10 and 14 get only the per-row checks of their record types here; their links
            // are checked by CheckReferences.
            colOccupation_ = ReadKeyedTable<clsOccupation>(Data, 10);
            break;
        case 14:
            colProposal_ = ReadKeyedTable<clsProposal>(Data, 14);
            break;
        case 15: {
            KeyedCollection<clsAdventurer> ranks =
                ReadKeyedTable<clsAdventurer>(Data, 15);
            const clsAdventurer* previous = nullptr;
            // Ranks 0 to 8 must each have exactly one record, and tile, contribution, human and
            // soldier values must not fall from one rank to the next. For example, rank 3 with
            // tile 10 followed by rank 4 with tile 8 throws.
            for (int16_t rank = 0; rank <= 8; ++rank) {
                const clsAdventurer* record = nullptr;
                int count = 0;
                for (const clsAdventurer& r : ranks) {
                    if (r.PropRank() == rank) {
                        record = &r;
                        ++count;
                    }
                }
                if (count != 1) throw TableError(15, 0, "Rank", "needs exactly one record for rank " + std::to_string(rank));
                if (previous != nullptr &&
                    (record->PropTile() < previous->PropTile() ||
                     record->PropContribution() < previous->PropContribution() ||
                     record->PropHuman() < previous->PropHuman() ||
                     record->PropSoldier() < previous->PropSoldier())) {
                    throw TableError(15, 0, "Rank", "thresholds and caps of rank " + std::to_string(rank) + " fall");
                }
                previous = record;
            }
            colAdventurer_ = std::move(ranks);
            break;
        }
        case 18: {
            KeyedCollection<clsPlayerType> origins =
                ReadKeyedTable<clsPlayerType>(Data, 18);
            std::set<std::string> names;
            for (const clsPlayerType& origin : origins) names.insert(origin.PropOccName());
            // A record count of ten together with ten distinct names rules out duplicates. The
            // loop below then rules out any name outside the fixed list. For example, ten records
            // with one name repeated give only 9 names and throw.
            if (origins.Count() != kOriginNames.size() || names.size() != kOriginNames.size()) {
                throw TableError(18, 0, "OccName", "needs the ten origins exactly once each");
            }
            for (const std::string_view name : kOriginNames) {
                if (!names.contains(std::string(name))) {
                    throw TableError(18, 0, "OccName", "origin " + std::string(name) + " is missing");
                }
            }
            colPlayerType_ = std::move(origins);
            break;
        }
        case 20: {
            KeyedCollection<clsCompatibility> rows =
                ReadKeyedTable<clsCompatibility>(Data, 20);
            // The new rows are swapped in so CheckReferences sees them, and on any exception they
            // are swapped back and the error is rethrown. The previous compatibility table
            // therefore survives a failed load.
            std::swap(colCompatibility_, rows);
            try {
                CheckReferences();
            } catch (...) {
                std::swap(colCompatibility_, rows);
                throw;
            }
            break;
        }
        default:
            break;
    }
}

// This uses the people, occupation, proposal and origin collections as they stand, so they must be
// loaded before table 20 triggers it.
void clsMngHuman::CheckReferences() const {
    // Table 20 comes last: every occupation has its compatibility row, every person an
    // occupation with both, and every origin its occupation.
    for (int16_t id = 1; id <= 14; ++id) {
        if (!colOccupation_.Contains(IdKey(id))) {
            throw TableError(10, 0, "ID", "occupation " + std::to_string(id) + " is missing");
        }
        if (!colCompatibility_.Contains(IdKey(id))) {
            throw TableError(20, 0, "ID", "compatibility row " + std::to_string(id) + " is missing");
        }
    }
    // The counter counts every record in iteration order, including the skipped player's record.
    int line = 0;
    for (const clsHuman& person : colHuman_) {
        ++line;
        if (person.PropID() == 0) continue;
        if (!colOccupation_.Contains(IdKey(person.PropOccupation())) ||
            !colCompatibility_.Contains(IdKey(person.PropOccupation()))) {
            throw TableError(7, line, "Occupation", "no occupation or compatibility record");
        }
    }
    for (const clsPlayerType& origin : colPlayerType_) {
        // GetOccupationID returns 0 for an unknown name, and occupation IDs start at 1, so 0 means
        // no occupation has that name.
        if (GetOccupationID(origin.PropOccName()) == 0) {
            throw TableError(18, 0, "OccName", "origin " + origin.PropOccName() + " has no occupation");
        }
    }
    // IDs 9–12 are the compass directions that proposal.cpp ties to the 進路 directions.
    for (const int16_t id : {9, 10, 11, 12}) {
        if (!colProposal_.Contains(IdKey(id))) {
            throw TableError(14, 0, "ID", "compass proposal " + std::to_string(id) + " is missing");
        }
    }
}

// Counts the serving talents whose occupation has the target effect bit set; a target outside
// 1..31 gives 0. For example, three talents with two matching occupations give 2.
int16_t clsMngHuman::GetOccEffect(int32_t target) const {
    const clsMethod bits;
    if (target < 1 || target > 31) return 0;
    int16_t count = 0;
    for (const clsActiveHuman& talent : colTalent_) {
        // These lookups rely on CheckReferences having shown that every person's occupation
        // exists.
        const clsHuman& person = colHuman_.Item(IdKey(talent.PropID()));
        const clsOccupation& occupation = colOccupation_.Item(IdKey(person.PropOccupation()));
        if (bits.BitCheck(occupation.PropOccEffect(), static_cast<int16_t>(target))) ++count;
    }
    return count;
}

// Builds one grid row per origin, with "0" in the first column, then the name, age, money and the
// five starting levels.
std::vector<clsGetGridData> clsMngHuman::GetPlayerTypeList() const {
    std::vector<clsGetGridData> rows;
    for (const clsPlayerType& origin : colPlayerType_) {
        clsGetGridData row;
        row.SetCols(8);
        row.Data(0, "0");
        row.Data(1, origin.PropOccName());
        row.Data(2, std::to_string(origin.PropAge()));
        row.Data(3, std::to_string(origin.PropMoney()));
        row.Data(4, std::to_string(origin.PropPhisical()));
        row.Data(5, std::to_string(origin.PropCommand()));
        row.Data(6, std::to_string(origin.PropPower()));
        row.Data(7, std::to_string(origin.PropLogic()));
        row.Data(8, std::to_string(origin.PropCharm()));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Returns the first occupation whose name matches, or 0 when none matches.
int16_t clsMngHuman::GetOccupationID(std::string_view name) const {
    for (const clsOccupation& occupation : colOccupation_) {
        if (occupation.PropOccupation() == name) return occupation.PropID();
    }
    return 0;
}

// Returns the name of the first occupation with this ID, or "" when none has it.
std::string clsMngHuman::OccupationNameByID(int16_t ID) const {
    for (const clsOccupation& occupation : colOccupation_) {
        if (occupation.PropID() == ID) return occupation.PropOccupation();
    }
    return "";
}

}  // namespace ruvo
