#pragma once
// The main window for tests: every operation fails the test as an unexpected call and answers a
// neutral value (0, False, "", nothing). A test's fake derives from this and overrides only the
// operations the code under test calls, so an operation added to the interface needs one line here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screens/main_window_services.h"

namespace ruvo::test {

class StubMainWindow : public MainWindowServices {
public:
    void Battle(clsUnit&, clsUnit&, int16_t, bool) override { Unexpected("Battle"); }
    bool PlayerRetreat(int16_t, int16_t) override { return Unexpected("PlayerRetreat"), bool{}; }
    void DiscoveryArea(std::string_view) override { Unexpected("DiscoveryArea"); }
    void OpenTile(int16_t, int16_t, int16_t) override { Unexpected("OpenTile"); }
    void DiscoveryMaterial(int16_t) override { Unexpected("DiscoveryMaterial"); }

protected:
    static void Unexpected(const char* operation) {
        ADD_FAILURE() << "unexpected call of MainWindowServices::" << operation;
    }
};

}  // namespace ruvo::test
