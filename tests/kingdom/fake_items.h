/*
 * Stands in for the item manager with public maps a test fills directly, keyed by produce id,
 * material index and item id, plus held items and two point counters. The overrides only read and
 * change these fields. The at() lookups throw on ids the test never added, while the find()
 * lookups fall back to an empty name or 0.
 */
#pragma once
// The item manager as the kingdom sees it: goods with name, consumed material, base production,
// price and stock; materials with names and open flags; held items up to 100.

#include <map>
#include <string>
#include <vector>

#include "fakes/stub_items.h"

namespace ruvo::test {

class FakeItems final : public StubItems {
public:
    // By default a good has a base of 10, a price of 100, no stock and no consumed material (0).
    struct Goods {
        std::string name;
        int16_t consumes = 0;
        int32_t base = 10;
        int32_t price = 100;
        int32_t stock = 0;
    };
    struct Material {
        std::string name;
        bool open = false;
        int16_t image_left = 0;
    };

    std::map<int16_t, Goods> goods;
    std::map<int16_t, Material> materials;
    std::map<int16_t, std::string> item_names;
    std::vector<int16_t> held_items;
    int32_t population_points = 0;
    int32_t affluence_points = 0;

    std::string GetProduceDetail(int16_t produce_id, int16_t target) const override {
        const Goods& g = goods.at(produce_id);
        // Targets 1, 2, 3, 13 and 14 give name, consumed material, base, price and stock; any
        // other target gives an empty string.
        switch (target) {
            case 1: return g.name;
            case 2: return std::to_string(g.consumes);
            case 3: return std::to_string(g.base);
            case 13: return std::to_string(g.price);
            case 14: return std::to_string(g.stock);
            default: return "";
        }
    }
    void ProduceAdd(int16_t produce_id, int32_t value) override { goods.at(produce_id).stock += value; }
    void ProduceSub(int16_t produce_id, int32_t value) override {
        int32_t& stock = goods.at(produce_id).stock;
        // Stock never drops below 0: 5 minus 8 leaves 0, and an equal amount also leaves 0.
        stock = stock > value ? stock - value : 0;
    }
    std::string GetProduceNameASID(int16_t id) const override { return id == 0 ? "" : goods.at(id).name; }
    void GetProductDataASID(int16_t id, std::string& product, std::string& material) const override {
        // Id 0 leaves both outputs untouched. Material is only written for a good that consumes
        // something, so otherwise the caller's earlier text survives.
        if (id == 0) return;
        const Goods& g = goods.at(id);
        product = g.name;
        if (g.consumes > 0) material = GetMaterialName(g.consumes);
    }
    std::string GetKingdomData(int16_t index, int32_t value) const override {
        // Both results are truncated. Index 1 divides by twice the passed population; index 2
        // scales affluence points against 5000.
        if (index == 1) return "(" + std::to_string(static_cast<int32_t>(population_points / (2.0 * value) * 100)) + "%)";
        if (index == 2) return "(" + std::to_string(static_cast<int32_t>(affluence_points / 5000.0 * 100)) + "%)";
        return "";
    }
    std::string GetMaterialName(int16_t material_index) const override {
        const auto it = materials.find(material_index);
        return it == materials.end() ? "" : it->second.name;
    }
    bool CheckMaterialOpen(int16_t material_index) const override {
        if (material_index == 0) return false;
        return materials.at(material_index).open;
    }
    int16_t GetMaterialImageLeft(int16_t material_index) const override {
        const auto it = materials.find(material_index);
        return it == materials.end() ? 0 : it->second.image_left;
    }
    std::string GetItemName(int16_t id) const override { return item_names.at(id); }
    bool ItemAdd(int16_t item_id) override {
        // The hold is capped at 100 items; the 101st add returns false and stores nothing.
        if (held_items.size() >= 100) return false;
        held_items.push_back(item_id);
        return true;
    }

    int16_t GetItemCount() const override { return static_cast<int16_t>(held_items.size()); }
};

}  // namespace ruvo::test
