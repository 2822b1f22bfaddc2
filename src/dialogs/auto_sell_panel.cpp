/*
 * Places the auto-sell panel's ten controls at fixed spots below the goods grid and draws its
 * captions and note onto the dialog frame. Show reads one good's settings from the item manager
 * and the storage size from the people manager, sets each slider's range before its value, and
 * switches each pair of boxes. Moving a slider only redraws the number beside it. Store, run by
 * the 設定 button, reads the controls back and hands them to the item manager. good_id_ is the
 * shared state: -1 makes Store do nothing.
 */
#include "dialogs/auto_sell_panel.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/font_text.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

using platform::Rect;

// The panel lies under the goods grid; its rows are placed from its top left.
constexpr Rect kPanel{20, 300, 600, 210};
// Turns a rect inside the panel into frame coordinates: InPanel(250, 30, 250, 20) stands at (270,
// 330).
constexpr Rect InPanel(int x, int y, int w, int h) { return {kPanel.x + x, kPanel.y + y, w, h}; }

// Row tops inside the panel.
constexpr int kAutoSellRow = 0;
// Rows stand 30 pixels apart, room for a 20- or 25-pixel control.
constexpr int kKeepRow = 30;
constexpr int kPriceRow = 60;
constexpr int kSellMaxRow = 90;
constexpr int kCountRow = 120;
constexpr int kPolicyRow = 150;

// The 設定 button sits at the right end of the policy row, past its second box, which ends at x 440.
constexpr Slot kGLCmd{"GLCmd", InPanel(480, 150, 100, 25), Look::DialogButton};
constexpr Slot kGCAutoSell0{"GCAutoSell0", InPanel(250, kAutoSellRow, 60, 20), Look::SwitchBox};
constexpr Slot kGCAutoSell1{"GCAutoSell1", InPanel(330, kAutoSellRow, 60, 20), Look::SwitchBox};
constexpr Slot kGSSellKeep{"GSSellKeep", InPanel(250, kKeepRow, 250, 20), Look::PanelSlider};
constexpr Slot kGSSellMixPrice{"GSSellMixPrice", InPanel(250, kPriceRow, 250, 20), Look::PanelSlider};
constexpr Slot kGCSellMax0{"GCSellMax0", InPanel(250, kSellMaxRow, 60, 20), Look::SwitchBox};
constexpr Slot kGCSellMax1{"GCSellMax1", InPanel(330, kSellMaxRow, 60, 20), Look::SwitchBox};
constexpr Slot kGSSellNum{"GSSellNum", InPanel(250, kCountRow, 250, 20), Look::PanelSlider};
constexpr Slot kGCSellType0{"GCSellType0", InPanel(250, kPolicyRow, 90, 20), Look::SwitchBox};
constexpr Slot kGCSellType1{"GCSellType1", InPanel(350, kPolicyRow, 90, 20), Look::SwitchBox};

struct Caption {
    int top;
    std::string_view text;
};
// Each caption fills a 250-pixel column from the panel's left edge, to the left of the controls,
// which start at x 250.
constexpr std::array<Caption, 6> kCaptions{{
    {kAutoSellRow, "自動売却"},
    {kKeepRow, "確保する数量"},
    {kPriceRow, "売却する最低金額"},
    {kSellMaxRow, "数量を指定せず可能な限り売却"},
    {kCountRow, "売却数量"},
    {kPolicyRow, "売却数量に満たない時の売却方針"},
}};
constexpr int kCaptionWidth = 250;
constexpr int kCaptionHeight = 20;
constexpr Rect kNote = InPanel(0, 180, 600, 40);
constexpr std::string_view kNoteText = "数量を指定せず可能な限り売却する場合、売却数と売却方針は無視します";

// A slider's number stands to its right.
constexpr Rect NumberBox(int row) { return InPanel(510, row, 50, 25); }

constexpr uint32_t kGold = 0x00D7FF;  // RGB(255, 215, 0), red in the low byte
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kTextSize = 12;

// The panel's texts: 12 points in the dialogs' face.
TextStyle PanelText(uint32_t color, int32_t format) {
    // The face is left empty; DialogFrame::DrawText substitutes the controls' face.
    TextStyle style;
    style.size = kTextSize;
    style.color = color;
    style.format = format;
    return style;
}

