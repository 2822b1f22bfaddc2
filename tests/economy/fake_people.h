/*
 * Stands in for the people manager. It holds string-keyed counters, the occupation text and
 * per-target maps of proposal factors, occupation effects and improvements, and each lookup reads
 * 0 or an empty string when its key is absent. Tests fill the public fields before calling the
 * economy and read improvements_raised and Counter afterwards.
 */
#pragma once
// The people manager as the economy sees it: the player's occupation and counters, the week's
// proposal factors, occupation effects and technical improvements. Operations the economy never
// calls fail the test.

#include <map>
#include <string>
#include <vector>

#include "fakes/stub_people.h"

namespace ruvo::test {

class FakePeople final : public StubPeople {
public:
    std::string occupation = "農民";
    // The transparent comparator lets string_view keys be looked up without building a string;
    // storage starts at 50.
    std::map<std::string, int64_t, std::less<>> counters{{"storage", 50}};
    std::map<int32_t, int16_t> product_factors;
    std::map<int32_t, int16_t> occ_effects;
    std::map<int32_t, int16_t> improvements;
    std::vector<int32_t> improvements_raised;

    // Mode 1 adds and mode 3 subtracts; any other mode only creates the counter at 0.
    void DataSet(std::string_view key, int32_t value, int32_t mode) override {
        auto& counter = counters[std::string(key)];
        if (mode == 1) counter += value;
        if (mode == 3) counter -= value;
    }
    int32_t DataGetAsLong(std::string_view key) const override {
        const auto it = counters.find(key);
        return it == counters.end() ? 0 : static_cast<int32_t>(it->second);
    }
    std::string DataGet(std::string_view key) const override { return key == "occupation" ? occupation : ""; }
    int16_t GetTechnicalImprovement(int32_t target) const override {
        const auto it = improvements.find(target);
        return it == improvements.end() ? 0 : it->second;
    }
    // Only recorded: the improvements map is unchanged, so GetTechnicalImprovement does not see
    // the raise.
    void AddTechnicalImprovement(int32_t target) override { improvements_raised.push_back(target); }
    int16_t GetOccEffect(int32_t target) const override {
        const auto it = occ_effects.find(target);
        return it == occ_effects.end() ? 0 : it->second;
    }
    int16_t GetProductFactor(int32_t target) const override {
        const auto it = product_factors.find(target);
        return it == product_factors.end() ? 0 : it->second;
    }
    // Reads the full 64-bit value, where DataGetAsLong casts it to 32 bits.
    int64_t Counter(const std::string& key) const {
        const auto it = counters.find(key);
        return it == counters.end() ? 0 : it->second;
    }
};

}  // namespace ruvo::test
