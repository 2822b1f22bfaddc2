/*
 * Runs modal message dialogs over the current screen. PlaceMessageDialog builds the box with its
 * two buttons, a grid and a slider, and clsMSG wires their events and runs one dialog at a time.
 * Each Show call first creates an OpenDialog guard. Open then copies the caller's picture under
 * the box into hDialogBackDC, darkens and frames it, and draws the body text. The call shows only
 * the parts that dialog needs, and WaitAnswer pumps messages until a button clears blWait. The
 * guard's destructor closes the box whether the wait ends by an answer or by an exception. The
 * answer comes back through blAnswer, the slider value or the grid's checked rows.
 */
#include "screens/message_dialogs.h"

#include <stdexcept>
#include <utility>

#include "foundation/common_routines.h"
#include "foundation/control_backdrop.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"

namespace ruvo {

namespace {

using controls::ctrGraphicalGridVer2;
using controls::ctrGraphicalLabelLite;
using controls::ctrGraphicalSlider;
using platform::Rect;

constexpr int16_t kBodyLeft = 10;
constexpr int16_t kBodyTop = 10;
constexpr int16_t kBodyWidth = 380;
constexpr int16_t kBodyHeight = 200;
constexpr int16_t kListBodyHeight = 150;
// Only the grid's position is used (SetMove, SetBackImage); its rows and columns come from SetGrid
// in ShowListMSG.
constexpr Rect kGridPlace{50, 70, 10, 10};
constexpr int16_t kGridVisibleRows = 8;
constexpr int16_t kGridRowHeight = 22;
constexpr Rect kSliderPlace{50, 210, 300, 20};
constexpr Rect kCaptionPlace{50, 235, 350, 25};
// Execute and cancel sit side by side on the bottom line, 80 pixels apart.
constexpr Rect kExcutePlace{220, 270, 75, 25};
constexpr Rect kCancelPlace{300, 270, 75, 25};
constexpr int16_t kButtonFontSize = 13;
constexpr int32_t kTextSize = 12;
constexpr uint32_t kTextColor = 0xFFFFFF;
constexpr uint32_t kFrameGold = 0x00D7FF;  // RGB 255, 215, 0 with red in the low byte
constexpr int32_t kGold = 1;               // palette numbers
constexpr int32_t kWhite = 3;
constexpr int32_t kBlack = 4;
// Milliseconds per wait slice; WaitAnswer rechecks blWait after each slice.
constexpr uint32_t kWaitSlice = 10;

// Alignments of the body and the caption line: 2 centred, 3 right; vertical 0 top.
constexpr int32_t kCentred = 2;
constexpr int32_t kRightAligned = 3;
constexpr int32_t kTopAligned = 0;

// The search resumes after the inserted text, so a replacement that itself contains the word is
// not replaced again. For example, "count x count" with "3" becomes "3 x 3" in two steps.
void ReplaceAll(std::string& text, const std::string& word, const std::string& by) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
        text.replace(at, word.size(), by);
    }
}

// Gives both dialog buttons the same look: gold centred text in a gold frame one pixel wide, over
// a half-strength tint that changes on hover and on select, with sound on.
void DesignButton(ctrGraphicalLabelLite& button) {
    button.InitProperties();
    button.SemiTrans(5);  // Blue
    button.SemiTransAP(50);
    button.MouseMoveSemiTransColor(6);  // Green
    button.MouseMoveSemiTransAP(50);
    button.SelectTransColor(108);  // Orange
    button.SelectSemiTransAP(50);
    button.FontColor(kGold);
    button.TextAlignment(2);
    button.FrameColor(kGold);
    button.FrameWidth(1);
    button.SoundEffect(true);
    button.SelectEnable(false);
}

