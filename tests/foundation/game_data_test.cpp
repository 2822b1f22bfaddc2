/*
 * Checks that LoadGameData reads the key-encoded archive under the Data folder, cuts it on ";"
 * into exactly 24 tables and hands 23 of them to the item, battle, kingdom and people receivers in
 * one fixed order. WriteArchive builds the archive from text turned into UTF-16LE and encoded with
 * a key. Load runs the loader against a temporary folder. All four RecordingReceivers append to
 * one shared log, so a single vector shows the order across managers. TableLines, the line
 * splitter for a table's records, and the archive built with the game are tested too.
 */
#include "foundation/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "foundation/encoders.h"
#include "foundation/errors.h"
#include "platform/encoding.h"
#include "platform/temp_folder.h"

namespace ruvo {
namespace {

using testing::WriteFileBytes;

// Writes down every table handed to any of the four managers, in hand-over order.
struct HandOver {
    std::string manager;
    // Position of the table in the archive, counted from 0.
    int16_t index;
    std::string data;
    bool operator==(const HandOver&) const = default;
};

class RecordingReceiver final : public GameDataReceiver {
public:
    // Keeps a reference to the log, so the log must outlive the receiver; the fixture declares log
    // before the receivers for that reason.
    RecordingReceiver(std::string name, std::vector<HandOver>& log) : name_(std::move(name)), log_(log) {}
    // Appends in call order, so the shared log shows how calls to different managers interleave.
    void SetData(int16_t Index, const std::string& Data) override { log_.push_back({name_, Index, Data}); }

private:
    std::string name_;
    std::vector<HandOver>& log_;
};

class GameDataTest : public ::testing::Test {
protected:
    // Each call overwrites the same archive file. Passing a key other than GameDataKey() produces
    // an archive that decodes wrongly.
    void WriteArchive(const std::string& text, const std::string& key = GameDataKey()) {
        std::filesystem::create_directories(folder / "Data");
        const std::vector<uint8_t> encoded = EncodeBytes(platform::Utf16LeBytes(text), key);
        WriteFileBytes(folder / "Data/ruvogamedatatrial.yrt", std::string(encoded.begin(), encoded.end()));
    }
    // Receivers go in item, battle, kingdom, people order. A false result means the archive was
    // refused.
    bool Load() { return LoadGameData(folder.path().string(), file, item, battle, kingdom, people); }

    // Table n holds "T<n>" unless given.
    static std::string Tables(int count, const std::map<int, std::string>& special = {}) {
        std::string text;
        for (int n = 0; n < count; ++n) {
            if (n > 0) text += ";";
            text += special.contains(n) ? special.at(n) : "T" + std::to_string(n);
        }
        return text;
    }

