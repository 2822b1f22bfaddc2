#pragma once
// The shell's map notices for tests: every operation fails the test as an unexpected call. A
// test's fake derives from this and overrides only the notices the code under test gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "contracts/map_notices.h"

namespace ruvo::test {

class StubMapNotices : public MapNotices {
public:
    void DiscoveryArea(std::string_view) override { Unexpected("DiscoveryArea"); }
    void OpenTile(int16_t, int16_t, int16_t) override { Unexpected("OpenTile"); }
    void DiscoveryMaterial(int16_t) override { Unexpected("DiscoveryMaterial"); }

protected:
    static void Unexpected(const char* operation) { ADD_FAILURE() << "unexpected call of MapNotices::" << operation; }
};

}  // namespace ruvo::test
