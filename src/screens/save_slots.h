#pragma once
// The twenty save slots beside the program (Save/ruvo1.sav to Save/ruvo20.sav; slot 20 is also
// the auto-save): writing the running game into a slot, loading it back, and the rows of the
// slot list. No drawing here: the system screen and the turn's auto-save call it.
//
// A slot file is a 150-byte header the list reads without decoding anything (seven texts, each
// ended by "\", as UTF-16LE, zero-filled), then the save body as UTF-16LE, encoded with the
// salted encoder under the save key.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_service.h"
#include "foundation/grid_data.h"
#include "foundation/random_source.h"
#include "platform/program_paths.h"

namespace ruvo {

class GameSession;

inline constexpr int16_t kFirstSaveSlot = 1;
inline constexpr int16_t kLastSaveSlot = 20;
inline constexpr int16_t kAutoSaveSlot = 20;
inline constexpr std::size_t kSaveHeaderBytes = 150;

// What the player is told when a slot's body cannot be loaded.
inline constexpr std::string_view kDamagedSaveNotice = "セーブデータが壊れているため、ロードできません";

// The header's seven texts, in their order in the file. None may hold a "\".
struct SaveHeader {
    int32_t turn = 0;         // the week counter, 0 in a game's first week
    std::string name;         // the player's name
    std::string occupation;   // the player's occupation
    std::string rank;         // the title of the player's adventurer rank; empty without one
    std::string play_time;    // "h:m:s" without leading zeros
    std::string save_time;    // local time, "yyyy/mm/dd hh:mm:ss"
    std::string version;      // the program's version, "major.minor" with two minor digits
};

// "0.01" for major 0, minor 1.
std::string SaveVersionText(int major, int minor);
// The version of this program as the header writes it.
std::string ProgramSaveVersion();
// "yyyy/mm/dd hh:mm:ss" of a local calendar time.
std::string SaveTimeText(const std::tm& local);
// The local calendar time now, by the system's clock and time zone.
std::tm SystemLocalTime();

// Exactly 150 bytes: the seven texts, each followed by "\", as UTF-16LE, zero bytes after them;
// a longer header is cut at 150 bytes.
std::vector<uint8_t> SaveHeaderBytes(const SaveHeader& header);

// A save body as the slot file holds it: UTF-16LE, salted and encoded with the save key. Every
// byte draws a fresh salt, so two saves of the same game differ byte for byte.
std::vector<uint8_t> EncodeSaveBody(std::string_view body, RandomSource& salt_random);
// The body text back from its encoded bytes; nothing when they cannot be a body: empty, not
// whole encoded characters, or not valid UTF-16.
std::optional<std::string> DecodeSaveBody(std::span<const uint8_t> encoded);

// The slot list's row for one slot (eight cells: unchecked "0", the slot number, the date, name,
// occupation, rank, play time "12時間05分" and save time), from the first 150 bytes of its file,
// or from nothing when the slot has no file. A damaged header lists with "No DATA" as its date,
// so it can be saved over but never loaded.
clsGetGridData SaveSlotRow(int16_t slot, std::optional<std::span<const uint8_t>> header);

// What a load came to: loaded, or refused with the notice to show the player.
struct LoadResult {
    bool loaded = false;
    std::string notice;  // empty when loaded
};

// The running game's slots. The local clock gives the save time; the salt source draws the
// encoder's salts (a source of its own keeps saves from shifting the game's draws).
class SaveSlots {
public:
    using LocalClock = std::function<std::tm()>;

    SaveSlots(clsFile& file, platform::ProgramPaths paths, GameSession& session, RandomSource& salt_random,
              LocalClock local_clock = SystemLocalTime);

    // Save/ruvoN.sav beside the program. A slot outside 1 to 20 throws std::out_of_range.
    std::filesystem::path SlotFile(int16_t slot) const;

    // Writes the running game into the slot, replacing its file only once the new one is
    // complete, and first removes the temporary files that saves of this slot cut off before
    // their rename left behind. False when the file could not be written: the player has been
    // told ("Error:ファイルを作れません") and the slot keeps its old file.
    bool GameSave(int16_t slot);

    // Restores the game saved in the slot, completely, or refuses it and changes nothing.
    LoadResult LoadGame(int16_t slot);

    // The slot list's row for one slot, from its file as it is now.
    clsGetGridData SlotRow(int16_t slot);
    // The rows of slots 1 to 20, in order.
    std::vector<clsGetGridData> BuildSlotList();

private:
    SaveHeader HeaderOfRunningGame() const;

    clsFile& file_;
    platform::ProgramPaths paths_;
    GameSession& session_;
    RandomSource& salt_random_;
    LocalClock local_clock_;
};

}  // namespace ruvo
