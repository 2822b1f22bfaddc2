// The area screen on the first plain of a new game: the hit test at the map's edges, selecting,
// the tile layers pixel by pixel, the information panel, the area menu's refusals in their order
// and its commands, the minimap, and the managers' notices while the area is shown and while it
// is not.

#include "screens/area_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/font_text.h"
#include "main_screen_fixture.h"
#include "recording_list_windows.h"
#include "support/sortie.h"

namespace ruvo::screens_test {
namespace {

using platform::Point;
using platform::Rect;
using platform::Surface;

// The fixture shows this area; the helpers address it as area 1, the ID the minimap test expects
// while it is shown.
constexpr std::string_view kFirstPlain = "リュシーレ平原";
// The selection outline's colour, checked on a tile's border pixels.
constexpr platform::Pixel kOutline = 0xFF00FF;  // magenta as a pixel

// The message dialogs as a recording: every notice and question with the screen's state at the
// time; questions are answered with `answer`.
class RecordingDialogs final : public MessageDialogs {
public:
    // The checks require every dialog to be framed on picArea, drawn onto its picture, and shown
    // while picArea is disabled. A call with blShowCancel set is filed under notices and returns
    // true; any other call is filed under questions and returns answer.
    bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) override {
        EXPECT_EQ(frame.Parent.Name(), "picArea");
        EXPECT_EQ(&frame.ImageHDC, &frame.Parent.Picture());
        EXPECT_FALSE(frame.Parent.Enabled()) << "the screen waits disabled";
        (blShowCancel ? notices : questions).push_back(strBody);
        return blShowCancel || answer;
    }
    bool ShowCountMSG(const std::string&, const MessageFrame&, int32_t, int32_t, int32_t, const std::string&, int32_t&,
                      int32_t) override {
        // Any count dialog fails the test.
        ADD_FAILURE() << "the area screen asks for no count";
        return false;
    }
    bool ShowListMSG(const std::string&, const MessageFrame&, std::span<const clsGetGridData>, const std::string&,
                     int16_t, std::string&, bool) override {
        // Any pick dialog fails the test.
        ADD_FAILURE() << "the area screen asks for no pick";
        return false;
    }

    std::vector<std::string> notices;
    std::vector<std::string> questions;
    // Starts true; the pulldown test sets it false to answer a question with no.
    bool answer = true;
};

class AreaScreenTest : public ::testing::Test, public test::ScriptedWindow {
protected:
    // Every test starts with the first plain loaded, initialised and shown, and nothing selected.
    AreaScreenTest() {
        area.SetLoad();
        area.Init();
        area.Move(kFirstPlain);
    }

    clsMngKingdom& Kingdom() { return game->Session().Kingdom(); }
    clsMngHuman& People() { return game->Session().People(); }
    // The PropID of the first talent, used as the player's character in every action, build and
    // sortie.
    int16_t Player() { return People().Talents().At(0).PropID(); }

    // Tiles are 80 px square, column c starting at x 80*c and row 1 at y 190. For row 2, column 3
    // the corner is (240, 270) and the centre (280, 310).
    static Point TileCentre(int row, int col) { return {col * 80 + 40, (row - 1) * 80 + 190 + 40}; }
    static Point TileCorner(int row, int col) { return {col * 80, (row - 1) * 80 + 190}; }
    // Menu cells are 53 px apart from x 40, hit 25 px in at y 92: index 0 at (65, 92), 1 at (118,
    // 92), 2 at (171, 92). The tests use 0 to explore, 1 to build and 2 to pull down.
    static Point MenuCell(int index) { return {40 + index * 53 + 25, 80 + 12}; }

    // Scripted input, delivered at once, each a little after the one before.
    void MoveTo(Point at) {
        // Each input is scheduled 20 ms past the clock's current time and played at once, so
        // successive calls stay in order.
        pump.At(clock.Milliseconds() + 20).Move(at);
        pump.RunScript();
    }
    void ClickAt(Point at) {
        pump.At(clock.Milliseconds() + 20).Move(at).Click(at);
        pump.RunScript();
    }
    void Select(int row, int col) { ClickAt(TileCentre(row, col)); }
    void Command(int index) { ClickAt(MenuCell(index)); }

