#pragma once
// The shell as the economy sees it: only the notice that a material became visible.

#include <vector>

#include "fakes/stub_map_notices.h"

namespace ruvo::test {

class FakeMainWindow final : public StubMapNotices {
public:
    std::vector<int16_t> discovered;  // DiscoveryMaterial calls, in order

    void DiscoveryMaterial(int16_t material_id) override { discovered.push_back(material_id); }
};

}  // namespace ruvo::test
