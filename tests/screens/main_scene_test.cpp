/*
 * Checks the main screen's fields, buttons, menus, research bar, price panel and minimap by
 * comparing the drawn screen with pictures the test builds itself. Most tests take a snapshot of
 * parts.picMain before Init and SHOW, copy it, draw the expected text into the copy with
 * DrawFontText, and compare only the field's rectangle with SameIn. Pointer actions are queued on
 * pump at given times and only happen once RunScript or RunFor runs them. Init must come before
 * SHOW for the fields to hold the new game's values, and SHOW("area") redraws less of the screen
 * than SHOW("all").
 */
#include "screens/main_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "main_screen_fixture.h"
#include "platform/text_layout.h"
#include "screens/research_bar.h"

namespace ruvo::screens_test {
namespace {

using platform::Rect;
using platform::Surface;

// One field of the screen: key is the name the kingdom or adventurer manager answers to, alignment
// goes to GetDrawTextFormat (ShowsWhole treats 3 as right-aligned and 2 as centred), size is the
// font size, and text is the expected string, or nullptr when only the drawing is checked.
struct FieldCase {
    const char* key;
    Rect rect;  // on the screen
    int32_t alignment;
    int32_t size;
    const char* text;
};

// A copy of the screen's rectangle with the text written into it as a field writes it.
Surface ExpectedField(platform::FontLibrary& fonts, const Surface& before, const FieldCase& field) {
    // A copy, so that outside the text the expected picture keeps the background the screen had
    // before the field was drawn.
    Surface expected = before;
    DrawFontText(fonts, expected, field.text, field.rect,
                 TextStyle{"MS UI Gothic", field.size, 0xFFFFFF, false, GetDrawTextFormat(field.alignment, true, 0), true});
    return expected;
}

// Each expected picture is drawn over the screen as it was before Init, so a field drawn over
// stale pixels also fails.
TEST_F(MainScreenTest, AfterANewGameEveryFieldShowsItsManagersText) {
    // Kingdom fields sit at the panel's corner + (10, 10), adventurer fields at + (10, 280).
    const std::vector<FieldCase> fields = {
        {"date", {10, 45, 220, 20}, 3, 16, "王国暦1年1月第1週"},
        {"population", {150, 70, 80, 20}, 3, 12, "100人(0%)"},
        {"affluence", {150, 110, 80, 20}, 3, 12, "0pt(0%)"},
        {"priceofland", {150, 90, 80, 20}, 3, 12, "500エニス"},
        {"北方面", {140, 155, 40, 15}, 3, 10, "0"},
        {"南方面", {140, 209, 40, 15}, 3, 10, "0"},
        {"西方面", {75, 181, 40, 15}, 3, 10, "0"},
        {"東方面", {200, 181, 40, 15}, 3, 10, "0"},
        {"armyresearch", {150, 130, 80, 20}, 3, 12, "南方面"},
        {"name", {55, 320, 135, 20}, 2, 12, "アレン"},
        {"occupation", {55, 340, 75, 20}, 2, 12, "騎士"},
        {"age", {175, 340, 80, 20}, 2, 12, "24才"},
        {"rank", {55, 360, 135, 20}, 2, 12, "熟練の冒険者"},
        {"money", {55, 380, 125, 20}, 3, 12, "3000エニス"},
        {"pay", {65, 400, 115, 20}, 3, 12, "0エニス"},
        {"human", {55, 420, 65, 20}, 3, 12, "1/1/6"},
        {"soldier", {165, 420, 90, 20}, 3, 12, "0/200"},
        {"land", {55, 440, 65, 20}, 3, 12, "0/0"},
        {"storage", {175, 440, 80, 20}, 3, 12, "50個"},
        {"curcontribution", {55, 460, 65, 20}, 3, 12, "0pt"},
        {"culture", {175, 460, 75, 20}, 3, 12, "0pt"},
        {"line", {55, 505, 55, 15}, 3, 10, "0"},
        {"sword", {55, 535, 55, 15}, 3, 10, "0"},
        {"spear", {175, 535, 55, 15}, 3, 10, "0"},
        {"bow", {55, 565, 55, 15}, 3, 10, "0"},
        {"horse", {175, 565, 55, 15}, 3, 10, "0"},
        {"harvest", {28, 485, 12, 15}, 3, 10, "0"},
        {"mining", {53, 485, 13, 15}, 3, 10, "0"},
        {"production", {80, 485, 12, 15}, 3, 10, "0"},
        {"haul", {107, 485, 11, 15}, 3, 10, "0"},
        {"manufacturing", {133, 485, 12, 15}, 3, 10, "0"},
        {"traffic", {160, 485, 12, 15}, 3, 10, "0"},
        {"search", {185, 485, 13, 15}, 3, 10, "0"},
        {"construction", {214, 485, 11, 15}, 3, 10, "0"},
        {"technology", {238, 485, 12, 15}, 3, 10, "0"},
    };
    const Surface before = parts.picMain.Picture();
    main.Init();
    main.SHOW("all");
    for (const FieldCase& field : fields) {
        const Surface expected = ExpectedField(fonts, before, field);
        // The key and text go into the message so that a failure names the field.
        EXPECT_TRUE(SameIn(parts.picMain.Picture(), expected, field.rect)) << field.key << " should show " << field.text;
    }
}

// True when the screen shows the whole text of the field: drawn as the field draws it, at its
// aligned edge (its right edge, centre or left edge), at the field's size or a smaller one, in a
// rectangle as wide as the text needs, so nothing of it is cut.
bool ShowsWhole(platform::FontLibrary& fonts, const Surface& screen, const Surface& empty, const FieldCase& field,
                const std::string& text) {
    // Each size is tried from the field's own size down to 8, and the first match wins.
    const int32_t format = GetDrawTextFormat(field.alignment, true, 0);
    for (int32_t size = field.size; size >= 8; --size) {
        platform::Font& font = fonts.Get({"MS UI Gothic", FontCellHeight(size), false});
        // A text narrower than the field keeps the field's own rectangle, so its alignment places
        // it exactly where the field does.
        const int width = std::max(platform::MeasureText(font, text, 0, platform::text_format::kSingleLine).width,
                                   field.rect.w);
        Rect rect = field.rect;
        rect.w = width;
        // A right-aligned text grows leftward from the fixed right edge: money {55, 380, 125, 20}
        // with a 160-wide text gives x = 180 - 160 = 20.
        if (field.alignment == 3) rect.x = field.rect.Right() - width;
        // A centred text grows by half the excess on each side: age {175, 340, 80, 20} with a
        // 100-wide text gives x = 175 - 10 = 165.
        if (field.alignment == 2) rect.x = field.rect.x - (width - field.rect.w) / 2;
        // Drawn on the empty screen rather than the shown one, so any other leftover pixel in the
        // widened rectangle counts as a mismatch.
        Surface expected = empty;
        DrawFontText(fonts, expected, text, rect, TextStyle{"MS UI Gothic", size, 0xFFFFFF, false, format, true});
        if (SameIn(screen, expected, rect)) return true;
    }
    return false;
}

TEST_F(MainScreenTest, AtTheLargestValuesTheGameReachesEveryFieldShowsItsWholeText) {
    // The bounds of the counters, and a kingdom that has lived a century.
    GameSession& session = game->Session();
    clsMngHuman& people = session.People();
    clsMngKingdom& kingdom = session.Kingdom();
    // 2000000000 sits just under the int32 limit of 2147483647, and 1073741824 for pay is 2^30.
    people.DataSet("money", 2000000000, 1);
    people.DataSet("pay", 1073741824, 1);
    people.DataSet("culture", 100000, 1);
    people.DataSet("curcontribution", 100000, 1);
    people.DataSet("storage", 4000, 1);
    people.DataSet("land", 9999, 1);
    // Soldiers are set to the maximum the manager itself reports.
    people.DataSet("soldier", people.DataGetAsLong("maxsoldier"), 1);
    kingdom.DataSet("population", 10000000, 1);
    kingdom.DataSet("priceofland", 100000, 1);
    kingdom.DataSet("affluence", 999, 1);
    for (const auto& [direction, most] : {std::pair{"北方面", 2500}, {"南方面", 100}, {"西方面", 250}, {"東方面", 2500}}) {
        kingdom.DataSet(direction, most, 1);
    }
    // 48 weeks to a year: 4799 = 99 * 48 + 47, and the 47th zero-based week is month 12, week 4
    // (11 * 4 + 3), so the date reads year 100.
    kingdom.DataSet("date", 48 * 99 + 47, 1);

    // Taken after the values are set but before Init and SHOW, so it holds the panel with no field
    // text yet.
    const Surface empty = parts.picMain.Picture();
    main.Init();
    main.SHOW("all");
    const std::vector<FieldCase> fields = {
        {"date", {10, 45, 220, 20}, 3, 16, "王国暦100年12月第4週"},
        {"population", {150, 70, 80, 20}, 3, 12, nullptr},
        {"priceofland", {150, 90, 80, 20}, 3, 12, "100000エニス"},
        {"affluence", {150, 110, 80, 20}, 3, 12, nullptr},
        {"北方面", {140, 155, 40, 15}, 3, 10, "2500"},
        {"南方面", {140, 209, 40, 15}, 3, 10, "100"},
        {"西方面", {75, 181, 40, 15}, 3, 10, "250"},
        {"東方面", {200, 181, 40, 15}, 3, 10, "2500"},
        {"age", {175, 340, 80, 20}, 2, 12, nullptr},
        {"money", {55, 380, 125, 20}, 3, 12, "2000000000エニス"},
        {"pay", {65, 400, 115, 20}, 3, 12, "1073741824エニス"},
        {"soldier", {165, 420, 90, 20}, 3, 12, nullptr},
        {"land", {55, 440, 65, 20}, 3, 12, "0/9999"},
        {"storage", {175, 440, 80, 20}, 3, 12, "4000個"},
        {"curcontribution", {55, 460, 65, 20}, 3, 12, "100000pt"},
        {"culture", {175, 460, 75, 20}, 3, 12, "100000pt"},
    };
    for (const FieldCase& field : fields) {
        // Every kingdom field lies above y = 240 (the lowest is at 209) and every adventurer field
        // below it (from 320), so the rectangle picks the manager that holds the key.
        const bool kingdom_field = field.rect.y < 240;
        const std::string text = kingdom_field ? kingdom.DataGet(field.key) : people.DataGet(field.key);
        // For nullptr entries only the drawing is checked, against whatever text the manager
        // gives.
        if (field.text != nullptr) {
            EXPECT_EQ(text, field.text) << field.key;
        }
        EXPECT_TRUE(ShowsWhole(fonts, parts.picMain.Picture(), empty, field, text)) << field.key << " should show " << text;
    }
    // Only the count and its unit are checked; anything after them, like the "(0%)" seen after a
    // new game, is left free.
    EXPECT_EQ(kingdom.DataGet("population").substr(0, 11), "10000000人");
}


TEST_F(MainScreenTest, AClickOnTheNextTurnButtonDisablesTheScreenAndRaisesTurn) {
    int turns = 0;
    bool enabled_at_turn = true;
    main.OnTurn = [&] {
        ++turns;
        // Records whether the screen was already disabled at the moment OnTurn was raised.
        enabled_at_turn = parts.picMain.Enabled();
    };
    main.Init();
    main.SHOW("all");
    ASSERT_TRUE(parts.picMain.Enabled());
    // The pointer moves onto the button and rests there before the click comes.
    pump.At(0).Move({620, 310}).At(250).Move({680, 320}).At(500).Click({680, 320});
    pump.RunScript();
    EXPECT_EQ(turns, 1);
    // False means the screen was disabled before OnTurn was called, not after it.
    EXPECT_FALSE(enabled_at_turn);
    EXPECT_FALSE(parts.picMain.Enabled());
    // The next showing gives the player the screen again.
    main.SHOW("all");
    EXPECT_TRUE(parts.picMain.Enabled());
}

TEST_F(MainScreenTest, ShowingAfterTheAreaScreenRedrawsOnlyPaySoldiersMoneyAndPeople) {
    main.Init();
    main.SHOW("all");
    const Surface shown = parts.picMain.Picture();
    game->Session().People().DataSet("money", 777, 1);
    game->Session().Kingdom().DataSet("北方面", 50, 1);
    main.SHOW("area");
    const Rect money{55, 380, 125, 20};
    // Money is the one changed value in a field that SHOW("area") redraws.
    EXPECT_FALSE(SameIn(parts.picMain.Picture(), shown, money));
    // The rest of the screen, the kingdom panel included, is as it was.
    Surface rest = parts.picMain.Picture();
    // Copying the old money rectangle back over the new one removes the single expected change, so
    // any other difference, such as 北方面 changed to 50, fails the whole-screen comparison.
    platform::BitBlt(rest, money.x, money.y, money.w, money.h, shown, money.x, money.y);
    EXPECT_TRUE(SameIn(rest, shown, {0, 0, 800, 600}));
}

TEST_F(MainScreenTest, AMainMenuClickFillsAndShowsTheSubMenu) {
    main.Init();
    main.SHOW("all");
    EXPECT_FALSE(parts.GISubMenu.Visible());
    // A non-empty list for 人事 keeps the visibility check from passing on an empty menu.
    const size_t entries = game->Session().Kingdom().GetSubMenuList("人事").size();
    ASSERT_GT(entries, 0u);
    // (280, 270) lies in the first main-menu cell, which starts at (270, 260) and is 70 x 30.
    pump.At(0).Move({280, 270}).At(100).Click({280, 270});
    pump.RunScript();
    EXPECT_TRUE(parts.GISubMenu.Visible());
    EXPECT_GT(parts.GISubMenu.Bounds().w, 0);
    // Showing the screen hides the sub-menu again.
    main.SHOW("");
    EXPECT_FALSE(parts.GISubMenu.Visible());
}


TEST_F(MainScreenTest, TheDirectionBarsAndFieldsShowTheArmysCounters) {
    clsMngKingdom& kingdom = game->Session().Kingdom();
    kingdom.DataSet("北方面", 1200, 1);
    kingdom.DataSet("南方面", 40, 1);
    kingdom.DataSet("西方面", 250, 1);
    const Surface before = parts.picMain.Picture();
    main.Init();
    main.SHOW("all");
    // The bars are indexed 北 0, 南 1, 東 2, 西 3, so west is index 3 and the unset east stays 0.
    EXPECT_EQ(parts.GMainResearch[0]->Value(), 1200);
    EXPECT_EQ(parts.GMainResearch[1]->Value(), 40);
    EXPECT_EQ(parts.GMainResearch[3]->Value(), 250);
    EXPECT_EQ(parts.GMainResearch[2]->Value(), 0);
    const FieldCase west{"西方面", {75, 181, 40, 15}, 3, 10, "250"};
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), ExpectedField(fonts, before, west), west.rect));
}

