#pragma once
// What the kingdom, the people, the battle manager and the weekly turn ask of the item manager:
// the week's economy steps, the goods in storage, materials, technologies, held items and the
// timed product factors that proposals start. The item manager derives from this class; tests of
// its neighbours use small fakes of exactly the operations they call.

#include <cstdint>
#include <string>

namespace ruvo {

class ItemServices {
public:
    virtual ~ItemServices() = default;

    // --- The week's economy steps, in the order the turn runs them ---------------------------
    // Sells the goods marked for automatic sale; the sale lines joined by CR-LF, "" when none.
    virtual std::string TurnAutoSell() = 0;
    // Adds the week's research and completes the technology when it is reached; the gain lines.
    virtual std::string TurnTechnology() = 0;
    // Moves every price, grows population and affluence when their points suffice, draws the
    // new weekly random value.
    virtual void TurnChangePrice() = 0;
    // Adds the week's contribution points and hands out the reward items now reached.
    virtual std::string TurnContribution() = 0;
    // Adds the week's culture points and hands out the reward items now reached.
    virtual std::string TurnCulture() = 0;
    // Discards stock above the storage limit (lines appended to overflow) and sells the
    // perishable goods; returns the perishable sale lines and starts a new week of sales.
    virtual std::string TurnOverFlowAndNotPreservation(std::string& overflow) = 0;
    // Number of held items, 0 to 100.
    virtual int16_t GetItemCount() const = 0;

    // --- Goods in storage ---------------------------------------------------------------------
    // One field of a goods kind as text: 1 name, 2 the goods it consumes, 3 base weekly
    // production, 13 current price, 14 quantity in storage.
    virtual std::string GetProduceDetail(int16_t produce_id, int16_t target) const = 0;
    // Stores produced goods; the stock stops at its upper bound.
    virtual void ProduceAdd(int16_t produce_id, int32_t value) = 0;
    // Takes goods out of storage; the stock does not go below 0.
    virtual void ProduceSub(int16_t produce_id, int32_t value) = 0;
    // Name of a goods kind; "" for 0.
    virtual std::string GetProduceNameASID(int16_t id) const = 0;
    // Name of a goods kind into product and, when it consumes a material, that material's name
    // into material; both left as passed for 0.
    virtual void GetProductDataASID(int16_t id, std::string& product,
                                    std::string& material) const = 0;
    // Growth progress text "(", percent, "%)": kind 1 population (value = the population; "(0%)"
    // when there is none), kind 2 affluence; "" for any other kind.
    virtual std::string GetKingdomData(int16_t index, int32_t value) const = 0;

    // --- Materials on the map tiles -----------------------------------------------------------
    // Name of material n (goods n); "" for 0 or an unknown material.
    virtual std::string GetMaterialName(int16_t material_index) const = 0;
    // Whether the material has been revealed by research; False for 0.
    virtual bool CheckMaterialOpen(int16_t material_index) const = 0;
    // Column of the material's picture in the material strip (cells 80 pixels wide); 0 for none.
    virtual int16_t GetMaterialImageLeft(int16_t material_index) const = 0;

    // --- Technologies -------------------------------------------------------------------------
    // Whether the technology has been gained.
    virtual bool CheckOpenTechnology(int16_t technology_id) const = 0;

    // --- Held items ---------------------------------------------------------------------------
    // Name of an item record.
    virtual std::string GetItemName(int16_t id) const = 0;
    // Adds one held item; False when 100 are already held and the item was not kept, so the
    // finder leaves it where it was and writes no "found" line.
    virtual bool ItemAdd(int16_t item_id) = 0;

    // --- Product factors started by proposals -------------------------------------------------
    // Starts one timed factor of kind 1 to 13: factor 1 raises it, any other value lowers it,
    // for count weeks.
    virtual void AddProductFactor(int32_t target, int32_t factor, int16_t count) = 0;
};

}  // namespace ruvo
