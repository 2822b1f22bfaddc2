#include "foundation/control_backdrop.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using platform::Node;
using platform::Pixel;
using platform::Rect;
using platform::Surface;

constexpr Pixel kMarker = 0x010203;

// A scene picture box with controls on it, and the backdrop of a dialog over the area
// (left 200, top 150, 400 x 300) of the scene.
class BlitOverlappingControlsTest : public ::testing::Test {
protected:
    Node& AddControl(Node& container, const char* name, Rect bounds, Pixel pixel) {
        Node& control = container.AddChild(name, bounds);
        control.Picture().Fill(pixel);
        return control;
    }

    Node scene{"picMain", {0, 0, 800, 600}};
    Surface backdrop{400, 300, kMarker};
};

TEST_F(BlitOverlappingControlsTest, TouchingAndInvisibleControlsAreSkipped) {
    AddControl(scene, "left of the area", {150, 200, 50, 20}, 0xFF0000);  // right edge = area's left
    AddControl(scene, "above the area", {300, 100, 50, 50}, 0xFF0000);   // bottom edge = area's top
    AddControl(scene, "hidden", {300, 200, 50, 20}, 0xFF0000).Visible(false);
    BlitOverlappingControls(scene, backdrop, 200, 150, 400, 300);
    for (const Pixel pixel : backdrop.Pixels()) ASSERT_EQ(pixel, kMarker);
}

TEST_F(BlitOverlappingControlsTest, ControlsAreCopiedAtTheirPlaceRelativeToTheArea) {
    // Straddles the area's top-left corner: only its lower-right 10 x 5 part lies inside.
    AddControl(scene, "corner", {190, 145, 20, 10}, 0x00FF00);
    // Inside: copied whole at (100, 50) of the backdrop.
    AddControl(scene, "inside", {300, 200, 30, 20}, 0x0000FF);
    BlitOverlappingControls(scene, backdrop, 200, 150, 400, 300);
    EXPECT_EQ(backdrop.Get(0, 0), 0x00FF00u);
    EXPECT_EQ(backdrop.Get(9, 4), 0x00FF00u);
    EXPECT_EQ(backdrop.Get(10, 4), kMarker);
    EXPECT_EQ(backdrop.Get(9, 5), kMarker);
    EXPECT_EQ(backdrop.Get(100, 50), 0x0000FFu);
    EXPECT_EQ(backdrop.Get(129, 69), 0x0000FFu);
    EXPECT_EQ(backdrop.Get(130, 69), kMarker);
}

TEST_F(BlitOverlappingControlsTest, AControlLargerThanTheAreaIsCopiedOnlyInsideIt) {
    Node& big = scene.AddChild("big", {100, 100, 600, 400});
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) big.Picture().Set(x, y, static_cast<Pixel>(y * 1000 + x));
    }
    // A destination larger than the area shows that nothing is copied beyond the area.
    Surface larger(500, 400, kMarker);
    BlitOverlappingControls(scene, larger, 200, 150, 400, 300);
    EXPECT_EQ(larger.Get(0, 0), static_cast<Pixel>(50 * 1000 + 100));
    EXPECT_EQ(larger.Get(399, 299), static_cast<Pixel>(349 * 1000 + 499));
    EXPECT_EQ(larger.Get(400, 0), kMarker);
    EXPECT_EQ(larger.Get(0, 300), kMarker);
}

TEST_F(BlitOverlappingControlsTest, AControlsPictureIncludesItsOwnParts) {
    // A grid with its scroll bar, both nodes: the copy shows the scroll bar at its place.
    Node& grid = AddControl(scene, "GGList", {200, 150, 100, 100}, 0x111111);
    AddControl(grid, "Scroll", {90, 0, 10, 100}, 0x222222);
    AddControl(scene, "outside the container", {0, 0, 10, 10}, 0x333333);
    BlitOverlappingControls(scene, backdrop, 200, 150, 400, 300);
    EXPECT_EQ(backdrop.Get(0, 0), 0x111111u);
    EXPECT_EQ(backdrop.Get(95, 50), 0x222222u);
}

TEST(SetTopMost, KeepsTheDialogInFrontOfLaterScenes) {
    Node root("root", {0, 0, 800, 600});
    Node& battle = root.AddChild("BattleDisp", {200, 100, 400, 300});
    battle.Visible(false);
    Node& scene = root.AddChild("picTurn", {0, 0, 800, 600});
    EXPECT_NE(SetTopMost(battle, true), 0);
    EXPECT_TRUE(battle.Visible());
    EXPECT_EQ(battle.Bounds(), (Rect{200, 100, 400, 300}));
    scene.BringToFront();
    EXPECT_EQ(root.Children().back().get(), &battle);
}

}  // namespace
}  // namespace ruvo
