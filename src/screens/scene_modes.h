#pragma once
// The modes a scene is shown in, as the main window and the screens name them.

#include <string_view>

namespace ruvo {

// The system screen: from the title (loading only, no game to go back to), or from the main
// screen's system menu to save or to load.
inline constexpr std::string_view kSystemFromTitle = "title";
inline constexpr std::string_view kSystemSave = "save";
inline constexpr std::string_view kSystemLoad = "load";

}  // namespace ruvo
