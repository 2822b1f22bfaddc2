// The technology tree of a new knight's game: the tips window placed beside its tile and moved in
// from the right and bottom edges, left clicks queueing with the missing prerequisites, right
// clicks taking dependents along, acquired technologies taking no click, the queue line, and the
// way back.

#include "screens/tech_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/font_text.h"
#include "main_screen_fixture.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;
using platform::Rect;
using platform::Surface;

class TechScreenTest : public ::testing::Test, public test::ScriptedWindow {
protected:
    TechScreenTest() {
        tech.SetLoad();
        tech.SHOW();
    }

    clsMngItem& Items() { return game->Session().Items(); }
    Rect Tile(int16_t id) {
        int16_t left = 0;
        int16_t top = 0;
        Items().GetTechImage(id, left, top);
        return {left, top, 120, 25};
    }
    Point Centre(int16_t id) {
        const Rect tile = Tile(id);
        return {tile.x + 60, tile.y + 12};
    }
    // The first technology, in the table's order, that the predicate picks; 0 for none.
    int16_t First(const std::function<bool(const clsTechnology&)>& pick) {
        for (const clsTechnology& technology : Items().TechnologyRecords()) {
            if (pick(technology)) return technology.PropID();
        }
        return 0;
    }
    bool Acquired(int16_t id) { return id > 0 && Items().CheckOpenTechnology(id); }
    // A window point on the node under which the tree has no tile.
    Point BareTreeUnder(const platform::Node& node) {
        const Point origin = node.WindowOrigin();
        const Point tree_origin = parts.picTech.WindowOrigin();
        for (int y = 5; y < node.Bounds().h; y += 10) {
            for (int x = 5; x < node.Bounds().w; x += 10) {
                const Point at{origin.x + x, origin.y + y};
                if (Items().GetMouseTechIndex(at.x - tree_origin.x, at.y - tree_origin.y) == 0) return at;
            }
        }
        ADD_FAILURE() << "tiles under the whole of " << node.Name();
        return origin;
    }

    void MoveTo(Point at) {
        pump.At(clock.Milliseconds() + 20).Move(at);
        pump.RunScript();
    }
    void ClickOn(int16_t id, platform::MouseButton button) {
        const Point at = Centre(id);
        pump.At(clock.Milliseconds() + 20).Move(at).Click(at, button);
        pump.RunScript();
    }
    // The queue line as the screen should show it: the names over the background, in indigo.
    bool ShowsQueueLine(const std::string& text) {
        const Rect line{20, 560, 760, 40};
        Surface expected = parts.picTech.Picture();
        platform::BitBlt(expected, line.x, line.y, line.w, line.h, GamePictures().GetImageHDC("技術ツリー背景ライン入り"), line.x,
                         line.y);
        DrawFontText(fonts, expected, text, line,
                     TextStyle{"MS UI Gothic", 12, 0x82004B, false, GetDrawTextFormat(1, false, 2), true});
        for (int y = line.y; y < line.Bottom(); ++y) {
            for (int x = line.x; x < line.Right(); ++x) {
                if (parts.picTech.Picture().Get(x, y) != expected.Get(x, y)) return false;
            }
        }
        return true;
    }
    // The look a tile is drawn in, told by a pixel inside its plate, left of where names reach.
    platform::Pixel LookOf(int16_t id) { return parts.picTech.Picture().Get(Tile(id).x + 6, Tile(id).y + 12); }
    platform::Pixel Look(int y) { return GamePictures().GetImageHDC("技術ツリー用イメージ").Get(6, y + 12); }

    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    TechSceneParts parts = PlaceTechScene(tree.Root(), services);
    clsTech tech{parts, TechSceneServices{game->Session().Items(), GamePictures(), sound, fonts}};
};

TEST_F(TechScreenTest, TheTipsStandBesideTheTileOrMoveInFromTheRightAndBottomEdges) {
    ASSERT_EQ((std::set<platform::Pixel>{Look(0), Look(25), Look(50), Look(75)}).size(), 4u) << "four looks told apart";
    struct PlaceCase {
        const char* where;
        std::function<bool(const Rect&)> pick;
        std::function<Point(const Rect&)> expected;
    };
    const std::vector<PlaceCase> cases = {
        {"inside", [](const Rect& t) { return t.x + 350 <= 800 && t.y + 200 <= 600; },
         [](const Rect& t) { return Point{t.x + 130, t.y}; }},
        {"right edge", [](const Rect& t) { return t.x + 350 > 800 && t.y + 200 <= 600; },
         [](const Rect& t) { return Point{t.x - 210, t.y}; }},
        {"bottom edge", [](const Rect& t) { return t.x + 350 <= 800 && t.y + 200 > 600; },
         [](const Rect& t) { return Point{t.x + 130, 390}; }},
        {"both edges", [](const Rect& t) { return t.x + 350 > 800 && t.y + 200 > 600; },
         [](const Rect& t) { return Point{t.x - 210, 390}; }},
    };
    for (const PlaceCase& place : cases) {
        const int16_t id = First([&](const clsTechnology& t) { return place.pick(Tile(t.PropID())); });
        ASSERT_NE(id, 0) << "no technology " << place.where;
        MoveTo(Centre(id));
        EXPECT_EQ(tech.MouseTech(), id) << place.where;
        const Point at = place.expected(Tile(id));
        EXPECT_EQ(parts.picTechTips.Bounds(), (Rect{at.x, at.y, 200, 200})) << place.where;
        EXPECT_TRUE(parts.picTechTips.Visible()) << place.where;
        EXPECT_EQ(LookOf(id), Look(50)) << place.where << ": the tile under the pointer is lit";
    }
    // The pointer on the tips hides them, and the tree beneath hears of the pointer: where no tile
    // lies under it nothing is lit and the tips stay hidden; back on the tile they show again.
    const int16_t lit = tech.MouseTech();
    const Point bare = BareTreeUnder(parts.picTechTips);
    MoveTo(bare);
    EXPECT_FALSE(parts.picTechTips.Visible());
    EXPECT_EQ(tech.MouseTech(), 0);
    MoveTo(Centre(lit));
    EXPECT_TRUE(parts.picTechTips.Visible());
    MoveTo({790, 5});
    EXPECT_EQ(tech.MouseTech(), 0);
}

