/*
 * Drives ctrGraphicalButton through a ControlTest host and an event pump to check its hover
 * animation, its blending and its frame setup. Each test strip frame is one solid colour, so the
 * frame on screen is found by matching the button's top-left pixel against the expected blend.
 * SetButton takes the host picture, a position, the strip, a frame count and a blend share. Moving
 * the pointer over the button starts playback, advanced here in 200 ms ticks, while leaving,
 * MouseLeave or a click drop it back to frame 0.
 */
#include "controls/animated_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

// Frame i of a test strip is one plain colour.
constexpr Pixel FrameColor(int i) { return 0x202020 * static_cast<Pixel>(i + 1); }

// Stacks the frames vertically: frame i fills rows i × frame_height up to the next frame, all in
// FrameColor(i).
Surface Strip(int frames, int frame_height, int width = 10) {
    Surface strip(width, frames * frame_height);
    for (int i = 0; i < frames; ++i) strip.Fill({0, i * frame_height, width, frame_height}, FrameColor(i));
    return strip;
}

class AnimatedButton : public ControlTest {
protected:
    // A 10 x 10 button at (600, 300) of the host with six frames blended 30 per cent, as the
    // main screen's next-turn button is set up.
    AnimatedButton() {
        // Runs after strip_ and button_ are initialised, since members are set up before the
        // constructor body; the click handler counts calls into clicks_.
        EXPECT_TRUE(button_.SetButton(host_.Picture(), 600, 300, strip_, 6, 30));
        button_.OnClick = [this] { ++clicks_; };
    }
    // Expected pixel for a frame drawn over the plain host background at share tr, built with the
    // same Tinted and ColorFromPixel calls that the checks compare against.
    static Pixel Blended(int frame, int tr = 30) {
        return Tinted(kBackground, platform::ColorFromPixel(FrameColor(frame)), tr);
    }
    // The frame the button shows, or -1.
    int FrameShown() const {
        // One pixel is enough because every frame is a single colour over a uniform background; a
        // pixel that matches none of the six blends yields -1.
        const Pixel shown = button_.hWnd().Picture().Get(0, 0);
        for (int i = 0; i < 6; ++i) {
            if (shown == Blended(i)) return i;
        }
        return -1;
    }
    // The frames shown after each of `ticks` timer intervals.
    std::vector<int> FramesPerTick(int ticks) {
        std::vector<int> frames;
        for (int i = 0; i < ticks; ++i) {
            // Each 200 ms step is expected to advance exactly one frame.
            pump_.RunFor(200);
            frames.push_back(FrameShown());
        }
        return frames;
    }

    Surface strip_ = Strip(6, 10);
    // Placed on the host under the name NextTurn; the destruction test looks it up by that name.
    ctrGraphicalButton& button_ = PlaceControl<ctrGraphicalButton>(host_, services_, "NextTurn", Rect{600, 300, 10, 10});
    int clicks_ = 0;
};

TEST_F(AnimatedButton, RestsOnFrameZeroBlendedOverTheBackground) {
    EXPECT_TRUE(AllAre(button_.hWnd().Picture(), {0, 0, 10, 10}, Blended(0)));
    EXPECT_NE(Blended(0), FrameColor(0));
    pump_.RunFor(1000);  // nothing plays without the pointer
    EXPECT_EQ(FrameShown(), 0);
}

TEST_F(AnimatedButton, PlaysForwardsAndBackOneFramePerTick) {
    pump_.Move({605, 305});
    // Playback skips frame 0, climbs to the last frame, then walks back down to 1 and up again, so
    // 12 ticks give 1 to 5, 4 to 1, then 2 to 4.
    EXPECT_EQ(FramesPerTick(12), (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4}));
    // Three frames swing between the two that are not the resting face.
    const Surface three = Strip(3, 10);
    ASSERT_TRUE(button_.SetButton(host_.Picture(), 600, 300, three, 3, 30));
    pump_.Move({606, 305});
    EXPECT_EQ(FramesPerTick(5), (std::vector<int>{1, 2, 1, 2, 1}));
}

