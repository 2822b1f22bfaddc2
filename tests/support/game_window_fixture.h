#pragma once
// A new game of the small data set of the game tests, run by the headless game, with a window
// over it: the node tree on a virtual clock, scripted input and checks of the test's own that run
// inside whatever wait is running (a dialog's, a log view's), the fonts and services the controls
// draw with, and a sound manager that records what it plays (each test registers the sounds it
// counts). A wait still running 5 s of the clock after the script has ended fails the test
// instead of hanging it, and every scripted input and check must have been reached by a wait.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "controls/control_services.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "foundation/subclassing.h"
#include "platform/clock.h"
#include "platform/font_library.h"
#include "platform/node.h"
#include "support/game_fixture.h"
#include "support/probing_pump.h"
#include "support/scripted_pump.h"

namespace ruvo::test {

class GameWindowFixture : public ::testing::Test {
protected:
    GameWindowFixture() { pump.FailWhenIdleFor(kIdleLimit); }

    void TearDown() override {
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(pump.Pending(), 0u);
    }

    static constexpr uint32_t kIdleLimit = 5000;

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    ScriptedPump script{tree, clock};
    ProbingPump pump{script, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices controls{fonts, tree.Timers(), pump, subclassing};
    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    GameSession& session = game->Session();
};

}  // namespace ruvo::test
