#include "foundation/encoders.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace ruvo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Zeros(std::size_t count) { return Bytes(count, 0); }

uint8_t Mod256(int value) { return static_cast<uint8_t>(value % 256); }

Bytes Counting(std::size_t count) {
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), uint8_t{7});
    return bytes;
}

TEST(EncodeBytes, AddsPositionAndUtf16KeyBytes) {
    // Encoding zeros shows position term plus key byte: "abc" is 61 00 62 00 63 00.
    EXPECT_EQ(EncodeBytes(Zeros(8), "abc"), (Bytes{0x61, 0x01, 0x64, 0x03, 0x67, 0x05, 0x67, 0x07}));
    // A one-character ASCII key has a 0 at every second key byte: odd places get only i.
    EXPECT_EQ(EncodeBytes(Zeros(4), "a"), (Bytes{0x61, 0x01, 0x63, 0x03}));
    // A Japanese key uses both bytes of its character (王 = 8B 73).
    EXPECT_EQ(EncodeBytes(Zeros(2), "王"), (Bytes{0x8B, 0x74}));
}

TEST(EncodeBytes, EmptyKeyUsesTheNineDefaultBytes) {
    const Bytes encoded = EncodeBytes(Zeros(11), "");
    EXPECT_EQ(encoded, (Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 18, 18}));
    EXPECT_EQ(DecodeBytes(encoded, ""), Zeros(11));
}

TEST(EncodeBytes, PositionTermWrapsAt256) {
    const Bytes encoded = EncodeBytes(Zeros(258), "a");
    EXPECT_EQ(encoded[255], 255);  // odd place: position term only
    EXPECT_EQ(encoded[256], 0x61); // position term back to 0, key byte 'a'
    EXPECT_EQ(encoded[257], 1);
}

TEST(EncodeBytes, DecodeUndoesEncodeForAnyKey) {
    const Bytes data = Counting(700);
    for (const char* key : {"", "a", "abc", "王国", "ﾙｳﾞｫﾄﾗｲｱﾙ", "𠀋"}) {
        SCOPED_TRACE(key);
        const Bytes encoded = EncodeBytes(data, key);
        EXPECT_NE(encoded, data);
        EXPECT_EQ(encoded.size(), data.size());
        EXPECT_EQ(DecodeBytes(encoded, key), data);
    }
    EXPECT_TRUE(EncodeBytes({}, "abc").empty());
}

TEST(EncodeBytesSalted, WritesTheSaltBeforeEachEncodedByte) {
    // Salt = r * 255 rounded half to even: 0 -> 0, 0.25 -> 64, 0.5 -> 127.5 -> 128, 0.999 -> 255.
    ScriptedRandom random{0.0f, 0.25f, 0.5f, 0.999f};
    const Bytes encoded = EncodeBytesSalted(Bytes{10, 20, 30, 250}, "abc", random);
    // Each pair: salt, then byte + position + key byte + salt (mod 256); "abc" is 61 00 62 00 ...
    EXPECT_EQ(encoded, (Bytes{0, Mod256(10 + 0 + 0x61 + 0),     //
                              64, Mod256(20 + 1 + 0x00 + 64),   //
                              128, Mod256(30 + 2 + 0x62 + 128), //
                              255, Mod256(250 + 3 + 0x00 + 255)}));
    EXPECT_EQ(DecodeBytesSalted(encoded, "abc"), (Bytes{10, 20, 30, 250}));
}

TEST(EncodeBytesSalted, RoundTripsAndDiffersFromCallToCall) {
    SeededRandom random(12345);
    const Bytes data = Counting(600);
    for (const char* key : {"", "abc", "ﾙｳﾞｫ"}) {
        SCOPED_TRACE(key);
        const Bytes first = EncodeBytesSalted(data, key, random);
        const Bytes second = EncodeBytesSalted(data, key, random);
        EXPECT_EQ(first.size(), 2 * data.size());
        EXPECT_NE(first, second);
        EXPECT_EQ(DecodeBytesSalted(first, key), data);
        EXPECT_EQ(DecodeBytesSalted(second, key), data);
    }
}

TEST(DecodeBytesSalted, OddLengthIsDamaged) {
    ScriptedRandom random{0.3f};
    Bytes encoded = EncodeBytesSalted(Bytes{1, 2, 3}, "abc", random);
    encoded.pop_back();
    EXPECT_TRUE(DecodeBytesSalted(encoded, "abc").empty());
    EXPECT_TRUE(DecodeBytesSalted(Bytes{42}, "abc").empty());
}

TEST(UnscrambleString, ChainsOverSingleByteCodes) {
    // c = 97; out[j] = code[j] - c - j; c = out[j] - 23.
    const struct {
        std::string stored;
        std::string key;
    } cases[] = {
        {"", ""},
        // ｱ ｲ ｳ = B1 B2 B3: B1-97-1 = 79 'O'; c = 56; B2-56-2 = 120 'x'; c = 97; B3-97-3 = 79 'O'.
        {"ｱｲｳ", "OxO"},
        // ﾛ = DB: DB-56-2 = A1, the half-width full stop: results may be katakana too.
        {"ｱﾛ", "O｡"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(UnscrambleString(c.stored), c.key);
    }
}

TEST(UnscrambleString, RefusesCodesOutsideTheSingleByteSet) {
    EXPECT_THROW(UnscrambleString("王"), std::invalid_argument);  // a double-byte character
    EXPECT_THROW(UnscrambleString("A"), std::invalid_argument);   // 65 - 97 - 1 is negative
    EXPECT_THROW(UnscrambleString("ｱﾀ"), std::invalid_argument);  // C0 - 56 - 2 = 0x86, no character
}

}  // namespace
}  // namespace ruvo
