#pragma once
// The game's one random generator, behind an interface so that tests can pin every draw.

#include <cstdint>
#include <deque>
#include <random>

namespace ruvo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One single-precision fraction r with 0 <= r < 1; every caller draws exactly once per use.
    virtual float NextFraction() = 0;
};

// The generator the program seeds once at start.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    float NextFraction() override {
        // 24 random bits give every float in [0, 1) on the 2^-24 grid, never 1.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::mt19937 engine_;
};

// Hands out a fixed list of fractions, then repeats the last; for tests that pin each draw.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> fractions) : fractions_(fractions) {}
    void Push(float fraction) { fractions_.push_back(fraction); }
    float NextFraction() override {
        if (fractions_.size() > 1) {
            const float next = fractions_.front();
            fractions_.pop_front();
            return next;
        }
        return fractions_.empty() ? 0.0f : fractions_.front();
    }

private:
    std::deque<float> fractions_;
};

}  // namespace ruvo
