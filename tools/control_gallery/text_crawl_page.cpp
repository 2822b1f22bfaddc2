// The text crawl in each of its states over the game's background: the darkened, framed window
// before any text, a crawl cut short by a click while its lines rise, a short text at its end
// (resting at the bottom), a long text at its end (cut off at the top frame), a new control's
// yellow text, and a window without frame and with more of the background kept.

#include <iterator>
#include <string>

#include "controls/text_crawl.h"
#include "platform/timer.h"
#include "platform/window_message.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

constexpr int kColumns = 3;
constexpr int kWidth = 250;
constexpr int kHeight = 180;
constexpr double kStepWait = 10;

constexpr const char* kOpening =
    "大陸の西の果て、霧深い谷に\r\n"
    "小さな村があった。\r\n"
    "人々は麦を育て、森を拓き、\r\n"
    "いつか王国と呼ばれる日を\r\n"
    "夢見ていた。\r\n"
    "\r\n"
    "長老は若き者に村を託し、\r\n"
    "こう言い残した。\r\n"
    "「民を飢えさせるな。\r\n"
    "　道を拓き、市を開け。\r\n"
    "　そして剣を錆びさせるな」\r\n"
    "\r\n"
    "――ここから、あなたの\r\n"
    "王国の歴史が始まる。";

constexpr const char* kShort =
    "第一章　谷の村\r\n"
    "春、雪解けの水が畑を潤す。\r\n"
    "The harvest begins.";

struct CrawlState {
    const char* caption;
    const char* text;  // null: no crawl, only the window
    int cut_at_step;   // a click during this step's wait ends the crawl; -1 none
    bool new_colours;  // keeps the new control's yellow text
    int16_t frame;
    int16_t kept;
};

platform::Point PlaceOf(int i) { return {10 + (i % kColumns) * (kWidth + 10), 30 + (i / kColumns) * (kHeight + 34)}; }

}  // namespace

void FillTextCrawlPage(GalleryPage& page) {
    page.Background("背景", 0, 0);
    const CrawlState states[] = {
        {"window only (SetDisp)", nullptr, -1, false, 1, 40},
        {"rising, cut by a click at step 120", kOpening, 120, false, 1, 40},
        {"short text at its end", kShort, -1, false, 1, 40},
        {"long text at its end", kOpening, -1, false, 1, 40},
        {"new control: yellow text", kShort, 30, true, 1, 40},
        {"no frame, 70% kept", kOpening, 150, false, 0, 70},
    };
    for (int i = 0; i < static_cast<int>(std::size(states)); ++i) {
        page.Caption(states[i].caption, PlaceOf(i).x, PlaceOf(i).y - 22, 10);
    }
    for (int i = 0; i < static_cast<int>(std::size(states)); ++i) {
        const CrawlState& state = states[i];
        const platform::Point at = PlaceOf(i);
        auto& crawl = controls::PlaceControl<controls::ctrGraphicalMovie>(page.Host(), page.Services(), state.caption,
                                                                          platform::Rect{0, 0, 10, 10});
        // As the new-game screen sets its crawl up.
        crawl.InitProperties();
        if (!state.new_colours) crawl.TextColor(0xFFFFFF);
        crawl.FrameSize(state.frame);
        crawl.TransAP(state.kept);
        crawl.SetDisp(page.Host().Picture(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y), kWidth, kHeight);
        crawl.SetPos(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        if (state.text == nullptr) continue;
        // The click comes in the middle of the chosen step's wait.
        const platform::Point middle{at.x + kWidth / 2, at.y + kHeight / 2};
        platform::Timer click(page.Services().timers, static_cast<uint32_t>(state.cut_at_step * kStepWait + 5), [&] {
            page.Tree().ButtonDown(platform::kLeftButton, middle);
            page.Tree().ButtonUp(platform::kLeftButton, middle);
        });
        click.Enabled(state.cut_at_step >= 0);
        crawl.SetMSG(state.text, kStepWait, 0);
    }
}

}  // namespace ruvo::gallery
