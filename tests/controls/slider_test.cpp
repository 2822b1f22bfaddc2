/*
 * Tests a horizontal graphical slider whose track lies between two arrows: where each value puts
 * the thumb, how arrows, track presses and drags step the value, and how its range, background and
 * stored properties behave. The fixture paints the arrows and thumb in distinct plain colours so
 * tests find them by colour in the slider's picture. It records every value offered through
 * OnValueChange with the clock's time, and that handler can refuse or rewrite the value. Scripts
 * move the pointer onto the slider before pressing.
 */
#include "controls/slider.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

using platform::kLeftButton;

// Distinct colours for the decrease arrow, the increase arrow and the thumb, so a test finds each
// in the slider's picture by colour alone.
constexpr Pixel kDecreaseArrow = 0xC00000;
constexpr Pixel kIncreaseArrow = 0x0000C0;
constexpr Pixel kThumb = 0x00C000;

// The count dialog's slider: 300 x 20 at (50, 210), arrows of 20, a thumb 15 wide, a one-pixel
// frame, values 0 to 10: the track starts at 21 and the thumb's last place is 264.
class Slider : public ControlTest {
protected:
    static constexpr int kLeft = 50;
    static constexpr int kTop = 210;
    static constexpr int kMiddle = kTop + 10;

    // The arrow image is 40 wide: its left half keeps the decrease colour and its right half is
    // filled with the increase colour. The handler refuses each change while refuse_ is set.
    Slider() {
        arrows_.Fill({20, 0, 20, 20}, kIncreaseArrow);
        slider_.SliderImage(&thumb_);
        slider_.SetUpDownImage(&arrows_, &arrows_mask_, 40);
        slider_.SliderWidth(15);
        slider_.UpDown(true);
        slider_.FrameWidth(1);
        slider_.FrameColor(1);
        slider_.Max(10);
        slider_.BackImageCopy(&host_.Picture(), kLeft, kTop);
        slider_.OnValueChange = [this](int32_t& value, bool& accept) {
            changes_.push_back({clock_.Milliseconds(), value});
            if (refuse_) accept = false;
        };
    }
    // The left edge of the thumb as Disp shows it.
    int ShownThumb() {
        const Surface& shown = slider_.HDC();
        for (int x = 0; x < shown.Width(); ++x) {
            if (shown.Get(x, 10) == kThumb) return x;
        }
        return -1;
    }
    // Turns an x within the slider into a host point on the slider's middle row, y 220.
    static platform::Point At(int x) { return {kLeft + x, kMiddle}; }

    Surface arrows_{40, 20, kDecreaseArrow};
    Surface arrows_mask_{40, 20, platform::kBlackPixel};
    Surface thumb_{15, 20, kThumb};
    ctrGraphicalSlider& slider_ = PlaceControl<ctrGraphicalSlider>(host_, services_, "slider", Rect{kLeft, kTop, 300, 20});
    std::vector<std::pair<uint32_t, int32_t>> changes_;  // (time, value) of each ValueChange
    bool refuse_ = false;
};

using Changes = std::vector<std::pair<uint32_t, int32_t>>;

TEST_F(Slider, TheTrackLiesBetweenTheArrowsAndEachValueHasItsPlace) {
    // TrackLeft is the frame plus one arrow, 1 + 20 = 21; ThumbMaxLeft is 300 - 1 - 20 - 15 = 264,
    // so the thumb travels 264 - 21 = 243 pixels.
    EXPECT_EQ(slider_.TrackLeft(), 21);
    EXPECT_EQ(slider_.ThumbMaxLeft(), 264);
    EXPECT_EQ(slider_.TrackLength(), 243);
    EXPECT_EQ(ShownThumb(), 21);
    // One unit is 243 / 11: the last two values lie two units apart.
    for (const auto& [value, left] : {std::pair{5, 131}, std::pair{8, 198}, std::pair{9, 220}, std::pair{10, 264}, std::pair{0, 21}}) {
        slider_.Value(value);
        // Places round to the nearest pixel: value 8 is 21 + 8 × 243 / 11 ≈ 197.7, shown at 198.
        // Value 10 sits at ThumbMaxLeft rather than at 21 + 10 × 243 / 11 ≈ 241.9.
        EXPECT_EQ(slider_.ThumbLeft(), left) << value;
        EXPECT_EQ(ShownThumb(), left) << value;
    }
    EXPECT_EQ(slider_.HDC().Get(5, 10), kDecreaseArrow);
    EXPECT_EQ(slider_.HDC().Get(295, 10), kIncreaseArrow);
    EXPECT_EQ(slider_.HDC().Get(100, 0), Palette(1)) << "the frame";
    // Between the arrows the track shows the host's background tinted toward palette colour 4 at
    // 50.
    EXPECT_EQ(slider_.HDC().Get(100, 10), Tinted(kBackground, static_cast<uint32_t>(clsColor().ColorAsLong(4)), 50));

    slider_.UpDown(false);
    slider_.ReLoad(&host_.Picture());
    EXPECT_EQ(slider_.TrackLeft(), 1);
    // The pointer is moved onto the slider before the press; x 290, the increase arrow before, is
    // now part of the track.
    pump_.Move(At(5)).Press(kLeftButton, At(290)).RunScript();  // no arrows: the ends are track
    EXPECT_EQ(changes_.back().second, 10);
}

