#include "foundation/ini_file.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace ruvo {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(RUVO_TEST_DATA_DIR) / "ini" / name;
}

std::vector<std::string> Names(const KeyedCollection<std::string>& collection) {
    std::vector<std::string> names;
    for (const std::string& name : collection) names.push_back(name);
    return names;
}

class IniFile : public ::testing::Test {
protected:
    // A working copy of a fixture, so that saving never touches the original.
    std::filesystem::path CopyOf(const std::string& fixture) {
        const auto copy = folder_ / fixture;
        std::filesystem::copy_file(Fixture(fixture), copy);
        return copy;
    }

    testing::TempFolder folder_;
    CIniFile ini_;
};

TEST_F(IniFile, ReadsAHandEditedFile) {
    ASSERT_TRUE(ini_.Load(CopyOf("hand_edited.ini")));
    EXPECT_EQ(Names(ini_.Sections()), (std::vector<std::string>{"Setting", "Other"}));
    EXPECT_EQ(ini_.NowSection(), "");

    ini_.NowSection("setting");  // selects the stored spelling
    EXPECT_EQ(ini_.NowSection(), "Setting");
    EXPECT_TRUE(ini_.IsExist());
    // The later of Wait=10 and wait=20 wins, at the later place; "abc" has no "=" and no key.
    EXPECT_EQ(Names(ini_.Keys()), (std::vector<std::string>{"Report0", "Key", "Empty", "wait"}));
    EXPECT_EQ(ini_.Data("WAIT"), "20");
    EXPECT_EQ(ini_.Data("key"), "a=b");
    EXPECT_EQ(ini_.Data("Empty"), "");
    EXPECT_TRUE(ini_.IsData("Empty"));
    EXPECT_EQ(ini_.Data("ABC"), "abc");
    EXPECT_TRUE(ini_.IsData("abc"));
    EXPECT_EQ(ini_.Data("Missing"), "");
    EXPECT_FALSE(ini_.IsData("Missing"));

    ini_.NowSection("Other");
    EXPECT_EQ(ini_.Data("name"), "ルヴォ王国");
}

TEST_F(IniFile, SavesKeysInOrderAndDropsLinesWithoutKeys) {
    const auto file = CopyOf("hand_edited.ini");
    ASSERT_TRUE(ini_.Load(file));
    ini_.NowSection("Setting");
    ini_.Data("Report0", "0");  // a key that is set moves to the end
    ASSERT_TRUE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(Fixture("hand_edited_saved.ini")));
    EXPECT_EQ(ini_.NowSection(), "Other");  // the last section written
    EXPECT_TRUE(ini_.IsExist());
}

TEST_F(IniFile, AMissingFileGetsTheDefaultsAtExit) {
    const auto file = folder_ / "ruvotrial.ini";
    EXPECT_FALSE(ini_.Load(file));
    EXPECT_TRUE(ini_.Sections().Empty());
    EXPECT_FALSE(ini_.Save(""));  // nothing to write yet
    EXPECT_FALSE(std::filesystem::exists(file));

    ini_.NowSection("Setting");
    EXPECT_FALSE(ini_.IsExist());
    for (int i = 0; i <= 25; ++i) ini_.Data("Report" + std::to_string(i), "1");
    for (const auto& [key, value] : {std::pair{"BGMVolume", "50"}, {"SEVolume", "50"}, {"AutoReturn", "35"},
                                     {"ShowBattle", "1"}, {"ShowAnimation", "1"}, {"AutoSave", "1"},
                                     {"QueryUnload", "-1"}, {"Wait", "10"}}) {
        ini_.Data(key, value);
    }
    ASSERT_TRUE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(Fixture("defaults_saved.ini")));

    // Read back as the turn, the battles and the explorations read them.
    CIniFile again;
    ASSERT_TRUE(again.Load(file));
    again.NowSection("Setting");
    EXPECT_EQ(again.InitData("Report23", 3, false), IniValue(true));
    EXPECT_EQ(again.InitData("QueryUnload", 3, false), IniValue(true));
    EXPECT_EQ(again.InitData("Wait", 1, int32_t{0}), IniValue(int32_t{10}));
    EXPECT_EQ(again.Data("AutoReturn"), "35");
    EXPECT_TRUE(again.IsInt(again.Data("AutoReturn")));
}

