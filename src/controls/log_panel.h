#pragma once
// ctrGraphicalMSG, the log panel: a framed pane of multi-line text over a tinted copy of the
// piece of its host's background that lies under it, so the text seems written on a darkened
// part of the screen. The weekly turn report runs in one (the rows of each week revealed one by
// one), the log view in another (opened at the end of the whole log; a click closes it).
//
// The text is wrapped into rows (LogRows) and only the rows on view are drawn, so a log of any
// length fits: there is no picture of the whole text. The letters are drawn sharp, without
// antialiasing, as through the key-coloured layer the panel's look is made of: a letter pixel is
// the font colour or untouched, and a font colour equal to the key colour `TextMaskColor` draws
// nothing, as its mask would drop it.
//
// Where the rows stand (`VerticalAlignment`):
//   0  from the top, the first rows;
//   1  at the bottom while the text fits, else scrolled to its end;
//   2  no text at all;
//   3  as 1, but when an AddText brings at least half a page of lines, the new rows climb into
//      view one row every 200 ms (the waits let the window's events run).
//
// Scrolling: when the text is taller than the panel, a silver thumb `Scroll` stands in a
// 10-pixel column on the right. One wheel notch moves one row, received through the subclassing
// registry while the pointer rests on the text; the thumb can be dragged. A click raises OnClick
// when `OnEvent` is on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "controls/log_rows.h"
#include "foundation/subclassing.h"

namespace ruvo::controls {

class ctrGraphicalMSG final : public Control, public SubClassControl {
public:
    ctrGraphicalMSG(const ControlServices& services, std::string name, platform::Rect bounds);
    ~ctrGraphicalMSG() override;

    // A panel placed new starts with the values a missing key reads as.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // Hide or show the panel with its thumb; SHOW(true) also brings the panel in front of its
    // host's other windows.
    void HIDE() override;
    void SHOW(bool blZOrder);
    // Moves and sizes the panel, takes its background from the stored picture at the new place
    // and repaints.
    void SetMove(int32_t pLeft, int32_t pTop, int16_t pWidth, int16_t pHeight);
    // Takes the piece of HDCImage at (pLeft, pTop) of the panel's size as the background, tinted;
    // nothing is painted. The picture is borrowed: the host keeps it alive while the panel may
    // use it (null stands for no picture: the background stays white under its tint).
    void BackImageCopy(const platform::Surface* HDCImage, int16_t pLeft, int16_t pTop);
    // Empties the panel: the text, its rows, the scroll position and the thumb are gone.
    void Clear();
    // Takes the background again from the stored picture and repaints.
    void Refresh() override;
    // A copy of what the panel shows, thumb included, kept until DropSnapshot or the next
    // TakeSnapshot.
    platform::Surface& TakeSnapshot();
    void DropSnapshot();

    const std::string& Text() const { return text_; }
    // Replaces the text and repaints.
    void Text(std::string value);
    // Appends the value after a CR-LF (also to an empty text) and repaints by the alignment mode;
    // an empty value changes nothing.
    void AddText(std::string_view Value);

    // The window the wheel is hooked on: Disp.
    platform::Node& hWnd() override { return Disp(); }
    // The mouse wheel scrolls one row while the thumb is shown; every message also goes on to the
    // window's previous procedure.
    int32_t WindowProc(platform::Node& hwnd, uint32_t uMsg, uint32_t wParam, int32_t lParam) override;
    void SubClassEnding();
    // The high and low words of a message word as the wheel handler reads them: truncating
    // division by 65536 and the remainder with the sign of the word.
    static int32_t HIWORD(int32_t lngVal) { return lngVal / 65536; }
    static int32_t LOWORD(int32_t lngVal) { return lngVal % 65536; }

