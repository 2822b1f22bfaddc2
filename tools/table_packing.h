#pragma once
// Turns the table sources under data/tables/ into the game-data archive.
// Source format: one record a line, UTF-8; lines starting with "#" and blank lines are dropped.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_data.h"

namespace ruvo::tools {

// The records of one table source. Throws PackError naming the file and line (from 1) for a
// record holding ";", which would cut the table in two.
std::vector<std::string> ReadTableRecords(std::string_view source, std::string_view file_name);

// The tables of a folder of sources named by their two-digit number ("00-technologies.txt" ...),
// each as its manager receives it: records joined by CR-LF. Other files are ignored. Table 23 may
// be missing; any other missing table, or two sources of one table, throws PackError.
GameTables ReadTableFolder(const std::filesystem::path& folder);

// Records joined by CR-LF, tables by ";".
std::string JoinTables(const std::vector<std::vector<std::string>>& tables);

// The archive bytes: the joined text as UTF-16LE, encoded under the game-data key.
// Throws PackError unless there are exactly 24 tables.
std::vector<uint8_t> PackGameData(const std::vector<std::vector<std::string>>& tables);

}  // namespace ruvo::tools