// Pixels of a row of the research bar above its caption: the progress layer, then the next
// week's layer, then the empty groove, each as its picture has it.
class ResearchBarOnScreenTest : public MainScreenTest {
protected:
    // The first queued technology that can be chosen at the start.
    bool QueueATechnology() {
        // Each technology is selected in record order until one yields a research entry, which
        // leaves that one queued.
        clsMngItem& items = game->Session().Items();
        std::vector<int16_t> ids;
        for (const clsTechnology& technology : items.TechnologyRecords()) ids.push_back(technology.PropID());
        for (const int16_t id : ids) {
            items.SelectTech(id, false);
            int32_t value = 0;
            int32_t research = 0;
            std::string name;
            std::string type;
            if (items.GetTechnologyResearch(value, research, name, type)) return true;
        }
        return false;
    }
    platform::Pixel PictureAt(const char* picture, int x) const {
        return GamePictures().GetImageHDC(picture).Get(x, 5);
    }
    // Row 5 of a layer's picture is compared with screen row 10, shifted 200 to the right.
    platform::Pixel ScreenAt(int x) const { return parts.picMain.Picture().Get(200 + x, 10); }

    void ExpectRow(const std::string& text, int now_width, int next_width) {
        // Where the caption's letters reach into the row, the row shows them instead.
        Surface caption(400, 30, platform::kBlackPixel);
        // The caption is drawn on black at the same place and style the bar uses, only to find
        // which pixels its letters cover.
        DrawFontText(fonts, caption, text, Rect{30, 0, 370, 30},
                     TextStyle{"MS UI Gothic", 14, 0xFFFFFF, false, kFormatSingleLine | kFormatVCenter, true});
        // Clear of the rounded ends, where the pictures let the screen through.
        for (int x = 12; x < 388; ++x) {
            if (caption.Get(x, 5) != platform::kBlackPixel) continue;
            // With now_width 50 and next_width 80, x = 30 shows Now, x = 60 shows Next and x = 100
            // shows Base; with 0 and 0 every x shows Base.
            const char* layer = x < now_width ? "研究バーNow" : x < next_width ? "研究バーNext" : "研究バーBase";
            EXPECT_EQ(ScreenAt(x), PictureAt(layer, x)) << x << " should show " << layer;
        }
    }
};

