/*
 * Writes default values into the settings section, for a game that starts without a settings file.
 */
#include "screens/settings_file.h"

#include <string>

namespace ruvo {

void WriteDefaultSettings(CIniFile& settings) {
    settings.NowSection(kSettingsSection);
    // The inclusive bound gives keys Report0 to Report25, each switched on with "1".
    for (int kind = 0; kind <= 25; ++kind) settings.Data("Report" + std::to_string(kind), "1");
    settings.Data("BGMVolume", "50");
    settings.Data("SEVolume", "50");
    settings.Data("AutoReturn", "35");
    settings.Data("ShowBattle", "1");
    settings.Data("ShowAnimation", "1");
    settings.Data("AutoSave", "1");
    settings.Data("QueryUnload", "-1");
    settings.Data("Wait", "10");
}

}  // namespace ruvo