TEST_F(AnimatedButton, MovesOverTheButtonDoNotHoldTheAnimation) {
    // Schedules 21 moves 50 ms apart across x 600 to 609; if any move restarted the cycle, the
    // five ticks in 1000 ms would not reach frame 5.
    for (uint32_t t = 0; t <= 1000; t += 50) pump_.At(t).Move({600 + static_cast<int>(t / 50) % 10, 305});
    pump_.RunFor(1000);
    EXPECT_EQ(FrameShown(), 5);
}

TEST_F(AnimatedButton, EdgesCountAsInsideAndLeavingStops) {
    // Two ticks in 400 ms leave frame 2.
    pump_.Move({605, 305}).RunFor(400);
    EXPECT_EQ(FrameShown(), 2);
    // The captured button sees the pointer on its right and bottom edge as inside.
    pump_.At(400).Move({610, 310});
    EXPECT_EQ(FramesPerTick(1), (std::vector<int>{3}));
    EXPECT_TRUE(button_.hWnd().HasCapture());
    // x 611 lies outside; RunFor(0) handles the queued move without advancing time, and the button
    // drops to frame 0 and releases capture.
    pump_.At(600).Move({611, 305});
    pump_.RunFor(0);
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_FALSE(button_.hWnd().HasCapture());
    // With the pointer gone, later ticks do not animate.
    EXPECT_EQ(FramesPerTick(3), (std::vector<int>{0, 0, 0}));
}

TEST_F(AnimatedButton, AClickStopsOnFrameZeroUntilTheNextMove) {
    pump_.Move({605, 305}).RunFor(600);
    EXPECT_EQ(FrameShown(), 3);
    // The click at 600 ms lands on frame 3, fires OnClick once and resets the button to frame 0.
    pump_.At(600).Click({605, 305});
    pump_.RunFor(0);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_EQ(FramesPerTick(3), (std::vector<int>{0, 0, 0}));  // the pointer is still over it
    pump_.At(1200).Move({606, 306});
    // A new move restarts from frame 1 rather than resuming at 3.
    EXPECT_EQ(FramesPerTick(2), (std::vector<int>{1, 2}));  // from frame 1 again
}

TEST_F(AnimatedButton, MouseLeaveStops) {
    pump_.Move({605, 305}).RunFor(400);
    // Called directly while the pointer is still inside, so stopping does not depend on where the
    // pointer is.
    button_.MouseLeave();
    EXPECT_EQ(FrameShown(), 0);
    EXPECT_EQ(FramesPerTick(2), (std::vector<int>{0, 0}));
}

