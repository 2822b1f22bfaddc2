#include "controls/icon_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

// Sheets of 3 x 2 images of 20 x 10 pixels. Each image is a filled shape with a one-pixel
// transparent rim: its own colour in the image sheet, green in the hover sheet.
constexpr int kImageWidth = 20, kImageHeight = 10;
constexpr Pixel kHoverColor = 0x00CC00;
Pixel ImageColor(int row, int col) { return 0x110000u * static_cast<Pixel>(1 + row * 3 + col) + 0x33; }

class IconStrip : public ControlTest {
protected:
    // Cells of 24 x 14 with 3 pixels between them, 4 to a row, at (100, 200) of the host.
    IconStrip()
        : base_(3 * kImageWidth, 2 * kImageHeight, platform::kBlackPixel),
          mask_(3 * kImageWidth, 2 * kImageHeight, platform::kWhitePixel),
          move_(3 * kImageWidth, 2 * kImageHeight, platform::kBlackPixel) {
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 3; ++col) {
                const Rect shape{col * kImageWidth + 1, row * kImageHeight + 1, kImageWidth - 2, kImageHeight - 2};
                base_.Fill(shape, ImageColor(row, col));
                mask_.Fill(shape, platform::kBlackPixel);
                move_.Fill(shape, kHoverColor);
            }
        }
        strip_.SetMove(100, 200);
        strip_.SetImage(base_, mask_, move_, kImageWidth, kImageHeight);
        strip_.SetDisp(host_.Picture(), 100, 200, 4, 24, 14);
        strip_.Padding(3);
        strip_.OnMouseMove = [this](int16_t index, const std::string& keyword) {
            log_.push_back("MouseMove " + std::to_string(index) + " " + keyword);
        };
        strip_.OnClick = [this](int16_t index, const std::string& keyword) {
            log_.push_back("Click " + std::to_string(index) + " " + keyword);
        };
        strip_.OnRightClick = [this](int16_t index, const std::string& keyword) {
            log_.push_back("RightClick " + std::to_string(index) + " " + keyword);
        };
        strip_.OnMouseLeave = [this] { log_.push_back("MouseLeave"); };
        strip_.OnSound = [this](ControlSoundKind kind) { log_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    }
    void AddCells(int count) {
        static const char* const kWords[] = {"探索", "建設", "解体", "交易", "研究", "休息"};
        for (int i = 0; i < count; ++i) strip_.SetKeyword(static_cast<int16_t>(i), kWords[i], static_cast<int16_t>(i / 3), static_cast<int16_t>(i % 3));
    }
    // The middle of the image of the cell at (row, col) of the strip, in the strip's pixels.
    static Point ImageMiddle(int row, int col) { return {col * 27 + 2 + 10, row * 17 + 2 + 5}; }
    Pixel Shown(Point at) const { return strip_.hWnd().Picture().Get(at.x, at.y); }
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    Surface base_;
    Surface mask_;
    Surface move_;
    ctrGraphicalImage& strip_ = PlaceControl<ctrGraphicalImage>(host_, services_, "menu", Rect{0, 0, 10, 10});
    std::vector<std::string> log_;
};

TEST_F(IconStrip, StripSizes) {
    struct Case {
        int cells;
        int16_t per_row;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {5, 4, 4 * 24 + 3 * 3, 2 * 14 + 3},  // two rows, four columns
        {4, 4, 4 * 24 + 3 * 3, 14},
        {3, 4, 3 * 24 + 2 * 3, 14},          // one row of three
        {6, 2, 2 * 24 + 3, 3 * 14 + 2 * 3},
        {0, 4, 0, 0},                        // an empty strip, padding or not
        {3, 0, 0, 0},                        // no cells to a row: nothing to lay out
    };
    for (const Case& c : cases) {
        strip_.Clear();
        AddCells(c.cells);
        strip_.SetDisp(host_.Picture(), 100, 200, c.per_row, 24, 14);
        strip_.Paint();
        EXPECT_EQ(strip_.Bounds(), (Rect{100, 200, c.width, c.height})) << c.cells << " / " << c.per_row;
        EXPECT_EQ(strip_.hWnd().Bounds(), (Rect{0, 0, c.width, c.height}));
    }
}

TEST_F(IconStrip, CellsAreDrawnByIndexThroughTheirMask) {
    AddCells(5);
    strip_.Paint();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(ImageMiddle(i / 4, i % 4)), ImageColor(i / 3, i % 3)) << i;
    // The image's rim and the cell's margin show the background, untinted.
    EXPECT_EQ(Shown({2, 2}), kBackground);
    EXPECT_EQ(Shown({0, 0}), kBackground);
    EXPECT_EQ(Shown({3, 3}), ImageColor(0, 0));
}