// Gold rows under a white header with black behind, and a white scroll bar in a gold frame 20
// pixels wide. Single selection is the default; ShowListMSG sets it again for each dialog.
void DesignGrid(ctrGraphicalGridVer2& grid) {
    grid.InitProperties();
    grid.GridFontSize(12);
    grid.HeaderFontSize(12);
    grid.headerVisible(true);
    grid.GridFontColor(kGold);
    grid.HeaderFontColor(kWhite);
    grid.SemiTransColor(kBlack);
    grid.SemiTransAP(100);
    grid.FrameForeColor(kWhite);
    grid.FrameBackColor(kBlack);
    grid.FrameWidth(1);
    grid.ScrollBarColor(kWhite);
    grid.ScrollFrameColor(kGold);
    grid.ScrollFrameWidth(1);
    grid.ScrollWidth(20);
    grid.ScrollChenge(1);
    grid.Scrolling(0);
    grid.GridCellGraphicColor(128);  // Seagreen
    grid.GridMaskColor(118);         // Pink
    grid.GraphicalCellAP(50);
    grid.Effect(true);
    grid.MultiSelect(false);
}

// Only the look is set here; the slider's images and place come from SetLoad, and its range from
// SetSliderRange at each count dialog.
void DesignSlider(ctrGraphicalSlider& slider) {
    slider.TP(50);
    slider.TransColor(kGold);
    slider.FrameColor(kGold);
    slider.FrameWidth(1);
    slider.SmallChange(1);
    slider.UpDown(true);
}

// Sets the slider's range whatever range it held: each bound is adjusted by the slider when it
// crosses the other, so the maximum is set again once the minimum is in place.
void SetSliderRange(ctrGraphicalSlider& slider, int32_t pMax, int32_t pMin) {
    slider.Max(pMax);
    slider.Mix(pMin);
    slider.Max(pMax);
}

}  // namespace

// The price is multiplied in 64 bits, so a large count times a large unit price does not overflow
// int32. For example, caption "count items for price", count 3 and price 150 give "3 items for
// 450".
std::string CountCaption(const std::string& strCaption, int32_t count, int32_t lngPrice) {
    std::string caption = strCaption;
    ReplaceAll(caption, "count", std::to_string(count));
    ReplaceAll(caption, "price", std::to_string(static_cast<int64_t>(lngPrice) * count));
    return caption;
}

// The box starts hidden and disabled; only Open shows and enables it. Each control goes at its
// constant place, which SetLoad and the Show calls reuse.
MessageDialogParts PlaceMessageDialog(platform::Node& root, const controls::ControlServices& services) {
    platform::Node& box = root.AddChild("picMSG", {200, 150, 400, 300});
    box.MakeOverlay("MSG");
    box.Visible(false);
    box.Enabled(false);
    auto& excute = controls::PlaceControl<ctrGraphicalLabelLite>(box, services, "GLMSGExcute", kExcutePlace);
    auto& cancel = controls::PlaceControl<ctrGraphicalLabelLite>(box, services, "GLMSGCancel", kCancelPlace);
    auto& grid = controls::PlaceControl<ctrGraphicalGridVer2>(box, services, "GGMSG", kGridPlace);
    auto& slider = controls::PlaceControl<ctrGraphicalSlider>(box, services, "GSMSG", kSliderPlace);
    DesignButton(excute);
    DesignButton(cancel);
    DesignGrid(grid);
    DesignSlider(slider);
    return {box, excute, cancel, grid, slider};
}

// One dialog from its opening to its answer. Leaving the scope, by the answer or by a quit
// unwinding the wait, takes the dialog down, so the service never stays half open.
class clsMSG::OpenDialog {
public:
    explicit OpenDialog(clsMSG& dialogs) : dialogs_(dialogs) {
        // The background and the flags are shared: a dialog opened from inside another's wait
        // would answer for both.
        if (dialogs_.hDialogBackDC != nullptr) throw std::logic_error("a message dialog is already open");
    }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
    // Closing here, not at the end of each Show call, means an exception thrown out of WaitAnswer
    // still hides the box and frees hDialogBackDC.
    ~OpenDialog() { dialogs_.Close(); }

private:
    clsMSG& dialogs_;
};

clsMSG::clsMSG(const MessageDialogParts& parts, const controls::ControlServices& services,
               const controls::clsGGVer2Headers& headers, const clsMngImage& images, clsMngSound& sound)
    : parts_(parts), parts_alive_(parts.picDialog.Ref()), services_(services), headers_(headers), sound_(sound) {
    SetLoad(images);
    RouteEvents();
}

