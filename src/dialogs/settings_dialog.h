#pragma once
// frmSetting, the settings dialog of the system menu: the 26 report switches of the turn report
// in a grid, four sliders (music and effect volumes, the pause after each shown report line, the
// strength at which exploring parties come home) and three boxes (battles shown, animated, the
// auto-save).
//
// The two volumes are live: their sliders set the sound manager at once, and neither "×" nor
// 設定 undoes or writes them (the window writes the sound manager's volumes to the file at exit).
// Everything else is committed: 設定 writes it into the settings held in memory, "×" drops it.
// The dialog never writes the file itself.
//
// The dialog opens at the values in force: the volumes the sound manager plays at, the other
// keys as the game reads them (a missing or unreadable key at its default, a number beyond its
// slider at the nearest end, a switch as "1" or "0").

#include <array>
#include <cstdint>

#include "controls/check_box.h"
#include "controls/graphical_grid.h"
#include "controls/slider.h"
#include "dialogs/dialog_frame.h"
#include "foundation/ini_file.h"
#include "platform/node.h"

namespace ruvo {

class frmSetting {
public:
    // Builds the dialog over root, filled from the settings and the sound manager of services.
    // The references must outlive the dialog.
    frmSetting(platform::Node& root, const DialogServices& services, CIniFile& settings);
    frmSetting(const frmSetting&) = delete;
    frmSetting& operator=(const frmSetting&) = delete;

    // Runs the dialog until 設定 or "×". A close of the window unwinds through here (AppQuit)
    // with nothing written.
    void Show();

    static constexpr int kSliders = 4;
    static constexpr int kChecks = 3;

private:
    void LoadSetting();
    void DrawSliderValue(int index, int32_t value);
    void SliderChanged(int index, int32_t value);
    // 設定: the committed settings into the file held in memory.
    void WriteSetting();

    DialogFrame frame_;
    CIniFile& settings_;
    clsMngSound& sound_;
    // Off while the controls are filled, so filling neither sets the volumes nor draws.
    bool loaded_ = false;
    controls::ctrGraphicalGridVer2* report_ = nullptr;
    std::array<controls::ctrGraphicalSlider*, kSliders> sliders_{};
    std::array<controls::ctrGraphicalCheck*, kChecks> checks_{};
};

}  // namespace ruvo
