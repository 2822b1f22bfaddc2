#include "foundation/game_data.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/encoders.h"
#include "platform/encoding.h"

namespace ruvo {
namespace {

// The key is kept in two pieces and joined only when needed, so that it does not stand in the
// program as one text.
constexpr std::string_view kKeyHead = "星読みの塔と風車の";
constexpr std::string_view kKeyTail = "年代記";

// Which manager takes which tables, in the order they are handed on. Table 23 is not used.
constexpr std::array<int16_t, 7> kItemTables = {0, 2, 4, 6, 11, 12, 21};
constexpr std::array<int16_t, 2> kBattleTables = {5, 9};
constexpr std::array<int16_t, 8> kKingdomTables = {1, 3, 8, 13, 16, 17, 19, 22};
constexpr std::array<int16_t, 6> kPeopleTables = {7, 10, 14, 15, 18, 20};

std::vector<std::string> SplitTables(const std::string& text) {
    std::vector<std::string> tables;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        tables.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return tables;
        start = end + 1;
    }
}

}  // namespace

std::vector<TableLine> TableLines(std::string_view table) {
    std::vector<TableLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= table.size()) {
        const std::size_t end = std::min(table.find("\r\n", start), table.size());
        ++number;
        if (end > start) lines.push_back({number, std::string(table.substr(start, end - start))});
        start = end + 2;
    }
    return lines;
}

std::string GameDataKey() { return std::string(kKeyHead) + std::string(kKeyTail); }

bool LoadGameData(const std::filesystem::path& program_folder, clsFile& file, GameDataReceiver& item_manager,
                  GameDataReceiver& battle_manager, GameDataReceiver& kingdom_manager,
                  GameDataReceiver& people_manager) {
    const std::string path = (program_folder / kGameDataArchive).string();
    if (!file.IsFile(path) || file.FileSize(path) <= 0) return false;
    const std::vector<uint8_t> archive = file.APIReadFileBinary(path, 1000, 0, false);
    if (archive.empty()) return false;

    // A wrong key or damaged bytes decode into a text that does not cut into 24 tables.
    const std::vector<std::string> tables =
        SplitTables(platform::Utf8FromUtf16Le(DecodeBytes(archive, GameDataKey())));
    if (tables.size() != kGameDataTables) return false;

    const auto hand_on = [&tables](GameDataReceiver& manager, std::span<const int16_t> numbers) {
        for (const int16_t number : numbers) manager.SetData(number, tables[static_cast<std::size_t>(number)]);
    };
    hand_on(item_manager, kItemTables);
    hand_on(battle_manager, kBattleTables);
    hand_on(kingdom_manager, kKingdomTables);
    hand_on(people_manager, kPeopleTables);
    return true;
}

}  // namespace ruvo
