// The main window after its start-up: the title buttons, the close rule, the week run on the turn
// screen with its dialogs, the auto-save and the way back, and the log view.

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "screens/frm_main_fixture.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;

// Settings that make a week quick: a tenth of a second after each shown report line, battles
// unshown.
constexpr std::string_view kQuickWeek = "[Setting]\r\nWait=1\r\nShowBattle=0\r\nShowAnimation=0\r\n";

class FrmMainStartupTest : public FrmMainTest {};

TEST_F(FrmMainStartupTest, EndsWithBothTitleButtonsAtTheirPlacesAfterTheBarSteppedThroughTheScenes) {
    // What the bar shows each time the window's events run while the scenes are built.
    std::vector<int16_t> steps;
    pump.OnPump = [&] {
        if (MainWindow().GGraph().Max() != 6 || !MainWindow().GGraph().Visible()) return;
        const int16_t value = MainWindow().GGraph().Value();
        if (steps.empty() || steps.back() != value) steps.push_back(value);
    };
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(steps, (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(MainWindow().GGraph().Visible());
    // The list grids' columns were registered on the way.
    EXPECT_EQ(globals.cGGVer2Headers->GetHeaderCols("人物一覧"), 12);

    struct Expected {
        controls::ctrGraphicalLabelLite& button;
        const char* text;
        platform::Rect at;
    };
    for (const Expected& expected : {Expected{MainWindow().GLStart(), "始めから", {330, 400, 140, 25}},
                                     Expected{MainWindow().GLContinue(), "続きから", {330, 450, 140, 25}}}) {
        EXPECT_EQ(expected.button.Text(), expected.text);
        EXPECT_EQ(expected.button.Bounds(), expected.at) << expected.text;
        EXPECT_TRUE(expected.button.Shown()) << expected.text;
        EXPECT_TRUE(expected.button.Enable()) << expected.text;
        EXPECT_TRUE(expected.button.EffectivelyEnabled()) << expected.text;
    }
    // The title is in front, taking input.
    EXPECT_EQ(FrontScene(), "picTitle");
    EXPECT_TRUE(window.Caption().starts_with("ルヴォ　体験版0.1.1 起動にかかった時間"));
    EXPECT_TRUE(window.Caption().ends_with("秒"));
}

TEST_F(FrmMainStartupTest, WhileTheArchivesLoadTheWindowShowsTheBarAtTheDisplaysPaceNotPerChunk) {
    // The picture and sound archives are read in some hundreds of chunks. The clock stands still
    // here, so no display frame passes while they are read: each shows its bar when it starts,
    // once as the bar first grows, and at its last chunk, full.
    int shown = 0;
    std::vector<std::pair<int16_t, int16_t>> ends;  // the value and range of each archive's last showing
    pump.OnPump = [&] {
        const controls::GraphicalGraph& bar = MainWindow().GGraph();
        if (bar.Max() <= 6 || !bar.Visible()) return;
        ++shown;
        if (ends.empty() || ends.back().second != bar.Max()) ends.emplace_back();
        ends.back() = {bar.Value(), bar.Max()};
    };
    ASSERT_TRUE(MainWindow().Form_Load());
    ASSERT_EQ(ends.size(), 2u);
    for (const auto& [value, range] : ends) EXPECT_EQ(value, range);
    EXPECT_GT(ends.front().second, 100) << "the picture archive has hundreds of chunks";
    EXPECT_LE(shown, 6);
}

TEST_F(FrmMainStartupTest, TheTitleButtonsOpenTheNewGameAndTheSystemScreenAndBothComeBack) {
    ASSERT_TRUE(MainWindow().Form_Load());
    ClickNode("GLStart");
    EXPECT_EQ(FrontScene(), "picStart");
    EXPECT_FALSE(MainWindow().picTitle().Enabled());
    ClickNode("GLStartTitle");
    EXPECT_EQ(FrontScene(), "picTitle");
    EXPECT_TRUE(MainWindow().picTitle().Enabled());

    ClickNode("GLContinue");
    EXPECT_EQ(FrontScene(), "picSystem");
    EXPECT_EQ(MainWindow().cSystem().Mode(), "title");
    EXPECT_FALSE(MainWindow().picTitle().Enabled());
}

// Starts a new game on the loaded window, with music playing as after the new-game scene.
void StartNewGame(frmMain& main_window, Globals& globals) {
    globals.managers->NewGame("兵士", "アレン", {0, 0, 0, 0, 0, 0});
    globals.cMngSound->SoundPlay("bgm1");
    (void)main_window;
}

enum class State { kTurnRunning, kIdle, kNotLoaded };

struct CloseCase {
    const char* name;
    std::optional<std::string> query_unload;  // the setting's text; none: the key is missing
    State state;
    bool refused;
};

class FrmMainCloseRuleTest : public FrmMainTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(FrmMainCloseRuleTest, ACloseIsRefusedOnlyWhileAWeekRunsWithTheSettingOn) {
    const CloseCase& param = GetParam();
    std::string settings(kQuickWeek);
    if (param.query_unload) settings += "QueryUnload=" + *param.query_unload + "\r\n";
    WriteSettings(settings);
    if (param.state == State::kNotLoaded) fs::remove(folder / "Data/ruvosoundtrial.yrt");

    const bool loaded = MainWindow().Form_Load();
    ASSERT_EQ(loaded, param.state != State::kNotLoaded);

    // The close request comes while the window's events run: at the first report of the week, or
    // at once when no week runs.
    std::optional<bool> refused;
    const auto request_close = [&] {
        refused = true;
        try {
            window.RequestClose();
        } catch (const platform::AppQuit&) {
            refused = false;
            throw;
        }
    };
    bool quit = false;
    try {
        if (param.state == State::kTurnRunning) {
            StartNewGame(MainWindow(), globals);
            pump.OnPump = [&] {
                if (!refused && MainWindow().cTurn().PropLoop()) request_close();
            };
            MainWindow().cMain_Turn();
        } else {
            request_close();
        }
    } catch (const platform::AppQuit&) {
        quit = true;
    }
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, param.refused);
    EXPECT_EQ(quit, !param.refused);
    EXPECT_EQ(window.Quitting(), !param.refused);
    if (loaded) {
        // However the week was left, nothing believes it still runs and the menu is whole.
        EXPECT_FALSE(MainWindow().cTurn().PropLoop());
        EXPECT_FALSE(window.SystemMenuStripped());
        EXPECT_FALSE(MainWindow().cMSG().Waiting());
    }
    // An allowed close ends the program through the unload, which keeps the settings.
    if (quit) {
        MainWindow().Form_Unload();
        EXPECT_TRUE(Settings().starts_with("[Setting]\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrmMainCloseRuleTest,
    ::testing::Values(CloseCase{"MinusOneWhileTurnRuns", "-1", State::kTurnRunning, true},
                      CloseCase{"ZeroWhileTurnRuns", "0", State::kTurnRunning, false},
                      CloseCase{"MissingWhileTurnRuns", std::nullopt, State::kTurnRunning, true},
                      CloseCase{"GarbageWhileTurnRuns", "yes please", State::kTurnRunning, true},
                      CloseCase{"MinusOneIdle", "-1", State::kIdle, false},
                      CloseCase{"ZeroIdle", "0", State::kIdle, false},
                      CloseCase{"MissingIdle", std::nullopt, State::kIdle, false},
                      CloseCase{"GarbageIdle", "yes please", State::kIdle, false},
                      CloseCase{"MinusOneNotLoaded", "-1", State::kNotLoaded, false},
                      CloseCase{"ZeroNotLoaded", "0", State::kNotLoaded, false},
                      CloseCase{"MissingNotLoaded", std::nullopt, State::kNotLoaded, false},
                      CloseCase{"GarbageNotLoaded", "yes please", State::kNotLoaded, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FrmMainTurnTest : public FrmMainTest {
protected:
    void LoadWith(const std::string& extra_settings) {
        WriteSettings(std::string(kQuickWeek) + extra_settings);
        ASSERT_TRUE(MainWindow().Form_Load());
        StartNewGame(MainWindow(), globals);
    }
    // Runs one week, noting whether the system menu was stripped while it ran, and answering
    // every dialog of the week with its first button.
    void RunWeek() {
        pump.OnPump = [&] {
            if (MainWindow().cTurn().PropLoop() && window.SystemMenuStripped()) menu_stripped_during_week = true;
            if (MainWindow().cMSG().Waiting()) {
                dialogs_answered += 1;
                ClickNode("GLMSGExcute");
            }
        };
        MainWindow().cMain_Turn();
        pump.OnPump = nullptr;
    }
    fs::path SlotFile() const { return folder / "Save/ruvo20.sav"; }

    bool menu_stripped_during_week = false;
    int dialogs_answered = 0;
};

TEST_F(FrmMainTurnTest, AWeekStripsTheMenuReportsOnTheTurnScreenAndSavesSlot20) {
    LoadWith("AutoSave=-1\r\n");
    RunWeek();
    EXPECT_TRUE(menu_stripped_during_week);
    EXPECT_FALSE(window.SystemMenuStripped());
    EXPECT_EQ(MainWindow().cTurn().LastEnding(), TurnEnding::kCompleted);
    // The report panel shows what was shown, ending with the auto-save notice.
    EXPECT_FALSE(MainWindow().cTurn().GetLimitLOG().empty());
    EXPECT_EQ(MainWindow().GMSGTurn().Text(), "\r\n" + MainWindow().cTurn().GetLimitLOG());
    EXPECT_TRUE(MainWindow().GMSGTurn().Text().ends_with("オートセーブをしています"));
    // The main screen is back with both logs of the week.
    EXPECT_EQ(MainWindow().cMain().LOG(), MainWindow().cTurn().GetLOG());
    EXPECT_EQ(MainWindow().cMain().LimitLOG(), MainWindow().cTurn().GetLimitLOG());
    EXPECT_EQ(FrontScene(), "picMain");
    EXPECT_TRUE(MainWindow().picMain().Enabled());

    // Slot 20 holds the game after the week: loading it gives the same week back.
    ASSERT_TRUE(fs::exists(SlotFile()));
    const std::string date = globals.managers->Kingdom().DataGet("date");
    globals.managers->Kingdom().DataSet("date", 5, 1);
    EXPECT_TRUE(MainWindow().Slots().LoadGame(kAutoSaveSlot).loaded);
    EXPECT_EQ(globals.managers->Kingdom().DataGet("date"), date);
}

TEST_F(FrmMainTurnTest, WithoutAutoSaveNoSlotIsWritten) {
    LoadWith("AutoSave=0\r\n");
    RunWeek();
    EXPECT_EQ(MainWindow().cTurn().LastEnding(), TurnEnding::kCompleted);
    EXPECT_FALSE(fs::exists(SlotFile()));
    EXPECT_FALSE(MainWindow().GMSGTurn().Text().ends_with("オートセーブをしています"));
}

TEST_F(FrmMainTurnTest, BankruptcyGoesBackToTheTitleWithTheMusicStoppedAndTheMenuWhole) {
    LoadWith("AutoSave=-1\r\n");
    clsMngHuman& people = globals.managers->People();
    people.DataSet("money", people.DataGetAsLong("money"), 3);
    people.DataSet("pay", 100, 1);
    MainWindow().picTitle().Enabled(false);
    ASSERT_FALSE(globals.cMngSound->GetBGMName().empty());

    RunWeek();
    EXPECT_EQ(MainWindow().cTurn().LastEnding(), TurnEnding::kBankrupt);
    // The bankruptcy notice was answered over the turn screen.
    EXPECT_EQ(dialogs_answered, 1);
    EXPECT_TRUE(menu_stripped_during_week);
    EXPECT_FALSE(window.SystemMenuStripped());
    EXPECT_TRUE(globals.cMngSound->GetBGMName().empty());
    EXPECT_EQ(FrontScene(), "picTitle");
    EXPECT_TRUE(MainWindow().picTitle().Enabled());
    // A game that ended is not auto-saved.
    EXPECT_FALSE(fs::exists(SlotFile()));
}

TEST_F(FrmMainTurnTest, AnAllowedCloseDuringTheBankruptcyNoticeUnwindsTheDialogAndTheWeek) {
    LoadWith("QueryUnload=0\r\n");
    clsMngHuman& people = globals.managers->People();
    people.DataSet("money", people.DataGetAsLong("money"), 3);
    people.DataSet("pay", 100, 1);
    pump.OnPump = [&] {
        if (MainWindow().cMSG().Waiting()) window.RequestClose();
    };
    EXPECT_THROW(MainWindow().cMain_Turn(), platform::AppQuit);
    EXPECT_FALSE(MainWindow().cMSG().Waiting());
    EXPECT_FALSE(MainWindow().cTurn().PropLoop());
    EXPECT_FALSE(window.SystemMenuStripped());
}

TEST_F(FrmMainTurnTest, TheLogViewShowsTheLastTextOverTheDarkenedMainScreenUntilClicked) {
    ASSERT_TRUE(MainWindow().Form_Load());
    MainWindow().picMain().Picture().Fill(0x808080);
    MainWindow().cMain_ShowLOG("first");
    MainWindow().cMain_ShowLOG("second\r\nline");
    controls::ctrGraphicalMSG& log = MainWindow().GMSGLOG();
    EXPECT_EQ(log.Text(), "second\r\nline");
    EXPECT_EQ(log.Bounds(), (platform::Rect{100, 50, 600, 500}));
    EXPECT_TRUE(log.Shown());
    EXPECT_EQ(FrontScene(), "GMSGLOG");
    // Darker than the main screen under it: the darkened copy tinted again by the panel.
    const platform::Pixel corner = log.HDC().Get(300, 480);
    EXPECT_LT(corner & 0xFF, 0x80u);

    ClickNode("GMSGLOG");
    EXPECT_FALSE(log.Visible());
}

}  // namespace
}  // namespace ruvo