TEST_F(ResearchBarOnScreenTest, AnEmptyQueueShowsTheGrooveAlone) {
    // DrawTech runs without Init, on an empty research queue.
    main.DrawTech();
    ExpectRow("技術:選択なし", 0, 0);
}

TEST_F(ResearchBarOnScreenTest, TheLayersReachAsFarAsProgressAndThisWeeksResearch) {
    ASSERT_TRUE(QueueATechnology());
    clsMngItem& items = game->Session().Items();
    int32_t value = 0;
    int32_t research = 0;
    std::string name;
    std::string type;
    items.GetTechnologyResearch(value, research, name, type);
    // One point of progress makes the Now layer wider than nothing, and the value is read again
    // afterwards.
    items.TechnologyResearchAdd(1);
    items.GetTechnologyResearch(value, research, name, type);
    const int16_t per_week = items.CalcTechnologyResearch();
    // A positive weekly rate gives the Next layer width beyond Now.
    ASSERT_GT(per_week, 0);
    const ResearchBarLook look = MakeResearchBarLook(value, research, per_week, name, type);
    // Now is wider than a sliver and Next ends before the row does, so the row has pixels of each
    // layer to check.
    ASSERT_GT(look.now_width, 3);
    ASSERT_LT(look.next_width, 390);
    main.DrawTech();
    ExpectRow(look.text, look.now_width, look.next_width);
    // With a rate the caption also states how many turns remain.
    EXPECT_NE(look.text.find("turn)"), std::string::npos) << look.text;
}

