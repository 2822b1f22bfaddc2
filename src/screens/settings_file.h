#pragma once
// The settings file "ruvotrial.ini", section "Setting": what a game without a file starts with.

#include <string_view>

#include "foundation/ini_file.h"

namespace ruvo {

inline constexpr std::string_view kSettingsFile = "ruvotrial.ini";
inline constexpr std::string_view kSettingsSection = "Setting";

// Selects "Setting" and writes every key's default in the game's order: all 26 report switches
// on, both volumes 50, exploring parties return at 35, battles shown and animated, auto-save on,
// no closing during a turn, one second after each shown report line.
void WriteDefaultSettings(CIniFile& settings);

}  // namespace ruvo
