// The economy's section of a saved game: counters and growth points, every goods kind, the
// reward flags, the held items, the research queue, every technology's progress, the product
// factors and the visible materials. Nine parts joined by "/", records by ":", fields by ";".

#include <algorithm>
#include <cstdint>
#include <set>

#include "economy/mng_item.h"
#include "foundation/save_text.h"

namespace ruvo {

namespace {

// The section must split into exactly this many "/" parts, in the order GetSaveData writes them.
constexpr std::size_t kParts = 9;
// Matches the 100-item limit on held items.
constexpr std::size_t kMostHeldItems = 100;

// Rejects a negative value and names the value in the error text.
int32_t NotNegative(int32_t value, const char* what) {
    if (value < 0) throw SaveTextError(std::string(what) + " is negative");
    return value;
}

// Serials count up from the saved counters; the largest 32-bit value would leave no next one.
int32_t Serial(int32_t value, const char* what) {
    // INT32_MAX is rejected, but INT32_MAX - 1 is accepted, because the next serial after it is
    // still a valid 32-bit value.
    if (value == INT32_MAX) throw SaveTextError(std::string(what) + " leaves no room for the next serial");
    return NotNegative(value, what);
}

}  // namespace

// Parts are written in the same order that ReadSaveData reads them by index. Part 0 holds the four
// counters joined by ":", and every other part joins its records with JoinRecords.
std::string clsMngItem::GetSaveData() const {
    std::vector<std::string> parts;
    parts.push_back(std::to_string(item_serial_) + ":" + std::to_string(factor_serial_) + ":" +
                    std::to_string(PopulationPoints()) + ":" + std::to_string(AffluencePoints()));
    parts.push_back(JoinRecords(produce_records_, [](const clsProduce& goods) { return goods.GetSaveData(); }));
    // One lambda serves both reward tables: the row ID, then its received flag.
    auto flag_text = [](const auto& row) { return std::to_string(row.PropID()) + ";" + BooleanText(row.PropFLG()); };
    parts.push_back(JoinRecords(culture_rewards_, flag_text));
    parts.push_back(JoinRecords(contribution_rewards_, flag_text));
    // A held item is saved as its item ID and its serial.
    parts.push_back(JoinRecords(held_items_, [](const clsGetGridData& row) { return row.Data(0) + ";" + row.Data(1); }));
    // Only IDs are saved, in queue order with the head first, so loading keeps the research order.
    parts.push_back(JoinRecords(research_queue_, [](const clsGetGridData& row) { return row.Data(0); }));
    parts.push_back(JoinRecords(technology_records_, [](const clsTechnology& t) { return t.GetSaveData(); }));
    parts.push_back(JoinRecords(product_factors_, [](const clsProductFactor& f) { return f.GetSaveData(); }));
    parts.push_back(JoinRecords(material_records_, [](const clsMaterial& m) {
        return std::to_string(m.PropID()) + ";" + BooleanText(m.PropOpenFLG());
    }));
    std::string text;
    // Parts are joined with "/" with no trailing separator, so nine parts give eight separators.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += "/";
        text += parts[i];
    }
    return text;
}

