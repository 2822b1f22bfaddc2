#pragma once
// The game-data archive: all fixed data of the game (technologies, buildings, goods, people,
// areas...) in 24 tables. Stored as the tables' UTF-16LE text joined by ";", encoded with
// EncodeBytes under the game-data key. Read once at start-up and handed table by table to the
// four managers that own the records.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_service.h"

namespace ruvo {

inline constexpr int kGameDataTables = 24;

// The 24 game-data tables by number, each as its manager receives it (UTF-8, records separated by
// CR-LF).
using GameTables = std::array<std::string, kGameDataTables>;

// Which manager takes which tables, in the order they are handed on; the managers are loaded in
// this order too (item, battle, kingdom, people). Table 23 is not used.
inline constexpr std::array<int16_t, 7> kItemTables = {0, 2, 4, 6, 11, 12, 21};
inline constexpr std::array<int16_t, 2> kBattleTables = {5, 9};
inline constexpr std::array<int16_t, 8> kKingdomTables = {1, 3, 8, 13, 16, 17, 19, 22};
inline constexpr std::array<int16_t, 6> kPeopleTables = {7, 10, 14, 15, 18, 20};

// A manager that fills itself from game-data tables; it ignores the table numbers not its own.
class GameDataReceiver {
public:
    virtual ~GameDataReceiver() = default;
    // Index is the table number, Data the table's text (UTF-8, records separated by CR-LF).
    virtual void SetData(int16_t Index, const std::string& Data) = 0;
};

// One record line of a table, numbered from 1 in the table text (empty lines counted).
struct TableLine {
    int number;
    std::string text;
};

// How every manager cuts a table into records: at CR-LF, skipping empty lines, so that a table
// beginning or ending with CR-LF holds the same records as one without. A bare LF ends a line too
// (no field may hold a line break), so a table saved with LF line ends reads the same.
std::vector<TableLine> TableLines(std::string_view table);

// The 12-character key the archive is encoded under; the packer encodes with it too.
std::string GameDataKey();

// Reads Data/ruvogamedatatrial.yrt in the program's folder and hands tables 0-22 on in the fixed
// order (item, battle, kingdom, people). False, with nothing handed on, when the archive is missing
// or empty or does not cut into exactly 24 tables. A manager's error while loading a table
// (a malformed record) goes on to the caller.
bool LoadGameData(const std::filesystem::path& program_folder, clsFile& file, GameDataReceiver& item_manager,
                  GameDataReceiver& battle_manager, GameDataReceiver& kingdom_manager,
                  GameDataReceiver& people_manager);

}  // namespace ruvo
