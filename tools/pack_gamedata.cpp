// pack_gamedata OUTPUT TABLE_00 ... TABLE_23
// Writes the game-data archive from the 24 table sources, given in table order; each source's
// file name starts with its two-digit table number. The tables must first keep every rule of the
// game's content (tools/content_rules.h): otherwise each problem is printed and nothing is
// written, so broken tables fail the build.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/game_data.h"
#include "tools/content_rules.h"
#include "tools/table_packing.h"
#include "tools/tool_files.h"

namespace {

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

int main(int argc, char** argv) {
    using namespace ruvo::tools;
    try {
        if (argc != 2 + ruvo::kGameDataTables) {
            throw PackError("usage: pack_gamedata OUTPUT TABLE_00 ... TABLE_23");
        }
        std::vector<std::vector<std::string>> tables;
        GameDataSources sources;
        for (int table = 0; table < ruvo::kGameDataTables; ++table) {
            const std::string path = argv[2 + table];
            if (!std::filesystem::path(path).filename().string().starts_with(TwoDigits(table))) {
                throw PackError(path + ": expected the source of table " + TwoDigits(table) + " here");
            }
            const std::vector<uint8_t> source = ReadWholeFile(path);
            tables.push_back(ReadTableRecords(std::string(source.begin(), source.end()), path));
            sources[static_cast<std::size_t>(table)] = ReadTableSource(path);
        }
        const std::vector<std::string> problems = CheckGameData(sources);
        if (!problems.empty()) {
            for (const std::string& problem : problems) std::cerr << "pack_gamedata: " << problem << '\n';
            return 1;
        }
        WriteWholeFile(argv[1], PackGameData(tables));
    } catch (const std::exception& error) {
        std::cerr << "pack_gamedata: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
