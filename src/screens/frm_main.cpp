#include "screens/frm_main.h"

#include <chrono>
#include <algorithm>
#include <exception>
#include <optional>

#include "foundation/archive_layout.h"
#include "foundation/control_backdrop.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/load_data.h"
#include "foundation/palette.h"
#include "foundation/picture_bytes.h"
#include "dialogs/list_columns.h"
#include "game/game_settings.h"
#include "screens/scene_modes.h"
#include "screens/window_position.h"

namespace ruvo {
namespace {

constexpr std::string_view kFaceName = "MS UI Gothic";

constexpr platform::Rect kProcessLabelRect{580, 550, 200, 20};
constexpr platform::Rect kProgressBarRect{580, 570, 200, 20};
constexpr platform::Rect kStartButtonRect{330, 400, 140, 25};
constexpr platform::Rect kContinueButtonRect{330, 450, 140, 25};
constexpr platform::Rect kTurnReportRect{50, 100, 600, 450};

uint32_t Palette(int32_t number) { return static_cast<uint32_t>(clsColor().ColorAsLong(number)); }

}  // namespace

frmMain::frmMain(platform::GameWindow& window, platform::EventPump& pump, Globals& globals,
                 platform::FontLibrary& fonts, platform::SystemMessageBox& message_box,
                 const platform::ProgramPaths& paths, std::string version, RandomSource& salt_random)
    : window_(window),
      pump_(pump),
      globals_(globals),
      fonts_(fonts),
      message_box_(message_box),
      paths_(paths),
      version_(std::move(version)),
      services_{fonts, window.Tree().Timers(), pump, *globals.subclassing},
      slots_(*globals.cFile, paths, *globals.managers, salt_random),
      picTurn_(window.Tree().Root().AddChild("picTurn", {0, 0, 800, 600})),
      picTitle_(window.Tree().Root().AddChild("picTitle", {0, 0, 800, 600})),
      lblProcess_(picTitle_.AddChild("lblProcess", kProcessLabelRect)),
      progress_frames_(window.GetClock(), window.FrameMilliseconds()) {
    GGraph_ = &controls::PlaceControl<controls::GraphicalGraph>(picTitle_, services_, "GGraph", kProgressBarRect);
    GGraph_->InitProperties();
    GGraph_->FontColor(palette::kGold);
    GGraph_->FontSize(14);
    GGraph_->TextAlign(2);
    GGraph_->FrameColor(palette::kGold);
    GGraph_->FrameSize(1);
    GGraph_->TransColor(palette::kBlack);
    GGraph_->TransTR(50);
    GGraph_->ProgressTR(50);
    GGraph_->EnableMouseOver(false);
    GGraph_->HIDE();

    GLStart_ = &controls::PlaceControl<controls::ctrGraphicalLabelLite>(picTitle_, services_, "GLStart", kStartButtonRect);
    GLContinue_ =
        &controls::PlaceControl<controls::ctrGraphicalLabelLite>(picTitle_, services_, "GLContinue", kContinueButtonRect);
    PlaceTitleButton(*GLStart_);
    PlaceTitleButton(*GLContinue_);
    GLStart_->OnClick = [this] { GLStart_Click(); };
    GLContinue_->OnClick = [this] { GLContinue_Click(); };

    GMSGTurn_ = &controls::PlaceControl<controls::ctrGraphicalMSG>(picTurn_, services_, "GMSGTurn", kTurnReportRect);
    GMSGTurn_->InitProperties();
    GMSGTurn_->VerticalAlignment(3);
    GMSGTurn_->FontSize(12);
    GMSGTurn_->FontColor(palette::kWhite);
    // The turn screen takes no input until a week shows it.
    picTurn_.Enabled(false);

    window_.OnQueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
}

frmMain::~frmMain() {
    window_.OnQueryUnload = nullptr;
    if (battle_displays_) globals_.managers->Battle().UnwireDisplay();
}

void frmMain::PlaceTitleButton(controls::ctrGraphicalLabelLite& button) {
    button.InitProperties();
    button.SemiTrans(palette::kBlue);
    button.SemiTransAP(50);
    button.MouseMoveSemiTransColor(palette::kGreen);
    button.MouseMoveSemiTransAP(50);
    button.SelectTransColor(palette::kOrange);
    button.SelectSemiTransAP(50);
    button.FontColor(palette::kWhite);
    button.FontSize(16);
    button.TextAlignment(2);
    button.FrameColor(palette::kGold);
    button.FrameWidth(1);
    button.SoundEffect(true);
    button.SelectEnable(false);
    button.OnSound = [this](ControlSoundKind kind) { globals_.cMngSound->GControlPlay(static_cast<int32_t>(kind)); };
    button.HIDE();
}

bool frmMain::Form_Load() {
    try {
        if (RunStartup()) return true;
    } catch (const std::exception&) {
        // A damaged record or archive, or the unforeseen (memory running out, a font that does not
        // open): the start-up fails as a missing file of its phase does, and the caller still
        // unloads the window. A close request (AppQuit) is no error and goes on to the caller.
    }
    EndDecodingAhead(globals_);
    FailStartup();
    return false;
}

bool frmMain::RunStartup() {
    // The weekly random value's store is keyed with the constant title, never with a caption
    // that may not be set yet.
    globals_.cWeeklyRandom->ClassInit(100, kTitle);

    DrawTitleScreen();
    window_.Show();

    // The file service reports its chunked reads of the archives to the progress bar. A chunk
    // moves the bar only when it draws it longer, and the window shows it at most once per
    // display frame: an archive has hundreds of chunks, and showing the window for each one
    // cost more than reading them. The last chunk always shows.
    globals_.cFile->StartProcess = [this](int16_t Maxprocess) {
        GGraph_->Max(Maxprocess);
        ShowPhase(strProcessCaption);
        pump_.Pump();
    };
    globals_.cFile->IOProcess = [this](int32_t NowProcess, int32_t Maxprocess) {
        const auto value = static_cast<int16_t>(NowProcess);
        const bool last = NowProcess >= Maxprocess;
        if (value == GGraph_->Value()) return;
        if (!last && (GGraph_->LengthAt(value) == GGraph_->LengthAt(GGraph_->Value()) || !progress_frames_.Due())) return;
        GGraph_->Value(value);
        pump_.Pump();
    };

    auto cLoadData = std::make_unique<clsLoadData>(*globals_.cFile, *globals_.cMngImage, *globals_.cMngSound,
                                                   paths_.Folder(), globals_.pictures_ahead.get());
    LoadSettings();

    ShowPhase("ゲームデータ読み込み中");
    pump_.Pump();
    game_data_loaded_ = globals_.managers->LoadGameData(paths_.Folder(), *globals_.cFile);
    if (!game_data_loaded_) return false;

    GGraph_->SHOW();
    strProcessCaption = "画像データ読み込み";
    if (!cLoadData->LoadImage()) return false;
    BuildTerrainMask(*globals_.cMngImage);
    strProcessCaption = "音楽データ読み込み";
    blLoaded = cLoadData->LoadSound();
    if (!blLoaded) return false;

    ShowPhase("コントロールを配置中");
    GGraph_->Value(0);
    GGraph_->Max(6);
    pump_.Pump();

    WireMessageDialogs();
    BuildListColumns(*globals_.cGGVer2Headers, *globals_.cMngImage);

    // The scenes, the bar stepping after each: start 1, main 2, technology 3, area 4, turn 5,
    // system 6.
    BuildStartScene();
    StepProgress(1);
    BuildMainScene();
    StepProgress(2);
    BuildTechScene();
    StepProgress(3);
    BuildAreaScene();
    StepProgress(4);
    BuildTurnScene();
    StepProgress(5);
    BuildSystemScene();
    StepProgress(6);

    GGraph_->HIDE();
    lblProcess_.Visible(false);
    // The scenes' boxes were made over the title; it comes back in front of them.
    picTitle_.BringToFront();
    GLStart_->SHOW();
    GLContinue_->SHOW();
    GLContinue_->Enable(true);
    pump_.Pump();
    cLoadData.reset();
    globals_.pictures_ahead.reset();

    const auto elapsed = std::chrono::steady_clock::now() - globals_.dtStartTime;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    window_.Caption(window_.Caption() + " 起動にかかった時間" + std::to_string(seconds) + "秒");
    window_.Present();
    return true;
}

void frmMain::StepProgress(int16_t value) {
    // The player sees each step: the window's events run after it.
    GGraph_->Value(value);
    pump_.Pump();
}

void frmMain::WireMessageDialogs() {
    const DialogServices dialogs{services_, *globals_.cMngImage, *globals_.cMngSound, *globals_.cGGVer2Headers};
    cMSG_ = std::make_unique<clsMSG>(window_.Tree().Root(), dialogs);
    if (list_windows_ == nullptr) {
        own_list_windows_ = std::make_unique<ListWindows>(
            ListContext{window_.Tree().Root(), dialogs, *globals_.managers, *globals_.cIni});
        list_windows_ = own_list_windows_.get();
    }
}

void frmMain::BuildStartScene() {
    cStart_ = std::make_unique<clsStart>(PlaceStartScene(window_.Tree().Root(), services_), *cMSG_,
                                         StartServices{*globals_.managers, *globals_.cMngImage, fonts_,
                                                       *globals_.cGGVer2Headers});
    cStart_->OnGameStart = [this] { cStart_GameStart(); };
    cStart_->OnGotoTitle = [this] { ShowTitle(); };
    cStart_->SetLoad();
}

void frmMain::BuildMainScene() {
    const MainSceneParts parts = PlaceMainSceneParts(window_.Tree().Root(), services_);
    picMain_ = &parts.picMain;
    GMSGLOG_ = &parts.GMSGLOG;
    GMSGLOG_->OnClick = [this] { CloseLog(); };
    const MainScreenServices services{*globals_.managers, *cMSG_, *globals_.cMngSound, window_.GetClock(), pump_,
                                      list_windows_};
    cMain_ = std::make_unique<clsMain>(parts, services, *globals_.cMngImage, fonts_);
    cMain_->OnTurn = [this] { cMain_Turn(); };
    cMain_->OnShowTech = [this] { cTech_->SHOW(); };
    cMain_->OnGotoArea = [this](const std::string& AreaName) { cArea_->Move(AreaName); };
    cMain_->OnShowLOG = [this](const std::string& strLOG) { cMain_ShowLOG(strLOG); };
    cMain_->OnShowSystem = [this](const std::string& Target) { cSystem_->SHOW(Target); };
    cMain_->SetLoad();
}

void frmMain::BuildTechScene() {
    cTech_ = std::make_unique<clsTech>(
        PlaceTechScene(window_.Tree().Root(), services_),
        TechSceneServices{globals_.managers->Items(), *globals_.cMngImage, *globals_.cMngSound, fonts_});
    cTech_->OnReturnMain = [this] { cTech_ReturnMain(); };
    cTech_->SetLoad();
}

void frmMain::BuildAreaScene() {
    cArea_ = std::make_unique<clsMngArea>(PlaceAreaScene(window_.Tree().Root(), services_),
                                          AreaSceneServices{*globals_.managers, *globals_.cMngImage,
                                                            *globals_.cMngSound, fonts_, *cMSG_, list_windows_});
    cArea_->OnGotoHome = [this] { cMain_->SHOW("area"); };
    cArea_->SetLoad();
}

void frmMain::BuildSystemScene() {
    cSystem_ = ruvo::BuildSystemScene(
        window_.Tree().Root(), services_,
        SystemSceneServices{*globals_.cMngImage, *globals_.cGGVer2Headers, fonts_, *cMSG_, slots_});
    cSystem_->OnGameStart = [this] { cSystem_GameStart(); };
    cSystem_->OnGotoTitle = [this] { cSystem_GotoTitle(); };
    cSystem_->OnReturnGame = [this] { cMain_->SHOW(""); };
    cSystem_->OnGameEnd = [this] { cSystem_GameEnd(); };
}

void frmMain::BuildTurnScene() {
    turn_scene_ = std::make_unique<TurnScene>(picTurn_, *GMSGTurn_, *cMSG_, *globals_.cMngImage);
    cTurn_ = std::make_unique<clsTurn>(globals_.managers->Kingdom(), globals_.managers->People(),
                                       globals_.managers->Items(), globals_.managers->Battle(),
                                       *globals_.cWeeklyRandom, globals_.managers->Settings(), *globals_.cMngSound,
                                       window_.GetClock(), pump_, *turn_scene_, *turn_scene_);
    turn_scene_->LoadObject();
    cTurn_->SetEvents({[this] { cTurn_AutoSave(); }, [this] { cTurn_ReturnMain(); }, [this] { cTurn_ReturnTitle(); }});
    // The managers ask the turn for their fights and tell the window what opened on the maps.
    globals_.managers->Wire(*cTurn_, *this);
    // Shown fights open their display over the turn screen.
    battle_displays_ = std::make_unique<BattleDisplayWindows>(
        window_.Tree().Root(),
        DialogServices{services_, *globals_.cMngImage, *globals_.cMngSound, *globals_.cGGVer2Headers},
        globals_.managers->Battle());
    globals_.managers->Battle().WireDisplay(*battle_displays_, window_.GetClock(), pump_, *globals_.cMngSound);
}

void frmMain::Form_QueryUnload(bool& Cancel) const {
    // Only a running turn can refuse; the setting is read at every request, so a changed or
    // unreadable value takes effect at once (an unreadable one reads as its default, on).
    Cancel = blLoaded && cTurn_ && cTurn_->PropLoop() && globals_.managers->Settings().Switch("QueryUnload");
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
    picTitle_.BringToFront();

    // A missing or unreadable title picture leaves a black title; the game goes on.
    platform::Surface& title = picTitle_.Picture();
    title.Fill(platform::kBlackPixel);
    const std::string title_file = paths_.Join(kTitlePicture).string();
    if (globals_.cFile->IsFile(title_file)) {
        std::vector<uint8_t> bytes = globals_.cFile->FileReadBinary(title_file);
        // The picture decoded ahead, when it was decoded from these very bytes.
        std::optional<std::unique_ptr<platform::Surface>> ahead;
        if (globals_.title_ahead != nullptr) ahead = globals_.title_ahead->Take(bytes);
        globals_.title_ahead.reset();
        try {
            if (bytes.size() >= 8) {
                const auto picture = ahead ? std::move(*ahead)
                                           : LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
                if (picture) {
                    platform::StretchBlt(title, 0, 0, title.Width(), title.Height(), *picture, 0, 0,
                                         picture->Width(), picture->Height());
                }
            }
        } catch (const GameError&) {
        }
    }
    picTitle_.Refresh();
    ShowPhase("");

    GGraph_->DrawPercent(true);
    GGraph_->DrawValue(true);
    GGraph_->ProgressColor(palette::kAqua);
    GGraph_->SetImage(title, static_cast<int16_t>(kProgressBarRect.x), static_cast<int16_t>(kProgressBarRect.y));
    GGraph_->Max(100);
    // A value set and taken back makes the bar draw itself, empty.
    GGraph_->Value(1);
    GGraph_->Value(0);

    GLStart_->Text("始めから");
    GLStart_->BackImageCopy(title, static_cast<int16_t>(kStartButtonRect.x), static_cast<int16_t>(kStartButtonRect.y));
    GLContinue_->Text("続きから");
    GLContinue_->BackImageCopy(title, static_cast<int16_t>(kContinueButtonRect.x),
                               static_cast<int16_t>(kContinueButtonRect.y));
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
            // A position off every display (a display since removed, an edited file) would lose
            // the window for good, as it is written back at exit.
            const auto position = WindowPositionFromTwips(*left, *top);
            if (position && ReachableOnSomeDisplay(*position, window_.DisplayUsableBounds())) {
                window_.Position(*position);
            }
        }
    } else {
        settings.WriteDefaults();
    }
    // Held to the settings dialog's range: the exit writes the held volumes back.
    sound.BGMVolume(settings.WholeInRange("BGMVolume"));
    sound.SEVolume(settings.WholeInRange("SEVolume"));
}

