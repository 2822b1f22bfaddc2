#include "screens/frm_main_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/encoders.h"
#include "foundation/game_data.h"
#include "foundation/split_text.h"
#include "kingdom/land.h"
#include "platform/encoding.h"
#include "tools/table_packing.h"
#include "tools/tool_files.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;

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
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FrmMainTest, AnExistingSettingsFileGivesThePositionAndTheVolumesAndUnreadableOnesKeepTheDefaults) {
    testing::WriteFileBytes(folder / "ruvotrial.ini",
                            "[Setting]\r\nLeft=1500\r\nTop=750\r\nBGMVolume=80\r\nSEVolume=loud\r\nWait=3\r\n");
    ASSERT_TRUE(MainWindow().Form_Load());
    // The position is kept in twips, 15 to a pixel.
    EXPECT_EQ(window.Position(), (platform::Point{100, 50}));
    EXPECT_EQ(globals.cMngSound->BGMVolume(), 80);
    EXPECT_EQ(globals.cMngSound->SEVolume(), 50);
    MainWindow().Form_Unload();
    // Keys the game does not write itself stay as they were.
    EXPECT_NE(Settings().find("Wait=3\r\n"), std::string::npos);
    EXPECT_NE(Settings().find("SEVolume=50\r\n"), std::string::npos);
    EXPECT_NE(Settings().find("Left=1500\r\nTop=750\r\n"), std::string::npos);
}

// A hand-edited volume beyond the settings dialog's sliders plays held to them, and the exit writes
// the held volume back.
struct VolumeInFile {
    const char* held;
    int32_t played;
};

void PrintTo(const VolumeInFile& volume, std::ostream* out) { *out << volume.held; }

class FrmMainVolumeTest : public FrmMainTest, public ::testing::WithParamInterface<VolumeInFile> {};

TEST_P(FrmMainVolumeTest, AVolumeBeyondTheSlidersIsHeldToThemAndWrittenBackHeld) {
    const std::string held = GetParam().held;
    const std::string played = std::to_string(GetParam().played);
    WriteSettings("[Setting]\r\nBGMVolume=" + held + "\r\nSEVolume=" + held + "\r\n");
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(globals.cMngSound->BGMVolume(), GetParam().played);
    EXPECT_EQ(globals.cMngSound->SEVolume(), GetParam().played);
    MainWindow().Form_Unload();
    EXPECT_TRUE(Settings().starts_with("[Setting]\r\nBGMVolume=" + played + "\r\nSEVolume=" + played + "\r\n"))
        << Settings();
}

INSTANTIATE_TEST_SUITE_P(Volumes, FrmMainVolumeTest,
                         ::testing::Values(VolumeInFile{"-5", 0}, VolumeInFile{"101", 100}, VolumeInFile{"1000", 100},
                                           VolumeInFile{"-2147483648", 0}, VolumeInFile{"73", 73}));

// A hand-edited or damaged position: a Left of 1e30 twips is no place on any screen.
TEST_F(FrmMainTest, APositionNoScreenCanHoldKeepsTheDesignPosition) {
    fs::copy_file(fs::path(RUVO_TEST_DATA_DIR) / "INI-4-left-1e30.ini", folder / "ruvotrial.ini");
    const platform::Point design = window.Position();
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(window.Position(), design);
    MainWindow().Form_Unload();
    EXPECT_EQ(Settings(), "[Setting]\r\nBGMVolume=50\r\nSEVolume=50\r\nLeft=" + std::to_string(design.x * 15) +
                              "\r\nTop=" + std::to_string(design.y * 15) + "\r\n");
    EXPECT_TRUE(messages.messages.empty());
}

