#pragma once
// The main screen on its own, headless: the window's node tree on a virtual clock with scripted
// input, the game's pictures from the built image archive, and a new game of the small data set
// of the game tests run by the headless game.

#include <gtest/gtest.h>

#include <memory>

#include "controls/control_services.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "platform/message_box.h"
#include "screens/main_scene.h"
#include "support/game_fixture.h"
#include "support/scripted_pump.h"

namespace ruvo::screens_test {

// The pictures of the built program, read once for every test.
inline const clsMngImage& GamePictures() {
    static clsMngImage store;
    static const bool loaded = [] {
        platform::RecordingMessageBox messages;
        clsFile file(RUVO_GAME_DIR, messages);
        testing::RecordingSoundBackend backend;
        clsMngSound sounds(backend);
        clsLoadData loader(file, store, sounds, RUVO_GAME_DIR);
        return loader.LoadImage();
    }();
    if (!loaded) ADD_FAILURE() << "no image archive in " << RUVO_GAME_DIR;
    return store;
}

class MainScreenTest : public ::testing::Test {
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

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    test::ScriptedPump pump{tree, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices services{fonts, tree.Timers(), pump, subclassing};
    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    MainSceneParts parts = PlaceMainSceneParts(tree.Root(), services);
    clsMain main{parts, game->Session(), GamePictures(), sound, fonts};
};

}  // namespace ruvo::screens_test
