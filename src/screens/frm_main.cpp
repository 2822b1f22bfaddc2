#include "screens/frm_main.h"

#include <chrono>
#include <algorithm>
#include <exception>
#include <optional>

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/load_data.h"
#include "foundation/palette.h"
#include "foundation/picture_bytes.h"
#include "game/game_settings.h"
#include "screens/window_position.h"

namespace ruvo {
namespace {

constexpr std::string_view kTitlePictureFile = "Data/title.yrt";
constexpr std::string_view kFaceName = "MS UI Gothic";

constexpr platform::Rect kProcessLabelRect{580, 550, 200, 20};
constexpr platform::Rect kProgressBarRect{580, 570, 200, 20};

// Palette numbers of the start-up's label and bar.
constexpr int32_t kGold = 1;
constexpr int32_t kWhite = 3;
constexpr int32_t kAqua = 9;

uint32_t Palette(int32_t number) { return static_cast<uint32_t>(clsColor().ColorAsLong(number)); }

}  // namespace

frmMain::frmMain(platform::GameWindow& window, Globals& globals, platform::FontLibrary& fonts,
                 platform::SystemMessageBox& message_box, const platform::ProgramPaths& paths, std::string version)
    : window_(window),
      globals_(globals),
      fonts_(fonts),
      message_box_(message_box),
      paths_(paths),
      version_(std::move(version)),
      picTitle(window.Tree().Root().AddChild("picTitle", {0, 0, 800, 600})),
      lblProcess(picTitle.AddChild("lblProcess", kProcessLabelRect)),
      GGraph(picTitle.AddChild("GGraph", kProgressBarRect)) {
    GGraph.Visible(false);
}

bool frmMain::Form_Load() {
    try {
        if (RunStartup()) return true;
    } catch (const std::exception&) {
        // A damaged record or archive, or the unforeseen (memory running out, a font that does not
        // open): the start-up fails as a missing file of its phase does, and the caller still
        // unloads the window. A close request (AppQuit) is no error and goes on to the caller.
    }
    FailStartup();
    return false;
}

bool frmMain::RunStartup() {
    // The weekly random value's store is keyed with the constant title, never with a caption
    // that may not be set yet.
    globals_.cWeeklyRandom->ClassInit(100, kTitle);

    DrawTitleScreen();
    window_.Show();
    window_.Present();

    // The file service reports its chunked reads of the archives to the progress bar.
    globals_.cFile->StartProcess = [this](int16_t Maxprocess) {
        progress_max_ = Maxprocess;
        ShowPhase(strProcessCaption);
        window_.Pump();
    };
    globals_.cFile->IOProcess = [this](int32_t NowProcess, int32_t) {
        progress_value_ = NowProcess;
        DrawProgress();
        window_.Pump();
    };

    clsLoadData cLoadData(*globals_.cFile, *globals_.cMngImage, *globals_.cMngSound, paths_.Folder());
    LoadSettings();

    ShowPhase("ゲームデータ読み込み中");
    window_.Pump();
    game_data_loaded_ = globals_.managers->LoadGameData(paths_.Folder(), *globals_.cFile);
    if (!game_data_loaded_) return false;

    GGraph.Visible(true);
    strProcessCaption = "画像データ読み込み";
    if (!cLoadData.LoadImage()) return false;
    BuildTerrainMask();
    strProcessCaption = "音楽データ読み込み";
    blLoaded = cLoadData.LoadSound();
    if (!blLoaded) return false;

    ShowPhase("コントロールを配置中");
    progress_value_ = 0;
    progress_max_ = 6;
    DrawProgress();
    window_.Pump();

    GGraph.Visible(false);
    lblProcess.Visible(false);
    window_.Pump();

    const auto elapsed = std::chrono::steady_clock::now() - globals_.dtStartTime;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    window_.Caption(window_.Caption() + " 起動にかかった時間" + std::to_string(seconds) + "秒");
    window_.Present();
    return true;
}

void frmMain::Form_Unload() {
    // Settings never read (the start-up failed before them) are not written over the file.
    if (settings_read_) SaveSettings();
    globals_.cMngSound->BGMStop();
}

void frmMain::SaveSettings() {
    CIniFile& ini = *globals_.cIni;
    ini.NowSection(kSettingsSection);
    ini.Data("BGMVolume", std::to_string(globals_.cMngSound->BGMVolume()));
    ini.Data("SEVolume", std::to_string(globals_.cMngSound->SEVolume()));
    const platform::Point position = window_.Position();
    ini.Data("Left", std::to_string(TwipsFromPixels(position.x)));
    ini.Data("Top", std::to_string(TwipsFromPixels(position.y)));
    // The player is told, or the settings would silently stop being kept.
    if (!ini.Save("")) globals_.cFile->ShowCannotCreate();
}

void frmMain::DrawTitleScreen() {
    window_.Caption(std::string(kTitle) + version_);
    picTitle.BringToFront();

    // A missing or unreadable title picture leaves a black title; the game goes on.
    platform::Surface& title = picTitle.Picture();
    title.Fill(platform::kBlackPixel);
    const std::string title_file = paths_.Join(kTitlePictureFile).string();
    if (globals_.cFile->IsFile(title_file)) {
        std::vector<uint8_t> bytes = globals_.cFile->FileReadBinary(title_file);
        try {
            if (bytes.size() >= 8) {
                const auto picture = LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
                if (picture) {
                    platform::StretchBlt(title, 0, 0, title.Width(), title.Height(), *picture, 0, 0,
                                         picture->Width(), picture->Height());
                }
            }
        } catch (const GameError&) {
        }
    }
    picTitle.Refresh();
    ShowPhase("");
}

void frmMain::LoadSettings() {
    CIniFile& ini = *globals_.cIni;
    clsMngSound& sound = *globals_.cMngSound;
    GameSettings settings(ini);
    const bool exists = ini.Load(paths_.Join(kSettingsFile));
    settings_read_ = true;
    // Without a file the defaults go into memory; with one, values that do not read, or that no
    // screen can hold, keep the design position and the default volumes.
    if (exists) {
        const std::optional<float> left = settings.Single("Left");
        const std::optional<float> top = settings.Single("Top");
        if (left && top) {
            if (const auto position = WindowPositionFromTwips(*left, *top)) window_.Position(*position);
        }
    } else {
        settings.WriteDefaults();
    }
    sound.BGMVolume(settings.Whole("BGMVolume"));
    sound.SEVolume(settings.Whole("SEVolume"));
}

void frmMain::BuildTerrainMask() {
    clsMngImage& images = *globals_.cMngImage;
    const int32_t width = images.GetImageWidth("地形一覧");
    const int32_t height = images.GetImageHeight("地形一覧");
    auto darkened = CreateMemoryDC(static_cast<int16_t>(width), static_cast<int16_t>(height));
    platform::BitBlt(*darkened, 0, 0, width, height, images.GetImageHDC("地形一覧"), 0, 0);
    TintDC(*darkened, 0x000000, 50);
    images.AddImage("地形一覧mask", std::move(darkened), width, height);
}

void frmMain::ShowPhase(const std::string& caption) {
    // The label shows its text over the title picture, read back from the title where it sits.
    platform::Surface& label = lblProcess.Picture();
    const platform::Rect at = lblProcess.Bounds();
    platform::BitBlt(label, 0, 0, at.w, at.h, picTitle.Picture(), at.x, at.y);
    DrawFontText(fonts_, label, caption, 0, 0, static_cast<int16_t>(at.w), static_cast<int16_t>(at.h),
                 kFormatSingleLine | kFormatVCenter, 12, Palette(kWhite), false, false, nullptr, kFaceName);
    lblProcess.Refresh();
    drawn_percent_ = -1;
    DrawProgress();
}

void frmMain::DrawProgress() {
    const int32_t percent = progress_max_ > 0 ? std::clamp(progress_value_ * 100 / progress_max_, 0, 100) : 0;
    // The archives arrive in hundreds of chunks: draw (and so present) only what the player can see change.
    if (percent == drawn_percent_) return;
    drawn_percent_ = percent;
    // The bar: the title darkened behind it, the done part lit in aqua, a gold frame and the
    // percentage in gold.
    platform::Surface& bar = GGraph.Picture();
    const platform::Rect at = GGraph.Bounds();
    platform::BitBlt(bar, 0, 0, at.w, at.h, picTitle.Picture(), at.x, at.y);
    TintDC(bar, 0x000000, 50);
    const int done = at.w * percent / 100;
    if (done > 0) {
        auto lit = CreateMemoryDC(static_cast<int16_t>(done), static_cast<int16_t>(at.h));
        platform::BitBlt(*lit, 0, 0, done, at.h, bar, 0, 0);
        TintDC(*lit, Palette(kAqua), 50);
        platform::BitBlt(bar, 0, 0, done, at.h, *lit, 0, 0);
    }
    DrawBorder(bar, Palette(kGold), 1);
    DrawFontText(fonts_, bar, std::to_string(percent) + "%", 0, 0, static_cast<int16_t>(at.w),
                 static_cast<int16_t>(at.h), kFormatCenter | kFormatSingleLine | kFormatVCenter, 14,
                 Palette(kGold), false, false, nullptr, kFaceName);
    GGraph.Refresh();
}

void frmMain::FailStartup() {
    // Until the game data has loaded every failure is the game data's; after that, the archives'.
    if (!game_data_loaded_) {
        message_box_.Show(std::string(kTitle),
                          "ゲームデータの復号化に失敗したか、ファイルが存在しません\r\nゲームを終了します",
                          platform::MessageBoxIcon::Warning);
    } else {
        message_box_.Show(std::string(kTitle), "ファイルが存在しないため、ゲームを終了します",
                          platform::MessageBoxIcon::None);
    }
}

}  // namespace ruvo
