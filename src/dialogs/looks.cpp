#include "dialogs/looks.h"

#include <cstdint>
#include <string>

namespace ruvo {

namespace {

// Palette numbers.
constexpr int32_t kGold = 1;
constexpr int32_t kWhite = 3;
constexpr int32_t kBlack = 4;
constexpr int32_t kBlue = 5;
constexpr int32_t kGreen = 6;
constexpr int32_t kAqua = 9;
constexpr int32_t kBlueViolet = 15;
constexpr int32_t kOrange = 108;
constexpr int32_t kPink = 118;
constexpr int32_t kSeaGreen = 128;
constexpr int32_t kSilver = 131;

constexpr int32_t kCentred = 2;

// Check boxes take RGB values (red in the low byte), not palette numbers.
constexpr int32_t kSwitchCaption = 0xC0C0C0;
constexpr int32_t kSwitchOutline = 0xFFFFFF;

[[noreturn]] void WrongKind(const char* control) {
    throw std::invalid_argument(std::string("a look that is not meant for a ") + control);
}

void DialogButtonColours(controls::ctrGraphicalLabelLite& button) {
    button.FontColor(kGold);
    button.FontSize(12);
    button.SemiTrans(kBlueViolet);
    button.SemiTransAP(25);
    button.MouseMoveSemiTransColor(kAqua);
}

// What both grid looks share: white header and frame on black, a gold scroll frame.
void GridFrame(controls::ctrGraphicalGridVer2& grid) {
    grid.GridFontSize(12);
    grid.HeaderFontSize(12);
    grid.headerVisible(true);
    grid.GridFontColor(kGold);
    grid.HeaderFontColor(kWhite);
    grid.SemiTransColor(kBlack);
    grid.FrameForeColor(kWhite);
    grid.FrameBackColor(kBlack);
    grid.FrameWidth(1);
    grid.ScrollBarColor(kWhite);
    grid.ScrollFrameColor(kGold);
    grid.ScrollFrameWidth(1);
    grid.ScrollWidth(20);
    grid.ScrollChenge(1);
    grid.Scrolling(0);
    grid.GridMaskColor(kPink);
    grid.Effect(true);
    grid.MultiSelect(false);
}

}  // namespace

void ApplyLook(controls::ctrGraphicalLabelLite& button, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        case Look::HouseButton:
            button.SemiTrans(kBlue);
            button.SemiTransAP(50);
            button.MouseMoveSemiTransColor(kGreen);
            button.MouseMoveSemiTransAP(50);
            button.SelectTransColor(kOrange);
            button.SelectSemiTransAP(50);
            button.FontColor(kGold);
            button.TextAlignment(kCentred);
            button.FrameColor(kGold);
            button.FrameWidth(1);
            button.SoundEffect(true);
            button.SelectEnable(false);
            return;
        case Look::DialogButton:
            DialogButtonColours(button);
            return;
        case Look::CloseCross:
            DialogButtonColours(button);
            button.FrameWidth(0);
            button.Text("×");
            return;
        default:
            WrongKind("label button");
    }
}

void ApplyLook(controls::ctrGraphicalGridVer2& grid, Look look) {
    switch (look) {
        case Look::Plain:
            return;
        case Look::ListGrid:
            GridFrame(grid);
            grid.RowHeight(20);
            grid.SemiTransAP(75);
            grid.GridCellGraphicColor(kSilver);
            grid.GraphicalCellAP(30);
            grid.EnableSort(true);
            return;
        case Look::MessageGrid:
            GridFrame(grid);
            grid.SemiTransAP(100);
            grid.GridCellGraphicColor(kSeaGreen);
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
            slider.TP(50);
            slider.TransColor(kGold);
            slider.FrameColor(kGold);
            slider.FrameWidth(1);
            slider.SmallChange(1);
            slider.UpDown(true);
            return;
        case Look::PanelSlider:
            slider.TP(50);
            slider.TransColor(kBlack);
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

void ApplyLook(controls::ctrGraphicalPanel&, Look look) {
    if (look != Look::Plain) WrongKind("cell panel");
}

void ApplyLook(controls::GraphicalGraph&, Look look) {
    if (look != Look::Plain) WrongKind("bar graph");
}

}  // namespace ruvo
