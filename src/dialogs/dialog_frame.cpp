/*
 * Gives each dialog one overlay node under the root, hidden until RunModal. Its picture is filled
 * once, either with a gradient and title plate or with a darkened copy of the screen.
 * KeepBackground saves that finished picture in background_. DrawText and Erase paint their rect
 * back from the saved copy before drawing, so repeated texts never pile up. The PrepareControl
 * overloads place a control and give it the frame's picture at its own spot as its background.
 * RunModal pumps events in 10 ms slices until EndModal, a hide, or the node's removal; disp_alive_
 * tells whether the node still exists.
 */
#include "dialogs/dialog_frame.h"

#include <stdexcept>
#include <string>

#include "controls/bar_graph.h"
#include "controls/cell_panel.h"
#include "controls/check_box.h"
#include "controls/label_button.h"
#include "controls/slider.h"
#include "foundation/common_routines.h"
#include "foundation/control_backdrop.h"
#include "foundation/dc_drawing.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

using platform::Rect;
using platform::RasterOp;

constexpr uint32_t kGradientStart = 0x8B8B00;  // RGB(0, 139, 139), red in the low byte
constexpr uint32_t kGradientEnd = 0xE15941;    // RGB(65, 89, 225)
constexpr int kCornerEllipse = 20;
constexpr Rect kTitlePlate{5, 5, 200, 30};
constexpr int32_t kTitleSize = 12;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFrameGold = 0x00D7FF;  // RGB(255, 215, 0)
// A 50 % tint towards black halves each channel of the darkened backdrop.
constexpr int16_t kDarkenPercent = 50;
constexpr uint32_t kWaitSlice = 10;
constexpr int16_t kSliderThumbWidth = 15;
constexpr int32_t kSliderArrowWidth = 40;

}  // namespace

DialogFrame::DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                         const Rect& bounds, std::string_view overlay_tag, bool silent)
    : services_(services), root_(root), disp_(&root.AddChild(std::string(name), bounds)),
      disp_alive_(disp_->Ref()), silent_(silent) {
    disp_->MakeOverlay(std::string(overlay_tag));
    // Stays hidden until RunModal shows it.
    disp_->Visible(false);
}

DialogFrame::DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                         const Rect& bounds, std::string_view overlay_tag, const GradientBackground& background,
                         bool silent)
    : DialogFrame(root, services, name, bounds, overlay_tag, silent) {
    DrawGradient(background);
}

DialogFrame::DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                         const Rect& bounds, std::string_view overlay_tag, const DarkenedBackground& background,
                         bool silent)
    : DialogFrame(root, services, name, bounds, overlay_tag, silent) {
    DrawDarkened(background);
}

DialogFrame::~DialogFrame() {
    // The window may have taken the overlay down already (a tree torn down at exit).
    if (platform::Node* disp = disp_alive_.Get()) root_.RemoveChild(*disp);
}

void DialogFrame::DrawGradient(const GradientBackground& background) {
    platform::Surface& picture = Picture();
    const int width = disp_->Bounds().w;
    const int height = disp_->Bounds().h;
    // Corners are rounded with a 20 x 20 ellipse.
    disp_->RoundCorners(kCornerEllipse, kCornerEllipse);
    ruvo::DrawGradient(picture, width, height, kGradientStart, kGradientEnd);
    // Title plate by mask: the And with the mask clears the plate's shape from the gradient, and
    // the Or lays the plate's picture into that space.
    platform::BitBlt(picture, kTitlePlate.x, kTitlePlate.y, kTitlePlate.w, kTitlePlate.h,
                     services_.images.GetImageHDC("エリアmask"), 0, 0, RasterOp::And);
    platform::BitBlt(picture, kTitlePlate.x, kTitlePlate.y, kTitlePlate.w, kTitlePlate.h,
                     services_.images.GetImageHDC("エリア"), 0, 0, RasterOp::Or);
    DrawFontText(services_.controls.fonts, picture, background.title, kTitlePlate,
                 {.face = std::string(controls::kControlFace), .size = kTitleSize, .color = kWhite,
                  .format = kFormatCenter | kFormatVCenter | kFormatSingleLine});
    // Comes last, so the saved background holds the title but none of the texts drawn later.
    KeepBackground();
}

