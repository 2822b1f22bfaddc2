// The tile improvement dialog driven by the pointer through its modal wait: the tips with the
// area's difficulty and the builder's cost, the rule that enables "建設" in either order of picks
// and at the money's edge, the build and what it leaves, a tile already built, and the ways out
// that change nothing.

#include "dialogs/improvement_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/game_window.h"
#include "dialogs/tile_dialogs_fixture.h"

namespace ruvo::dialogs_test {
namespace {

using platform::Point;

constexpr int16_t kPlayer = 0;
constexpr int16_t kPlain = 1;
// 農場: 300 エニス in the capital, makes 小麦; 開拓村: 150 エニス, 3 エニス a week.
constexpr int16_t kFarm = 1;
constexpr int16_t kSettlement = 13;
// Rows of the improvement grid (building types in table order) and of the builder grid.
constexpr int kFarmRow = 0;
constexpr int kSettlementRow = 1;
constexpr int kPlayerRow = 0;
// A tile of ナハムルト海岸, whose difficulty 2 doubles every price.
constexpr std::string_view kCoastTile = "3:1:1";

class ImprovementDialogTest : public TileDialogsTest {
protected:
    ImprovementDialogTest() { session.Kingdom().OpenConstruct(kFarm); }

    static Point ImprovementRow(int r) { return GridRow(20, 40, r); }
    static Point BuilderRow(int r) { return GridRow(20, 300, r); }
    static constexpr Point kNowhere{kOrigin.x + 500, kOrigin.y + 280};

    void SetMoney(int32_t money) {
        clsMngHuman& people = session.People();
        people.DataSet("money", people.DataGetAsLong("money"), 3);
        people.DataSet("money", money, 1);
    }

