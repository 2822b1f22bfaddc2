#include "dialogs/message_dialogs.h"

#include <stdexcept>
#include <utility>

#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "controls/slider.h"
#include "foundation/font_text.h"

namespace ruvo {

namespace {

using controls::ctrGraphicalGridVer2;
using controls::ctrGraphicalLabelLite;
using controls::ctrGraphicalSlider;
using platform::Rect;

// The parts of a dialog, in the dialog's pixels.
constexpr Slot kExcuteSlot{"GLMSGExcute", {220, 270, 75, 25}, Look::HouseButton};
constexpr Slot kCancelSlot{"GLMSGCancel", {300, 270, 75, 25}, Look::HouseButton};
constexpr Slot kListSlot{"GGMSG", {50, 70, 10, 10}, Look::MessageGrid};
constexpr Slot kCountSlot{"GSMSG", {50, 210, 300, 20}, Look::CountSlider};
constexpr Rect kCaptionPlace{50, 235, 350, 25};
constexpr int kBodyLeft = 10;
constexpr int kBodyTop = 10;
constexpr int kBodyWidth = 380;
constexpr int kBodyHeight = 200;
constexpr int kListBodyHeight = 150;
constexpr int16_t kGridVisibleRows = 8;
constexpr int16_t kGridRowHeight = 22;
constexpr int16_t kButtonFontSize = 13;
constexpr int32_t kTextSize = 12;
constexpr uint32_t kTextColor = 0xFFFFFF;

// Alignments of the body and the caption line: 2 centred, 3 right; vertical 0 top.
constexpr int32_t kCentred = 2;
constexpr int32_t kRightAligned = 3;
constexpr int32_t kTopAligned = 0;

void ReplaceAll(std::string& text, const std::string& word, const std::string& by) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size())) {
        text.replace(at, word.size(), by);
    }
}

TextStyle MessageText(int32_t alignment, bool single_line) {
    TextStyle style;
    style.size = kTextSize;
    style.color = kTextColor;
    style.format = GetDrawTextFormat(alignment, single_line, kTopAligned);
    return style;
}

// Sets the slider's range whatever range it held: each bound is adjusted by the slider when it
// crosses the other, so the maximum is set again once the minimum is in place.
void SetSliderRange(ctrGraphicalSlider& slider, int32_t pMax, int32_t pMin) {
    slider.Max(pMax);
    slider.Mix(pMin);
    slider.Max(pMax);
}

}  // namespace

std::string CountCaption(const std::string& strCaption, int32_t count, int32_t lngPrice) {
    std::string caption = strCaption;
    ReplaceAll(caption, "count", std::to_string(count));
    ReplaceAll(caption, "price", std::to_string(static_cast<int64_t>(lngPrice) * count));
    return caption;
}

// One dialog from its opening to its answer: a frame over the caller's screen with the body
// drawn on it. Leaving the scope, by the answer or by a quit unwinding the wait, takes the dialog
// down, so the service never stays half open.
class clsMSG::OpenDialog {
public:
    OpenDialog(clsMSG& owner, const std::string& body, const MessageFrame& where, int body_height)
        : owner_(Claim(owner)),
          frame_(owner.root_, owner.services_, "picMSG", {where.pLeft, where.pTop, where.pWidth, where.pHeight},
                 kMessageOverlayTag, DarkenedBackground{where.ImageHDC, where.Parent}) {
        frame_.DrawText(body, {kBodyLeft, kBodyTop, kBodyWidth, body_height}, MessageText(kCentred, false));
    }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;
    ~OpenDialog() { owner_.open_ = nullptr; }

    DialogFrame& Frame() { return frame_; }

    // A button that answers the dialog with its result.
    ctrGraphicalLabelLite& Button(const Slot& slot, const std::string& caption, bool enabled, DialogResult answer) {
        auto& button = frame_.Place<ctrGraphicalLabelLite>(slot);
        button.FontSize(kButtonFontSize);
        button.Text(caption);
        button.Enable(enabled);
        button.ReLoad(frame_.Picture());
        button.MouseLeave();
        button.OnClick = [this, answer] { frame_.EndModal(answer); };
        return button;
    }

