#pragma once
// A random source for scripted tests: each expected draw is queued by the whole number it must
// give and the bounds it is drawn with, so a test reads like the rules it pins. Draws beyond the
// queue give 0 and are counted, so a test can check that exactly the scripted draws were made.

#include <cstdint>
#include <deque>

#include "foundation/random_source.h"

namespace ruvo::test {

class QueueRandom final : public RandomSource {
public:
    // Queues the fraction that makes RandRange(low, high) give `value`.
    QueueRandom& Draw(int value, int low, int high) {
        fractions_.push_back(high == low ? 0.0f
                                         : static_cast<float>(static_cast<double>(value - low) / (high - low)));
        return *this;
    }
    float NextFraction() override {
        ++draws_;
        if (fractions_.empty()) {
            ++overdrawn_;
            return 0.0f;
        }
        const float next = fractions_.front();
        fractions_.pop_front();
        return next;
    }
    std::size_t Pending() const { return fractions_.size(); }
    int Overdrawn() const { return overdrawn_; }
    int Draws() const { return draws_; }
    void Reset() {
        fractions_.clear();
        overdrawn_ = 0;
        draws_ = 0;
    }

private:
    std::deque<float> fractions_;
    int overdrawn_ = 0;
    int draws_ = 0;
};

}  // namespace ruvo::test
