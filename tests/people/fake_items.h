#pragma once
// An item manager for the people manager's tests: held items, item names, open technologies and
// the product factors that proposals start.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/stub_items.h"

namespace ruvo::test {

class FakeItems final : public StubItems {
public:
    bool keep_items = true;  // false: 100 items are held and a new one is not kept
    std::set<int16_t> open_technologies;
    std::vector<int16_t> added;
    std::vector<std::tuple<int32_t, int32_t, int16_t>> factors;

    int16_t GetItemCount() const override { return static_cast<int16_t>(added.size()); }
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
