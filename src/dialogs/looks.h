#pragma once
// The house looks of the dialogs' controls, each applied in one call instead of a run of setters
// in every host. A look sets colours, sizes and switches over a control's defaults; the frame
// applies it when it places the control from its slot (dialog_frame.h).

#include <stdexcept>

#include "controls/bar_graph.h"
#include "controls/cell_panel.h"
#include "controls/check_box.h"
#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "controls/slider.h"

namespace ruvo {

enum class Look {
    // The control's defaults and nothing more.
    Plain,
    // Label buttons. HouseButton: blue, green under the mouse, orange when selected, gold caption
    // and frame (the message dialogs). DialogButton: gold caption at 12 points over blue-violet at
    // 25 per cent, aqua under the mouse, gold frame (the execute labels of the list windows).
    // CloseCross: the dialogs' "×" in the corner, a DialogButton without a frame.
    HouseButton,
    DialogButton,
    CloseCross,
    // Grids. ListGrid: gold rows on black at 75 per cent, white header and frame, a silver bar
    // colour, sortable (the list windows). MessageGrid: the message dialog's pick list, opaque
    // black rows and sea-green bars.
    ListGrid,
    MessageGrid,
    // Sliders. CountSlider: gold frame and track with arrows, one step per click. PanelSlider:
    // black at 50 per cent without a frame, arrows of one step, ten per click on the track (the
    // auto-sell panel).
    CountSlider,
    PanelSlider,
    // Check boxes. SwitchBox: one of a pair that works as a two-way switch: silver caption, white
    // outline, and a box that is on ignores clicks.
    SwitchBox,
};

// Applies a look to a control placed with its defaults. A look meant for another kind of control
// is a programming error (std::invalid_argument).
void ApplyLook(controls::ctrGraphicalLabelLite& button, Look look);
void ApplyLook(controls::ctrGraphicalGridVer2& grid, Look look);
void ApplyLook(controls::ctrGraphicalSlider& slider, Look look);
void ApplyLook(controls::ctrGraphicalCheck& check, Look look);
void ApplyLook(controls::ctrGraphicalPanel& panel, Look look);
void ApplyLook(controls::GraphicalGraph& graph, Look look);

}  // namespace ruvo
