#pragma once
// The settings the game's rules read while a week runs: the report switches, the battle switches
// and the exploring parties' return strength, from the settings file's "Setting" section. The
// game's settings reader (game/game_settings.h) implements it over the loaded file, with every
// key's default and range in one table; tests of the managers use it over a file of their own.

#include <cstdint>
#include <string_view>

namespace ruvo {

class SettingsReader {
public:
    virtual ~SettingsReader() = default;

    // A switch ("Report0" to "Report25", "ShowBattle", "ShowAnimation", "AutoSave",
    // "QueryUnload"): "0" and "False" read off, any other number and "True" on; a text that does
    // not read keeps the key's default.
    virtual bool Switch(std::string_view key) const = 0;
    // A whole number ("BGMVolume", "SEVolume", "AutoReturn", "Wait") as the file holds it; a text
    // that does not read gives the key's default.
    virtual int32_t Whole(std::string_view key) const = 0;
};

}  // namespace ruvo
