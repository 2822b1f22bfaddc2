#include "foundation/encoders.h"

#include <array>
#include <stdexcept>

#include "platform/encoding.h"

namespace ruvo {
namespace {

constexpr std::array<uint8_t, 9> kDefaultKey = {9, 8, 7, 6, 5, 4, 3, 2, 1};

// The unscrambler's chain: start value and the step taken off each output code.
constexpr int16_t kChainStart = 97;
constexpr int16_t kChainStep = 23;

uint8_t PositionTerm(std::size_t i) { return static_cast<uint8_t>(i % 256); }

// Single-byte CP932 codes: ASCII as it is, half-width katakana U+FF61..U+FF9F at 0xA1..0xDF.
constexpr char32_t kKatakanaFirst = 0xFF61;
constexpr int kKatakanaCodeFirst = 0xA1;
constexpr int kKatakanaCodeLast = 0xDF;

int SingleByteCode(const std::string& character) {
    const std::vector<uint8_t> unit = platform::Utf16LeBytes(character);
    const int code_point = unit.size() == 2 ? unit[0] | (unit[1] << 8) : -1;
    if (code_point >= 0 && code_point < 0x80) return code_point;
    const int katakana = code_point - static_cast<int>(kKatakanaFirst);
    if (katakana >= 0 && katakana <= kKatakanaCodeLast - kKatakanaCodeFirst) return kKatakanaCodeFirst + katakana;
    throw std::invalid_argument("not a single-byte CP932 character: " + character);
}

std::string CharacterOfCode(int code) {
    if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
    if (code >= kKatakanaCodeFirst && code <= kKatakanaCodeLast) {
        const auto u = static_cast<uint16_t>(kKatakanaFirst + static_cast<char32_t>(code - kKatakanaCodeFirst));
        const uint8_t unit[] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
        return platform::Utf8FromUtf16Le(unit);
    }
    throw std::invalid_argument("no single-byte CP932 character for code " + std::to_string(code));
}

}  // namespace

std::vector<uint8_t> EncoderKeyBytes(std::string_view key) {
    if (key.empty()) return {kDefaultKey.begin(), kDefaultKey.end()};
    return platform::Utf16LeBytes(key);
}

void EncodeBytesInto(std::span<const uint8_t> in, std::span<const uint8_t> key_bytes, std::span<uint8_t> out) {
    // k runs along the key as i mod its length does, without a division per byte.
    for (std::size_t i = 0, k = 0; i < in.size(); ++i, k = k + 1 == key_bytes.size() ? 0 : k + 1) {
        out[i] = static_cast<uint8_t>(in[i] + PositionTerm(i) + key_bytes[k]);
    }
}

void DecodeBytesInto(std::span<const uint8_t> in, std::span<const uint8_t> key_bytes, std::span<uint8_t> out) {
    for (std::size_t i = 0, k = 0; i < in.size(); ++i, k = k + 1 == key_bytes.size() ? 0 : k + 1) {
        out[i] = static_cast<uint8_t>(in[i] - PositionTerm(i) - key_bytes[k]);
    }
}

std::vector<uint8_t> EncodeBytes(std::span<const uint8_t> in, std::string_view key) {
    std::vector<uint8_t> out(in.size());
    EncodeBytesInto(in, EncoderKeyBytes(key), out);
    return out;
}

std::vector<uint8_t> DecodeBytes(std::span<const uint8_t> in, std::string_view key) {
    std::vector<uint8_t> out(in.size());
    DecodeBytesInto(in, EncoderKeyBytes(key), out);
    return out;
}

std::vector<uint8_t> EncodeBytesSalted(std::span<const uint8_t> in, std::string_view key,
                                       RandomSource& random) {
    const std::vector<uint8_t> k = EncoderKeyBytes(key);
    // The salts first, all at once: a save body draws one for each of its bytes.
    std::vector<uint8_t> salts(in.size());
    random.NextBytes(salts);
    std::vector<uint8_t> out(in.size() * 2);
    for (std::size_t i = 0, j = 0; i < in.size(); ++i, j = j + 1 == k.size() ? 0 : j + 1) {
        out[2 * i] = salts[i];
        out[2 * i + 1] = static_cast<uint8_t>(in[i] + PositionTerm(i) + k[j] + salts[i]);
    }
    return out;
}

std::vector<uint8_t> DecodeBytesSalted(std::span<const uint8_t> in, std::string_view key) {
    // Every byte was written as a pair; a lone last byte means the body was cut or damaged.
    if (in.size() % 2 != 0) return {};
    const std::vector<uint8_t> k = EncoderKeyBytes(key);
    std::vector<uint8_t> out(in.size() / 2);
    for (std::size_t p = 0, j = 0; p < out.size(); ++p, j = j + 1 == k.size() ? 0 : j + 1) {
        out[p] = static_cast<uint8_t>(in[2 * p + 1] - PositionTerm(p) - k[j] - in[2 * p]);
    }
    return out;
}

std::string UnscrambleString(std::string_view stored) {
    std::string out;
    // The chain stays a 16-bit value: every code it is taken from is a single byte.
    int16_t chain = kChainStart;
    int position = 0;
    for (const std::string& character : platform::Utf8Characters(stored)) {
        ++position;
        const int code = SingleByteCode(character) - chain - position;
        out += CharacterOfCode(code);
        chain = static_cast<int16_t>(code - kChainStep);
    }
    return out;
}

}  // namespace ruvo
