// The frame every dialog stands on: its overlay placed and taken away with it, the rounded corners
// neither drawn nor hit, controls placed from slots with their looks and backgrounds, the grid
// filled from list rows, and one modal loop that ends by a button, by a cancel and by a quit.

#include "dialogs/dialog_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "controls/label_button.h"
#include "controls/slider.h"
#include "dialogs/dialog_fixture.h"
#include "platform/game_window.h"

namespace ruvo::dialogs_test {
namespace {

using controls::ctrGraphicalGridVer2;
using controls::ctrGraphicalLabelLite;
using platform::Point;
using platform::Rect;

// Slots are in dialog coordinates: each gives the control's name, its rect inside the frame and
// the look Place applies. InWindow turns a slot into the window point at its centre, e.g. kExcute
// becomes (50 + 580 + 50, 20 + 530 + 12) = (680, 562).
constexpr Slot kExcute{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};
constexpr Slot kCancel{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};
constexpr Slot kGrid{"GGList", {20, 40, 10, 10}, Look::ListGrid};

// Window points: the dialog stands at (50, 20).
constexpr Point InWindow(const Rect& rect) { return {50 + rect.x + rect.w / 2, 20 + rect.y + rect.h / 2}; }

// Deriving from DialogWindow as well gives each test the scripted tree, pump, clock and recorded
// sounds, plus the dialog services built over them.
class DialogFrameTest : public ::testing::Test, public DialogWindow {
protected:
    // The frame is returned as a prvalue, so guaranteed elision builds it in place in the caller.
    // It uses the list bounds, the list overlay tag and a gradient titled with the 人物一覧 caption.
    DialogFrame MakeFrame() {
        return DialogFrame(tree.Root(), dialog_services, "frmList", kListDialogBounds, kListOverlayTag,
                           GradientBackground{"人物一覧"});
    }
    // The full-window scene node is added to the root before any frame, so it lies beneath the
    // overlay. The corner test fills it with a known colour to see what shows through.
    platform::Node& scene = tree.Root().AddChild("picMain", {0, 0, 800, 600});
};

// The overlay node exists and is registered from construction on, yet stays hidden and is not the
// modal overlay until a loop runs.
TEST_F(DialogFrameTest, TheOverlayStandsHiddenUntilTheLoopAndGoesWithTheFrame) {
    {
        DialogFrame frame = MakeFrame();
        platform::Node* overlay = tree.Root().FindChild("frmList");
        ASSERT_EQ(overlay, &frame.Disp());
        EXPECT_TRUE(overlay->IsOverlay());
        EXPECT_EQ(overlay->OverlayTag(), "list");
        EXPECT_EQ(overlay->Bounds(), kListDialogBounds);
        EXPECT_FALSE(overlay->Visible()) << "hidden: the scene below keeps the input until the loop";
        EXPECT_EQ(tree.ModalOverlay(), nullptr);
    }
    // Once the inner scope closes, the frame's destruction has removed its node from the root.
    EXPECT_EQ(tree.Root().FindChild("frmList"), nullptr);
}

TEST_F(DialogFrameTest, TheGradientFillsARoundedBoxWhoseCornersAreNeitherDrawnNorHit) {
    DialogFrame frame = MakeFrame();
    scene.Picture().Fill(0x123456);
    const platform::Surface& picture = frame.Picture();
    // Away from the corners, the picture the frame shows equals the background it drew.
    EXPECT_EQ(picture.Get(400, 20), frame.Background().Get(400, 20)) << "the background is kept as drawn";
    EXPECT_NE(picture.Get(690, 550), picture.Get(10, 50)) << "the gradient shades across the box";

    // The overlay is hidden until made visible, so Compose draws it only after this.
    frame.Disp().Visible(true);
    platform::Surface window(800, 600);
    tree.Compose(window);
    // (50, 20) and (749, 579) are the dialog's outermost corner pixels in the window; they show
    // the scene's colour, not the frame's.
    EXPECT_EQ(window.Get(50, 20), 0x123456u) << "the corner shows the scene beneath";
    EXPECT_EQ(window.Get(749, 579), 0x123456u);
    // A window point maps to the picture offset by the dialog origin: window (400, 300) shows
    // picture pixel (350, 280).
    EXPECT_EQ(window.Get(50 + 350, 20 + 280), picture.Get(350, 280));
    // A corner hits nothing at all, not even the scene below, while interior points hit the
    // overlay node itself.
    EXPECT_EQ(tree.HitTest({50, 20}), nullptr) << "the corner is outside the modal dialog";
    EXPECT_EQ(tree.HitTest({749, 20}), nullptr);
    EXPECT_EQ(tree.HitTest({60, 30}), &frame.Disp());
    EXPECT_EQ(tree.HitTest({400, 300}), &frame.Disp());
}

// Place creates the control of the requested type at the slot's rect inside the frame and applies
// the slot's look; the values checked are what DialogButton and CloseCross set.
TEST_F(DialogFrameTest, ControlsArePlacedFromTheirSlotsWithTheirLooks) {
    DialogFrame frame = MakeFrame();
    auto& excute = frame.Place<ctrGraphicalLabelLite>(kExcute);
    auto& cancel = frame.Place<ctrGraphicalLabelLite>(kCancel);
    EXPECT_EQ(excute.Bounds(), kExcute.rect);
    EXPECT_EQ(excute.Container(), &frame.Disp());
    EXPECT_EQ(excute.SemiTrans(), 15) << "blue-violet";
    EXPECT_EQ(excute.SemiTransAP(), 25);
    EXPECT_EQ(excute.MouseMoveSemiTransColor(), 9) << "aqua";
    EXPECT_EQ(excute.FontColor(), 1) << "gold";
    EXPECT_EQ(excute.FontSize(), 12);
    EXPECT_EQ(excute.FrameWidth(), 1);
    EXPECT_EQ(cancel.Text(), "×");
    EXPECT_EQ(cancel.FrameWidth(), 0);

    // The look stands over the frame's background at the slot's own place.
    const platform::Surface& look = excute.HDC();
    // The control's own surface starts at the slot's origin, so look pixel (2, 12) lies over
    // background pixel (582, 542); a tint makes the two differ.
    const platform::Pixel under = frame.Background().Get(kExcute.rect.x + 2, kExcute.rect.y + 12);
    EXPECT_NE(look.Get(2, 12), under) << "tinted";
    // A look must suit the control type: giving a grid the cross look throws.
    EXPECT_THROW(frame.Place<ctrGraphicalGridVer2>({"wrong", {0, 0, 10, 10}, Look::CloseCross}),
                 std::invalid_argument);
}

TEST_F(DialogFrameTest, ControlSoundsReachTheSoundManagerUnlessTheFrameIsSilent) {
    // Plays counts since the window was made, so each pass compares against the count taken before
    // it; the first pass's click stays recorded.
    for (const bool silent : {false, true}) {
        const int clicks = Plays("click");
        DialogFrame frame(tree.Root(), dialog_services, "frmProposal", kListDialogBounds, kListOverlayTag,
                          GradientBackground{"提言"}, silent);
        auto& excute = frame.Place<ctrGraphicalLabelLite>(kExcute);
        // Place wires OnSound; the test calls it as a control would, and a silent frame drops the
        // sound.
        ASSERT_TRUE(excute.OnSound);
        excute.OnSound(ControlSoundKind::Click);
        EXPECT_EQ(Plays("click") - clicks, silent ? 0 : 1) << silent;
    }
}

TEST_F(DialogFrameTest, TheGridIsFilledFromListRowsWithItsBars) {
    DialogFrame frame = MakeFrame();
    auto& grid = frame.Place<ctrGraphicalGridVer2>(kGrid);
    std::vector<clsGetGridData> rows(2);
    // last is the highest column index, one less than the list's column count; every cell gets the
    // text r * 100 + c and the value r * 10 + c.
    const int16_t last = ListColumns().GetHeaderCols("人物一覧") - 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].SetCols(last);
        for (int16_t c = 0; c <= last; ++c) {
            rows[r].Data(c, std::to_string(r * 100 + c));
            rows[r].Value(c, static_cast<int32_t>(r * 10 + c));
        }
    }
    // The final true turns on multi-select, as the next checks show.
    frame.FillGrid(grid, "人物一覧", rows, 22, 21, true);
    // Rows answers the last row index, so two rows give 1; cell (1, 2) therefore holds "102".
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_TRUE(grid.MultiSelect());
    EXPECT_EQ(grid.GetData(1, 2), "102");
    EXPECT_EQ(grid.GetData(0, last), std::to_string(last));
}

