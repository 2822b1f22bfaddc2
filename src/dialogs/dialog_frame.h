#pragma once
// The frame every dialog of the game stands on.
//
// A DialogFrame is a value with a lifetime: making one adds a hidden overlay node to the window's
// root (tagged like a window caption, "list" for the list windows), draws one of the two
// backgrounds into it and keeps a copy of that background for erasing texts later; destroying it
// removes the overlay node, and with it every control placed on it and every handler they hold.
// So each command makes a fresh dialog, and nothing of an old dialog can call into a dead host.
//
// The backgrounds:
// - the gradient (700 x 560 list windows and their kin): diagonal lines from RGB(0, 139, 139) at
//   the top left to RGB(65, 89, 225) at the bottom right in a rounded region (20 x 20 corner
//   ellipses), with the title plate at (5, 5) drawn from "エリアmask" and "エリア" and the title
//   centred on it in white;
// - the darkened copy of the calling screen (the message dialogs): the screen's picture with the
//   controls lying on it, tinted black at 50 per cent and framed in gold;
// - a stored picture by name (the battle display's land or sea), copied from its top-left corner.
//
// Controls are placed from slots (a name, a rectangle in the dialog's pixels, a named look), which
// a dialog keeps in a constexpr table. Placing one always runs the same steps: the control's
// defaults (InitProperties), its look (dialogs/looks.h), its background copied from the frame at
// the slot's rectangle, and its Sound event handed to the sound manager unless the frame was made
// silent. A rectangle is written once: the slot serves placing and every later redraw.
//
// The modal loop: RunModal() shows the overlay (modal: only it takes input), lets the window's
// events run on the clock until a handler calls EndModal(result), hides the overlay and returns
// the result. A close of the window during the wait unwinds through RunModal (AppQuit); the
// frame's destructor then takes the dialog down, and the dialog, having acted only on execute,
// leaves nothing half done. A second RunModal while one runs is refused (std::logic_error).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "controls/control.h"
#include "controls/control_services.h"
#include "controls/graphical_grid.h"
#include "controls/grid_headers.h"
#include "dialogs/looks.h"
#include "foundation/font_text.h"
#include "foundation/grid_data.h"
#include "foundation/image_store.h"
#include "foundation/sound_manager.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// Tags of the overlays: the window closes every overlay of a tag at once ("list" after every
// sub-menu command).
inline constexpr std::string_view kListOverlayTag = "list";
inline constexpr std::string_view kMessageOverlayTag = "MSG";

// The standard size and place of the list windows and their kin in the window's client area:
// centred across, 50 pixels down.
inline constexpr platform::Rect kListDialogBounds{50, 20, 700, 560};

// What every dialog needs of the program. The references must outlive every dialog made with
// them.
struct DialogServices {
    controls::ControlServices controls;
    const clsMngImage& images;
    clsMngSound& sound;
    const controls::clsGGVer2Headers& headers;
};

// One control's place: its node name, its rectangle in the dialog's pixels and its look.
struct Slot {
    std::string_view name;
    platform::Rect rect;
    Look look;
};

// The execute label at the bottom right and the "×" in the top right corner, in the same places
// on every gradient dialog.
inline constexpr Slot kExcuteLabelSlot{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};
inline constexpr Slot kCloseCrossSlot{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};

// How a dialog ends: by its execute label or by a cancel (the "×" label, a "いいえ").
enum class DialogResult { Cancel, Execute };

// The gradient background with its title plate.
struct GradientBackground {
    std::string title;
};

// The darkened copy of the calling screen: its picture and the node whose visible children lie
// on it (their pictures join the copy), both in the window's pixels as the dialog's bounds are.
struct DarkenedBackground {
    const platform::Surface& screen;
    const platform::Node& screen_node;
};

// A stored picture, named as the image store knows it.
struct PictureBackground {
    std::string name;
};

