// The settings dialog, answered by scripted clicks inside its modal wait: what it opens with,
// the live volumes, and what reaches the settings held in memory, and when.

#include "dialogs/settings_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/game_settings.h"
#include "dialogs/modal_window.h"
#include "platform/game_window.h"

namespace ruvo::dialogs_test {
namespace {

using platform::Point;

// Window points of the dialog's controls; the dialog stands at (50, 20).
constexpr Point kSet{680, 562};
constexpr Point kCross{730, 40};
constexpr Point kChime{315, 180};
constexpr Point kAnimationBox{160, 406};
// Sliders stand 70 pixels apart, with their decrease and increase buttons at x 90 and 260, so
// slider 2 gives (90, 250) and (260, 250). The tests use slider 0 for BGMVolume, 1 for SEVolume, 2
// for Wait and 3 for AutoReturn.
constexpr Point Decrease(int slider) { return {90, 110 + 70 * slider}; }
constexpr Point Increase(int slider) { return {260, 110 + 70 * slider}; }
// The grid's header line and rows are 21 pixels high; the tick is the first column.
constexpr Point ReportRow(int row) { return {412, 100 + 21 * (row + 1) + 10}; }

class SettingsDialogTest : public ModalDialogTest {
protected:
    using Values = std::map<std::string, std::string>;

    // Every key the game keeps, as the settings hold it.
    Values Held() {
        // Data reads the section NowSection chose last, so Held and Hold both choose it first. A
        // key never written reads as the empty string, as the first test expects.
        settings.NowSection(kSettingsSection);
        Values held;
        for (const SettingKey& key : SettingKeys()) held[std::string(key.name)] = settings.Data(key.name);
        return held;
    }
    void Hold(const Values& values) {
        settings.NowSection(kSettingsSection);
        // Only the given keys are written; every other key keeps what is already held.
        for (const auto& [key, value] : values) settings.Data(key, value);
    }

    void Run() {
        // Show waits modally, so every click and check must be scheduled before Run. The dialog
        // goes out of scope when Run returns or throws.
        frmSetting dialog(tree.Root(), dialog_services, settings);
        dialog.Show();
    }