    // A tile of the first plain that is not yet explored, and one fully explored by the test.
    void Explore(int row, int col) {
        // Research of 100 is what the hover test reads as "100%". OpenTile then lets the screen
        // redraw the tile.
        Kingdom().TileResearch(1, static_cast<int16_t>(row), static_cast<int16_t>(col), 100);
        area.OpenTile(1, static_cast<int16_t>(row), static_cast<int16_t>(col));
    }
    // An improvement of type 1 by the player, one week's work, finished when `finished`.
    int16_t Improve(int row, int col, bool finished) {
        // The argument order is area, row, column, builder, then the type and the week's work.
        EXPECT_TRUE(Kingdom().ConstructionAsTile(1, static_cast<int16_t>(row), static_cast<int16_t>(col), Player(), 1, 1));
        if (finished) {
            std::string done;
            // The text ActionBuild writes into done is not checked.
            EXPECT_TRUE(Kingdom().ActionBuild(Player(), done));
        }
        area.OpenTile(1, static_cast<int16_t>(row), static_cast<int16_t>(col));
        // Returns field 3 of the tile. The pulldown test compares it with the improvement it built
        // and expects 0 once that is pulled down.
        return Kingdom().GetTileData(1, static_cast<int16_t>(row), static_cast<int16_t>(col), 3);
    }
    // What the sortie dialog does when it sends the player out in the first formation.
    void SendPlayer(int row, int col) {
        // A tile key of area, row and column, e.g. "1:3:4" for row 3, column 4: the form the
        // explore test's actions use and the journal records.
        const std::string tile = "1:" + std::to_string(row) + ":" + std::to_string(col);
        test::SendParty(game->Session().Battle(), People(), Player(), 1, 1);
        // Action 3 with a tile key is the state the explore test treats as exploring that tile.
        People().AddAction(Player(), 3, tile);
        Kingdom().ResearchArea(tile, 1);
    }

