/*
 * Tests the column registry, which keeps the column records of every named list in one store,
 * numbers them across the whole store and within each list, and hands out per-list collections
 * keyed "header" plus the index. The fixture lends check-strip and icon surfaces whose addresses
 * the records keep. SetCheckImage must be called before any check column that should take the
 * strip. The tests cover numbering, exact name matching, the check-strip fallback, gaps and
 * duplicate indexes, which kinds count as graphic, unvalidated storage and the limit of the
 * int16_t count.
 */
#include "controls/grid_headers.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::controls {
namespace {

using platform::Surface;

// The registry as the column table leaves it: the check strip first, then lists by Add and Add2.
class GridRegistry : public ::testing::Test {
protected:
    // The surfaces are only pointed at: the tests compare the pointers the records keep, never
    // their pixels.
    Surface check_{10, 20};
    Surface check_mask_{10, 20};
    Surface icons_{16, 64};
    Surface icons_mask_{16, 64};
    clsGGVer2Headers registry_;

    // Renders each entry as key=name in collection order, so one vector comparison checks both the
    // keys handed out and which record sits under each key.
    static std::vector<std::string> Names(const GGVer2HeaderCollection& headers) {
        std::vector<std::string> names;
        for (size_t i = 0; i < headers.Count(); ++i) names.push_back(headers.KeyAt(i) + "=" + headers.At(i)->Name());
        return names;
    }
};

TEST_F(GridRegistry, NumbersEveryColumnOverTheWholeRegistryAndEachListFromOne) {
    registry_.SetCheckImage(&check_, &check_mask_, 10, 20);
    registry_.Add("報告", "", kCellCheck, 1, 25, "", 10, 20, &check_, &check_mask_);
    // Add2 takes no index: the record gets the list's next number, so "種類" becomes 2, and "ID",
    // though added after a column of another list, becomes 3.
    registry_.Add2("報告", "種類", kCellTextLeft, 120, 0, 0, nullptr, nullptr);
    registry_.Add2("Start", "出自", kCellTextCentre, 90, 0, 0, nullptr, nullptr);
    registry_.Add2("報告", "ID", kCellHidden, 0, 0, 0, nullptr, nullptr);

    // Count spans all lists: three records of 報告 plus one of Start.
    EXPECT_EQ(registry_.Count(), 4);
    EXPECT_EQ(registry_.GetHeaderCols("報告"), 3);
    EXPECT_EQ(registry_.GetHeaderCols("Start"), 1);
    const GGVer2HeaderCollection report = registry_.GetHeaders("報告");
    // The check column was registered with an empty name, so its entry reads "header1=".
    EXPECT_EQ(Names(report), (std::vector<std::string>{"header1=", "header2=種類", "header3=ID"}));
    const clsGGVer2Header& kind = *report.Item("header2");
    EXPECT_EQ(kind.GGName(), "報告");
    EXPECT_EQ(kind.Index(), 2);
    EXPECT_EQ(kind.Width(), 120);
    // Add2 takes no field name, so it stays empty.
    EXPECT_EQ(kind.FieldName(), "");
    // Registering later under the same name goes on with the list's numbering.
    registry_.Add2("報告", "週", kCellTextRight, 40, 0, 0, nullptr, nullptr);
    EXPECT_EQ(registry_.GetHeaders("報告").Item("header4")->Name(), "週");
    // The collections share the registry's records.
    EXPECT_EQ(registry_.GetHeaders("報告").Item("header2").get(), report.Item("header2").get());
}

TEST_F(GridRegistry, ListNamesCompareExactly) {
    registry_.Add2("Start", "出自", kCellTextLeft, 90, 0, 0, nullptr, nullptr);
    // "start" differs from "Start" only in case and still finds nothing.
    EXPECT_EQ(registry_.GetHeaderCols("start"), 0);
    EXPECT_EQ(registry_.GetHeaderCols("セーブ"), 0);
    // An unknown list yields an empty collection and a false graphic type, not an error.
    EXPECT_TRUE(registry_.GetHeaders("セーブ").Empty());
    EXPECT_FALSE(registry_.GetGraphicType("セーブ", 1));
}

TEST_F(GridRegistry, ACheckColumnWithoutAPictureTakesTheCheckStrip) {
    // The strip is taken at registration time, so this column keeps no picture even after
    // SetCheckImage is called.
    registry_.Add2("early", "", kCellCheck, 25, 3, 4, nullptr, nullptr);  // before SetCheckImage: none
    registry_.SetCheckImage(&check_, &check_mask_, 10, 20);
    // The strip replaces the requested 3 x 4 with its own 10 x 20.
    registry_.Add2("list", "", kCellCheck, 25, 3, 4, nullptr, nullptr);
    // A check column that brings its own picture keeps that picture and its own 16 x 32.
    registry_.Add2("list", "絵", kCellCheck, 25, 16, 32, &icons_, &icons_mask_);
    registry_.Add2("list", "絵2", kCellImage, 25, 16, 16, nullptr, nullptr);

    const clsGGVer2Header& early = *registry_.GetHeaders("early").Item("header1");
    EXPECT_EQ(early.ImageHDC(), nullptr);
    const GGVer2HeaderCollection list = registry_.GetHeaders("list");
    const clsGGVer2Header& taken = *list.Item("header1");
    EXPECT_EQ(taken.ImageHDC(), &check_);
    EXPECT_EQ(taken.ImageMaskHDC(), &check_mask_);
    EXPECT_EQ(taken.MinorImageWidth(), 10);
    EXPECT_EQ(taken.MaxorImageHeight(), 20);
    const clsGGVer2Header& own = *list.Item("header2");
    EXPECT_EQ(own.ImageHDC(), &icons_);
    EXPECT_EQ(own.MinorImageWidth(), 16);
    EXPECT_EQ(own.MaxorImageHeight(), 32);
    EXPECT_EQ(list.Item("header3")->ImageHDC(), nullptr);  // only check columns take the strip
}

TEST_F(GridRegistry, GapsAndDuplicateIndexesLeaveKeysOut) {
    // Add stores the index it is given. With no record at index 3, the bar at index 4 gets no key.
    registry_.Add("gap", "a", kCellTextLeft, 1, 10, "", 0, 0, nullptr, nullptr);
    registry_.Add("gap", "b", kCellTextLeft, 2, 10, "", 0, 0, nullptr, nullptr);
    registry_.Add("gap", "d", kCellBar, 4, 10, "", 0, 100, nullptr, nullptr);
    EXPECT_EQ(Names(registry_.GetHeaders("gap")), (std::vector<std::string>{"header1=a", "header2=b"}));

    registry_.Add("dup", "first", kCellTextLeft, 1, 10, "", 0, 0, nullptr, nullptr);
    // A second record at index 1 still counts in GetHeaderCols (3), but only the first gets
    // header1.
    registry_.Add("dup", "second", kCellBar, 1, 10, "", 0, 100, nullptr, nullptr);
    registry_.Add("dup", "two", kCellBar, 2, 10, "", 0, 100, nullptr, nullptr);
    EXPECT_EQ(registry_.GetHeaderCols("dup"), 3);
    EXPECT_EQ(Names(registry_.GetHeaders("dup")), (std::vector<std::string>{"header1=first", "header2=two"}));
    EXPECT_FALSE(registry_.GetGraphicType("dup", 1));  // the first registered decides
    EXPECT_TRUE(registry_.GetGraphicType("dup", 2));
}

TEST_F(GridRegistry, OnlyABarColumnIsGraphic) {
    // Kinds 0..6 registered by Add2 take indexes 1..7, so index - 1 recovers the kind.
    for (int32_t kind = 0; kind <= 6; ++kind) {
        registry_.Add2("kinds", std::to_string(kind), kind, 20, 0, 100, nullptr, nullptr);
    }
    for (int16_t index = 1; index <= 7; ++index) {
        EXPECT_EQ(registry_.GetGraphicType("kinds", index), index - 1 == kCellBar) << "kind " << index - 1;
    }
    // Indexes 0 and 8 lie outside the seven-column list and report false.
    EXPECT_FALSE(registry_.GetGraphicType("kinds", 0));
    EXPECT_FALSE(registry_.GetGraphicType("kinds", 8));
}

TEST_F(GridRegistry, ValuesAreStoredUnchecked) {
    // A text align of 9, a negative width and negative image sizes come back exactly as given.
    registry_.Add("odd", "x", 9, 1, -5, "field", -1, -2, nullptr, nullptr);
    const clsGGVer2Header& odd = *registry_.GetHeaders("odd").Item("header1");
    EXPECT_EQ(odd.TextAlign(), 9);
    EXPECT_EQ(odd.Width(), -5);
    EXPECT_EQ(odd.FieldName(), "field");
    EXPECT_EQ(odd.MinorImageWidth(), -1);
    EXPECT_EQ(odd.MaxorImageHeight(), -2);
}

TEST_F(GridRegistry, The32768thColumnOverflowsTheCount) {
    // 32767 records fill the int16_t count. The next Add throws std::overflow_error and leaves
    // Count unchanged.
    for (int i = 0; i < std::numeric_limits<int16_t>::max(); ++i) {
        registry_.Add("big", "", kCellTextLeft, 1, 1, "", 0, 0, nullptr, nullptr);
    }
    EXPECT_EQ(registry_.Count(), 32767);
    EXPECT_THROW(registry_.Add("big", "", kCellTextLeft, 1, 1, "", 0, 0, nullptr, nullptr), std::overflow_error);
    EXPECT_EQ(registry_.Count(), 32767);
}

}  // namespace
}  // namespace ruvo::controls
