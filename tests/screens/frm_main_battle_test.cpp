// The week's fights on the turn screen: the player's own fight opens the battle display over the
// turn screen and asks whether to press on; with the reports unpaced, nothing but the display's
// own pacing waits; the same game without a display, or without the animation, fights the same
// fight with the same outcome and the same logs; a close of the window while the question waits
// unwinds the week when closing is allowed; and a fight whose pictures are missing opens no
// display.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/battle_display_host.h"
#include "screens/frm_main_fixture.h"
#include "support/scripted_player.h"

namespace ruvo {
namespace {

constexpr std::string_view kUnpacedWeeks =
    "[Setting]\r\nWait=0\r\nShowBattle=1\r\nShowAnimation=1\r\nAutoSave=0\r\n";
constexpr std::string_view kPlayerMeetsAMonster = "アレン隊はモンスターに遭遇しました";
constexpr int kWeekLimit = 80;

// One program with its folder, window and clock; a test runs two side by side.
class Program final : public FrmMainTest {
public:
    void TestBody() override {}
    using FrmMainTest::FrontScene;
    using FrmMainTest::MainWindow;
    using FrmMainTest::globals;
    using FrmMainTest::ClickNode;
    using FrmMainTest::window;

    // The window loaded with the settings and a new game started for the player アレン.
    void Start(std::string_view settings) {
        WriteSettings(std::string(settings));
        ASSERT_TRUE(MainWindow().Form_Load());
        globals.managers->NewGame("兵士", "アレン", {0, 0, 0, 0, 0, 0});
    }

    // Weeks with the player out exploring, until a week in which the player's party met a
    // monster; the full log of every week. The display's prompt is answered "いいえ" and any
    // message dialog with its first button. Virtual time is counted by whether a display stood
    // while it passed.
    std::vector<std::string> PlayUntilAFight() {
        std::vector<std::string> logs;
        game_test::ScriptedPlayer player(*globals.managers);
        uint32_t last = clock.Milliseconds();
        // The hook goes also when a quit unwinds the week.
        struct Unhook {
            HookedPump& pump;
            ~Unhook() { pump.OnPump = nullptr; }
        } unhook{pump};
        pump.OnPump = [&] {
            platform::Node* display = window.Tree().Root().FindChild("frmBattleDisp");
            const uint32_t now = clock.Milliseconds();
            (display != nullptr ? shown_ms : unshown_ms) += now - last;
            last = now;
            if (display != nullptr) {
                displays_seen = true;
                display_bounds = display->Bounds();
                if (display->FindChild("picMSG")->Visible()) {
                    ++prompts;
                    OnPrompt();
                }
            }
            if (MainWindow().cMSG().Waiting()) ClickNode("GLMSGExcute");
        };
        for (int week = 0; week < kWeekLimit; ++week) {
            if (globals.managers->Battle().UnitGetClass(0) == nullptr) player.Explore(0);
            MainWindow().cMain_Turn();
            logs.push_back(MainWindow().cTurn().GetLOG());
            if (logs.back().find(kPlayerMeetsAMonster) != std::string::npos) break;
        }
        return logs;
    }

    // What the player does when asked whether to press on.
    std::function<void()> OnPrompt = [this] { ClickNode("GLMSG1"); };