// Sets a slider's range to exactly lo..hi. The slider keeps its minimum below its maximum at
// every step, so the bound that would cross the old range goes second.
void SetRange(controls::ctrGraphicalSlider& slider, int32_t lo, int32_t hi) {
    // Worked example from 0..10 to 20..30: 20 lies above the old maximum, so the maximum goes to
    // 30 first and then the minimum to 20. From 20..30 to 0..5, the minimum goes to 0 first and
    // then the maximum to 5.
    if (lo > slider.Max()) {
        slider.Max(hi);
        slider.Mix(lo);
    } else {
        slider.Mix(lo);
        slider.Max(hi);
    }
}

}  // namespace

void AutoSellPanel::Switch::Set(bool first_on) {
    // The box named by first_on goes on and the other goes off, so after Set exactly one of the
    // pair is on.
    first.Value(first_on);
    second.Value(!first_on);
}

AutoSellPanel::AutoSellPanel(DialogFrame& frame, clsMngItem& items, const clsMngHuman& people)
    : frame_(frame), items_(items), people_(people),
      GLCmd_(frame.Place<controls::ctrGraphicalLabelLite>(kGLCmd)),
      GCAutoSell_{frame.Place<controls::ctrGraphicalCheck>(kGCAutoSell0),
                  frame.Place<controls::ctrGraphicalCheck>(kGCAutoSell1)},
      GSSellKeep_(frame.Place<controls::ctrGraphicalSlider>(kGSSellKeep)),
      GSSellMixPrice_(frame.Place<controls::ctrGraphicalSlider>(kGSSellMixPrice)),
      GCSellMax_{frame.Place<controls::ctrGraphicalCheck>(kGCSellMax0),
                 frame.Place<controls::ctrGraphicalCheck>(kGCSellMax1)},
      GSSellNum_(frame.Place<controls::ctrGraphicalSlider>(kGSSellNum)),
      GCSellType_{frame.Place<controls::ctrGraphicalCheck>(kGCSellType0),
                  frame.Place<controls::ctrGraphicalCheck>(kGCSellType1)} {
    GLCmd_.Text("設定");
    GLCmd_.OnClick = [this] { Store(); };
    // The pair pointers point into this panel's own members. The panel cannot be copied, so the
    // lambdas' captures stay valid while it lives.
    for (Switch* pair : {&GCAutoSell_, &GCSellMax_, &GCSellType_}) {
        // A box that is on ignores clicks, so a click turns the other box on and this one off.
        pair->first.OnClick = [pair] {
            // When the clicked box reads on, its partner goes off, making the pair act as a
            // two-way switch.
            if (pair->first.Value()) pair->second.Value(false);
        };
        pair->second.OnClick = [pair] {
            if (pair->second.Value()) pair->first.Value(false);
        };
        for (controls::ctrGraphicalCheck* box : {&pair->first, &pair->second}) {
            // FlameWidth is 1 while the pointer is over the box and 0 once it leaves.
            box->OnMouseMove = [box] { box->FlameWidth(1); };
            box->OnMouseLeave = [box] { box->FlameWidth(0); };
        }
    }
    GCAutoSell_.first.Text("する");
    GCAutoSell_.second.Text("しない");
    GCSellMax_.first.Text("する");
    GCSellMax_.second.Text("しない");
    GCSellType_.first.Text("売却する");
    GCSellType_.second.Text("売却しない");
    // Each slider redraws only its own number box on change; nothing is stored until 設定.
    GSSellKeep_.OnValueChange = [this](int32_t& value, bool&) { DrawNumber(kKeepRow, value); };
    GSSellMixPrice_.OnValueChange = [this](int32_t& value, bool&) { DrawNumber(kPriceRow, value); };
    GSSellNum_.OnValueChange = [this](int32_t& value, bool&) { DrawNumber(kCountRow, value); };
    // Starts hidden with good_id_ at -1, so 設定 does nothing before Show.
    SetVisible(false);
}

