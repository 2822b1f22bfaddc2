#pragma once
// The main window's side of the game's start-up and shut-down: the title picture shown at once,
// the settings read, the game data, pictures and sounds loaded behind a phase label and a progress
// bar, the start-up time added to the caption; and at exit the settings written back.

#include <cstdint>
#include <string>

#include "platform/font_library.h"
#include "platform/game_window.h"
#include "platform/message_box.h"
#include "platform/program_paths.h"
#include "screens/globals.h"

namespace ruvo {

class frmMain {
public:
    // The caption's first words; the version digits follow directly.
    static constexpr std::string_view kTitle = "ルヴォ　体験版";

    frmMain(platform::GameWindow& window, Globals& globals, platform::FontLibrary& fonts,
            platform::SystemMessageBox& message_box, const platform::ProgramPaths& paths,
            std::string version);

    // The start-up sequence. False when it failed, whatever the cause: the player has been told,
    // and the caller unloads the window and ends the program.
    bool Form_Load();
    // The shut-down: the volumes and the window position go into the settings, which are
    // written (the player is told when that fails), and the music stops.
    void Form_Unload();

    bool Loaded() const { return blLoaded; }

private:
    bool RunStartup();
    void DrawTitleScreen();
    void LoadSettings();
    void SaveSettings();
    void BuildTerrainMask();
    void ShowPhase(const std::string& caption);
    void DrawProgress();
    void FailStartup();

    platform::GameWindow& window_;
    Globals& globals_;
    platform::FontLibrary& fonts_;
    platform::SystemMessageBox& message_box_;
    const platform::ProgramPaths& paths_;
    std::string version_;

    platform::Node& picTitle;
    platform::Node& lblProcess;
    platform::Node& GGraph;
    bool settings_read_ = false;
    bool game_data_loaded_ = false;
    bool blLoaded = false;
    std::string strProcessCaption;
    int32_t progress_value_ = 0;
    int32_t progress_max_ = 100;
    int32_t drawn_percent_ = -1;
};

}  // namespace ruvo