class DialogFrame {
public:
    // Adds the overlay (hidden until RunModal) at bounds in the root's pixels and draws the
    // background. silent: the controls' Sound events play nothing.
    DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                const platform::Rect& bounds, std::string_view overlay_tag, const GradientBackground& background,
                bool silent = false);
    DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                const platform::Rect& bounds, std::string_view overlay_tag, const DarkenedBackground& background,
                bool silent = false);
    // Throws KeyNotFound, leaving no overlay behind, when the picture is not stored.
    DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                const platform::Rect& bounds, std::string_view overlay_tag, const PictureBackground& background,
                bool silent = false);
    DialogFrame(const DialogFrame&) = delete;
    DialogFrame& operator=(const DialogFrame&) = delete;
    ~DialogFrame();

    // The dialog's picture box, on which its texts are drawn and its controls stand.
    platform::Node& Disp() { return *disp_; }
    platform::Surface& Picture() { return disp_->Picture(); }
    // The background as drawn, untouched by any text since.
    const platform::Surface& Background() const { return *background_; }
    const DialogServices& Services() const { return services_; }

    // Places a control from its slot: defaults, look, background and sound, in that order.
    template <typename ControlType>
    ControlType& Place(const Slot& slot) {
        auto& control = controls::PlaceControl<ControlType>(*disp_, services_.controls, std::string(slot.name),
                                                            slot.rect);
        control.InitProperties();
        ApplyLook(control, slot.look);
        PrepareControl(control, slot.rect);
        if constexpr (requires { control.OnSound; }) {
            control.OnSound = [this](ControlSoundKind kind) { PlayControlSound(kind); };
        }
        return control;
    }

    // Erases rect back to the background, draws text in it with the style (MS UI Gothic unless
    // the style names a face) and refreshes the dialog.
    void DrawText(std::string_view text, const platform::Rect& rect, const TextStyle& style);
    // Erases rect back to the background and refreshes the dialog.
    void Erase(const platform::Rect& rect);

    // Sets the grid up for a list registered under list_name and fills it from the rows: cell c
    // of a row goes to column c + 1 (its text, and its number as the bar value where the column
    // is a bar), then paints. No row: the grid is set up empty.
    void FillGrid(controls::ctrGraphicalGridVer2& grid, std::string_view list_name,
                  std::span<const clsGetGridData> rows, int16_t visible_rows, int16_t row_height, bool multi_select);

    // The modal loop (see above). Throws std::logic_error when a loop already runs.
    DialogResult RunModal();
    void EndModal(DialogResult result);
    bool Running() const { return running_; }

    // Plays a named sound through the sound manager ("coin"); a silent frame plays it too.
    void PlaySound(std::string_view name);

private:
    DialogFrame(platform::Node& root, const DialogServices& services, std::string_view name,
                const platform::Rect& bounds, std::string_view overlay_tag, bool silent);
    void DrawGradient(const GradientBackground& background);
    void DrawDarkened(const DarkenedBackground& background);
    void DrawPicture(const PictureBackground& background);
    void KeepBackground();
    void PlayControlSound(ControlSoundKind kind);

    // The background each kind of control copies from the frame at its rectangle.
    void PrepareControl(controls::ctrGraphicalLabelLite& button, const platform::Rect& rect);
    void PrepareControl(controls::ctrGraphicalGridVer2& grid, const platform::Rect& rect);
    void PrepareControl(controls::ctrGraphicalSlider& slider, const platform::Rect& rect);
    void PrepareControl(controls::ctrGraphicalCheck& check, const platform::Rect& rect);
    void PrepareControl(controls::ctrGraphicalPanel& panel, const platform::Rect& rect);
    void PrepareControl(controls::GraphicalGraph& graph, const platform::Rect& rect);

    DialogServices services_;
    platform::Node& root_;
    platform::Node* disp_;
    platform::NodeRef disp_alive_;
    std::unique_ptr<platform::Surface> background_;
    bool silent_;
    bool running_ = false;
    DialogResult result_ = DialogResult::Cancel;
};

}  // namespace ruvo