TEST_F(IniFile, ASecondLoadForgetsTheFirstFile) {
    ASSERT_TRUE(ini_.Load(CopyOf("hand_edited.ini")));
    ini_.NowSection("Setting");
    const auto second = folder_ / "second.ini";
    WriteFileBytes(second, "[Setting]\r\nWait=30\r\n");
    ASSERT_TRUE(ini_.Load(second));
    EXPECT_EQ(ini_.NowSection(), "");
    EXPECT_TRUE(ini_.Keys().Empty());
    // Selecting "Setting" again really selects the new file's section.
    ini_.NowSection("Setting");
    EXPECT_EQ(Names(ini_.Keys()), (std::vector<std::string>{"Wait"}));
    EXPECT_EQ(ini_.Data("Wait"), "30");
}

TEST_F(IniFile, SelectingTheSameNameAgainChangesNothing) {
    EXPECT_FALSE(ini_.Load(folder_ / "none.ini"));
    ini_.NowSection("New");
    EXPECT_FALSE(ini_.IsExist());
    ini_.NowSection("New");  // exactly the current name: no lookup, the flag stays
    EXPECT_FALSE(ini_.IsExist());
    ini_.NowSection("NEW");  // another spelling: found in memory
    EXPECT_TRUE(ini_.IsExist());
    EXPECT_EQ(ini_.NowSection(), "New");
    EXPECT_EQ(ini_.Sections().Count(), 1u);
}

// The game selects "Setting" before every read; a file that spells it "[setting]" keeps that name,
// so each read names the current section in another spelling. Its key list is not listed anew:
// what a caller holds of it stays valid, and a long section costs nothing per read.
TEST_F(IniFile, SelectingTheCurrentSectionUnderAnotherSpellingKeepsItsKeyList) {
    const auto file = folder_ / "lower.ini";
    WriteFileBytes(file, "[setting]\r\nWait=3\r\nAutoSave=1\r\n");
    ASSERT_TRUE(ini_.Load(file));
    ini_.NowSection("Setting");
    EXPECT_EQ(ini_.NowSection(), "setting");
    const std::string& first_key = ini_.Keys().At(0);
    ini_.NowSection("Setting");
    EXPECT_EQ(first_key, "Wait");
    ini_.Data("Wait", "5");  // moves to the end of the list
    ini_.NowSection("SETTING");
    EXPECT_EQ(Names(ini_.Keys()), (std::vector<std::string>{"AutoSave", "Wait"}));
    EXPECT_EQ(ini_.Data("wait"), "5");
    EXPECT_TRUE(ini_.IsExist());
}

// 10,000 keys each given twice: every key keeps its later line, in the order of the later lines,
// whether its section is selected and listed (as "Setting" is at start-up) or only written back
// (as every other section is at exit).
TEST_F(IniFile, EachRepeatedKeyKeepsItsLaterLine) {
    constexpr int kKeys = 10000;
    std::vector<std::string> keys;
    std::string kept_lines;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("Key" + std::to_string(i));
        kept_lines += keys.back() + "=2\r\n";
    }
    const auto file = CopyOf("INI-6-repeated-keys-10000.ini");
    const std::string original = ReadFileBytes(file);
    ASSERT_TRUE(original.starts_with("[Setting]\r\n"));

    ASSERT_TRUE(ini_.Load(file));
    ini_.NowSection("Setting");
    EXPECT_EQ(Names(ini_.Keys()), keys);
    EXPECT_EQ(ini_.Data("KEY0"), "2");
    ASSERT_TRUE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), "[Setting]\r\n" + kept_lines);

    WriteFileBytes(file, "[Other]\r\n" + original.substr(original.find('\n') + 1));
    CIniFile other;
    ASSERT_TRUE(other.Load(file));
    ASSERT_TRUE(other.Save(""));
    EXPECT_EQ(ReadFileBytes(file), "[Other]\r\n" + kept_lines);
}

TEST_F(IniFile, SetDeleteAndClearWorkOnTheCurrentSection) {
    ASSERT_TRUE(ini_.Load(CopyOf("hand_edited.ini")));
    ini_.NowSection("Setting");
    ini_.Data("WAIT", "5");
    EXPECT_EQ(Names(ini_.Keys()), (std::vector<std::string>{"Report0", "Key", "Empty", "WAIT"}));
    ini_.DeleteData("key");
    ini_.DeleteData("NotThere");
    EXPECT_EQ(Names(ini_.Keys()), (std::vector<std::string>{"Report0", "Empty", "WAIT"}));
    EXPECT_EQ(ini_.Data("Key"), "");
    ini_.Clear();
    EXPECT_TRUE(ini_.Keys().Empty());
    EXPECT_EQ(ini_.Data("Wait"), "");
    EXPECT_EQ(ini_.Data("abc"), "abc");  // lines without "=" are not keys and stay
    ini_.NowSection("Other");
    EXPECT_EQ(ini_.Data("Name"), "ルヴォ王国");
}

