#pragma once
// The game's global objects, owned by the program entry and handed by reference to whoever uses
// them. Created in the game's fixed order; `ReleaseGlobals` drops them in the fixed release order.

#include <chrono>
#include <memory>

#include "foundation/bit_operations.h"
#include "foundation/file_service.h"
#include "foundation/hidden_data.h"
#include "foundation/image_store.h"
#include "foundation/ini_file.h"
#include "foundation/sound_manager.h"
#include "platform/sound_backend.h"

namespace ruvo {

struct Globals {
    // When the entry started: the caption reports the start-up time from here.
    std::chrono::steady_clock::time_point dtStartTime;

    // Made by the entry.
    std::unique_ptr<clsFile> cFile;
    std::unique_ptr<clsMethod> cMethod;
    // The sound library under the sound manager: opened with it, closed after it.
    std::unique_ptr<platform::SoundBackend> sound_library;
    std::unique_ptr<clsMngSound> cMngSound;
    std::unique_ptr<clsMngImage> cMngImage;

    // Made by the main window's start-up.
    std::unique_ptr<clsHiddenData> cWeeklyRandom;
    std::unique_ptr<CIniFile> cIni;
};

// Releases the globals in the game's order; the image store goes last but for the settings, so
// every picture outlives the managers that might still draw.
void ReleaseGlobals(Globals& globals);

}  // namespace ruvo