    const Surface& Picture(const char* name) const { return GamePictures().GetImageHDC(name); }
    // A pixel of a tile's terrain in the area shown.
    platform::Pixel Terrain(int row, int col, bool explored, int x, int y) {
        // Terrain cells are 80 px wide in their sheets. Explored tiles compare against the terrain
        // sheet and unexplored ones against its mask sheet, at the same offsets.
        const int left =
            Kingdom().GetLandImageLeft(area.AreaID(), static_cast<int16_t>(row), static_cast<int16_t>(col)) * 80;
        return Picture(explored ? "地形一覧" : "地形一覧mask").Get(left + x, y);
    }
    // Reads picArea's picture at an offset from a tile's corner.
    platform::Pixel Scene(Point corner, int x, int y) const { return parts.picArea.Picture().Get(corner.x + x, corner.y + y); }
    // Every pixel of a tile but its marker rows (75 to 77) and the outline's.
    void ForTile(const std::function<void(int x, int y)>& check) {
        // Rows 1 to 78 less the three marker rows, times columns 1 to 78, is 75 × 78 = 5850 pixels
        // checked per tile.
        for (int y = 1; y < 79; ++y) {
            if (y >= 75 && y <= 77) continue;
            for (int x = 1; x < 79; ++x) check(x, y);
        }
    }
    bool ShowsTerrainOnly(int row, int col, bool explored) {
        bool same = true;
        // Once a pixel differs, same stays false for the rest of the loop.
        ForTile([&](int x, int y) { same = same && Scene(TileCorner(row, col), x, y) == Terrain(row, col, explored, x, y); });
        // True only when every checked pixel is bare terrain, with nothing drawn over it.
        return same;
    }
    // A tile of the plain with a material, and the material.
    std::optional<std::pair<Point, int16_t>> TileWithMaterial() {
        // Scans rows 1–5, columns 1–8 and materials 1–9 in that order and returns the first hit.
        // The Point holds the column in x and the row in y, which the callers unpack.
        for (int16_t row = 1; row <= 5; ++row) {
            for (int16_t col = 1; col <= 8; ++col) {
                for (int16_t material = 1; material <= 9; ++material) {
                    if (Kingdom().CheckTileMaterial(material, 1, row, col)) return std::pair{Point{col, row}, material};
                }
            }
        }
        return std::nullopt;
    }

    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    RecordingDialogs dialogs;
    std::vector<std::string> journal;
    RecordingListWindows lists{journal};
    // Members are built in declaration order, so game, sound, dialogs and lists exist before area
    // takes them. parts is placed on the tree before area is built on it.
    AreaSceneParts parts = PlaceAreaScene(tree.Root(), services);
    clsMngArea area{parts, AreaSceneServices{game->Session(), GamePictures(), sound, fonts, dialogs, &lists}};
};

TEST_F(AreaScreenTest, TheMapsFirstPixelRowAndColumnAndItsOuterEdgesAreOffTheMap) {
    struct HitCase {
        Point at;
        int row;
        int col;
    };
    // The map covers x 81–719 and y 191–589: columns 1–8, rows 1–5. Tile (1, 1) runs from (80,
    // 190) to (159, 269), but its first pixel row and column count as off the map. (160, 270)
    // starts tile (2, 2). x 720 and y 590 lie outside.
    const std::vector<HitCase> cases = {
        {{80, 300}, 0, 0},  {{81, 191}, 1, 1},  {{400, 190}, 0, 0}, {{159, 269}, 1, 1}, {{160, 270}, 2, 2},
        {{719, 589}, 5, 8}, {{720, 400}, 0, 0}, {{400, 590}, 0, 0}, {{81, 589}, 5, 1},  {{719, 191}, 1, 8},
    };
    for (const HitCase& hit : cases) {
        // Only the pointer moves here; nothing is clicked.
        MoveTo(hit.at);
        EXPECT_EQ(area.MouseRow(), hit.row) << hit.at.x << "," << hit.at.y;
        EXPECT_EQ(area.MouseCol(), hit.col) << hit.at.x << "," << hit.at.y;
    }
    // A click on the first pixel row selects nothing.
    ClickAt({400, 190});
    EXPECT_EQ(area.SelectRow(), 0);
}

TEST_F(AreaScreenTest, ClickingATileSelectsItAgainDeselectsAnotherMovesTheOutline) {
    const Point first = TileCorner(2, 3);
    const Point second = TileCorner(4, 6);
    Select(2, 3);
    EXPECT_EQ((std::pair{area.SelectRow(), area.SelectCol()}), (std::pair<int16_t, int16_t>{2, 3}));
    // The outline lies on the tile's border pixels: its corner, column 79 and row 79.
    EXPECT_EQ(Scene(first, 0, 0), kOutline);
    EXPECT_EQ(Scene(first, 79, 40), kOutline);
    EXPECT_EQ(Scene(first, 40, 79), kOutline);

    Select(4, 6);
    EXPECT_EQ(Scene(second, 0, 40), kOutline);
    // Selecting another tile moves the outline, and the old tile's edge shows unexplored terrain
    // again.
    EXPECT_EQ(Scene(first, 0, 40), Terrain(2, 3, false, 0, 40)) << "the old outline is wiped";

    // Clicking the selected tile again deselects it and wipes its outline.
    Select(4, 6);
    EXPECT_EQ(area.SelectRow(), 0);
    EXPECT_EQ(Scene(second, 0, 40), Terrain(4, 6, false, 0, 40));
}

TEST_F(AreaScreenTest, ExploreRefusesInItsOrderThenOpensTheSortieDialogAndShowsTheParty) {
    const int16_t player = Player();
    // When the sortie list opens, this plays what the dialog would do: the player is sent to tile
    // 3,4.
    lists.OnOpen = [&] { SendPlayer(3, 4); };
    struct Step {
        const char* why;
        std::function<void()> set_up;
        std::optional<std::string> notice;
    };
    // The steps run in order, each on the state left by the one before. "nobody free" keeps tile
    // 3,4 selected but replaces the exploring action. "sent" frees the player, so the sortie list
    // opens.
    const std::vector<Step> steps = {
        {"nothing selected", [] {}, std::string(kExploreNoTile)},
        // Explored, with nobody free: the tile is refused first.
        {"explored", [&] {
             // The player is made busy too, so this refusal shows the tile check comes before the
             // nobody-free check.
             People().AddAction(player, 1, "");
             Explore(2, 2);
             Select(2, 2);
         }, std::string(kExploreExplored)},
        // Someone explores it, with nobody free: the explorer is named before anyone is missed.
        {"being explored", [&] {
             People().AddAction(player, 3, "1:3:4");
             Select(3, 4);
         }, People().GetHumanName(player) + std::string(kExploreBusy)},
        {"nobody free", [&] { People().AddAction(player, 1, ""); }, std::string(kExploreNobody)},
        {"sent", [&] { People().AddAction(player, 0, ""); }, std::nullopt},
    };
    for (const Step& step : steps) {
        step.set_up();
        // Cleared so that each step sees only its own notices.
        dialogs.notices.clear();
        Command(0);
        if (step.notice) {
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{*step.notice}) << step.why;
        } else {
            EXPECT_TRUE(dialogs.notices.empty()) << step.why;
        }
        // The screen is enabled again after each command, whether it was refused or not.
        EXPECT_TRUE(parts.picArea.Enabled()) << step.why;
    }
    const int16_t land = Kingdom().GetTileData(1, 3, 4, 1);
    // One entry only: the earlier steps were refused before the list opened. The entry records the
    // tile's field 1, read just above.
    EXPECT_EQ(journal, std::vector<std::string>{"SHOW3 編成 " + std::to_string(land) + " True 1:3:4"});
    // The party stands on the tile, which stays selected.
    EXPECT_GT(Kingdom().GetTileData(1, 3, 4, 5), 0);
    // The pixel at (40, 30) no longer shows bare terrain once the party is drawn there.
    EXPECT_NE(Scene(TileCorner(3, 4), 40, 30), Terrain(3, 4, false, 40, 30));
    EXPECT_EQ(Scene(TileCorner(3, 4), 0, 40), kOutline);
}

