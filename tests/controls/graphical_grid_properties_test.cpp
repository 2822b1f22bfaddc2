/*
 * Checks the grid's stored properties: how the setters clamp, which setters notify the host
 * through OnPropertyChanged, the Font rules, and saving and loading through a PropertyBag.
 * GridProperties places a 10 × 10 grid on the fixture's host with PlaceControl. No test paints it;
 * each one only sets and reads values. The bag tests cover the written key order, the defaults for
 * missing keys, which loaded keys bypass clamping, and a write–read–write round trip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid_fixture.h"

namespace ruvo::controls::test {
namespace {

using Grid = ctrGraphicalGridVer2;

class GridProperties : public GridTest {
protected:
    // The grid is registered on host_ under the name "grid"; its size plays no part in these
    // tests.
    Grid& grid_ = PlaceControl<Grid>(host_, services_, "grid", Rect{kLeft, kTop, 10, 10});
};

TEST_F(GridProperties, SettersClampAsTheTableSays) {
    struct Case {
        const char* property;
        // Each case carries its own setter and getter so that one loop covers every property; the
        // setters cast to int16_t.
        std::function<void(Grid&, int)> set;
        std::function<int(const Grid&)> get;
        int given;
        int stored;
    };
    const auto row_height = [](Grid& g, int v) { g.RowHeight(static_cast<int16_t>(v)); };
    const auto font_size = [](Grid& g, int v) { g.GridFontSize(static_cast<int16_t>(v)); };
    const auto header_size = [](Grid& g, int v) { g.HeaderFontSize(static_cast<int16_t>(v)); };
    const auto semi = [](Grid& g, int v) { g.SemiTransAP(static_cast<int16_t>(v)); };
    const auto graphical = [](Grid& g, int v) { g.GraphicalCellAP(static_cast<int16_t>(v)); };
    const auto chenge = [](Grid& g, int v) { g.ScrollChenge(static_cast<int16_t>(v)); };
    const auto frame = [](Grid& g, int v) { g.FrameWidth(static_cast<int16_t>(v)); };
    const auto scroll_frame = [](Grid& g, int v) { g.ScrollFrameWidth(static_cast<int16_t>(v)); };
    // By property: RowHeight has a floor of 10 and both font sizes a floor of 9. The two AP values
    // stay within 0 to 100, ScrollChenge below 1 becomes 1, and both frame widths have a floor of
    // 0. The cases run in order on one grid, so each read reflects only its own set.
    const std::vector<Case> cases{
        {"RowHeight", row_height, [](const Grid& g) { return g.RowHeight(); }, 5, 10},
        {"RowHeight", row_height, [](const Grid& g) { return g.RowHeight(); }, 10, 10},
        {"RowHeight", row_height, [](const Grid& g) { return g.RowHeight(); }, 33, 33},
        {"GridFontSize", font_size, [](const Grid& g) { return g.GridFontSize(); }, 6, 9},
        {"GridFontSize", font_size, [](const Grid& g) { return g.GridFontSize(); }, 12, 12},
        {"HeaderFontSize", header_size, [](const Grid& g) { return g.HeaderFontSize(); }, 8, 9},
        {"SemiTransAP", semi, [](const Grid& g) { return g.SemiTransAP(); }, -3, 0},
        {"SemiTransAP", semi, [](const Grid& g) { return g.SemiTransAP(); }, 250, 100},
        {"SemiTransAP", semi, [](const Grid& g) { return g.SemiTransAP(); }, 40, 40},
        {"GraphicalCellAP", graphical, [](const Grid& g) { return g.GraphicalCellAP(); }, -1, 0},
        {"GraphicalCellAP", graphical, [](const Grid& g) { return g.GraphicalCellAP(); }, 101, 100},
        {"ScrollChenge", chenge, [](const Grid& g) { return g.ScrollChenge(); }, 0, 1},
        {"ScrollChenge", chenge, [](const Grid& g) { return g.ScrollChenge(); }, -4, 1},
        {"FrameWidth", frame, [](const Grid& g) { return g.FrameWidth(); }, -1, 0},
        {"FrameWidth", frame, [](const Grid& g) { return g.FrameWidth(); }, 2, 2},
        {"ScrollFrameWidth", scroll_frame, [](const Grid& g) { return g.ScrollFrameWidth(); }, -2, 0},
    };
    for (const Case& c : cases) {
        c.set(grid_, c.given);
        EXPECT_EQ(c.get(grid_), c.stored) << c.property << " set to " << c.given;
    }
}

TEST_F(GridProperties, OnlyTheFrameSettersTellTheHost) {
    std::vector<std::string> changed;
    grid_.OnPropertyChanged = [&](std::string_view name) { changed.emplace_back(name); };
    // Eight setters run, but only the three frame setters checked below raise OnPropertyChanged,
    // each with its own property name; the scroll-frame setters stay silent.
    grid_.FrameWidth(2);
    grid_.FrameForeColor(5);
    grid_.FrameBackColor(6);
    grid_.RowHeight(22);
    grid_.ScrollFrameWidth(1);
    grid_.ScrollFrameColor(7);
    grid_.SemiTransAP(40);
    grid_.GridFontSize(12);
    EXPECT_EQ(changed, (std::vector<std::string>{"FrameWidth", "FrameForeColor", "FrameBackColor"}));
}

TEST_F(GridProperties, FontReadsBackTheHostsFontAndRefusesLongFaceNames) {
    clsFont bold = StandardAmbientFont();
    bold.Bold(true);
    // The getter returns the host's font: the bold set here reads back as not bold, under the
    // host's face name.
    grid_.Font(bold);
    EXPECT_FALSE(grid_.Font().Bold());  // the host's font, not the one set
    EXPECT_EQ(grid_.Font().Name(), "MS UI Gothic");

    clsFont longest;
    // Face names are checked by length: 31 characters are accepted and 32 throw GridError.
    longest.Name(std::string(31, 'a'));
    EXPECT_NO_THROW(grid_.Font(longest));
    longest.Name(std::string(32, 'a'));  // no room for the terminating zero
    EXPECT_THROW(grid_.Font(longest), GridError);
    longest.Name("ＭＳ Ｐゴシック");  // 14 bytes in the system's code page
    EXPECT_NO_THROW(grid_.Font(longest));
}

TEST_F(GridProperties, WritesEveryKeyInItsOrder) {
    // InitProperties first, so the bag receives a new grid's values.
    grid_.InitProperties();
    PropertyBag bag;
    grid_.WriteProperties(bag);
    // 24 keys in this fixed order, Font first and SortFLG last.
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{
                              "Font", "FontSize", "HeaderFontSize", "RowHeight", "SemiTransAP", "MultiSelect",
                              "FrameWidth", "HeaderVisible", "SemiTransColor", "FrameForeColor", "FrameBackColor",
                              "FontColor", "HeaderFontColor", "ScrollBarColor", "ScrollFrameColor", "GraphicColor",
                              "MaskColor", "ScrollChenge", "ScrollWidth", "ScrollingType", "ScrollFrameWidth",
                              "GraphicalAP", "Effect", "SortFLG"}));
    EXPECT_EQ(bag.ReadText("Font", ""), "MS UI Gothic");
    EXPECT_EQ(bag.ReadInt32("GraphicColor", 0), 128);  // a new grid starts Seagreen
}

TEST_F(GridProperties, AMissingKeyReadsAsItsDefaultAndStoredValuesSkipTheClamps) {
    PropertyBag empty;
    // With no keys present, each property takes its loading default, which need not match
    // InitProperties: GraphicColor loads as 6, while a new grid gets 128.
    grid_.ReadProperties(empty);
    EXPECT_EQ(grid_.SemiTransAP(), 75);
    EXPECT_EQ(grid_.GridCellGraphicColor(), 6);  // Green when the layout lacks it
    EXPECT_EQ(grid_.RowHeight(), 20);
    EXPECT_TRUE(grid_.headerVisible());
    EXPECT_TRUE(grid_.EnableSort());
    EXPECT_TRUE(grid_.Effect());
    EXPECT_FALSE(grid_.MultiSelect());
    EXPECT_EQ(grid_.ScrollChenge(), 3);

    PropertyBag stored;
    stored.WriteProperty("RowHeight", int16_t{5});
    stored.WriteProperty("SemiTransAP", int16_t{250});
    stored.WriteProperty("GraphicalAP", int16_t{250});   // through its setter
    stored.WriteProperty("FontSize", int16_t{6});         // through its setter
    stored.WriteProperty("ScrollChenge", int16_t{0});
    // RowHeight 5, SemiTransAP 250 and ScrollChenge 0 are stored as loaded, past the setters'
    // limits. GraphicalAP and FontSize pass through their setters and come back as 100 and 9.
    grid_.ReadProperties(stored);
    EXPECT_EQ(grid_.RowHeight(), 5);
    EXPECT_EQ(grid_.SemiTransAP(), 250);
    EXPECT_EQ(grid_.GraphicalCellAP(), 100);
    EXPECT_EQ(grid_.GridFontSize(), 9);
    EXPECT_EQ(grid_.ScrollChenge(), 0);

    // InitProperties afterwards resets GraphicColor to the new-grid value.
    grid_.InitProperties();
    EXPECT_EQ(grid_.GridCellGraphicColor(), 128);
}

TEST_F(GridProperties, AWrittenLayoutReadsBackTheSame) {
    grid_.InitProperties();
    clsFont bold = StandardAmbientFont();
    bold.Bold(true);
    grid_.Font(bold);
    grid_.GridFontSize(12);
    grid_.MultiSelect(true);
    grid_.ScrollChenge(1);
    grid_.Scrolling(1);
    grid_.EnableSort(false);
    PropertyBag first;
    grid_.WriteProperties(first);
    // The Font entry holds the face name followed by ";Bold" for the bold style set above.
    EXPECT_EQ(first.ReadText("Font", ""), "MS UI Gothic;Bold");

    // A second grid, placed under its own name, loads the first bag; writing it out again must
    // give the same entries.
    auto& copy = PlaceControl<Grid>(host_, services_, "copy", Rect{0, 0, 10, 10});
    copy.ReadProperties(first);
    PropertyBag second;
    copy.WriteProperties(second);
    EXPECT_EQ(second.Entries(), first.Entries());
}

}  // namespace
}  // namespace ruvo::controls::test
