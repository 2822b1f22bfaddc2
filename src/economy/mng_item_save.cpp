// The economy's section of a saved game: counters and growth points, every goods kind, the
// reward flags, the held items, the research queue, every technology's progress, the product
// factors and the visible materials. Nine parts joined by "/", records by ":", fields by ";".

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "economy/mng_item.h"
#include "foundation/save_text.h"

namespace ruvo {

namespace {

constexpr std::size_t kParts = 9;
constexpr std::size_t kMostHeldItems = 100;

int32_t NotNegative(int32_t value, const char* what) {
    if (value < 0) throw SaveTextError(std::string(what) + " is negative");
    return value;
}

// Serials count up from the saved counters; the largest 32-bit value would leave no next one.
int32_t Serial(int32_t value, const char* what) {
    if (value == INT32_MAX) throw SaveTextError(std::string(what) + " leaves no room for the next serial");
    return NotNegative(value, what);
}

}  // namespace

std::string clsMngItem::GetSaveData() const {
    std::vector<std::string> parts;
    parts.push_back(std::to_string(item_serial_) + ":" + std::to_string(factor_serial_) + ":" +
                    std::to_string(PopulationPoints()) + ":" + std::to_string(AffluencePoints()));
    parts.push_back(JoinRecords(produce_records_, [](const clsProduce& goods) { return goods.GetSaveData(); }));
    auto flag_text = [](const auto& row) { return std::to_string(row.PropID()) + ";" + BooleanText(row.PropFLG()); };
    parts.push_back(JoinRecords(culture_rewards_, flag_text));
    parts.push_back(JoinRecords(contribution_rewards_, flag_text));
    parts.push_back(JoinRecords(held_items_, [](const clsGetGridData& row) { return row.Data(0) + ";" + row.Data(1); }));
    parts.push_back(JoinRecords(research_queue_, [](const clsGetGridData& row) { return row.Data(0); }));
    parts.push_back(JoinRecords(technology_records_, [](const clsTechnology& t) { return t.GetSaveData(); }));
    parts.push_back(JoinRecords(product_factors_, [](const clsProductFactor& f) { return f.GetSaveData(); }));
    parts.push_back(JoinRecords(material_records_, [](const clsMaterial& m) {
        return std::to_string(m.PropID()) + ";" + BooleanText(m.PropOpenFLG());
    }));
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += "/";
        text += parts[i];
    }
    return text;
}