TEST_F(AreaScreenTest, BuildRefusesInItsOrderAndShowsTheDispatchersRefusalAsItComes) {
    struct Step {
        const char* why;
        std::function<void()> set_up;
        std::string answer;
        std::optional<std::string> notice;
    };
    // "finished" builds on tile 1,1, which is still selected from "unexplored". "shown" changes
    // nothing, so tile 1,3 stays selected and an empty refusal lets the list show without a
    // notice.
    const std::vector<Step> steps = {
        {"nothing selected", [] {}, "", std::string(kBuildNoTile)},
        {"unexplored", [&] { Select(1, 1); }, "", std::string(kBuildUnexplored)},
        {"finished", [&] {
             Explore(1, 1);
             Improve(1, 1, true);
         }, "", std::string(kBuildOccupied)},
        {"under construction", [&] {
             Explore(1, 2);
             Improve(1, 2, false);
             Select(1, 2);
         }, "", std::string(kBuildOccupied)},
        {"refused by the dispatcher", [&] {
             Explore(1, 3);
             Select(1, 3);
         }, "建設できる人物がいません", std::string("建設できる人物がいません")},
        {"shown", [] {}, "", std::nullopt},
    };
    for (const Step& step : steps) {
        step.set_up();
        // Set after set_up and before the command. A non-empty refusal from the list window must
        // reach the player word for word as the only notice.
        lists.refusal = step.answer;
        dialogs.notices.clear();
        Command(1);
        if (step.notice) {
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{*step.notice}) << step.why;
        } else {
            EXPECT_TRUE(dialogs.notices.empty()) << step.why;
        }
    }
    const std::string call = "SHOW3 建設 " + std::to_string(Kingdom().GetTileData(1, 1, 3, 1)) + " True 1:1:3";
    // Two identical entries: the dispatcher's refusal and the shown step both opened the build
    // list on tile 1:1:3.
    EXPECT_EQ(journal, (std::vector<std::string>{call, call}));
    EXPECT_EQ(Scene(TileCorner(1, 3), 0, 40), kOutline) << "the selection stays after the dialog";
}

