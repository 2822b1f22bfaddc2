#pragma once
// The people manager as the battle manager sees it: the leaders' status levels. Every other
// operation fails the test.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "people/people_services.h"

namespace ruvo::battle_test {

class FakePeople final : public PeopleServices {
public:
    // (person, status) -> level; 0 for anyone else, as for a person who does not exist.
    std::map<std::pair<int16_t, int32_t>, int16_t> statuses;

    int16_t GetHumanStatus(int16_t human_id, int32_t target) const override {
        const auto found = statuses.find({human_id, target});
        return found == statuses.end() ? 0 : found->second;
    }

    void DataSet(std::string_view, int32_t, int32_t) override { Unexpected(); }
    int32_t DataGetAsLong(std::string_view) const override { return Unexpected(), 0; }
    std::string DataGet(std::string_view) const override { return Unexpected(), ""; }
    int16_t GetTechnicalImprovement(int32_t) const override { return Unexpected(), 0; }
    void AddTechnicalImprovement(int32_t) override { Unexpected(); }
    int16_t GetOccEffect(int32_t) const override { return Unexpected(), 0; }
    int16_t GetProductFactor(int32_t) const override { return Unexpected(), 0; }
    std::string GetHumanName(int16_t) const override { return Unexpected(), ""; }
    std::optional<int16_t> GetHumanIDASTile(int16_t, int16_t, int16_t) const override { return Unexpected(), std::nullopt; }
    bool CheckActiveHuman() const override { return Unexpected(), false; }
    void RecordingStart() override { Unexpected(); }
    std::string Action(int32_t, std::string&) override { return Unexpected(), ""; }
    bool TurnDead(std::string&, int16_t&) override { return Unexpected(), false; }
    std::string TurnProposalCheck() override { return Unexpected(), ""; }
    bool TurnAdventurerRank(std::string&) override { return Unexpected(), false; }
    int32_t GetTotalTalentCost() const override { return Unexpected(), 0; }
    std::string RecordingEnd() override { return Unexpected(), ""; }

private:
    static void Unexpected() { ADD_FAILURE() << "the battle manager called a people operation it does not use"; }
};

}  // namespace ruvo::battle_test
