#pragma once
// The single-grid list window on its own, headless: the window's node tree on a virtual clock
// with scripted input and checks of our own that reach the dialog's modal wait, the game's
// pictures and list columns (dialog_fixture.h), a recording sound back end with "coin", and a new
// game of the small data set of the game tests set up with people, items, research and buildings.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control_services.h"
#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "controls/slider.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/list_dispatcher.h"
#include "foundation/font_text.h"
#include "foundation/ini_file.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "support/game_fixture.h"
#include "support/scripted_pump.h"

namespace ruvo::dialogs_test {

using platform::Point;
using platform::Rect;

// The scripted pump with checks of our own run at given times inside the dialog's wait. A dialog
// still open after a minute of the clock fails the test instead of waiting for ever.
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
        if (clock_.Milliseconds() > deadline_) throw std::runtime_error("the dialog never closed");
    }

    void Deadline(uint32_t milliseconds) { deadline_ = milliseconds; }
    std::size_t Pending() const { return probes_.size(); }

private:
    test::ScriptedPump& script_;
    platform::Clock& clock_;
    std::multimap<uint32_t, std::function<void()>> probes_;
    uint32_t deadline_ = std::numeric_limits<uint32_t>::max();
};

// Window points of the dialog's parts: the dialog stands at (50, 20).
inline constexpr Point kExcute{50 + 580 + 50, 20 + 530 + 12};
inline constexpr Point kCancel{50 + 670 + 10, 20 + 10 + 10};
inline constexpr Point kOutside{50 + 600, 20 + 450};
// The tips area in the dialog's pixels.
inline constexpr Rect kTipsRect{100, 440, 400, 100};
// A data row of the grid at (20, 40): a 21-pixel header line, then 21-pixel rows.
constexpr Point Row(int row) { return {50 + 20 + 12, 20 + 40 + 21 * (row + 1) + 10}; }

class ListFixture : public ::testing::Test {
protected:

    // The held items, in the order the item lists show them.
    struct Held {
        int32_t serial;
        std::string name;
    };

    ListFixture() {
        static const std::vector<uint8_t> effect(64, 0);
        sound.AddSound("coin", effect, 2, 0, 0);
        SetUpGame();
    }

    void TearDown() override {
        EXPECT_EQ(probes.Pending(), 0u);
        EXPECT_EQ(script.Pending(), 0u);
    }

    // Hired: the player, アラン (1) and ミーナ (2) idle, トマス (3) searching. Held: 薬草, 古い包帯
    // and 古びた剣; 農業 (植物) in research. Finished in the capital: 剣術道場 and 煉瓦工房; 槍術道場
    // still being built.
    void SetUpGame() {
        clsMngHuman& people = Session().People();
        for (const int16_t id : {1, 2, 3}) people.AddTalent(id);
        people.AddAction(3, 1, "");
        clsMngItem& items = Session().Items();
        for (const int16_t id : {1, 8, 2}) {
            const int32_t serial = items.ItemSerial();
            items.ItemAdd(id);
            held.push_back({serial, items.GetItemName(id)});
        }
        items.AddTechStart(1);
        clsMngKingdom& kingdom = Session().Kingdom();
        std::string report;
        for (const int16_t type : {17, 21}) {
            kingdom.ConstructionAsCity(900, type, 1);
            kingdom.ActionBuild(900, report);
        }
        kingdom.ConstructionAsCity(901, 18, 5);
        for (const clsGetGridData& row : kingdom.GetConstructionList("建物選択")) buildings.push_back("ID" + row.Data(6));
    }

    GameSession& Session() { return game->Session(); }

    // Opens the list of the word as the main menu does; the scripted clicks must end it.
    bool Show(std::string_view word) {
        clsList list(context);
        list.OnResult = [this] {
            ++results;
            if (at_result) at_result();
        };
        probes.Deadline(clock.Milliseconds() + 60000);
        return list.SHOW(word);
    }

    // Scripts a click at a time after now, the pointer moving there first as a player's does: a
    // control that holds the capture (a slider, the grid) takes the first move to let it go.
    void ClickAt(uint32_t after, Point at) { script.At(clock.Milliseconds() + after).Move(at).Move(at).Click(at); }
    void MoveAt(uint32_t after, Point at) { script.At(clock.Milliseconds() + after).Move(at); }
    void ProbeAt(uint32_t after, std::function<void()> probe) { probes.At(clock.Milliseconds() + after, std::move(probe)); }

    template <typename ControlType>
    ControlType& Control(std::string_view name) {
        platform::Node* node = tree.Root().Find(name);
        if (node == nullptr) throw std::runtime_error("no control " + std::string(name));
        return dynamic_cast<ControlType&>(*node);
    }
    controls::ctrGraphicalGridVer2& Grid() { return Control<controls::ctrGraphicalGridVer2>("GGList"); }
    controls::ctrGraphicalLabelLite& Excute() { return Control<controls::ctrGraphicalLabelLite>("GLExcute"); }
    controls::ctrGraphicalSlider& Period() { return Control<controls::ctrGraphicalSlider>("GSList"); }
    // The dialog's picture box, on which its texts are drawn.
    platform::Node& Disp() { return *Grid().Container(); }

    // The overlays tagged "list" in the window.
    int ListOverlays() const {
        int count = 0;
        for (const auto& child : tree.Root().Children()) count += child->IsOverlay() && child->OverlayTag() == "list";
        return count;
    }

    // The tips area as it shows now.
    platform::Surface Tips() {
        platform::Surface tips(kTipsRect.w, kTipsRect.h);
        platform::BitBlt(tips, 0, 0, kTipsRect.w, kTipsRect.h, Disp().Picture(), kTipsRect.x, kTipsRect.y);
        return tips;
    }
    // The tips area as it shows with the text drawn over the blank area.
    platform::Surface TipsWith(const platform::Surface& blank, std::string_view text) {
        platform::Surface expected(blank.Width(), blank.Height());
        platform::BitBlt(expected, 0, 0, blank.Width(), blank.Height(), blank, 0, 0);
        DrawFontText(fonts, expected, text, {0, 0, kTipsRect.w, kTipsRect.h},
                     {"MS UI Gothic", 12, 0x00D7FF, false, kFormatCenter | kFormatWordBreak | kFormatVCenter, true});
        return expected;
    }

    // The whole window as composed.
    platform::Surface Composed() {
        platform::Surface framebuffer(800, 600);
        tree.Compose(framebuffer);
        return framebuffer;
    }

    platform::VirtualClock clock;
    platform::NodeTree tree{clock};
    test::ScriptedPump script{tree, clock};
    ProbingPump probes{script, clock};
    platform::FontLibrary fonts{platform::FaceTable::Standard()};
    SubClassRegistry subclassing;
    controls::ControlServices services{fonts, tree.Timers(), probes, subclassing};
    testing::RecordingSoundBackend sound_backend;
    clsMngSound sound{sound_backend};
    const controls::clsGGVer2Headers& headers = ListColumns();
    CIniFile settings;
    std::unique_ptr<HeadlessGame> game = game_test::NewFixtureGame(5);
    ListContext context{tree.Root(), DialogServices{services, GamePictures(), sound, headers}, Session(), settings};
    std::vector<Held> held;
    // The keys of the finished buildings ("ID" and the number), in list order.
    std::vector<std::string> buildings;
    int results = 0;
    // A check run when the dispatcher raises Result.
    std::function<void()> at_result;
};

}  // namespace ruvo::dialogs_test
