#pragma once
// frmConst, the tile improvement dialog: the player checks one of the improvements the tile
// allows and an idle person to build it, reads in the tips what it costs with that builder, what
// it makes and uses, what it earns a week and how long it takes, and "建設" places it on the tile
// and pays for it at once. The area screen opens it through the list dispatcher for a fully
// explored tile.
//
// The dialog shows no message of its own: money short of the cost shows in the tips and keeps
// "建設" disabled. Everything a build needs, the tile still free among it, is checked before it
// changes anything, so a refused build costs nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/tile_text.h"
#include "foundation/grid_data.h"
#include "game/game_session.h"
#include "platform/node.h"

namespace ruvo {

class frmConst {
public:
    // Places the dialog over the root for the tile "area:row:col" of the land type. Nothing shows
    // before Show. A text that is no tile text is the caller's error (std::invalid_argument).
    frmConst(platform::Node& root, const DialogServices& services, GameSession& session, int16_t LandType,
             std::string pstrAreaData);
    frmConst(const frmConst&) = delete;
    frmConst& operator=(const frmConst&) = delete;

    // Fills the improvement grid ("建設" rows, their cost already times the area's difficulty)
    // and the builder grid ("建設人物" rows).
    void LoadData(std::span<const clsGetGridData> clData1, std::span<const clsGetGridData> clData2);
    // Runs the dialog until "建設" has started the build (Execute) or "×" or a close of the window
    // ended it with nothing changed (Cancel).
    DialogResult Show();

    // The tips text shown now, lines joined by CR-LF; empty while the tips are blank.
    const std::string& ShownTips() const { return tips_; }

private:
    // What an improvement costs before the builder's factor: the type's cost times the area's
    // difficulty.
    int32_t BaseCost(int16_t improvement) const;
    // What it costs built by the builder.
    int32_t Cost(int16_t improvement, int16_t builder) const;
    int16_t BuildWeeks(int16_t improvement, int16_t builder) const;
    void ShowConstructTips(int16_t builder, int16_t improvement);
    void CheckExcute();
    // Every condition of a build of the picks: both picks, the money, an idle builder and a tile
    // that is there and still free.
    bool BuildAllowed() const;

    void GGList1_RowSelect(int16_t row);
    void GGList1_MouseSelect(int16_t row);
    void GGList1_MouseLeave();
    void GGList2_RowSelect(int16_t row);
    void GGList2_MouseSelect(int16_t row);
    void GGList2_MouseLeave();
    void GLExcute_Click();

    GameSession& session_;
    DialogFrame frame_;
    controls::ctrGraphicalLabelLite& GLCancel;
    controls::ctrGraphicalGridVer2& GGList1;
    controls::ctrGraphicalGridVer2& GGList2;
    controls::ctrGraphicalLabelLite& GLExcute;

    int16_t land_type_;
    std::string pstrAreaData_;
    TileAddress tile_;
    int16_t picked_improvement_ = -1;
    int16_t picked_builder_ = -1;
    std::string tips_;
};

}  // namespace ruvo
