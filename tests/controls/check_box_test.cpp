#include "controls/check_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

// A strip 10 wide and 20 high: the unchecked image above (a red square inside a ring of key),
// the checked one below (green); the mask black where the images are.
constexpr Pixel kUnchecked = 0xFF0000;
constexpr Pixel kChecked = 0x00FF00;

class CheckBox : public ControlTest {
protected:
    CheckBox() : strip_(10, 20, platform::kBlackPixel), mask_(10, 20, platform::kWhitePixel) {
        strip_.Fill({1, 1, 8, 8}, kUnchecked);
        strip_.Fill({1, 11, 8, 8}, kChecked);
        mask_.Fill({1, 1, 8, 8}, platform::kBlackPixel);
        mask_.Fill({1, 11, 8, 8}, platform::kBlackPixel);
        box_.InitProperties();
        box_.SetPos(200, 100, 120, 20);
        box_.TextColor(0xFFFFFF);
        box_.SetImage(host_.Picture(), 200, 100, strip_, mask_);
        box_.OnClick = [this] { log_.push_back(box_.Value() ? "Click on" : "Click off"); };
        box_.OnMouseMove = [this] { log_.push_back("MouseMove"); };
        box_.OnMouseLeave = [this] { log_.push_back("MouseLeave"); };
    }
    const Surface& Shown() const { return box_.hWnd().Picture(); }
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    Surface strip_;
    Surface mask_;
    ctrGraphicalCheck& box_ = PlaceControl<ctrGraphicalCheck>(host_, services_, "chk", Rect{0, 0, 10, 10});
    std::vector<std::string> log_;
};

TEST_F(CheckBox, PersistsTwoKeys) {
    PropertyBag bag;
    box_.WriteProperties(bag);
    EXPECT_EQ(bag.Entries(), (std::vector<PropertyBag::Entry>{{"SelectedNotEvent", false}, {"Enable", true}}));

    // Read from a layout without the keys: the defaults, and a caption size of 0 until the host
    // sets one; placed new: size 12.
    auto& stored = PlaceControl<ctrGraphicalCheck>(host_, services_, "stored", Rect{0, 0, 10, 10});
    stored.ReadProperties(PropertyBag());
    EXPECT_FALSE(stored.SelectedNotEvent());
    EXPECT_TRUE(stored.Enable());
    EXPECT_EQ(stored.FontSize(), 0);
    EXPECT_EQ(box_.FontSize(), 12);
    EXPECT_TRUE(box_.Enable());

    PropertyBag changed;
    changed.WriteProperty("SelectedNotEvent", true);
    changed.WriteProperty("Enable", false);
    stored.ReadProperties(changed);
    EXPECT_TRUE(stored.SelectedNotEvent());
    EXPECT_FALSE(stored.Enable());
}

TEST_F(CheckBox, ImageAndCaptionPlacement) {
    // 10 x 10 images in a box 20 high: the image at (1, 5).
    EXPECT_EQ(Shown().Get(2, 6), kUnchecked);
    EXPECT_EQ(Shown().Get(9, 13), kUnchecked);
    EXPECT_EQ(Shown().Get(1, 5), kBackground);   // the image's black ring is transparent
    EXPECT_EQ(Shown().Get(10, 14), kBackground);
    box_.Value(true);
    EXPECT_EQ(Shown().Get(2, 6), kChecked);

    // The caption lies between x = CellWidth + 2 and W - 1, left-aligned by default.
    box_.Text("表示する");
    const int caption = Count(Shown(), {12, 1, 107, 18}, platform::kWhitePixel);
    EXPECT_GT(caption, 20);
    EXPECT_EQ(Count(Shown(), {0, 0, 12, 20}, platform::kWhitePixel), 0);
    EXPECT_GT(Count(Shown(), {12, 1, 40, 18}, platform::kWhitePixel), 10);
    box_.TextFormat(2);
    EXPECT_EQ(Count(Shown(), {12, 1, 20, 18}, platform::kWhitePixel), 0);  // centred now
    EXPECT_EQ(Count(Shown(), {12, 1, 107, 18}, platform::kWhitePixel), caption);
}

