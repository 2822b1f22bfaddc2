#pragma once
// The kingdom as the battle manager sees it: the five battle-building level sums, the history
// milestones it stamps and the monster an area sends. Every other operation fails the test.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "kingdom/kingdom_services.h"

namespace ruvo::battle_test {

class FakeKingdom final : public KingdomServices {
public:
    std::array<int32_t, 5> battle_levels{};
    std::vector<std::pair<int32_t, int32_t>> histories;
    std::map<int16_t, int16_t> area_monsters;

    void GetTotalLevelASBattle(std::array<int32_t, 5>& levels) const override {
        for (std::size_t i = 0; i < levels.size(); ++i) levels[i] += battle_levels[i];
    }
    void SetHistory(int32_t target, int32_t value) override { histories.emplace_back(target, value); }
    int16_t GetMonsterID(int16_t area_id) const override { return area_monsters.at(area_id); }

    void DataSet(std::string_view, int32_t, int32_t) override { Unexpected(); }
    int32_t DataGetAsLong(std::string_view) const override { return Unexpected(), 0; }
    std::string DataGet(std::string_view) const override { return Unexpected(), ""; }
    int16_t GetYear() const override { return Unexpected(), 0; }
    int16_t GetMonth() const override { return Unexpected(), 0; }
    int16_t GetWeek() const override { return Unexpected(), 0; }
    void TurnPopulationAndAffluence(bool, bool, bool) override { Unexpected(); }
    int32_t GetAffluenceCost() const override { return Unexpected(), 0; }
    void TurnInit() override { Unexpected(); }
    std::string TurnArea() override { return Unexpected(), ""; }
    void SetArmyResearch(int16_t) override { Unexpected(); }
    void ProposalResearch(std::string_view) override { Unexpected(); }
    void GetResearch(std::string_view, int32_t&, int32_t&) const override { Unexpected(); }
    int16_t GetTileData(int16_t, int16_t, int16_t, int16_t) const override { return Unexpected(), 0; }
    std::string GetAreaName(int16_t) const override { return Unexpected(), ""; }
    std::string AreaDataDetail(int16_t, int16_t) const override { return Unexpected(), ""; }
    bool TileResearch(int16_t, int16_t, int16_t, int16_t) override { return Unexpected(), false; }
    void SetResearchRetreat(int16_t, int16_t, int16_t) override { Unexpected(); }
    void SetTileItemClear(int16_t, int16_t, int16_t) override { Unexpected(); }
    int16_t GetOpenTileNum() const override { return Unexpected(), 0; }
    void TurnTechLeftConstruct(int16_t, std::string&) override { Unexpected(); }
    bool GetTechLeftConstruct(int16_t, std::string&) const override { return Unexpected(), false; }
    double GetTotalLevelASContribution() const override { return Unexpected(), 0; }
    double GetTotalLevelASCulture() const override { return Unexpected(), 0; }
    int16_t GetTotalLevelASScience() const override { return Unexpected(), 0; }
    void GetBattleConstruct(std::array<int32_t, 5>&) const override { Unexpected(); }
    bool CheckConstruction(int16_t) const override { return Unexpected(), false; }
    bool ActionBuild(int16_t, std::string&) override { return Unexpected(), false; }
    std::string ActionInvestment() override { return Unexpected(), ""; }
    int32_t GetTotalConstructCost() const override { return Unexpected(), 0; }
    std::array<std::string, 11> TurnAreaConstruction(std::string&) override { return Unexpected(), std::array<std::string, 11>{}; }
    std::string TurnCityConstruction() override { return Unexpected(), ""; }
    std::string TurnEnd() override { return Unexpected(), ""; }
    void MonthlyQuest() override { Unexpected(); }
    std::string TurnQuestTips() const override { return Unexpected(), ""; }
    std::string GetQuestDetail(int16_t, int16_t) const override { return Unexpected(), ""; }

private:
    static void Unexpected() { ADD_FAILURE() << "the battle manager called a kingdom operation it does not use"; }
};

}  // namespace ruvo::battle_test
