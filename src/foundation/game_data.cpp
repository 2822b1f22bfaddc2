#include "foundation/game_data.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/encoders.h"
#include "foundation/split_text.h"
#include "platform/encoding.h"

namespace ruvo {
namespace {

// The key is kept in two pieces and joined only when needed, so that it does not stand in the
// program as one text.
constexpr std::string_view kKeyHead = "星読みの塔と風車の";
constexpr std::string_view kKeyTail = "年代記";

}  // namespace

std::vector<TableLine> TableLines(std::string_view table) {
    std::vector<TableLine> lines;
    const std::vector<std::string_view> pieces = SplitText(table, '\n');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string_view line = pieces[i];
        // The CR of a CR-LF; a CR that ends no line stays in the record, where its field refuses it.
        if (i + 1 < pieces.size() && line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back({static_cast<int>(i) + 1, std::string(line)});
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
    const std::string text = platform::Utf8FromUtf16Le(DecodeBytes(archive, GameDataKey()));
    const std::vector<std::string_view> tables = SplitText(text, ';');
    if (tables.size() != kGameDataTables) return false;

    const auto hand_on = [&tables](GameDataReceiver& manager, std::span<const int16_t> numbers) {
        for (const int16_t number : numbers) manager.SetData(number, std::string(tables[static_cast<std::size_t>(number)]));
    };
    hand_on(item_manager, kItemTables);
    hand_on(battle_manager, kBattleTables);
    hand_on(kingdom_manager, kKingdomTables);
    hand_on(people_manager, kPeopleTables);
    return true;
}

}  // namespace ruvo
