// The column table of the list grids, read back through the registry as the grids read it.

#include "dialogs/list_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/errors.h"

namespace ruvo {
namespace {

using controls::clsGGVer2Header;
using controls::clsGGVer2Headers;

// The fixture stores two blank 10 x 20 pictures under the check names before building, because
// BuildListColumns looks them up (without them it throws KeyNotFound, as the last test shows).
class ListColumns : public ::testing::Test {
protected:
    ListColumns() {
        images_.AddImage("チェック", std::make_unique<platform::Surface>(10, 20), 10, 20);
        images_.AddImage("チェックmask", std::make_unique<platform::Surface>(10, 20), 10, 20);
        BuildListColumns(headers_, images_);
    }

    // The list's columns in index order, with their indexes checked to run 1..N without gaps.
    std::vector<const clsGGVer2Header*> Columns(const std::string& list) const {
        // Each list's columns are keyed "header1" to "headerN", with N from GetHeaderCols; a
        // missing key fails inside Item.
        const auto collection = headers_.GetHeaders(list);
        std::vector<const clsGGVer2Header*> columns;
        for (int16_t i = 1; i <= headers_.GetHeaderCols(list); ++i) {
            const auto& column = collection.Item("header" + std::to_string(i));
            // The stored index must match the number in its key, so the returned order is the
            // registry's own order.
            EXPECT_EQ(column->Index(), i) << list;
            columns.push_back(column.get());
        }
        return columns;
    }

