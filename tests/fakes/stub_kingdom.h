/*
 * Each override calls the one protected Unexpected helper before yielding its value-initialised
 * result, so every failure message names both the interface and the operation. Reference
 * out-parameters, such as GetResearch's two numbers, the battle arrays and the message strings,
 * are never written and keep whatever the caller put in them. Value-returning overrides use the
 * comma operator: the void call runs first for its side effect, and the expression then takes the
 * typed default.
 */
#pragma once
// The kingdom manager for tests: every operation fails the test as an unexpected call and answers a
// neutral value (0, False, "", nothing). A test's fake derives from this and overrides only the
// operations the code under test calls, so an operation added to the interface needs one line here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/kingdom_services.h"

namespace ruvo::test {

// Not final and with a protected helper, so a test's fake can override selected operations and
// still report its own unexpected calls the same way.
class StubKingdom : public KingdomServices {
public:
    void DataSet(std::string_view, int32_t, int32_t) override { Unexpected("DataSet"); }
    // Unexpected returns void, so the comma expression's value is int32_t{}, which is zero.
    int32_t DataGetAsLong(std::string_view) const override { return Unexpected("DataGetAsLong"), int32_t{}; }
    std::string DataGet(std::string_view) const override { return Unexpected("DataGet"), std::string{}; }
    int16_t GetYear() const override { return Unexpected("GetYear"), int16_t{}; }
    int16_t GetMonth() const override { return Unexpected("GetMonth"), int16_t{}; }
    int16_t GetWeek() const override { return Unexpected("GetWeek"), int16_t{}; }
    void SetHistory(int32_t, int32_t) override { Unexpected("SetHistory"); }
    void TurnPopulationAndAffluence(bool, bool, bool) override { Unexpected("TurnPopulationAndAffluence"); }
    int32_t GetAffluenceCost() const override { return Unexpected("GetAffluenceCost"), int32_t{}; }
    void TurnInit() override { Unexpected("TurnInit"); }
    std::string TurnArea() override { return Unexpected("TurnArea"), std::string{}; }
    void SetArmyResearch(int16_t) override { Unexpected("SetArmyResearch"); }
    void ProposalResearch(std::string_view) override { Unexpected("ProposalResearch"); }
    // Both counts are left unchanged, so a caller sees its own initial values.
    void GetResearch(std::string_view, int32_t&, int32_t&) const override { Unexpected("GetResearch"); }
    int16_t GetTileData(int16_t, int16_t, int16_t, int16_t) const override { return Unexpected("GetTileData"), int16_t{}; }
    std::string GetAreaName(int16_t) const override { return Unexpected("GetAreaName"), std::string{}; }
    std::string AreaDataDetail(int16_t, int16_t) const override { return Unexpected("AreaDataDetail"), std::string{}; }
    int16_t GetMonsterID(int16_t) const override { return Unexpected("GetMonsterID"), int16_t{}; }
    bool TileResearch(int16_t, int16_t, int16_t, int16_t) override { return Unexpected("TileResearch"), bool{}; }
    void SetResearchRetreat(int16_t, int16_t, int16_t) override { Unexpected("SetResearchRetreat"); }
    void SetTileItemClear(int16_t, int16_t, int16_t) override { Unexpected("SetTileItemClear"); }
    int16_t GetOpenTileNum() const override { return Unexpected("GetOpenTileNum"), int16_t{}; }
    // The message string is not touched.
    void TurnTechLeftConstruct(int16_t, std::string&) override { Unexpected("TurnTechLeftConstruct"); }
    bool GetTechLeftConstruct(int16_t, std::string&) const override { return Unexpected("GetTechLeftConstruct"), bool{}; }
    // double{} is 0.0, the neutral level total.
    double GetTotalLevelASContribution() const override { return Unexpected("GetTotalLevelASContribution"), double{}; }
    double GetTotalLevelASCulture() const override { return Unexpected("GetTotalLevelASCulture"), double{}; }
    int16_t GetTotalLevelASScience() const override { return Unexpected("GetTotalLevelASScience"), int16_t{}; }
    // The caller's array keeps its contents, whether zeroes or anything else.
    void GetTotalLevelASBattle(std::array<int32_t, 5>&) const override { Unexpected("GetTotalLevelASBattle"); }
    void GetBattleConstruct(std::array<int32_t, 5>&) const override { Unexpected("GetBattleConstruct"); }
    bool CheckConstruction(int16_t) const override { return Unexpected("CheckConstruction"), bool{}; }
    bool ActionBuild(int16_t, std::string&) override { return Unexpected("ActionBuild"), bool{}; }
    std::string ActionInvestment() override { return Unexpected("ActionInvestment"), std::string{}; }
    int32_t GetTotalConstructCost() const override { return Unexpected("GetTotalConstructCost"), int32_t{}; }
    // The result is an array of eleven empty strings, and the out string stays unchanged.
    std::array<std::string, 11> TurnAreaConstruction(std::string&) override { return Unexpected("TurnAreaConstruction"), std::array<std::string, 11>{}; }
    std::string TurnCityConstruction() override { return Unexpected("TurnCityConstruction"), std::string{}; }
    std::string TurnEnd() override { return Unexpected("TurnEnd"), std::string{}; }
    void MonthlyQuest() override { Unexpected("MonthlyQuest"); }
    std::string TurnQuestTips() const override { return Unexpected("TurnQuestTips"), std::string{}; }
    std::string GetQuestDetail(int16_t, int16_t) const override { return Unexpected("GetQuestDetail"), std::string{}; }

protected:
    // ADD_FAILURE records a non-fatal failure and returns, so the override still returns its
    // neutral value and the test keeps running to report further checks. The helper is static
    // because it uses no state.
    static void Unexpected(const char* operation) {
        ADD_FAILURE() << "unexpected call of KingdomServices::" << operation;
    }
};

}  // namespace ruvo::test