TEST_F(MainScreenTest, PointingAtTheMarketNamesTheGoodsAndTheirStockUntilThePointerLeaves) {
    main.Init();
    main.SHOW("all");
    const Rect strip{544, 395, 230, 20};
    const Surface before = parts.picMain.Picture();
    // Row 0, column 0 of the panel; its box lies at (287, 420).
    pump.At(0).Move({300, 430});
    pump.RunScript();
    const clsMngItem& items = game->Session().Items();
    Surface expected = before;
    // The goods' name is centred in the strip's left 120 pixels and the stock is right-aligned in
    // its right 110.
    DrawFontText(fonts, expected, items.GetPriceName(0, 0), Rect{544, 395, 120, 20},
                 TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatCenter | kFormatSingleLine | kFormatVCenter, true});
    DrawFontText(fonts, expected, items.GetPriceTips(0, 0), Rect{664, 395, 110, 20},
                 TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatRight | kFormatSingleLine | kFormatVCenter, true});
    EXPECT_FALSE(items.GetPriceName(0, 0).empty());
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), expected, strip));
    // The bottom row of the screen lies outside the panel, so the hover ends and the strip returns
    // to its background.
    pump.At(100).Move({300, 600 - 1});
    pump.RunScript();
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), before, strip));
}

TEST_F(MainScreenTest, PointingAtAnOpenAreaOfTheMinimapNamesIt) {
    main.Init();
    main.SHOW("all");
    const Rect strip{647, 145, 130, 20};
    const Surface before = parts.picMain.Picture();
    // The capital's towers stand at (60, 46) of the map, whose box lies at (640, 40).
    pump.At(0).Move({700, 88});
    pump.RunScript();
    Surface expected = before;
    DrawFontText(fonts, expected, kCapitalAreaName, strip,
                 TextStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatCenter | kFormatSingleLine | kFormatVCenter, true});
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), expected, strip));
    pump.At(100).Move({700, 300});
    pump.RunScript();
    EXPECT_TRUE(SameIn(parts.picMain.Picture(), before, strip));
}