TEST_F(IconStrip, AMissingIndexIsNotDrawnAndLaterIndexesNever) {
    strip_.SetDisp(host_.Picture(), 100, 200, 3, 24, 14);
    strip_.SetKeyword(0, "a", 0, 0);
    strip_.SetKeyword(1, "b", 0, 1);
    strip_.SetKeyword(5, "c", 1, 2);
    strip_.Paint();
    EXPECT_EQ(strip_.Bounds().w, 3 * 24 + 2 * 3);
    EXPECT_EQ(Shown(ImageMiddle(0, 0)), ImageColor(0, 0));
    EXPECT_EQ(Shown(ImageMiddle(0, 1)), ImageColor(0, 1));
    EXPECT_EQ(Shown(ImageMiddle(0, 2)), kBackground);
    // The third position has no cell: hovering it sounds but names nothing.
    pump_.Move({100 + ImageMiddle(0, 2).x, 200 + ImageMiddle(0, 2).y}).Click({100 + ImageMiddle(0, 2).x, 207}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1"}));
}

TEST_F(IconStrip, ASecondSetKeywordChangesTheCell) {
    AddCells(2);
    strip_.SetKeyword(1, "交易", 1, 0);
    strip_.Paint();
    EXPECT_EQ(Shown(ImageMiddle(0, 1)), ImageColor(1, 0));
    EXPECT_EQ(strip_.Bounds().w, 2 * 24 + 3);
    pump_.Move({100 + 30, 205}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove 1 交易"}));
}

TEST_F(IconStrip, HitTestsAcrossCellsAndGaps) {
    AddCells(5);
    strip_.Paint();
    struct Case {
        Point at;  // in the strip's pixels
        const char* event;
    };
    const std::vector<Case> cases = {
        {{0, 0}, "MouseMove 0 探索"},
        {{24, 13}, nullptr},            // the pixel just past the cell still counts as it
        {{25, 5}, nullptr},             // the gap
        {{27, 5}, nullptr},
        {{28, 5}, "MouseMove 1 建設"},
        {{28, 14}, nullptr},            // past the bottom: still the cell
        {{28, 15}, nullptr},            // vertical gap
        {{28, 17}, nullptr},
        {{10, 18}, "MouseMove 4 研究"},
        {{35, 18}, nullptr},            // the position of index 5: no cell
        {{104, 30}, nullptr},           // last pixel of the window, index 7: no cell
    };
    for (const Case& c : cases) {
        pump_.Move({100 + c.at.x, 200 + c.at.y}).RunScript();
        const auto log = TakeLog();
        if (c.event == nullptr) {
            EXPECT_TRUE(log.empty()) << c.at.x << "," << c.at.y << ": " << (log.empty() ? "" : log.back());
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"Sound 1", c.event})) << c.at.x << "," << c.at.y;
        }
    }
    pump_.Move({100 + 105, 200 + 5}).RunScript();  // one past the right edge: outside
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseLeave"}));
}

TEST_F(IconStrip, HoverLookFollowsThePointer) {
    AddCells(3);
    strip_.Paint();
    pump_.Move({100 + 30, 205}).RunScript();
    EXPECT_EQ(Shown(ImageMiddle(0, 1)), kHoverColor);
    EXPECT_EQ(Shown(ImageMiddle(0, 0)), ImageColor(0, 0));
    pump_.Move({100 + 26, 205}).RunScript();  // into the gap: back to normal, no event
    EXPECT_EQ(Shown(ImageMiddle(0, 1)), ImageColor(0, 1));
    pump_.Move({100 + 30, 205}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove 1 建設", "Sound 1", "MouseMove 1 建設"}));
    strip_.MouseLeave();
    EXPECT_EQ(Shown(ImageMiddle(0, 1)), ImageColor(0, 1));
    EXPECT_EQ(tree_.Capture(), nullptr);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(IconStrip, ReleasesOverCellsSoundAndClick) {
    AddCells(3);
    strip_.Paint();
    pump_.Move({100 + 60, 205}).RunScript();
    TakeLog();
    pump_.Click({100 + 60, 205}).Click({100 + 60, 205}, platform::kRightButton).Click({100 + 60, 205}, platform::kMiddleButton).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click 2 解体", "Sound 0", "RightClick 2 解体", "Sound 0"}));
    // Leaving through a gap drops the hover cell: a release then raises nothing.
    pump_.Move({100 + 52, 205}).Move({100 + 52, 190}).Click({100 + 52, 190}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseLeave"}));
}

TEST_F(IconStrip, AClickHandlerThatClearsAndRepaintsTheStrip) {
    AddCells(3);
    strip_.Paint();
    strip_.OnClick = [this](int16_t index, const std::string& keyword) {
        log_.push_back("Click " + std::to_string(index) + " " + keyword);
        strip_.Clear();
        strip_.SetKeyword(0, "戻る", 1, 1);
        strip_.Paint();
    };
    pump_.Move({100 + 30, 205}).Click({100 + 30, 205}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove 1 建設", "Sound 0", "Click 1 建設"}));
    EXPECT_EQ(strip_.Bounds().w, 24);
}

}  // namespace
}  // namespace ruvo::controls::test
