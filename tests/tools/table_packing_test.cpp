/*
 * Tests the table packer from source text to packed game data. ReadTableRecords drops comments,
 * blank lines and CR endings, and rejects semicolons. JoinTables separates records and tables.
 * ReadTableFolder takes each numbered table from one source only. PackGameData's output is read
 * back through LoadGameData. The folder tests write their sources into a temporary folder through
 * WriteText and WriteTableSources.
 */
#include "tools/table_packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "foundation/encoders.h"
#include "foundation/file_service.h"
#include "foundation/game_data.h"
#include "platform/encoding.h"
#include "platform/temp_folder.h"
#include "tools/tool_files.h"

namespace ruvo::tools {
namespace {

using Records = std::vector<std::string>;

TEST(ReadTableRecords, DropsCommentsAndBlankLines) {
    const std::string source =
        "# Table 0: technologies\n"
        "1,農業,植物\r\n"
        "\n"
        "   \t\n"
        "#2,commented out\n"
        "2,剣術,武術";
    // Records keep their order. The CR before the first record's LF is gone, and lines holding
    // only whitespace or starting with '#' give no record.
    EXPECT_EQ(ReadTableRecords(source, "00-technologies.txt"), (Records{"1,農業,植物", "2,剣術,武術"}));
    EXPECT_TRUE(ReadTableRecords("# only a comment\n", "23-unused.txt").empty());
}

TEST(ReadTableRecords, RefusesASemicolonNamingFileAndLine) {
    try {
        ReadTableRecords("# header\n1,a\n2,b;c\n", "06-items.txt");
        FAIL() << "no error";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("06-items.txt:3"), std::string::npos) << error.what();
    }
}

TEST(JoinTables, SeparatesRecordsByCrLfAndTablesBySemicolons) {
    std::vector<Records> tables(24);
    tables[0] = {"1,a", "2,b"};
    tables[23] = {"x"};
    const std::string text = JoinTables(tables);
    // 24 tables give 23 separators, one between each neighbouring pair, empty tables included. The
    // empty tables 1 to 22 show as back-to-back semicolons.
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 23);
    EXPECT_TRUE(text.starts_with("1,a\r\n2,b;;"));
    EXPECT_TRUE(text.ends_with(";;x"));
}

TEST(PackGameData, NeedsExactly24Tables) {
    EXPECT_THROW(PackGameData(std::vector<Records>(23)), PackError);
    EXPECT_THROW(PackGameData(std::vector<Records>(25)), PackError);
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    WriteWholeFile(path.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A folder of sources for tables 0 to 22, table n holding the record "n,x".
void WriteTableSources(const std::filesystem::path& folder) {
    for (int n = 0; n < 23; ++n) {
        // The two-digit prefix writes table 5 as 05-table.txt, the form ReadTableFolder matches.
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        WriteText(folder / (number + "-table.txt"), std::to_string(n) + ",x\n");
    }
}

TEST(ReadTableFolder, ReadsEachTableFromItsOwnSourceOnly) {
    testing::TempFolder folder;
    WriteTableSources(folder.path());
    // These names start like table 7's source but end otherwise, so they must be ignored.
    for (const char* other : {"07-table.txt~", "07-table.txt.orig", "README"}) WriteText(folder / other, "7,stale\n");
    const GameTables tables = ReadTableFolder(folder.path());
    EXPECT_EQ(tables[7], "7,x\r\n") << "an editor's backup is no second source";
    EXPECT_EQ(tables[22], "22,x\r\n");
    // Table 23 has no source here and reads as empty. The missing table 5 in the next test throws
    // instead.
    EXPECT_EQ(tables[23], "") << "table 23 may be missing";
}

TEST(ReadTableFolder, RefusesAMissingTableOrTwoSourcesOfOne) {
    testing::TempFolder missing;
    WriteTableSources(missing.path());
    std::filesystem::remove(missing / "05-table.txt");
    EXPECT_THROW(ReadTableFolder(missing.path()), PackError);

    testing::TempFolder twice;
    WriteTableSources(twice.path());
    // The same 05 prefix under another name makes a second source of table 5.
    std::filesystem::copy_file(twice / "05-table.txt", twice / "05-other.txt");
    EXPECT_THROW(ReadTableFolder(twice.path()), PackError);
}

// What the packer writes, the game reads back table by table.
TEST(PackGameData, TheGameLoadsWhatThePackerWrites) {
    std::vector<Records> tables(24);
    for (int n = 0; n < 24; ++n) tables[static_cast<size_t>(n)] = {std::to_string(n) + ",名前", "2,x"};
    testing::TempFolder folder;
    // The packed file goes to the path LoadGameData reads under the given folder.
    WriteWholeFile((folder / "Data/ruvogamedatatrial.yrt").string(), PackGameData(tables));

    struct Receiver final : GameDataReceiver {
        void SetData(int16_t Index, const std::string& Data) override { received[Index] = Data; }
        std::map<int16_t, std::string> received;
    } receiver;
    platform::RecordingMessageBox messages;
    clsFile file(folder.path().string(), messages);
    ASSERT_TRUE(LoadGameData(folder.path().string(), file, receiver, receiver, receiver, receiver));
    // Only tables 0 to 22 reach the receiver: 23 entries. Table 23 is absent even though it was
    // packed.
    EXPECT_EQ(receiver.received.size(), 23u);
    // Records within one table come back joined by CR LF, with no trailing separator.
    EXPECT_EQ(receiver.received.at(7), "7,名前\r\n2,x");
    EXPECT_FALSE(receiver.received.contains(23));
}

}  // namespace
}  // namespace ruvo::tools
