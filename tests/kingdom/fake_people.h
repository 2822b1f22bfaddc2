/*
 * Stands in for the people manager with public fields a test sets: counters by key, the occupation
 * text, improvement levels, product factors, persons and one explorer. DataSet also logs each call
 * in calls, so a test can check the resulting counter and the exact key, value and mode passed.
 */
#pragma once
// The people manager as the kingdom sees it: counters by key, the player's occupation, the
// technical improvements, proposal factors and a few persons.

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "fakes/stub_people.h"

namespace ruvo::test {

class FakePeople final : public StubPeople {
public:
    struct Person {
        std::string name;
        std::array<int16_t, 6> status{};
    };
    struct Call {
        std::string key;
        int32_t value;
        int32_t mode;
    };

    // std::less<> lets find() take a string_view directly.
    std::map<std::string, int32_t, std::less<>> counters;
    std::string occupation = "孤児";
    std::array<int16_t, 10> improvements{};  // index 1 to 9
    std::map<int32_t, int16_t> product_factors;
    std::map<int16_t, Person> persons;
    std::optional<int16_t> explorer;
    bool active_human = true;
    std::vector<Call> calls;

    void DataSet(std::string_view key, int32_t value, int32_t mode) override {
        calls.push_back({std::string(key), value, mode});
        int32_t& counter = counters[std::string(key)];
        // Mode 1 adds and mode 3 subtracts. Other modes are only logged, though operator[] still
        // creates the counter at 0.
        if (mode == 1) counter += value;
        if (mode == 3) counter -= value;
    }
    int32_t DataGetAsLong(std::string_view key) const override {
        const auto it = counters.find(key);
        return it == counters.end() ? 0 : it->second;
    }
    std::string DataGet(std::string_view key) const override {
        // Only occupation answers with text. Every other key reads as its counter in decimal, so a
        // missing key gives "0".
        if (key == "occupation") return occupation;
        return std::to_string(DataGetAsLong(key));
    }
    int16_t GetTechnicalImprovement(int32_t target) const override {
        // Targets outside 1 to 9 read as 0, which leaves index 0 unused.
        return target >= 1 && target <= 9 ? improvements[static_cast<std::size_t>(target)] : 0;
    }
    int16_t GetProductFactor(int32_t target) const override {
        const auto it = product_factors.find(target);
        return it == product_factors.end() ? 0 : it->second;
    }
    int16_t GetHumanStatus(int16_t human_id, int32_t target) const override {
        const auto it = persons.find(human_id);
        return it == persons.end() ? 0 : it->second.status[static_cast<std::size_t>(target)];
    }
    std::string GetHumanName(int16_t human_id) const override {
        const auto it = persons.find(human_id);
        return it == persons.end() ? "" : it->second.name;
    }
    // The coordinates are ignored: every tile reports the same explorer, or none.
    std::optional<int16_t> GetHumanIDASTile(int16_t, int16_t, int16_t) const override { return explorer; }
    bool CheckActiveHuman() const override { return active_human; }
};

}  // namespace ruvo::test