    // A dialog over the window, filled as the dispatcher does it.
    std::unique_ptr<frmConst> Open(std::string_view tile) {
        auto dialog = std::make_unique<frmConst>(tree.Root(), services, session, kPlain, std::string(tile));
        dialog->LoadData(session.Kingdom().GetAreaConstructList(kPlain, tile),
                         session.People().GetTalentList("建設人物", false));
        return dialog;
    }
};

TEST_F(ImprovementDialogTest, TipsShowTheCostWithTheAreasDifficultyAndTheBuildersFactor) {
    SetMoney(3000);
    const auto dialog = Open(kCoastTile);
    std::vector<std::string> seen;
    const auto look = [&] { seen.push_back(dialog->ShownTips()); };
    MoveAt(100, ImprovementRow(kFarmRow));
    pump.At(150, look);
    ClickAt(200, BuilderRow(kPlayerRow));
    MoveAt(300, ImprovementRow(kFarmRow));
    pump.At(350, look);
    MoveAt(400, ImprovementRow(kSettlementRow));
    pump.At(450, look);
    MoveAt(500, kNowhere);
    pump.At(550, look);
    ClickAt(600, kCancel);
    EXPECT_EQ(dialog->Show(), DialogResult::Cancel);

    // The builder (論理 6) pays 0.95 of the price and builds with 武力 11.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "資金3000エニス\r\n建設費:600⇒600\r\n生産物:小麦");
    EXPECT_EQ(seen[1], "資金3000エニス\r\n建設費:600⇒570\r\n生産物:小麦\r\n建設には4週間かかります");
    EXPECT_EQ(seen[2], "資金3000エニス\r\n建設費:300⇒285\r\n週利益:3エニス\r\n建設には3週間かかります");
    EXPECT_EQ(seen[3], "");  // nothing checked: blank
}

TEST_F(ImprovementDialogTest, BuildIsOfferedForBothPicksInEitherOrderAndMoneyCoveringTheCost) {
    struct Case {
        bool builder_first;
        int32_t money;
        bool enabled;
        std::string cost_line;
    };
    const std::vector<Case> cases = {
        {false, 570, true, "建設費:600⇒570"},
        {true, 570, true, "建設費:600⇒570"},
        {false, 569, false, "建設費用が足りません"},
        {true, 569, false, "建設費用が足りません"},
    };
    for (const Case& c : cases) {
        SetMoney(c.money);
        const auto dialog = Open(kCoastTile);
        const uint32_t t = clock.Milliseconds();
        bool enabled = !c.enabled;
        bool unchecked_enabled = true;
        std::string tips;
        ClickAt(t + 100, c.builder_first ? BuilderRow(kPlayerRow) : ImprovementRow(kFarmRow));
        ClickAt(t + 200, c.builder_first ? ImprovementRow(kFarmRow) : BuilderRow(kPlayerRow));
        MoveAt(t + 300, kNowhere);
        pump.At(t + 350, [&] {
            enabled = Excute().Enable();
            tips = dialog->ShownTips();
        });
        ClickAt(t + 400, ImprovementRow(kFarmRow));  // unchecks it
        pump.At(t + 450, [&] { unchecked_enabled = Excute().Enable(); });
        ClickAt(t + 500, kCancel);
        dialog->Show();
        const std::string order = c.builder_first ? "builder first" : "improvement first";
        EXPECT_EQ(enabled, c.enabled) << order << ", money " << c.money;
        EXPECT_NE(tips.find("\r\n" + c.cost_line + "\r\n"), std::string::npos) << tips;
        EXPECT_FALSE(unchecked_enabled);
        EXPECT_EQ(dialog->ShownTips(), "");
    }
}

TEST_F(ImprovementDialogTest, BuildPlacesTheImprovementSetsTheBuilderToWorkAndPays) {
    SetMoney(3000);
    const auto dialog = Open(kCoastTile);
    ClickAt(100, ImprovementRow(kFarmRow));
    ClickAt(200, BuilderRow(kPlayerRow));
    ClickAt(300, kExcute);
    EXPECT_EQ(dialog->Show(), DialogResult::Execute);

    const clsMngKingdom& kingdom = session.Kingdom();
    const int16_t placed = kingdom.GetTileData(3, 1, 1, 3);
    ASSERT_GT(placed, 0);
    const clsConstruction& building = kingdom.Constructions().Item(IdKey(placed));
    EXPECT_EQ(building.propConstruct(), kFarm);
    EXPECT_EQ(building.propConstructer(), kPlayer);
    EXPECT_EQ(building.PropBuild(), 4);
    const clsActiveHuman& builder = session.People().Talents().Item(IdKey(kPlayer));
    EXPECT_EQ(builder.PropAction(), 4);
    EXPECT_EQ(builder.PropBuild(), kFarm);
    EXPECT_EQ(builder.PropPeriod(), 4);
    EXPECT_EQ(session.People().DataGetAsLong("money"), 3000 - 570);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(ImprovementDialogTest, ATileAlreadyBuiltIsRefusedWithoutCharge) {
    SetMoney(3000);
    ASSERT_TRUE(session.Kingdom().ConstructionAsTile(3, 1, 1, 99, kSettlement, 3));
    const std::string before = session.GetSaveBody();
    const auto dialog = Open(kCoastTile);
    bool enabled = true;
    ClickAt(100, ImprovementRow(kFarmRow));
    ClickAt(200, BuilderRow(kPlayerRow));
    pump.At(250, [&] { enabled = Excute().Enable(); });
    ClickAt(300, kExcute);
    ClickAt(400, kCancel);
    EXPECT_EQ(dialog->Show(), DialogResult::Cancel);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(session.GetSaveBody(), before);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ImprovementDialogTest, TheCrossAndAWindowCloseChangeNothing) {
    SetMoney(3000);
    const std::string before = session.GetSaveBody();
    {
        const auto dialog = Open(kCoastTile);
        ClickAt(100, ImprovementRow(kFarmRow));
        ClickAt(200, BuilderRow(kPlayerRow));
        ClickAt(300, kCancel);
        EXPECT_EQ(dialog->Show(), DialogResult::Cancel);
    }
    {
        const auto dialog = Open(kCoastTile);
        ClickAt(400, ImprovementRow(kFarmRow));
        ClickAt(500, BuilderRow(kPlayerRow));
        pump.At(600, [] { throw platform::AppQuit{}; });
        EXPECT_THROW(dialog->Show(), platform::AppQuit);
    }
    EXPECT_EQ(tree.Root().Find("frmConst"), nullptr);
    EXPECT_EQ(session.GetSaveBody(), before);
    EXPECT_EQ(Coins(), 0);
}

// The dialog as the player sees it, written for review into the build folder: an improvement and
// a builder checked, the tips with the cost and the build time over the tile's picture.
TEST_F(ImprovementDialogTest, RendersTheDialog) {
    SetMoney(3000);
    session.People().AddTalent(2);
    session.People().AddTalent(7);
    const auto folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "dialog-shots";
    std::filesystem::create_directories(folder);
    const auto dialog = Open(kCoastTile);
    ClickAt(100, ImprovementRow(kFarmRow));
    ClickAt(200, BuilderRow(kPlayerRow));
    MoveAt(300, kNowhere);
    pump.At(400, [&] { EXPECT_TRUE(platform::SavePng(Composed(), (folder / "improvement.png").string())); });
    ClickAt(500, kCancel);
    dialog->Show();
}

}  // namespace
}  // namespace ruvo::dialogs_test
