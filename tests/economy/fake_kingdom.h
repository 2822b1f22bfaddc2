#pragma once
// The kingdom as the economy sees it: population and affluence, building sums, the building
// types a technology opens, growth and history milestones. Operations the economy never calls
// fail the test.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/stub_kingdom.h"

namespace ruvo::test {

class FakeKingdom final : public StubKingdom {
public:
    int32_t population = 1000;
    int32_t affluence = 100;
    int16_t science = 0;
    double contribution_levels = 0;
    double culture_levels = 0;
    // Building types each technology opens.
    std::map<int16_t, std::vector<std::string>> buildings_of_tech;
    std::vector<std::tuple<bool, bool, bool>> growth_calls;  // pop, affluence, pop_double
    std::vector<std::pair<int32_t, int32_t>> history;
    std::vector<int16_t> opened_for_tech;

    int32_t DataGetAsLong(std::string_view key) const override {
        if (key == "population") return population;
        if (key == "affluence") return affluence;
        return 0;
    }
    void TurnPopulationAndAffluence(bool pop, bool aff, bool pop_double) override {
        growth_calls.emplace_back(pop, aff, pop_double);
    }
    void SetHistory(int32_t target, int32_t value) override { history.emplace_back(target, value); }
    void TurnTechLeftConstruct(int16_t technology_id, std::string& tips) override {
        opened_for_tech.push_back(technology_id);
        for (const std::string& name : buildings_of_tech[technology_id]) tips += "\r\n" + name + "が建設可能になりました";
    }
    bool GetTechLeftConstruct(int16_t technology_id, std::string& tips) const override {
        const auto it = buildings_of_tech.find(technology_id);
        if (it == buildings_of_tech.end() || it->second.empty()) return false;
        for (const std::string& name : it->second) tips += "\r\n" + name + "を建設可能";
        return true;
    }
    double GetTotalLevelASContribution() const override { return contribution_levels; }
    double GetTotalLevelASCulture() const override { return culture_levels; }
    int16_t GetTotalLevelASScience() const override { return science; }
};

}  // namespace ruvo::test