// A position kept from a larger display, or edited by hand, that would show only the window's
// last 4 x 8 pixels in a corner of the display it has: the window is out of the player's reach,
// so it opens at its design place, and that place is what is written back.
TEST_F(FrmMainTest, APositionThatLeavesOnlyACornerOfTheWindowInViewKeepsTheDesignPosition) {
    const std::vector<platform::Rect> displays = window.DisplayUsableBounds();
    ASSERT_FALSE(displays.empty());
    const platform::Point corner{displays[0].Right() - 4, displays[0].Bottom() - 8};
    WriteSettings("[Setting]\r\nLeft=" + std::to_string(corner.x * 15) + "\r\nTop=" + std::to_string(corner.y * 15) +
                  "\r\n");
    const platform::Point design = window.Position();
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(window.Position(), design);
    MainWindow().Form_Unload();
    EXPECT_NE(Settings().find("Left=" + std::to_string(design.x * 15) + "\r\nTop=" + std::to_string(design.y * 15)),
              std::string::npos)
        << Settings();
}

// A named pipe where the settings file belongs once held the start-up until something wrote into
// it. It is read as no file at all, as a folder is: the game starts with the defaults, and the
// exit leaves the pipe as it was and says the settings could not be kept.
TEST_F(FrmMainTest, ANamedPipeInTheSettingsFilesPlaceStartsWithTheDefaultsAndIsNeverWrittenOver) {
    const fs::path settings = folder / "ruvotrial.ini";
    ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(globals.cIni->Data("Wait"), "10");
    MainWindow().Form_Unload();
    EXPECT_TRUE(fs::is_fifo(settings));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Error:ファイルを作れません");
}

TEST_F(FrmMainTest, ASettingsFileThatCannotBeWrittenAtExitIsReported) {
    testing::WriteFileBytes(folder / "ruvotrial.ini", "[Setting]\r\nWait=3\r\n");
    ASSERT_TRUE(MainWindow().Form_Load());
    // The file's place is taken by a folder while the game runs.
    fs::remove(folder / "ruvotrial.ini");
    fs::create_directory(folder / "ruvotrial.ini");
    MainWindow().Form_Unload();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "ルヴォ　体験版");
    EXPECT_EQ(messages.messages[0].text, "Error:ファイルを作れません");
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

// Notes, for every message, whether pictures were still being decoded ahead when it showed.
class DecodingWatchingMessageBox final : public platform::SystemMessageBox {
public:
    explicit DecodingWatchingMessageBox(const Globals& globals) : globals_(globals) {}
    void Show(const std::string&, const std::string&, platform::MessageBoxIcon) override {
        decoding_at_each_message.push_back(globals_.title_ahead != nullptr || globals_.pictures_ahead != nullptr);
    }
    std::vector<bool> decoding_at_each_message;

private:
    const Globals& globals_;
};

