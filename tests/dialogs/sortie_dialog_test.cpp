// The formation and sortie dialog driven by the pointer through its modal wait: the detail of the
// formation under the pointer, the crosses and the red pool, the rule that enables "出陣", the
// two kinds of sortie and the ways out that change nothing.

#include "dialogs/sortie_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/game_window.h"
#include "dialogs/tile_dialogs_fixture.h"

namespace ruvo {

// Failures show the detail as its texts.
void PrintTo(const FormationDetail& detail, std::ostream* out) {
    for (const std::string& value : detail.values) *out << value << " / ";
    *out << detail.pool << (detail.pool_short ? " short / " : " / ") << detail.condition;
}

namespace dialogs_test {
namespace {

using platform::Pixel;
using platform::Point;

constexpr int16_t kPlayer = 0;
// A hired person with 統率 3: too low for 鶴翼陣 (統率 6).
constexpr int16_t kMina = 2;
constexpr int16_t kPlain = 1;
constexpr int16_t kMeadow = 2;

// The person's row in the people grid: the player first, then the people hired, in order.
constexpr int kPlayerRow = 0;
constexpr int kMinaRow = 1;

class SortieDialogTest : public TileDialogsTest {
protected:
    explicit SortieDialogTest(bool solid_formations = false) : TileDialogsTest(solid_formations) {}

    // The window point in the middle of a formation's cell, and the top left of the cell.
    static Point Formation(int n) { return {CellLeft(n) + 40, CellTop(n) + 40}; }
    static int CellLeft(int n) { return kOrigin.x + 20 + (n - 1) % 5 * 80; }
    static int CellTop(int n) { return kOrigin.y + 300 + (n - 1) / 5 * 80; }
    static Point PersonRow(int r) { return GridRow(20, 40, r); }
    // A point of the dialog outside its grid and panel.
    static constexpr Point kNowhere{kOrigin.x + 640, kOrigin.y + 150};

    void OpenFormations(std::vector<int16_t> lines) {
        clsMngBattle& battle = session.Battle();
        auto section = battle.ReadSaveData(battle.GetSaveData());
        section.open_lines = std::move(lines);
        battle.ApplySaveData(std::move(section));
    }

    void SetSoldiers(int32_t soldiers) {
        clsMngHuman& people = session.People();
        people.DataSet("soldier", people.DataGetAsLong("soldier"), 3);
        people.DataSet("soldier", soldiers, 1);
    }

    // A dialog over the window, filled and targeted as the dispatcher does it.
    std::unique_ptr<frmUnit> Open(int16_t land_type, bool exploring, const std::string& target) {
        auto dialog = std::make_unique<frmUnit>(tree.Root(), services, session, land_type);
        dialog->LoadData();
        dialog->SetTarget(exploring, target);
        return dialog;
    }

    const clsActiveHuman& Talent(int16_t id) { return session.People().Talents().Item(IdKey(id)); }
};

// Red pixels of the pen and of the text in red; the dialog's blue background and white text
// have neither.
bool Reddish(Pixel pixel) { return (pixel >> 16 & 0xFF) >= 200 && (pixel >> 8 & 0xFF) <= 80; }
bool Whitish(Pixel pixel) { return (pixel >> 16 & 0xFF) >= 200 && (pixel >> 8 & 0xFF) >= 200; }

int CountIn(const platform::Surface& surface, const platform::Rect& area, bool (*matches)(Pixel)) {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) count += matches(surface.Get(x, y)) ? 1 : 0;
    }
    return count;
}

const Pixel kRedPen = platform::PixelFromColor(0x0000FF);

TEST_F(SortieDialogTest, DetailShowsTheFormationUnderThePointerWithThePickedPersonsCost) {
    const auto dialog = Open(kPlain, true, "1:1:1");
    std::vector<std::optional<FormationDetail>> seen;
    const auto look = [&] { seen.push_back(dialog->ShownDetail()); };
    MoveAt(100, Formation(2));
    pump.At(150, look);
    ClickAt(200, PersonRow(kPlayerRow));
    MoveAt(300, Formation(2));
    pump.At(350, look);
    MoveAt(400, kNowhere);
    pump.At(450, look);
    ClickAt(500, kCancel);
    EXPECT_EQ(dialog->Show(), DialogResult::Cancel);

    const FormationDetail alone{{"防壁陣", "10", "22", "20", "20", "○"}, "(0人)", true, "誰でも使用可能"};
    FormationDetail led = alone;
    led.values[3] = "20⇒17";  // the leader's 統率 12: 20 x 0.88
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], alone);
    EXPECT_EQ(seen[1], led);
    EXPECT_EQ(seen[2], std::nullopt);  // left the panel with nothing picked: blank
}

