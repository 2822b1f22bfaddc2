#include "tools/table_packing.h"

#include <algorithm>

#include "foundation/encoders.h"
#include "foundation/game_data.h"
#include "platform/encoding.h"
#include "tools/tool_files.h"

namespace ruvo::tools {

std::vector<std::string> ReadTableRecords(std::string_view source, std::string_view file_name) {
    std::vector<std::string> records;
    int line_number = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
        if (line.find(';') != std::string_view::npos) {
            throw PackError(std::string(file_name) + ":" + std::to_string(line_number) +
                            ": a record cannot hold \";\" (it separates the tables)");
        }
        records.emplace_back(line);
    }
    return records;
}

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
