#include "controls/text_crawl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "platform/timer.h"

namespace ruvo::controls::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGoldRgb = 0x00D7FF;  // RGB(255, 215, 0)
constexpr Pixel kKey = 0x010101;

std::string Lines(int count, const std::string& line = "■■ 王国") {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : "\r\n") + line;
    return text;
}

class TextCrawl : public ControlTest {
protected:
    // The new-game screen's crawl: 600 x 400 at (100, 100), white text, the rest as a new
    // control has it (12 points, lines shifted by (14 - 12) \ 2, a 1-pixel gold frame, the
    // background darkened to 40 per cent).
    TextCrawl() {
        crawl_.InitProperties();
        crawl_.TextColor(kWhite);
        crawl_.SetDisp(host_.Picture(), 100, 100, 600, 400);
        crawl_.SetPos(100, 100);
        crawl_.OnMSGEnd = [this] { ends_.push_back(clock_.Milliseconds()); };
    }
    const Surface& Shown() const { return crawl_.hWnd().Picture(); }

    // What step k shows, worked out pixel by pixel: the tinted, framed backdrop, and inside the
    // frame the text's row r at y = B - k + r, B the height inside the frame, column c at
    // x = frame + c - 2, the text's lines drawn left-aligned 16 pixels apart, 1 pixel down.
    Surface Expected(const std::string& text, int lines, int k, int frame = 1) {
        const int width = 600, height = 400, pitch = 16, inside = height - 2 * frame;
        Surface strip(width, pitch * lines, kKey);
        std::vector<std::string> split;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            split.push_back(text.substr(start, end - start));
        }
        split.push_back(text.substr(start));
        for (int i = 0; i < lines; ++i) {
            DrawFontText(fonts_, strip, split[i], {2, 1 + pitch * i, width - 6, pitch},
                         TextStyle{"MS UI Gothic", 12, kWhite, false, kFormatSingleLine | kFormatVCenter, false});
        }
        Surface expected(width, height);
        const Pixel gold = platform::PixelFromColor(kGoldRgb);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool on_frame = x < frame || y < frame || x >= width - frame || y >= height - frame;
                Pixel pixel = on_frame ? gold : Tinted(kBackground, 0, 40);
                const int r = y - (inside - k);
                const int c = x - frame + 2;
                // Up to step B the rows above k; after it the row k too, at the bottom.
                const bool shown_row = r < k || (k > inside && r == k);
                const bool from_strip = !on_frame && r >= 0 && shown_row && r < strip.Height() && c < width;
                if (from_strip && strip.Get(c, r) != kKey) pixel = strip.Get(c, r);
                expected.Set(x, y, pixel);
            }
        }
        return expected;
    }
    // Copies of the window's picture taken while the crawl waits, at the first pump of each
    // chosen step's wait.
    void SampleSteps(std::vector<int> steps, double wait) {
        sampler_ = std::make_unique<platform::Timer>(tree_.Timers(), 10, [this, steps, wait] {
            for (const int k : steps) {
                if (clock_.Milliseconds() == static_cast<uint32_t>(k * wait + 10)) samples_.emplace(k, Shown());
            }
        });
        sampler_->Enabled(true);
    }

    ctrGraphicalMovie& crawl_ = PlaceControl<ctrGraphicalMovie>(host_, services_, "Movie", Rect{0, 0, 10, 10});
    std::vector<uint32_t> ends_;
    std::unique_ptr<platform::Timer> sampler_;
    std::map<int, Surface> samples_;
};

