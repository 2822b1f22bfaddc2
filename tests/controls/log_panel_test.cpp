#include "controls/log_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "foundation/font_text.h"
#include "platform/timer.h"

namespace ruvo::controls::test {
namespace {

constexpr std::string_view kSquare = "■";

// k squares: a line whose width tells which line it is.
std::string Squares(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) line += kSquare;
    return line;
}

// Lines first..last, line i drawn as i squares, joined by CR-LF.
std::string Lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        if (i > first) text += "\r\n";
        text += Squares(i);
    }
    return text;
}

// A panel 400 wide with rows of 16 pixels (12 points) in white; 164 high holds 10 rows.
class LogPanel : public ControlTest {
protected:
    static constexpr int kLineHeight = 16;

    ctrGraphicalMSG& MakePanel(Rect place, int16_t frame = 1) {
        auto& panel = PlaceControl<ctrGraphicalMSG>(host_, services_, "GMSG" + std::to_string(++panels_), place);
        panel.FontSize(12);
        panel.FontColor(3);
        panel.FrameSize(frame);
        panel.BackImageCopy(&host_.Picture(), static_cast<int16_t>(place.x), static_cast<int16_t>(place.y));
        return panel;
    }
    int Advance() { return fonts_.Get({"MS UI Gothic", kLineHeight, false}).Advance(U'■'); }

    // The number of squares shown in page row `band` of the panel (0 when none): the line the
    // row belongs to in texts made by Lines().
    int ShownLine(ctrGraphicalMSG& panel, int band) {
        const Surface& shown = panel.hWnd().Picture();
        const int top = panel.FrameSize() + band * kLineHeight;
        const int right = shown.Width() - 2 * panel.FrameSize() - 10;
        int rightmost = -1;
        for (int y = top; y < top + kLineHeight; ++y) {
            for (int x = panel.FrameSize(); x < right; ++x) {
                if (shown.Get(x, y) == Palette(3)) rightmost = std::max(rightmost, x);
            }
        }
        return rightmost < 0 ? 0 : (rightmost - panel.FrameSize()) / Advance() + 1;
    }
    std::vector<int> ShownLines(ctrGraphicalMSG& panel) {
        std::vector<int> lines;
        for (int band = 0; band < panel.PageRows(); ++band) lines.push_back(ShownLine(panel, band));
        return lines;
    }
    static Rect Thumb(ctrGraphicalMSG& panel) { return panel.FindChild("Scroll")->Bounds(); }
    static bool ThumbShown(ctrGraphicalMSG& panel) { return panel.FindChild("Scroll")->Visible(); }
    Pixel TintedBackground() const { return Tinted(kBackground, static_cast<uint32_t>(clsColor().ColorAsLong(4)), 50); }

    int panels_ = 0;
    ctrGraphicalMSG& panel_ = MakePanel({50, 100, 400, 164});
};

std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int i = first; i <= last; ++i) values.push_back(i);
    return values;
}

TEST_F(LogPanel, LineHeightIsTheFontCellAndPageRowsWholeRowsOfTheHeight) {
    struct Case {
        int16_t points;
        int height;
        int16_t line_height;
        int32_t page_rows;
    };
    for (const Case& c : {Case{12, 420, 16, 26}, Case{12, 164, 16, 10}, Case{9, 164, 12, 13}, Case{16, 450, 21, 21}}) {
        auto& panel = MakePanel({0, 0, 400, c.height});
        panel.FontSize(c.points);
        panel.Text("x");
        EXPECT_EQ(panel.LineHeight(), c.line_height) << c.points;
        EXPECT_EQ(panel.PageRows(), c.page_rows) << c.points << " pt, " << c.height;
    }
}

TEST_F(LogPanel, ALineTakesTheRowsItIsCountedOrTheRowsItWrapsIntoWhicheverAreMore) {
    const int advance = Advance();
    // Without a frame a line exactly as wide as the text area counts two rows, though it wraps
    // into one: the second stays empty.
    auto& exact = MakePanel({0, 0, 20 * advance + 10, 164}, 0);
    exact.Text(Squares(20));
    EXPECT_EQ(exact.TotalRows(), 2);
    // With a wide frame the text is wrapped from the frame's inner edge: a line narrower than the
    // text area counts one row but wraps into two, and its last square is on view.
    auto& framed = MakePanel({0, 0, 20 * advance + 5 + 30, 164}, 10);
    framed.Text(Squares(20));
    EXPECT_EQ(framed.TotalRows(), 2);
    EXPECT_EQ(ShownLine(framed, 1), 1) << "the wrapped square is lost";
    // Empty lines take a row each.
    framed.Text("\r\n\r\n■");
    EXPECT_EQ(framed.TotalRows(), 3);
}

