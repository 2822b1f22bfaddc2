/*
 * Builds the crawl window's backdrop once, renders the text into a key-coloured strip with a
 * matching mask, then redraws the window once per step by laying the backdrop and the strip's
 * visible rows through the mask. SetDisp must run first: it sets width_ and height_ and fills
 * hdcBack, which SetMSG checks before starting. Each SetMSG replaces hdcText and hdcMask.
 * DrawCrawlStep reads the three surfaces and keeps no state between steps. A click clears Running,
 * which the step loop reads after each wait.
 */
#include "controls/text_crawl.h"

#include <algorithm>
#include <vector>

#include "foundation/dc_drawing.h"

namespace ruvo::controls {

namespace {

// The key colour of the text strip, RGB(1, 1, 1): what the mask lets the backdrop show through.
constexpr uint32_t kStripKey = 0x010101;
// The strip's text starts 2 pixels in; a step shows it from that column on.
constexpr int kStripLeft = 2;

// Splits only at CR-LF, so a lone LF stays inside its line. Every separator yields a line: "a\r\n"
// gives "a" and an empty line, and an empty text gives one empty line. The strip's height counts
// all of them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
    }
}

// The mask of the strip: white where the key colour is, black under the text, and the key
// pixels of the strip made black. Done here rather than by the 16-bit mask routine because a
// long text makes a strip taller than 16-bit sizes reach.
std::unique_ptr<platform::Surface> MaskOfStrip(platform::Surface& strip) {
    auto mask = std::make_unique<platform::Surface>(strip.Width(), strip.Height());
    const platform::Pixel key = platform::PixelFromColor(kStripKey);
    auto& pixels = strip.Pixels();
    auto& masked = mask->Pixels();
    // In one pass, each pixel whose low 24 bits equal the key becomes white in the mask and black
    // in the strip. There the And with the mask keeps the backdrop and the Or with the strip adds
    // nothing. Text pixels get a black mask, which clears the backdrop for the Or to fill with the
    // text.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const bool is_key = (pixels[i] & 0xFFFFFF) == key;
        masked[i] = is_key ? platform::kWhitePixel : platform::kBlackPixel;
        if (is_key) pixels[i] = platform::kBlackPixel;
    }
    return mask;
}

}  // namespace

ctrGraphicalMovie::ctrGraphicalMovie(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    // SetMSG's loop reads Running only after each wait, so a click between steps ends the crawl
    // without drawing another step.
    Disp().OnClick = [this] { Running = false; };
}

void ctrGraphicalMovie::SetPos(int16_t Left, int16_t Top) {
    MoveWindow(Left, Top, Bounds().w, Bounds().h);
}

void ctrGraphicalMovie::SetDisp(const platform::Surface& HDCBase, int16_t Left, int16_t Top, int16_t Width,
                                int16_t Height) {
    MoveWindow(Bounds().x, Bounds().y, Width, Height);
    // Negative sizes are held at 0 for the surfaces, while MoveWindow above takes Width and Height
    // as given.
    width_ = std::max<int16_t>(Width, 0);
    height_ = std::max<int16_t>(Height, 0);
    hdcBack = std::make_unique<platform::Surface>(width_, height_);
    platform::BitBlt(*hdcBack, 0, 0, width_, height_, HDCBase, Left, Top);
    // The tint applies only to the host's copy; the frame then goes on untinted, and the finished
    // backdrop is shown.
    TintDC(*hdcBack, static_cast<uint32_t>(trans_color_), trans_ap_);
    DrawBorder(*hdcBack, static_cast<uint32_t>(frame_color_), frame_size_);
    platform::BitBlt(HDC(), 0, 0, width_, height_, *hdcBack, 0, 0);
    Disp().Refresh();
}

void ctrGraphicalMovie::RenderStrip(std::string_view strMSG) {
    const std::vector<std::string_view> lines = SplitLines(strMSG);
    const int line_pitch = FontCellHeight(font_size_);
    // Each line takes one font cell. Three lines at a cell height of 16 make a 48-row strip, and
    // that height is also the number of steps.
    const int strip_height = line_pitch * static_cast<int>(lines.size());
    hdcText = std::make_unique<platform::Surface>(width_, strip_height, platform::PixelFromColor(kStripKey));
    // Sharp glyphs: an antialiased edge would mix in the key colour, which the mask lets through.
    const TextStyle style{{}, font_size_, static_cast<uint32_t>(text_color_), false,
                          kFormatSingleLine | kFormatVCenter, false};
    // Centres the font inside the LineSize band. With LineSize 14 and FontSize 12, each line
    // starts 1 pixel lower. A LineSize below FontSize moves the lines up.
    const int shift = (line_size_ - font_size_) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int top = shift + line_pitch * static_cast<int>(i);
        // Each line is clipped to the strip's width less 4 pixels and the 2-pixel left margin.
        DrawText(*hdcText, lines[i], {kStripLeft, top, width_ - 4 - kStripLeft, line_pitch}, style);
    }
    hdcMask = MaskOfStrip(*hdcText);
}

