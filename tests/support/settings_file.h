#pragma once
// A settings file held in memory that a test writes as the settings dialog would and the code
// under test reads through the game's settings reader, as the running game does. It stands
// wherever a manager or the turn driver takes the settings.

#include "foundation/ini_file.h"
#include "game/game_settings.h"

namespace ruvo::test {

class SettingsFile : public CIniFile {
public:
    SettingsFile() = default;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    operator const GameSettings&() const { return reader_; }

private:
    GameSettings reader_{*this};
};

}  // namespace ruvo::test