TEST_F(CheckBox, OutlineOnlyFromWidthOne) {
    box_.FlameColor(0x00FFFF);  // yellow
    const Pixel yellow = 0xFFFF00;
    EXPECT_EQ(Count(Shown(), {0, 0, 120, 20}, yellow), 0);
    box_.FlameWidth(1);
    // Pen lines leave their end points out: the bottom-right corner pixel stays unpainted.
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 120, 1}, yellow));
    EXPECT_TRUE(AllAre(Shown(), {0, 19, 119, 1}, yellow));
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 1, 20}, yellow));
    EXPECT_TRUE(AllAre(Shown(), {119, 0, 1, 19}, yellow));
    EXPECT_EQ(Shown().Get(119, 19), kBackground);
    EXPECT_EQ(Count(Shown(), {0, 0, 120, 20}, yellow), 2 * 120 + 2 * 18 - 1);
    box_.FlameWidth(0);
    EXPECT_EQ(Count(Shown(), {0, 0, 120, 20}, yellow), 0);
}

TEST_F(CheckBox, DisabledShowsUncheckedAndGreyCaptionAndIgnoresTheMouse) {
    box_.Text("表示する");
    box_.Value(true);
    box_.Enable(false);
    EXPECT_EQ(Shown().Get(2, 6), kUnchecked);
    EXPECT_GT(Count(Shown(), {12, 1, 107, 18}, 0x808080), 10);
    EXPECT_EQ(Count(Shown(), {12, 1, 107, 18}, platform::kWhitePixel), 0);
    pump_.Move({205, 105}).Click({205, 105}).Move({500, 500}).RunScript();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(box_.Value());
}

TEST_F(CheckBox, ClicksToggleAndMovesReportEveryTime) {
    pump_.Move({205, 105}).Move({206, 105}).Click({206, 105}).Click({206, 105}).Move({320, 120}).Move({321, 120}).RunScript();
    // (320, 120) is the right and bottom edge: inside.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseMove", "MouseMove", "Click on", "Click off", "MouseMove",
                                                   "MouseLeave"}));
}

TEST_F(CheckBox, SelectedNotEventMakesACheckedBoxIgnoreClicks) {
    box_.SelectedNotEvent(true);
    // Between the clicks the box, let go of by the first press, hears of the resting pointer.
    pump_.Click({205, 105}).Click({205, 105}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Click on", "MouseMove"}));
    EXPECT_TRUE(box_.Value());
    EXPECT_EQ(Shown().Get(2, 6), kChecked);
}

TEST_F(CheckBox, TheHostsValueRaisesNothing) {
    box_.Value(true);
    box_.Value(false);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CheckBox, CaptionSizeZeroIsDrawnAtTwelvePoints) {
    box_.Text("表示する");
    Surface at_twelve = Shown();
    auto& stored = PlaceControl<ctrGraphicalCheck>(host_, services_, "stored", Rect{0, 0, 10, 10});
    stored.ReadProperties(PropertyBag());
    stored.SetPos(200, 100, 120, 20);
    stored.TextColor(0xFFFFFF);
    stored.SetImage(host_.Picture(), 200, 100, strip_, mask_);
    stored.Text("表示する");
    EXPECT_EQ(stored.FontSize(), 0);
    EXPECT_EQ(stored.hWnd().Picture().Pixels(), at_twelve.Pixels());
}

TEST_F(CheckBox, SettingTheCaptionRedrawsOnlyTheCaptionArea) {
    box_.Value(true);
    // Something drawn over the box image stays: a caption change restores only its own area.
    box_.hWnd().Picture().Set(3, 7, 0x123456);
    box_.Text("表示しない");
    EXPECT_EQ(Shown().Get(3, 7), 0x123456u);
}

}  // namespace
}  // namespace ruvo::controls::test