TEST_F(DialogFrameTest, TheModalLoopEndsByItsButtonsAndHidesTheOverlay) {
    for (const auto& [slot, result] :
         {std::pair{kExcute, DialogResult::Execute}, std::pair{kCancel, DialogResult::Cancel}}) {
        DialogFrame frame = MakeFrame();
        auto& excute = frame.Place<ctrGraphicalLabelLite>(kExcute);
        auto& cancel = frame.Place<ctrGraphicalLabelLite>(kCancel);
        excute.OnClick = [&frame] { frame.EndModal(DialogResult::Execute); };
        cancel.OnClick = [&frame] { frame.EndModal(DialogResult::Cancel); };
        const Point at = InWindow(slot.rect);
        // The script is set relative to the clock, which the first pass has already advanced.
        pump.At(clock.Milliseconds() + 100).Move(at).Click(at);
        EXPECT_EQ(frame.RunModal(), result);
        EXPECT_FALSE(frame.Disp().Visible());
        EXPECT_FALSE(frame.Running());
        // The loop ran until it had taken every scripted event, and after EndModal it hides the
        // overlay and stops running.
        EXPECT_EQ(pump.Pending(), 0u);
    }
}

TEST_F(DialogFrameTest, AWindowCloseUnwindsTheLoopAndTheDialogGoes) {
    // This pump throws AppQuit on its first call, so the frame's modal wait unwinds as soon as it
    // waits for input.
    struct QuittingPump final : platform::EventPump {
        void Pump() override { throw platform::AppQuit{}; }
    } quitting;
    // Second control and dialog services over the quitting pump, sharing the window's fonts,
    // timers and subclassing.
    controls::ControlServices controls_quitting{fonts, tree.Timers(), quitting, subclassing};
    DialogServices quit_services{controls_quitting, GamePictures(), sound, ListColumns()};
    {
        DialogFrame frame(tree.Root(), quit_services, "frmList", kListDialogBounds, kListOverlayTag,
                          GradientBackground{"解雇"});
        EXPECT_THROW(frame.RunModal(), platform::AppQuit);
        EXPECT_FALSE(frame.Running());
    }
    // Unwinding through RunModal still clears the modal overlay, and the frame's destruction
    // removes its node.
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
    EXPECT_EQ(tree.Root().FindChild("frmList"), nullptr);
}

TEST_F(DialogFrameTest, ASecondLoopOverTheSameFrameIsRefused) {
    DialogFrame frame = MakeFrame();
    bool refused = false;
    auto& excute = frame.Place<ctrGraphicalLabelLite>(kExcute);
    // Inside the running loop the handler tries a nested RunModal, which throws logic_error; it
    // then ends the outer loop normally.
    excute.OnClick = [&] {
        try {
            frame.RunModal();
        } catch (const std::logic_error&) {
            refused = true;
        }
        frame.EndModal(DialogResult::Execute);
    };
    const Point at = InWindow(kExcute.rect);
    pump.At(100).Move(at).Click(at);
    EXPECT_EQ(frame.RunModal(), DialogResult::Execute);
    EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace ruvo::dialogs_test