TEST_F(LogPanel, EachModePlacesTheRowsItsOwnWay) {
    struct Case {
        int32_t mode;
        int last_line;
        std::vector<int> shown;
    };
    const std::vector<Case> cases{
        {0, 5, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0}},     // from the top
        {1, 5, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5}},     // on the bottom while the text fits
        {1, 14, Range(5, 14)},                      // else scrolled to its end
        {0, 14, Range(1, 10)},
        {2, 5, std::vector<int>(10, 0)},            // no text at all
        {3, 5, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        panel_.VerticalAlignment(c.mode);
        panel_.Text(Lines(1, c.last_line));
        EXPECT_EQ(ShownLines(panel_), c.shown) << "mode " << c.mode << ", " << c.last_line << " lines";
    }
}

TEST_F(LogPanel, ModeOneWithThirtyRowsOnATwentySixRowPageEndsAtTheBottom) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.VerticalAlignment(1);
    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));
    EXPECT_EQ(panel.TotalRows(), 30);
    EXPECT_EQ(panel.ScrollPos(), 4);
    EXPECT_EQ(ShownLine(panel, 0), 5);  // row 5
    EXPECT_EQ(ShownLine(panel, 25), 10);  // row 30
    EXPECT_EQ(Thumb(panel).Bottom(), 420);
}

