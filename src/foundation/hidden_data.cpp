#include "foundation/hidden_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/common_routines.h"
#include "foundation/encoders.h"

namespace ruvo {
namespace {

constexpr int16_t kSmallestHighestIndex = clsHiddenData::kLongestEncoding - 1;
constexpr int64_t kAddCeiling = int64_t{1} << 31;
constexpr int kMaxDraws = 10000;

}  // namespace

bool clsHiddenData::MethodCalc(int32_t Method, int32_t Value) {
    switch (Method) {
        case 1: return CalcAdd(Value);
        case 3: return CalcSub(Value);
        default: return false;
    }
}

bool clsHiddenData::CalcAdd(int32_t Value) {
    const int64_t current = GetData();
    const int64_t sum = current + Value;
    if (current < 0 || sum > kAddCeiling) {
        SetData(0);
        return false;
    }
    Store(std::min<int64_t>(sum, max_));
    return true;
}

bool clsHiddenData::CalcSub(int32_t Value) {
    const int64_t difference = int64_t{GetData()} - Value;
    if (difference < 0 || difference > std::numeric_limits<int32_t>::max()) {
        SetData(0);
        return false;
    }
    Store(std::max<int64_t>(difference, min_));
    return true;
}

int32_t clsHiddenData::GetData() const {
    std::array<uint8_t, kLongestEncoding> encoded{};
    for (std::size_t c = 0; c < encoded_length_; ++c) encoded[c] = pool_[static_cast<std::size_t>(positions_[c])];
    std::array<uint8_t, kLongestEncoding> decoded{};
    DecodeBytesInto(std::span(encoded).first(encoded_length_), key_bytes_, decoded);
    // The 16-bit text of a decimal number: each character's low byte, its high byte 0. Only
    // SetData writes the pool, so the text always reads back.
    std::array<char, kLongestEncoding / 2> text{};
    const std::size_t characters = encoded_length_ / 2;
    for (std::size_t c = 0; c < characters; ++c) text[c] = static_cast<char>(decoded[2 * c]);
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + characters, value);
    return value;
}

void clsHiddenData::SetData(int32_t Value) {
    if (pool_.size() <= static_cast<std::size_t>(kSmallestHighestIndex)) {
        throw std::logic_error("protected value store used before ClassInit");
    }
    const auto highest = static_cast<int16_t>(pool_.size() - 1);
    random_.NextBytes(pool_);

    // The decimal text as 16-bit characters, low byte first, then encoded.
    std::array<char, kLongestEncoding / 2> digits{};
    const std::size_t characters = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), Value).ptr - digits.data());
    std::array<uint8_t, kLongestEncoding> text{};
    for (std::size_t c = 0; c < characters; ++c) text[2 * c] = static_cast<uint8_t>(digits[c]);
    encoded_length_ = 2 * characters;
    std::array<uint8_t, kLongestEncoding> encoded{};
    EncodeBytesInto(std::span(text).first(encoded_length_), key_bytes_, encoded);

    std::size_t placed = 0;
    const auto taken = [&](int16_t position) {
        return std::find(positions_.begin(), positions_.begin() + placed, position) != positions_.begin() + placed;
    };
    for (const uint8_t byte : std::span(encoded).first(encoded_length_)) {
        // Draw until the place is free. A source that keeps repeating itself (a scripted one in
        // a test) would never find one, so after many draws the lowest free place is taken.
        int16_t position = RandRange(random_, 0, highest);
        for (int draws = 1; taken(position) && draws < kMaxDraws; ++draws) {
            position = RandRange(random_, 0, highest);
        }
        if (taken(position)) {
            position = 0;
            while (taken(position)) ++position;
        }
        pool_[static_cast<std::size_t>(position)] = byte;
        positions_[placed++] = position;
    }
}

void clsHiddenData::ClassInit(int16_t arrNum, std::string_view PassWord) {
    if (arrNum < kSmallestHighestIndex) {
        throw std::invalid_argument("protected value pool too small: " + std::to_string(arrNum));
    }
    pool_.assign(static_cast<std::size_t>(arrNum) + 1, 0);
    key_bytes_ = EncoderKeyBytes(PassWord);
    // A store that is read before its first write reads 0.
    SetData(0);
}

}  // namespace ruvo
