#include "controls/bar_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

constexpr int kGold = 1, kWhite = 3, kBlack = 4, kBlue = 5, kGreen = 6, kAqua = 9, kOrange = 108;

class BarGraph : public ControlTest {
protected:
    // A new 200 x 20 bar at (100, 40) of the host: frame 1, the empty track untinted, a blue
    // bar at 50 per cent, no caption.
    BarGraph() {
        graph_.InitProperties();
        graph_.SetImage(host_.Picture(), 100, 40);
        graph_.OnMouseOver = [this] { log_.push_back("MouseOver"); };
        graph_.OnMouseLeave = [this] { log_.push_back("MouseLeave"); };
        graph_.OnClick = [this](bool& selected) { log_.push_back(selected ? "Click True" : "Click False"); };
        graph_.OnSound = [this](ControlSoundKind kind) { log_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    }
    const Surface& Shown() const { return graph_.hWnd().Picture(); }
    static Pixel Bar(int color = kBlue, int percent = 50) { return Tinted(kBackground, clsColor().ColorAsLong(color), percent); }
    // The pixels of the bar's colour along a row, from the inner left edge on.
    int BarLength(int y, Pixel bar = Bar()) const {
        int length = 0;
        while (Shown().Get(graph_.FrameSize() + length, y) == bar) ++length;
        return length;
    }
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
    // What the bar shows now with the caption drawn over it as the bar draws its captions.
    Surface WithCaption(const Surface& without, const std::string& caption, int points) {
        Surface expected = without;
        const int f = graph_.FrameSize();
        DrawFontText(fonts_, expected, caption, {f, f, expected.Width() - 2 * f, expected.Height() - 2 * f},
                     TextStyle{"MS UI Gothic", points, static_cast<uint32_t>(clsColor().ColorAsLong(graph_.FontColor())),
                               graph_.FontBold(), GetDrawTextFormat(graph_.TextAlign(), true, 2), true});
        return expected;
    }

    GraphicalGraph& graph_ = PlaceControl<GraphicalGraph>(host_, services_, "GGraph", Rect{100, 40, 200, 20});
    std::vector<std::string> log_;
};

TEST_F(BarGraph, WritesItsTwentyThreeKeysInOrderWithTheNewControlsValues) {
    PropertyBag bag;
    graph_.WriteProperties(bag);
    // A new bar has no font until a font setter runs: its size reads 0.
    const std::vector<PropertyBag::Entry> fresh = {
        {"FontColor", int32_t{1}}, {"FrameColor", int32_t{1}}, {"TransColor", int32_t{4}},
        {"ProgressColor", int32_t{5}}, {"Max", int16_t{100}}, {"Min", int16_t{0}}, {"Value", int16_t{0}},
        {"TextAlign", int32_t{2}}, {"Translucent", true}, {"TransTR", int16_t{50}}, {"ProgressTR", int16_t{50}},
        {"FrameSize", int16_t{1}}, {"FontBold", false}, {"FontSize", int16_t{0}}, {"DrawPercent", false},
        {"DrawValue", false}, {"Selected", false}, {"EnableMouseOver", false}, {"SelectedColor", int32_t{9}},
        {"MouseOverColor", int32_t{108}}, {"SelectedSize", int16_t{1}}, {"MouseOverTR", int16_t{50}},
        {"EnableSelect", false}};
    EXPECT_EQ(bag.Entries(), fresh);
    EXPECT_TRUE(graph_.Text().empty());
}

TEST_F(BarGraph, MissingKeysReadTheirDefaults) {
    auto& stored = PlaceControl<GraphicalGraph>(host_, services_, "stored", Rect{0, 0, 100, 5});
    stored.ReadProperties(PropertyBag());
    PropertyBag bag;
    stored.WriteProperties(bag);
    const std::vector<PropertyBag::Entry> defaults = {
        {"FontColor", int32_t{1}}, {"FrameColor", int32_t{1}}, {"TransColor", int32_t{4}},
        {"ProgressColor", int32_t{6}}, {"Max", int16_t{100}}, {"Min", int16_t{0}}, {"Value", int16_t{0}},
        {"TextAlign", int32_t{2}}, {"Translucent", true}, {"TransTR", int16_t{50}}, {"ProgressTR", int16_t{50}},
        {"FrameSize", int16_t{1}}, {"FontBold", false}, {"FontSize", int16_t{12}}, {"DrawPercent", true},
        {"DrawValue", false}, {"Selected", false}, {"EnableMouseOver", false}, {"SelectedColor", int32_t{9}},
        {"MouseOverColor", int32_t{108}}, {"SelectedSize", int16_t{1}}, {"MouseOverTR", int16_t{50}},
        {"EnableSelect", false}};
    EXPECT_EQ(bag.Entries(), defaults);
}

TEST_F(BarGraph, StoredKeysAreTakenAsTheyAreExceptTheFont) {
    PropertyBag bag;
    bag.WriteProperty("SelectedSize", int16_t{20});
    bag.WriteProperty("MouseOverTR", int16_t{150});
    bag.WriteProperty("Max", int16_t{10});
    bag.WriteProperty("Value", int16_t{30});
    bag.WriteProperty("FontSize", int16_t{100});
    bag.WriteProperty("FontBold", true);
    auto& stored = PlaceControl<GraphicalGraph>(host_, services_, "stored", Rect{0, 0, 100, 5});
    stored.ReadProperties(bag);
    EXPECT_EQ(stored.SelectedSize(), 20);
    EXPECT_EQ(stored.MouseOverTR(), 150);
    EXPECT_EQ(stored.Value(), 30);
    EXPECT_EQ(stored.FontSize(), 72);  // through the font's setter
    EXPECT_TRUE(stored.FontBold());
}

TEST_F(BarGraph, SettersHoldTheirRanges) {
    graph_.Value(150);
    EXPECT_EQ(graph_.Value(), 100);
    graph_.Value(-5);
    EXPECT_EQ(graph_.Value(), 0);
    graph_.Min(60);
    graph_.Max(40);
    graph_.Value(50);
    EXPECT_EQ(graph_.Value(), 60);  // Min wins when it lies above Max
    graph_.SelectedSize(11);
    EXPECT_EQ(graph_.SelectedSize(), 10);
    graph_.SelectedSize(-1);
    EXPECT_EQ(graph_.SelectedSize(), 0);
    graph_.MouseOverTR(101);
    EXPECT_EQ(graph_.MouseOverTR(), 100);
    graph_.MouseOverTR(-1);
    EXPECT_EQ(graph_.MouseOverTR(), 0);
}

TEST_F(BarGraph, BarLengthFollowsTheValue) {
    struct Case {
        int16_t frame, width, min, max, value;
        int length;
    };
    const std::vector<Case> cases = {
        {0, 100, 0, 2500, 1250, 50},  // the main screen's research bars
        {0, 100, 0, 2500, 1, 0},      // too little for a pixel: nothing drawn
        {0, 100, 0, 2500, 2500, 100},
        {1, 200, 0, 100, 50, 99},     // half of the 198 inside the frame
        {0, 100, 0, 100, 29, 29},     // whole numbers: no pixel lost to rounding
        {0, 150, 0, 100, 33, 49},     // the area screen's bar
        {0, 100, 50, 150, 100, 50},   // a Min above 0 starts the bar at Min
        {0, 100, 50, 150, 150, 100},  // ... and fills it at Max, not beyond
        {0, 100, 50, 150, 50, 0},
        {0, 100, 20, 20, 20, 0},      // no range: an empty bar
        {0, 100, -50, 50, 0, 50},
    };
    for (const Case& c : cases) {
        graph_.FrameSize(c.frame);
        graph_.Min(c.min);
        graph_.Max(c.max);
        graph_.SetWidth(c.width);
        // The length a value would draw is known before the value is set.
        EXPECT_EQ(graph_.LengthAt(c.value), c.length) << c.max << " " << c.value;
        graph_.Value(c.value);
        EXPECT_EQ(BarLength(10), c.length) << c.max << " " << c.value;
        // The rest of the track shows the background.
        if (c.length < c.width - 2 * c.frame) {
            EXPECT_EQ(Shown().Get(c.frame + c.length, 10), kBackground) << c.max << " " << c.value;
        }
    }
    // Values beyond the range are held to it, as Value holds them.
    graph_.Min(0);
    graph_.Max(100);
    EXPECT_EQ(graph_.LengthAt(500), 100);
    EXPECT_EQ(graph_.LengthAt(-5), 0);
}

TEST_F(BarGraph, FrameAndBarRows) {
    // FrameSize 1 on a 5-pixel-high bar leaves a 3-pixel-high bar inside a gold frame.
    graph_.SetHeight(5);
    graph_.Value(100);
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 200, 1}, Palette(kGold)));
    EXPECT_TRUE(AllAre(Shown(), {0, 4, 200, 1}, Palette(kGold)));
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 1, 5}, Palette(kGold)));
    EXPECT_TRUE(AllAre(Shown(), {199, 0, 1, 5}, Palette(kGold)));
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 198, 3}, Bar()));
    // No frame: the track and the bar fill the whole control.
    graph_.FrameSize(0);
    graph_.SetHeight(5);
    graph_.Value(50);
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 100, 5}, Bar()));
    EXPECT_TRUE(AllAre(Shown(), {100, 0, 100, 5}, kBackground));
}