TEST_F(LogPanel, ABatchOfNewRowsClimbsIntoViewOneRowEvery200Milliseconds) {
    panel_.VerticalAlignment(3);
    panel_.Text(Lines(1, 12));
    EXPECT_EQ(clock_.Milliseconds(), 0u) << "setting the text reveals nothing";
    std::vector<int> tops;
    platform::Timer sample(tree_.Timers(), 200, [&] { tops.push_back(ShownLine(panel_, 0)); });
    sample.Enabled(true);
    panel_.AddText(Lines(13, 20));  // T = 20, N = 8 on a 10-row page: start 7, four steps
    EXPECT_EQ(tops, (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(clock_.Milliseconds(), 1000u);
    EXPECT_EQ(ShownLines(panel_), Range(11, 20));
    EXPECT_FALSE(ThumbShown(panel_)) << "mode 3 never shows the thumb";
}

TEST_F(LogPanel, FewNewLinesShowAtOnceOnTheBottomOfThePage) {
    panel_.VerticalAlignment(3);
    panel_.AddText("■");  // the text is CR-LF and the square: two rows, the first empty
    EXPECT_EQ(panel_.Text(), "\r\n■");
    EXPECT_EQ(ShownLines(panel_), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    for (int line = 2; line <= 12; ++line) panel_.AddText(Squares(line));
    EXPECT_EQ(clock_.Milliseconds(), 0u);
    EXPECT_EQ(ShownLines(panel_), Range(3, 12));
}

TEST_F(LogPanel, AHandlerThatClosesThePanelDuringTheRevealEndsIt) {
    panel_.VerticalAlignment(3);
    platform::Timer closer(tree_.Timers(), 300, [&] { host_.RemoveChild(panel_); });
    closer.Enabled(true);
    panel_.AddText(Lines(1, 10));
    EXPECT_EQ(host_.FindChild("GMSG1"), nullptr);
    EXPECT_LT(clock_.Milliseconds(), 500u);
}

TEST_F(LogPanel, AnEmptyAddTextChangesNothingAndClearForgetsEveryRow) {
    panel_.Text(Lines(1, 14));
    const Surface before = panel_.hWnd().Picture();
    panel_.AddText("");
    EXPECT_EQ(panel_.Text(), Lines(1, 14));
    EXPECT_EQ(panel_.hWnd().Picture().Pixels(), before.Pixels());

    panel_.Clear();
    EXPECT_EQ(panel_.Text(), "");
    EXPECT_EQ(panel_.TotalRows(), 0);
    EXPECT_FALSE(ThumbShown(panel_));
    EXPECT_EQ(ShownLines(panel_), std::vector<int>(10, 0));
    EXPECT_EQ(panel_.hWnd().Picture().Get(200, 80), TintedBackground());
    EXPECT_EQ(panel_.hWnd().Picture().Get(0, 0), Palette(1)) << "the frame stays";
    // Neither showing the panel again nor the wheel brings an old row back.
    panel_.SHOW(false);
    EXPECT_FALSE(ThumbShown(panel_));
    pump_.Move({100, 150}).Wheel(-1).RunScript();
    EXPECT_EQ(ShownLines(panel_), std::vector<int>(10, 0));

    panel_.AddText("■");
    EXPECT_EQ(panel_.TotalRows(), 2);
    EXPECT_EQ(ShownLines(panel_), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LogPanel, TheThumbIsSizedByTheShareOfRowsOnView) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.Text(Lines(1, 20));
    EXPECT_FALSE(ThumbShown(panel)) << "the text fits";

    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));  // 30 rows, 26 on view
    EXPECT_TRUE(ThumbShown(panel));
    const float height = 418.0f * 26 / 30;
    EXPECT_EQ(Thumb(panel), (Rect{400 - 2 - 10, 1, 10, 362}));
    EXPECT_DOUBLE_EQ(panel.ThumbStep(), (420 - static_cast<double>(height)) / 5);

    std::string long_text;
    for (int i = 0; i < 1200; ++i) long_text += i == 0 ? "■" : "\r\n■";
    panel.Text(long_text);  // 418 x 26 / 1200 is below 10: the thumb stays 10 high
    EXPECT_EQ(Thumb(panel), (Rect{388, 1, 10, 10}));
    EXPECT_DOUBLE_EQ(panel.ThumbStep(), 410.0 / 1199);

    panel.ForceNotVisible(true);
    panel.Text(long_text);
    EXPECT_FALSE(ThumbShown(panel));
}

TEST_F(LogPanel, EachWheelNotchOverTheTextMovesOneRow) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));
    const double step = panel.ThumbStep();
    pump_.Move({100, 100});
    struct Notch {
        int notches;
        int32_t pos;
        int thumb_top;
    };
    const std::vector<Notch> notches{
        {-1, 1, 1 + static_cast<int>(step)}, {-1, 2, 1 + static_cast<int>(2 * step)}, {-1, 3, 1 + static_cast<int>(3 * step)},
        {-1, 4, 420 - 362},  // the last page: the thumb touches the bottom edge
        {-1, 4, 420 - 362},  // the same page again
        {2, 3, 1 + static_cast<int>(3 * step)},  // two notches in one turn still move one row
        {1, 2, 1 + static_cast<int>(2 * step)}, {1, 1, 1 + static_cast<int>(step)},
        {1, 0, 1}, {1, 0, 1},
    };
    for (const Notch& n : notches) {
        pump_.Wheel(n.notches).RunScript();
        EXPECT_EQ(panel.ScrollPos(), n.pos);
        EXPECT_EQ(Thumb(panel).y, n.thumb_top) << "at " << n.pos;
        EXPECT_EQ(ShownLine(panel, 0), n.pos + 1);
    }
    // A turn of 0 counts as up; down from row 2, then 0 brings it back.
    pump_.Wheel(-1).RunScript();
    panel.hWnd().SendMessage(platform::kMsgMouseWheel, 0, 0);
    EXPECT_EQ(panel.ScrollPos(), 0);
}

TEST_F(LogPanel, TheWheelScrollsOnlyWhileThePointerRestsOnTheText) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));
    pump_.Move({100, 100}).Move({500, 100}).Wheel(-1).RunScript();  // left: the panel let go
    EXPECT_EQ(panel.ScrollPos(), 0);
    EXPECT_FALSE(subclassing_.IsHooked(panel));
    pump_.Move({100, 100}).Wheel(-1).RunScript();
    EXPECT_EQ(panel.ScrollPos(), 1);
    EXPECT_TRUE(subclassing_.IsHooked(panel));
}

TEST_F(LogPanel, TheHighAndLowWordsOfTheWheelWord) {
    EXPECT_EQ(ctrGraphicalMSG::HIWORD(-120 * 65536), -120);
    EXPECT_EQ(ctrGraphicalMSG::LOWORD(-120 * 65536), 0);
    EXPECT_EQ(ctrGraphicalMSG::HIWORD(120 * 65536 + 10), 120);
    EXPECT_EQ(ctrGraphicalMSG::LOWORD(120 * 65536 + 10), 10);
}

