#include "screens/frm_main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/recording_sound_backend.h"
#include "platform/temp_folder.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;

// The start-up against a copy of the built program folder, headless on a virtual clock.
class FrmMainTest : public ::testing::Test {
protected:
    FrmMainTest() {
        fs::copy(fs::path(RUVO_GAME_DIR) / "Data", folder.path() / "Data", fs::copy_options::recursive);
        globals.dtStartTime = std::chrono::steady_clock::now();
        globals.cFile = std::make_unique<clsFile>(folder.path(), messages);
        globals.cMethod = std::make_unique<clsMethod>();
        globals.cMngSound = std::make_unique<clsMngSound>(sound);
        globals.cMngImage = std::make_unique<clsMngImage>();
        globals.cIni = std::make_unique<CIniFile>();
        globals.cWeeklyRandom = std::make_unique<clsHiddenData>(store_random);
        globals.managers =
            std::make_unique<GameSession>(game_random, store_random, *globals.cIni, clock, *globals.cWeeklyRandom);
    }

    frmMain& MainWindow() {
        if (!main_window) {
            main_window = std::make_unique<frmMain>(window, globals, fonts, messages, paths, "0.1.1");
        }
        return *main_window;
    }
    std::string Settings() const { return testing::ReadFileBytes(folder / "ruvotrial.ini"); }

    testing::TempFolder folder;
    platform::ProgramPaths paths{folder.path()};
    platform::VirtualClock clock;
    platform::GameWindow window{clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    platform::RecordingMessageBox messages;
    testing::RecordingSoundBackend sound;
    SeededRandom game_random{3};
    SeededRandom store_random{7};
    Globals globals;
    std::unique_ptr<frmMain> main_window;
};

TEST_F(FrmMainTest, LoadsEverythingAndReportsTheStartUpTimeInTheCaption) {
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_TRUE(messages.messages.empty());
    // The game data reached the managers.
    EXPECT_EQ(globals.managers->Kingdom().GetAreaName(1), "リュシーレ平原");
    // 55 pictures, 19 masks and the darkened terrain.
    EXPECT_EQ(globals.cMngImage->Count(), 75u);
    EXPECT_TRUE(window.Caption().starts_with("ルヴォ　体験版0.1.1 起動にかかった時間"));
    EXPECT_TRUE(window.Caption().ends_with("秒"));
    EXPECT_EQ(globals.cWeeklyRandom->GetData(), 0);
}

TEST_F(FrmMainTest, TheTerrainMaskIsTheTerrainAtHalfBrightness) {
    ASSERT_TRUE(MainWindow().Form_Load());
    const platform::Surface& terrain = globals.cMngImage->GetImageHDC("地形一覧");
    const platform::Surface& darkened = globals.cMngImage->GetImageHDC("地形一覧mask");
    ASSERT_EQ(darkened.Width(), terrain.Width());
    for (const auto& [x, y] : {std::pair{0, 0}, {333, 41}, {639, 79}}) {
        const platform::Pixel plain = terrain.Get(x, y);
        const platform::Pixel expected = (((plain >> 16) & 0xFF) / 2 << 16) | (((plain >> 8) & 0xFF) / 2 << 8) | ((plain & 0xFF) / 2);
        EXPECT_EQ(darkened.Get(x, y), expected) << x << "," << y;
    }
}

TEST_F(FrmMainTest, WithoutASettingsFileTheDefaultsAreWrittenAtExit) {
    ASSERT_TRUE(MainWindow().Form_Load());
    window.Position({100, 50});
    MainWindow().Form_Unload();
    std::string expected = "[Setting]\r\n";
    for (int kind = 0; kind <= 25; ++kind) expected += "Report" + std::to_string(kind) + "=1\r\n";
    expected +=
        "AutoReturn=35\r\nShowBattle=1\r\nShowAnimation=1\r\nAutoSave=1\r\nQueryUnload=-1\r\nWait=10\r\n"
        "BGMVolume=50\r\nSEVolume=50\r\n";
    const std::string settings = Settings();
    EXPECT_TRUE(settings.starts_with(expected)) << settings;
    // The window position is kept in twips.
    EXPECT_TRUE(settings.ends_with("Left=1500\r\nTop=750\r\n")) << settings;
}

TEST_F(FrmMainTest, AnExistingSettingsFileGivesTheVolumesAndUnreadableOnesKeepTheDefaults) {
    testing::WriteFileBytes(folder / "ruvotrial.ini", "[Setting]\r\nBGMVolume=80\r\nSEVolume=loud\r\nWait=3\r\n");
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(globals.cMngSound->BGMVolume(), 80);
    EXPECT_EQ(globals.cMngSound->SEVolume(), 50);
    MainWindow().Form_Unload();
    // Keys the game does not write itself stay as they were.
    EXPECT_NE(Settings().find("Wait=3\r\n"), std::string::npos);
    EXPECT_NE(Settings().find("SEVolume=50\r\n"), std::string::npos);
}

struct StartupFailure {
    const char* removed;
    const char* message;
    platform::MessageBoxIcon icon;
};

class FrmMainFailureTest : public FrmMainTest, public ::testing::WithParamInterface<StartupFailure> {};

TEST_P(FrmMainFailureTest, AMissingArchiveShowsItsMessageAndTheSettingsAreStillWritten) {
    fs::remove(folder / GetParam().removed);
    EXPECT_FALSE(MainWindow().Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "ルヴォ　体験版");
    EXPECT_EQ(messages.messages[0].text, GetParam().message);
    EXPECT_EQ(messages.messages[0].icon, GetParam().icon);
    MainWindow().Form_Unload();
    EXPECT_TRUE(Settings().starts_with("[Setting]\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, FrmMainFailureTest,
    ::testing::Values(
        StartupFailure{"Data/ruvogamedatatrial.yrt",
                       "ゲームデータの復号化に失敗したか、ファイルが存在しません\r\nゲームを終了します",
                       platform::MessageBoxIcon::Warning},
        StartupFailure{"Data/ruvoimagetrial.yrt", "ファイルが存在しないため、ゲームを終了します",
                       platform::MessageBoxIcon::None},
        StartupFailure{"Data/ruvosoundtrial.yrt", "ファイルが存在しないため、ゲームを終了します",
                       platform::MessageBoxIcon::None}));

TEST_F(FrmMainTest, AShortenedImageArchiveFailsLikeAMissingOne) {
    fs::resize_file(folder / "Data/ruvoimagetrial.yrt", 1000);
    EXPECT_FALSE(MainWindow().Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "ファイルが存在しないため、ゲームを終了します");
}

TEST_F(FrmMainTest, AMissingTitlePictureLeavesABlackTitle) {
    fs::remove(folder / "Data/title.yrt");
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(window.Framebuffer().Get(400, 100), platform::kBlackPixel);
}

}  // namespace
}  // namespace ruvo
