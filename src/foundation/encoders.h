#pragma once
// Keyed byte encoders that keep the game data, the protected values and the save files from
// casual reading and editing. Fixed byte arithmetic with a key text, not cryptography.
// Key bytes are the UTF-16LE form of the key text (UTF-8 bytes are never used as a key).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/random_source.h"

namespace ruvo {

// out[i] = in[i] + (i mod 256) + key[i mod keyLength], all mod 256.
std::vector<uint8_t> EncodeBytes(std::span<const uint8_t> in, std::string_view key);
std::vector<uint8_t> DecodeBytes(std::span<const uint8_t> in, std::string_view key);

// Each input byte becomes a random salt byte and the byte encoded with the salt added.
std::vector<uint8_t> EncodeBytesSalted(std::span<const uint8_t> in, std::string_view key,
                                       RandomSource& random);
// The inverse; an odd-length input is damaged and decodes to nothing.
std::vector<uint8_t> DecodeBytesSalted(std::span<const uint8_t> in, std::string_view key);

// Turns a short stored text of single-byte CP932 characters into the save files' key text.
std::string UnscrambleString(std::string_view stored);

}  // namespace ruvo