TEST_F(LogPanel, DraggingTheThumbScrollsWithinItsLimits) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));
    const double step = panel.ThumbStep();
    // Grabbed 99 pixels into the thumb; the thumb's top follows the pointer less that.
    pump_.Press(platform::kLeftButton, {392, 100}).Move({392, 135}).RunScript();
    EXPECT_EQ(Thumb(panel).y, 36);
    EXPECT_EQ(panel.ScrollPos(), static_cast<int>(std::floor(35 / step)));
    EXPECT_EQ(ShownLine(panel, 0), panel.ScrollPos() + 1);
    pump_.Move({392, 300}).RunScript();  // beyond the bottom: the thumb stays
    EXPECT_EQ(Thumb(panel).y, 36);
    pump_.Move({392, 157}).RunScript();  // the lowest top, 420 - 362
    EXPECT_EQ(panel.ScrollPos(), 4);
    pump_.Release(platform::kLeftButton, {392, 500}).RunScript();
    EXPECT_EQ(Thumb(panel).y, 420 - 362 - 1) << "released on the last page: one frame above the bottom";
    pump_.Move({392, 100}).RunScript();
    EXPECT_EQ(panel.ScrollPos(), 4) << "the drag ended with the release";
}

TEST_F(LogPanel, AClickRaisesTheEventOnlyWhenItIsOn) {
    int clicks = 0;
    panel_.OnClick = [&] { ++clicks; };
    pump_.Click({100, 150}).RunScript();
    EXPECT_EQ(clicks, 0);
    panel_.OnEvent(true);
    pump_.Click({100, 150}).RunScript();
    EXPECT_EQ(clicks, 1);
}

TEST_F(LogPanel, TheLettersAreSharpAndVanishInTheKeyColour) {
    panel_.Text("王国の歴史が始まる Kingdom 1");
    const Rect text_area{1, 1, 400 - 12, 160};
    const Pixel background = TintedBackground();
    int letters = 0;
    for (int y = text_area.y; y < text_area.Bottom(); ++y) {
        for (int x = text_area.x; x < text_area.Right(); ++x) {
            const Pixel pixel = panel_.hWnd().Picture().Get(x, y);
            ASSERT_TRUE(pixel == background || pixel == Palette(3)) << "a blended pixel at " << x << ", " << y;
            letters += pixel == Palette(3) ? 1 : 0;
        }
    }
    EXPECT_GT(letters, 100);
    panel_.FontColor(panel_.TextMaskColor());
    panel_.Text("王国の歴史が始まる");
    EXPECT_TRUE(AllAre(panel_.hWnd().Picture(), text_area, background));
}

// However often a panel has painted over its background (it keeps a tinted copy from the second
// time on), it paints what a panel painting for the first time does, hidden or shown, and once
// shown again over a background that has changed meanwhile.
TEST_F(LogPanel, ItPaintsAlikeFromItsTintedCopyOrWithout) {
    auto& hidden = MakePanel({50, 100, 400, 164});
    hidden.HIDE();
    panel_.Text(Lines(1, 3));
    for (ctrGraphicalMSG* panel : {&panel_, &hidden}) panel->Text(Lines(1, 12));
    EXPECT_EQ(hidden.hWnd().Picture().Pixels(), panel_.hWnd().Picture().Pixels());
    host_.Picture().Fill({0, 0, 300, 200}, 0x336699);
    hidden.SHOW(false);
    for (ctrGraphicalMSG* panel : {&panel_, &hidden}) panel->Refresh();
    EXPECT_EQ(hidden.hWnd().Picture().Pixels(), panel_.hWnd().Picture().Pixels());
    EXPECT_NE(panel_.hWnd().Picture().Get(10, 10), TintedBackground());
}

TEST_F(LogPanel, TheSnapshotHoldsThePanelWithItsThumb) {
    auto& panel = MakePanel({0, 0, 400, 420});
    panel.Text(Lines(1, 20) + "\r\n" + Lines(1, 10));
    const Surface& snapshot = panel.TakeSnapshot();
    EXPECT_EQ(snapshot.Get(393, 10), 0xC0C0C0u);
    EXPECT_EQ(snapshot.Get(100, 10), panel.hWnd().Picture().Get(100, 10));
    panel.DropSnapshot();
}

