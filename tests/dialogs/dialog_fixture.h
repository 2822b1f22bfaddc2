#pragma once
// What the dialog tests share: the game's pictures and list columns as the start-up makes them,
// and a scripted window with the services every dialog is made with.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/grid_headers.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/list_columns.h"
#include "foundation/file_service.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "platform/message_box.h"
#include "support/scripted_window.h"

namespace ruvo::dialogs_test {

// The pictures of the built program, read once for every test.
inline const clsMngImage& GamePictures() {
    static const clsMngImage* images = [] {
        auto* loaded = new clsMngImage;
        platform::RecordingMessageBox messages;
        testing::RecordingSoundBackend backend;
        clsMngSound sounds(backend);
        clsFile file(RUVO_GAME_DIR, messages);
        clsLoadData loader(file, *loaded, sounds, RUVO_GAME_DIR);
        if (!loader.LoadImage()) ADD_FAILURE() << "no picture archive in " << RUVO_GAME_DIR;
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

}  // namespace ruvo::dialogs_test
