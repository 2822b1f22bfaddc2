#pragma once
// The main screen on its own, headless: the window's node tree on a virtual clock with scripted
// input, the game's pictures from the built image archive, a new game of the small data set of
// the game tests run by the headless game, the message dialogs, and list windows that write
// their calls into a journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_services.h"
#include "dialogs/message_dialogs.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "platform/message_box.h"
#include "recording_list_windows.h"
#include "screens/area_scene.h"
#include "screens/main_scene.h"
#include "support/game_fixture.h"
#include "support/scripted_window.h"

namespace ruvo::screens_test {

// The pictures of the built program as the start-up leaves them (the darkened terrain made),
// read once for every test.
inline const clsMngImage& GamePictures() {
    static clsMngImage store;
    static const bool loaded = [] {
        platform::RecordingMessageBox messages;
        clsFile file(RUVO_GAME_DIR, messages);
        testing::RecordingSoundBackend backend;
        clsMngSound sounds(backend);
        clsLoadData loader(file, store, sounds, RUVO_GAME_DIR);
        if (!loader.LoadImage()) return false;
        BuildTerrainMask(store);
        return true;
    }();
    if (!loaded) ADD_FAILURE() << "no image archive in " << RUVO_GAME_DIR;
    return store;
}

// A point well inside the area in the key-colour mask: its neighbours belong to the area too.
inline platform::Point MinimapPointOf(std::string_view name) {
    uint32_t color = 0;
    for (const MinimapArea& area : kMinimapAreas) {
        if (area.name == name) color = area.color;
    }
    const platform::Surface& mask = GamePictures().GetImageHDC("ミニマップMask");
    const platform::Pixel key = platform::PixelFromColor(color);
    for (int y = 1; y + 1 < mask.Height(); ++y) {
        for (int x = 1; x + 2 < mask.Width(); ++x) {
            bool inside = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 2; ++dx) inside = inside && mask.Get(x + dx, y + dy) == key;
            }
            if (inside) return {x, y};
        }
    }
    ADD_FAILURE() << name << " is not in the mask";
    return {};
}

// Whether two pictures agree inside the rectangle.
inline bool SameIn(const platform::Surface& a, const platform::Surface& b, const platform::Rect& rect) {
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (int x = rect.x; x < rect.Right(); ++x) {
            if (a.Get(x, y) != b.Get(x, y)) return false;
        }
    }
    return true;
}

class MainScreenTest : public ::testing::Test, public test::ScriptedWindow {
protected:
    MainScreenTest() {
        main.SetLoad();
    }

    // What the screen shows: picMain with its controls, as the window composes it.
    platform::Surface Composed() {
        platform::Surface framebuffer(800, 600);
        tree.Compose(framebuffer);
        return framebuffer;
    }

    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    controls::clsGGVer2Headers headers;
    clsMSG dialogs{tree.Root(), DialogServices{services, GamePictures(), sound, headers}};
    std::vector<std::string> journal;
    RecordingListWindows lists{journal};
    MainSceneParts parts = PlaceMainSceneParts(tree.Root(), services);
    clsMain main{parts, MainScreenServices{game->Session(), dialogs, sound, clock, pump, &lists}, GamePictures(), fonts};
};

}  // namespace ruvo::screens_test
