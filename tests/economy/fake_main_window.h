#pragma once
// The main window as the economy sees it: only the notice that a material became visible.

#include <gtest/gtest.h>

#include <vector>

#include "screens/main_window_services.h"

namespace ruvo::test {

class FakeMainWindow final : public MainWindowServices {
public:
    std::vector<int16_t> discovered;  // DiscoveryMaterial calls, in order

    void DiscoveryMaterial(int16_t material_id) override { discovered.push_back(material_id); }

    // --- not called by the economy ---
    void Battle(clsUnit&, clsUnit&, int16_t, bool) override { Unused(); }
    bool PlayerRetreat(int16_t, int16_t) override { return Unused(), false; }
    void DiscoveryArea(std::string_view) override { Unused(); }
    void OpenTile(int16_t, int16_t, int16_t) override { Unused(); }

private:
    static void Unused() { ADD_FAILURE() << "the economy called a main-window operation it should not need"; }
};

}  // namespace ruvo::test