TEST_F(IniFile, SettingAValueNeedsASelectedSection) {
    EXPECT_FALSE(ini_.Load(folder_ / "none.ini"));
    EXPECT_THROW(ini_.Data("Wait", "10"), KeyNotFound);
    EXPECT_EQ(ini_.Data("Wait"), "");
    EXPECT_FALSE(ini_.IsData("Wait"));
}

TEST_F(IniFile, AFailedWriteKeepsTheFileAndStopsTheSave) {
    const auto file = folder_ / "settings.ini";
    const std::string before = "[A]\r\nk=1\r\n[B]\r\nk=1\r\n";
    WriteFileBytes(file, before);
    ASSERT_TRUE(ini_.Load(file));
    ini_.NowSection("A");
    ini_.Data("k", "€");  // no CP932 code: section A cannot be written
    ini_.NowSection("B");
    ini_.Data("k", "2");
    EXPECT_FALSE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), before);  // B was not written either
    EXPECT_EQ(ini_.NowSection(), "A");
    EXPECT_EQ(ini_.Data("k"), "€");          // memory unchanged
    EXPECT_TRUE(ini_.Save("B"));
    EXPECT_EQ(ReadFileBytes(file), "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
}

TEST_F(IniFile, AFailedSectionLeavesTheFileAsItWasThoughTheSectionsBeforeItWereFine) {
    const auto file = folder_ / "settings.ini";
    const std::string before = "[A]\r\nk=1\r\n[B]\r\nk=1\r\n";
    WriteFileBytes(file, before);
    ASSERT_TRUE(ini_.Load(file));
    ini_.NowSection("A");
    ini_.Data("k", "2");
    ini_.NowSection("B");
    ini_.Data("k", "€");  // no CP932 code
    EXPECT_FALSE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), before);  // the file is written whole or not at all
}

// Sixty sections and more with every odd line (see the platform's profile file tests): saving
// them all writes the file once, byte for byte as writing each section on its own wrote it.
TEST_F(IniFile, SavingEverySectionWritesWhatWritingThemOneByOneDid) {
    const auto file = CopyOf("odd_sections.ini");
    ASSERT_TRUE(ini_.Load(file));
    EXPECT_GT(ini_.Sections().Count(), 60u);
    ini_.NowSection("Setting");
    ini_.Data("Wait", "5");
    ini_.NowSection("sec7");
    ini_.Data("New", "値");
    ASSERT_TRUE(ini_.Save(""));
    const std::string saved = ReadFileBytes(Fixture("odd_sections_saved.ini"));
    EXPECT_EQ(ReadFileBytes(file), saved);

    CIniFile again;
    ASSERT_TRUE(again.Load(file));
    ASSERT_TRUE(again.Save(""));
    EXPECT_EQ(ReadFileBytes(file), saved);
}

