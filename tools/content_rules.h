#pragma once
// The rules the game data must keep: the table sources under data/tables/ are read the way the
// packer reads them, loaded through the four real managers (their own load-time checks and
// cross-table checks run), and then checked against the rules the loaders leave to the data:
// the technology tree's layout, effect counts, request coverage, references between tables of
// different managers, names and so on. Every problem names the source file, its line and the field.
//
// The rules live here, beside the packer, rather than in the managers: they describe what makes
// our data a good game (a request every month, a tree that fits the screen), not what the
// program needs to run. The packer refuses tables that break them, so a broken table fails the
// build; the data tests check broken copies against them.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ruvo::tools {

// One table source: its file name, its text and its records with the source line of each.
struct TableSource {
    std::string file;
    std::string text;
    std::vector<std::string> records;
    std::vector<int> source_lines;
};

using GameDataSources = std::array<TableSource, 24>;

// Reads data/tables/NN-name.txt for NN = 00..23 from `directory`.
GameDataSources ReadGameDataSources(const std::filesystem::path& directory);
// Reads one table source; a missing file reads as an empty one.
TableSource ReadTableSource(const std::filesystem::path& file);

// Re-reads the records of one source after its text was changed (for the broken-copy tests).
void ReparseSource(TableSource& source);

// Every problem of the data, one message each ("02-goods.txt line 12, field MinPrice: ...").
// A manager's load error stops the check there (later tables may depend on the failed one).
std::vector<std::string> CheckGameData(const GameDataSources& sources);

}  // namespace ruvo::tools
