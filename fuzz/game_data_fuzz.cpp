// The game-data text (the archive decoded: 24 tables joined by ";") handed to the four managers as
// the start-up hands it: every table loads, or the load stops with the game's own error, which
// the start-up shows before the program ends.

#include "foundation/errors.h"
#include "foundation/split_text.h"
#include "fuzz_target.h"
#include "game/game_session_headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string_view> texts = ruvo::SplitText(ruvo::fuzz::AsText(data, size), ';');
    if (texts.size() != ruvo::kGameDataTables) return 0;  // the loader refuses it before any manager
    ruvo::GameTables tables;
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = texts[i];
    ruvo::HeadlessGame game(1);
    try {
        game.LoadTables(tables);
    } catch (const ruvo::GameError&) {
    }
    return 0;
}