void DialogFrame::DrawDarkened(const DarkenedBackground& background) {
    platform::Surface& picture = Picture();
    const Rect& bounds = disp_->Bounds();
    // Copies the screen under the dialog's bounds, then the controls overlapping that area, so the
    // backdrop matches what was on screen. The tint and the 1-pixel gold frame follow, the frame
    // untinted.
    platform::BitBlt(picture, 0, 0, bounds.w, bounds.h, background.screen, bounds.x, bounds.y);
    BlitOverlappingControls(background.screen_node, picture, bounds.x, bounds.y, bounds.w, bounds.h);
    TintDC(picture, 0x000000, kDarkenPercent);
    DrawBorder(picture, kFrameGold, 1);
    KeepBackground();
}

void DialogFrame::KeepBackground() {
    const Rect& bounds = disp_->Bounds();
    // Replaced on every call. DrawText and Erase read it, so one of the background draws must have
    // run before them.
    background_ = CreateMemoryDC(ClampTo<int16_t>(bounds.w), ClampTo<int16_t>(bounds.h));
    platform::BitBlt(*background_, 0, 0, bounds.w, bounds.h, Picture(), 0, 0);
    disp_->Refresh();
}

void DialogFrame::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    // Restoring the rect from the saved background first makes the new text replace the old one
    // instead of overlapping it.
    platform::BitBlt(Picture(), rect.x, rect.y, rect.w, rect.h, *background_, rect.x, rect.y);
    TextStyle drawn = style;
    // A style with no face gets the controls' face.
    if (drawn.face.empty()) drawn.face = std::string(controls::kControlFace);
    DrawFontText(services_.controls.fonts, Picture(), text, rect, drawn);
    disp_->Refresh();
}

void DialogFrame::Erase(const Rect& rect) {
    platform::BitBlt(Picture(), rect.x, rect.y, rect.w, rect.h, *background_, rect.x, rect.y);
    disp_->Refresh();
}

void DialogFrame::FillGrid(controls::ctrGraphicalGridVer2& grid, std::string_view list_name,
                           std::span<const clsGetGridData> rows, int16_t visible_rows, int16_t row_height,
                           bool multi_select) {
    const std::string name(list_name);
    const controls::clsGGVer2Headers& headers = services_.headers;
    grid.MultiSelect(multi_select);
    // Rows and columns are passed as last indices: 5 rows give 4 and no rows give -1. The int64
    // arithmetic keeps the unsigned size from wrapping.
    grid.SetGrid(headers.GetHeaders(name), visible_rows, ClampTo<int16_t>(static_cast<int64_t>(rows.size()) - 1),
                 ClampTo<int16_t>(headers.GetHeaderCols(name) - 1), row_height);
    for (size_t r = 0; r < rows.size(); ++r) {
        const clsGetGridData& record = rows[r];
        grid.Row(ClampTo<int16_t>(r));
        for (int16_t c = 0; c <= record.Cols(); ++c) {
            grid.Col(c);
            grid.Value(record.Data(c));
            // Graphic types are looked up by 1-based column, so grid column 0 checks header column
            // 1. Such cells also get the record's numeric value as their graphic.
            if (headers.GetGraphicType(name, static_cast<int16_t>(c + 1))) grid.GraphicValue(ClampTo<int16_t>(record.Value(c)));
        }
    }
    grid.Paint();
}

