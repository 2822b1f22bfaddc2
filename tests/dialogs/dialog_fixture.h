#pragma once
// What the dialog tests share: the game's pictures and list columns as the start-up makes them,
// the window's controls by name, pictures of the window for a look, and the two windows the
// dialogs are tested in: a scripted window with the dialog services alone (DialogWindow), and a
// new game of the small data set of the game tests with the window over it (GameDialogFixture).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_services.h"
#include "controls/grid_headers.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/list_columns.h"
#include "foundation/file_service.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "platform/message_box.h"
#include "platform/node.h"
#include "platform/surface.h"
#include "support/game_fixture.h"
#include "support/game_window_fixture.h"
#include "support/scripted_window.h"

namespace ruvo::dialogs_test {

// Loads the picture archive of the built program into images. A picture already stored stays,
// and the loader makes its mask from it.
inline void LoadGamePictures(clsMngImage& images) {
    platform::RecordingMessageBox messages;
    testing::RecordingSoundBackend backend;
    clsMngSound sounds(backend);
    clsFile file(RUVO_GAME_DIR, messages);
    clsLoadData loader(file, images, sounds, RUVO_GAME_DIR);
    if (!loader.LoadImage()) ADD_FAILURE() << "no picture archive in " << RUVO_GAME_DIR;
}

// The pictures of the built program, read once for every test.
inline const clsMngImage& GamePictures() {
    static const clsMngImage* images = [] {
        auto* loaded = new clsMngImage;
        LoadGamePictures(*loaded);
        return loaded;
    }();
    return *images;
}

// The column registry as the start-up fills it.
inline const controls::clsGGVer2Headers& ListColumns() {
    static const controls::clsGGVer2Headers* headers = [] {
        auto* registry = new controls::clsGGVer2Headers;
        BuildListColumns(*registry, GamePictures());
        return registry;
    }();
    return *headers;
}

// The control of that name in the window; a missing one is a failure of the test's own making.
template <typename ControlType>
ControlType& FindControl(platform::NodeTree& tree, std::string_view name) {
    auto* control = dynamic_cast<ControlType*>(tree.Root().Find(name));
    if (control == nullptr) throw std::logic_error("no control " + std::string(name));
    return *control;
}

// The whole window as the player sees it now.
inline platform::Surface Composed(platform::NodeTree& tree) {
    platform::Surface window(800, 600);
    tree.Compose(window);
    return window;
}

// Writes a picture under build-test/dialog-shots/, for a look.
inline void SaveShot(const platform::Surface& picture, const std::string& file_name) {
    const std::filesystem::path folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "dialog-shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::SavePng(picture, (folder / file_name).string()));
}

// A headless window on the virtual clock with scripted input, and the dialog services over it;
// the effects the dialogs play are registered and their plays recorded.
struct DialogWindow : test::ScriptedWindow {
    static constexpr std::array<const char*, 7> kEffects{"click", "coin", "mousemove", "lvup", "scroll", "sort",
                                                          "damage"};

    DialogWindow() {
        const std::vector<uint8_t> effect(10, 2);
        for (const char* name : kEffects) sound.AddSound(name, effect, 2, 0, 0);
        sound_backend.calls.clear();
    }

    // How often the effect was played since the window was made.
    int Plays(std::string_view name) const {
        int id = 1;
        for (const char* effect : kEffects) {
            if (name == effect) break;
            ++id;
        }
        const std::string call = "PlayEx " + std::to_string(id) + " ";
        return static_cast<int>(std::count_if(sound_backend.calls.begin(), sound_backend.calls.end(),
                                              [&](const std::string& c) { return c.starts_with(call); }));
    }

    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    DialogServices dialog_services{services, GamePictures(), sound, ListColumns()};
};

// The game window of the dialog tests (test::GameWindowFixture) with the dialog services over it.
class GameDialogFixture : public test::GameWindowFixture {
protected:
    explicit GameDialogFixture(const clsMngImage& pictures = GamePictures())
        : services{controls, pictures, sound, ListColumns()} {}

    template <typename ControlType>
    ControlType& Control(std::string_view name) {
        return FindControl<ControlType>(tree, name);
    }
    platform::Surface Composed() { return dialogs_test::Composed(tree); }

    DialogServices services;
};

}  // namespace ruvo::dialogs_test
