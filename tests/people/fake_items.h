#pragma once
// An item manager for the people manager's tests: held items, item names, open technologies and
// the product factors that proposals start.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "economy/item_services.h"

namespace ruvo::test {

class FakeItems final : public ItemServices {
public:
    bool keep_items = true;  // false: 100 items are held and a new one is not kept
    std::set<int16_t> open_technologies;
    std::vector<int16_t> added;
    std::vector<std::tuple<int32_t, int32_t, int16_t>> factors;

    std::string TurnAutoSell() override { return ""; }
    std::string TurnTechnology() override { return ""; }
    void TurnChangePrice() override {}
    std::string TurnContribution() override { return ""; }
    std::string TurnCulture() override { return ""; }
    std::string TurnOverFlowAndNotPreservation(std::string&) override { return ""; }
    int16_t GetItemCount() const override { return static_cast<int16_t>(added.size()); }
    std::string GetProduceDetail(int16_t, int16_t) const override { return ""; }
    void ProduceAdd(int16_t, int32_t) override {}
    void ProduceSub(int16_t, int32_t) override {}
    std::string GetProduceNameASID(int16_t) const override { return ""; }
    void GetProductDataASID(int16_t, std::string&, std::string&) const override {}
    std::string GetKingdomData(int16_t, int32_t) const override { return ""; }
    std::string GetMaterialName(int16_t) const override { return ""; }
    bool CheckMaterialOpen(int16_t) const override { return false; }
    int16_t GetMaterialImageLeft(int16_t) const override { return 0; }
    bool CheckOpenTechnology(int16_t id) const override { return open_technologies.contains(id); }
    std::string GetItemName(int16_t id) const override { return "宝" + std::to_string(id); }
    bool ItemAdd(int16_t item_id) override {
        if (!keep_items) return false;
        added.push_back(item_id);
        return true;
    }
    void AddProductFactor(int32_t target, int32_t factor, int16_t count) override {
        factors.emplace_back(target, factor, count);
    }
};

}  // namespace ruvo::test
