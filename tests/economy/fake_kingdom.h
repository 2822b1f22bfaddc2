#pragma once
// The kingdom as the economy sees it: population and affluence, building sums, the building
// types a technology opens, growth and history milestones. Operations the economy never calls
// fail the test.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "kingdom/kingdom_services.h"

namespace ruvo::test {

class FakeKingdom final : public KingdomServices {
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

    // --- not called by the economy ---
    void DataSet(std::string_view, int32_t, int32_t) override { Unused(); }
    std::string DataGet(std::string_view) const override { return Unused(), ""; }
    int16_t GetYear() const override { return Unused(), 0; }
    int16_t GetMonth() const override { return Unused(), 0; }
    int16_t GetWeek() const override { return Unused(), 0; }
    int32_t GetAffluenceCost() const override { return Unused(), 0; }
    void TurnInit() override { Unused(); }
    std::string TurnArea() override { return Unused(), ""; }
    void SetArmyResearch(int16_t) override { Unused(); }
    void ProposalResearch(std::string_view) override { Unused(); }
    void GetResearch(std::string_view, int32_t&, int32_t&) const override { Unused(); }
    int16_t GetTileData(int16_t, int16_t, int16_t, int16_t) const override { return Unused(), 0; }
    std::string GetAreaName(int16_t) const override { return Unused(), ""; }
    std::string AreaDataDetail(int16_t, int16_t) const override { return Unused(), ""; }
    int16_t GetMonsterID(int16_t) const override { return Unused(), 0; }
    bool TileResearch(int16_t, int16_t, int16_t, int16_t) override { return Unused(), false; }
    void SetResearchRetreat(int16_t, int16_t, int16_t) override { Unused(); }
    void SetTileItemClear(int16_t, int16_t, int16_t) override { Unused(); }
    int16_t GetOpenTileNum() const override { return Unused(), 0; }
    void GetTotalLevelASBattle(std::array<int32_t, 5>&) const override { Unused(); }
    void GetBattleConstruct(std::array<int32_t, 5>&) const override { Unused(); }
    bool CheckConstruction(int16_t) const override { return Unused(), false; }
    bool ActionBuild(int16_t, std::string&) override { return Unused(), false; }
    std::string ActionInvestment() override { return Unused(), ""; }
    int32_t GetTotalConstructCost() const override { return Unused(), 0; }
    std::array<std::string, 11> TurnAreaConstruction(std::string&) override { return Unused(), std::array<std::string, 11>{}; }
    std::string TurnCityConstruction() override { return Unused(), ""; }
    std::string TurnEnd() override { return Unused(), ""; }
    void MonthlyQuest() override { Unused(); }
    std::string TurnQuestTips() const override { return Unused(), ""; }
    std::string GetQuestDetail(int16_t, int16_t) const override { return Unused(), ""; }

private:
    static void Unused() { ADD_FAILURE() << "the economy called a kingdom operation it should not need"; }
};

}  // namespace ruvo::test