TEST_F(BarGraph, TrackTranslucentOrTinted) {
    graph_.Value(25);
    EXPECT_TRUE(AllAre(Shown(), {51, 1, 148, 18}, kBackground));
    graph_.Translucent(false);
    graph_.Value(25);
    EXPECT_TRUE(AllAre(Shown(), {51, 1, 148, 18}, Bar(kBlack, 50)));
    // The tints are taken when the layers are made: a new colour waits for Refresh.
    graph_.TransColor(kGreen);
    graph_.TransTR(20);
    graph_.ProgressColor(kOrange);
    graph_.ProgressTR(0);
    graph_.Value(25);
    EXPECT_TRUE(AllAre(Shown(), {51, 1, 148, 18}, Bar(kBlack, 50)));
    graph_.Refresh();
    EXPECT_TRUE(AllAre(Shown(), {51, 1, 148, 18}, Bar(kGreen, 20)));
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 49, 18}, Palette(kOrange)));  // 0 per cent kept: solid
    // A share outside 0 to 100 leaves that layer untinted.
    graph_.ProgressTR(101);
    graph_.Refresh();
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 49, 18}, kBackground));
}

TEST_F(BarGraph, HoverLayerOnlyWhenEnabled) {
    graph_.Value(50);
    pump_.Move({150, 50}).RunScript();
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 99, 18}, Bar()));
    graph_.EnableMouseOver(true);
    pump_.Move({400, 300}).Move({150, 50}).RunScript();
    const Pixel hover = Bar(kOrange, 50);
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 99, 18}, hover));
    EXPECT_TRUE(AllAre(Shown(), {100, 1, 99, 18}, kBackground));  // only the bar changes
    graph_.MouseLeave();
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 99, 18}, Bar()));
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseOver", "MouseLeave", "Sound 1", "MouseOver"}));
    EXPECT_TRUE(graph_.hWnd().HasCapture());  // MouseLeave leaves the capture alone
}