TEST_F(Slider, MovingWithRepaintTakesTheBackgroundFromTheNewPlace) {
    constexpr Pixel kStripe = 0x20C0E0;
    host_.Picture().Fill({160, 0, 10, 600}, kStripe);
    const uint32_t black = static_cast<uint32_t>(clsColor().ColorAsLong(4));
    // At left 60, slider x 105 is host x 165, inside the stripe, so the repaint shows the stripe
    // tinted.
    slider_.SetLeft(60, true);
    EXPECT_EQ(slider_.Bounds(), (Rect{60, kTop, 300, 20}));
    EXPECT_EQ(slider_.HDC().Get(105, 10), Tinted(kStripe, black, 50));
    slider_.SetTop(300, false);  // moved, but the picture waits for the next background
    EXPECT_EQ(slider_.Bounds(), (Rect{60, 300, 300, 20}));
    EXPECT_EQ(slider_.HDC().Get(105, 10), Tinted(kStripe, black, 50));
    // The stripe under the new place is painted over; ReLoad takes the host picture afresh and the
    // pixel follows it.
    host_.Picture().Fill({160, 300, 10, 20}, kBackground);
    slider_.ReLoad(&host_.Picture());
    EXPECT_EQ(slider_.HDC().Get(105, 10), Tinted(kBackground, black, 50));
}

TEST_F(Slider, ANewBackgroundPutsTheThumbAtTheMinimumUntilTheNextChange) {
    slider_.Value(5);
    slider_.ReLoad(&host_.Picture());
    EXPECT_EQ(ShownThumb(), 21);
    EXPECT_EQ(slider_.Value(), 5);
}

TEST_F(Slider, EveryValueSetIsClampedAndOfferedToTheHost) {
    slider_.Value(4);
    slider_.Value(4);
    // The handler already sees values clamped to Mix..Max: 50 arrives as 10 and -3 as 0. A value
    // equal to the current one is offered again.
    slider_.Value(50);
    slider_.Value(-3);
    EXPECT_EQ(changes_, (Changes{{0, 4}, {0, 4}, {0, 10}, {0, 0}}));

    slider_.Value(9);
    refuse_ = true;
    const Surface shown = slider_.HDC();
    slider_.Value(2);
    EXPECT_EQ(slider_.Value(), 9) << "a refused change keeps the old value";
    EXPECT_EQ(slider_.HDC().Pixels(), shown.Pixels()) << "and the old thumb";

    refuse_ = false;
    slider_.OnValueChange = [](int32_t& value, bool&) { value = 3; };
    // The value kept is what the handler leaves in its reference argument, and the thumb is drawn
    // for that value.
    slider_.Value(7);
    EXPECT_EQ(slider_.Value(), 3);
    EXPECT_EQ(ShownThumb(), slider_.ThumbLeft());
}

TEST_F(Slider, AnArrowStepsOncePerClickAndOncePerRepeatWhileHeld) {
    struct Case {
        uint32_t held_ms;
        int steps;
    };
    // The counts are one step for the click, plus one for each repeat the hold lasts into: none by
    // 250 ms, one by 350 and three by 950.
    for (const Case c : {Case{0, 1}, Case{250, 1}, Case{350, 2}, Case{950, 4}}) {
        slider_.Value(0);
        changes_.clear();
        const uint32_t start = clock_.Milliseconds();
        pump_.At(start).Move(At(290)).Press(kLeftButton, At(290));
        pump_.At(start + c.held_ms).Release(kLeftButton, At(290));
        pump_.RunScript();
        EXPECT_EQ(static_cast<int>(changes_.size()), c.steps) << "held " << c.held_ms;
        EXPECT_EQ(slider_.Value(), c.steps) << "held " << c.held_ms;
        pump_.RunFor(1000);
        EXPECT_EQ(static_cast<int>(changes_.size()), c.steps) << "the release stopped the repeat";
    }
    // The press alone changes nothing; the decrease arrow steps down.
    changes_.clear();
    // The last case left the value at 4. The decrease arrow pressed alone has offered nothing yet,
    // and its step shows after the release.
    const uint32_t start = clock_.Milliseconds();
    pump_.At(start).Move(At(5)).Press(kLeftButton, At(5)).RunScript();
    EXPECT_TRUE(changes_.empty());
    pump_.At(start + 100).Release(kLeftButton, At(5)).RunScript();
    EXPECT_EQ(slider_.Value(), 3);
}