TEST_F(TextCrawl, PersistedKeys) {
    PropertyBag fresh;
    crawl_.InitProperties();
    crawl_.WriteProperties(fresh);
    EXPECT_EQ(fresh.Entries(), (std::vector<PropertyBag::Entry>{
                                   {"FontSize", int16_t{12}}, {"LineSize", int16_t{14}}, {"FrameSize", int16_t{1}},
                                   {"TransAP", int16_t{40}}, {"TextColor", int32_t{0x00FFFF}},
                                   {"FrameColor", int32_t{0x00D7FF}}, {"TransColor", int32_t{0}}}));
    PropertyBag missing;
    crawl_.ReadProperties(PropertyBag());
    crawl_.WriteProperties(missing);
    EXPECT_EQ(missing.Entries(), (std::vector<PropertyBag::Entry>{
                                     {"FontSize", int16_t{12}}, {"LineSize", int16_t{14}}, {"FrameSize", int16_t{1}},
                                     {"TransAP", int16_t{40}}, {"TextColor", int32_t{0xFFFFFF}},
                                     {"FrameColor", int32_t{0x00D7FF}}, {"TransColor", int32_t{0}}}));
    PropertyBag stored;
    stored.WriteProperty("FrameColor", int32_t{0x0000FF});
    stored.WriteProperty("FontSize", int16_t{9});
    crawl_.ReadProperties(stored);
    EXPECT_EQ(crawl_.FrameColor(), 0x0000FF);
    EXPECT_EQ(crawl_.FontSize(), 9);
}

TEST_F(TextCrawl, BackdropIsTheBackgroundDarkenedAndFramed) {
    EXPECT_EQ(crawl_.Bounds(), (Rect{100, 100, 600, 400}));
    EXPECT_EQ(Shown().Pixels(), Expected("", 1, 0).Pixels());
    // Colours and frame reach the picture at the next SetDisp.
    crawl_.FrameSize(0);
    crawl_.TransAP(100);
    EXPECT_EQ(Shown().Get(0, 0), platform::PixelFromColor(kGoldRgb));
    crawl_.SetDisp(host_.Picture(), 100, 100, 600, 400);
    EXPECT_TRUE(AllAre(Shown(), {0, 0, 600, 400}, kBackground));
}

TEST_F(TextCrawl, StepCountAndTotalTime) {
    // Three lines of 16 pixels: 49 steps of 150 ms, then the end wait.
    crawl_.SetMSG(Lines(3), 150, 500);
    EXPECT_EQ(ends_, (std::vector<uint32_t>{49 * 150 + 500}));
    EXPECT_EQ(clock_.Milliseconds(), 49u * 150 + 500);
    // The last step's picture stays: a text shorter than the window ends with its last line at
    // the bottom.
    EXPECT_EQ(Shown().Pixels(), Expected(Lines(3), 3, 48).Pixels());
    // No end wait when dblEnd is 0 or less.
    crawl_.SetMSG(Lines(1), 10, 0);
    EXPECT_EQ(clock_.Milliseconds(), 49u * 150 + 500 + 17 * 10);
    crawl_.SetMSG("x", 10, -5);
    EXPECT_EQ(ends_.size(), 3u);
}

TEST_F(TextCrawl, StripPositionAtChosenSteps) {
    const std::string text = Lines(30, "第一章　■■■ the kingdom");
    SampleSteps({0, 1, 17, 200, 397, 398, 399, 450, 480}, 20);
    crawl_.SetMSG(text, 20, 0);
    ASSERT_EQ(samples_.size(), 9u);
    for (const auto& [k, shown] : samples_) EXPECT_EQ(shown.Pixels(), Expected(text, 30, k).Pixels()) << "step " << k;
    EXPECT_EQ(Shown().Pixels(), Expected(text, 30, 480).Pixels());
}

TEST_F(TextCrawl, WithoutAFrameTheTextFillsTheWindow) {
    crawl_.FrameSize(0);
    crawl_.SetDisp(host_.Picture(), 100, 100, 600, 400);
    crawl_.SetMSG(Lines(30), 1, 0);
    // The last step shows the text's rows 81 to 479 from the top down; the bottom row is the
    // one below the text.
    Surface strip(600, 480, kKey);
    for (int i = 0; i < 30; ++i) {
        DrawFontText(fonts_, strip, "■■ 王国", {2, 1 + 16 * i, 594, 16},
                     TextStyle{"MS UI Gothic", 12, kWhite, false, kFormatSingleLine | kFormatVCenter, false});
    }
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 598; ++x) {
            const Pixel text = y + 81 < 480 ? strip.Get(x + 2, y + 81) : kKey;
            ASSERT_EQ(Shown().Get(x, y), text != kKey ? text : Tinted(kBackground, 0, 40)) << x << ", " << y;
        }
    }
}

