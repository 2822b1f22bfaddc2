// The game's own tables keep every rule, and a broken copy of them is refused with a message that
// names the file, the line and the field.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/content_rules.h"

namespace ruvo::test {
namespace {

using namespace ruvo::tools;

// The tables are read once, on the first call, and kept in a function-local static that every test
// shares. A broken case edits only its own copy (see the test body), so no case sees another's
// fault.
const GameDataSources& Sources() {
    static const GameDataSources sources = ReadGameDataSources(RUVO_TABLE_SOURCES);
    return sources;
}

// Each problem is followed by a newline, so the tests can search the joined text with find for one
// expected phrase. No problems give an empty string.
std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

// The unbroken tables must produce no problem at all. On failure, every problem is printed, one
// per line.
TEST(GameData, TheTablesKeepEveryRule) {
    const std::vector<std::string> problems = CheckGameData(Sources());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Tables 0 through 22 must each hold at least one record, and table 23 must hold none. The message
// names the file of any empty table.
TEST(GameData, EveryTableHasRecordsButTheUnusedOne) {
    for (std::size_t t = 0; t < 23; ++t) EXPECT_FALSE(Sources()[t].records.empty()) << Sources()[t].file;
    EXPECT_TRUE(Sources()[23].records.empty());
}

// One deliberate fault in a copy of the tables: field `field` of the first record whose first
// field is `key` becomes `value`. The message must name that record's source line and hold
// `expected`; a fault of the whole table (`whole`) only needs `expected`.
struct BrokenCopy {
    // Index into GameDataSources, the same index CheckGameData's messages refer to.
    int table;
    // Compared with the first comma-separated field of each record, so it can be a number such as
    // "24" or a word such as "人事".
    std::string key;
    // Zero-based position of the field after splitting the record at commas.
    int field;
    // Written verbatim in place of the field. A value holding a comma, such as "False,1", adds a
    // field, which is how the field-count cases are made.
    std::string value;
    std::string expected;
    // When true, the test only looks for `expected` and does not require the message to name the
    // edited line.
    bool whole = false;
    // Instead of one field: every `from` in the file becomes `to`.
    std::string from = "";
    std::string to = "";
};

// A case as the test list and a failure show it, instead of its bytes; control characters are
// written as escapes so that the list keeps one line per case.
void PrintTo(const BrokenCopy& broken, std::ostream* out) {
    // Wraps the text in double quotes and escapes only newline and tab; every other byte,
    // including multibyte characters, passes through unchanged. For example, "\n40,4,7" prints as
    // "\\n40,4,7".
    const auto quoted = [](const std::string& text) {
        std::string shown = "\"";
        for (const char ch : text) {
            if (ch == '\n') shown += "\\n";
            else if (ch == '\t') shown += "\\t";
            else shown += ch;
        }
        return shown + "\"";
    };
    *out << "table " << broken.table;
    // The field form is used when there is no replacement; otherwise the replacement pair is
    // shown.
    if (broken.from.empty()) {
        *out << ", record " << broken.key << ", field " << broken.field << " = " << quoted(broken.value);
    } else {
        *out << ", " << quoted(broken.from) << " -> " << quoted(broken.to);
    }
}

// Splits text at the separator, keeping empty parts between separators. For example, "a,,b" gives
// {"a","","b"}, and an empty text gives an empty vector.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline yields no part after a final separator, so one empty part is added. "x\ny\n"
    // then gives {"x","y",""}, and rejoining restores the trailing newline of the source text.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The fixture has no state; each INSTANTIATE_TEST_SUITE_P below supplies its own list of
// BrokenCopy cases.
class BrokenGameData : public ::testing::TestWithParam<BrokenCopy> {};

// "Table13_Field4_78": the broken table and field (or "Text" for a replacement) and the case's place,
// so that ctest -R can pick one case.
std::string CaseName(const ::testing::TestParamInfo<BrokenCopy>& info) {
    // The index counts within one instantiation, which keeps names unique there. For example, the
    // sixth entry of Cases, {13,"34",5,...}, is named "Table13_Field5_5".
    const BrokenCopy& broken = info.param;
    const std::string what = broken.from.empty() ? "Field" + std::to_string(broken.field) : std::string("Text");
    return "Table" + std::to_string(broken.table) + "_" + what + "_" + std::to_string(info.index);
}

// Breaks a copy of the tables in one of two ways: replacing text, or rewriting one field. It then
// runs every rule over all tables and searches the joined problems for the expected phrase.
TEST_P(BrokenGameData, IsRefusedWithAPreciseMessage) {
    const BrokenCopy& broken = GetParam();
    // This copy is a full copy of the shared static, so the edits below never reach Sources().
    GameDataSources sources = Sources();
    TableSource& source = sources[static_cast<std::size_t>(broken.table)];
    if (!broken.from.empty()) {
        // Without this check, an absent `from` would leave the tables intact, and the case would
        // fail later with a less useful message, or pass by chance.
        ASSERT_NE(source.text.find(broken.from), std::string::npos) << broken.from << " is not in " << source.file;
        // The search resumes after the inserted `to`, so a `to` that contains `from` is not
        // matched again, and the loop cannot run forever.
        for (std::size_t at = source.text.find(broken.from); at != std::string::npos;
             at = source.text.find(broken.from, at + broken.to.size())) {
            source.text.replace(at, broken.from.size(), broken.to);
        }
        // Only the text was edited, so the source is reparsed before checking, letting the parsed
        // records follow the new text.
        ReparseSource(source);
        // Replacement cases are checked only for the expected phrase, since an edit may touch
        // several lines.
        const std::string problems = Joined(CheckGameData(sources));
        EXPECT_NE(problems.find(broken.expected), std::string::npos) << "expected: " << broken.expected << "\ngot:\n" << problems;
        return;
    }
    // Linear search for the first record whose first field equals `key`; later records with the
    // same key are never edited.
    std::size_t record = 0;
    while (record < source.records.size() && Split(source.records[record], ',')[0] != broken.key) ++record;
    // Stops the case if the key is not present, so the field and line lookups below never run past
    // the records.
    ASSERT_LT(record, source.records.size()) << "no record " << broken.key << " in " << source.file;

    std::vector<std::string> fields = Split(source.records[record], ',');
    // A field index past the record's end stops the case instead of writing out of range.
    ASSERT_LT(static_cast<std::size_t>(broken.field), fields.size());
    fields[static_cast<std::size_t>(broken.field)] = broken.value;
    std::string changed;
    for (const std::string& field : fields) changed += (changed.empty() ? "" : ",") + field;
    std::vector<std::string> lines = Split(source.text, '\n');
    // source_lines holds 1-based line numbers for each record, hence the line - 1 index into the
    // split text.
    const int line = source.source_lines[record];
    lines[static_cast<std::size_t>(line - 1)] = changed;
    source.text.clear();
    // Rejoining with newlines between parts keeps every other line of the file byte for byte,
    // including the trailing empty part added by Split.
    for (std::size_t i = 0; i < lines.size(); ++i) source.text += (i == 0 ? "" : "\n") + lines[i];
    // The text now holds the changed line; reparsing makes the records and source lines used by
    // CheckGameData match it.
    ReparseSource(source);

    const std::string problems = Joined(CheckGameData(sources));
    const std::string where = source.file + " line " + std::to_string(line) + ", field ";
    // Whole-table faults, such as a cycle or a missing entry, may be reported without any line, so
    // the location is not required.
    if (!broken.whole) {
        EXPECT_NE(problems.find(where), std::string::npos) << "expected at: " << where << "\ngot:\n" << problems;
    }
    EXPECT_NE(problems.find(broken.expected), std::string::npos) << "expected: " << broken.expected << "\ngot:\n" << problems;
}

// Each expected text is a substring of one problem message, not the whole message. Cases with
// `from` set leave `key` empty, `field` 0 and `value` empty, all unused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGameData,
    ::testing::Values(
        // Found by the managers while loading.
        BrokenCopy{0, "24", 4, "0", "field Research"},
        BrokenCopy{0, "1", 1, "農耕", "no technology is named 農業", true},
        BrokenCopy{2, "25", 16, "0", "field VisRow"},
        BrokenCopy{5, "3", 1, "突撃陣", "no formation is named 強襲陣", true},
        BrokenCopy{9, "1", 1, "スライムA", "field MonsterName"},
        BrokenCopy{13, "34", 5, "0", "field Value"},
        BrokenCopy{18, "10", 4, "23", "field Command"},
        BrokenCopy{20, "14", 0, "15", "field ID"},
        BrokenCopy{22, "2", 2, "2", "field Value"},
        BrokenCopy{17, "人事", 1, "7", "field Index"},
        BrokenCopy{7, "1", 1, "アラン/二世", "field HumanName"},
        BrokenCopy{0, "6", 5, "11", "its prerequisites lead back to it", true},
        BrokenCopy{0, "11", 5, "77", "field NeedTech1: names no technology"},
        BrokenCopy{0, "1", 2, "魔法", "field TechType"},
        BrokenCopy{0, "8", 3, "1024", "field TechnologyEffect: may set only the bits 1 to 9"},
        BrokenCopy{1, "1", 4, "0", "field MaxProduce"},
        BrokenCopy{1, "1", 13, "0", "field BuildEffort"},
        BrokenCopy{1, "13", 5, "256", "field Land: type 13 finds buried items"},
        BrokenCopy{1, "36", 5, "1", "field Land: type 36 stands in the capital"},
        BrokenCopy{19, "", 0, "", "field ID: building type 40 has no picture in table 19", true, "\n40,4,7", "\n#40,4,7"},
        BrokenCopy{2, "2", 17, "0", "field VisRow: shares its price-board cell"},
        BrokenCopy{2, "25", 6, "40000", "field MaxPrice: must be at most 32767"},
        BrokenCopy{2, "10", 2, "12", "field Material: names no material"},
        BrokenCopy{2, "", 0, "", "must hold exactly 25 records, it holds 24", true, "\n25,果物,", "\n#25,果物,"},
        BrokenCopy{3, "8", 0, "9", "field ID: land types are 1 to 8"},
        BrokenCopy{4, "1", 1, "99", "field TechLeft: names no technology"},
        BrokenCopy{5, "2", 3, "0", "field Defense"},
        BrokenCopy{5, "4", 0, "14", "field ID: formations are numbered 1 to 13"},
        BrokenCopy{5, "4", 23, "False,1", "has 25 fields, not 24"},
        BrokenCopy{6, "2", 1, "薬草", "field ItemName: repeats an earlier item's name"},
        BrokenCopy{7, "1", 6, "26", "field Physical"},
        BrokenCopy{7, "1", 4, "62", "field Age: must lie below the lifespan"},
        BrokenCopy{7, "1", 2, "15", "field Occupation"},
        BrokenCopy{7, "1", 12, "40000", "field Contribution"},
        BrokenCopy{7, "2", 1, "アラン", "field HumanName: repeated name"},
        BrokenCopy{8, "2", 3, "251", "field West"},
        BrokenCopy{8, "2", 9, "0", "field Difficult"},
        BrokenCopy{9, "2", 4, "0", "field Defense"},
        BrokenCopy{10, "1", 2, "6", "field Physical: aptitude outside 0..5"},
        BrokenCopy{10, "2", 1, "百姓", "origin 農民 has no occupation", true},
        BrokenCopy{11, "2", 1, "30", "field Point: thresholds must ascend"},
        BrokenCopy{11, "1", 2, "99", "field ItemName: names no item"},
        BrokenCopy{12, "1", 1, "100001", "field Point: must be 1 to 100000"},
        BrokenCopy{13, "1", 8, "0", "field Month"},
        BrokenCopy{13, "34", 9, "11", "field Area"},
        BrokenCopy{14, "9", 7, "1", "field Money: proposals 9-12 are the compass directions"},
        BrokenCopy{14, "4", 1, "消費", "field ProposalType: proposals 4, 8, 13, 19 are 補助"},
        BrokenCopy{14, "6", 1, "補助", "field ProposalType: proposals 6 and 17 are 消費"},
        BrokenCopy{14, "12", 0, "20", "compass proposal 12 is missing", true},
        BrokenCopy{15, "3", 3, "4", "thresholds and caps of rank 2 fall", true},
        BrokenCopy{15, "9", 3, "401", "field Tile"},
        BrokenCopy{15, "9", 4, "100001", "field Contribution"},
        BrokenCopy{16, "1", 0, "11", "field AreaID"},
        BrokenCopy{17, "人事", 0, "人材", "field MSGType"},
        BrokenCopy{17, "人事", 2, "出陣", "field Message"},
        BrokenCopy{18, "1", 3, "23", "field Phisical"},
        BrokenCopy{18, "1", 2, "60", "field Age"},
        BrokenCopy{18, "1", 1, "浮浪者", "origin 孤児 is missing", true},
        BrokenCopy{20, "1", 1, "6", "field Prop1: outside 1..5"},
        BrokenCopy{21, "25", 0, "26", "has no demand attribute row", true},
        BrokenCopy{22, "1", 2, "10", "field HistoryType"},
        BrokenCopy{22, "10", 3, "2", "field Value: kind 2 already has a milestone for 2"},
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
        BrokenCopy{1, "1", 2, "13", "no delivery of rank 1 for month 1 asks for goods a new kingdom can make soon", true},
        BrokenCopy{13, "1", 1, "8", "field Rank: deliveries are asked of ranks 1 to 7"},
        BrokenCopy{13, "33", 9, "2", "field Area: the first subjugations lie in the home area 1"},
        BrokenCopy{13, "5", 4, "24", "field QuestItem: perishable goods cannot be stocked"},
        BrokenCopy{14, "1", 3, "麦を食べることの奨励", "field Proposal: too long for its button"},
        BrokenCopy{16, "1", 2, "77", "field ItemID: names no item"},
        BrokenCopy{17, "システム", 4, "1", "field ImageRow: the cell belongs to the area screen's menu"},
        BrokenCopy{19, "2", 2, "0", "field ImageRow: shares its picture cell"},
        BrokenCopy{21, "1", 1, "4096", "field Attribute"},
        BrokenCopy{22, "1", 1, "人口が200人:達成", "field History: must not hold"},
        BrokenCopy{0, "", 0, "", "field TechnologyEffect: is the 8th technology with effect bit 7 (at most 7)", true,
                   ",武術,0,15,", ",武術,64,15,"},
        BrokenCopy{1, "2", 1, "農場", "field ConstructName: repeats an earlier building name"},
        BrokenCopy{1, "1", 3, "26", "field Produce: names no goods kind"},
        BrokenCopy{1, "1", 5, "0", "field Land: the type can be built nowhere"},
        BrokenCopy{1, "25", 5, "1", "field Land: science stands in the capital"},
        BrokenCopy{1, "13", 14, "False", "field OpenFLG: the settlers' village is open from the start"},
        BrokenCopy{2, "3", 2, "2", "field Material: a raw material uses up no other goods"},
        BrokenCopy{6, "1", 4, "魔法", "field TechType: names no technology type"},
        BrokenCopy{6, "1", 6, "知力", "field Status: names no level"},
        BrokenCopy{8, "2", 1, "ルイン高原", "field AreaName: area 2 is named ルイン平原"},
        BrokenCopy{8, "1", 10, "False", "field OpenFLG: the home area is open from the start"},
        BrokenCopy{9, "2", 1, "スライム", "field MonsterName: repeats an earlier monster name"},
        BrokenCopy{13, "1", 4, "26", "field QuestItem: names no goods kind"},
        BrokenCopy{13, "34", 4, "99", "field QuestItem: names no monster"},
        BrokenCopy{17, "人事", 1, "3", "field Index: repeats a place of 人事", true},
        BrokenCopy{22, "9", 3, "11", "field Value: no such area"},
        BrokenCopy{22, "1", 4, "5", "field Turn: the turn is stamped in play"},
        BrokenCopy{5, "13", 20, "64", "field Status: marks only the six levels"},
        BrokenCopy{5, "13", 21, "26", "field Condition: levels are 1 to 25"},
        BrokenCopy{1, "1", 14, "False,0", "field line: holds 16 fields, not 15"},
        BrokenCopy{7, "1", 14, "0,0", "field line: holds 16 fields, not 15"},
        BrokenCopy{20, "1", 14, "3,3", "field line: holds 16 fields, not 15"}),
    CaseName);

// Authored person names keep the rule of the player's name: none of the save texts' separators,
// no control characters, only characters with a CP932 code, and 8 characters at most.
INSTANTIATE_TEST_SUITE_P(
    PersonNames, BrokenGameData,
    ::testing::Values(BrokenCopy{7, "1", 1, "アラン:二世", "field HumanName: empty or holds characters a save cannot keep"},
                      BrokenCopy{7, "1", 1, "アラン\\", "field HumanName: empty or holds characters a save cannot keep"},
                      BrokenCopy{7, "1", 1, "アラン\t", "field HumanName: empty or holds characters a save cannot keep"},
                      BrokenCopy{7, "1", 1, "アラン😀", "field HumanName: empty or holds characters a save cannot keep"},
                      BrokenCopy{7, "1", 1, "", "field HumanName"},
                      BrokenCopy{7, "1", 1, "アレクサンドリアン", "field HumanName: longer than the 8 characters"}),
    CaseName);

// A delivery's name states its goods and count, which no other line of its dialog or report gives: a
// name, a count or a kind of goods changed alone is refused, and so is a name too long for its line.
INSTANTIATE_TEST_SUITE_P(
    RequestNames, BrokenGameData,
    ::testing::Values(BrokenCopy{13, "2", 3, "兵糧の備え", "field QuestName: a delivery's name ends with what it asks: (小麦10個)"},
                      BrokenCopy{13, "2", 5, "12", "field QuestName: a delivery's name ends with what it asks: (小麦12個)"},
                      BrokenCopy{13, "2", 4, "9", "field QuestName: a delivery's name ends with what it asks: (粘土10個)"},
                      BrokenCopy{13, "32", 3, "王都を脅かすスライムの大群を駆除せよ", "field QuestName: longer than the 16 characters"},
                      BrokenCopy{13, "2", 3, "王国軍の兵糧と麦藁の備え(小麦10個)", "field QuestName: longer than the 16 characters"}),
    CaseName);

}  // namespace
}  // namespace ruvo::test