    clsMngImage images_;
    clsGGVer2Headers headers_;
};

// All twenty-five list names the start-up registers; the count test below sums their columns.
constexpr const char* kLists[] = {"Start", "人物一覧", "アイテム一覧", "倉庫一覧", "建物一覧", "投入", "売却",
                                  "納品", "贈物アイテム", "贈物人物", "建物選択", "建設", "捜索", "登用", "登用対象",
                                  "探索", "解雇", "建設人物", "自動", "編成", "提言", "報告", "セーブ", "Bonus",
                                  "建設可能"};

// For every list: it has columns, each carries the list's name and an empty field name, a check
// column comes only first with no caption and the check pictures, and a hidden column comes only
// last and is named ID.
TEST_F(ListColumns, TwentyFiveListsHoldTheTwoHundredTwentyFiveColumns) {
    int total = 0;
    for (const char* list : kLists) {
        const auto columns = Columns(list);
        ASSERT_FALSE(columns.empty()) << list;
        total += static_cast<int>(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            const clsGGVer2Header& column = *columns[i];
            EXPECT_EQ(column.GGName(), list);
            EXPECT_EQ(column.FieldName(), "");
            if (column.TextAlign() == controls::kCellCheck) {
                EXPECT_EQ(i, 0u) << list << ": a check column comes first";
                EXPECT_EQ(column.Name(), "");
                // Pointers are compared, so the column refers to the store's picture itself and
                // its 10 x 20 size.
                EXPECT_EQ(column.ImageHDC(), &images_.GetImageHDC("チェック")) << list;
                EXPECT_EQ(column.ImageMaskHDC(), &images_.GetImageHDC("チェックmask")) << list;
                EXPECT_EQ(column.MinorImageWidth(), 10);
                EXPECT_EQ(column.MaxorImageHeight(), 20);
            } else {
                EXPECT_EQ(column.ImageHDC(), nullptr);
                EXPECT_EQ(column.MinorImageWidth(), 0);
                // Columns without a picture get image width 0 and height 100.
                EXPECT_EQ(column.MaxorImageHeight(), 100) << list << " " << column.Name();
            }
            if (column.TextAlign() == controls::kCellHidden) {
                EXPECT_EQ(i, columns.size() - 1) << list << ": the hidden ID comes last";
                EXPECT_EQ(column.Name(), "ID");
            }
        }
    }
    EXPECT_EQ(total, 225);
    // The sum over kLists equals the registry's whole count, so every registered column belongs to
    // one of these lists.
    EXPECT_EQ(headers_.Count(), 225);
}

// One list's expected columns in order, compared field by field with the registry.
struct ListCase {
    const char* list;
    // Per column: the caption, the kind and the width.
    std::vector<std::tuple<std::string, int32_t, int16_t>> columns;
};

TEST_F(ListColumns, ListsAsTheirScreensShowThem) {
    using controls::kCellBar;
    using controls::kCellCheck;
    using controls::kCellHidden;
    using controls::kCellTextCentre;
    using controls::kCellTextLeft;
    using controls::kCellTextRight;
    // A sample of lists whose columns the test checks in full, in order.
    const ListCase cases[] = {
        {"Bonus", {{"", kCellCheck, 25}, {"能力", kCellTextCentre, 75}, {"説明", kCellTextLeft, 200}}},
        {"提言", {{"", kCellCheck, 25}, {"提言", kCellTextCentre, 200}, {"消費貢献pt", kCellTextRight, 80}, {"ID", kCellHidden, 10}}},
        {"報告", {{"", kCellCheck, 25}, {"種類", kCellTextCentre, 260}}},
        {"建物一覧",
         {{"建物", kCellTextCentre, 100}, {"レベル", kCellBar, 60}, {"投資", kCellTextCentre, 50},
          {"生産物", kCellTextCentre, 100}, {"経費", kCellTextRight, 60}, {"状態", kCellTextCentre, 150}}},
        // Only registered: nine columns and no ID.
        {"探索",
         {{"", kCellCheck, 25}, {"名前", kCellTextCentre, 120}, {"出身", kCellTextCentre, 60}, {"年齢", kCellTextRight, 40},
          {"体力", kCellBar, 50}, {"武力", kCellBar, 50}, {"統率", kCellBar, 50}, {"論理", kCellBar, 50},
          {"退却", kCellTextCentre, 40}}},
        // No check column, yet an ID for the hover tips.
        {"建設可能",
         {{"建物名", kCellTextCentre, 100}, {"経費", kCellTextRight, 60}, {"成長", kCellTextRight, 50},
          {"利益", kCellTextRight, 60}, {"貢献", kCellTextRight, 50}, {"文化", kCellTextRight, 50},
          {"街", kCellTextCentre, 50}, {"建設費", kCellTextRight, 80}, {"ID", kCellHidden, 20}}},
    };
    for (const ListCase& c : cases) {
        const auto columns = Columns(c.list);
        ASSERT_EQ(columns.size(), c.columns.size()) << c.list;
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto& [caption, kind, width] = c.columns[i];
            EXPECT_EQ(columns[i]->Name(), caption) << c.list << " " << i;
            EXPECT_EQ(columns[i]->TextAlign(), kind) << c.list << " " << i;
            EXPECT_EQ(columns[i]->Width(), width) << c.list << " " << i;
        }
    }
}

TEST_F(ListColumns, EachPersonListPutsItsCommandsStatusFirst) {
    // Joins the captions of the bar columns in order, each followed by a space, so the order of
    // the status bars can be compared as one string.
    const auto statuses = [&](const std::string& list) {
        std::string order;
        for (const auto* column : Columns(list)) {
            if (column->TextAlign() == controls::kCellBar) order += column->Name() + " ";
        }
        return order;
    };
    EXPECT_EQ(statuses("人物一覧"), "体力 統率 武力 論理 魅力 ");
    EXPECT_EQ(statuses("捜索"), "論理 体力 統率 武力 魅力 ");
    EXPECT_EQ(statuses("登用"), "魅力 体力 統率 武力 論理 ");
    EXPECT_EQ(statuses("建設人物"), "武力 体力 統率 論理 魅力 ");
    // GetGraphicType takes the 1-based column index, so 5 names the column Columns(...)[4]
    // returns, whose width is 45 here and 50 in 編成.
    EXPECT_TRUE(headers_.GetGraphicType("人物一覧", 5));
    EXPECT_EQ(Columns("人物一覧")[4]->Width(), 45);
    EXPECT_EQ(Columns("編成")[4]->Width(), 50);
}

// Without the check pictures the build throws KeyNotFound before registering any column.
TEST(ListColumnsWithoutPictures, AMissingCheckPictureIsAnError) {
    clsMngImage images;
    clsGGVer2Headers headers;
    EXPECT_THROW(BuildListColumns(headers, images), KeyNotFound);
    EXPECT_EQ(headers.Count(), 0);
}

}  // namespace
}  // namespace ruvo
