#pragma once
// The item manager for tests: every operation fails the test as an unexpected call and answers a
// neutral value (0, False, "", nothing). A test's fake derives from this and overrides only the
// operations the code under test calls, so an operation added to the interface needs one line here.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/item_services.h"

namespace ruvo::test {

class StubItems : public ItemServices {
public:
    std::string TurnAutoSell() override { return Unexpected("TurnAutoSell"), std::string{}; }
    std::string TurnTechnology() override { return Unexpected("TurnTechnology"), std::string{}; }
    void TurnChangePrice() override { Unexpected("TurnChangePrice"); }
    std::string TurnContribution() override { return Unexpected("TurnContribution"), std::string{}; }
    std::string TurnCulture() override { return Unexpected("TurnCulture"), std::string{}; }
    std::string TurnOverFlowAndNotPreservation(std::string&) override { return Unexpected("TurnOverFlowAndNotPreservation"), std::string{}; }
    int16_t GetItemCount() const override { return Unexpected("GetItemCount"), int16_t{}; }
    std::string GetProduceDetail(int16_t, int16_t) const override { return Unexpected("GetProduceDetail"), std::string{}; }
    void ProduceAdd(int16_t, int32_t) override { Unexpected("ProduceAdd"); }
    void ProduceSub(int16_t, int32_t) override { Unexpected("ProduceSub"); }
    std::string GetProduceNameASID(int16_t) const override { return Unexpected("GetProduceNameASID"), std::string{}; }
    void GetProductDataASID(int16_t, std::string&, std::string&) const override { Unexpected("GetProductDataASID"); }
    std::string GetKingdomData(int16_t, int32_t) const override { return Unexpected("GetKingdomData"), std::string{}; }
    std::string GetMaterialName(int16_t) const override { return Unexpected("GetMaterialName"), std::string{}; }
    bool CheckMaterialOpen(int16_t) const override { return Unexpected("CheckMaterialOpen"), bool{}; }
    int16_t GetMaterialImageLeft(int16_t) const override { return Unexpected("GetMaterialImageLeft"), int16_t{}; }
    bool CheckOpenTechnology(int16_t) const override { return Unexpected("CheckOpenTechnology"), bool{}; }
    std::string GetItemName(int16_t) const override { return Unexpected("GetItemName"), std::string{}; }
    bool ItemAdd(int16_t) override { return Unexpected("ItemAdd"), bool{}; }
    void AddProductFactor(int32_t, int32_t, int16_t) override { Unexpected("AddProductFactor"); }

protected:
    static void Unexpected(const char* operation) {
        ADD_FAILURE() << "unexpected call of ItemServices::" << operation;
    }
};

}  // namespace ruvo::test