void AutoSellPanel::Show(int16_t good_id) {
    int16_t min_price = 0;
    int16_t max_price = 0;
    int16_t sell_price = 0;
    int16_t sell_count = 0;
    bool auto_sell = false;
    bool sell_max = false;
    int16_t policy = 0;
    int32_t keep = 0;
    items_.GetSelectProduct(good_id, min_price, max_price, sell_price, sell_count, auto_sell, sell_max, policy, keep);
    // The storage size is the top of both the kept-count and the sell-count ranges.
    const int32_t storage = people_.DataGetAsLong("storage");

    // Set before the controls show, so Visible() and Store see the good as soon as the panel is
    // up.
    good_id_ = good_id;
    SetVisible(true);
    // Each range is set before its value, so the value goes into this good's range rather than the
    // previous good's.
    SetRange(GSSellMixPrice_, min_price, max_price);
    GSSellMixPrice_.Value(sell_price);
    SetRange(GSSellKeep_, 0, storage);
    GSSellKeep_.Value(keep);
    // The sell count starts at 1 while the kept count starts at 0.
    SetRange(GSSellNum_, 1, storage);
    GSSellNum_.Value(sell_count);
    GCAutoSell_.Set(auto_sell);
    GCSellMax_.Set(sell_max);
    // Policy 0 turns on the first box (売却する); any other value turns on the second.
    GCSellType_.Set(policy == 0);
}

void AutoSellPanel::Hide() {
    // With the good cleared, a later 設定 click stores nothing until the next Show.
    good_id_ = -1;
    SetVisible(false);
}

void AutoSellPanel::SetVisible(bool visible) {
    for (controls::Control* control :
         std::initializer_list<controls::Control*>{&GLCmd_, &GCAutoSell_.first, &GCAutoSell_.second, &GSSellKeep_,
                                                   &GSSellMixPrice_, &GCSellMax_.first, &GCSellMax_.second,
                                                   &GSSellNum_, &GCSellType_.first, &GCSellType_.second}) {
        if (visible) {
            control->SHOW();
        } else {
            control->HIDE();
        }
    }
    // Showing redraws the captions and note. Hiding paints the frame's saved background over the
    // whole panel rect, which takes the numbers and captions with it.
    if (visible) {
        DrawCaptions();
    } else {
        frame_.Erase(kPanel);
    }
}

void AutoSellPanel::DrawCaptions() {
    const TextStyle caption = PanelText(kGold, kFormatCenter | kFormatVCenter | kFormatSingleLine);
    for (const Caption& row : kCaptions) {
        frame_.DrawText(row.text, InPanel(0, row.top, kCaptionWidth, kCaptionHeight), caption);
    }
    // The note is red and word-wrapped, where the captions are gold and on one line.
    frame_.DrawText(kNoteText, kNote, PanelText(kRed, kFormatCenter | kFormatVCenter | kFormatWordBreak));
}

void AutoSellPanel::DrawNumber(int row, int32_t value) {
    // Right-aligned in a 50 x 25 box at x 510, past the slider's span of x 250 to 500. DrawText
    // restores the box's background first, so a shorter number leaves no old digits behind.
    frame_.DrawText(std::to_string(value), NumberBox(row),
                    PanelText(kWhite, kFormatRight | kFormatVCenter | kFormatSingleLine));
}

void AutoSellPanel::Store() {
    // A hidden panel has no good to store.
    if (good_id_ < 0) return;
    AutoSellSettings settings;
    settings.auto_sell = GCAutoSell_.first.Value();
    settings.keep = GSSellKeep_.Value();
    // The sliders hold int32 values; the price and count fields are int16 and go through ClampTo.
    settings.min_price = ClampTo<int16_t>(GSSellMixPrice_.Value());
    settings.sell_max = GCSellMax_.first.Value();
    settings.sell_count = ClampTo<int16_t>(GSSellNum_.Value());
    // Reads the policy from the second box: on means 1 (売却しない), otherwise 0.
    settings.policy = GCSellType_.second.Value() ? int16_t{1} : int16_t{0};
    items_.AutoSellSetting(good_id_, settings.min_price, settings.sell_count, settings.auto_sell, settings.sell_max,
                           settings.policy, settings.keep);
    // OnStored is optional; it receives the same values just handed to the item manager.
    if (OnStored) OnStored(settings);
    GLCmd_.MouseLeave();
}

}  // namespace ruvo
