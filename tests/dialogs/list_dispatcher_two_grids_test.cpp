// clsList::SHOW2: the refusals of each two-grid command in their order, the dialog each command
// opens, a close of it by "×" or by the window changing nothing, and pictures of the four modes.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/label_button.h"
#include "platform/game_window.h"
#include "two_grid_fixture.h"

namespace ruvo::dialogs_test {
namespace {

// Game states, each a change to a new game. A new game has the player alone on the roster
// (room for 5 more), nobody to recruit, no item, no land and five building types open.
void FullRoster(HeadlessGame& g) {
    for (int16_t id = 1; id <= 5; ++id) g.Session().People().AddTalent(id);
}
void SomeoneToRecruit(HeadlessGame& g) { g.Session().People().AddAppearHuman(7); }
void AnItem(HeadlessGame& g) { g.Session().Items().ItemAdd(1); }
void Land(HeadlessGame& g) { g.Session().People().DataSet("land", 2, 1); }
void AHelper(HeadlessGame& g) { g.Session().People().AddTalent(6); }
// Everyone hired, the player included, is building this week.
void EveryoneBusy(HeadlessGame& g) {
    for (const clsActiveHuman& talent : g.Session().People().Talents()) {
        g.Session().People().AddAction(talent.PropID(), 4, "17:5");
    }
}
// Every building type closed again: the last section of the kingdom's text lists them, each
// with its open flag.
void NoBuildingType(HeadlessGame& g) {
    RewriteKingdom(g.Session(), [](std::string& kingdom) {
        for (size_t at = kingdom.find(";True", kingdom.rfind('/')); at != std::string::npos;
             at = kingdom.find(";True", at)) {
            kingdom.replace(at, 5, ";False");
        }
    });
}

using State = std::function<void(HeadlessGame&)>;

class TwoGridDispatchTest : public TwoGridTest {
protected:
    std::string Show(std::string_view word) {
        clsList list(context);
        return list.SHOW2(word);
    }
    platform::Node* Overlay() { return tree.Root().FindChild("frmList2"); }
};

TEST_F(TwoGridDispatchTest, EachCommandRefusesWithItsFirstFailingCheck) {
    struct Case {
        const char* word;
        std::vector<State> state;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"登用", {FullRoster, EveryoneBusy}, "人物を雇用できる最大数です"},
        {"登用", {EveryoneBusy}, "登用できる在野の人物がいません"},
        {"登用", {SomeoneToRecruit, EveryoneBusy}, "行動できる人物がいません"},
        {"贈物", {EveryoneBusy}, "アイテムがありません"},
        {"贈物", {AnItem, EveryoneBusy},
         "アイテムを贈れる人物がいません\r\n探索や建設などの任務についている人物は任務終了まで贈れません"},
        {"建設", {NoBuildingType, EveryoneBusy}, "建設用地がありません\r\n土地を購入するか、建物を解体してください"},
        {"建設", {Land, NoBuildingType, EveryoneBusy},
         "建設できる建物がありません\r\n建物は技術を獲得することで建設できるようになります"},
        {"建設", {Land, EveryoneBusy}, "建設できる人物がいません"},
        // Not a two-grid command: nothing to refuse and nothing opened.
        {"捜索", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        game->NewGame("騎士", "アレン");
        for (const State& change : c.state) change(*game);
        const std::string before = session.GetSaveBody();
        EXPECT_EQ(Show(c.word), c.refusal);
        EXPECT_EQ(session.GetSaveBody(), before);
        EXPECT_EQ(clock.Milliseconds(), 0u) << "no dialog waited";
        EXPECT_EQ(Overlay(), nullptr);
    }
}

// Everything each command needs to open.
class OpenedTwoGridTest : public TwoGridDispatchTest, public ::testing::WithParamInterface<const char*> {
protected:
    OpenedTwoGridTest() {
        for (const State& change : {State(SomeoneToRecruit), State(AnItem), State(Land), State(AHelper)}) change(*game);
    }
    bool TwoGrids() const { return std::string_view(GetParam()) != "自動"; }

    // Checks the first row, the person in the second grid and, for 自動, a switch of the panel.
    void PickSomething() {
        Click(100, FirstRow(0));
        Click(200, TwoGrids() ? SecondRow(1) : InDialog(300, 310));
        Probe(250, [&] {
            ASSERT_NE(Overlay(), nullptr);
            EXPECT_TRUE(Overlay()->Shown());
            auto* execute = dynamic_cast<controls::ctrGraphicalLabelLite*>(Overlay()->Find("GLExcute"));
            ASSERT_NE(execute, nullptr);
            EXPECT_EQ(execute->Text(), TwoGrids() ? "実行" : "戻る");
            EXPECT_EQ(Overlay()->Find("GGList2")->Visible(), TwoGrids());
        });
    }
};

TEST_P(OpenedTwoGridTest, TheCrossClosesWithNothingChanged) {
    const std::string before = session.GetSaveBody();
    PickSomething();
    Click(300, kCancel);
    EXPECT_EQ(Show(GetParam()), "");
    EXPECT_EQ(session.GetSaveBody(), before);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_P(OpenedTwoGridTest, AWindowCloseUnwindsWithNothingChanged) {
    const std::string before = session.GetSaveBody();
    PickSomething();
    Probe(300, [] { throw platform::AppQuit{}; });
    EXPECT_THROW(Show(GetParam()), platform::AppQuit);
    EXPECT_EQ(session.GetSaveBody(), before);
    EXPECT_EQ(Overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, OpenedTwoGridTest, ::testing::Values("登用", "贈物", "建設", "自動"));

// Not a check but a look: each mode with a pick made, written beside the build for review.
TEST_F(TwoGridDispatchTest, WritesPicturesOfTheFourModes) {
    session.People().AddAppearHuman(7);
    session.People().AddAppearHuman(12);
    session.People().AddTalent(6);
    session.People().AddTalent(16);
    session.Items().ItemAdd(1);
    session.Items().ItemAdd(2);
    session.Items().ItemAdd(27);
    session.People().DataSet("land", 2, 1);
    const std::string folder = std::string(RUVO_GAME_DIR) + "/../dialog-shots/";
    std::filesystem::create_directories(folder);
    struct Shot {
        const char* word;
        const char* file;
    };
    for (const Shot& shot : {Shot{"登用", "recruit.png"}, Shot{"贈物", "gift.png"}, Shot{"建設", "build.png"},
                             Shot{"自動", "auto_sell.png"}}) {
        const uint32_t t = clock.Milliseconds();
        Click(t + 100, FirstRow(0));
        if (std::string_view(shot.word) != "自動") Click(t + 200, SecondRow(1));
        if (std::string_view(shot.word) == "贈物") Click(t + 250, FirstRow(2));
        Move(t + 300, kAway);
        Probe(t + 400, [&] {
            platform::Surface frame(800, 600);
            tree.Compose(frame);
            EXPECT_TRUE(platform::SavePng(frame, folder + shot.file));
        });
        Click(t + 500, kCancel);
        EXPECT_EQ(Show(shot.word), "");
    }
}

}  // namespace
}  // namespace ruvo::dialogs_test
