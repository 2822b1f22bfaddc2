#pragma once
// The sortie and tile improvement dialogs on their own, headless: the window's node tree on a
// virtual clock with scripted input and checks of our own run inside the dialog's modal wait, the
// game's pictures and list columns, and a new game of the small data set of the game tests run by
// the headless game.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/control_services.h"
#include "controls/label_button.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_frame.h"
#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "platform/message_box.h"
#include "support/game_fixture.h"
#include "support/scripted_pump.h"

namespace ruvo::dialogs_test {

// The one colour of the solid formation sheet.
inline constexpr platform::Pixel kSolidFigure = 0x2040C0;

// The pictures of the built program with the formation sheet replaced by one opaque colour from
// edge to edge, so that any copy past a cell's edge shows. Read once.
inline const clsMngImage& SolidFormationPictures() {
    static const clsMngImage* images = [] {
        auto* loaded = new clsMngImage;
        // The loader keeps a picture already stored and makes its mask from it.
        loaded->AddImage("陣形一覧", std::make_unique<platform::Surface>(80 * 13, 80, kSolidFigure), 80 * 13, 80);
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

// The scripted pump with checks of our own run at given times, inside the dialog's wait. A dialog
// still waiting a while after the last input and check is a failure, not an endless test.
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
        if (script_.Pending() > 0 || !probes_.empty()) {
            busy_until_ = clock_.Milliseconds();
        } else if (clock_.Milliseconds() - busy_until_ > kIdleLimit) {
            throw std::runtime_error("the dialog still waits after the script has ended");
        }
    }

    std::size_t Pending() const { return probes_.size(); }

private:
    static constexpr uint32_t kIdleLimit = 5000;

    test::ScriptedPump& script_;
    platform::Clock& clock_;
    std::multimap<uint32_t, std::function<void()>> probes_;
    uint32_t busy_until_ = 0;
};

class TileDialogsTest : public ::testing::Test {
protected:
    // Where the dialog lies in the window.
    static constexpr platform::Point kOrigin{kListDialogBounds.x, kListDialogBounds.y};
    // Window points of the "×" and execute labels.
    static constexpr platform::Point kCancel{kOrigin.x + 680, kOrigin.y + 20};
    static constexpr platform::Point kExcute{kOrigin.x + 630, kOrigin.y + 542};

    explicit TileDialogsTest(bool solid_formations = false)
        : services{controls, solid_formations ? SolidFormationPictures() : GamePictures(), sound, ListColumns()} {
        // A stand-in for the archive's "coin", so that the sound the build plays can be counted.
        const std::vector<uint8_t> effect(16, 0);
        sound.AddSound("coin", effect, 2, 0, 0);
    }

    // Every scripted input and every check was reached by the dialog's wait.
    void TearDown() override {
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(pump.Pending(), 0u);
    }

    // The window point of data row r of a grid whose top left lies at (left, top) of the dialog:
    // a 21-pixel header line, then 21-pixel rows.
    static platform::Point GridRow(int left, int top, int r) {
        return {kOrigin.x + left + 60, kOrigin.y + top + 21 * (r + 1) + 10};
    }

    // The pointer arriving at the point, at the time: two moves, as a hand makes them. The first
    // move out of a control that holds the mouse capture only tells that control it was left.
    void MoveAt(uint32_t at, platform::Point where) {
        script.At(at).Move({where.x - 1, where.y}).Move(where);
    }
    // The pointer arriving at the point and clicking there.
    void ClickAt(uint32_t at, platform::Point where) {
        MoveAt(at, where);
        script.Click(where);
    }

    // The execute label of the dialog shown now.
    controls::ctrGraphicalLabelLite& Excute() {
        auto* label = dynamic_cast<controls::ctrGraphicalLabelLite*>(tree.Root().Find("GLExcute"));
        if (label == nullptr) throw std::logic_error("no execute label");
        return *label;
    }

    // The window as the player sees it now.
    platform::Surface Composed() {
        platform::Surface framebuffer(800, 600);
        tree.Compose(framebuffer);
        return framebuffer;
    }

    // "coin" played so far.
    int Coins() const {
        int played = 0;
        for (const std::string& call : sound_backend.calls) played += call.rfind("PlayEx", 0) == 0 ? 1 : 0;
        return played;
    }

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    test::ScriptedPump script{tree, clock};
    ProbingPump pump{script, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices controls{fonts, tree.Timers(), pump, subclassing};
    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    DialogServices services;
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    GameSession& session = game->Session();
};

}  // namespace ruvo::dialogs_test