    CIniFile settings;
};

TEST_F(SettingsDialogTest, WithoutSettingsItOpensAtTheDefaultsAnd設定WritesThem) {
    Click(100, kSet);
    Run();
    Values expected;
    for (int n = 0; n <= 25; ++n) expected["Report" + std::to_string(n)] = "1";
    // The switches hold on as -1, while the report ticks hold 1.
    expected["ShowBattle"] = expected["ShowAnimation"] = expected["AutoSave"] = "-1";
    expected["Wait"] = "10";
    expected["AutoReturn"] = "35";
    // The volumes are the exit's to write, the window's corner and the close guard nobody's here.
    for (const char* untouched : {"BGMVolume", "SEVolume", "QueryUnload", "Left", "Top"}) expected[untouched] = "";
    EXPECT_EQ(Held(), expected);
}

TEST_F(SettingsDialogTest, ValuesOpenHeldToTheirRangesOrAtTheirDefaultsAndAreWrittenSo) {
    struct Case {
        const char* key;
        const char* held;
        const char* written;
    };
    // Wait is held to 0..30 and AutoReturn to at most 100. Text that is not a number, or nothing,
    // falls back to the default (Wait 10, AutoReturn 35). A Report of -1 or of text is written as
    // 1, and ShowAnimation 7 as -1.
    const Case cases[] = {
        {"Wait", "50", "30"},          {"Wait", "-3", "0"},         {"Wait", "x", "10"},
        {"AutoReturn", "250", "100"},  {"AutoReturn", "", "35"},    {"Report3", "-1", "1"},
        {"Report4", "abc", "1"},       {"Report5", "0", "0"},       {"ShowBattle", "0", "0"},
        {"ShowAnimation", "7", "-1"},  {"AutoSave", "", "-1"},
    };
    for (const Case& c : cases) {
        // Each case starts from empty settings, so only its one key is held when the dialog opens.
        settings = CIniFile();
        Hold({{c.key, c.held}});
        // Script times are on the shared virtual clock, which runs on through each case's wait, so
        // the click is set relative to now.
        Click(clock.Milliseconds() + 100, kSet);
        Run();
        EXPECT_EQ(Held()[c.key], c.written) << c.key << "=" << c.held;
    }
}

TEST_F(SettingsDialogTest, TheVolumesChangeLiveFromThoseInForceAndStayAfterTheCross) {
    GameSettings(settings).WriteDefaults();
    const Values before = Held();
    sound.BGMVolume(70);
    sound.SEVolume(20);
    // Each click moves a volume one step: 70 to 72 after two increases, 20 to 19 after one
    // decrease.
    Click(100, Increase(0));
    Click(200, Increase(0));
    Click(300, Decrease(1));
    // Checked inside the wait, before any close, to show that the sound manager takes the volume
    // at once.
    pump.At(350).Check([&] {
        EXPECT_EQ(sound.BGMVolume(), 72);
        EXPECT_EQ(sound.SEVolume(), 19);
    });
    Click(400, kChime);
    Click(500, kCross);
    Run();
    EXPECT_EQ(sound.BGMVolume(), 72);
    EXPECT_EQ(sound.SEVolume(), 19);
    EXPECT_EQ(Held(), before) << "the volumes are written at exit, from the sound manager";
    EXPECT_THAT(sound_backend.calls, ::testing::Contains("PlayEx 2 19")) << "♪ plays the coin at the volume in force";
}

TEST_F(SettingsDialogTest, ReportsBoxesAndCommittedSlidersReachTheSettingsOnlyBy設定) {
    // Both passes make the same five clicks and differ only in the last one, 設定 or the cross.
    for (const bool commit : {false, true}) {
        settings = CIniFile();
        GameSettings(settings).WriteDefaults();
        Values expected = Held();
        const uint32_t t = clock.Milliseconds();
        Click(t + 100, ReportRow(0));
        // Row 17 lies at (412, 488): 100 + 21 × 18 + 10.
        Click(t + 200, ReportRow(17));
        Click(t + 300, kAnimationBox);
        Click(t + 400, Increase(2));
        Click(t + 500, Decrease(3));
        Click(t + 600, commit ? kSet : kCross);
        if (commit) {
            // Each tick clicked turns its report off, the box turns ShowAnimation from -1 to 0,
            // and the sliders step Wait from 10 to 11 and AutoReturn from 35 to 34.
            const Values written = {{"Report0", "0"}, {"Report17", "0"}, {"ShowAnimation", "0"}, {"Wait", "11"},
                                    {"AutoReturn", "34"}, {"ShowBattle", "-1"}, {"AutoSave", "-1"}};
            for (const auto& [key, value] : written) expected[key] = value;
        }
        Run();
        EXPECT_EQ(Held(), expected) << (commit ? "設定" : "×");
    }
}

TEST_F(SettingsDialogTest, AWindowCloseTakesTheDialogDownWritingNothing) {
    GameSettings(settings).WriteDefaults();
    const Values before = Held();
    Click(100, ReportRow(0));
    Click(200, Increase(2));
    Click(300, Increase(0));
    // An AppQuit thrown by a probe inside the wait leaves through Show and Run, and the unwinding
    // takes the dialog and its overlay off the tree.
    pump.At(400).Check([] { throw platform::AppQuit{}; });
    EXPECT_THROW(Run(), platform::AppQuit);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(sound.BGMVolume(), 51) << "a live volume stays";
    EXPECT_EQ(tree.Root().FindChild("frmSetting"), nullptr);
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
}

// Not a check but a look: the dialog with a pause of 0 ("なし") and a few switches off.
TEST_F(SettingsDialogTest, WritesAPictureOfTheDialog) {
    GameSettings(settings).WriteDefaults();
    // Held over the defaults, so every other key keeps its default in the picture.
    Hold({{"Wait", "0"}, {"Report2", "0"}, {"Report7", "0"}, {"ShowAnimation", "0"}});
    sound.SEVolume(80);
    pump.At(100).Move(ReportRow(4));
    pump.At(150).Check([&] { Shoot("settings.png"); });
    Click(200, kCross);
    Run();
}

}  // namespace
}  // namespace ruvo::dialogs_test