TEST_F(TechScreenTest, ALeftClickQueuesWithTheMissingPrerequisitesAndARightClickTakesDependentsAlong) {
    // A technology whose first prerequisite is neither acquired nor queued.
    const int16_t target = First([&](const clsTechnology& t) {
        return !Acquired(t.PropID()) && t.PropNeedTech1() > 0 && !Acquired(t.PropNeedTech1());
    });
    ASSERT_NE(target, 0);
    const int16_t need = Items().TechnologyRecords().Item(IdKey(target)).PropNeedTech1();
    EXPECT_TRUE(ShowsQueueLine("")) << "an empty queue: a blank line";

    ClickOn(target, platform::kLeftButton);
    const std::vector<int16_t> queue = Items().ResearchQueueIDs();
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue.back(), target);
    EXPECT_NE(std::find(queue.begin(), queue.end(), need), queue.end());
    EXPECT_TRUE(ShowsQueueLine(Items().GetSelectTechName()));
    EXPECT_NE(Items().GetSelectTechName().find("⇒"), std::string::npos);
    // The tile under the pointer shows its new state, not the lit look.
    EXPECT_EQ(LookOf(target), Look(25));
    EXPECT_EQ(LookOf(need), Look(25));
    EXPECT_TRUE(parts.picTechTips.Visible());

    ClickOn(need, platform::kRightButton);
    const std::vector<int16_t> left = Items().ResearchQueueIDs();
    EXPECT_EQ(std::find(left.begin(), left.end(), need), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), target), left.end()) << "its dependent goes too";
    EXPECT_EQ(LookOf(target), Look(0));
    EXPECT_TRUE(ShowsQueueLine(Items().GetSelectTechName()));

    // A right click on a technology not queued only redraws.
    ClickOn(target, platform::kRightButton);
    EXPECT_EQ(Items().ResearchQueueIDs(), left);
}

TEST_F(TechScreenTest, AnAcquiredTechnologyTakesNoClickAndKeepsItsLook) {
    const int16_t acquired = First([&](const clsTechnology& t) { return Acquired(t.PropID()); });
    ASSERT_NE(acquired, 0) << "a knight starts with technologies";
    EXPECT_EQ(LookOf(acquired), Look(75));
    ClickOn(acquired, platform::kLeftButton);
    EXPECT_TRUE(Items().ResearchQueueIDs().empty());
    MoveTo({790, 5});
    EXPECT_EQ(LookOf(acquired), Look(75));
}

TEST_F(TechScreenTest, ReturnDisablesTheScreenAndRaisesReturnMainAndTheNextVisitStartsUnlit) {
    int returns = 0;
    bool enabled = true;
    tech.OnReturnMain = [&] {
        ++returns;
        enabled = parts.picTech.Enabled();
    };
    const int16_t first = Items().TechnologyRecords().At(0).PropID();
    MoveTo(Centre(first));
    ASSERT_TRUE(parts.picTechTips.Visible());
    pump.At(clock.Milliseconds() + 20).Move({720, 540}).Click({720, 540});
    pump.RunScript();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(enabled);
    tech.SHOW();
    EXPECT_TRUE(parts.picTech.Enabled());
    EXPECT_EQ(tech.MouseTech(), 0);
    EXPECT_FALSE(parts.picTechTips.Visible());
    EXPECT_NE(LookOf(first), Look(50));
}

// Not a check but a look: a queue of three and the tips at the right edge, written beside the
// build.
TEST_F(TechScreenTest, WritesAPictureOfTheTreeWithAQueueAndTipsAtAnEdge) {
    const int16_t target = First([&](const clsTechnology& t) {
        return !Acquired(t.PropID()) && t.PropNeedTech1() > 0 && !Acquired(t.PropNeedTech1());
    });
    ClickOn(target, platform::kLeftButton);
    const int16_t right = First([&](const clsTechnology& t) { return Tile(t.PropID()).x > 450 && Tile(t.PropID()).y > 400; });
    MoveTo(Centre(right));
    platform::Surface framebuffer(800, 600);
    tree.Compose(framebuffer);
    EXPECT_TRUE(platform::SavePng(framebuffer, std::string(RUVO_GAME_DIR) + "/../tech_tree.png"));
}

}  // namespace
}  // namespace ruvo::screens_test