TEST_F(AreaScreenTest, PulldownRefusesInItsOrderAsksAndOnYesLeavesTerrainAndResourceOnly) {
    Explore(2, 2);
    Explore(2, 3);
    // The player's first building is the one the week's work finishes.
    const int16_t finished = Improve(2, 3, true);
    // Started after the week's work, so it stays under construction.
    Improve(2, 2, false);
    struct Step {
        const char* why;
        std::function<void()> set_up;
        std::optional<std::string> notice;
    };
    const std::vector<Step> steps = {
        {"nothing selected", [] {}, std::string(kPulldownNoTile)},
        {"no improvement", [&] { Select(4, 4); }, std::string(kPulldownNothing)},
        {"under construction", [&] { Select(2, 2); }, std::string(kPulldownBuilding)},
    };
    for (const Step& step : steps) {
        step.set_up();
        dialogs.notices.clear();
        Command(2);
        // Every step here has a notice, so dereferencing it is valid.
        EXPECT_EQ(dialogs.notices, std::vector<std::string>{*step.notice}) << step.why;
    }
    EXPECT_TRUE(dialogs.questions.empty()) << "a building under construction is not asked about";

    const std::string question = Kingdom().GetConstructionName(finished) + std::string(kPulldownAsk);
    Select(2, 3);
    dialogs.answer = false;
    // With answer false the question is asked and the building stays.
    Command(2);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{question});
    EXPECT_EQ(Kingdom().GetTileData(1, 2, 3, 3), finished) << "no keeps it";
    EXPECT_FALSE(ShowsTerrainOnly(2, 3, true));

    dialogs.answer = true;
    Command(2);
    EXPECT_EQ(Kingdom().GetTileData(1, 2, 3, 3), 0);
    int16_t left = 0;
    // ASSERT stops the test when the tile has a visible resource, since the check below expects
    // bare terrain.
    ASSERT_FALSE(Kingdom().GetTileMaterial(1, 2, 3, left)) << "no visible resource on the tile";
    EXPECT_TRUE(ShowsTerrainOnly(2, 3, true));
    EXPECT_EQ(Scene(TileCorner(2, 3), 0, 40), kOutline);
}

TEST_F(AreaScreenTest, APartyStandsTenPixelsDownInsideItsOwnTile) {
    SendPlayer(2, 5);
    area.DrawTile(1, 2, 5, true);
    // Used as a pixel offset into the sheets as it stands, with no scaling by 80.
    const int formation = game->Session().Battle().GetLineImageAsLeft(1);
    const Surface& figure = Picture("陣形一覧");
    const Surface& mask = Picture("陣形一覧mask");
    int figure_pixels = 0;
    ForTile([&](int x, int y) {
        const platform::Pixel shown = Scene(TileCorner(2, 5), x, y);
        // The figure sits 10 px down: tile row y shows sheet row y − 10. Tile pixel (30, 25) shows
        // sheet pixel (formation + 30, 15) where the mask is black; rows above 10 and non-black
        // mask pixels show terrain.
        if (y < 10 || mask.Get(formation + x, y - 10) != platform::kBlackPixel) {
            EXPECT_EQ(shown, Terrain(2, 5, false, x, y)) << x << "," << y;
        } else {
            ++figure_pixels;
            EXPECT_EQ(shown, figure.Get(formation + x, y - 10)) << x << "," << y;
        }
    });
    // More than 100 figure pixels proves the party was drawn, not masked out.
    EXPECT_GT(figure_pixels, 100);
    // Nothing of it reaches the tile below.
    EXPECT_TRUE(ShowsTerrainOnly(3, 5, false));
}