void frmMain::ShowPhase(const std::string& caption) {
    // The label shows its text over the title picture, read back from the title where it sits.
    platform::Surface& label = lblProcess_.Picture();
    const platform::Rect at = lblProcess_.Bounds();
    platform::BitBlt(label, 0, 0, at.w, at.h, picTitle_.Picture(), at.x, at.y);
    DrawFontText(fonts_, label, caption, 0, 0, static_cast<int16_t>(at.w), static_cast<int16_t>(at.h),
                 kFormatSingleLine | kFormatVCenter, 12, Palette(palette::kWhite), false, false, nullptr, kFaceName);
    lblProcess_.Refresh();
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

void frmMain::GLStart_Click() {
    picTitle_.Enabled(false);
    cStart_->SHOW();
    GLStart_->MouseLeave();
}

void frmMain::GLContinue_Click() {
    picTitle_.Enabled(false);
    cSystem_->SHOW(kSystemFromTitle);
    GLContinue_->MouseLeave();
}

void frmMain::cStart_GameStart() {
    globals_.cMngSound->SoundPlay("bgm1");
    cArea_->Init();
    cMain_->Init();
    // The opening text starts both logs of the new game.
    const std::string& opening = cStart_->GetOpening();
    cMain_->SetLOG(opening, opening);
    cMain_->SHOW("all");
}

void frmMain::cSystem_GameStart() {
    // A loaded game starts with empty logs.
    globals_.cMngSound->SoundPlay("bgm1");
    cArea_->Init();
    cMain_->Init();
    cMain_->SHOW("all");
}

void frmMain::cTech_ReturnMain() {
    // The research bar shows the queue as the tree left it.
    cMain_->DrawTech();
    cMain_->SHOW("");
}

void frmMain::cSystem_GotoTitle() {
    globals_.cMngSound->BGMStop();
    ShowTitle();
}

void frmMain::cSystem_GameEnd() {
    globals_.cMngSound->BGMStop();
    // The quit passes the close rule and the unload as any close does.
    window_.RequestClose();
}

void frmMain::ShowTitle() {
    picTitle_.Enabled(true);
    picTitle_.BringToFront();
}

// An opened area is announced to the main screen before the area screen.
void frmMain::DiscoveryArea(std::string_view area_name) {
    cMain_->DiscoveryArea(area_name);
    cArea_->DiscoveryArea(area_name);
}

void frmMain::OpenTile(int16_t area, int16_t row, int16_t col) { cArea_->OpenTile(area, row, col); }

void frmMain::DiscoveryMaterial(int16_t material_id) { cArea_->DiscoveryMaterial(material_id); }

void frmMain::cMain_Turn() {
    // No moving or minimising the window while the week runs; the flag comes back however the
    // week is left, also when a close unwinds it.
    window_.SystemMenuStripped(true);
    try {
        cTurn_->Turn();
    } catch (...) {
        window_.SystemMenuStripped(false);
        throw;
    }
}

void frmMain::cTurn_AutoSave() { cSystem_->GameSave(kAutoSaveSlot); }

void frmMain::cTurn_ReturnMain() {
    window_.SystemMenuStripped(false);
    cMain_->SetLOG(cTurn_->GetLOG(), cTurn_->GetLimitLOG());
    cMain_->SHOW("all");
}

void frmMain::cTurn_ReturnTitle() {
    window_.SystemMenuStripped(false);
    globals_.cMngSound->BGMStop();
    ShowTitle();
}

void frmMain::cMain_ShowLOG(const std::string& strLOG) {
    // The log lies over the main screen darkened, its controls included. The panel sits where
    // it was placed; it lets go of an earlier log's background before that is released.
    const platform::Rect at = GMSGLOG_->Bounds();
    auto background = CreateMemoryDC(static_cast<int16_t>(at.w), static_cast<int16_t>(at.h));
    platform::BitBlt(*background, 0, 0, at.w, at.h, picMain_->Picture(), at.x, at.y);
    BlitOverlappingControls(*picMain_, *background, at.x, at.y, at.w, at.h);
    TintDC(*background, 0x000000, 50);
    GMSGLOG_->BackImageCopy(background.get(), 0, 0);
    hLogDC = std::move(background);
    GMSGLOG_->Text(strLOG);
    GMSGLOG_->SHOW(true);
}

void frmMain::CloseLog() {
    GMSGLOG_->HIDE();
    // The panel keeps no hold on the background once it is hidden and given none.
    GMSGLOG_->BackImageCopy(nullptr, 0, 0);
    hLogDC.reset();
    cMain_->ReturnMain();
}

}  // namespace ruvo
