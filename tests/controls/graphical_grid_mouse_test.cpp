/*
 * Drives a ctrGraphicalGridVer2 through the fixture's scripted pointer (pump_) and window tree
 * (tree_), and checks hover selection, the highlight frame, wheel scrolling and thumb dragging.
 * GridMouse builds one grid per test. Record swaps the grid's callbacks for lambdas that each
 * append one string to events_, so a test can compare a whole event sequence. The tests fill and
 * paint the grid before moving the pointer. They then read the grid's Pointer() state, its scroll
 * thumb's bounds and the window picture, copying the picture into a Surface when a later state
 * must match it pixel for pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "grid_fixture.h"

namespace ruvo::controls::test {
namespace {

class GridMouse : public GridTest {
protected:
    // The grid belongs to the fixture; Record's lambdas capture the fixture by reference, so they
    // stay valid for the length of the test.
    ctrGraphicalGridVer2& grid_ = MakeGrid();
    std::vector<std::string> events_;

    // Replaces the grid's MouseSelect, MouseLeave, RowSelect and Sound callbacks; each writes its
    // event and arguments as text, with the sound kind as its integer value, so "Sound 1" and
    // "Sound 2" name two kinds.
    void Record() {
        grid_.OnMouseSelect = [&](int16_t row, int16_t col) {
            events_.push_back("MouseSelect " + std::to_string(row) + " " + std::to_string(col));
        };
        grid_.OnMouseLeave = [&] { events_.emplace_back("MouseLeave"); };
        // Only the row is recorded; the column argument is dropped.
        grid_.OnRowSelect = [&](int16_t row, int16_t) { events_.push_back("RowSelect " + std::to_string(row)); };
        grid_.OnSound = [&](ControlSoundKind kind) { events_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    }
    // The window's current picture; a test copies it into a Surface to keep a snapshot for later
    // pixel comparisons.
    const Surface& Disp() { return grid_.hWnd().Picture(); }
    // The thumb's top in control coordinates; OnThumb adds kTop to reach window coordinates.
    int ThumbTop() const { return grid_.ScrollThumb().Bounds().y; }
    // The thumb's top for a top row reached by the wheel.
    int WheelThumbTop(int top_row) const {
        const GridLayout& layout = grid_.Layout();
        // Offsets the track top by (1 + top_row) steps, truncated: with a ScrollStep of 2.5, top
        // row 3 gives TrackTop + 10. The end rows are not placed this way: top row 0 puts the
        // thumb at TrackTop, and the last top row puts it at BottomThumbTop.
        return layout.TrackTop + static_cast<int>(std::trunc((1 + top_row) * layout.ScrollStep));
    }
    // The thumb flush against the track's end: track top plus track length minus the thumb's
    // height.
    int BottomThumbTop() const {
        return grid_.Layout().TrackLength - grid_.ScrollThumb().Bounds().h + grid_.Layout().TrackTop;
    }
    // A window point on the thumb, `dy` below its top.
    Point OnThumb(int dy) const { return {kLeft + 350, kTop + ThumbTop() + dy}; }
};

TEST_F(GridMouse, OneMouseSelectAndOneSoundPerLine) {
    Fill(grid_, 8, 10);
    grid_.Paint();
    Record();
    pump_.Move(At(0, 2)).Move(At(30, 2)).Move(At(200, 2)).Move(At(300, 2)).Move(At(200, 3)).RunScript();
    EXPECT_EQ(events_, (std::vector<std::string>{"MouseSelect 1 0", "Sound 1", "MouseSelect 2 3", "Sound 1"}));
    EXPECT_EQ(grid_.Pointer().HoverLine, 3);
    EXPECT_EQ(grid_.Pointer().MouseRow, 2);
    EXPECT_EQ(grid_.Pointer().MouseCol, 3);
    EXPECT_TRUE(grid_.Pointer().MouseInside);
    // The grid holds the mouse capture while the pointer is over a row.
    EXPECT_EQ(tree_.Capture(), &grid_.hWnd());
}

TEST_F(GridMouse, TheHoveredLineWearsTheAquaFrame) {
    Fill(grid_, 8, 10);
    grid_.Paint();
    // A snapshot of the unhovered picture; later pixels are compared either with it or with the
    // aqua palette entry.
    const Surface painted = Disp();
    const Pixel aqua = Palette(9);
    pump_.Move(At(100, 3)).RunScript();
    EXPECT_EQ(Disp().Get(1, 63 + 1), aqua);        // the frame's top-left
    EXPECT_EQ(Disp().Get(2, 63 + 2), aqua);
    EXPECT_EQ(Disp().Get(344, 63 + 19), aqua);     // its bottom-right: 344 x 19 from (1, 64)
    EXPECT_EQ(Disp().Get(3, 63 + 3), painted.Get(3, 63 + 3));  // the line shows inside
    EXPECT_EQ(grid_.Pointer().HighlightRow, 2);
    pump_.Move(At(100, 5)).RunScript();
    EXPECT_EQ(Disp().Get(1, 63 + 1), painted.Get(1, 63 + 1));  // the old line is drawn again
    EXPECT_EQ(Disp().Get(1, 105 + 1), aqua);
    // Leaving the grid drops the highlight.
    pump_.Move({kLeft + 100, kTop + 300}).RunScript();
    // The whole picture matches the snapshot, so leaving erased the frame and changed nothing
    // else.
    EXPECT_EQ(Disp().Pixels(), painted.Pixels());
    EXPECT_EQ(grid_.Pointer().HighlightRow, -1);
    EXPECT_EQ(tree_.Capture(), nullptr);
}

TEST_F(GridMouse, TheHeaderLineIsOutsideTheRows) {
    Fill(grid_, 8, 10);
    grid_.Paint();
    const Surface painted = Disp();
    Record();
    // Each move on the header raises its own MouseLeave, even two moves within it, whereas a row
    // raises its events only once per line.
    pump_.Move(At(100, 2)).Move(At(100, 0)).Move(At(150, 0)).RunScript();
    EXPECT_EQ(events_, (std::vector<std::string>{"MouseSelect 1 2", "Sound 1", "MouseLeave", "MouseLeave"}));
    EXPECT_EQ(grid_.Pointer().HoverLine, 0);
    // MouseRow reads 0 on the header, as it does on the first row, so HighlightRow of -1 is what
    // shows that no row is hovered.
    EXPECT_EQ(grid_.Pointer().MouseRow, 0);
    EXPECT_EQ(grid_.Pointer().HighlightRow, -1);
    // Moving from a row to the header erases the frame and releases the capture.
    EXPECT_EQ(Disp().Pixels(), painted.Pixels());
    EXPECT_EQ(tree_.Capture(), nullptr);
    // Back on a row: selected again.
    events_.clear();
    // After the pointer has passed over the header, the same line as before raises its events
    // again.
    pump_.Move(At(100, 2)).RunScript();
    EXPECT_EQ(events_, (std::vector<std::string>{"MouseSelect 1 2", "Sound 1"}));
}

TEST_F(GridMouse, AClickRightOfTheColumnsDoesNothing) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    Record();
    const Point strip{kLeft + 355, kTop + 150};  // below the thumb, on the scroll strip
    pump_.Move(At(100, 3)).Move(strip).Click(strip).RunScript();
    // Every move outside the rows raises MouseLeave: the one onto the strip, and the ones the
    // resting pointer is owed after the grid let go of the mouse and after the click's release.
    EXPECT_EQ(events_, (std::vector<std::string>{"MouseSelect 2 2", "Sound 1", "MouseLeave", "MouseLeave", "MouseLeave"}));
    // The hover put row 2 under the pointer, yet the click on the strip checked neither that row
    // nor any other.
    EXPECT_EQ(grid_.GetCheckRow(), -1);
    EXPECT_FALSE(grid_.Checked(2));
}

TEST_F(GridMouse, WheelNotchesStepTheRowsAndStopAtTheEnds) {
    Fill(grid_, 30, 8);  // 7 data lines: the last top row is 23
    grid_.Paint();
    Record();
    pump_.Move(At(100, 2)).RunScript();
    // The pointer is over a row and the 30 rows do not fit, so the grid hooks the wheel.
    EXPECT_TRUE(grid_.Pointer().Hooked);
    std::vector<int> tops;
    std::vector<int> thumbs;
    for (int notch = 0; notch < 9; ++notch) {
        events_.clear();
        // Each notch towards the user (-1) moves the top row down by ScrollChenge, 3 by default,
        // and stops at 23.
        tree_.MouseWheel(-1);
        tops.push_back(grid_.Pointer().TopRow);
        thumbs.push_back(ThumbTop());
        if (notch < 8) {
            const int row = grid_.Pointer().TopRow + 1;
            EXPECT_EQ(events_, (std::vector<std::string>{"Sound 2", "MouseSelect " + std::to_string(row) + " 2"}));
            EXPECT_EQ(grid_.Pointer().HighlightRow, row);
            EXPECT_EQ(grid_.Pointer().MouseRow, row);
        } else {
            EXPECT_TRUE(events_.empty()) << "a notch at the end does nothing";
        }
    }
    // Seven full steps reach 21, the eighth is cut short at 23, and the ninth changes nothing.
    EXPECT_EQ(tops, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 23, 23}));
    // Only the first seven tops follow the wheel formula; the clamped top 23 puts the thumb at the
    // track's end instead.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(thumbs[i], WheelThumbTop(tops[i])) << tops[i];
    EXPECT_EQ(thumbs[7], BottomThumbTop());
    EXPECT_EQ(grid_.GetData(23, 1), "row 23");
    EXPECT_EQ(Count(Disp(), {26, 22, 78, 19}, Palette(1)) > 0, true);

    tops.clear();
    for (int notch = 0; notch < 9; ++notch) {
        tree_.MouseWheel(1);
        tops.push_back(grid_.Pointer().TopRow);
    }
    // Upward notches mirror the descent and stop at 0 rather than going negative.
    EXPECT_EQ(tops, (std::vector<int>{20, 17, 14, 11, 8, 5, 2, 0, 0}));
    // At the top the thumb sits at TrackTop, not at WheelThumbTop(0), which would add one
    // truncated step.
    EXPECT_EQ(ThumbTop(), grid_.Layout().TrackTop);
}

TEST_F(GridMouse, ScrollingByShareMovesTheRowsOverScrollChenge) {
    struct Case {
        int rows;
        int visible;
        int16_t chenge;
        int32_t scrolling;
        int first_top;
    };
    // Fields are the total rows, the lines shown with the header, ScrollChenge, the Scrolling type
    // and the top row after one notch. With Scrolling 0 a notch moves ScrollChenge rows (3, then
    // 1). With Scrolling 1 the first notch moves 10 of 30 rows, and with two lines shown it stops
    // at the last top row, 1.
    for (const Case& c : std::vector<Case>{{30, 8, 3, 0, 3}, {30, 8, 3, 1, 10}, {2, 2, 3, 1, 1}, {30, 8, 1, 0, 1}}) {
        // Both settings are applied before Fill and still govern the notch after it.
        grid_.ScrollChenge(c.chenge);
        grid_.Scrolling(c.scrolling);
        Fill(grid_, c.rows, c.visible);
        grid_.Paint();
        pump_.Move({kLeft + 100, kTop + 300}).Move(At(100, 1)).RunScript();
        tree_.MouseWheel(-1);
        EXPECT_EQ(grid_.Pointer().TopRow, c.first_top) << c.rows << " rows, scrolling " << c.scrolling;
    }
}

TEST_F(GridMouse, TheWheelScrollsOnlyWhileThePointerIsOverTheRows) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    pump_.Move(At(100, 2)).Move(At(100, 0)).RunScript();  // onto the header: unhooked
    EXPECT_FALSE(grid_.Pointer().Hooked);
    // An unhooked grid ignores the tree's wheel event.
    tree_.MouseWheel(-1);
    EXPECT_EQ(grid_.Pointer().TopRow, 0);
    // Sent anyway, the message finds the pointer outside.
    const auto down = static_cast<uint32_t>(static_cast<uint16_t>(-120)) << 16;
    // Called directly, WindowProc returns -1 and does not scroll while the pointer is off the
    // rows.
    EXPECT_EQ(grid_.WindowProc(grid_.hWnd(), platform::kMsgMouseWheel, down, 0), -1);
    EXPECT_EQ(grid_.Pointer().TopRow, 0);
    // A grid whose rows fit is never hooked.
    Fill(grid_, 3, 8);
    grid_.Paint();
    pump_.Move(At(100, 2)).RunScript();
    EXPECT_FALSE(grid_.Pointer().Hooked);
}

TEST_F(GridMouse, WheelWordsKeepTheirSign) {
    struct Case {
        int32_t value;
        int32_t high;
        int32_t low;
    };
    // HIWORD and LOWORD behave as the quotient and remainder of a division by 65536 truncated
    // toward zero. For example, -7864312 gives -119 and -65528, where splitting the bits would
    // give -120 and 8. With a zero or positive low part the two methods agree.
    for (const Case& c : std::vector<Case>{{-120 * 65536, -120, 0},
                                           {120 * 65536 + 8, 120, 8},
                                           {-120 * 65536 + 8, -119, 8 - 65536}}) {
        EXPECT_EQ(ctrGraphicalGridVer2::HIWORD(c.value), c.high) << c.value;
        EXPECT_EQ(ctrGraphicalGridVer2::LOWORD(c.value), c.low) << c.value;
    }
    // A notch towards the user with a key flag in the low word still shows later rows.
    Fill(grid_, 30, 8);
    grid_.Paint();
    pump_.Move(At(100, 2)).RunScript();
    // The notch towards the user sits in the high word and the control-key flag in the low word.
    const auto down = (static_cast<uint32_t>(static_cast<uint16_t>(-120)) << 16) | platform::kMkControl;
    grid_.hWnd().SendMessage(platform::kMsgMouseWheel, down, 0);
    // One notch at the default ScrollChenge of 3 moves the top row to 3, so the flag does not flip
    // the delta's sign.
    EXPECT_EQ(grid_.Pointer().TopRow, 3);
}

TEST_F(GridMouse, TheThumbDragStopsAtTheEndsOfTheTrack) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    const Surface painted = Disp();
    Record();
    const int track_top = grid_.Layout().TrackTop;
    const double step = grid_.Layout().ScrollStep;

    // Pressing 5 pixels below the thumb's top starts a drag, and later moves keep that 5-pixel
    // grip.
    pump_.Move(OnThumb(5)).Press(platform::kLeftButton, OnThumb(5)).RunScript();
    EXPECT_TRUE(grid_.Pointer().ThumbDragging);
    events_.clear();
    // 40 pixels lower, the thumb moves 40 and the top row becomes floor(40 / ScrollStep), for
    // example 7 with a step of 5.5.
    pump_.Move({kLeft + 350, kTop + track_top + 5 + 40}).RunScript();
    EXPECT_EQ(ThumbTop(), track_top + 40);
    EXPECT_EQ(grid_.Pointer().TopRow, static_cast<int>(std::floor(40 / step)));
    pump_.Move({kLeft + 350, kTop + 1000}).RunScript();  // far below: pinned at the bottom
    // While the button is held, the thumb's lowest top is the control's height minus the thumb's
    // height minus 1.
    EXPECT_EQ(ThumbTop(), grid_.Bounds().h - grid_.ScrollThumb().Bounds().h - 1);
    EXPECT_EQ(grid_.Pointer().TopRow, 23);
    pump_.Release(platform::kLeftButton, {kLeft + 350, kTop + 1000}).RunScript();
    EXPECT_FALSE(grid_.Pointer().ThumbDragging);
    // On release the thumb is placed at BottomThumbTop, taken from the layout.
    EXPECT_EQ(ThumbTop(), BottomThumbTop());
    EXPECT_TRUE(events_.empty()) << "a drag raises nothing";

    // A second drag pulls the thumb far above the control.
    pump_.Move(OnThumb(5)).Press(platform::kLeftButton, OnThumb(5)).Move({kLeft + 350, kTop - 500}).RunScript();
    EXPECT_EQ(ThumbTop(), track_top);  // far above: pinned at the top, the first row shown
    EXPECT_EQ(grid_.Pointer().TopRow, 0);
    pump_.Release(platform::kLeftButton, {kLeft + 350, kTop - 500}).RunScript();
    EXPECT_EQ(ThumbTop(), track_top);
    // Top row 0 repaints the first rows, so the picture equals the one taken before the first
    // drag.
    EXPECT_EQ(Disp().Pixels(), painted.Pixels());
}

TEST_F(GridMouse, ADragAfterTheWheelRedrawsFromWhereTheRowsStand) {
    Fill(grid_, 30, 8);
    grid_.Paint();
    const Surface painted = Disp();
    pump_.Move(At(100, 2)).RunScript();
    tree_.MouseWheel(-1);
    // One notch from the top gives top row 3, the state the drag must start from.
    ASSERT_EQ(grid_.Pointer().TopRow, 3);
    pump_.Move({kLeft + 100, kTop + 300}).RunScript();
    const int track_top = grid_.Layout().TrackTop;
    // Gripping the thumb 2 pixels below its top and dropping it at track_top + 2 returns the thumb
    // to the track's top.
    pump_.Move(OnThumb(2)).Press(platform::kLeftButton, OnThumb(2)).Move({kLeft + 350, kTop + track_top + 2}).RunScript();
    pump_.Release(platform::kLeftButton, {kLeft + 350, kTop + track_top + 2}).RunScript();
    EXPECT_EQ(grid_.Pointer().TopRow, 0);
    EXPECT_EQ(Disp().Pixels(), painted.Pixels()) << "rows 0 to 6 are shown again";
}

}  // namespace
}  // namespace ruvo::controls::test
