#pragma once
// A protected store of one signed 32-bit number, so that the value never lies in memory as such:
// its decimal text is encoded with a key text and the bytes are scattered at random places of a
// pool of random bytes that is refilled on every write. Money, population, the calendar and the
// like live in such stores. On top of get and set it offers addition bounded by `Max` and
// subtraction bounded by `Min`.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/random_source.h"

namespace ruvo {

class clsHiddenData {
public:
    // The pool is refilled from `random`; a store may be given a generator of its own so that
    // pool refills do not shift the draws of the game's rules.
    explicit clsHiddenData(RandomSource& random) : random_(random) {}

    // Method 1 adds Value (CalcAdd), 3 subtracts it (CalcSub); any other method changes nothing
    // and returns false.
    bool MethodCalc(int32_t Method, int32_t Value);

    // Adds Value and keeps the result at most Max. A negative stored number, or a sum above 2^31,
    // stores 0 and returns false.
    bool CalcAdd(int32_t Value);

    // Subtracts Value and keeps the result at least Min. A difference below 0 stores 0 and
    // returns false; so does one above the 32-bit range, which only a negative Value can reach.
    bool CalcSub(int32_t Value);

    int32_t GetData() const;

    // Stores Value unchanged; no bound applies.
    void SetData(int32_t Value);

    // Makes a pool of arrNum + 1 bytes, keeps PassWord as key text and stores 0. The pool must
    // hold the 22 bytes of the longest value ("-2147483648"), so arrNum is at least 21.
    void ClassInit(int16_t arrNum, std::string_view PassWord);

    // The bounds; a change takes effect at the next CalcAdd or CalcSub.
    int32_t Max() const { return max_; }
    void Max(int32_t value) { max_ = value; }
    int32_t Min() const { return min_; }
    void Min(int32_t value) { min_ = value; }

    // The longest value, "-2147483648", is 11 characters of 2 bytes each.
    static constexpr std::size_t kLongestEncoding = 22;

private:
    void Store(int64_t value) { SetData(static_cast<int32_t>(value)); }

    RandomSource& random_;
    std::vector<uint8_t> pool_;
    // Pool index of each encoded byte, in encoded order; the first `encoded_length_` count.
    std::array<int16_t, kLongestEncoding> positions_{};
    std::size_t encoded_length_ = 0;
    // The key text's bytes, made once: stores are written and read thousands of times a week.
    std::vector<uint8_t> key_bytes_;
    int32_t max_ = 1073741824;  // 2^30
    int32_t min_ = 0;
};

}  // namespace ruvo
