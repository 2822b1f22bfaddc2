#pragma once
// The game's global objects, owned by the program entry and handed by reference to whoever uses
// them. Created in the game's fixed order; `ReleaseGlobals` drops them in the fixed release order.

#include <chrono>
#include <memory>

#include "controls/grid_headers.h"
#include "foundation/archive_pictures.h"
#include "foundation/bit_operations.h"
#include "foundation/file_service.h"
#include "foundation/hidden_data.h"
#include "foundation/image_store.h"
#include "foundation/ini_file.h"
#include "foundation/sound_manager.h"
#include "foundation/subclassing.h"
#include "game/game_session.h"
#include "platform/sound_backend.h"

namespace ruvo {

struct Globals {
    // When the entry started: the caption reports the start-up time from here.
    std::chrono::steady_clock::time_point dtStartTime;
    // The picture archive, decoding from when the window exists while the start-up goes on; the
    // start-up's picture loading takes it over. None: the start-up decodes the pictures itself.
    std::unique_ptr<ArchivePicturesAhead> pictures_ahead;
    // The title picture, decoding alike; the title drawing takes it over.
    std::unique_ptr<PictureFileAhead> title_ahead;

    // Made by the entry.
    std::unique_ptr<clsFile> cFile;
    std::unique_ptr<clsMethod> cMethod;
    // The column registry of every list grid: made empty here, filled by the list windows'
    // column table during start-up, read-only afterwards. It borrows the image store's check
    // pictures, so it goes before the image store.
    std::unique_ptr<controls::clsGGVer2Headers> cGGVer2Headers;
    // The sound library under the sound manager: opened with it, closed after it.
    std::unique_ptr<platform::SoundBackend> sound_library;
    std::unique_ptr<clsMngSound> cMngSound;
    std::unique_ptr<clsMngImage> cMngImage;
    // The registry of the controls hooked into their windows' raw messages (the mouse wheel);
    // the screens hand it to their controls.
    std::unique_ptr<SubClassRegistry> subclassing;
    // The settings and the weekly random value are made with the managers, which keep
    // references to them; the main window's start-up initialises and reads them.
    std::unique_ptr<CIniFile> cIni;
    std::unique_ptr<clsHiddenData> cWeeklyRandom;
    // The four managers (cMngItem, cMngBattle, cMngKingdom, cMngHuman), wired to each other.
    std::unique_ptr<GameSession> managers;
};

// Ends the pictures' decoding ahead, joining its threads. SDL shows a message box from a forked
// process, which must not start while a decoding thread may hold one of the allocator's locks:
// every path to a message box at start-up ends the decoding first.
void EndDecodingAhead(Globals& globals);

// Releases the globals in the game's order: the managers first, the image store after every
// other service, the settings last.
void ReleaseGlobals(Globals& globals);

}  // namespace ruvo
