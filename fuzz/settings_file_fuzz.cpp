// A settings file as the game meets it: read at start-up (the window position, the volumes and
// every key the game reads), written at exit with the volumes and the position. Whatever the file
// held, the exit writes it; a second start reads the settings the first read, and its exit leaves
// the file byte for byte as the first exit wrote it.

#include <filesystem>
#include <string>

#include "foundation/ini_file.h"
#include "fuzz_target.h"
#include "game/game_settings.h"
#include "platform/temp_folder.h"
#include "screens/window_position.h"

namespace {

using namespace ruvo;

// Where the window stands when the file gives it no position: any place does.
constexpr platform::Point kDesignPosition{0, 0};

// One start and exit of the game; what the start read, one text per key.
std::string StartAndExit(const std::filesystem::path& file) {
    CIniFile ini;
    GameSettings settings(ini);
    platform::Point position = kDesignPosition;
    if (ini.Load(file)) {
        const std::optional<float> left = settings.Single("Left");
        const std::optional<float> top = settings.Single("Top");
        if (left && top) position = WindowPositionFromTwips(*left, *top).value_or(kDesignPosition);
    } else {
        settings.WriteDefaults();
    }
    std::string read = std::to_string(position.x) + "," + std::to_string(position.y) + ";";
    for (const SettingKey& key : SettingKeys()) {
        switch (key.kind) {
            case SettingKind::kSwitch:
                read += settings.Switch(key.name) ? "on;" : "off;";
                break;
            case SettingKind::kWhole16:
            case SettingKind::kWhole32:
                read += std::to_string(settings.Whole(key.name)) + "/" +
                        std::to_string(settings.WholeInRange(key.name)) + ";";
                break;
            case SettingKind::kSingle:
                break;  // the position, read above
        }
    }

    ini.NowSection(kSettingsSection);
    ini.Data("BGMVolume", std::to_string(settings.Whole("BGMVolume")));
    ini.Data("SEVolume", std::to_string(settings.Whole("SEVolume")));
    ini.Data("Left", std::to_string(TwipsFromPixels(position.x)));
    ini.Data("Top", std::to_string(TwipsFromPixels(position.y)));
    fuzz::Require(ini.Save(""), "whatever the file held, the exit writes it");
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const testing::TempFolder folder;
    const std::filesystem::path file = folder / std::string(kSettingsFile);
    testing::WriteFileBytes(file, std::string(fuzz::AsText(data, size)));

    const std::string first_start = StartAndExit(file);
    const std::string first_exit = testing::ReadFileBytes(file);
    fuzz::Require(StartAndExit(file) == first_start, "the file the game writes reads the settings it read");
    fuzz::Require(testing::ReadFileBytes(file) == first_exit, "a second exit leaves the file as the first wrote it");
    return 0;
}
