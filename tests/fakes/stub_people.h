#pragma once
// The people manager for tests: every operation fails the test as an unexpected call and answers a
// neutral value (0, False, "", nothing). A test's fake derives from this and overrides only the
// operations the code under test calls, so an operation added to the interface needs one line here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/people_services.h"

namespace ruvo::test {

class StubPeople : public PeopleServices {
public:
    void DataSet(std::string_view, int32_t, int32_t) override { Unexpected("DataSet"); }
    int32_t DataGetAsLong(std::string_view) const override { return Unexpected("DataGetAsLong"), int32_t{}; }
    std::string DataGet(std::string_view) const override { return Unexpected("DataGet"), std::string{}; }
    int16_t GetTechnicalImprovement(int32_t) const override { return Unexpected("GetTechnicalImprovement"), int16_t{}; }
    void AddTechnicalImprovement(int32_t) override { Unexpected("AddTechnicalImprovement"); }
    int16_t GetOccEffect(int32_t) const override { return Unexpected("GetOccEffect"), int16_t{}; }
    int16_t GetProductFactor(int32_t) const override { return Unexpected("GetProductFactor"), int16_t{}; }
    int16_t GetHumanStatus(int16_t, int32_t) const override { return Unexpected("GetHumanStatus"), int16_t{}; }
    std::string GetHumanName(int16_t) const override { return Unexpected("GetHumanName"), std::string{}; }
    std::optional<int16_t> GetHumanIDASTile(int16_t, int16_t, int16_t) const override { return Unexpected("GetHumanIDASTile"), std::optional<int16_t>{}; }
    bool CheckActiveHuman() const override { return Unexpected("CheckActiveHuman"), bool{}; }
    void RecordingStart() override { Unexpected("RecordingStart"); }
    std::string Action(int32_t, std::string&) override { return Unexpected("Action"), std::string{}; }
    bool TurnDead(std::string&, int16_t&) override { return Unexpected("TurnDead"), bool{}; }
    std::string TurnProposalCheck() override { return Unexpected("TurnProposalCheck"), std::string{}; }
    bool TurnAdventurerRank(std::string&) override { return Unexpected("TurnAdventurerRank"), bool{}; }
    int32_t GetTotalTalentCost() const override { return Unexpected("GetTotalTalentCost"), int32_t{}; }
    std::string RecordingEnd() override { return Unexpected("RecordingEnd"), std::string{}; }

protected:
    static void Unexpected(const char* operation) {
        ADD_FAILURE() << "unexpected call of PeopleServices::" << operation;
    }
};

}  // namespace ruvo::test