TEST(FormationDetailTest, TheLuckStatusIsNamedInTheCondition) {
    GameTables tables = game_test::FixtureTables();
    const std::string line = "4,鶴翼陣,18,16,30,30,4,4,2,2,2,3,1,1,150,0,80,0,0,6,2,6,3,False";
    const auto at = tables[5].find(line);
    ASSERT_NE(at, std::string::npos);
    tables[5].replace(at, line.size(), "4,鶴翼陣,18,16,30,30,4,4,2,2,2,3,1,1,150,0,80,0,0,6,33,6,3,False");
    HeadlessGame game(5);
    game.LoadTables(tables);
    game.NewGame("騎士", "アレン");
    const auto detail = DescribeFormation(game.Session(), 4, -1, kPlain);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->condition, "体力、運のレベルが6以上");
    EXPECT_FALSE(DescribeFormation(game.Session(), 14, -1, kPlain));
}

TEST_F(SortieDialogTest, ThePoolShowsInRedWhenShortOfTheFormationsSoldiers) {
    // 防壁陣 takes 20 soldiers.
    const platform::Rect pool{kOrigin.x + 620, kOrigin.y + 380, 80, 20};
    for (const int32_t soldiers : {19, 20}) {
        SetSoldiers(soldiers);
        const auto dialog = Open(kPlain, true, "1:1:1");
        const uint32_t t = clock.Milliseconds();
        platform::Surface shown(1, 1);
        std::optional<FormationDetail> detail;
        MoveAt(t + 100, Formation(2));
        pump.At(t + 150, [&] {
            shown = Composed();
            detail = dialog->ShownDetail();
        });
        ClickAt(t + 200, kCancel);
        dialog->Show();
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->pool, "(" + std::to_string(soldiers) + "人)");
        EXPECT_EQ(detail->pool_short, soldiers == 19);
        EXPECT_EQ(CountIn(shown, pool, Reddish) > 0, soldiers == 19) << soldiers;
        EXPECT_EQ(CountIn(shown, pool, Whitish) > 0, soldiers == 20) << soldiers;
    }
}

TEST_F(SortieDialogTest, CrossesMarkTheFormationsTheCheckedPersonMayNotLead) {
    OpenFormations({1, 2, 3, 4});
    session.People().AddTalent(kMina);
    const auto dialog = Open(kPlain, true, "1:1:1");
    platform::Surface checked(1, 1);
    platform::Surface unchecked(1, 1);
    ClickAt(100, PersonRow(kMinaRow));
    MoveAt(150, kNowhere);
    pump.At(200, [&] { checked = Composed(); });
    ClickAt(300, PersonRow(kMinaRow));
    MoveAt(350, kNowhere);
    pump.At(400, [&] { unchecked = Composed(); });
    ClickAt(500, kCancel);
    dialog->Show();

    // 鶴翼陣 (4) needs 統率 6: two red strokes from (5, 5) to (70, 70) and from (5, 70) to
    // (70, 5) of its cell, two pixels wide, without their end points.
    const int x = CellLeft(4);
    const int y = CellTop(4);
    for (const Point end : {Point{x + 5, y + 5}, Point{x + 5, y + 6}, Point{x + 69, y + 69}, Point{x + 69, y + 70},
                            Point{x + 5, y + 70}, Point{x + 5, y + 71}, Point{x + 69, y + 6}, Point{x + 69, y + 7}}) {
        EXPECT_EQ(checked.Get(end.x, end.y), kRedPen) << end.x - x << "," << end.y - y;
    }
    EXPECT_NE(checked.Get(x + 70, y + 70), kRedPen);
    EXPECT_NE(checked.Get(x + 4, y + 4), kRedPen);
    // 強襲陣 (3) fits everyone; without a checked person no cell is crossed.
    EXPECT_NE(checked.Get(CellLeft(3) + 5, CellTop(3) + 5), kRedPen);
    EXPECT_NE(unchecked.Get(x + 5, y + 5), kRedPen);
    EXPECT_NE(unchecked.Get(x + 69, y + 69), kRedPen);
}