    testing::TempFolder folder;
    platform::RecordingMessageBox messages;
    // Built from folder and messages, so it must be declared after both; members are constructed
    // in declaration order.
    clsFile file{folder.path().string(), messages};
    std::vector<HandOver> log;
    RecordingReceiver item{"item", log}, battle{"battle", log}, kingdom{"kingdom", log}, people{"people", log};
};

// Length is counted in UTF-16 code units, not in UTF-8 bytes.
TEST(GameDataKey, IsTwelveCharacters) { EXPECT_EQ(platform::Utf16Length(GameDataKey()), 12u); }

TEST_F(GameDataTest, HandsTheTablesOnInTheFixedOrderAndIgnoresTable23) {
    WriteArchive(Tables(24));
    ASSERT_TRUE(Load());
    std::vector<std::pair<std::string, int>> order;
    for (const HandOver& handed : log) {
        order.emplace_back(handed.manager, handed.index);
        // Each table's text matches its own index, so no table was shifted or swapped on the way.
        EXPECT_EQ(handed.data, "T" + std::to_string(handed.index));
    }
    // 7 item, 2 battle, 8 kingdom and 6 people tables make 23. Each manager's tables come in
    // ascending index, one manager after another. Index 23 appears nowhere.
    const std::vector<std::pair<std::string, int>> expected = {
        {"item", 0},     {"item", 2},     {"item", 4},     {"item", 6},      {"item", 11},    {"item", 12},
        {"item", 21},    {"battle", 5},   {"battle", 9},   {"kingdom", 1},   {"kingdom", 3},  {"kingdom", 8},
        {"kingdom", 13}, {"kingdom", 16}, {"kingdom", 17}, {"kingdom", 19},  {"kingdom", 22}, {"people", 7},
        {"people", 10},  {"people", 14},  {"people", 15},  {"people", 18},   {"people", 20}};
    EXPECT_EQ(order, expected);
}

TEST_F(GameDataTest, HandsOnJapaneseTextAsUtf8KeepingItsLineBreaks) {
    // Table 23 may be empty since it is ignored. Table 0 goes through UTF-16 and back, and must
    // come out as the same UTF-8 bytes with its CRLFs intact.
    WriteArchive(Tables(24, {{0, "1,農業,植物\r\n2,剣術,武術\r\n"}, {23, ""}}));
    ASSERT_TRUE(Load());
    EXPECT_EQ(log.front(), (HandOver{"item", 0, "1,農業,植物\r\n2,剣術,武術\r\n"}));
}

TEST_F(GameDataTest, RefusesAnArchiveThatDoesNotCutIntoExactly24Tables) {
    for (int count : {23, 25, 1}) {
        WriteArchive(Tables(count));
        EXPECT_FALSE(Load()) << count << " tables";
        // The log is never cleared between rounds, so it stays empty only if no round hands
        // anything on before the count is checked.
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(GameDataTest, RefusesAMissingEmptyOrWronglyKeyedArchive) {
    // No archive has been written yet, so this load finds no file.
    EXPECT_FALSE(Load());
    WriteArchive("");
    EXPECT_FALSE(Load());
    WriteArchive(Tables(24), "ほかの鍵");
    EXPECT_FALSE(Load());
    EXPECT_TRUE(log.empty());
    // Refusals are reported only through the false result, never through the message box.
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(GameDataTest, AManagersErrorGoesOnToTheCaller) {
    class Failing final : public GameDataReceiver {
        // Throws on its first table, which is table 5 according to the fixed order.
        void SetData(int16_t, const std::string&) override { throw TableError(5, 1, "ID", "not a number"); }
    } failing;
    WriteArchive(Tables(24));
    EXPECT_THROW(LoadGameData(folder.path().string(), file, item, failing, kingdom, people), TableError);
    // Item's 7 tables come before battle's first in the fixed order. The error does not undo them.
    EXPECT_EQ(log.size(), 7u) << "the item tables handed on before stay handed on";
}

TEST(TableLines, SkipEmptyLinesWhereverTheyAre) {
    const std::vector<std::string> tables = {"1,a\r\n2,b", "1,a\r\n2,b\r\n", "\r\n1,a\r\n2,b", "1,a\r\n\r\n2,b\r\n\r\n"};
    for (const std::string& table : tables) {
        std::vector<std::string> records;
        for (const TableLine& line : TableLines(table)) records.push_back(line.text);
        EXPECT_EQ(records, (std::vector<std::string>{"1,a", "2,b"})) << table;
    }
    const std::vector<TableLine> lines = TableLines("\r\n1,a\r\n\r\n2,b");
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_TRUE(TableLines("").empty());
}

TEST(TableLines, BareLineFeedsEndLinesToo) {
    const std::vector<TableLine> lines = TableLines("1,a\n\r\n2,b\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "1,a");
    EXPECT_EQ(lines[1].number, 3);
    EXPECT_EQ(lines[1].text, "2,b");
    // A carriage return that ends no line stays in the record, where its field refuses it.
    EXPECT_EQ(TableLines("1,a\r")[0].text, "1,a\r");
}

TEST(GameDataArchive, TheBuiltArchiveLoads) {
    platform::RecordingMessageBox messages;
    clsFile file(RUVO_GAME_DIR, messages);
    std::vector<HandOver> log;
    RecordingReceiver item{"item", log}, battle{"battle", log}, kingdom{"kingdom", log}, people{"people", log};
    ASSERT_TRUE(LoadGameData(RUVO_GAME_DIR, file, item, battle, kingdom, people));
    // 24 tables minus the ignored table 23.
    EXPECT_EQ(log.size(), 23u);
}

}  // namespace
}  // namespace ruvo
