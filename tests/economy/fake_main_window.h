#pragma once
// The main window as the economy sees it: only the notice that a material became visible.

#include <vector>

#include "fakes/stub_main_window.h"

namespace ruvo::test {

class FakeMainWindow final : public StubMainWindow {
public:
    std::vector<int16_t> discovered;  // DiscoveryMaterial calls, in order

    void DiscoveryMaterial(int16_t material_id) override { discovered.push_back(material_id); }
};

}  // namespace ruvo::test
