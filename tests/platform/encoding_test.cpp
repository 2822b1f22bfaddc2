#include "platform/encoding.h"

#include <gtest/gtest.h>

namespace ruvo::platform {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(Utf16Le, KeyTextsBecomeLowByteFirstUnits) {
    const struct {
        std::string text;
        Bytes bytes;
    } cases[] = {
        {"", {}},
        {"abc", {0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {"王国", {0x8B, 0x73, 0xFD, 0x56}},
        {"ﾙ", {0x99, 0xFF}},
        {"𠀋", {0x40, 0xD8, 0x0B, 0xDC}},  // outside the BMP: a surrogate pair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf16LeBytes(c.text), c.bytes);
        EXPECT_EQ(Utf8FromUtf16Le(c.bytes), c.text);
        EXPECT_EQ(Utf16Length(c.text), c.bytes.size() / 2);
    }
}

TEST(Utf16Le, DamagedInputStillDecodes) {
    // A trailing odd byte is ignored; a lone surrogate becomes U+FFFD.
    EXPECT_EQ(Utf8FromUtf16Le(Bytes{0x61, 0x00, 0x62}), "a");
    EXPECT_EQ(Utf8FromUtf16Le(Bytes{0x00, 0xD8, 0x61, 0x00}), "\uFFFD" "a");
    EXPECT_EQ(Utf8FromUtf16Le(Bytes{0x00, 0xDC}), "\uFFFD");
    // Bytes that are not UTF-8 count as one replacement character each.
    EXPECT_EQ(Utf16LeBytes("\xFF" "a"), (Bytes{0xFD, 0xFF, 0x61, 0x00}));
    EXPECT_EQ(Utf16Length("\xE3\x81"), 2u);
}

TEST(Cp932, RoundTripsAsciiKatakanaAndKanji) {
    const struct {
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"Wait=10", "Wait=10"},
        {"ｱｲｳﾞ", "\xB1\xB2\xB3\xDE"},  // half-width katakana: one byte each
        {"王国", "\x89\xA4\x8D\x91"},
        {"＼~\\", "\x81\x5F~\\"},       // ASCII stays ASCII; the full-width backslash has its own code
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp932FromUtf8(c.utf8), c.cp932);
        EXPECT_EQ(Utf8FromCp932(c.cp932), c.utf8);
    }
}

TEST(Cp932, RefusesWhatItCannotRepresent) {
    EXPECT_EQ(Cp932FromUtf8("€"), std::nullopt);           // no CP932 code
    EXPECT_EQ(Cp932FromUtf8("王€国"), std::nullopt);
    EXPECT_EQ(Cp932FromUtf8("\xFF"), std::nullopt);        // not UTF-8
    EXPECT_EQ(Utf8FromCp932("\x80"), std::nullopt);        // not a CP932 code
    EXPECT_EQ(Utf8FromCp932("a\x89"), std::nullopt);       // lead byte without its trail byte
}

TEST(Cp932, AConversionThatFailedMidwayLeavesNothingForTheNext) {
    // The converters are kept between calls: a refused text cut off inside a character must not
    // leave its half to the next text.
    EXPECT_EQ(Utf8FromCp932("a\x89"), std::nullopt);
    EXPECT_EQ(Utf8FromCp932("\x89\xA4"), "王");
    EXPECT_EQ(Cp932FromUtf8("王\xE5"), std::nullopt);          // a cut-off UTF-8 sequence
    EXPECT_EQ(Cp932FromUtf8("\x9B\xBD"), std::nullopt);       // and continuation bytes alone
    EXPECT_EQ(Cp932FromUtf8("国"), "\x8D\x91");
}

TEST(Cp932, LongTextsConvertWhole) {
    std::string utf8;
    std::string cp932;
    for (int i = 0; i < 5000; ++i) utf8 += "王ｱ", cp932 += "\x89\xA4\xB1";
    EXPECT_EQ(Cp932FromUtf8(utf8), cp932);
    EXPECT_EQ(Utf8FromCp932(cp932), utf8);
}

TEST(DecodeUtf8, CharactersAndDamagedBytes) {
    EXPECT_EQ(DecodeUtf8("a日𠀋"), U"a日𠀋");
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xE6\x97"), U"\uFFFD\uFFFD");   // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");   // over-long
}

TEST(EncodeUtf8, GivesBackTheTextItsCharactersCameFrom) {
    EXPECT_EQ(EncodeUtf8(U"a日𠀋ｱ"), "a日𠀋ｱ");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("王国の歴史 1")), "王国の歴史 1");
    EXPECT_EQ(EncodeUtf8(U""), "");
}

TEST(Utf8Characters, SplitsIntoCodePointsAndKeepsStrayBytes) {
    EXPECT_EQ(Utf8Characters("aあ𠀋ｱ"), (std::vector<std::string>{"a", "あ", "𠀋", "ｱ"}));
    EXPECT_EQ(Utf8Characters("\xE3\x81" "b"), (std::vector<std::string>{"\xE3", "\x81", "b"}));
    EXPECT_TRUE(Utf8Characters("").empty());
}

}  // namespace
}  // namespace ruvo::platform