TEST_F(LogPanel, AThreeThousandLineReportIsLaidOutAndScrolled) {
    // Every line wraps into two rows: 6,000 rows, far taller than a 16-bit picture could be.
    auto& panel = MakePanel({50, 100, 600, 450});
    panel.VerticalAlignment(1);
    std::string report;
    for (int line = 1; line <= 3000; ++line) {
        if (line > 1) report += "\r\n";
        report += Squares(36 + line % 4 + 1);  // 36 squares to the first row, the rest to the second
    }
    panel.Text(report);
    EXPECT_EQ(panel.TotalRows(), 6000);
    EXPECT_EQ(panel.PageRows(), 28);
    EXPECT_EQ(panel.ScrollPos(), 6000 - 28);
    EXPECT_EQ(ShownLine(panel, 27), 1);   // line 3000's second row
    EXPECT_EQ(ShownLine(panel, 25), 4);   // line 2999's
    EXPECT_EQ(ShownLine(panel, 26), 36);
    EXPECT_EQ(Thumb(panel), (Rect{600 - 12, 450 - 10, 10, 10}));

    // Dragged to the top: the thumb grabbed 5 pixels down comes to y 2.
    pump_.Press(platform::kLeftButton, {50 + 592, 100 + 445}).Move({50 + 592, 100 + 7}).Release(platform::kLeftButton, {50 + 592, 100 + 7});
    pump_.RunScript();
    const int32_t pos = static_cast<int32_t>(std::floor(1 / panel.ThumbStep()));
    EXPECT_EQ(panel.ScrollPos(), pos);
    EXPECT_EQ(ShownLine(panel, 0), pos % 2 == 0 ? 36 : (pos + 1) / 2 % 4 + 1);
    pump_.Move({300, 300});
    for (int i = 0; i < pos; ++i) pump_.Wheel(1);
    pump_.RunScript();
    EXPECT_EQ(panel.ScrollPos(), 0);
    EXPECT_EQ(Thumb(panel).y, 1);
}

TEST_F(LogPanel, PropertiesAreWrittenInTheirOrderAndReadWithTheirDefaults) {
    PropertyBag written;
    panel_.WriteProperties(written);
    EXPECT_EQ(written.Keys(), (std::vector<std::string>{"Active", "Enable", "FontColor", "FrameColor", "SemiTransColor",
                                                        "FontSize", "FrameSize", "SemiTransColorAP", "Text",
                                                        "TextMaskColor", "VerticalText", "OnEvent", "ForceNotVisible"}));

    // A panel placed new and one read from a layout without keys start alike.
    auto& fresh = PlaceControl<ctrGraphicalMSG>(host_, services_, "fresh", Rect{0, 0, 100, 100});
    auto& read = PlaceControl<ctrGraphicalMSG>(host_, services_, "read", Rect{0, 0, 100, 100});
    read.ReadProperties(PropertyBag{});
    PropertyBag fresh_bag;
    PropertyBag read_bag;
    fresh.WriteProperties(fresh_bag);
    read.WriteProperties(read_bag);
    const std::vector<PropertyBag::Entry> expected{
        {"Active", true}, {"Enable", true}, {"FontColor", int32_t{1}}, {"FrameColor", int32_t{1}},
        {"SemiTransColor", int32_t{4}}, {"FontSize", int16_t{16}}, {"FrameSize", int16_t{1}},
        {"SemiTransColorAP", int16_t{50}}, {"Text", std::string()}, {"TextMaskColor", int32_t{118}},
        {"VerticalText", int32_t{0}}, {"OnEvent", false}, {"ForceNotVisible", false}};
    EXPECT_EQ(fresh_bag.Entries(), expected);
    EXPECT_EQ(read_bag.Entries(), expected);

    // Read values are stored as they are: a stored mode 3 does not touch the click or the thumb.
    PropertyBag stored;
    stored.WriteProperty("VerticalText", int32_t{3});
    stored.WriteProperty("OnEvent", true);
    stored.WriteProperty("SemiTransColorAP", int16_t{150});
    read.ReadProperties(stored);
    EXPECT_EQ(read.VerticalAlignment(), 3);
    EXPECT_TRUE(read.OnEvent());
    EXPECT_FALSE(read.ForceNotVisible());
    EXPECT_EQ(read.SemiTransColorAP(), 150);
    // The setters: mode 3 switches the click off and the thumb for good; the share is kept within 0..100.
    read.VerticalAlignment(3);
    EXPECT_FALSE(read.OnEvent());
    EXPECT_TRUE(read.ForceNotVisible());
    read.SemiTransColorAP(150);
    EXPECT_EQ(read.SemiTransColorAP(), 100);
    read.SemiTransColorAP(-1);
    EXPECT_EQ(read.SemiTransColorAP(), 0);
}

}  // namespace
}  // namespace ruvo::controls::test
