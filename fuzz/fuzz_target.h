#pragma once
// What every fuzz target shares: libFuzzer's entry point, which the replay driver calls as well,
// and the check of a property that must hold for every input.

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ruvo::fuzz {

// Ends the run when the property does not hold, naming it: libFuzzer keeps the input as a finding
// and the replay driver fails its test.
void Require(bool holds, std::string_view property);

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ruvo::fuzz