TEST_F(TextCrawl, AClickEndsItAfterTheCurrentWait) {
    // The click at 1000 ms falls into the wait of step 6 (900 to 1050); the end wait follows.
    pump_.At(1000).Click({300, 300}).At(1200).Click({300, 300});
    crawl_.SetMSG(Lines(3), 150, 500);
    EXPECT_EQ(ends_, (std::vector<uint32_t>{1050 + 500}));
    EXPECT_EQ(Shown().Pixels(), Expected(Lines(3), 3, 6).Pixels());
    EXPECT_EQ(pump_.Pending(), 0u);
}

TEST_F(TextCrawl, EmptyTextOrNoBackdropReturnsAtOnce) {
    crawl_.SetMSG("", 150, 500);
    auto& unset = PlaceControl<ctrGraphicalMovie>(host_, services_, "unset", Rect{0, 0, 10, 10});
    unset.InitProperties();
    unset.OnMSGEnd = [this] { ends_.push_back(clock_.Milliseconds()); };
    unset.SetMSG(Lines(3), 150, 500);
    EXPECT_EQ(clock_.Milliseconds(), 0u);
    EXPECT_TRUE(ends_.empty());
    EXPECT_EQ(pump_.Pumps(), 0);
}

TEST_F(TextCrawl, AWindowNoTallerThanItsFrameShowsNoText) {
    for (const int16_t height : {2, 1, 0}) {
        crawl_.SetDisp(host_.Picture(), 100, 100, 4, height);
        crawl_.SetMSG(Lines(2), 10, 0);
        EXPECT_TRUE(AllAre(Shown(), {0, 0, 4, height}, platform::PixelFromColor(kGoldRgb))) << height;
    }
    EXPECT_EQ(ends_.size(), 3u);
}

TEST_F(TextCrawl, ACrawlClosedDuringItsWaitStopsAtOnce) {
    platform::Timer closer(tree_.Timers(), 500, [this] { host_.RemoveChild(crawl_); });
    closer.Enabled(true);
    crawl_.SetMSG(Lines(3), 150, 500);
    EXPECT_EQ(clock_.Milliseconds(), 600u);  // the wait that saw it go was the last
    EXPECT_TRUE(ends_.empty());
}

TEST_F(TextCrawl, DrawCrawlStepPlacesTheStripRows) {
    // A 20-row strip whose row r is one colour, fully opaque, in a 6 x 12 window framed 1 pixel
    // deep (10 rows inside): the row each window row shows, -1 for the backdrop.
    Surface strip(8, 20);
    for (int r = 0; r < 20; ++r) strip.Fill({0, r, 8, 1}, 0x100 + static_cast<Pixel>(r));
    const Surface mask(8, 20, platform::kBlackPixel);
    const Surface back(6, 12, 0xFFFFFF);
    struct Case {
        int step;
        std::vector<int> rows;  // window rows 1 to 10
    };
    const std::vector<Case> cases = {
        {0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {1, {-1, -1, -1, -1, -1, -1, -1, -1, 0, -1}},
        {4, {-1, -1, -1, -1, -1, 0, 1, 2, 3, -1}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, -1}},  // row 0 would cover the frame
        {11, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {20, {11, 12, 13, 14, 15, 16, 17, 18, 19, -1}},
    };
    for (const Case& c : cases) {
        Surface disp(6, 12);
        DrawCrawlStep(disp, back, strip, mask, c.step, 1);
        EXPECT_EQ(disp.Get(0, 0), 0xFFFFFFu);
        for (int y = 1; y <= 10; ++y) {
            const Pixel shown = disp.Get(1, y);
            EXPECT_EQ(shown == 0xFFFFFF ? -1 : static_cast<int>(shown - 0x100), c.rows[y - 1]) << c.step << " y " << y;
            EXPECT_EQ(disp.Get(5, y), 0xFFFFFFu);  // the right frame column stays
        }
        EXPECT_EQ(disp.Get(1, 11), 0xFFFFFFu);
    }
}

}  // namespace
}  // namespace ruvo::controls::test