TEST_F(MainScreenTest, AnAreaOpenedDuringATurnShowsOnTheMinimapFromTheNextFullRedraw) {
    main.Init();
    main.SHOW("all");
    const platform::Point ruin = MinimapPointOf("ルイン平原");
    // A black pixel at the area's point shows it as closed on the minimap.
    EXPECT_EQ(parts.picMainMap.Picture().Get(ruin.x, ruin.y), platform::kBlackPixel);
    main.DiscoveryArea("ルイン平原");
    main.SHOW("area");
    // SHOW("area") leaves the minimap alone, so the newly opened area stays black until a full
    // redraw.
    EXPECT_EQ(parts.picMainMap.Picture().Get(ruin.x, ruin.y), platform::kBlackPixel);
    main.SHOW("all");
    EXPECT_NE(parts.picMainMap.Picture().Get(ruin.x, ruin.y), platform::kBlackPixel);
    // A new game closes it again as the kingdom has it.
    main.Init();
    EXPECT_EQ(parts.picMainMap.Picture().Get(ruin.x, ruin.y), platform::kBlackPixel);
}

// Not a check but a look: the main screen after a new game and after its first week, written
// beside the build for review.
TEST_F(MainScreenTest, WritesPicturesOfTheScreenAfterANewGameAndAWeek) {
    main.Init();
    main.SetLOG("opening", "opening");
    main.SHOW("all");
    // The pictures are written one folder above the game directory, and only their saving is
    // checked.
    const std::string folder = std::string(RUVO_GAME_DIR) + "/../";
    EXPECT_TRUE(platform::SavePng(Composed(), folder + "main_screen_new_game.png"));
    game->RunWeek();
    // After the week the log panel shows the turn's own log and limit log, in place of the
    // placeholder text.
    main.SetLOG(game->Turn().GetLOG(), game->Turn().GetLimitLOG());
    main.SHOW("all");
    EXPECT_TRUE(platform::SavePng(Composed(), folder + "main_screen_after_week.png"));
}

}  // namespace
}  // namespace ruvo::screens_test
