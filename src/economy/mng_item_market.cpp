// The weekly market: the goods' demand from population and affluence, the price change against
// the week's sales, the growth points that make the kingdom grow, the product factors of
// proposals, and the growth progress texts.

#include <cmath>

#include "contracts/kingdom_services.h"
#include "contracts/people_services.h"
#include "economy/mng_item.h"
#include "foundation/bit_operations.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

constexpr int16_t kDemandBits = 12;
constexpr int32_t kAffluenceStep = 5000;

// One demand term of bit b for population P and affluence A. The sales terms set how much the
// market takes in a week; the price terms (smaller) are what the price change compares sales to.
int64_t DemandTerm(int16_t b, int64_t P, int64_t A, bool price) {
    const double root = std::sqrt(static_cast<double>(A < 0 ? 0 : A));
    switch (b) {
        case 1: return price ? P / 35 : P / 7;
        case 2: return price ? P / 6 : P / 3;
        case 3: return price ? P / 150 : P / 40;
        case 4: {
            const int64_t near = RoundHalfEven(root * static_cast<double>(P / 100));
            return price ? near / 20 : near;
        }
        case 5: {
            const int64_t near = RoundHalfEven(root * static_cast<double>(P / 250));
            return price ? near / 30 : near;
        }
        case 6: return price ? P / 60 : P / 20;
        case 7:
            return price ? static_cast<int64_t>(std::trunc(root * static_cast<double>(P / 1500))) + P / 200
                         : static_cast<int64_t>(std::trunc(root * static_cast<double>(P / 500))) + P / 100;
        case 12:
            return price ? static_cast<int64_t>(std::trunc(root * static_cast<double>(P / 800))) + P / 150
                         : static_cast<int64_t>(std::trunc(root * static_cast<double>(P / 200))) + P / 75;
        default: return price ? P / 6 : P / 3;  // bits 8 to 11
    }
}

// The percentage by which the price moves for the ratio of sales to price demand.
double PricePercent(double r) {
    if (r < 0.2) return (1 - r) / 0.3;
    if (r < 0.5) return (1 - r) / 0.6 / 2 + 1;
    if (r < 0.8) return (1 - r) / 2 + 1;
    if (r <= 1) return 0;
    if (r < 1.5) return -(r * 1.2);
    if (r < 2) return -(r * 1.5);
    return -(r * 2);
}

// Proposal factor f scales the week's points: each +1 adds the points once more, a negative f
// takes away points \ f (truncated toward zero), so -1 leaves nothing.
int64_t ScalePoints(int64_t points, int16_t f) {
    if (f >= 0) return points + f * points;
    return points + points / f;
}

}  // namespace

void clsMngItem::AddProductFactor(int32_t Target, int32_t Factor, int16_t Count) {
    clsProductFactor factor;
    factor.PropID(factor_serial_);
    factor.PropCount(Count);
    factor.PropFactor(Factor);
    factor.PropProductType(Target);
    product_factors_.Add(IdKey(factor_serial_), factor);
    ++factor_serial_;
}

int16_t clsMngItem::GetProductFactor(int32_t Target) const {
    int32_t sum = 0;
    for (const clsProductFactor& factor : product_factors_) {
        if (factor.PropProductType() == Target) sum += factor.PropFactor() == 1 ? 1 : -1;
    }
    return ClampTo<int16_t>(sum);
}

void clsMngItem::TurnProductFactor() {
    std::vector<std::string> expired;
    for (auto it = product_factors_.begin(); it != product_factors_.end(); ++it) {
        it->PropCount(static_cast<int16_t>(it->PropCount() - 1));
        if (it->PropCount() == 0) expired.push_back(it.key());
    }
    for (const std::string& key : expired) product_factors_.Remove(key);
}

int32_t clsMngItem::GetProduceDemand(int16_t ProduceID) const {
    const int64_t P = kingdom_->DataGetAsLong("population");
    const int64_t A = kingdom_->DataGetAsLong("affluence");
    const clsProduceAttribute* attribute = produce_attributes_.Find(IdKey(ProduceID));
    if (attribute == nullptr) return 0;  // the table checks rule this out; no demand rather than a fault
    const clsMethod bits;
    std::vector<int64_t> terms;
    for (int16_t b = 1; b <= kDemandBits; ++b) {
        if (bits.BitCheck(attribute->PropAttribute(), b)) terms.push_back(DemandTerm(b, P, A, false));
    }
    // Each term is divided by the number of terms before they are added.
    int64_t demand = 0;
    for (const int64_t term : terms) demand += term / static_cast<int64_t>(terms.size());
    return ClampTo<int32_t>(demand);
}

