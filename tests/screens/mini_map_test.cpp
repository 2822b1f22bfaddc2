/*
 * Exercises the minimap control on the real minimap pictures. The fixture hands it the base, mask
 * and move images, registers every area of kMinimapAreas with its key colour, attaches it to a 150
 * x 100 node at (640, 40) and builds the shown picture. Each OnMove, OnLeave and OnClick is
 * appended as text to events, so a test checks the exact order of what was raised. Points come
 * from the mask in box coordinates and are shifted by the box origin for the node tree, then
 * shifted back to read the box's picture.
 */
#include "screens/mini_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_screen_fixture.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;

// The minimap of the game's pictures in a 150 x 100 box at (640, 40), areas registered as both
// screens register them, with every event recorded.
class MiniMapTest : public ::testing::Test {
protected:
    MiniMapTest() {
        const clsMngImage& images = GamePictures();
        map.SetImage(clsMap::kBaseImage, images.GetImageHDC("ミニマップBase"));
        map.SetImage(clsMap::kMaskImage, images.GetImageHDC("ミニマップMask"));
        map.SetImage(clsMap::kMoveImage, images.GetImageHDC("ミニマップMove"));
        // The third argument is true for area ids below 2. The tests rely on it as the open flag:
        // ルイン平原 is registered closed and リュシーレ平原 open.
        for (const MinimapArea& area : kMinimapAreas) map.SetArea(area.name, area.color, area.area_id < 2);
        map.SetPicture(box);
        // Building comes last because it needs the images, areas and picture already in place.
        // Openness set after this shows only after another CreateImage.
        map.CreateImage();
        map.OnMove = [this](const std::string& name) { events.push_back("move " + name); };
        map.OnLeave = [this] { events.push_back("leave"); };
        map.OnClick = [this](const std::string& name) { events.push_back("click " + name); };
    }

    // A point of the area in window pixels.
    static Point PointOf(std::string_view name) {
        const Point at = MinimapPointOf(name);
        // Mask point (10, 20), for example, becomes window point (650, 60).
        return {640 + at.x, 40 + at.y};
    }

    void MoveTo(Point at) { tree.MouseMove(at); }
    void ClickAt(Point at) {
        tree.ButtonDown(platform::kLeftButton, at);
        tree.ButtonUp(platform::kLeftButton, at);
    }

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    platform::Node& box = tree.Root().AddChild("picMainMap", {640, 40, 150, 100});
    clsMap map;
    std::vector<std::string> events;
};

TEST_F(MiniMapTest, AClosedAreaIsBlackAndNeitherLightsNorRaisesAnything) {
    const Point closed = PointOf("ルイン平原");
    EXPECT_EQ(box.Picture().Get(closed.x - 640, closed.y - 40), platform::kBlackPixel);
    MoveTo(closed);
    ClickAt(closed);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box.Picture().Get(closed.x - 640, closed.y - 40), platform::kBlackPixel);
}

TEST_F(MiniMapTest, AnOpenAreaLightsRaisesMoveOnceAndItsClick) {
    const Point plain = PointOf("リュシーレ平原");
    const platform::Pixel unlit = box.Picture().Get(plain.x - 640, plain.y - 40);
    MoveTo(plain);
    // A second point in the same area must not raise move again.
    MoveTo({plain.x + 1, plain.y});
    ClickAt({plain.x + 1, plain.y});
    EXPECT_EQ(events, (std::vector<std::string>{"move リュシーレ平原", "click リュシーレ平原"}));
    EXPECT_NE(box.Picture().Get(plain.x - 640, plain.y - 40), unlit);
}

TEST_F(MiniMapTest, MovingStraightIntoAnotherAreaRaisesMoveWithoutLeave) {
    MoveTo(PointOf("リュシーレ平原"));
    MoveTo(PointOf(kCapitalAreaName));
    EXPECT_EQ(events, (std::vector<std::string>{"move リュシーレ平原", std::string("move ") + std::string(kCapitalAreaName)}));
}

TEST_F(MiniMapTest, LeavingTheBoxReleasesTheMouseAndAComingBackRaisesMoveAgain) {
    const Point plain = PointOf("リュシーレ平原");
    MoveTo(plain);
    // Over a lit area the box holds the mouse capture, so a move to (5, 5) outside it still
    // reaches the box, which lets go and raises leave.
    EXPECT_EQ(tree.Capture(), &box);
    MoveTo({5, 5});
    EXPECT_EQ(tree.Capture(), nullptr);
    MoveTo(plain);
    EXPECT_EQ(events, (std::vector<std::string>{"move リュシーレ平原", "leave", "move リュシーレ平原"}));
}

TEST_F(MiniMapTest, AfterTheLitAreaIsLeftForABlackPixelAClickRaisesNothing) {
    const Point plain = PointOf("リュシーレ平原");
    const Point closed = PointOf("ルイン平原");
    MoveTo(plain);
    MoveTo(closed);
    ClickAt(closed);
    EXPECT_EQ(events, (std::vector<std::string>{"move リュシーレ平原", "leave"}));
}

TEST_F(MiniMapTest, AnOpenedAreaShowsOnlyFromTheNextRebuild) {
    const Point ruin = PointOf("ルイン平原");
    map.SetOpen("ルイン平原", true);
    EXPECT_EQ(box.Picture().Get(ruin.x - 640, ruin.y - 40), platform::kBlackPixel);
    map.CreateImage();
    EXPECT_NE(box.Picture().Get(ruin.x - 640, ruin.y - 40), platform::kBlackPixel);
    MoveTo(ruin);
    EXPECT_EQ(events, (std::vector<std::string>{"move ルイン平原"}));
}

}  // namespace
}  // namespace ruvo::screens_test
