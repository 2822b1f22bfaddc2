/*
 * Maps each Look to the setter calls of the control kind it belongs to, with one ApplyLook
 * overload per kind. Every overload returns at once for Plain and throws std::invalid_argument
 * through WrongKind for a look of another kind; panels and bar graphs accept only Plain. Two
 * helpers hold the shared setters: the dialog-button colours, reused by CloseCross, and the grid
 * frame, which both grid looks apply before adding their own transparency and cell colours.
 */
#include "dialogs/looks.h"

#include <cstdint>
#include <string>

#include "foundation/palette.h"

namespace ruvo {

namespace {

// The alignment value handed to TextAlignment for the house buttons.
constexpr int32_t kCentred = 2;

// Check boxes take RGB values (red in the low byte), not palette numbers.
constexpr int32_t kSwitchCaption = 0xC0C0C0;
constexpr int32_t kSwitchOutline = 0xFFFFFF;

// Marked noreturn so each switch's default needs nothing after it; the message names the control
// kind of the overload that was called.
[[noreturn]] void WrongKind(const char* control) {
    throw std::invalid_argument(std::string("a look that is not meant for a ") + control);
}

// The label setters that DialogButton and CloseCross share; neither sets a frame colour here.
void DialogButtonColours(controls::ctrGraphicalLabelLite& button) {
    button.FontColor(palette::kGold);
    button.FontSize(12);
    button.SemiTrans(palette::kBlueViolet);
    button.SemiTransAP(25);
    button.MouseMoveSemiTransColor(palette::kAqua);
}

// What both grid looks share: white header and frame on black, a gold scroll frame.
void GridFrame(controls::ctrGraphicalGridVer2& grid) {
    grid.GridFontSize(12);
    grid.HeaderFontSize(12);
    grid.headerVisible(true);
    grid.GridFontColor(palette::kGold);
    grid.HeaderFontColor(palette::kWhite);
    grid.SemiTransColor(palette::kBlack);
    grid.FrameForeColor(palette::kWhite);
    grid.FrameBackColor(palette::kBlack);
    grid.FrameWidth(1);
    grid.ScrollBarColor(palette::kWhite);
    grid.ScrollFrameColor(palette::kGold);
    grid.ScrollFrameWidth(1);
    grid.ScrollWidth(20);
    grid.ScrollChenge(1);
    grid.Scrolling(0);
    grid.GridMaskColor(palette::kPink);
    grid.Effect(true);
    grid.MultiSelect(false);
}

}  // namespace

void ApplyLook(controls::ctrGraphicalLabelLite& button, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        // Unlike the dialog looks, this one also sets the mouse-over and selection alphas and
        // switches the sound effect on.
        case Look::HouseButton:
            button.SemiTrans(palette::kBlue);
            button.SemiTransAP(50);
            button.MouseMoveSemiTransColor(palette::kGreen);
            button.MouseMoveSemiTransAP(50);
            button.SelectTransColor(palette::kOrange);
            button.SelectSemiTransAP(50);
            button.FontColor(palette::kGold);
            button.TextAlignment(kCentred);
            button.FrameColor(palette::kGold);
            button.FrameWidth(1);
            button.SoundEffect(true);
            button.SelectEnable(false);
            return;
        case Look::DialogButton:
            DialogButtonColours(button);
            return;
        // CloseCross also fixes the caption, so a caller need not set the text.
        case Look::CloseCross:
            DialogButtonColours(button);
            button.FrameWidth(0);
            button.Text("×");
            return;
        case Look::PromptButton:
            button.FontColor(palette::kWhite);
            button.FontSize(14);
            return;
        default:
            WrongKind("label button");
    }
}

void ApplyLook(controls::ctrGraphicalGridVer2& grid, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        // ListGrid adds a fixed row height and sorting. MessageGrid leaves both to the defaults,
        // and the message list turns sorting off itself after placing it.
        case Look::ListGrid:
            GridFrame(grid);
            grid.RowHeight(20);
            grid.SemiTransAP(75);
            grid.GridCellGraphicColor(palette::kSilver);
            grid.GraphicalCellAP(30);
            grid.EnableSort(true);
            return;
        case Look::MessageGrid:
            GridFrame(grid);
            grid.SemiTransAP(100);
            grid.GridCellGraphicColor(palette::kSeaGreen);
            grid.GraphicalCellAP(50);
            return;
        default:
            WrongKind("grid");
    }
}

void ApplyLook(controls::ctrGraphicalSlider& slider, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        case Look::CountSlider:
            // Both slider looks share TP 50, arrows and a small change of one. Only PanelSlider
            // sets a large change and drops the frame.
            slider.TP(50);
            slider.TransColor(palette::kGold);
            slider.FrameColor(palette::kGold);
            slider.FrameWidth(1);
            slider.SmallChange(1);
            slider.UpDown(true);
            return;
        case Look::PanelSlider:
            slider.TP(50);
            slider.TransColor(palette::kBlack);
            slider.FrameWidth(0);
            slider.SmallChange(1);
            slider.LargeChange(10);
            slider.UpDown(true);
            return;
        default:
            WrongKind("slider");
    }
}

void ApplyLook(controls::ctrGraphicalCheck& check, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        case Look::SwitchBox:
            check.TextColor(kSwitchCaption);
            check.FlameColor(kSwitchOutline);
            check.SelectedNotEvent(true);
            return;
        default:
            WrongKind("check box");
    }
}

// Panels and graphs have no house look; any look but Plain is refused.
void ApplyLook(controls::ctrGraphicalPanel&, Look look) {
    if (look != Look::Plain) WrongKind("cell panel");
}

void ApplyLook(controls::GraphicalGraph&, Look look) {
    if (look != Look::Plain) WrongKind("bar graph");
}

}  // namespace ruvo