    // Properties; the setters only store (no redraw).
    int32_t SemiTransColor() const { return SemiTransColor_; }
    void SemiTransColor(int32_t v) { SemiTransColor_ = v; }
    int32_t FrameColor() const { return FrameColor_; }
    void FrameColor(int32_t v) { FrameColor_ = v; }
    int32_t FontColor() const { return FontColor_; }
    void FontColor(int32_t v) { FontColor_ = v; }
    int16_t FrameSize() const { return FrameSize_; }
    void FrameSize(int16_t v) { FrameSize_ = v; }
    int16_t SemiTransColorAP() const { return SemiTransColorAP_; }
    // Kept within 0..100.
    void SemiTransColorAP(int16_t v);
    int16_t FontSize() const { return FontSize_; }
    void FontSize(int16_t v) { FontSize_ = v; }
    bool ForceNotVisible() const { return ForceNotVisible_; }
    void ForceNotVisible(bool v) { ForceNotVisible_ = v; }
    bool Active() const { return Active_; }
    void Active(bool v) { Active_ = v; }
    bool Enable() const { return Enable_; }
    void Enable(bool v) { Enable_ = v; }
    int32_t TextMaskColor() const { return TextMaskColor_; }
    void TextMaskColor(int32_t v) { TextMaskColor_ = v; }
    int32_t VerticalAlignment() const { return VerticalAlignment_; }
    // Mode 3 (the turn report) also switches the click event off and the thumb for good.
    void VerticalAlignment(int32_t v);
    bool OnEvent() const { return OnEvent_; }
    void OnEvent(bool v) { OnEvent_ = v; }

    // The layout as last made: row height, rows of the text, rows a page holds, rows scrolled off
    // the top, thumb travel per row.
    int16_t LineHeight() const { return LineHeight_; }
    int32_t TotalRows() const { return rows_.Count(); }
    int32_t PageRows() const { return PageRows_; }
    int32_t ScrollPos() const { return ScrollPos_; }
    double ThumbStep() const { return ThumbStep_; }

    // A click on the panel while OnEvent is on.
    std::function<void()> OnClick;

private:
    int W() const { return Disp().Bounds().w; }
    int H() const { return Disp().Bounds().h; }
    int ThumbTop() const { return scroll_->Bounds().y; }
    int ThumbHeight() const { return scroll_->Bounds().h; }
    void PlaceThumb(int top, int height);

    // The background tinted as the panel shows it. A panel that paints again over the same
    // background (at every revealed row and wheel step) keeps a copy of it from its second paint
    // on; one painted once (set up at start-up, hidden) keeps none. Hiding it lets the copy go.
    void TintBackgroundOnto(platform::Surface& dc) const;
    void ForgetTintedBackground();
    void CalcMetrics();
    void LayoutText();
    void LayoutThumb();
    void DrawTextRows(int32_t p);
    void ShowBackground();
    void RedrawFromRow(int32_t p);
    // False when the panel was destroyed while it painted (its reveal waits).
    bool PaintText();
    [[nodiscard]] bool RevealNewRows();
    void ScrollToEnd();
    void WheelScroll(int32_t delta);
    void HookWheel();

    void DispMouseMove(const platform::MouseEvent& e);
    void DispClick();
    void ThumbMouseDown(const platform::MouseEvent& e);
    void ThumbMouseMove();
    void ThumbMouseUp();

    // Persisted.
    bool Active_ = true;
    bool Enable_ = true;
    int32_t FontColor_ = 1;       // Gold
    int32_t FrameColor_ = 1;
    int32_t SemiTransColor_ = 4;  // Black
    int16_t FontSize_ = 16;
    int16_t FrameSize_ = 1;
    int16_t SemiTransColorAP_ = 50;
    std::string text_;
    int32_t TextMaskColor_ = 118;  // Pink
    int32_t VerticalAlignment_ = 0;
    bool OnEvent_ = false;
    bool ForceNotVisible_ = false;

    // Background.
    const platform::Surface* HDCImage_ = nullptr;
    int16_t pLeft_ = 0;
    int16_t pTop_ = 0;
    std::unique_ptr<platform::Surface> picWork_;  // the tinted background
    bool background_painted_ = false;             // since the background last changed
    std::unique_ptr<platform::Surface> hdcSnapshot_;

    // Layout.
    LogRows rows_;
    int16_t LineHeight_ = 0;
    int32_t PageRows_ = 0;
    int32_t TextLeft_ = 0;
    int32_t TextWidth_ = 0;
    int32_t NewLines_ = 0;

    // Scrolling.
    platform::Node* scroll_;
    int32_t ScrollPos_ = 0;
    double ThumbStep_ = 0;
    bool ScrollShown_ = false;
    int32_t TextHitWidth_ = 0;
    bool Dragging_ = false;
    double GrabY_ = 0;
    int32_t DragDrawnPos_ = 0;
    bool WheelHooked_ = false;
};

}  // namespace ruvo::controls
