#pragma once
// The list windows headless against a new game of the small data set run by the headless game:
// the window's node tree on a virtual clock with scripted input, the game's pictures and list
// columns, and a sound manager that records what it plays. Checks of the test's own run inside
// the dialog's modal wait at the times given (Probe).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "dialogs/list_dispatcher.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "support/game_fixture.h"
#include "support/scripted_pump.h"

namespace ruvo::dialogs_test {

// The scripted input first, then the checks that are due.
class ProbingPump final : public platform::EventPump {
public:
    ProbingPump(test::ScriptedPump& script, platform::Clock& clock) : script_(script), clock_(clock) {}

    void At(uint32_t milliseconds, std::function<void()> probe) { probes_.emplace(milliseconds, std::move(probe)); }

    void Pump() override {
        script_.Pump();
        while (!probes_.empty() && probes_.begin()->first <= clock_.Milliseconds()) {
            const auto probe = probes_.begin()->second;
            probes_.erase(probes_.begin());
            probe();
        }
    }

    std::size_t Pending() const { return probes_.size(); }

private:
    test::ScriptedPump& script_;
    platform::Clock& clock_;
    std::multimap<uint32_t, std::function<void()>> probes_;
};

class GameDialogTest : public ::testing::Test {
protected:
    GameDialogTest() {
        for (const char* name : kSounds) sound.AddSound(name, std::vector<uint8_t>(4), kEffect, 0, 0);
    }

    // Every scripted input and every check was reached by a modal wait.
    void TearDown() override {
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(pump.Pending(), 0u);
    }

    // The names of the sounds played, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const std::string& call : backend.calls) {
            if (call.rfind("PlayEx ", 0) != 0) continue;
            const int32_t id = std::stoi(call.substr(7));
            for (const char* name : kSounds) {
                if (sound.Item(name).SoundID() == id) names.emplace_back(name);
            }
        }
        return names;
    }

    // Scripted input at a time of the clock, in window pixels. The pointer arrives in two moves:
    // the first reaches the control that holds the mouse (a grid under the pointer lets go), the
    // second the control under the pointer.
    void Move(uint32_t at, platform::Point where) { script.At(at).Move(where).Move(where); }
    void Click(uint32_t at, platform::Point where) { script.At(at).Move(where).Move(where).Click(where); }
    void Probe(uint32_t at, std::function<void()> check) { pump.At(at, std::move(check)); }

    // The sounds the dialogs play, as effects.
    static constexpr std::array<const char*, 5> kSounds = {"click", "mousemove", "scroll", "sort", "coin"};
    static constexpr int32_t kEffect = 2;

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    test::ScriptedPump script{tree, clock};
    ProbingPump pump{script, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices controls{fonts, tree.Timers(), pump, subclassing};
    testing::RecordingSoundBackend backend;
    clsMngSound sound{backend};
    DialogServices services{controls, GamePictures(), sound, ListColumns()};
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    GameSession& session = game->Session();
    ListContext context{tree.Root(), services, session, game->Settings()};
};

}  // namespace ruvo::dialogs_test
