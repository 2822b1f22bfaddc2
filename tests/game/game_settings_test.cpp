// The settings reader: every key of the Setting section read with its kind, its default when the
// text does not read, its range where the game holds a value to it, and the defaults a first
// start writes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/ini_file.h"
#include "game/game_settings.h"

namespace ruvo {
namespace {

// The reader works on the CIniFile given to it, so what Set writes is what settings reads.
class GameSettingsTest : public ::testing::Test {
protected:
    void Set(const std::string& key, const std::string& text) {
        // Data writes under the current section, so the section is chosen before each write.
        file.NowSection("Setting");
        file.Data(key, text);
    }

    CIniFile file;
    GameSettings settings{file};
};

TEST_F(GameSettingsTest, TheDefaultsAreEveryKeyButTheWindowPositionInTheGamesOrder) {
    // WriteDefaults writes Report0 to Report25 as 1 and then the eight other keys in this order.
    // That is 34 of the 36 keys that SettingKeys holds; Left and Top are not written.
    settings.WriteDefaults();
    std::vector<std::string> written;
    for (const std::string& key : file.Keys()) written.push_back(key + "=" + file.Data(key));
    std::vector<std::string> expected;
    for (int kind = 0; kind <= 25; ++kind) expected.push_back("Report" + std::to_string(kind) + "=1");
    for (const char* line : {"BGMVolume=50", "SEVolume=50", "AutoReturn=35", "ShowBattle=1", "ShowAnimation=1",
                             "AutoSave=1", "QueryUnload=-1", "Wait=10"}) {
        expected.emplace_back(line);
    }
    EXPECT_EQ(written, expected);
}

// A missing key, "x" and empty text all fall back to the key's default, and so does AutoReturn's
// 40000, while SEVolume's -1 is kept as written.
TEST_F(GameSettingsTest, ATextThatDoesNotReadGivesTheKeysDefault) {
    struct Case {
        const char* key;
        const char* text;  // nullptr: the key is missing
        int32_t whole;
    };
    const Case cases[] = {
        {"Wait", "3", 3},           {"Wait", nullptr, 10},       {"Wait", "x", 10},
        {"AutoReturn", "0", 0},     {"AutoReturn", " 40 ", 40},  {"AutoReturn", "40000", 35},
        {"BGMVolume", "75", 75},    {"BGMVolume", "", 50},       {"SEVolume", "-1", -1},
    };
    for (const Case& c : cases) {
        if (c.text == nullptr) {
            file.NowSection("Setting");
            file.DeleteData(c.key);
        } else {
            Set(c.key, c.text);
        }
        EXPECT_EQ(settings.Whole(c.key), c.whole) << c.key << " " << (c.text ? c.text : "(missing)");
    }
}

// "0" and "False" read as off, while other numbers and "True" read as on. "perhaps" and empty text
// do not read, so the default of both keys, on, holds.
TEST_F(GameSettingsTest, SwitchesReadZeroAsOffAndAnythingUnreadableAsTheirDefault) {
    for (const auto& [text, on] : {std::pair{"0", false}, {"1", true}, {"-1", true}, {"False", false},
                                   {"True", true}, {"perhaps", true}, {"", true}}) {
        Set("Report24", text);
        Set("QueryUnload", text);
        EXPECT_EQ(settings.Switch("Report24"), on) << text;
        EXPECT_EQ(settings.Switch("QueryUnload"), on) << text;
    }
}

TEST_F(GameSettingsTest, ThePauseIsHeldToTheSlidersRange) {
    // Out-of-range values are held to the nearest end of 0 to 30, not replaced by the default 10:
    // -5 gives 0 and 2000000000 gives 30.
    for (const auto& [text, held] : {std::pair{"-5", 0}, {"30", 30}, {"2000000000", 30}, {"12", 12}}) {
        Set("Wait", text);
        EXPECT_EQ(settings.WholeInRange("Wait"), held) << text;
    }
}

TEST_F(GameSettingsTest, TheWindowPositionHasNoDefault) {
    // Single has no default, so missing or unreadable text gives std::nullopt.
    EXPECT_FALSE(settings.Single("Left").has_value());
    Set("Left", "1500");
    Set("Top", "x");
    EXPECT_EQ(settings.Single("Left"), 1500.0f);
    EXPECT_FALSE(settings.Single("Top").has_value());
}

TEST_F(GameSettingsTest, AKeyTheGameDoesNotKeepOrReadAsTheWrongKindIsAFault) {
    // Report26 lies past Report25. ShowBattle is a switch and Wait a whole number, so reading
    // either as the other kind throws std::logic_error.
    EXPECT_THROW(settings.Switch("Report26"), std::logic_error);
    EXPECT_THROW(settings.Whole("ShowBattle"), std::logic_error);
    EXPECT_THROW(settings.Switch("Wait"), std::logic_error);
    EXPECT_EQ(FindSettingKey("Volume"), nullptr);
    EXPECT_EQ(SettingKeys().size(), 36u);
}

TEST_F(GameSettingsTest, EveryReadWorksOnTheSettingSection) {
    file.NowSection("Other");
    file.Data("Wait", "25");
    Set("Wait", "4");
    file.NowSection("Other");
    // The read itself moves the file to the Setting section and leaves it there, so "25" in Other
    // is never seen.
    EXPECT_EQ(settings.Whole("Wait"), 4);
    EXPECT_EQ(file.NowSection(), "Setting");
}

}  // namespace
}  // namespace ruvo
