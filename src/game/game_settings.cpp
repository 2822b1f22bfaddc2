#include "game/game_settings.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "foundation/text_conversion.h"

namespace ruvo {
namespace {

using enum SettingKind;

// The keys of the section. The switches are written "1" by the defaults ("-1" for "QueryUnload");
// the settings dialog writes "1" or "0" for the report switches and "-1" or "0" for the others.
constexpr std::array kKeys = {
    SettingKey{"Report0", kSwitch, "1", 0, 1},   SettingKey{"Report1", kSwitch, "1", 0, 1},
    SettingKey{"Report2", kSwitch, "1", 0, 1},   SettingKey{"Report3", kSwitch, "1", 0, 1},
    SettingKey{"Report4", kSwitch, "1", 0, 1},   SettingKey{"Report5", kSwitch, "1", 0, 1},
    SettingKey{"Report6", kSwitch, "1", 0, 1},   SettingKey{"Report7", kSwitch, "1", 0, 1},
    SettingKey{"Report8", kSwitch, "1", 0, 1},   SettingKey{"Report9", kSwitch, "1", 0, 1},
    SettingKey{"Report10", kSwitch, "1", 0, 1},  SettingKey{"Report11", kSwitch, "1", 0, 1},
    SettingKey{"Report12", kSwitch, "1", 0, 1},  SettingKey{"Report13", kSwitch, "1", 0, 1},
    SettingKey{"Report14", kSwitch, "1", 0, 1},  SettingKey{"Report15", kSwitch, "1", 0, 1},
    SettingKey{"Report16", kSwitch, "1", 0, 1},  SettingKey{"Report17", kSwitch, "1", 0, 1},
    SettingKey{"Report18", kSwitch, "1", 0, 1},  SettingKey{"Report19", kSwitch, "1", 0, 1},
    SettingKey{"Report20", kSwitch, "1", 0, 1},  SettingKey{"Report21", kSwitch, "1", 0, 1},
    SettingKey{"Report22", kSwitch, "1", 0, 1},  SettingKey{"Report23", kSwitch, "1", 0, 1},
    // Profits of improvements and capital buildings in the production reports.
    SettingKey{"Report24", kSwitch, "1", 0, 1},
    // The log view shows the full turn log rather than the shown one.
    SettingKey{"Report25", kSwitch, "1", 0, 1},
    SettingKey{"BGMVolume", kWhole32, "50", 0, 100},
    SettingKey{"SEVolume", kWhole32, "50", 0, 100},
    // An exploring party goes on while its strength is above this; 0 asks the player instead.
    SettingKey{"AutoReturn", kWhole16, "35", 0, 100},
    SettingKey{"ShowBattle", kSwitch, "1", 0, 1},
    SettingKey{"ShowAnimation", kSwitch, "1", 0, 1},
    SettingKey{"AutoSave", kSwitch, "1", 0, 1},
    // The main window refuses to close while a turn runs.
    SettingKey{"QueryUnload", kSwitch, "-1", 0, 1},
    // Tenths of a second after each shown report line.
    SettingKey{"Wait", kWhole32, "10", 0, 30},
    // The main window's corner in twips, written at exit.
    SettingKey{"Left", kSingle, "", INT32_MIN, INT32_MAX},
    SettingKey{"Top", kSingle, "", INT32_MIN, INT32_MAX},
};

// The key of that name, read as one of `kinds`. A name the table does not hold, or a key read as
// another kind, is a fault of the program.
const SettingKey& KeyOf(std::string_view name, std::initializer_list<SettingKind> kinds) {
    const SettingKey* key = FindSettingKey(name);
    if (key == nullptr || std::ranges::find(kinds, key->kind) == kinds.end()) {
        throw std::logic_error("the game keeps no setting " + std::string(name) + " of that kind");
    }
    return *key;
}

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

const SettingKey* FindSettingKey(std::string_view name) {
    const auto found = std::ranges::find_if(kKeys, [name](const SettingKey& key) { return key.name == name; });
    return found == kKeys.end() ? nullptr : &*found;
}

CIniFile& GameSettings::Section() const {
    file_.NowSection(kSettingsSection);
    return file_;
}

bool GameSettings::Switch(std::string_view key) const {
    const SettingKey& setting = KeyOf(key, {kSwitch});
    return TextToBoolean(Section().Data(setting.name)).value_or(*TextToBoolean(setting.default_text));
}

int32_t GameSettings::Whole(std::string_view key) const {
    const SettingKey& setting = KeyOf(key, {kWhole16, kWhole32});
    const std::string text = Section().Data(setting.name);
    if (setting.kind == kWhole16) {
        if (const auto value = TextToInt16(text)) return *value;
    } else if (const auto value = TextToInt32(text)) {
        return *value;
    }
    return *TextToInt32(setting.default_text);
}

int32_t GameSettings::WholeInRange(std::string_view key) const {
    const SettingKey& setting = KeyOf(key, {kWhole16, kWhole32});
    return std::clamp(Whole(key), setting.low, setting.high);
}

std::optional<float> GameSettings::Single(std::string_view key) const {
    return TextToSingle(Section().Data(KeyOf(key, {kSingle}).name));
}

void GameSettings::WriteDefaults() {
    CIniFile& file = Section();
    for (const SettingKey& key : kKeys) {
        if (!key.default_text.empty()) file.Data(key.name, key.default_text);
    }
}

}  // namespace ruvo
