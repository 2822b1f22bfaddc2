#pragma once
// The small formation and monster tables the battle tests load, read from tests/battle/data and
// handed over as the game-data loader hands them: lines separated by CR-LF.

#include <fstream>
#include <sstream>
#include <string>

namespace ruvo::battle_test {

inline std::string ReadFixture(const std::string& file_name) {
    std::ifstream in(std::string(RUVO_TEST_DATA_DIR) + "/" + file_name, std::ios::binary);
    std::stringstream lines;
    lines << in.rdbuf();
    std::string table;
    for (const char c : lines.str()) {
        if (c == '\n') table += "\r\n";
        else if (c != '\r') table += c;
    }
    return table;
}

inline std::string FormationTable() { return ReadFixture("05-formations.txt"); }
inline std::string MonsterTable() { return ReadFixture("09-monsters.txt"); }

}  // namespace ruvo::battle_test