TEST_F(AnimatedButton, BlendShares) {
    struct Case {
        int16_t tr;
        Pixel shown;
    };
    // Shares 1 to 99 blend the frame over the background; 0, 100 and anything outside that range
    // show the frame's colour unblended.
    const std::vector<Case> cases = {
        {30, Blended(0, 30)}, {1, Blended(0, 1)}, {99, Blended(0, 99)},
        {0, FrameColor(0)}, {100, FrameColor(0)}, {-5, FrameColor(0)}, {150, FrameColor(0)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(button_.SetButton(host_.Picture(), 600, 300, strip_, 6, c.tr));
        EXPECT_TRUE(AllAre(button_.hWnd().Picture(), {0, 0, 10, 10}, c.shown)) << c.tr;
    }
    // The background is the host's picture at the given place, pixel by pixel.
    host_.Picture().Set(703, 402, 0x000000);
    // At (700, 400) the black host pixel at (703, 402) becomes button pixel (3, 2), while its
    // neighbour (4, 2) still sits over the usual background.
    ASSERT_TRUE(button_.SetButton(host_.Picture(), 700, 400, strip_, 6, 50));
    EXPECT_EQ(button_.hWnd().Picture().Get(3, 2), Tinted(0x000000, platform::ColorFromPixel(FrameColor(0)), 50));
    EXPECT_EQ(button_.hWnd().Picture().Get(4, 2), Blended(0, 50));
}

TEST_F(AnimatedButton, FramesAreTheStripsHeightDividedByTheCount) {
    // 100 rows in 6 frames: 16 rows each, the last 4 rows never shown.
    Surface strip = Strip(6, 16);
    Surface tall(10, 100);
    // Copies the 96 rows of six 16-row frames into a 100-row strip and paints the last four rows
    // magenta, so any pixel taken from them would break the single-colour check.
    platform::BitBlt(tall, 0, 0, 10, 96, strip, 0, 0);
    tall.Fill({0, 96, 10, 4}, 0xFF00FF);
    // Resizes the button to one frame's 10 × 16 before the strip is set.
    button_.SetPos(600, 300, 10, 16);
    ASSERT_TRUE(button_.SetButton(host_.Picture(), 600, 300, tall, 6, 30));
    pump_.Move({605, 305});
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        pump_.RunFor(200);
        // Every pixel matches the top-left one, so each shown frame is exactly 16 whole rows of
        // one strip frame.
        EXPECT_TRUE(AllAre(button_.hWnd().Picture(), {0, 0, 10, 16}, button_.hWnd().Picture().Get(0, 0)));
        frames.push_back(FrameShown());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
}

TEST_F(AnimatedButton, CountsBelowOneAreRefusedAndBelowThreeStayStill) {
    const Surface other = Strip(6, 10, 10);
    for (const int16_t count : {0, -1}) {
        // Counts 0 and -1 return false; the fixture's frames stay on screen and still animate
        // below.
        EXPECT_FALSE(button_.SetButton(host_.Picture(), 0, 0, other, count, 0)) << count;
        EXPECT_EQ(FrameShown(), 0);  // the frames prepared before are kept
    }
    pump_.Move({605, 305});
    EXPECT_EQ(FramesPerTick(2), (std::vector<int>{1, 2}));

    for (const int16_t count : {1, 2}) {
        // Counts 1 and 2 are accepted but stay on frame 0 even with the pointer moving over the
        // button.
        ASSERT_TRUE(button_.SetButton(host_.Picture(), 600, 300, strip_, count, 30)) << count;
        EXPECT_EQ(FrameShown(), 0);
        pump_.Move({605, 306});
        EXPECT_EQ(FramesPerTick(3), (std::vector<int>{0, 0, 0})) << count;
    }

    // A button never given frames shows nothing and does not animate.
    auto& blank = PlaceControl<ctrGraphicalButton>(host_, services_, "blank", Rect{10, 10, 10, 10});
    // A refused first SetButton leaves the new button all white and without animation.
    EXPECT_FALSE(blank.SetButton(host_.Picture(), 10, 10, strip_, 0, 30));
    pump_.Move({15, 15}).RunFor(400);
    EXPECT_TRUE(AllAre(blank.hWnd().Picture(), {0, 0, 10, 10}, platform::kWhitePixel));
}

TEST_F(AnimatedButton, ASecondSetButtonReplacesTheFrames) {
    pump_.Move({605, 305}).RunFor(400);
    const Surface other = Strip(6, 10, 10);
    host_.Picture().Fill({600, 300, 10, 10}, 0x000000);
    // Replacing the frames mid-play shows frame 0 of the new strip blended over the host's now
    // black area, so the background is read from the host again at each SetButton.
    ASSERT_TRUE(button_.SetButton(host_.Picture(), 600, 300, other, 6, 50));
    EXPECT_EQ(button_.hWnd().Picture().Get(0, 0), Tinted(0x000000, platform::ColorFromPixel(FrameColor(0)), 50));
}

TEST_F(AnimatedButton, AClickHandlerThatDestroysTheButton) {
    // The handler removes the button from its host; the click and the following 400 ms must run on
    // without it, and afterwards the host no longer finds it by name.
    button_.OnClick = [this] { host_.RemoveChild(button_); };
    pump_.Move({605, 305}).Click({605, 305}).RunFor(400);
    EXPECT_EQ(host_.FindChild("NextTurn"), nullptr);
}

}  // namespace
}  // namespace ruvo::controls::test
