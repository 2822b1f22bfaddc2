/*
 * Tests the grid's sorting in two parts. The first covers two free rules: GridSortNumber, which
 * reads a cell as a fixed-point number or refuses it, and CompareGridTexts, which orders texts.
 * The second covers header clicks on a painted grid, which sort by up to two keys, move check
 * marks with their rows and raise SortStart, Sound 4 and SortEnd. Clicks go through the fixture's
 * pump_ onto the header line, and results are read back column by column with Column. Further
 * tests cover EnableSort, Effect, empty grids, multi-select checks and the column and order that
 * Paint takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controls/grid_sort_rules.h"
#include "grid_fixture.h"

namespace ruvo::controls::test {
namespace {

TEST(GridSortRules, NumbersAreWholeTextsKeptToFourDecimals) {
    // A number must fill the whole trimmed text; it is scaled by 10,000 and rounded half to even,
    // so "0.00015" (1.5 units) and "0.00025" (2.5 units) both become 2. Commas are dropped
    // anywhere between digits ("1,2" is 12) but refused at either end. "9e14" scales to 9 × 10^18,
    // which fits in int64_t, while "1e15" would need 10^19 and is refused.
    const std::vector<std::pair<const char*, std::optional<int64_t>>> cases{
        {"9", 90000},
        {" -1,234.5 ", -12345000},
        {"+5", 50000},
        {"5.", 50000},
        {".5", 5000},
        {"1e3", 10000000},
        {"2.5E-1", 2500},
        {"1,2", 120000},
        {"1.00001", 10000},
        {"1.00002", 10000},
        {"0.00015", 2},  // half to even
        {"0.00025", 2},
        {"9e14", 9000000000000000000},
        {"1e15", std::nullopt},  // beyond the fixed point: sorts as text
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"10abc", std::nullopt},
        {",1", std::nullopt},
        {"1,", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {"１２", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GridSortNumber(text), value) << '"' << text << '"';
}

TEST(GridSortRules, TextsCompareByUtf16CodeUnits) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // CompareGridTexts returns -1, 0 or 1. Digits sort before letters and upper case before lower
    // case, as their code units do, and a prefix sorts first. Because UTF-16 units are compared
    // rather than code points, a character outside the Basic Multilingual Plane sorts by its
    // surrogate, which lies below U+FF71.
    for (const Case& c : std::vector<Case>{{"10", "abc", -1},
                                           {"abc", "abd", -1},
                                           {"ab", "abc", -1},
                                           {"abc", "abc", 0},
                                           {"B", "a", -1},
                                           {"", "a", -1},
                                           {"武術", "学術", 1},
                                           {"ｱ", "😀", 1}}) {  // U+FF71 above the surrogate D83D
        EXPECT_EQ(CompareGridTexts(c.a, c.b), c.result) << c.a << " / " << c.b;
        // Swapping the arguments must negate the result.
        EXPECT_EQ(CompareGridTexts(c.b, c.a), -c.result) << c.b << " / " << c.a;
    }
}

class GridSort : public GridTest {
protected:
    ctrGraphicalGridVer2& grid_ = MakeGrid();
    std::vector<std::string> events_;

    // Records the sort events, sounds and single-check changes in the order the grid raises them.
    void Record() {
        grid_.OnSortStart = [&] { events_.emplace_back("SortStart"); };
        grid_.OnSortEnd = [&] { events_.emplace_back("SortEnd"); };
        grid_.OnSound = [&](ControlSoundKind kind) { events_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
        grid_.OnCheckRowChange = [&](int16_t row) { events_.push_back("CheckRowChange " + std::to_string(row)); };
    }
    // A click on the caption of the column whose left edge is at x.
    void ClickHeader(int column_left) { pump_.Move(At(column_left, 0)).Click(At(column_left, 0)).RunScript(); }

    // One column of numbers and texts in a one-column list.
    std::vector<std::string> SortedAlone(const std::vector<std::string>& cells) {
        // The one-column header list is registered once and reused by later calls in the same
        // test.
        if (registry_.GetHeaderCols("single") == 0) registry_.Add2("single", "v", kCellTextLeft, 60, 0, 0, nullptr, nullptr);
        // SetGrid receives the last row index, cells.size() - 1, not a count: three cells give 2.
        grid_.SetGrid(registry_.GetHeaders("single"), 10, static_cast<int16_t>(cells.size() - 1), 0);
        for (size_t r = 0; r < cells.size(); ++r) grid_.SetValue(static_cast<int16_t>(r), 0, cells[r]);
        // Paint(0) sorts by column 0 before the column is read back.
        grid_.Paint(0);
        return Column(grid_, 0);
    }
};

TEST_F(GridSort, NumbersSortAsNumbersAndMixedPairsAsTexts) {
    EXPECT_EQ(SortedAlone({"9", "10", "2"}), (std::vector<std::string>{"2", "9", "10"}));
    // A number-text pair compares as texts, and '1' sorts below 'a'.
    EXPECT_EQ(SortedAlone({"abc", "10"}), (std::vector<std::string>{"10", "abc"}));
    // "1.00002" and "1.00001" both round to 10000 and keep their order. In the last list, 999 and
    // 1,000 compare as numbers, while each number-text pair compares as texts, which puts the
    // digits before B, a and b.
    EXPECT_EQ(SortedAlone({"1.00002", "1.00001", "0"}), (std::vector<std::string>{"0", "1.00002", "1.00001"}));
    EXPECT_EQ(SortedAlone({"b", "B", "a", "1,000", "999"}), (std::vector<std::string>{"999", "1,000", "B", "a", "b"}));
}

// Header clicks over the counts (column 2) and the kinds (column 4): a new key, the same key
// again, a second key, the secondary key, the primary again; row 5 is checked. Every sort is
// compared with a stable sort of the rows as they stood.
TEST_F(GridSort, HeaderClicksSortByTwoKeysAndTheCheckFollowsItsRow) {
    Fill(grid_, 12, 14);
    grid_.Paint();
    pump_.Move(At(30, 6)).Click(At(30, 6)).RunScript();
    ASSERT_EQ(grid_.GetCheckRow(), 5);
    Record();

    struct Step {
        int column_left;
        int primary;
        int secondary;  // -1: one key
        bool descending;
    };
    // After Paint, the first header click sorts by one key in ascending order, and clicking the
    // primary again flips the order. Clicking another column makes it primary, with the old
    // primary as secondary, and keeps the order. Clicking the secondary swaps the two keys.
    const std::vector<Step> steps{
        {105, 2, -1, false}, {105, 2, -1, true}, {266, 4, 2, true}, {105, 2, 4, true}, {105, 2, 4, false},
    };
    for (const Step& step : steps) {
        std::vector<int> rows(12);
        for (int r = 0; r < 12; ++r) rows[static_cast<size_t>(r)] = r;
        const auto cell = [&](int row, int col) { return grid_.GetData(static_cast<int16_t>(row), static_cast<int16_t>(col)); };
        // Counts are zero-padded to three digits so that comparing texts matches comparing
        // numbers; this holds for counts of up to three digits.
        const auto key = [&](int row, int col) -> std::string {
            const std::string text = cell(row, col);
            return col == 2 ? std::string(3 - text.size(), '0') + text : text;
        };
        // A stable sort of the current order, so rows with equal keys keep their present order, as
        // they must in the grid.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            for (int col : {step.primary, step.secondary}) {
                if (col < 0) break;
                if (key(a, col) != key(b, col)) return step.descending ? key(a, col) > key(b, col) : key(a, col) < key(b, col);
            }
            return false;
        });
        std::vector<std::string> expected;
        for (int r : rows) expected.push_back(cell(r, 1));

        events_.clear();
        ClickHeader(step.column_left);
        EXPECT_EQ(Column(grid_, 1), expected) << "after clicking column " << step.primary;
        // The check is expected wherever "row 5" lands.
        const auto checked = static_cast<int16_t>(std::find(expected.begin(), expected.end(), "row 5") - expected.begin());
        EXPECT_EQ(grid_.GetCheckRow(), checked);
        EXPECT_TRUE(grid_.Checked(checked));
        // Each sort raises SortStart, then the sound, then the check's new row, then SortEnd.
        EXPECT_EQ(events_, (std::vector<std::string>{"SortStart", "Sound 4", "CheckRowChange " + std::to_string(checked),
                                                     "SortEnd"}));
    }
    // Rows carry their bar values: "row 3" keeps its bar of 30 (29 of 99 pixels).
    const std::vector<std::string> names = Column(grid_, 1);
    const int line = static_cast<int>(std::find(names.begin(), names.end(), "row 3") - names.begin()) + 1;
    const Surface& disp = grid_.hWnd().Picture();
    const Pixel bar = Tinted(Tinted(kBackground, 0, 75), static_cast<uint32_t>(clsColor().ColorAsLong(128)), 50);
    // Column 2's bar starts at x 166, so 166 + 28 is its last pixel and 166 + 29 lies past it; y
    // is two pixels into the 21-pixel line.
    EXPECT_EQ(disp.Get(166 + 28, line * 21 + 2), bar);
    EXPECT_NE(disp.Get(166 + 29, line * 21 + 2), bar);
}

TEST_F(GridSort, ThreeColumnsKeepOnlyTheLastTwoKeys) {
    Fill(grid_, 12, 14);
    grid_.Paint();
    ClickHeader(266);  // kinds
    ClickHeader(25);   // names
    ClickHeader(105);  // counts, then names; the kinds are forgotten
    std::vector<std::string> counts = Column(grid_, 2);
    std::vector<std::string> names = Column(grid_, 1);
    // Counts must ascend, and where they are equal the names must ascend; the kinds play no part.
    for (size_t r = 1; r < counts.size(); ++r) {
        ASSERT_LE(std::stoi(counts[r - 1]), std::stoi(counts[r]));
        if (counts[r - 1] == counts[r]) {
            EXPECT_LT(names[r - 1], names[r]);
        }
    }
}

TEST_F(GridSort, MultipleChecksTravelWithTheirRowsWithoutCheckRowChange) {
    grid_.MultiSelect(true);
    // Rows 1 and 4 start checked.
    Fill(grid_, 12, 14, {1, 4});
    grid_.Paint();
    Record();
    ClickHeader(105);
    // With several checks allowed, a sort raises no CheckRowChange.
    EXPECT_EQ(events_, (std::vector<std::string>{"SortStart", "Sound 4", "SortEnd"}));
    // Rows() is the last row index, hence <=.
    for (int r = 0; r <= grid_.Rows(); ++r) {
        const std::string name = grid_.GetData(static_cast<int16_t>(r), 1);
        EXPECT_EQ(grid_.Checked(static_cast<int16_t>(r)), name == "row 1" || name == "row 4") << name;
    }
    // GetCheckRow stays -1 in multi-select.
    EXPECT_EQ(grid_.GetCheckRow(), -1);
}

TEST_F(GridSort, SortingOffOrADataLineClickSortsNothing) {
    Fill(grid_, 12, 14);
    grid_.EnableSort(false);
    grid_.Paint();
    Record();
    const std::vector<std::string> before = Column(grid_, 1);
    ClickHeader(105);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Column(grid_, 1), before);
    grid_.EnableSort(true);
    // With sorting on again, a click on a data line below the counts caption still sorts nothing.
    pump_.Move(At(105, 3)).Click(At(105, 3)).RunScript();
    EXPECT_EQ(Column(grid_, 1), before);
}

TEST_F(GridSort, AnEmptyGridOrOneRowStillRaisesTheSortEvents) {
    // Zero or one row leaves nothing to reorder, yet the events still fire.
    for (int rows : {0, 1}) {
        Fill(grid_, rows, 8);
        grid_.Paint();
        Record();
        events_.clear();
        ClickHeader(105);
        EXPECT_EQ(events_, (std::vector<std::string>{"SortStart", "Sound 4", "SortEnd"})) << rows << " rows";
        // With Effect off, the click raises only the two sort events and no Sound 4.
        grid_.Effect(false);
        events_.clear();
        ClickHeader(25);
        EXPECT_EQ(events_, (std::vector<std::string>{"SortStart", "SortEnd"})) << rows << " rows";
        grid_.Effect(true);
    }
}

TEST_F(GridSort, PaintSortsByTheColumnItNamesAndStartsAtTheTop) {
    Fill(grid_, 12, 14);
    const std::vector<std::string> unsorted = Column(grid_, 1);
    grid_.Paint(7);  // beyond the cells: no sort
    EXPECT_EQ(Column(grid_, 1), unsorted);
    // A negative column sorts nothing either.
    grid_.Paint(-1);
    EXPECT_EQ(Column(grid_, 1), unsorted);
    // Paint(2, 1) sorts by counts in descending order, so the column read backwards is ascending.
    grid_.Paint(2, 1);
    std::vector<std::string> counts = Column(grid_, 2);
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    // After a Paint the first header click sorts ascending by one key.
    grid_.Paint();
    ClickHeader(105);
    counts = Column(grid_, 2);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_EQ(grid_.Pointer().TopRow, 0);
}

}  // namespace
}  // namespace ruvo::controls::test