TEST_F(Slider, AnArrowAtTheEndStillOffersTheUnchangedValue) {
    slider_.Value(10);
    changes_.clear();
    pump_.Move(At(290)).Click(At(290)).RunScript();
    EXPECT_EQ(changes_, (Changes{{0, 10}}));
}

TEST_F(Slider, HoldingTheTrackStepsTowardsThePointerEvery300Milliseconds) {
    slider_.Max(100);  // a unit of 243 / 101: x 81 is value 25
    struct Case {
        int32_t from;
        Changes expected;
    };
    // Pressing at x 81 aims at value 25, and LargeChange is 10: each tick, 300 ms apart, moves ten
    // toward 25, and the last move lands on it. From 35 the first step lands exactly, and the
    // second tick offers 25 once more.
    const std::vector<Case> cases{
        {0, {{0, 10}, {300, 20}, {600, 25}}},   // up while more than a large step ahead
        {50, {{0, 40}, {300, 30}, {600, 25}}},  // down while at least one behind
        {35, {{0, 25}, {300, 25}}},             // exactly one below: the next tick lands again
    };
    for (const Case& c : cases) {
        slider_.Value(c.from);
        changes_.clear();
        const uint32_t start = clock_.Milliseconds();
        pump_.At(start).Move(At(81)).Press(kLeftButton, At(81)).At(start + 1500).Release(kLeftButton, At(81));
        pump_.RunScript();
        Changes relative;
        for (const auto& [at, value] : changes_) relative.push_back({at - start, value});
        EXPECT_EQ(relative, c.expected) << "from " << c.from;
    }
}

TEST_F(Slider, TheThumbFollowsADragAndStopsAtTheEnds) {
    // The press at 25 grabs the thumb 4 pixels in from its left at 21. At 47 the thumb's left is
    // 43, and (43 - 21) / (243 / 11) ≈ 0.996 comes to value 1; the move to 48 stays within value
    // 1.
    pump_.Move(At(25)).Press(kLeftButton, At(25)).Move(At(47)).Move(At(48)).RunScript();
    EXPECT_EQ(changes_, (Changes{{0, 1}})) << "no change within one value's band";
    EXPECT_EQ(ShownThumb(), 43) << "between the ends the thumb follows the pointer";
    // Past the right end the thumb stops at 264 and the value at the maximum; the move to x 2
    // brings them back to 21 and 0.
    pump_.Move(At(299)).RunScript();
    EXPECT_EQ(slider_.Value(), 10);
    EXPECT_EQ(ShownThumb(), 264);
    pump_.Move(At(2)).RunScript();
    EXPECT_EQ(slider_.Value(), 0);
    EXPECT_EQ(ShownThumb(), 21);

    // Refused steps leave the thumb where it was last drawn.
    refuse_ = true;
    pump_.Move(At(150)).RunScript();
    EXPECT_EQ(slider_.Value(), 0);
    EXPECT_EQ(ShownThumb(), 21);
    refuse_ = false;

    // Released outside the slider without a move out first: the drag is over all the same.
    pump_.Release(kLeftButton, {600, 500}).RunScript();
    changes_.clear();
    pump_.Move(At(150)).RunScript();
    EXPECT_TRUE(changes_.empty());
}

TEST_F(Slider, ADisabledSliderIgnoresTheMouseButNotItsHost) {
    int leaves = 0;
    slider_.OnMouseLeave = [&] { ++leaves; };
    slider_.Enabled(false);
    const Surface shown = slider_.HDC();
    pump_.Move(At(290)).Move(At(150)).Click(At(150)).Move(At(5)).Click(At(5)).Move({400, 400}).RunScript();
    EXPECT_TRUE(changes_.empty());
    EXPECT_EQ(leaves, 0);
    EXPECT_NE(tree_.Capture(), &slider_.hWnd());
    EXPECT_EQ(slider_.HDC().Pixels(), shown.Pixels());
    // Setting the value from code still goes through OnValueChange.
    slider_.Value(3);
    EXPECT_EQ(changes_, (Changes{{0, 3}}));
}

