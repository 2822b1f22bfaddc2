/*
 * Tests the save-file text helpers. They cover splitting text, joining records, and strict number
 * and boolean reads that throw SaveTextError naming the bad piece. They also cover SavedIds, which
 * tracks which table IDs were named, and SafeSaveName, which replaces separator characters in
 * names. The writer side (JoinRecords, BooleanText) and the reader side (SaveRecords, SaveFields)
 * are checked against each other.
 */
#include "foundation/save_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(SaveText, SplittingKeepsEveryPieceAndRecordsSkipOnlyEmptyOnes) {
    // SplitText keeps empty pieces, so empty text gives one empty piece and a trailing separator
    // gives an empty last piece.
    EXPECT_EQ(SplitText("", '/'), Pieces{""});
    EXPECT_EQ(SplitText("a//b/", '/'), (Pieces{"a", "", "b", ""}));
    // SaveRecords splits on ':' and drops empty records, but a record holding only a space is
    // kept.
    EXPECT_EQ(SaveRecords(""), Pieces{});
    EXPECT_EQ(SaveRecords(":1;2::3;4:"), (Pieces{"1;2", "3;4"}));
    EXPECT_EQ(SaveRecords(" "), Pieces{" "});
}

TEST(SaveText, WriterAndReaderAgree) {
    const std::vector<std::pair<int, bool>> flags = {{1, true}, {2, false}};
    const std::string part =
        JoinRecords(flags, [](const auto& f) { return std::to_string(f.first) + ";" + BooleanText(f.second); });
    // Records are joined with ':', and booleans are written as True and False.
    EXPECT_EQ(part, "1;True:2;False");
    const Pieces records = SaveRecords(part);
    ASSERT_EQ(records.size(), 2u);
    // Exactly throws unless there are exactly 2 fields; the last argument names the record in
    // error text.
    const SaveFields second = SaveFields::Exactly(records[1], ';', 2, "flag");
    EXPECT_EQ(second.Int16(0), 2);
    EXPECT_FALSE(second.Boolean(1));
}

TEST(SaveText, PieceCountsAreCheckedExactly) {
    EXPECT_EQ(SaveFields::Exactly("1;2;3", ';', 3, "r").Count(), 3u);
    EXPECT_THROW(SaveFields::Exactly("1;2;3", ';', 2, "r"), SaveTextError);
    EXPECT_THROW(SaveFields::Exactly("1;2", ';', 3, "r"), SaveTextError);
    // Empty text splits into one empty piece, so it fails a count of 2.
    EXPECT_THROW(SaveFields::Exactly("", ';', 2, "r"), SaveTextError);
}

TEST(SaveText, NumbersAndBooleansReadStrictly) {
    EXPECT_EQ(SaveInt16("-32768", "n"), -32768);
    EXPECT_EQ(SaveInt32("2147483647", "n"), 2147483647);
    // The form with four arguments adds an inclusive range, here 0 to 7.
    EXPECT_EQ(SaveInt32("7", 0, 7, "n"), 7);
    for (const char* bad16 : {"", " 1", "1 ", "1.0", "32768", "x", "+-1"}) {
        EXPECT_THROW(SaveInt16(bad16, "n"), SaveTextError) << bad16;
    }
    EXPECT_THROW(SaveInt32("2147483648", "n"), SaveTextError);
    EXPECT_THROW(SaveInt32("8", 0, 7, "n"), SaveTextError);
    EXPECT_THROW(SaveInt32("-1", 0, 7, "n"), SaveTextError);

    EXPECT_TRUE(SaveBoolean("True", "b"));
    // Letter case is ignored for booleans, but spaces, misspellings and digits are refused.
    EXPECT_TRUE(SaveBoolean("TRUE", "b"));
    EXPECT_FALSE(SaveBoolean("false", "b"));
    for (const char* bad : {"", "Yes", "True ", " False", "Ture", "1", "0"}) {
        EXPECT_THROW(SaveBoolean(bad, "b"), SaveTextError) << bad;
    }
}

TEST(SaveText, TheErrorNamesThePieceAndItsText) {
    try {
        SaveFields::Exactly("4;x", ';', 2, "party").Int16(1);
        FAIL() << "read a damaged field";
    } catch (const SaveTextError& error) {
        const std::string what = error.what();
        // Fields are numbered from 0 in the message, so field 1 is the "x".
        EXPECT_NE(what.find("party field 1"), std::string::npos) << what;
        EXPECT_NE(what.find("\"x\""), std::string::npos) << what;
    }
}

TEST(SaveText, AListOfTableRecordsNamesEachKnownIdOnce) {
    SavedIds named("goods kind");
    EXPECT_TRUE(named.Take(1, true));
    // Take returns true only for a known ID taken for the first time; an ID marked unknown by the
    // second argument is skipped every time without error.
    EXPECT_FALSE(named.Take(99, false)) << "an ID the tables lack is passed over";
    EXPECT_FALSE(named.Take(99, false)) << "however often";
    // RequireAll(2) throws while fewer than 2 known IDs have been taken.
    EXPECT_THROW(named.RequireAll(2), SaveTextError) << "one of two named";
    EXPECT_TRUE(named.Take(2, true));
    EXPECT_NO_THROW(named.RequireAll(2));
    try {
        // Taking a known ID a second time throws, and the message gives the list's name and the
        // ID.
        named.Take(1, true);
        FAIL() << "took an ID twice";
    } catch (const SaveTextError& error) {
        EXPECT_NE(std::string(error.what()).find("goods kind 1 is named twice"), std::string::npos) << error.what();
    }
}

TEST(SaveText, ANameCannotBreakTheTextItIsWrittenInto) {
    // Each of / : ; , CR and LF becomes ・, so a name cannot add separators or line breaks.
    EXPECT_EQ(SafeSaveName("アル/ス:a;b,c\r\n"), "アル・ス・a・b・c・・");
    EXPECT_EQ(SafeSaveName("普通の名前"), "普通の名前");
}

}  // namespace
}  // namespace ruvo
