#pragma once
// Lines of text rising slowly through a framed, darkened window over the host's background, as
// credits rise on a screen: the new-game screen's opening text. The call that starts a crawl
// returns only when it has ended; a click on the window cuts it short after the current step.
//
// SetDisp builds the backdrop once: the host's picture under the window, tinted with TransColor
// keeping TransAP per cent, and framed. SetMSG renders the text once into a strip (one line every
// cell height of the font, left-aligned, drawn sharp on a key colour) and its mask, then shows
// one step per wait, each moving the text up one pixel: the text enters at the bottom and the
// crawl ends when its last line has risen fully into view. Colours are RGB values (red in the
// low byte), not palette numbers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "controls/control.h"

namespace ruvo::controls {

class ctrGraphicalMovie final : public Control {
public:
    ctrGraphicalMovie(const ControlServices& services, std::string name, platform::Rect bounds);

    // Moves the window in its host's pixels, keeping its size.
    void SetPos(int16_t Left, int16_t Top);
    // Runs the crawl of the text's lines (split at CR-LF), waiting dblWait milliseconds after
    // each step while the window's events run; when dblEnd is above 0 waits that long more, then
    // raises MSGEnd, once, however the crawl ended. An empty text, or a crawl asked for before
    // SetDisp, returns at once and raises nothing.
    void SetMSG(std::string_view strMSG, double dblWait, double dblEnd);
    // Sizes the window Width x Height and builds its backdrop from the host's picture at
    // (Left, Top), which is only read here; shows the backdrop.
    void SetDisp(const platform::Surface& HDCBase, int16_t Left, int16_t Top, int16_t Width, int16_t Height);

    // Stored only: FontSize, LineSize, TextColor and FrameSize reach the picture at the next
    // SetMSG; TransColor, TransAP, FrameColor and FrameSize at the next SetDisp.
    int16_t LineSize() const { return line_size_; }
    void LineSize(int16_t v) { line_size_ = v; }
    int16_t FontSize() const { return font_size_; }
    void FontSize(int16_t v) { font_size_ = v; }
    int32_t TextColor() const { return text_color_; }
    void TextColor(int32_t v) { text_color_ = v; }
    int32_t TransColor() const { return trans_color_; }
    void TransColor(int32_t v) { trans_color_ = v; }
    int16_t TransAP() const { return trans_ap_; }
    void TransAP(int16_t v) { trans_ap_ = v; }
    int16_t FrameSize() const { return frame_size_; }
    void FrameSize(int16_t v) { frame_size_ = v; }
    int32_t FrameColor() const { return frame_color_; }
    void FrameColor(int32_t v) { frame_color_ = v; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    std::function<void()> OnMSGEnd;

private:
    void RenderStrip(std::string_view strMSG);

    int16_t font_size_ = 0;
    int16_t line_size_ = 0;
    int16_t frame_size_ = 0;
    int16_t trans_ap_ = 0;
    int32_t text_color_ = 0;
    int32_t trans_color_ = 0;
    int32_t frame_color_ = 0;

    // The window's size as SetDisp made it.
    int16_t width_ = 0;
    int16_t height_ = 0;
    std::unique_ptr<platform::Surface> hdcBack;
    std::unique_ptr<platform::Surface> hdcText;
    std::unique_ptr<platform::Surface> hdcMask;
    bool Running = false;
};

// Step `step` of a crawl on the window `disp` with a frame `frame` pixels wide, B = the window's
// height - 2 x frame: the backdrop, then the strip's rows that the step shows, laid through the
// strip's mask at x = frame from strip column 2 onwards. Up to step B the rows 0 to step - 1
// stand with their top at y = B - step; from then on the B rows from row step - B + 1 stand at
// y = frame. Rows and columns that would cover the frame are left out.
void DrawCrawlStep(platform::Surface& disp, const platform::Surface& back, const platform::Surface& text,
                   const platform::Surface& mask, int step, int frame);

}  // namespace ruvo::controls