TEST_F(AreaScreenTest, AResourceShowsOnlyOnceItsTileIsFullyExplored) {
    const auto found = TileWithMaterial();
    ASSERT_TRUE(found.has_value());
    const auto [where, material] = *found;
    const int row = where.y;
    const int col = where.x;
    game->Session().Items().OpenMaterial(material);
    // The material is opened in the items and announced to the screen, yet an unexplored tile must
    // still hide it.
    area.DiscoveryMaterial(material);
    area.DrawTile(1, static_cast<int16_t>(row), static_cast<int16_t>(col), true);
    EXPECT_TRUE(ShowsTerrainOnly(row, col, false)) << "unexplored: no resource";

    Explore(row, col);
    // Material icons are 80 px cells in their sheet; unlike the party, the icon is drawn with no
    // vertical offset.
    const int left = game->Session().Items().GetMaterialImageLeft(material) * 80;
    const Surface& icon = Picture("資源一覧");
    const Surface& mask = Picture("資源一覧mask");
    int icon_pixels = 0;
    ForTile([&](int x, int y) {
        const platform::Pixel shown = Scene(TileCorner(row, col), x, y);
        if (mask.Get(left + x, y) == platform::kBlackPixel) {
            ++icon_pixels;
            EXPECT_EQ(shown, icon.Get(left + x, y)) << x << "," << y;
        } else {
            EXPECT_EQ(shown, Terrain(row, col, true, x, y)) << x << "," << y;
        }
    });
    // More than 20 icon pixels proves the icon was drawn.
    EXPECT_GT(icon_pixels, 20);
}

