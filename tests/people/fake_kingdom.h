/*
 * Answers the kingdom queries that the people manager makes, from public fields the tests fill,
 * and logs each changing call in a record vector. Tile data is a map from (area, row, column) to a
 * kind-to-value map. TileResearch raises kind 2 up to 100, and SetTileItemClear zeroes kind 6, so
 * later GetTileData calls see those changes. Missing areas, tiles, kinds, research targets and
 * quests answer 0, an empty string or nothing at all.
 */
#pragma once
// A kingdom for the people manager's tests: the operations the people manager calls answer from
// public fields, and the calls that change the kingdom are recorded.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fakes/stub_kingdom.h"

namespace ruvo::test {

class FakeKingdom final : public StubKingdom {
public:
    using Tile = std::tuple<int16_t, int16_t, int16_t>;

    // --- Answers --------------------------------------------------------------------------------
    int16_t year = 1;
    int32_t turn = 0;
    int32_t affluence_cost = 1;
    int16_t open_tiles = 0;
    std::string construction = "0";
    std::map<std::string, std::pair<int32_t, int32_t>> research;  // direction -> (value, maximum)
    std::array<int32_t, 5> battle_construct{};
    std::set<int16_t> finished_types;
    std::map<int16_t, std::string> area_names;
    std::map<int16_t, std::string> difficulty;       // area -> "Difficult" text
    std::map<Tile, std::map<int16_t, int16_t>> tiles;  // tile -> kind -> value
    std::map<int16_t, std::pair<int, std::string>> builds;  // builder -> (weeks left, completion line)
    std::map<std::pair<int16_t, int16_t>, std::string> quest;  // (quest, detail) -> text

    // --- Records --------------------------------------------------------------------------------
    std::vector<std::pair<int32_t, int32_t>> history;
    std::vector<std::string> proposal_research;
    std::vector<int16_t> army_research;
    std::vector<std::pair<Tile, int16_t>> tile_research;
    std::vector<Tile> retreats;
    std::vector<Tile> item_clears;

    // Only "turn" is known here; every other key reads 0. DataGet also answers "construction" and
    // gives "" for anything else.
    int32_t DataGetAsLong(std::string_view key) const override { return key == "turn" ? turn : 0; }
    std::string DataGet(std::string_view key) const override {
        if (key == "construction") return construction;
        if (key == "turn") return std::to_string(turn);
        return "";
    }
    int16_t GetYear() const override { return year; }
    int16_t GetMonth() const override { return 1; }
    int16_t GetWeek() const override { return 1; }
    void SetHistory(int32_t target, int32_t value) override { history.emplace_back(target, value); }
    int32_t GetAffluenceCost() const override { return affluence_cost; }
    void SetArmyResearch(int16_t code) override { army_research.push_back(code); }
    void ProposalResearch(std::string_view proposal) override { proposal_research.emplace_back(proposal); }
    // Leaves both outputs untouched for an unknown target, so callers keep whatever they set
    // beforehand.
    void GetResearch(std::string_view target, int32_t& value, int32_t& maximum) const override {
        auto it = research.find(std::string(target));
        if (it == research.end()) return;
        value = it->second.first;
        maximum = it->second.second;
    }
    int16_t GetTileData(int16_t area, int16_t row, int16_t col, int16_t target) const override {
        auto tile = tiles.find({area, row, col});
        if (tile == tiles.end()) return 0;
        auto field = tile->second.find(target);
        return field == tile->second.end() ? int16_t{0} : field->second;
    }
    std::string GetAreaName(int16_t index) const override {
        auto it = area_names.find(index);
        return it == area_names.end() ? "" : it->second;
    }
    // Only target 9 is served, from difficulty; any other target or unknown area gives an empty
    // string.
    std::string AreaDataDetail(int16_t id, int16_t target) const override {
        auto it = difficulty.find(id);
        return target == 9 && it != difficulty.end() ? it->second : "";
    }
    // Logs the raw value before capping. It then creates the tile entry if needed, caps kind 2 at
    // 100, and returns true once it is 100: 96 plus 8 is stored as 100 and completes the tile.
    bool TileResearch(int16_t area, int16_t row, int16_t col, int16_t value) override {
        tile_research.push_back({{area, row, col}, value});
        int16_t& percent = tiles[{area, row, col}][2];
        percent = static_cast<int16_t>(std::min(100, percent + value));
        return percent >= 100;
    }
    void SetResearchRetreat(int16_t area, int16_t row, int16_t col) override { retreats.push_back({area, row, col}); }
    void SetTileItemClear(int16_t area, int16_t row, int16_t col) override {
        item_clears.push_back({area, row, col});
        tiles[{area, row, col}][6] = 0;
    }
    int16_t GetOpenTileNum() const override { return open_tiles; }
    // Raises each of the five levels to at least the configured value and never lowers what the
    // caller passed in.
    void GetBattleConstruct(std::array<int32_t, 5>& levels) const override {
        for (std::size_t i = 0; i < 5; ++i) levels[i] = std::max(levels[i], battle_construct[i]);
    }
    bool CheckConstruction(int16_t construct_id) const override { return finished_types.contains(construct_id); }
    // Each call counts the builder's weeks down by one and reports completion once the count
    // reaches 0 or below. {3, line} gives false, false, then true with the line on the third call.
    // Builders without an entry always give false.
    bool ActionBuild(int16_t id, std::string& message) override {
        auto it = builds.find(id);
        if (it == builds.end()) return false;
        if (--it->second.first > 0) return false;
        message = it->second.second;
        return true;
    }
    // The map key is (quest, detail), the reverse of the argument order.
    std::string GetQuestDetail(int16_t target, int16_t quest_id) const override {
        auto it = quest.find({quest_id, target});
        return it == quest.end() ? "" : it->second;
    }
};

}  // namespace ruvo::test