TEST_F(Slider, HoveredArrowsAreFramedAndLeavingClearsThem) {
    int leaves = 0;
    slider_.OnMouseLeave = [&] { ++leaves; };
    const Pixel aqua = Palette(9);
    pump_.Move(At(5)).RunScript();
    // Hovering the decrease arrow frames its square, corners (0, 0) and (19, 19), in palette
    // colour 9.
    EXPECT_EQ(slider_.HDC().Get(0, 0), aqua);
    EXPECT_EQ(slider_.HDC().Get(19, 19), aqua);
    EXPECT_EQ(slider_.HDC().Get(5, 5), kDecreaseArrow) << "only a two-pixel frame";
    pump_.Move(At(100)).RunScript();
    EXPECT_EQ(slider_.HDC().Get(0, 0), kDecreaseArrow);
    pump_.Move(At(300)).RunScript();  // the right edge is still inside: the increase arrow
    EXPECT_EQ(slider_.HDC().Get(299, 0), aqua);
    EXPECT_EQ(leaves, 0);
    // At 301 the pointer is off the slider: the frame clears and OnMouseLeave fires once.
    pump_.Move(At(301)).RunScript();
    EXPECT_EQ(slider_.HDC().Get(299, 0), kIncreaseArrow);
    EXPECT_EQ(leaves, 1);
}

TEST_F(Slider, NoTravelOrNoRangeHoldsTheMinimum) {
    // A track with no travel: the thumb fills it.
    slider_.SetWidth(2 * 21 + 15, true);
    // Width 57 leaves 21 on each side for frame and arrow and 15 for the thumb, so ThumbMaxLeft
    // equals TrackLeft and no value has a place of its own.
    EXPECT_EQ(slider_.TrackLength(), 0);
    pump_.Move(At(25)).Press(kLeftButton, At(25)).Move(At(30)).Release(kLeftButton, At(30)).RunScript();
    EXPECT_TRUE(changes_.empty());
    slider_.Value(5);
    EXPECT_EQ(slider_.ThumbLeft(), 21);

    // A stored layout whose maximum lies below its minimum.
    auto& damaged = PlaceControl<ctrGraphicalSlider>(host_, services_, "damaged", Rect{50, 300, 300, 20});
    PropertyBag stored;
    stored.WriteProperty("Mix", int32_t{50});
    stored.WriteProperty("Max", int32_t{10});
    damaged.ReadProperties(stored);
    damaged.BackImageCopy(&host_.Picture(), 50, 300);
    std::vector<int32_t> offered;
    damaged.OnValueChange = [&](int32_t& value, bool&) { offered.push_back(value); };
    // The stored minimum of 50 lies above the maximum of 10 and is not corrected the way the
    // setters correct it, so the value 30 set next is offered as 50.
    damaged.Value(30);
    // The first move is the one that leaves the slider above, which held the mouse.
    pump_.Move({150, 310}).Move({150, 310}).Press(kLeftButton, {150, 310}).Release(kLeftButton, {150, 310}).RunScript();
    EXPECT_EQ(offered, (std::vector<int32_t>{50, 50}));
    EXPECT_EQ(damaged.ThumbLeft(), damaged.TrackLeft());
}

TEST_F(Slider, TheRangeKeepsItsMinimumBelowItsMaximum) {
    // A minimum above the maximum becomes Max - 1, and a maximum below the minimum becomes Mix +
    // 1: 20 against 10 gives 9, 3 against 9 gives 10, and -5 against 0 gives 1.
    slider_.Mix(20);
    EXPECT_EQ(slider_.Mix(), 9);
    slider_.Max(3);
    EXPECT_EQ(slider_.Max(), 10);
    slider_.Mix(0);
    slider_.Max(-5);
    EXPECT_EQ(slider_.Max(), 1);
}

TEST_F(Slider, PropertiesAreWrittenInTheirOrderAndReadWithTheirDefaults) {
    auto& fresh = PlaceControl<ctrGraphicalSlider>(host_, services_, "fresh", Rect{0, 0, 100, 20});
    // One set of defaults: a slider made, placed new, or read from a layout without keys has
    // arrows and a gold frame of one pixel.
    const std::vector<PropertyBag::Entry> defaults{
        {"SliderWidth", int16_t{10}}, {"Max", int32_t{100}}, {"Mix", int32_t{0}},
        {"TP", int16_t{50}}, {"TransColor", int32_t{4}}, {"Enabled", true},
        {"UpDown", true}, {"FrameColor", int32_t{1}}, {"FrameWidth", int16_t{1}},
        {"SmallChange", int32_t{1}}, {"LargeChange", int32_t{10}}};
    for (const auto& step : {std::function<void()>([] {}), std::function<void()>([&] { fresh.InitProperties(); }),
                             std::function<void()>([&] { fresh.ReadProperties(PropertyBag{}); })}) {
        step();
        PropertyBag bag;
        fresh.WriteProperties(bag);
        EXPECT_EQ(bag.Entries(), defaults);
    }
    PropertyBag stored;
    stored.WriteProperty("LargeChange", int32_t{5});
    stored.WriteProperty("Enabled", false);
    fresh.ReadProperties(stored);
    EXPECT_EQ(fresh.LargeChange(), 5);
    EXPECT_FALSE(fresh.Enabled());
}

}  // namespace
}  // namespace ruvo::controls::test
