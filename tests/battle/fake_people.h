#pragma once
// The people manager as the battle manager sees it: the leaders' status levels. Every other
// operation fails the test.

#include <map>
#include <utility>

#include "fakes/stub_people.h"

namespace ruvo::battle_test {

class FakePeople final : public test::StubPeople {
public:
    // (person, status) -> level; 0 for anyone else, as for a person who does not exist.
    std::map<std::pair<int16_t, int32_t>, int16_t> statuses;

    int16_t GetHumanStatus(int16_t human_id, int32_t target) const override {
        const auto found = statuses.find({human_id, target});
        return found == statuses.end() ? 0 : found->second;
    }
};

}  // namespace ruvo::battle_test