clsMSG::~clsMSG() {
    // The parts may outlive the service (their window goes later): they must not call into it.
    if (parts_alive_.Get() == nullptr) return;
    parts_.GExcute.OnClick = nullptr;
    parts_.GCancel.OnClick = nullptr;
    parts_.GGList.OnRowSelect = nullptr;
    parts_.GSlider.OnValueChange = nullptr;
    parts_.GExcute.OnSound = nullptr;
    parts_.GCancel.OnSound = nullptr;
    parts_.GGList.OnSound = nullptr;
    parts_.GSlider.OnSound = nullptr;
}

// Each part copies the background at its own place from the box's picture, so it can redraw itself
// over it. All parts are left hidden and the box disabled until a dialog opens.
void clsMSG::SetLoad(const clsMngImage& images) {
    const platform::Surface& box = parts_.picDialog.Picture();
    ctrGraphicalSlider& slider = parts_.GSlider;
    slider.SliderImage(&images.GetImageHDC("スクロール"));
    slider.SetUpDownImage(&images.GetImageHDC("スライダー左右"), &images.GetImageHDC("スライダー左右mask"), 40);
    slider.SliderWidth(15);
    slider.SetLeft(kSliderPlace.x, false);
    slider.SetTop(kSliderPlace.y, false);
    slider.SetWidth(kSliderPlace.w, false);
    slider.SetHeight(kSliderPlace.h, false);
    // The slider takes its background as a pointer; the buttons below take it by reference.
    slider.BackImageCopy(&box, kSliderPlace.x, kSliderPlace.y);
    slider.Enabled(true);
    slider.HIDE();

    parts_.GGList.SetScrollBarImage(&images.GetImageHDC("スクロール"));
    parts_.GGList.SetBackImage(&box, kGridPlace.x, kGridPlace.y);
    parts_.GGList.SetMove(kGridPlace.x, kGridPlace.y);
    parts_.GGList.HIDE();

    // Both buttons get the same place, size and font set-up from their constant rectangles.
    for (auto [button, place] : {std::pair{&parts_.GExcute, kExcutePlace}, std::pair{&parts_.GCancel, kCancelPlace}}) {
        button->BackImageCopy(box, static_cast<int16_t>(place.x), static_cast<int16_t>(place.y));
        button->SetLeft(place.x);
        button->SetTop(place.y);
        button->SetHeight(place.h);
        button->SetWidth(place.w);
        button->FontColor(kGold);
        button->FontSize(kButtonFontSize);
    }
    parts_.picDialog.Enabled(false);
}

// Both buttons end the wait by clearing blWait; blAnswer records which one it was.
void clsMSG::RouteEvents() {
    parts_.GExcute.OnClick = [this] {
        blAnswer = true;
        blWait = false;
    };
    parts_.GCancel.OnClick = [this] {
        blAnswer = false;
        blWait = false;
    };
    // Execute is enabled or disabled by the checked state of the row just selected.
    parts_.GGList.OnRowSelect = [this](int16_t SelectRow, int16_t) {
        parts_.GExcute.Enable(parts_.GGList.Checked(SelectRow));
    };
    // The caption follows every value; no value is refused.
    parts_.GSlider.OnValueChange = [this](int32_t& value, bool&) { CountChanged(value); };
    // All four parts share one sound handler.
    const auto play = [this](ControlSoundKind kind) { PlayControlSound(kind); };
    parts_.GExcute.OnSound = play;
    parts_.GCancel.OnSound = play;
    parts_.GGList.OnSound = play;
    parts_.GSlider.OnSound = play;
}

// When blShowCancel is true, the cancel button is hidden and the call returns true whatever
// happens. When it is false, both buttons show and the click decides the result.
bool clsMSG::ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) {
    OpenDialog dialog(*this);
    Open(strBody, frame, kBodyHeight);
    parts_.GGList.HIDE();
    parts_.GSlider.HIDE();
    if (blShowCancel) {
        parts_.GCancel.HIDE();
    } else {
        ShowButton(parts_.GCancel, frame.CancelName, true);
    }
    ShowButton(parts_.GExcute, frame.ExcuteName, true);
    WaitAnswer();
    return blShowCancel || blAnswer;
}