void clsMngItem::SetSaveData(std::string_view strData) {
    // Everything is read and checked first; only a text that reads completely is applied.
    const std::vector<std::string_view> parts = SplitText(strData, '/');
    if (parts.size() < kParts) {
        throw SaveTextError("the economy's section has " + std::to_string(parts.size()) + " parts, needs " +
                            std::to_string(kParts));
    }

    const SaveFields counters = SaveFields::AtLeast(parts[0], ':', 4, "the economy's counters");
    auto counter = [&](std::size_t index, const char* what) {
        return NotNegative(SaveInt32(counters.Text(index), what), what);
    };
    int32_t item_serial = Serial(counter(0, "item serial"), "the item serial");
    int32_t factor_serial = Serial(counter(1, "factor serial"), "the factor serial");
    const int32_t population_points = counter(2, "population points");
    const int32_t affluence_points = counter(3, "affluence points");

    std::vector<ProduceSaveFields> goods;
    for (const std::string_view record : SaveRecords(parts[1])) {
        const SaveFields fields = SaveFields::AtLeast(record, ';', 12, "goods record");
        ProduceSaveFields read;
        read.id = fields.Int16(0);
        read.auto_sell = fields.Boolean(1);
        read.sell_mix_price = fields.Int32(2);
        read.sell_num = fields.Int32(3);
        read.sell_type = fields.Int16(4);
        read.sell_max = fields.Boolean(5);
        read.cur_price = NotNegative(fields.Int32(6), "a price");
        read.prev_price = fields.Int32(7);
        read.stock = NotNegative(fields.Int32(8), "a stock");
        read.sell = NotNegative(fields.Int32(9), "a week's sales");
        read.tax_charged = fields.Int32(10);
        read.keep_num = fields.Int32(11);
        if (read.keep_num < 0 || read.keep_num > 32767) throw SaveTextError("a keep count is outside 0 to 32767");
        goods.push_back(read);
    }

    auto read_flags = [](std::string_view part, const char* what) {
        std::vector<std::pair<int16_t, bool>> flags;
        for (const std::string_view record : SaveRecords(part)) {
            const SaveFields fields = SaveFields::AtLeast(record, ';', 2, what);
            flags.emplace_back(fields.Int16(0), fields.Boolean(1));
        }
        return flags;
    };
    const auto culture = read_flags(parts[2], "culture reward record");
    const auto contribution = read_flags(parts[3], "contribution reward record");

    std::vector<std::pair<int16_t, int32_t>> held;
    std::set<int32_t> serials;
    for (const std::string_view record : SaveRecords(parts[4])) {
        const SaveFields fields = SaveFields::AtLeast(record, ';', 2, "held item record");
        const int16_t item_id = fields.Int16(0);
        const int32_t serial = Serial(fields.Int32(1), "an item serial");
        // Every later list and name lookup needs the item, and serials key the held items.
        if (!item_records_.Contains(IdKey(item_id))) throw SaveTextError("a held item names no item");
        if (!serials.insert(serial).second) throw SaveTextError("two held items share a serial");
        held.emplace_back(item_id, serial);
    }
    if (held.size() > kMostHeldItems) throw SaveTextError("more than 100 items are held");

    std::vector<int16_t> queue;
    for (const std::string_view record : SaveRecords(parts[5])) {
        const int16_t id = SaveFields::AtLeast(record, ';', 1, "queue record").Int16(0);
        if (!technology_records_.Contains(IdKey(id))) throw SaveTextError("the queue names no technology");
        if (std::find(queue.begin(), queue.end(), id) != queue.end()) throw SaveTextError("the queue repeats a technology");
        queue.push_back(id);
    }

    std::vector<std::tuple<int16_t, int32_t, bool>> technologies;
    for (const std::string_view record : SaveRecords(parts[6])) {
        const SaveFields fields = SaveFields::AtLeast(record, ';', 3, "technology record");
        technologies.emplace_back(fields.Int16(0), NotNegative(fields.Int32(1), "research progress"), fields.Boolean(2));
    }

    std::vector<clsProductFactor> factors;
    std::set<int32_t> factor_ids;
    for (const std::string_view record : SaveRecords(parts[7])) {
        const SaveFields fields = SaveFields::AtLeast(record, ';', 4, "product factor record");
        clsProductFactor factor;
        factor.PropID(Serial(fields.Int32(0), "a product factor ID"));
        factor.PropCount(fields.Int16(1));
        factor.PropFactor(fields.Int32(2));
        factor.PropProductType(fields.Int32(3));
        if (!factor_ids.insert(factor.PropID()).second) throw SaveTextError("two product factors share an ID");
        factors.push_back(factor);
    }

    const auto materials = read_flags(parts[8], "material record");

    // Serials must stay unique after the load: the next ones start above every restored one.
    auto above = [](int32_t restored, int32_t& next) { next = std::max(next, restored + 1); };
    for (const auto& entry : held) above(entry.second, item_serial);
    for (const clsProductFactor& factor : factors) above(factor.PropID(), factor_serial);

    // --- Apply: nothing below can fail. ---
    item_serial_ = item_serial;
    factor_serial_ = factor_serial;
    population_points_.SetData(population_points);
    affluence_points_.SetData(affluence_points);

    for (const ProduceSaveFields& read : goods) {
        if (clsProduce* record = produce_records_.Find(IdKey(read.id))) record->SetSaveData(read);
    }
    for (clsCultureList& row : culture_rewards_) row.Init();
    for (const auto& [id, received] : culture) {
        if (clsCultureList* row = culture_rewards_.Find(IdKey(id)); row != nullptr && received) row->GetItem();
    }
    for (clsContributionList& row : contribution_rewards_) row.Init();
    for (const auto& [id, received] : contribution) {
        if (clsContributionList* row = contribution_rewards_.Find(IdKey(id)); row != nullptr && received) row->GetItem();
    }
    held_items_.Clear();
    for (const auto& [item_id, serial] : held) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, std::to_string(item_id));
        row.Data(1, std::to_string(serial));
        held_items_.Add(IdKey(serial), std::move(row));
    }
    research_queue_.Clear();
    for (const int16_t id : queue) QueueTech(id, false);
    for (const auto& [id, progress, flag] : technologies) {
        if (clsTechnology* technology = technology_records_.Find(IdKey(id))) {
            technology->SetSaveData(std::min(progress, technology->propResearch()), flag);
        }
    }
    product_factors_.Clear();
    for (const clsProductFactor& factor : factors) product_factors_.Add(IdKey(factor.PropID()), factor);
    for (clsMaterial& material : material_records_) material.Init();
    for (const auto& [id, open] : materials) {
        if (clsMaterial* material = material_records_.Find(IdKey(id)); material != nullptr && open) material->OpenMaterial();
    }
}

}  // namespace ruvo