    uint32_t shown_ms = 0;
    uint32_t unshown_ms = 0;
    bool displays_seen = false;
    platform::Rect display_bounds;
    int prompts = 0;
};

TEST(FrmMainBattleTest, ThePlayersFightIsShownAndPacedOnlyByTheDisplayAndUnseenItEndsTheSame) {
    Program shown;
    shown.Start(kUnpacedWeeks);
    const std::vector<std::string> shown_logs = shown.PlayUntilAFight();
    ASSERT_NE(shown_logs.back().find(kPlayerMeetsAMonster), std::string::npos) << "no fight in " << kWeekLimit
                                                                                 << " weeks";
    EXPECT_TRUE(shown.displays_seen);
    EXPECT_EQ(shown.display_bounds, (platform::Rect{200, 100, 400, 200}));
    EXPECT_GT(shown.shown_ms, 0u);
    EXPECT_EQ(shown.prompts, 1) << "the player was asked whether to press on";
    EXPECT_EQ(shown.unshown_ms, 0u) << "nothing but the display waited";
    EXPECT_EQ(shown.window.Tree().Root().FindChild("frmBattleDisp"), nullptr) << "the display closed with its fight";
    EXPECT_EQ(shown.FrontScene(), "picMain");
    EXPECT_FALSE(shown.MainWindow().cTurn().PropLoop());

    // The same game with no display to open: the fight is fought unseen, the question answered
    // "いいえ" as a closed display answers it.
    Program unseen;
    unseen.Start(kUnpacedWeeks);
    unseen.globals.managers->Battle().UnwireDisplay();
    const std::vector<std::string> unseen_logs = unseen.PlayUntilAFight();
    EXPECT_FALSE(unseen.displays_seen);
    EXPECT_EQ(unseen.shown_ms + unseen.unshown_ms, 0u) << "an unseen fight waits for nothing";
    EXPECT_EQ(unseen_logs, shown_logs);
    EXPECT_EQ(unseen.globals.managers->People().DataGet("name"), "アレン");
    EXPECT_EQ(unseen.globals.managers->Battle().GetSaveData(), shown.globals.managers->Battle().GetSaveData());

    // Without the animation the same fight is shown, only sooner over.
    Program still;
    still.Start(std::string(kUnpacedWeeks) + "ShowAnimation=0\r\n");
    EXPECT_EQ(still.PlayUntilAFight(), shown_logs);
    EXPECT_EQ(still.prompts, 1);
    EXPECT_EQ(still.unshown_ms, 0u);
    EXPECT_GT(still.shown_ms, 0u);
    EXPECT_LT(still.shown_ms, shown.shown_ms);
}

TEST(FrmMainBattleTest, AWindowCloseDuringThePromptUnwindsTheWeekWhenAllowedAndIsRefusedOtherwise) {
    struct Case {
        const char* query_unload;
        bool quits;
    };
    for (const Case c : {Case{"0", true}, Case{"-1", false}}) {
        SCOPED_TRACE(c.query_unload);
        Program program;
        program.Start(std::string(kUnpacedWeeks) + "QueryUnload=" + c.query_unload + "\r\n");
        program.OnPrompt = [&] {
            program.window.RequestClose();
            // Refused: the question still waits, and the player answers it.
            EXPECT_TRUE(program.window.Tree().Root().FindChild("frmBattleDisp")->FindChild("picMSG")->Visible());
            program.ClickNode("GLMSG1");
        };
        if (c.quits) {
            EXPECT_THROW(program.PlayUntilAFight(), platform::AppQuit);
        } else {
            EXPECT_NE(program.PlayUntilAFight().back().find(kPlayerMeetsAMonster), std::string::npos);
        }
        EXPECT_EQ(program.prompts, 1);
        EXPECT_EQ(program.window.Tree().Root().FindChild("frmBattleDisp"), nullptr);
        EXPECT_EQ(program.window.Tree().ModalOverlay(), nullptr);
        EXPECT_FALSE(program.MainWindow().cTurn().PropLoop());
        EXPECT_FALSE(program.window.SystemMenuStripped());
    }
}

class FrmMainBattleHostTest : public FrmMainTest {};

TEST_F(FrmMainBattleHostTest, ADisplayOpensOnlyWithEveryPictureOfItsFightAtHand) {
    ASSERT_TRUE(MainWindow().Form_Load());
    const controls::ControlServices controls{fonts, window.Tree().Timers(), pump, *globals.subclassing};
    const clsMngImage no_pictures;
    struct Case {
        const char* name;
        const clsMngImage& pictures;
        int16_t monster;
        bool opens;
    };
    for (const Case c : {Case{"the game's pictures", *globals.cMngImage, 1, true},
                         Case{"an unknown monster", *globals.cMngImage, 999, false},
                         Case{"no pictures", no_pictures, 1, false}}) {
        BattleDisplayWindows host(window.Tree().Root(),
                                  DialogServices{controls, c.pictures, *globals.cMngSound, *globals.cGGVer2Headers},
                                  globals.managers->Battle());
        std::unique_ptr<BattleDisplay> display = host.OpenDisplay(1, c.monster, "背景海", 100, 100);
        EXPECT_EQ(display != nullptr, c.opens) << c.name;
        EXPECT_EQ(window.Tree().Root().FindChild("frmBattleDisp") != nullptr, c.opens) << c.name;
    }
    EXPECT_EQ(window.Tree().Root().FindChild("frmBattleDisp"), nullptr) << "each display went with its owner";
}

}  // namespace
}  // namespace ruvo