// The caption template and unit price are stored before the slider is touched, because every value
// change calls CountChanged, which reads them.
bool clsMSG::ShowCountMSG(const std::string& strBody, const MessageFrame& frame, int32_t pMax, int32_t pMin,
                          int32_t pValue, const std::string& strCaption, int32_t& retValue, int32_t lngPrice) {
    OpenDialog dialog(*this);
    strCountCaption = strCaption;
    lngCountPrice = lngPrice;
    strCaptionLine.clear();
    Open(strBody, frame, kBodyHeight);
    parts_.GGList.HIDE();
    // Execute starts disabled; CountChanged enables it once the value is off the minimum.
    ShowButton(parts_.GExcute, frame.ExcuteName, false);
    ShowButton(parts_.GCancel, frame.CancelName, true);
    ctrGraphicalSlider& slider = parts_.GSlider;
    slider.SHOW();
    // The range is set before ReLoad and before the value, so the start value falls inside the new
    // range.
    SetSliderRange(slider, pMax, pMin);
    slider.ReLoad(&parts_.picDialog.Picture());
    // Through 0 to the start value, so the caption is drawn for the start value even when the
    // slider held it already.
    slider.Value(0);
    slider.Value(pValue);
    WaitAnswer();
    // retValue is written on cancel as well; callers must check the returned answer.
    retValue = slider.Value();
    return blAnswer;
}

// A list dialog uses a shorter body than the other dialogs (150 instead of 200) and fills the grid
// from clData, one record per row.
bool clsMSG::ShowListMSG(const std::string& strBody, const MessageFrame& frame,
                         std::span<const clsGetGridData> clData, const std::string& strGGH, int16_t RetCol,
                         std::string& RetData, bool blMulti) {
    OpenDialog dialog(*this);
    Open(strBody, frame, kListBodyHeight);
    parts_.GSlider.HIDE();
    ctrGraphicalGridVer2& grid = parts_.GGList;
    grid.MultiSelect(blMulti);
    grid.EnableSort(false);
    // With no row there is nothing to pick: the grid stays hidden (rows of an earlier list must not
    // be offered) and only cancel answers.
    if (clData.empty()) {
        grid.HIDE();
    } else {
        // SetGrid takes the last row and column indices, not counts: three records pass 2.
        grid.SetGrid(headers_.GetHeaders(strGGH), kGridVisibleRows, static_cast<int16_t>(clData.size() - 1),
                     static_cast<int16_t>(headers_.GetHeaderCols(strGGH) - 1), kGridRowHeight);
        for (size_t row = 0; row < clData.size(); ++row) {
            const clsGetGridData& record = clData[row];
            grid.Row(static_cast<int16_t>(row));
            // The loop bound is inclusive, so a record's Cols() is taken as its last column index.
            for (int16_t col = 0; col <= record.Cols(); ++col) {
                grid.Col(col);
                grid.Value(record.Data(col));
            }
        }
        grid.ReLoad(&parts_.picDialog.Picture());
        grid.SHOW();
    }
    ShowButton(parts_.GExcute, frame.ExcuteName, false);
    ShowButton(parts_.GCancel, frame.CancelName, true);
    WaitAnswer();
    if (blAnswer) {
        if (!blMulti) {
            // A single pick replaces RetData with the checked row's value in column RetCol.
            // Multiple picks append each checked row's value followed by "\r\n" to whatever
            // RetData already holds. On cancel, RetData is left as it was.
            RetData = grid.GetData(grid.GetCheckRow(), RetCol);
        } else {
            for (int16_t row = 0; row <= grid.Rows(); ++row) {
                if (grid.Checked(row)) RetData += grid.GetData(row, RetCol) + "\r\n";
            }
        }
    }
    return blAnswer;
}

