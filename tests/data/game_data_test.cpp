// The game's own tables keep every rule, and a broken copy of them is refused with a message that
// names the file, the line and the field.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/game_data_rules.h"

namespace ruvo::test {
namespace {

const GameDataSources& Sources() {
    static const GameDataSources sources = ReadGameDataSources(RUVO_TABLE_SOURCES);
    return sources;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(GameData, TheTablesKeepEveryRule) {
    const std::vector<std::string> problems = CheckGameData(Sources());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(GameData, EveryTableHasRecordsButTheUnusedOne) {
    for (std::size_t t = 0; t < 23; ++t) EXPECT_FALSE(Sources()[t].records.empty()) << Sources()[t].file;
    EXPECT_TRUE(Sources()[23].records.empty());
}

// One deliberate fault in a copy of the tables: field `field` of the first record whose first
// field is `key` becomes `value`. The message must name that record's source line and hold
// `expected`; a fault of the whole table (`whole`) only needs `expected`.
struct BrokenCopy {
    int table;
    std::string key;
    int field;
    std::string value;
    std::string expected;
    bool whole = false;
    // Instead of one field: every `from` in the file becomes `to`.
    std::string from = "";
    std::string to = "";
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

class BrokenGameData : public ::testing::TestWithParam<BrokenCopy> {};

TEST_P(BrokenGameData, IsRefusedWithAPreciseMessage) {
    const BrokenCopy& broken = GetParam();
    GameDataSources sources = Sources();
    TableSource& source = sources[static_cast<std::size_t>(broken.table)];
    if (!broken.from.empty()) {
        ASSERT_NE(source.text.find(broken.from), std::string::npos) << broken.from << " is not in " << source.file;
        for (std::size_t at = source.text.find(broken.from); at != std::string::npos;
             at = source.text.find(broken.from, at + broken.to.size())) {
            source.text.replace(at, broken.from.size(), broken.to);
        }
        ReparseSource(source);
        const std::string problems = Joined(CheckGameData(sources));
        EXPECT_NE(problems.find(broken.expected), std::string::npos) << "expected: " << broken.expected << "\ngot:\n" << problems;
        return;
    }
    std::size_t record = 0;
    while (record < source.records.size() && Split(source.records[record], ',')[0] != broken.key) ++record;
    ASSERT_LT(record, source.records.size()) << "no record " << broken.key << " in " << source.file;

    std::vector<std::string> fields = Split(source.records[record], ',');
    ASSERT_LT(static_cast<std::size_t>(broken.field), fields.size());
    fields[static_cast<std::size_t>(broken.field)] = broken.value;
    std::string changed;
    for (const std::string& field : fields) changed += (changed.empty() ? "" : ",") + field;
    std::vector<std::string> lines = Split(source.text, '\n');
    const int line = source.source_lines[record];
    lines[static_cast<std::size_t>(line - 1)] = changed;
    source.text.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) source.text += (i == 0 ? "" : "\n") + lines[i];
    ReparseSource(source);

    const std::string problems = Joined(CheckGameData(sources));
    const std::string where = source.file + " line " + std::to_string(line) + ", field ";
    if (!broken.whole) {
        EXPECT_NE(problems.find(where), std::string::npos) << "expected at: " << where << "\ngot:\n" << problems;
    }
    EXPECT_NE(problems.find(broken.expected), std::string::npos) << "expected: " << broken.expected << "\ngot:\n" << problems;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGameData,
    ::testing::Values(
        // Found by the managers while loading.
        BrokenCopy{0, "24", 4, "0", "field Research"},
        BrokenCopy{0, "1", 1, "農耕", "no technology is named 農業", true},
        BrokenCopy{2, "25", 16, "0", "field VisRow"},
        BrokenCopy{5, "3", 1, "突撃陣", "no formation is named 強襲陣", true},
        BrokenCopy{9, "1", 1, "スライムA", "field MonsterName"},
        BrokenCopy{13, "31", 5, "0", "field Value"},
        BrokenCopy{18, "10", 4, "23", "field Command"},
        BrokenCopy{20, "14", 0, "15", "field ID"},
        BrokenCopy{22, "2", 2, "2", "field Value"},
        BrokenCopy{17, "人事", 1, "7", "field Index"},
        BrokenCopy{7, "1", 1, "アラン/二世", "field HumanName"},
        // Found by the rules of the game's content.
        BrokenCopy{0, "58", 3, "160", "field TechnologyEffect: is the 5th technology with effect bit 8 (at most 4)"},
        BrokenCopy{0, "1", 7, "10", "covers the screen area at (5,5)"},
        BrokenCopy{0, "2", 7, "60", "overlaps technology 1"},
        BrokenCopy{0, "57", 7, "440", "covers the screen area at (640,420)"},
        BrokenCopy{1, "2", 2, "99", "field TechLeft: names no technology"},
        BrokenCopy{1, "17", 5, "1", "field Land: a battle research building stands in the capital"},
        BrokenCopy{2, "1", 7, "9", "field BasePrice"},
        BrokenCopy{5, "4", 6, "5", "field Plain: fitness is 1 to 4"},
        BrokenCopy{5, "", 0, "", "field LineLaboratory: a closed formation needs a research threshold above 0", true, ",150,0,80,0,0,", ",0,0,0,0,0,"},
        BrokenCopy{5, "13", 14, "4001", "field LineLaboratory: the research sums stop at 4000"},
        BrokenCopy{8, "2", 7, "30", "field Monster2: names no monster"},
        BrokenCopy{8, "3", 2, "1", "field North: lies below the previous area's threshold"},
        BrokenCopy{9, "1", 5, "5", "field Speed: speed is 1 to 4"},
        BrokenCopy{9, "1", 6, "99", "field DropItem: names no item"},
        BrokenCopy{13, "", 0, "", "no delivery request of rank 1 for month 1", true, ",1,納品,", ",8,納品,"},
        BrokenCopy{13, "1", 1, "8", "field Rank: deliveries are asked of ranks 1 to 7"},
        BrokenCopy{13, "30", 9, "2", "field Area: the first subjugations lie in the home area 1"},
        BrokenCopy{13, "5", 4, "24", "field QuestItem: perishable goods cannot be stocked"},
        BrokenCopy{14, "1", 3, "麦を食べることの奨励", "field Proposal: too long for its button"},
        BrokenCopy{16, "1", 2, "77", "field ItemID: names no item"},
        BrokenCopy{17, "システム", 4, "1", "field ImageRow: the cell belongs to the area screen's menu"},
        BrokenCopy{19, "2", 2, "0", "field ImageRow: shares its picture cell"},
        BrokenCopy{21, "1", 1, "4096", "field Attribute"},
        BrokenCopy{22, "1", 1, "人口が200人:達成", "field History: must not hold"}));

}  // namespace
}  // namespace ruvo::test
