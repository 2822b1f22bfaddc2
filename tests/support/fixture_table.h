#pragma once
// Reads a subsystem's fixture table from its tests/<subsystem>/data folder (RUVO_TEST_DATA_DIR)
// and hands it over as the game-data loader does: comment lines ("#...") and blank lines dropped
// as the table packer drops them, every record followed by CR-LF, so that a test can append
// records of its own.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace ruvo::test {

inline std::string FixtureTable(const std::string& file) {
    std::ifstream in(std::string(RUVO_TEST_DATA_DIR) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    std::string table;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        table += line + "\r\n";
    }
    return table;
}

}  // namespace ruvo::test