    bool WaitAnswer() { return frame_.RunModal() == DialogResult::Execute; }

private:
    // The caller waits for its own answer: a dialog opened from inside another's wait would
    // answer for both.
    static clsMSG& Claim(clsMSG& owner) {
        if (owner.open_ != nullptr) throw std::logic_error("a message dialog is already open");
        return owner;
    }

    clsMSG& owner_;
    DialogFrame frame_;
    // Set once the frame stands: claimed in the constructor's body would leave it claimed when
    // the frame throws.
    struct Registration {
        Registration(clsMSG& owner, OpenDialog* dialog) { owner.open_ = dialog; }
    } registration_{owner_, this};
};

bool clsMSG::ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) {
    OpenDialog dialog(*this, strBody, frame, kBodyHeight);
    if (!blShowCancel) dialog.Button(kCancelSlot, frame.CancelName, true, DialogResult::Cancel);
    dialog.Button(kExcuteSlot, frame.ExcuteName, true, DialogResult::Execute);
    return dialog.WaitAnswer() || blShowCancel;
}

bool clsMSG::ShowCountMSG(const std::string& strBody, const MessageFrame& frame, int32_t pMax, int32_t pMin,
                          int32_t pValue, const std::string& strCaption, int32_t& retValue, int32_t lngPrice) {
    OpenDialog dialog(*this, strBody, frame, kBodyHeight);
    DialogFrame& box = dialog.Frame();
    strCaptionLine.clear();
    auto& excute = dialog.Button(kExcuteSlot, frame.ExcuteName, false, DialogResult::Execute);
    dialog.Button(kCancelSlot, frame.CancelName, true, DialogResult::Cancel);
    auto& slider = box.Place<ctrGraphicalSlider>(kCountSlot);
    SetSliderRange(slider, pMax, pMin);
    slider.ReLoad(&box.Picture());
    // The caption follows every value; no value is refused.
    slider.OnValueChange = [&](int32_t& value, bool&) {
        const bool off_minimum = value != slider.Mix();
        excute.Enable(off_minimum);
        strCaptionLine = off_minimum ? CountCaption(strCaption, value, lngPrice) : std::string();
        box.DrawText(strCaptionLine, kCaptionPlace, MessageText(kRightAligned, true));
        services_.controls.pump.Pump();
    };
    // Through 0 to the start value, so the caption is drawn for the start value even when the
    // slider held it already.
    slider.Value(0);
    slider.Value(pValue);
    const bool answer = dialog.WaitAnswer();
    retValue = slider.Value();
    return answer;
}

bool clsMSG::ShowListMSG(const std::string& strBody, const MessageFrame& frame,
                         std::span<const clsGetGridData> clData, const std::string& strGGH, int16_t RetCol,
                         std::string& RetData, bool blMulti) {
    OpenDialog dialog(*this, strBody, frame, kListBodyHeight);
    auto& excute = dialog.Button(kExcuteSlot, frame.ExcuteName, false, DialogResult::Execute);
    dialog.Button(kCancelSlot, frame.CancelName, true, DialogResult::Cancel);
    // With no row there is nothing to pick: no grid, and only cancel answers.
    ctrGraphicalGridVer2* grid = nullptr;
    if (!clData.empty()) {
        grid = &dialog.Frame().Place<ctrGraphicalGridVer2>(kListSlot);
        grid->EnableSort(false);
        dialog.Frame().FillGrid(*grid, strGGH, clData, kGridVisibleRows, kGridRowHeight, blMulti);
        grid->OnRowSelect = [&](int16_t SelectRow, int16_t) { excute.Enable(grid->Checked(SelectRow)); };
    }
    if (!dialog.WaitAnswer()) return false;
    if (!blMulti) {
        RetData = grid->GetData(grid->GetCheckRow(), RetCol);
    } else {
        for (int16_t row = 0; row <= grid->Rows(); ++row) {
            if (grid->Checked(row)) RetData += grid->GetData(row, RetCol) + "\r\n";
        }
    }
    return true;
}

}  // namespace ruvo
