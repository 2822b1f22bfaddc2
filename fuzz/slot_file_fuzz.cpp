// A slot file as it lies in Save/: its row in the slot list, then a load over the running game.
// Refused, the game is exactly as it was and the player is told; accepted, the game plays a week,
// saves into another slot, and that slot lists and loads back to the same game.

#include <filesystem>

#include "fuzz_game.h"
#include "fuzz_target.h"
#include "platform/message_box.h"
#include "platform/temp_folder.h"
#include "screens/fixed_local_time.h"
#include "screens/save_slots.h"

namespace {

using namespace ruvo;

constexpr int16_t kFuzzedSlot = 1;
constexpr int16_t kWrittenSlot = 2;
constexpr int16_t kRowCells = 7;  // the slot list's eight cells, 0 to 7

struct SlotFuzz {
    testing::TempFolder folder;  // the program's folder
    platform::RecordingMessageBox messages;
    clsFile file{folder.path(), messages};
    fuzz::FuzzGame fuzz_game;
    SeededRandom salts{1};
    SaveSlots slots{file, platform::ProgramPaths(folder.path()), fuzz_game.Session(), salts, FixedLocalTime};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    static SlotFuzz fuzz;
    fuzz.fuzz_game.Restart();
    fuzz.salts = SeededRandom(1);  // the encoder's salts: the same input writes the same bytes
    GameSession& session = fuzz.fuzz_game.Session();
    std::filesystem::create_directories(fuzz.slots.SlotFile(kFuzzedSlot).parent_path());
    testing::WriteFileBytes(fuzz.slots.SlotFile(kFuzzedSlot), std::string(fuzz::AsText(data, size)));

    Require(fuzz.slots.SlotRow(kFuzzedSlot).Cols() == kRowCells, "every slot lists in a whole row");
    const LoadResult result = fuzz.slots.LoadGame(kFuzzedSlot);
    if (!result.loaded) {
        Require(result.notice == kDamagedSaveNotice, "a refused slot tells the player");
        Require(session.GetSaveBody() == fuzz.fuzz_game.NewGameBody(), "a refused slot changes nothing");
        return 0;
    }
    fuzz.fuzz_game.InputLoaded();
    fuzz.fuzz_game.Game().RunWeek();
    const std::string played = session.GetSaveBody();
    Require(fuzz.slots.GameSave(kWrittenSlot), "the game saves after a loaded week");
    Require(fuzz.messages.messages.empty(), "the save tells of no failure");
    Require(fuzz.slots.SlotRow(kWrittenSlot).Data(2) != "No DATA", "the game's own slot lists as a game");
    fuzz.fuzz_game.Restart();
    fuzz.fuzz_game.InputLoaded();
    Require(fuzz.slots.LoadGame(kWrittenSlot).loaded, "the game's own slot loads");
    Require(session.GetSaveBody() == played, "the game's own slot loads alike");
    return 0;
}
