#pragma once
// Keyed byte encoders that keep the game data, the protected values and the save files from
// casual reading and editing. Fixed byte arithmetic with a key text, not cryptography.
// Key bytes are the UTF-16LE form of the key text (UTF-8 bytes are never used as a key); an empty
// key text stands for the nine default key bytes 9, 8, 7, 6, 5, 4, 3, 2, 1.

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

// The key bytes of a key text, for a caller that encodes often under one key and keeps them.
std::vector<uint8_t> EncoderKeyBytes(std::string_view key);
// EncodeBytes and DecodeBytes under key bytes already made, into `out` (as long as `in`).
void EncodeBytesInto(std::span<const uint8_t> in, std::span<const uint8_t> key_bytes, std::span<uint8_t> out);
void DecodeBytesInto(std::span<const uint8_t> in, std::span<const uint8_t> key_bytes, std::span<uint8_t> out);

// Each input byte becomes a random salt byte s (the source's NextBytes: by default one draw r,
// r * 255 rounded half to even) and the byte encoded as above with s added.
std::vector<uint8_t> EncodeBytesSalted(std::span<const uint8_t> in, std::string_view key,
                                       RandomSource& random);
// The inverse; an odd-length input is damaged and decodes to nothing.
std::vector<uint8_t> DecodeBytesSalted(std::span<const uint8_t> in, std::string_view key);

// Turns a short stored text of single-byte CP932 characters (ASCII and half-width katakana) into
// the save files' key text, chaining over the character codes:
//   c = 97; for j = 1..n: out[j] = code[j] - c - j; c = out[j] - 23.
// The start value 97 and the step 23 are fixed for the program: changing either makes every
// existing save file unreadable. The stored text must be chosen so that every out[j] is again a
// single-byte CP932 code; a character or result outside those codes throws std::invalid_argument.
std::string UnscrambleString(std::string_view stored);

}  // namespace ruvo