TEST_F(BarGraph, EventOrder) {
    pump_.Move({100, 40}).Move({150, 50}).Move({299, 59}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseOver"}));
    EXPECT_TRUE(graph_.hWnd().HasCapture());
    pump_.Move({300, 59}).Move({310, 59}).RunScript();  // one past the right edge is outside
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"MouseLeave"}));
    EXPECT_FALSE(graph_.hWnd().HasCapture());

    // The release lets go of the mouse the press took, so the bar, under the resting pointer,
    // then hears of the pointer.
    pump_.Click({150, 50}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click False", "Sound 1", "MouseOver"}));
    EXPECT_FALSE(graph_.Selected());
}

TEST_F(BarGraph, ClickTogglesSelectedAndTheRingWhenEnabled) {
    graph_.EnableSelect(true);
    graph_.SelectedSize(2);
    graph_.SetImage(host_.Picture(), 100, 40);  // the ring is made with the layers
    pump_.Click({150, 50}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click True", "Sound 1", "MouseOver"}));
    EXPECT_TRUE(graph_.Selected());
    const Pixel aqua = Palette(kAqua);
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 198, 2}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {1, 17, 198, 2}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 2, 18}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {197, 1, 2, 18}, aqua));
    EXPECT_TRUE(AllAre(Shown(), {3, 3, 194, 14}, kBackground));
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 200, 1}, Palette(kGold)));

    // The handler gets the bar's own flag and may change it; nothing is redrawn after it.
    graph_.OnClick = [](bool& selected) { selected = true; };
    pump_.Click({150, 50}).RunScript();
    EXPECT_TRUE(graph_.Selected());
    EXPECT_TRUE(AllAre(Shown(), {3, 3, 194, 14}, kBackground));
    graph_.Selected(false);
    EXPECT_TRUE(AllAre(Shown(), {1, 1, 198, 18}, kBackground));
}

