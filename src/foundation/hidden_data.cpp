#include "foundation/hidden_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/common_routines.h"
#include "foundation/encoders.h"
#include "foundation/numbers.h"
#include "platform/encoding.h"

namespace ruvo {
namespace {

constexpr int16_t kSmallestHighestIndex = 21;  // 11 characters of "-2147483648", 2 bytes each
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
    std::vector<uint8_t> encoded;
    encoded.reserve(positions_.size());
    for (const int16_t position : positions_) encoded.push_back(pool_[static_cast<std::size_t>(position)]);
    const std::string text = platform::Utf8FromUtf16Le(DecodeBytes(encoded, key_));
    // Only SetData writes the pool, so the text always reads back.
    return ParseInt32(text).value_or(0);
}

void clsHiddenData::SetData(int32_t Value) {
    if (pool_.size() <= static_cast<std::size_t>(kSmallestHighestIndex)) {
        throw std::logic_error("protected value store used before ClassInit");
    }
    const auto highest = static_cast<int16_t>(pool_.size() - 1);
    for (uint8_t& byte : pool_) byte = static_cast<uint8_t>(RandRange(random_, 0, 255));

    const std::vector<uint8_t> encoded = EncodeBytes(platform::Utf16LeBytes(std::to_string(Value)), key_);
    positions_.clear();
    const auto taken = [this](int16_t position) {
        return std::find(positions_.begin(), positions_.end(), position) != positions_.end();
    };
    for (const uint8_t byte : encoded) {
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
        positions_.push_back(position);
    }
}

void clsHiddenData::ClassInit(int16_t arrNum, std::string_view PassWord) {
    if (arrNum < kSmallestHighestIndex) {
        throw std::invalid_argument("protected value pool too small: " + std::to_string(arrNum));
    }
    pool_.assign(static_cast<std::size_t>(arrNum) + 1, 0);
    key_ = PassWord;
    // A store that is read before its first write reads 0.
    SetData(0);
}

}  // namespace ruvo
