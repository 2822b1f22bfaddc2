#pragma once
// The shell as the kingdom sees it: it records the map notices.

#include <string>
#include <tuple>
#include <vector>

#include "fakes/stub_map_notices.h"

namespace ruvo::test {

class FakeMainWindow final : public StubMapNotices {
public:
    std::vector<std::string> discovered;
    std::vector<std::tuple<int16_t, int16_t, int16_t>> opened_tiles;

    void DiscoveryArea(std::string_view area_name) override { discovered.emplace_back(area_name); }
    void OpenTile(int16_t area, int16_t row, int16_t col) override { opened_tiles.emplace_back(area, row, col); }
};

}  // namespace ruvo::test
