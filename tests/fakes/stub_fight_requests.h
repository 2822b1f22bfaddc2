#pragma once
// The turn driver's fight requests for tests: every operation fails the test as an unexpected call
// and answers a neutral value (False, nothing). A test's fake derives from this and overrides
// only the operations the code under test calls.

#include <gtest/gtest.h>

#include <cstdint>

#include "contracts/fight_requests.h"

namespace ruvo::test {

class StubFightRequests : public FightRequests {
public:
    void Battle(clsUnit&, clsUnit&, int16_t, bool) override { Unexpected("Battle"); }
    bool PlayerRetreat(int16_t, int16_t) override { return Unexpected("PlayerRetreat"), bool{}; }

protected:
    static void Unexpected(const char* operation) { ADD_FAILURE() << "unexpected call of FightRequests::" << operation; }
};

}  // namespace ruvo::test