// The file is read at Load and nowhere else: what was put in it since is written over by the
// next save, in one piece, rather than mixed with what the game holds.
TEST_F(IniFile, ASaveWritesTheFileAsLoadReadItAndNothingPutThereSince) {
    const auto file = folder_ / "settings.ini";
    WriteFileBytes(file, "[Setting]\r\nWait=3\r\n");
    ASSERT_TRUE(ini_.Load(file));
    WriteFileBytes(file, "[Setting]\r\nWait=9\r\nAutoSave=0\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(ini_.Save(""));
    EXPECT_EQ(ReadFileBytes(file), "[Setting]\r\nWait=3\r\n");
    ASSERT_TRUE(ini_.Save("Setting"));
    EXPECT_EQ(ReadFileBytes(file), "[Setting]\r\nWait=3\r\n");
}

// A section's keys are made in memory when it is first selected, from the file as Load read it: a
// section first selected after a save holds what it would have held selected before.
TEST_F(IniFile, ASectionFirstSelectedAfterASaveHoldsWhatItHeldBefore) {
    const auto file = folder_ / "settings.ini";
    const std::string text = "[A]\r\nabc\r\nk=1\r\nK = 2\r\nm=3\r\n[B]\r\nx=1\r\ny=2\r\nX=3\r\n";
    const auto held = [](CIniFile& ini, const char* section) {
        ini.NowSection(section);
        std::vector<std::string> keys_and_values = Names(ini.Keys());
        for (const char* key : {"abc", "k", "m", "x", "y"}) keys_and_values.push_back(ini.Data(key));
        return keys_and_values;
    };
    for (const char* section : {"A", "B"}) {
        SCOPED_TRACE(section);
        WriteFileBytes(file, text);
        CIniFile before;
        ASSERT_TRUE(before.Load(file));
        const auto expected = held(before, section);
        CIniFile after;
        ASSERT_TRUE(after.Load(file));
        ASSERT_TRUE(after.Save(""));
        EXPECT_EQ(held(after, section), expected);
    }
    EXPECT_EQ(ReadFileBytes(file), "[A]\r\nK=2\r\nm=3\r\n[B]\r\ny=2\r\nX=3\r\n");
}

// Settings files that once stopped the settings being saved or changed a setting: each reads as
// below, saves, and a second load and save changes nothing more.
TEST_F(IniFile, DamagedFilesReadAndSaveAgainAndAgainTheSame) {
    using namespace std::string_literals;
    const struct {
        const char* fixture;
        const char* section;
        std::vector<std::string> keys;
        std::string saved;
    } cases[] = {
        // CR-CR-LF ends a line: "Wait" reads 3 (not "3" and a CR, which could not be written).
        {"INI-1-cr-cr-lf.ini", "Setting", {"Wait"}, "[Setting]\r\nWait=3\r\n"},
        // "[a]b]" would be written back as another name: the section is not read and stays in the
        // file as it was, and "Setting" is saved.
        {"INI-2-section-name-with-bracket.ini", "Setting", {"Wait"},
         "[a]b]\r\nk=v\r\n[Setting]\r\nWait=3\r\n"},
        // A key holding a NUL is no setting the game can hold: not read, and kept in the file.
        {"INI-3-nul-in-key.ini", "S", {}, "[S]\r\nk\0=v\r\n"s},
        // "[s]" repeats "[S]": its header goes, and its line that is not CP932 stays, now in the
        // first block after that block's blank line, which the next save keeps (it once dropped it).
        {"INI-5-blank-line-dropped-at-second-rewrite.ini", "S", {}, "[S]\r\n\r\n\xFF\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto file = CopyOf(c.fixture);
        for (int round = 0; round < 2; ++round) {
            CIniFile ini;
            ASSERT_TRUE(ini.Load(file));
            EXPECT_EQ(Names(ini.Sections()), (std::vector<std::string>{c.section}));
            ini.NowSection(c.section);
            EXPECT_EQ(Names(ini.Keys()), c.keys);
            ASSERT_TRUE(ini.Save(""));
            EXPECT_EQ(ReadFileBytes(file), c.saved);
        }
    }
    CIniFile ini;
    ASSERT_TRUE(ini.Load(folder_ / "INI-1-cr-cr-lf.ini"));
    ini.NowSection("Setting");
    EXPECT_EQ(ini.InitData("Wait", 1, int32_t{10}), IniValue(int32_t{3}));
}

TEST_F(IniFile, TypedReads) {
    EXPECT_FALSE(ini_.Load(folder_ / "none.ini"));
    ini_.NowSection("Setting");
    ini_.Data("Spaces", "   ");
    ini_.Data("Half", "12.5");
    ini_.Data("Word", "abc");
    ini_.Data("Rate", " 1.5 ");
    ini_.Data("On", "tRuE");
    ini_.Data("Off", "0");
    const IniValue fallback = std::string("default");
    const struct {
        const char* key;
        int32_t type;
        IniValue expected;
    } cases[] = {
        {"Spaces", 0, fallback},
        {"Word", 0, std::string("abc")},
        {"Missing", 0, fallback},
        {"Half", 1, int32_t{12}},
        {"Word", 1, fallback},
        {"Rate", 2, 1.5f},
        {"Word", 2, fallback},
        {"On", 3, true},
        {"Off", 3, false},
        {"Word", 3, fallback},
        {"Missing", 7, std::string()},
        {"Spaces", -1, std::string("   ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " as " << c.type);
        EXPECT_EQ(ini_.InitData(c.key, c.type, fallback), c.expected);
    }
}

TEST(IniConversions, FollowTheRuntimeConversion) {
    EXPECT_FALSE(CIniFile::IsInt("32768"));
    EXPECT_TRUE(CIniFile::IsLng("32768"));
    EXPECT_TRUE(CIniFile::IsInt(" 32767.4 "));
    EXPECT_TRUE(CIniFile::IsBool("0"));
    EXPECT_TRUE(CIniFile::IsBool("False"));
    EXPECT_FALSE(CIniFile::IsBool(""));
    EXPECT_TRUE(CIniFile::IsSng("-1.25e3"));
    EXPECT_FALSE(CIniFile::IsSng("1e40"));
    EXPECT_FALSE(CIniFile::IsLng("2147483648"));
}

}  // namespace
}  // namespace ruvo
