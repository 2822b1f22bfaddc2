/*
 * Builds the game-data archive from text table sources. ReadTableRecords splits one source into
 * records, and ReadTableFolder gathers numbered sources from a folder into per-table text.
 * JoinTables puts ";" between tables and CRLF between records. PackGameData checks the table count
 * and encodes the joined text as UTF-16LE bytes with the game-data key.
 */
#include "tools/table_packing.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/encoders.h"
#include "foundation/game_data.h"
#include "foundation/numbers.h"
#include "platform/encoding.h"
#include "tools/tool_files.h"

namespace ruvo::tools {

std::vector<std::string> ReadTableRecords(std::string_view source, std::string_view file_name) {
    std::vector<std::string> records;
    // Every line is counted, skipped ones too, so error messages name the real source line.
    int line_number = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        // With no newline left, find returns npos; the min clamps it so a last line without a
        // newline is still read.
        const std::size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++line_number;
        // Stripping the carriage return makes CRLF and LF sources give the same records.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank or whitespace-only lines and lines starting with "#" are skipped; a "#" after
        // leading spaces stays in the record. Kept records keep their own spaces.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
        if (line.find(';') != std::string_view::npos) {
            throw PackError(std::string(file_name) + ":" + std::to_string(line_number) +
                            ": a record cannot hold \";\" (it separates the tables)");
        }
        records.emplace_back(line);
    }
    return records;
}

GameTables ReadTableFolder(const std::filesystem::path& folder) {
    GameTables tables;
    std::array<bool, kGameDataTables> found{};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Only "NN-name.txt": an editor's backup beside a source ("07-persons.txt~") is no table.
        const bool source_name = name.size() > 7 && name[2] == '-' && name.ends_with(".txt");
        const std::optional<int16_t> number = source_name ? ParseInt16(name.substr(0, 2)) : std::nullopt;
        // Names that fail the pattern or whose number is outside the table range are skipped
        // without error.
        if (!number || *number < 0 || *number >= kGameDataTables) continue;
        if (found[static_cast<std::size_t>(*number)]) {
            throw PackError(folder.string() + ": two sources for table " + std::to_string(*number));
        }
        const std::vector<uint8_t> source = ReadWholeFile(entry.path().string());
        std::string& table = tables[static_cast<std::size_t>(*number)];
        for (const std::string& record : ReadTableRecords(std::string(source.begin(), source.end()), name)) {
            // Each record is followed by CRLF, so records "a" and "b" become "a\r\nb\r\n".
            table += record;
            table += "\r\n";
        }
        found[static_cast<std::size_t>(*number)] = true;
    }
    for (int number = 0; number < kGameDataTables - 1; ++number) {
        if (!found[static_cast<std::size_t>(number)]) {
            throw PackError(folder.string() + ": no source for table " + std::to_string(number));
        }
    }
    return tables;
}

// Example: {{"a","b"},{"c"}} gives "a\r\nb;c", and an empty table still adds its ";".
std::string JoinTables(const std::vector<std::vector<std::string>>& tables) {
    std::string text;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        if (table > 0) text += ';';
        for (std::size_t record = 0; record < tables[table].size(); ++record) {
            if (record > 0) text += "\r\n";
            text += tables[table][record];
        }
    }
    return text;
}

std::vector<uint8_t> PackGameData(const std::vector<std::vector<std::string>>& tables) {
    if (tables.size() != static_cast<std::size_t>(kGameDataTables)) {
        throw PackError("the game data needs " + std::to_string(kGameDataTables) + " tables, not " +
                        std::to_string(tables.size()));
    }
    return EncodeBytes(platform::Utf16LeBytes(JoinTables(tables)), GameDataKey());
}

}  // namespace ruvo::tools