void ctrGraphicalMovie::SetMSG(std::string_view strMSG, double dblWait, double dblEnd) {
    if (strMSG.empty() || hdcBack == nullptr) return;
    RenderStrip(strMSG);
    Running = true;
    // Steps run from 0 through the strip height inclusive, so a 48-row strip takes 49 redraws,
    // each followed by a wait.
    const int steps = hdcText->Height();
    for (int step = 0; step <= steps; ++step) {
        DrawCrawlStep(HDC(), *hdcBack, *hdcText, *hdcMask, step, frame_size_);
        Disp().Refresh();
        if (!Wait(dblWait)) return;
        if (!Running) break;
    }
    if (dblEnd > 0 && !Wait(dblEnd)) return;
    (void)Raise(OnMSGEnd);
}

void DrawCrawlStep(platform::Surface& disp, const platform::Surface& back, const platform::Surface& text,
                   const platform::Surface& mask, int step, int frame) {
    platform::BitBlt(disp, 0, 0, back.Width(), back.Height(), back, 0, 0);
    // Worked example with a window 100 high and frame 1: inside is 98. At step 10, rows 0 to 9
    // stand at y 88. At step 120, 98 rows from row 23 stand at y 1.
    const int inside = disp.Height() - 2 * frame;
    int first_row = 0;
    int rows = step;
    int y = inside - step;
    if (step > inside) {
        first_row = step - inside + 1;
        rows = inside;
        y = frame;
    }
    // Keep to the inside of the frame.
    if (y < frame) {
        // Near step = inside, y falls under the top frame. With frame 1 and step 98, y is 0, so
        // row 0 is dropped and rows 1 to 97 go at y 1.
        first_row += frame - y;
        rows -= frame - y;
        y = frame;
    }
    // Drops rows that would reach the bottom frame.
    rows = std::min(rows, disp.Height() - frame - y);
    const int width = disp.Width() - 2 * frame;
    // Step 0, or a frame at least half the window, leaves only the backdrop.
    if (rows <= 0 || width <= 0) return;
    // The mask goes first with And: its white keeps the backdrop and its black clears the text's
    // place for the strip's Or. Both read from column kStripLeft, so the strip's margin never
    // shows.
    platform::BitBlt(disp, frame, y, width, rows, mask, kStripLeft, first_row, platform::RasterOp::And);
    platform::BitBlt(disp, frame, y, width, rows, text, kStripLeft, first_row, platform::RasterOp::Or);
}

void ctrGraphicalMovie::InitProperties() {
    // With these defaults, the tint keeps 40 % of the host's picture and mixes in 60 % black under
    // a 1-pixel gold frame.
    font_size_ = 12;
    line_size_ = 14;
    frame_size_ = 1;
    trans_ap_ = 40;
    text_color_ = 0x00FFFF;  // yellow
    trans_color_ = 0x000000;
    frame_color_ = 0x00D7FF;  // gold
}

void ctrGraphicalMovie::ReadProperties(const PropertyBag& bag) {
    // Each missing key falls back to the default given here.
    font_size_ = bag.ReadInt16("FontSize", 12);
    line_size_ = bag.ReadInt16("LineSize", 14);
    frame_size_ = bag.ReadInt16("FrameSize", 1);
    trans_ap_ = bag.ReadInt16("TransAP", 40);
    text_color_ = bag.ReadInt32("TextColor", 0xFFFFFF);  // white
    trans_color_ = bag.ReadInt32("TransColor", 0x000000);
    frame_color_ = bag.ReadInt32("FrameColor", 0x00D7FF);
}

void ctrGraphicalMovie::WriteProperties(PropertyBag& bag) const {
    // Writes the seven properties under the same keys that ReadProperties reads.
    bag.WriteProperty("FontSize", font_size_);
    bag.WriteProperty("LineSize", line_size_);
    bag.WriteProperty("FrameSize", frame_size_);
    bag.WriteProperty("TransAP", trans_ap_);
    bag.WriteProperty("TextColor", text_color_);
    bag.WriteProperty("FrameColor", frame_color_);
    bag.WriteProperty("TransColor", trans_color_);
}

}  // namespace ruvo::controls
