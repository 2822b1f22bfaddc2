#pragma once
// The settings file "ruvotrial.ini" beside the program, section "Setting": every key the game
// keeps there, with its kind, its default and its range, in one table; and the one reader of
// those keys. The file is loaded and written by the main window; between the two the game reads
// the values held in memory here, whenever it needs them, so a change in the settings dialog
// applies at once.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "contracts/settings_reader.h"
#include "foundation/ini_file.h"

namespace ruvo {

inline constexpr std::string_view kSettingsFile = "ruvotrial.ini";
inline constexpr std::string_view kSettingsSection = "Setting";

// How a key's text is read: a switch with the text-to-Boolean conversion, a whole number (16 or
// 32 bits) or a single-precision number with the text-to-number conversion.
enum class SettingKind { kSwitch, kWhole16, kWhole32, kSingle };

struct SettingKey {
    std::string_view name;
    SettingKind kind;
    // What a game without a settings file starts with; empty for the keys that get none (the
    // window position: the window keeps its design position).
    std::string_view default_text;
    // The values the settings dialog offers; a switch's range is 0 to 1.
    int32_t low;
    int32_t high;
};

// Every key of the section, in the order the defaults are written.
std::span<const SettingKey> SettingKeys();
// The key of that name; null when the game keeps no such key.
const SettingKey* FindSettingKey(std::string_view name);

// Reads the keys of the table from the settings file held in memory. A name the table does not
// hold, or a key read as another kind, is a fault of the program (std::logic_error).
class GameSettings final : public SettingsReader {
public:
    explicit GameSettings(CIniFile& file) : file_(file) {}

    bool Switch(std::string_view key) const override;
    int32_t Whole(std::string_view key) const override;
    // The whole number held to the key's range: a hand-edited value beyond what the settings
    // dialog offers cannot stall or flood the game.
    int32_t WholeInRange(std::string_view key) const;
    // A single-precision number; none when the key is missing or does not read.
    std::optional<float> Single(std::string_view key) const;

    // Selects "Setting" and writes every key's default, in the table's order: all 26 report
    // switches on, both volumes 50, exploring parties return at 35, battles shown and animated,
    // auto-save on, no closing during a turn, one second after each shown report line.
    void WriteDefaults();

private:
    // Selects "Setting": the game keeps no other section, and every reader goes through here.
    CIniFile& Section() const;

    CIniFile& file_;
};

}  // namespace ruvo
