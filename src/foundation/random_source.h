#pragma once
// The game's one random generator, behind an interface so that tests can pin every draw.

#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <span>

namespace ruvo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One single-precision fraction r with 0 <= r < 1; every caller draws exactly once per use.
    virtual float NextFraction() = 0;
    // Random bytes for what only needs noise (the protected stores' pools). The default draws
    // one fraction per byte and scales it to 0..255, rounded half to even; a generator may hand
    // out its own bits faster.
    virtual void NextBytes(std::span<uint8_t> bytes) {
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(std::nearbyint(255.0 * NextFraction()));
    }
};

// The generator the program seeds once at start.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    float NextFraction() override {
        // 24 random bits give every float in [0, 1) on the 2^-24 grid, never 1.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    // Four bytes from each 32-bit draw of the engine.
    void NextBytes(std::span<uint8_t> bytes) override {
        std::size_t at = 0;
        for (; at + 4 <= bytes.size(); at += 4) {
            const uint32_t word = engine_();
            for (std::size_t k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(word >> (8 * k));
        }
        if (at < bytes.size()) {
            const uint32_t word = engine_();
            for (std::size_t k = 0; at + k < bytes.size(); ++k) bytes[at + k] = static_cast<uint8_t>(word >> (8 * k));
        }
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