TEST_F(BarGraph, Captions) {
    graph_.FontSize(14);
    graph_.FontColor(kWhite);
    graph_.Max(6);
    graph_.Value(5);
    const Surface without = Shown();
    struct Case {
        bool percent, value;
        std::string text, caption;
    };
    const std::vector<Case> cases = {
        {true, false, "", " 83％"},  // 5 of 6 is 83.3 per cent, truncated
        {true, true, "", " 83％"},   // the percentage wins
        {false, true, "", " 5"},
        {false, false, "読込", "読込"},
        {true, false, "読込", "読込 83％"},
    };
    for (const Case& c : cases) {
        graph_.DrawPercent(c.percent);
        graph_.DrawValue(c.value);
        graph_.Text(c.text);
        graph_.Value(5);
        EXPECT_EQ(Shown().Pixels(), WithCaption(without, c.caption, 14).Pixels()) << c.caption;
    }
    // No range: 0 per cent.
    graph_.Text("");
    graph_.DrawPercent(false);
    graph_.Max(0);
    graph_.Value(0);
    const Surface empty = Shown();
    graph_.DrawPercent(true);
    graph_.Value(0);
    EXPECT_EQ(Shown().Pixels(), WithCaption(empty, " 0％", 14).Pixels());
}

TEST_F(BarGraph, CaptionWithoutAFontUsesTheDisplaysFont) {
    graph_.FontColor(kWhite);
    graph_.Value(0);
    const Surface without = Shown();
    graph_.DrawValue(true);
    graph_.Value(0);
    EXPECT_EQ(Shown().Pixels(), WithCaption(without, " 0", 9).Pixels());
}

TEST_F(BarGraph, SetLeftKeepsTheOldBackgroundUntilSetImage) {
    host_.Picture().Fill({300, 40, 200, 20}, 0x102030);
    graph_.SetLeft(300);
    EXPECT_EQ(graph_.Bounds(), (Rect{300, 40, 200, 20}));
    graph_.Translucent(false);
    graph_.Value(0);
    EXPECT_EQ(Shown().Get(50, 10), Bar(kBlack, 50));
    graph_.SetImage(host_.Picture(), 300, 40);
    graph_.Value(0);
    EXPECT_EQ(Shown().Get(50, 10), Tinted(0x102030, clsColor().ColorAsLong(kBlack), 50));
}

TEST_F(BarGraph, AHandlerThatDestroysTheBarEndsItsWork) {
    graph_.OnSound = [this](ControlSoundKind) { host_.RemoveChild(graph_); };
    pump_.Move({150, 50}).RunScript();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(host_.FindChild("GGraph"), nullptr);
}

}  // namespace
}  // namespace ruvo::controls::test