// Parses and checks the whole section without touching any state, and throws SaveTextError on the
// first problem. A bad save therefore changes nothing. ApplySaveData writes the result afterwards.
clsMngItem::SaveSection clsMngItem::ReadSaveData(std::string_view strData) const {
    SaveSection section;
    const std::vector<std::string_view> parts = SplitText(strData, '/');
    // The error reports the count found, for example 8 parts when 9 are needed.
    if (parts.size() != kParts) {
        throw SaveTextError("the economy's section has " + std::to_string(parts.size()) + " parts, not " +
                            std::to_string(kParts));
    }

    // Exactly four counters are needed: item serial, factor serial, population points and
    // affluence points.
    const SaveFields counters = SaveFields::Exactly(parts[0], ':', 4, "the economy's counters");
    // Every counter must parse as a 32-bit value and must not be negative.
    auto counter = [&](std::size_t index, const char* what) {
        return NotNegative(SaveInt32(counters.Text(index), what), what);
    };
    // Both serials also must not be INT32_MAX.
    section.item_serial = Serial(counter(0, "item serial"), "the item serial");
    section.factor_serial = Serial(counter(1, "factor serial"), "the factor serial");
    section.population_points = counter(2, "population points");
    section.affluence_points = counter(3, "affluence points");

    // Every goods kind once; a record of a kind the tables lack is passed over.
    SavedIds goods_named("goods kind");
    for (const std::string_view record : SaveRecords(parts[1])) {
        // Each goods record has exactly 12 fields, read in the order listed below.
        const SaveFields fields = SaveFields::Exactly(record, ';', 12, "goods record");
        ProduceSaveFields read;
        read.id = fields.Int16(0);
        read.auto_sell = fields.Boolean(1);
        read.sell_mix_price = fields.Int32(2);
        read.sell_num = fields.Int32(3);
        read.sell_type = fields.Int16(4);
        read.sell_max = fields.Boolean(5);
        // Price, stock and a week's sales must not be negative; the other numbers are taken as
        // read.
        read.cur_price = NotNegative(fields.Int32(6), "a price");
        read.prev_price = fields.Int32(7);
        read.stock = NotNegative(fields.Int32(8), "a stock");
        read.sell = NotNegative(fields.Int32(9), "a week's sales");
        read.tax_charged = fields.Int32(10);
        read.keep_num = fields.Int32(11);
        // The keep count has to fit the 0 to 32767 range.
        if (read.keep_num < 0 || read.keep_num > 32767) throw SaveTextError("a keep count is outside 0 to 32767");
        // Only IDs that the table holds are kept for applying; the others are checked by Take.
        if (goods_named.Take(read.id, produce_records_.Contains(IdKey(read.id)))) section.goods.push_back(read);
    }
    // Afterwards RequireAll checks the names read against the table's size.
    goods_named.RequireAll(produce_records_.Count());

    // Every row, material or technology of the tables once; IDs the tables lack are passed over.
    auto read_flags = [](std::string_view part, const auto& records, const char* what, std::vector<int16_t>& set) {
        // The same once-each rule as the goods, for each flag table.
        SavedIds named(what);
        for (const std::string_view record : SaveRecords(part)) {
            const SaveFields fields = SaveFields::Exactly(record, ';', 2, std::string(what) + " record");
            const int16_t id = fields.Int16(0);
            const bool flag = fields.Boolean(1);
            // Only rows whose flag is true are collected; a false row only counts as named.
            if (named.Take(id, records.Contains(IdKey(id))) && flag) set.push_back(id);
        }
        named.RequireAll(records.Count());
    };
    // The IDs collected here are the reward rows already paid out.
    read_flags(parts[2], culture_rewards_, "culture reward", section.culture_received);
    read_flags(parts[3], contribution_rewards_, "contribution reward", section.contribution_received);

    // Collects the item serials so that a repeated serial can be detected.
    std::set<int32_t> serials;
    for (const std::string_view record : SaveRecords(parts[4])) {
        const SaveFields fields = SaveFields::Exactly(record, ';', 2, "held item record");
        const int16_t item_id = fields.Int16(0);
        // An item serial has to be between 0 and INT32_MAX - 1.
        const int32_t serial = Serial(fields.Int32(1), "an item serial");
        // Every later list and name lookup needs the item, and serials key the held items.
        if (!item_records_.Contains(IdKey(item_id))) throw SaveTextError("a held item names no item");
        // insert reports false when the serial is already present.
        if (!serials.insert(serial).second) throw SaveTextError("two held items share a serial");
        section.held.push_back({item_id, serial});
    }
    // The count is checked once all records are read, so 101 held items throw.
    if (section.held.size() > kMostHeldItems) throw SaveTextError("more than 100 items are held");

    // Every queue entry must name a known technology and appear only once; the order is kept.
    for (const std::string_view record : SaveRecords(parts[5])) {
        const int16_t id = SaveFields::Exactly(record, ';', 1, "queue record").Int16(0);
        if (!technology_records_.Contains(IdKey(id))) throw SaveTextError("the queue names no technology");
        if (std::find(section.queue.begin(), section.queue.end(), id) != section.queue.end()) {
            throw SaveTextError("the queue repeats a technology");
        }
        section.queue.push_back(id);
    }

    // Technology records follow the once-each rule: unknown IDs are passed over, and RequireAll
    // checks the count.
    SavedIds technologies_named("technology");
    for (const std::string_view record : SaveRecords(parts[6])) {
        const SaveFields fields = SaveFields::Exactly(record, ';', 3, "technology record");
        // Progress must not be negative. ApplySaveData later caps it at the requirement.
        const SaveSection::Technology technology{fields.Int16(0), NotNegative(fields.Int32(1), "research progress"),
                                                 fields.Boolean(2)};
        if (technologies_named.Take(technology.id, technology_records_.Contains(IdKey(technology.id)))) {
            section.technologies.push_back(technology);
        }
    }
    technologies_named.RequireAll(technology_records_.Count());

    // Factor IDs are serials, so they must be valid serials and unique.
    std::set<int32_t> factor_ids;
    for (const std::string_view record : SaveRecords(parts[7])) {
        const SaveFields fields = SaveFields::Exactly(record, ';', 4, "product factor record");
        clsProductFactor factor;
        factor.PropID(Serial(fields.Int32(0), "a product factor ID"));
        factor.PropCount(fields.Int16(1));
        factor.PropFactor(fields.Int32(2));
        factor.PropProductType(fields.Int32(3));
        if (!factor_ids.insert(factor.PropID()).second) throw SaveTextError("two product factors share an ID");
        section.factors.push_back(factor);
    }

    // Material IDs with a true flag become the materials that are open after the load.
    read_flags(parts[8], material_records_, "material", section.open_materials);

    // Serials must stay unique after the load: the next ones start above every restored one.
    auto above = [](int32_t restored, int32_t& next) { next = std::max(next, restored + 1); };
    // If the saved item serial is 5 but a held item has serial 9, the next item serial becomes 10.
    // This cannot overflow, because Serial rejected INT32_MAX.
    for (const auto& entry : section.held) above(entry.serial, section.item_serial);
    // The factor serial is raised the same way, above the largest restored factor ID.
    for (const clsProductFactor& factor : section.factors) above(factor.PropID(), section.factor_serial);
    return section;
}