TEST_F(SortieDialogTest, SortieNeedsAPersonWhoMayLeadAndTheFormationsSoldiers) {
    OpenFormations({1, 2, 3, 4});
    session.People().AddTalent(kMina);
    struct Case {
        int row;  // -1: no person checked
        int16_t formation;
        int32_t soldiers;
        bool enabled;
    };
    // 鶴翼陣 (4): 統率 6 and 30 soldiers; 無陣 (1): anyone, no soldiers.
    const std::vector<Case> cases = {
        {kPlayerRow, 4, 30, true},  {kPlayerRow, 4, 29, false}, {kMinaRow, 4, 30, false},
        {kMinaRow, 1, 0, true},     {-1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SetSoldiers(c.soldiers);
        const auto dialog = Open(kPlain, true, "1:1:1");
        const uint32_t t = clock.Milliseconds();
        bool enabled = false;
        if (c.row >= 0) ClickAt(t + 100, PersonRow(c.row));
        ClickAt(t + 200, Formation(c.formation));
        pump.At(t + 250, [&] { enabled = Excute().Enable(); });
        ClickAt(t + 300, kCancel);
        dialog->Show();
        EXPECT_EQ(enabled, c.enabled) << "row " << c.row << ", formation " << c.formation << ", soldiers " << c.soldiers;
    }
}

TEST_F(SortieDialogTest, AnExplorationSendsThePartyToTheTile) {
    SetSoldiers(25);
    const int32_t pay = session.People().DataGetAsLong("pay");
    const auto dialog = Open(kMeadow, true, "1:2:3");
    ClickAt(100, PersonRow(kPlayerRow));
    ClickAt(200, Formation(2));
    ClickAt(300, kExcute);
    EXPECT_EQ(dialog->Show(), DialogResult::Execute);

    const clsUnit* unit = session.Battle().UnitGetClass(kPlayer);
    ASSERT_NE(unit, nullptr);
    const clsMngHuman& people = session.People();
    EXPECT_EQ(unit->PropOffense(), 10);
    EXPECT_EQ(unit->PropDefense(), 22);
    EXPECT_EQ(unit->PropSpeed(), 3);  // 防壁陣 on meadow
    EXPECT_EQ(unit->PropPhysical(), 100);
    EXPECT_EQ(unit->PropPower(), people.GetHumanStatus(kPlayer, 2));
    EXPECT_EQ(unit->PropCommand(), people.GetHumanStatus(kPlayer, 1));
    EXPECT_EQ(unit->propUnitName(), "アレン");
    EXPECT_EQ(unit->PropLineID(), 2);
    EXPECT_EQ(unit->PropCost(), 17);
    EXPECT_EQ(unit->PropLogic(), 0);
    EXPECT_FALSE(unit->propIsMonster());
    const clsActiveHuman& talent = Talent(kPlayer);
    EXPECT_EQ(talent.PropAction(), 3);
    EXPECT_EQ(talent.PropArea(), 1);
    EXPECT_EQ(talent.PropRow(), 2);
    EXPECT_EQ(talent.PropCol(), 3);
    EXPECT_EQ(session.Kingdom().GetTileData(1, 2, 3, 5), 2);  // the tile's party
    EXPECT_EQ(people.DataGetAsLong("soldier"), 5);
    EXPECT_EQ(people.DataGetAsLong("pay"), pay + 17);
}

TEST_F(SortieDialogTest, ARequestSortieTakesTheMonthsSubjugation) {
    // This month's request: スライムの駆除 (31), two weeks away.
    clsMngKingdom& kingdom = session.Kingdom();
    auto section = kingdom.ReadSaveData(kingdom.GetSaveData());
    section.quest_id = 31;
    section.quest_done = true;
    kingdom.ApplySaveData(section);
    bool enabled_when_taken = true;
    {
        const auto taken = Open(kPlain, false, "31:2");
        ClickAt(100, PersonRow(kPlayerRow));
        ClickAt(200, Formation(1));
        pump.At(250, [&] { enabled_when_taken = Excute().Enable(); });
        ClickAt(300, kCancel);
        taken->Show();
    }
    EXPECT_FALSE(enabled_when_taken);  // a request already taken is not set out for

    section.quest_done = false;
    kingdom.ApplySaveData(section);
    const auto dialog = Open(kPlain, false, "31:2");
    ClickAt(400, PersonRow(kPlayerRow));
    ClickAt(500, Formation(1));
    ClickAt(600, kExcute);
    EXPECT_EQ(dialog->Show(), DialogResult::Execute);
    const clsActiveHuman& talent = Talent(kPlayer);
    EXPECT_EQ(talent.PropAction(), 6);
    EXPECT_EQ(talent.PropQuest(), 31);
    EXPECT_EQ(talent.PropPeriod(), 2);
    EXPECT_TRUE(kingdom.QuestDone());
    ASSERT_NE(session.Battle().UnitGetClass(kPlayer), nullptr);
    EXPECT_EQ(session.Battle().UnitGetClass(kPlayer)->PropLineID(), 1);
}

TEST_F(SortieDialogTest, TheCrossAndAWindowCloseChangeNothing) {
    SetSoldiers(25);
    const std::string before = session.GetSaveBody();
    {
        const auto dialog = Open(kPlain, true, "1:1:1");
        ClickAt(100, PersonRow(kPlayerRow));
        ClickAt(200, Formation(2));
        ClickAt(300, kCancel);
        EXPECT_EQ(dialog->Show(), DialogResult::Cancel);
    }
    EXPECT_EQ(session.GetSaveBody(), before);
    {
        const auto dialog = Open(kPlain, true, "1:1:1");
        ClickAt(400, PersonRow(kPlayerRow));
        ClickAt(500, Formation(2));
        pump.At(600, [] { throw platform::AppQuit{}; });
        EXPECT_THROW(dialog->Show(), platform::AppQuit);
    }
    EXPECT_EQ(tree.Root().Find("frmUnit"), nullptr);
    EXPECT_EQ(session.GetSaveBody(), before);
    EXPECT_EQ(session.Battle().UnitGetClass(kPlayer), nullptr);
}

// The dialog as the player sees it, written for review into the build folder: a person checked
// who may not lead every formation, a formation picked, its detail shown.
TEST_F(SortieDialogTest, RendersTheDialog) {
    OpenFormations({1, 2, 3, 4, 5, 7, 9});
    session.People().AddTalent(kMina);
    session.People().AddTalent(7);
    SetSoldiers(25);
    const auto folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "dialog-shots";
    std::filesystem::create_directories(folder);
    const auto dialog = Open(kMeadow, true, "1:2:3");
    ClickAt(100, PersonRow(kMinaRow));
    ClickAt(200, Formation(2));
    MoveAt(300, kNowhere);
    pump.At(400, [&] { EXPECT_TRUE(platform::SavePng(Composed(), (folder / "sortie.png").string())); });
    ClickAt(500, kCancel);
    dialog->Show();
}

class SortiePanelTest : public SortieDialogTest {
protected:
    SortiePanelTest() : SortieDialogTest(true) {}
};

TEST_F(SortiePanelTest, AFormationsFigureStaysInItsCell) {
    // Open: 無陣 (1), above the closed 長槍陣 (6). The figure is dropped 15 pixels onto the
    // terrain; what reaches past its cell is not drawn.
    const auto dialog = Open(kPlain, true, "1:1:1");
    platform::Surface shown(1, 1);
    MoveAt(100, kNowhere);
    pump.At(150, [&] { shown = Composed(); });
    ClickAt(200, kCancel);
    dialog->Show();
    const int x = CellLeft(1) + 40;
    EXPECT_NE(shown.Get(x, CellTop(1) + 14), kSolidFigure);
    EXPECT_EQ(shown.Get(x, CellTop(1) + 15), kSolidFigure);
    EXPECT_EQ(shown.Get(x, CellTop(1) + 79), kSolidFigure);
    EXPECT_NE(shown.Get(x, CellTop(6)), kSolidFigure);
    EXPECT_NE(shown.Get(x, CellTop(6) + 14), kSolidFigure);
}

}  // namespace
}  // namespace dialogs_test
}  // namespace ruvo