TEST_F(AreaScreenTest, HoverTellsTheTileAndTheImprovementsBarUntilThePointerLeavesTheMap) {
    Explore(3, 3);
    Improve(3, 3, true);
    // A copy of the picture before the hover. The expected text is drawn on it, and the boxes must
    // return to it once the pointer leaves.
    const Surface before = parts.picArea.Picture();
    MoveTo(TileCentre(3, 3));
    std::string land;
    std::string material;
    std::string research;
    std::string construct;
    int32_t maximum = 0;
    int32_t experience = 0;
    Kingdom().GetLandData(1, 3, 3, land, material, research, construct, maximum, experience);
    ASSERT_EQ(research, "100%");
    Surface expected = before;
    const TextStyle style{"MS UI Gothic", 12, 0xFFFFFF, false, GetDrawTextFormat(2, true, 0), true};
    const std::vector<std::pair<std::string, Rect>> boxes = {
        {land, {325, 114, 75, 20}}, {research, {325, 134, 200, 20}}, {construct, {325, 154, 200, 20}}};
    for (const auto& [text, rect] : boxes) DrawFontText(fonts, expected, text, rect, style);
    for (const auto& [text, rect] : boxes) {
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) {
                // ASSERT stops at the first wrong pixel rather than reporting every pixel of a
                // box.
                ASSERT_EQ(parts.picArea.Picture().Get(x, y), expected.Get(x, y)) << text << " at " << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(parts.GAreaResearch.Visible());
    // The bar's maximum comes from the same GetLandData call.
    EXPECT_EQ(parts.GAreaResearch.Max(), maximum);

    MoveTo(TileCentre(4, 3));  // no improvement: no bar
    EXPECT_FALSE(parts.GAreaResearch.Visible());
    MoveTo({400, 100});
    // y 100 lies above the map's first row at 191, so no tile is under the pointer.
    EXPECT_EQ(area.MouseRow(), 0);
    for (const auto& [text, rect] : boxes) {
        // Each box's centre shows the earlier picture again.
        EXPECT_EQ(parts.picArea.Picture().Get(rect.x + rect.w / 2, rect.y + 10), before.Get(rect.x + rect.w / 2, rect.y + 10));
    }
}

TEST_F(AreaScreenTest, TheMinimapGoesHomeFromTheCapitalToAnotherOpenAreaAndNotIntoAClosedOne) {
    int home = 0;
    area.OnGotoHome = [&] { ++home; };
    Select(2, 2);
    // The minimap's top-left on the screen; MinimapPointOf gives offsets inside it.
    const Point box{640, 40};
    const auto at = [&](std::string_view name) {
        const Point p = MinimapPointOf(name);
        return Point{box.x + p.x, box.y + p.y};
    };
    ClickAt(at("ルイン平原"));  // closed in a new game
    // The click on a closed area leaves the first plain shown and does not go home.
    EXPECT_EQ(area.AreaID(), 1);
    EXPECT_EQ(home, 0);

    area.DiscoveryArea("ルイン平原");
    ClickAt({400, 300});  // the pointer leaves the minimap first
    ClickAt(at("ルイン平原"));
    EXPECT_EQ(area.AreaID(), 2);
    // The tile selected at 2,2 is gone after the move to area 2.
    EXPECT_EQ(area.SelectRow(), 0) << "a selection never survives leaving the area";

    ClickAt({400, 300});
    ClickAt(at(kCapitalAreaName));
    EXPECT_EQ(home, 1);
    // Going home calls the callback and leaves picArea disabled.
    EXPECT_FALSE(parts.picArea.Enabled());
}

TEST_F(AreaScreenTest, AnExploredTileShowsAtOnceWhileItsAreaIsShownElseWhenItIsNextShown) {
    Explore(1, 1);
    EXPECT_TRUE(ShowsTerrainOnly(1, 1, true)) << "shown at once";

    // Another area's tile: on its picture only.
    area.DiscoveryArea("ルイン平原");
    Kingdom().TileResearch(2, 1, 2, 100);
    area.OpenTile(2, 1, 2);
    // A tile of area 2 opened while area 1 is shown leaves the same row and column of the shown
    // picture untouched.
    EXPECT_TRUE(ShowsTerrainOnly(1, 2, false));

    // After going home, the first plain's tile waits for the next showing.
    area.OnGotoHome = [] {};
    ClickAt({400, 300});
    const Point capital = MinimapPointOf(kCapitalAreaName);
    ClickAt({640 + capital.x, 40 + capital.y});
    Kingdom().TileResearch(1, 5, 8, 100);
    area.OpenTile(1, 5, 8);
    // With the capital shown, the opened tile is not yet drawn on the first plain's picture.
    EXPECT_TRUE(ShowsTerrainOnly(5, 8, false));
    area.Move(kFirstPlain);
    // Moving to the area redraws its opened tiles; the same holds for area 2 below.
    EXPECT_TRUE(ShowsTerrainOnly(5, 8, true));
    area.Move("ルイン平原");
    EXPECT_TRUE(ShowsTerrainOnly(1, 2, true));
}

// Not a check but a look: the first plain with explored and unexplored tiles, improvements, a
// resource, a party, a selection and a tile under the pointer, written beside the build.
TEST_F(AreaScreenTest, WritesAPictureOfTheScreen) {
    for (int col = 1; col <= 8; ++col) Explore(1, col);
    Explore(2, 1);
    Explore(2, 2);
    Improve(1, 2, true);
    Improve(1, 5, false);
    if (const auto found = TileWithMaterial()) {
        game->Session().Items().OpenMaterial(found->second);
        Explore(found->first.y, found->first.x);
    }
    SendPlayer(3, 4);
    area.DrawTile(1, 3, 4, true);
    Select(2, 2);
    MoveTo(TileCentre(1, 2));
    // The whole tree is composed into an 800 × 600 frame and saved beside the build; only the
    // save's success is checked.
    platform::Surface framebuffer(800, 600);
    tree.Compose(framebuffer);
    EXPECT_TRUE(platform::SavePng(framebuffer, std::string(RUVO_GAME_DIR) + "/../area_screen.png"));
}

}  // namespace
}  // namespace ruvo::screens_test