// Writes a section that ReadSaveData has already checked, so every ID looked up here exists.
void clsMngItem::ApplySaveData(SaveSection section) {
    item_serial_ = section.item_serial;
    factor_serial_ = section.factor_serial;
    population_points_.SetData(section.population_points);
    affluence_points_.SetData(section.affluence_points);

    // Each goods kind in the tables was named once, so every kind gets its saved fields.
    for (const ProduceSaveFields& read : section.goods) produce_records_.Item(IdKey(read.id)).SetSaveData(read);
    // Every reward row is reset before the received ones are marked, so rows saved as false end up
    // not received.
    for (clsCultureList& row : culture_rewards_) row.Init();
    for (const int16_t id : section.culture_received) culture_rewards_.Item(IdKey(id)).GetItem();
    for (clsContributionList& row : contribution_rewards_) row.Init();
    for (const int16_t id : section.contribution_received) contribution_rewards_.Item(IdKey(id)).GetItem();
    // Held items are replaced as a whole and keyed by their serials.
    held_items_.Clear();
    for (const auto& [item_id, serial] : section.held) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, std::to_string(item_id));
        row.Data(1, std::to_string(serial));
        held_items_.Add(IdKey(serial), std::move(row));
    }
    research_queue_.Clear();
    // Appending each ID in saved order rebuilds the queue with the same head.
    for (const int16_t id : section.queue) QueueTech(id, false);
    for (const auto& [id, progress, acquired] : section.technologies) {
        clsTechnology& technology = technology_records_.Item(IdKey(id));
        // Progress is capped at the requirement, so 150 saved against a requirement of 120 becomes
        // 120.
        technology.SetSaveData(std::min(progress, technology.propResearch()), acquired);
    }
    // Product factors are replaced as a whole and keyed by their IDs.
    product_factors_.Clear();
    for (const clsProductFactor& factor : section.factors) product_factors_.Add(IdKey(factor.PropID()), factor);
    // Every material is reset first, and then only the saved open ones are opened.
    for (clsMaterial& material : material_records_) material.Init();
    for (const int16_t id : section.open_materials) material_records_.Item(IdKey(id)).OpenMaterial();
}

// ReadSaveData throws before anything is applied, so a bad save leaves the current state
// unchanged.
void clsMngItem::SetSaveData(std::string_view strData) { ApplySaveData(ReadSaveData(strData)); }

}  // namespace ruvo