// hDialogBackDC holds the darkened background; it also marks a dialog as open for OpenDialog and
// CountChanged.
void clsMSG::Open(const std::string& strBody, const MessageFrame& frame, int16_t body_height) {
    platform::Node& box = parts_.picDialog;
    box.Move({frame.pLeft, frame.pTop, frame.pWidth, frame.pHeight});

    hDialogBackDC = CreateMemoryDC(frame.pWidth, frame.pHeight);
    platform::BitBlt(*hDialogBackDC, 0, 0, frame.pWidth, frame.pHeight, frame.ImageHDC, frame.pLeft, frame.pTop);
    // Controls of the parent that overlap the box are drawn into the background too, so they show
    // through the darkened box.
    BlitOverlappingControls(frame.Parent, *hDialogBackDC, frame.pLeft, frame.pTop, frame.pWidth, frame.pHeight);
    TintDC(*hDialogBackDC, 0x000000, 50);
    DrawBorder(*hDialogBackDC, kFrameGold, 1);

    platform::BitBlt(box.Picture(), 0, 0, frame.pWidth, frame.pHeight, *hDialogBackDC, 0, 0);
    // The body is centred and top-aligned in a fixed area at 10, 10, 380 wide.
    DrawBody(strBody, kBodyLeft, kBodyTop, kBodyWidth, body_height, false, kCentred, false, kTopAligned);
    box.Refresh();
    // A new size gives the box a new picture: every part takes its background from the new one.
    parts_.GGList.SetBackImage(&box.Picture(), kGridPlace.x, kGridPlace.y);

    box.Visible(true);
    box.Enabled(true);
    box.BringToFront();
}

// The button reloads its background from the box's picture, which Open has just redrawn, before it
// is shown.
void clsMSG::ShowButton(ctrGraphicalLabelLite& button, const std::string& caption, bool enabled) {
    button.Text(caption);
    button.Enable(enabled);
    button.ReLoad(parts_.picDialog.Picture());
    button.SHOW();
    button.MouseLeave();
}

// Blocks by pumping the platform's messages; only a button click or Close clears blWait.
void clsMSG::WaitAnswer() {
    blWait = true;
    while (blWait) WaitMilliseconds(kWaitSlice, services_.clock(), services_.pump);
}

// Resetting hDialogBackDC lets the next OpenDialog pass and makes CountChanged ignore slider
// values until another dialog opens.
void clsMSG::Close() {
    blWait = false;
    hDialogBackDC.reset();
    parts_.picDialog.Enabled(false);
    // Hidden, the box no longer holds the window's input; the caller shows its own screen again.
    parts_.picDialog.Visible(false);
}

// Restore is true only for the caption line, which is redrawn over the same place at every slider
// step. The background is passed in every call.
void clsMSG::DrawBody(const std::string& text, int16_t left, int16_t top, int16_t width, int16_t height, bool restore,
                      int32_t alignment, bool single_line, int32_t vertical) {
    DrawFontText(services_.fonts, parts_.picDialog.Picture(), text, left, top, width, height,
                 GetDrawTextFormat(alignment, single_line, vertical), kTextSize,
                 kTextColor, false, restore, hDialogBackDC.get(), controls::kControlFace);
}

// At the minimum, the caption is blank and execute is disabled. For example, with a range of 0 to
// 10, value 3 and unit price 50, caption "count for price" becomes "3 for 150", drawn
// right-aligned at 50, 235 in a box 350 wide. Pumping afterwards makes the caption show while the
// slider is still being dragged.
void clsMSG::CountChanged(int32_t value) {
    // A value set while no dialog is open (the slider's own set-up) draws nothing.
    if (hDialogBackDC == nullptr) return;
    const bool off_minimum = value != parts_.GSlider.Mix();
    parts_.GExcute.Enable(off_minimum);
    strCaptionLine = off_minimum ? CountCaption(strCountCaption, value, lngCountPrice) : std::string();
    DrawBody(strCaptionLine,
             static_cast<int16_t>(kCaptionPlace.x), static_cast<int16_t>(kCaptionPlace.y),
             static_cast<int16_t>(kCaptionPlace.w), static_cast<int16_t>(kCaptionPlace.h), true, kRightAligned, true,
             kTopAligned);
    parts_.picDialog.Refresh();
    services_.pump.Pump();
}

}  // namespace ruvo