int32_t clsMngItem::CalcPriceDemand(int16_t ProduceID, double& bias) const {
    const int64_t P = kingdom_->DataGetAsLong("population");
    const int64_t A = kingdom_->DataGetAsLong("affluence");
    const clsProduceAttribute* attribute = produce_attributes_.Find(IdKey(ProduceID));
    if (attribute == nullptr) return 0;
    const clsMethod bits;
    std::vector<int64_t> terms;
    for (int16_t b = 1; b <= kDemandBits; ++b) {
        if (!bits.BitCheck(attribute->PropAttribute(), b)) continue;
        if (b <= 11) bias += people_->GetProductFactor(b);
        terms.push_back(DemandTerm(b, P, A, true));
    }
    if (terms.empty()) return 0;
    const auto n = static_cast<int64_t>(terms.size());
    bias = bias / static_cast<double>(n);
    int64_t demand = 0;
    for (const int64_t term : terms) demand += term / n;
    return ClampTo<int32_t>(demand);
}

void clsMngItem::TurnChangePrice() {
    int64_t pop_acc = 0;
    int64_t aff_acc = 0;
    for (clsProduce& goods : produce_records_) {
        double bias = 0;
        const int32_t d = CalcPriceDemand(goods.PropID(), bias);
        double r = d < 1 ? 0.0 : static_cast<double>(goods.PropSell()) / static_cast<double>(d);
        if (r > 0 && r < 0.01) r = 0.01;
        if (r > 3) r = 3;
        // The food goods take their bias from the proposals on food (factors 8 to 11).
        const bool food = goods.PropID() == 12 || goods.PropID() == 23 || goods.PropID() == 24 || goods.PropID() == 25;
        switch (goods.PropID()) {
            case 12: bias = people_->GetProductFactor(8); break;
            case 23: bias = people_->GetProductFactor(9); break;
            case 24: bias = people_->GetProductFactor(10); break;
            case 25: bias = people_->GetProductFactor(11); break;
            default: break;
        }
        if (d == 0) continue;  // no demand: the price stays and no points accrue

        double h = static_cast<double>(RoundHalfEven(PricePercent(r) * 1000.0)) / 1000.0;
        h += bias;
        const double moved = static_cast<double>(goods.PropCurPrice()) / 100.0 * h;
        int32_t change = ClampTo<int32_t>(static_cast<int64_t>(std::trunc(moved)));
        if (change == 0) change = h >= 0 ? 1 : -1;
        goods.ChangePrice(change);

        if (r > 0) {
            const auto g = static_cast<int64_t>(std::trunc((h - 10) * (h - 10)));
            aff_acc += g;
            if (food) pop_acc += g;
        }
    }
    pop_acc = ScalePoints(pop_acc, people_->GetProductFactor(12));
    aff_acc = ScalePoints(aff_acc, people_->GetProductFactor(13));
    population_points_.CalcAdd(ClampTo<int32_t>(pop_acc));
    affluence_points_.CalcAdd(ClampTo<int32_t>(aff_acc));

    bool pop = false;
    bool pop_double = false;
    bool affluence = false;
    const int64_t step = 2 * int64_t{kingdom_->DataGetAsLong("population")};
    if (population_points_.GetData() >= step) {
        pop = true;
        population_points_.CalcSub(ClampTo<int32_t>(step));
        if (population_points_.GetData() >= step) {
            pop_double = true;
            population_points_.CalcSub(ClampTo<int32_t>(step));
        }
    }
    if (affluence_points_.GetData() >= kAffluenceStep) {
        affluence = true;
        affluence_points_.CalcSub(kAffluenceStep);
    }
    kingdom_->TurnPopulationAndAffluence(pop, affluence, pop_double);
    weekly_random_->SetData(RandRange(game_random_, 1, 25));
}

std::string clsMngItem::GetKingdomData(int16_t Index, int32_t Value) const {
    double percent = 0;
    if (Index == 1) {
        // No population yet: no progress to show, rather than a division by zero.
        if (Value > 0) percent = population_points_.GetData() / (static_cast<double>(Value) * 2) * 100;
    } else if (Index == 2) {
        percent = affluence_points_.GetData() / static_cast<double>(kAffluenceStep) * 100;
    } else {
        return "";
    }
    return "(" + std::to_string(static_cast<int64_t>(std::trunc(percent))) + "%)";
}

}  // namespace ruvo