DialogResult DialogFrame::RunModal() {
    // A second call while the loop runs throws.
    if (running_) throw std::logic_error("the dialog already waits for its answer");
    running_ = true;
    // The answer is Cancel unless EndModal gives another before the loop stops, for instance when
    // the overlay is hidden or removed.
    result_ = DialogResult::Cancel;
    disp_->Visible(true);
    disp_->Enabled(true);
    disp_->BringToFront();
    // Whether the loop ends by an answer or unwinds by a quit, the overlay stops holding the
    // window's input.
    struct Unwind {
        DialogFrame& frame;
        // Runs both on a normal return and on an exception from the pump. It checks disp_alive_
        // because the node may already be gone.
        ~Unwind() {
            frame.running_ = false;
            if (platform::Node* disp = frame.disp_alive_.Get()) disp->Visible(false);
        }
    } unwind{*this};
    // Ends when EndModal clears running_, the node is removed, or it is hidden. Each slice waits
    // 10 ms while the pump runs events, and handlers run in those waits can end the loop.
    while (running_ && disp_alive_.Get() != nullptr && disp_->Visible()) {
        WaitMilliseconds(kWaitSlice, services_.controls.clock(), services_.controls.pump);
    }
    return result_;
}

void DialogFrame::EndModal(DialogResult result) {
    // Only records the answer and clears the flag; RunModal returns after its current wait.
    result_ = result;
    running_ = false;
}

void DialogFrame::PlaySound(std::string_view name) { services_.sound.SoundPlay(std::string(name)); }

void DialogFrame::PlayControlSound(ControlSoundKind kind) {
    // A silent frame drops control sounds only; PlaySound always plays.
    if (!silent_) services_.sound.GControlPlay(static_cast<int32_t>(kind));
}

// Each overload places the control, then hands it the frame's picture at the same point as its
// background. The control therefore shows whatever the picture holds there at that moment.
void DialogFrame::PrepareControl(controls::ctrGraphicalLabelLite& button, const Rect& rect) {
    button.SetLeft(rect.x);
    button.SetTop(rect.y);
    button.SetWidth(rect.w);
    button.SetHeight(rect.h);
    button.BackImageCopy(Picture(), ClampTo<int16_t>(rect.x), ClampTo<int16_t>(rect.y));
}

void DialogFrame::PrepareControl(controls::ctrGraphicalGridVer2& grid, const Rect& rect) {
    grid.SetScrollBarImage(&services_.images.GetImageHDC("スクロール"));
    grid.SetBackImage(&Picture(), rect.x, rect.y);
    grid.SetMove(rect.x, rect.y);
}

void DialogFrame::PrepareControl(controls::ctrGraphicalSlider& slider, const Rect& rect) {
    slider.SliderImage(&services_.images.GetImageHDC("スクロール"));
    // The arrows come with their mask and are 40 pixels wide each; the thumb is 15.
    slider.SetUpDownImage(&services_.images.GetImageHDC("スライダー左右"),
                          &services_.images.GetImageHDC("スライダー左右mask"), kSliderArrowWidth);
    slider.SliderWidth(kSliderThumbWidth);
    slider.SetLeft(rect.x, false);
    slider.SetTop(rect.y, false);
    slider.SetWidth(rect.w, false);
    slider.SetHeight(rect.h, false);
    slider.BackImageCopy(&Picture(), rect.x, rect.y);
}

void DialogFrame::PrepareControl(controls::ctrGraphicalCheck& check, const Rect& rect) {
    const auto left = ClampTo<int16_t>(rect.x);
    const auto top = ClampTo<int16_t>(rect.y);
    check.SetPos(left, top, ClampTo<int16_t>(rect.w), ClampTo<int16_t>(rect.h));
    check.SetImage(Picture(), left, top, services_.images.GetImageHDC("チェック"),
                   services_.images.GetImageHDC("チェックmask"));
}

void DialogFrame::PrepareControl(controls::ctrGraphicalPanel& panel, const Rect& rect) {
    panel.SetMove(rect.x, rect.y);
    panel.SetImage(Picture(), ClampTo<int16_t>(rect.x), ClampTo<int16_t>(rect.y));
}

void DialogFrame::PrepareControl(controls::GraphicalGraph& graph, const Rect& rect) {
    graph.SetLeft(rect.x);
    graph.SetTop(rect.y);
    graph.SetWidth(rect.w);
    graph.SetHeight(rect.h);
    graph.SetImage(Picture(), ClampTo<int16_t>(rect.x), ClampTo<int16_t>(rect.y));
}

}  // namespace ruvo