// SDL shows the message box from a forked process, which must not start beside a decoding thread
// that may hold one of the allocator's locks.
TEST_P(FrmMainFailureTest, TheDecodingAheadEndsBeforeTheFailuresMessageShows) {
    fs::remove(folder / GetParam().removed);
    globals.title_ahead = std::make_unique<PictureFileAhead>(paths.Join(kTitlePicture));
    globals.pictures_ahead = std::make_unique<ArchivePicturesAhead>(paths.Join(kImageArchive));
    DecodingWatchingMessageBox box(globals);
    frmMain main_window(window, pump, globals, fonts, box, paths, "0.1.1", salt_random);
    EXPECT_FALSE(main_window.Form_Load());
    EXPECT_EQ(box.decoding_at_each_message, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    Archives, FrmMainFailureTest,
    ::testing::Values(
        StartupFailure{"Data/ruvogamedatatrial.yrt", kGameDataFailure, platform::MessageBoxIcon::Warning},
        StartupFailure{"Data/ruvoimagetrial.yrt", kArchiveFailure, platform::MessageBoxIcon::None},
        StartupFailure{"Data/ruvosoundtrial.yrt", kArchiveFailure, platform::MessageBoxIcon::None}),
    [](const auto& info) {
        // "Data/ruvogamedatatrial.yrt" names its case "ruvogamedatatrial".
        const std::string file = info.param.removed;
        return file.substr(5, file.size() - 9);
    });

TEST_F(FrmMainTest, AShortenedImageArchiveFailsLikeAMissingOne) {
    fs::resize_file(folder / "Data/ruvoimagetrial.yrt", 1000);
    EXPECT_FALSE(MainWindow().Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kArchiveFailure);
}

using Records = std::vector<std::string>;

// The tables of a game-data archive, record by record, as the packer takes them.
std::vector<Records> UnpackGameData(const fs::path& archive) {
    const std::string text =
        platform::Utf8FromUtf16Le(DecodeBytes(tools::ReadWholeFile(archive.string()), GameDataKey()));
    std::vector<Records> tables;
    for (const std::string_view table : SplitText(text, ';')) {
        Records& records = tables.emplace_back();
        for (const TableLine& line : TableLines(table)) records.push_back(line.text);
    }
    return tables;
}

// A land type added to the game's own data: the archive still decodes, the kingdom refuses the record.
struct AddedLandType {
    const char* name;
    std::string (*record)(const Records& land_types);
};

class FrmMainDamagedGameDataTest : public FrmMainTest, public ::testing::WithParamInterface<AddedLandType> {};

TEST_P(FrmMainDamagedGameDataTest, FailsLikeAMissingArchive) {
    const fs::path archive = folder / "Data/ruvogamedatatrial.yrt";
    std::vector<Records> tables = UnpackGameData(archive);
    Records& land_types = tables.at(clsLand::kTable);
    land_types.push_back(GetParam().record(land_types));
    tools::WriteWholeFile(archive.string(), tools::PackGameData(tables));

    EXPECT_FALSE(MainWindow().Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kGameDataFailure);
    EXPECT_EQ(messages.messages[0].icon, platform::MessageBoxIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    LandTypes, FrmMainDamagedGameDataTest,
    ::testing::Values(AddedLandType{"Malformed", [](const Records&) { return std::string("x,y"); }},
                      AddedLandType{"RepeatedKey", [](const Records& land_types) { return land_types.front(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound library that runs out of memory on the first sound it is handed.
class OutOfMemorySoundBackend final : public platform::SoundBackend {
public:
    void ReadOggBytes(int32_t, platform::SoundBytes, std::span<const uint8_t>) override { throw std::bad_alloc(); }
    void ReadBytes(int32_t, platform::SoundBytes) override { throw std::bad_alloc(); }
    void Loop(int32_t) override {}
    void PlayEx(int32_t, int32_t) override {}
    void Stop(int32_t) override {}
    void SetVolume(int32_t, int32_t) override {}
    int32_t NumPlaying(int32_t) override { return 0; }
};

TEST_F(FrmMainTest, AnUnforeseenErrorFailsItsPhaseLikeAMissingArchiveAndTheSettingsAreStillWritten) {
    static OutOfMemorySoundBackend out_of_memory;  // outlives the fixture's sound manager
    globals.cMngSound = std::make_unique<clsMngSound>(out_of_memory);
    EXPECT_FALSE(MainWindow().Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kArchiveFailure);
    EXPECT_EQ(messages.messages[0].icon, platform::MessageBoxIcon::None);
    MainWindow().Form_Unload();
    EXPECT_TRUE(Settings().starts_with("[Setting]\r\n"));
}

TEST_F(FrmMainTest, AFontThatDoesNotOpenFailsLikeTheGameDataAndLeavesTheUnreadSettingsAlone) {
    const std::string settings = "[Setting]\r\nBGMVolume=80\r\nWait=3\r\n";
    testing::WriteFileBytes(folder / "ruvotrial.ini", settings);
    platform::FontLibrary missing_font{platform::FaceTable::Standard((folder / "missing.ttf").string())};
    frmMain main_window(window, pump, globals, missing_font, messages, paths, "0.1.1", salt_random);
    EXPECT_FALSE(main_window.Form_Load());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, kGameDataFailure);
    EXPECT_EQ(messages.messages[0].icon, platform::MessageBoxIcon::Warning);
    // The title is drawn before the settings are read: nothing read, nothing written over.
    main_window.Form_Unload();
    EXPECT_EQ(Settings(), settings);
}

TEST_F(FrmMainTest, AMissingTitlePictureLeavesABlackTitle) {
    fs::remove(folder / "Data/title.yrt");
    ASSERT_TRUE(MainWindow().Form_Load());
    EXPECT_EQ(window.Framebuffer().Get(400, 100), platform::kBlackPixel);
}

}  // namespace
}  // namespace ruvo
