#pragma once
// What the benchmarks of the screens and the dialogs stand on: the built game's pictures, and a
// new game of the small data set.

#include "foundation/image_store.h"
#include "foundation/load_data.h"
#include "foundation/sound_manager.h"
#include "game/game_session_headless.h"
#include "platform/message_box.h"
#include "tools/table_packing.h"

namespace ruvo::bench {

// The image archive of the built game (RUVO_GAME_DIR), loaded as the start-up loads it.
inline void LoadGamePictures(clsMngImage& images, clsMngSound& sounds) {
    platform::RecordingMessageBox messages;
    clsFile file(RUVO_GAME_DIR, messages);
    clsLoadData loader(file, images, sounds, RUVO_GAME_DIR);
    loader.LoadImage();
}

// The small data set's tables, and a new game played as a knight.
inline void StartKnightGame(HeadlessGame& game) {
    game.LoadTables(tools::ReadTableFolder(RUVO_GAME_FIXTURE_DIR));
    game.NewGame("騎士", "アレン");
}

}  // namespace ruvo::bench
