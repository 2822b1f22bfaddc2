// The main screen's menu in the main window: the list windows handed to the window answer its
// commands, the log view opens over the screen and comes back on a click, and 記録 opens the
// system screen for saving.

#include <string>
#include <vector>

#include "recording_list_windows.h"
#include "screens/frm_main_fixture.h"

namespace ruvo {
namespace {

using platform::Point;

// Cells of the main menu (four to a row, 70 x 30, 3 apart, from (270, 260)) and of the sub-menu
// (50 x 25, 3 apart, from (270, 330)).
Point MainMenuCell(int index) { return {270 + (index % 4) * 73 + 35, 260 + (index / 4) * 33 + 15}; }
Point SubMenuCell(int index) { return {270 + index * 53 + 25, 342}; }

class FrmMainMenuTest : public FrmMainTest {
protected:
    void StartGame() {
        MainWindow().SetListWindows(lists);
        ASSERT_TRUE(MainWindow().Form_Load());
        globals.managers->NewGame("兵士", "アレン", {0, 0, 0, 0, 0, 0});
        MainWindow().cMain().Init();
        MainWindow().cMain().SHOW("all");
    }
    // A main-menu keyword, then an entry of its sub-menu. The first move over a strip leaves the
    // control that held the pointer; the second is the strip's own.
    void Choose(int keyword, int entry) {
        const uint32_t now = clock.Milliseconds();
        scripted.At(now + 100).Move(MainMenuCell(keyword)).Move(MainMenuCell(keyword)).Click(MainMenuCell(keyword));
        scripted.At(now + 200).Move(SubMenuCell(entry)).Move(SubMenuCell(entry)).Click(SubMenuCell(entry));
    }

    std::vector<std::string> journal;
    screens_test::RecordingListWindows lists{journal};
};

TEST_F(FrmMainMenuTest, TheMenusCommandsReachTheListWindowsTheLogViewAndTheSystemScreen) {
    StartGame();
    Choose(0, 0);  // 人事, 人物一覧
    scripted.RunScript();
    EXPECT_EQ(journal, std::vector<std::string>{"SHOW 人物一覧"});
    EXPECT_EQ(FrontScene(), "picMain");

    Choose(6, 3);  // システム, ログ: the panel is clicked a while later
    const Point log{400, 300};
    scripted.At(clock.Milliseconds() + 600).Move(log).Click(log);
    scripted.RunScript();
    EXPECT_TRUE(MainWindow().GMSGLOG().Text().ends_with("ここをクリックしてください"));
    EXPECT_FALSE(MainWindow().GMSGLOG().Visible());
    EXPECT_EQ(FrontScene(), "picMain");
    EXPECT_TRUE(MainWindow().picMain().Enabled());

    Choose(6, 1);  // システム, 記録
    scripted.RunScript();
    EXPECT_EQ(FrontScene(), "picSystem");
    EXPECT_EQ(MainWindow().cSystem().Mode(), "save");
    EXPECT_FALSE(MainWindow().picMain().Enabled());
}

TEST_F(FrmMainMenuTest, OneMoveFromSystemToSaveThenAClickOpensTheSystemScreen) {
    StartGame();
    const uint32_t now = clock.Milliseconds();
    scripted.At(now + 100).Move(MainMenuCell(6)).Click(MainMenuCell(6));  // システム
    scripted.At(now + 200).Move(SubMenuCell(1)).Click(SubMenuCell(1));    // 記録
    scripted.RunScript();
    EXPECT_EQ(FrontScene(), "picSystem");
    EXPECT_EQ(MainWindow().cSystem().Mode(), "save");
}

}  // namespace
}  // namespace ruvo
