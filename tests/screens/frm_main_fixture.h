#pragma once
// The main window against a copy of the built program folder, headless on a virtual clock with
// scripted input. The pump the window waits on runs the script and then a hook, so a test can act
// inside any nested wait (answer a dialog, ask to close while a week runs).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "foundation/recording_sound_backend.h"
#include "platform/temp_folder.h"
#include "screens/frm_main.h"
#include "support/scripted_pump.h"

namespace ruvo {

inline constexpr const char* kGameDataFailure =
    "ゲームデータの復号化に失敗したか、ファイルが存在しません\r\nゲームを終了します";
inline constexpr const char* kArchiveFailure = "ファイルが存在しないため、ゲームを終了します";

// The scripted input first, then the test's hook.
class HookedPump final : public platform::EventPump {
public:
    explicit HookedPump(test::ScriptedPump& scripted) : scripted_(scripted) {}
    void Pump() override {
        scripted_.Pump();
        if (OnPump) OnPump();
    }
    std::function<void()> OnPump;

private:
    test::ScriptedPump& scripted_;
};

class FrmMainTest : public ::testing::Test {
protected:
    FrmMainTest() {
        namespace fs = std::filesystem;
        fs::copy(fs::path(RUVO_GAME_DIR) / "Data", folder.path() / "Data", fs::copy_options::recursive);
        globals.dtStartTime = std::chrono::steady_clock::now();
        globals.cFile = std::make_unique<clsFile>(folder.path(), messages);
        globals.cMethod = std::make_unique<clsMethod>();
        globals.cGGVer2Headers = std::make_unique<controls::clsGGVer2Headers>();
        globals.cMngSound = std::make_unique<clsMngSound>(sound);
        globals.cMngImage = std::make_unique<clsMngImage>();
        globals.subclassing = std::make_unique<SubClassRegistry>();
        globals.cIni = std::make_unique<CIniFile>();
        globals.cWeeklyRandom = std::make_unique<clsHiddenData>(store_random);
        globals.managers =
            std::make_unique<GameSession>(game_random, store_random, *globals.cIni, clock, *globals.cWeeklyRandom);
    }
    ~FrmMainTest() override {
        // The window's scenes go before the globals they use, as in the program.
        main_window.reset();
        ReleaseGlobals(globals);
    }

    frmMain& MainWindow() {
        if (!main_window) {
            main_window = std::make_unique<frmMain>(window, pump, globals, fonts, messages, paths, "0.1.1", salt_random);
        }
        return *main_window;
    }
    std::string Settings() const { return testing::ReadFileBytes(folder / "ruvotrial.ini"); }
    void WriteSettings(const std::string& text) { testing::WriteFileBytes(folder / "ruvotrial.ini", text); }

    // The name of the window's frontmost shown box.
    std::string FrontScene() {
        const auto& boxes = window.Tree().Root().Children();
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
            if ((*box)->Visible()) return (*box)->Name();
        }
        return "";
    }
    // A left click in the middle of the named node, delivered at once.
    void ClickNode(std::string_view name) {
        platform::Node* node = window.Tree().Root().Find(name);
        ASSERT_NE(node, nullptr) << name;
        const platform::Point origin = node->WindowOrigin();
        const platform::Point at{origin.x + node->Bounds().w / 2, origin.y + node->Bounds().h / 2};
        window.Tree().MouseMove(at);
        window.Tree().ButtonDown(platform::kLeftButton, at);
        window.Tree().ButtonUp(platform::kLeftButton, at);
    }

    testing::TempFolder folder;
    platform::ProgramPaths paths{folder.path()};
    platform::VirtualClock clock;
    platform::GameWindow window{clock};
    test::ScriptedPump scripted{window.Tree(), clock};
    HookedPump pump{scripted};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    platform::RecordingMessageBox messages;
    testing::RecordingSoundBackend sound;
    SeededRandom game_random{3};
    SeededRandom store_random{7};
    SeededRandom salt_random{11};
    Globals globals;
    std::unique_ptr<frmMain> main_window;
};

}  // namespace ruvo
