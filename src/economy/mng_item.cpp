// The item manager's frame: construction, loading its seven tables with their checks, and the
// new-game reset.

#include "economy/mng_item.h"

#include <map>
#include <set>
#include <type_traits>

#include "foundation/app_title.h"
#include "foundation/errors.h"
#include "foundation/keyed_table.h"

namespace ruvo {

namespace {
constexpr int16_t kStorePool = 100;

// These values are the Index of SetData, the table number in every TableError and the slot in
// record_lines_.
enum Table : int {
    kTechnologies = 0,
    kGoods = 2,
    kMaterials = 4,
    kItems = 6,
    kCultureRewards = 11,
    kContributionRewards = 12,
    kAttributes = 21,
};

// The technologies each origin starts with, granted in this order.
struct StartingTechs {
    std::string_view origin;
    std::vector<std::string_view> names;
};
// The table is built once, on the first call, and is shared by CheckTables and DataInit.
const std::vector<StartingTechs>& StartingTechTable() {
    static const std::vector<StartingTechs> table = {
        {"農民", {"農業"}},
        {"兵士", {"剣術", "槍術"}},
        {"漁師", {"漁業"}},
        {"遊び人", {"騎乗"}},
        {"猟師", {"狩猟"}},
        {"学者", {"車輪", "筆記", "粘土", "ミスリル"}},
        {"騎士", {"剣術", "槍術", "弓術", "馬術"}},
    };
    return table;
}
}  // namespace

clsMngItem::clsMngItem(RandomSource& game_random, RandomSource& pool_random)
    : game_random_(game_random),
      pool_random_(pool_random),
      improvement_names_{"収穫量", "採掘量", "生産量", "漁獲量", "輸送量", "探索", "研究", "建設", "製造量"},
      population_points_(pool_random),
      affluence_points_(pool_random) {
    population_points_.ClassInit(kStorePool, kApplicationTitle);
    affluence_points_.ClassInit(kStorePool, kApplicationTitle);
}

// Only the addresses are kept, so the services, notices and random data must outlive the manager.
void clsMngItem::Wire(KingdomServices& kingdom, PeopleServices& people, MapNotices& map_notices,
                      clsHiddenData& weekly_random) {
    kingdom_ = &kingdom;
    people_ = &people;
    map_notices_ = &map_notices;
    weekly_random_ = &weekly_random;
}

template <typename Record, typename Check>
void clsMngItem::LoadTable(int table, const std::string& text, KeyedCollection<Record>& records, Check&& check) {
    // The table is read into a new collection first, so a failed load leaves the old one.
    std::vector<int> lines;
    // Records that can be built from a RandomSource get pool_random_; the rest are
    // default-constructed.
    KeyedCollection<Record> loaded = ReadKeyedTable<Record>(
        text, table,
        [this] {
            if constexpr (std::is_constructible_v<Record, RandomSource&>) {
                return Record(pool_random_);
            } else {
                return Record();
            }
        },
        [&lines](const Record&, int line_number) { lines.push_back(line_number); });
    // A check that throws leaves both the old records and their line numbers as they were.
    check(loaded, lines);
    records = std::move(loaded);
    record_lines_.at(static_cast<std::size_t>(table)) = std::move(lines);
}

// An Index not named in the table enum loads nothing.
void clsMngItem::SetData(int16_t Index, const std::string& Data) {
    switch (Index) {
        case kTechnologies: LoadTechnology(Data); break;
        case kGoods: LoadTable(kGoods, Data, produce_records_); break;
        case kMaterials: LoadTable(kMaterials, Data, material_records_); break;
        case kItems:
            LoadTable(kItems, Data, item_records_, [](const KeyedCollection<clsItem>& items, const std::vector<int>& lines) {
                // The dialogs find an item's values by its name, so names must not repeat.
                std::set<std::string> names;
                for (std::size_t i = 0; i < items.Count(); ++i) {
                    if (!names.insert(items.At(i).PropItemName()).second) {
                        // The error points at the later of the two lines that share the name.
                        throw TableError(kItems, lines[i], "ItemName", "repeats an earlier item's name");
                    }
                }
            });
            break;
        case kCultureRewards: LoadTable(kCultureRewards, Data, culture_rewards_); break;
        case kContributionRewards: LoadTable(kContributionRewards, Data, contribution_rewards_); break;
        case kAttributes: LoadTable(kAttributes, Data, produce_attributes_); break;
        default: break;
    }
}

void clsMngItem::LoadTechnology(const std::string& strData) {
    LoadTable(kTechnologies, strData, technology_records_);
}

// Cross-checks the loaded tables against each other and throws TableError at the first problem.
// Run it after every table has loaded.
void clsMngItem::CheckTables() const {
    auto line_of = [&](int table, std::size_t position) {
        const auto& lines = record_lines_.at(static_cast<std::size_t>(table));
        return position < lines.size() ? lines[position] : 0;
    };
    auto fail = [](int table, int line, const std::string& field, const std::string& problem) {
        throw TableError(table, line, field, problem);
    };

    // Exactly IDs 1 to 58 (the tree draws them) and 1 to 25 (the 5 x 5 price board).
    auto check_ids = [&](int table, auto& records, int16_t last) {
        // The count must equal last, and every ID must lie within 1 to last.
        if (records.Count() != static_cast<std::size_t>(last)) {
            fail(table, 0, "ID", "the table must hold exactly " + std::to_string(last) + " records, it holds " +
                                     std::to_string(records.Count()));
        }
        for (std::size_t i = 0; i < records.Count(); ++i) {
            const int16_t id = records.At(i).PropID();
            if (id < 1 || id > last) fail(table, line_of(table, i), "ID", "must be 1 to " + std::to_string(last));
        }
    };
    check_ids(kTechnologies, technology_records_, 58);
    check_ids(kGoods, produce_records_, 25);

    // Each goods kind needs its own price-board cell, keyed by its VisRow and VisCol pair.
    std::set<std::pair<int16_t, int16_t>> cells;
    for (std::size_t i = 0; i < produce_records_.Count(); ++i) {
        const clsProduce& goods = produce_records_.At(i);
        if (!cells.insert({goods.PropVisRow(), goods.PropVisCol()}).second) {
            fail(kGoods, line_of(kGoods, i), "VisRow", "shares its price-board cell with an earlier goods kind");
        }
        // Material 0 means the goods kind has no material.
        if (goods.PropMaterial() != 0 && !material_records_.Contains(IdKey(goods.PropMaterial()))) {
            fail(kGoods, line_of(kGoods, i), "Material", "names no material");
        }
        if (!produce_attributes_.Contains(IdKey(goods.PropID()))) {
            fail(kGoods, line_of(kGoods, i), "ID", "has no demand attribute row");
        }
    }
    // Together with the check above, goods and demand attributes correspond by ID in both
    // directions.
    for (std::size_t i = 0; i < produce_attributes_.Count(); ++i) {
        if (!produce_records_.Contains(IdKey(produce_attributes_.At(i).PropID()))) {
            fail(kAttributes, line_of(kAttributes, i), "ID", "names no goods kind");
        }
    }

    for (const auto& starting : StartingTechTable()) {
        for (const std::string_view name : starting.names) {
            bool found = false;
            for (const clsTechnology& technology : technology_records_) found = found || technology.PropTechnology() == name;
            if (!found) fail(kTechnologies, 0, "Technology", "no technology is named " + std::string(name));
        }
    }

    // Prerequisites exist and never lead back to the technology itself: a cycle would let the
    // queue expand forever.
    std::map<int16_t, std::size_t> position_of;
    // Maps each technology ID to its position, for the prerequisite walk below.
    for (std::size_t i = 0; i < technology_records_.Count(); ++i) position_of[technology_records_.At(i).PropID()] = i;
    for (std::size_t i = 0; i < technology_records_.Count(); ++i) {
        const clsTechnology& technology = technology_records_.At(i);
        // A prerequisite of 0 means none.
        if (technology.PropNeedTech1() != 0 && !position_of.contains(technology.PropNeedTech1())) {
            fail(kTechnologies, line_of(kTechnologies, i), "NeedTech1", "names no technology");
        }
        if (technology.PropNeedTech2() != 0 && !position_of.contains(technology.PropNeedTech2())) {
            fail(kTechnologies, line_of(kTechnologies, i), "NeedTech2", "names no technology");
        }
    }
    // kNew is unvisited, kOpen is on the current path and kDone is fully walked.
    enum class Mark { kNew, kOpen, kDone };
    std::vector<Mark> marks(technology_records_.Count(), Mark::kNew);
    // Depth-first walk along the prerequisites; meeting an open technology again closes a cycle.
    auto visit = [&](auto&& self, std::size_t i) -> void {
        if (marks[i] == Mark::kDone) return;
        // Example: A needs B and B needs A. The walk opens A, then opens B, then meets A still
        // open, and fails at A.
        if (marks[i] == Mark::kOpen) {
            fail(kTechnologies, line_of(kTechnologies, i), "NeedTech1", "its prerequisites lead back to it");
        }
        marks[i] = Mark::kOpen;
        const clsTechnology& technology = technology_records_.At(i);
        for (const int16_t need : {technology.PropNeedTech1(), technology.PropNeedTech2()}) {
            // at() finds the prerequisite, because any unknown one has already failed the loop
            // above.
            if (need != 0) self(self, position_of.at(need));
        }
        marks[i] = Mark::kDone;
    };
    // Every technology is started as a root, so separate chains are covered; finished ones return
    // at once, so each is walked once.
    for (std::size_t i = 0; i < technology_records_.Count(); ++i) visit(visit, i);

    // Each material must share its ID with a goods kind, and its TechLeft must name a technology.
    for (std::size_t i = 0; i < material_records_.Count(); ++i) {
        const clsMaterial& material = material_records_.At(i);
        if (!produce_records_.Contains(IdKey(material.PropID()))) {
            fail(kMaterials, line_of(kMaterials, i), "ID", "names no goods kind");
        }
        if (!technology_records_.Contains(IdKey(material.PropTechLeft()))) {
            fail(kMaterials, line_of(kMaterials, i), "TechLeft", "names no technology");
        }
    }

    // A reward table must hold at least one row, and each row must name an item. Thresholds must
    // rise strictly from above 0, so 10, 20, 20 fails at the third row and a first threshold of 0
    // fails at once.
    auto check_rewards = [&](int table, const auto& rows) {
        if (rows.Empty()) fail(table, 0, "ID", "the table must not be empty");
        int32_t previous = 0;
        for (std::size_t i = 0; i < rows.Count(); ++i) {
            const auto& row = rows.At(i);
            if (!item_records_.Contains(IdKey(row.PropItemName()))) {
                fail(table, line_of(table, i), "ItemName", "names no item");
            }
            const int32_t threshold = [&] {
                // The threshold field depends on the row type: culture points for culture rewards,
                // contribution points otherwise.
                if constexpr (std::is_same_v<std::decay_t<decltype(row)>, clsCultureList>) {
                    return row.PropCulturePoint();
                } else {
                    return row.PropContributionPoint();
                }
            }();
            if (threshold <= previous) fail(table, line_of(table, i), "Point", "thresholds must ascend");
            previous = threshold;
        }
    };
    check_rewards(kCultureRewards, culture_rewards_);
    check_rewards(kContributionRewards, contribution_rewards_);
}

void clsMngItem::DataInit(std::string_view strOcc) {
    // Both serial counters restart at 0 for the new game.
    item_serial_ = 0;
    factor_serial_ = 0;
    population_points_.SetData(0);
    affluence_points_.SetData(0);
    product_factors_.Clear();
    held_items_.Clear();
    research_queue_.Clear();
    // Only the game state of the loaded records is reset here; the tables themselves stay loaded.
    for (clsProduce& goods : produce_records_) goods.Init();
    for (clsTechnology& technology : technology_records_) technology.Init();
    for (clsCultureList& row : culture_rewards_) row.Init();
    for (clsContributionList& row : contribution_rewards_) row.Init();
    for (clsMaterial& material : material_records_) material.Init();
    // Only the entry matching the origin grants technologies, in table order; an origin not in the
    // table grants none.
    for (const auto& starting : StartingTechTable()) {
        if (starting.origin != strOcc) continue;
        for (const std::string_view name : starting.names) GrantStartingTech(name);
    }
}

}  // namespace ruvo
