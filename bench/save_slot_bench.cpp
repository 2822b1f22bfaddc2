// Saving a played game into its slot file and loading it back, as the system screen and the
// auto-save do: the header and the encoded body written through the file service beside the
// program (a temporary folder under $TMPDIR: put it on the disk the game would live on), read
// back and compared. The steady player's game on the game's own tables at year 20.
//
// The time is wall-clock time, the disk's flush included; the CPU column is the work alone.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/message_box.h"
#include "platform/temp_folder.h"
#include "screens/save_slots.h"
#include "support/steady_player.h"
#include "tools/table_packing.h"

namespace ruvo {
namespace {

const std::string& YearTwentyBody() {
    static const std::map<int32_t, std::string> bodies =
        game_test::PlayedGameBodies(tools::ReadTableFolder(RUVO_TABLE_SOURCES), {20});
    return bodies.at(20);
}

class SlotStage {
public:
    SlotStage() {
        game_.LoadTables(tools::ReadTableFolder(RUVO_TABLE_SOURCES));
        loaded_ = game_.Session().SetSaveBody(YearTwentyBody());
    }
    bool Loaded() const { return loaded_; }
    SaveSlots& Slots() { return slots_; }
    std::size_t SlotBytes() const { return testing::ReadFileBytes(slots_.SlotFile(1)).size(); }

private:
    testing::TempFolder folder_;
    platform::ProgramPaths paths_{folder_.path()};
    platform::RecordingMessageBox messages_;
    clsFile file_{folder_.path(), messages_};
    HeadlessGame game_{5};
    SeededRandom salt_random_{9};
    SaveSlots slots_{file_, paths_, game_.Session(), salt_random_};
    bool loaded_ = false;
};

// Encode, write (through a temporary file, flushed and renamed), read back and compare.
void BM_SlotSave(benchmark::State& state) {
    SlotStage stage;
    if (!stage.Loaded()) state.SkipWithError("the played game does not load");
    for (auto _ : state) {
        if (!stage.Slots().GameSave(1)) state.SkipWithError("the slot was not written");
    }
    state.counters["file_bytes"] = static_cast<double>(stage.SlotBytes());
}
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// Read, decode and restore every manager from the slot.
void BM_SlotLoad(benchmark::State& state) {
    SlotStage stage;
    if (!stage.Loaded() || !stage.Slots().GameSave(1)) state.SkipWithError("no slot to load");
    for (auto _ : state) {
        if (!stage.Slots().LoadGame(1).loaded) state.SkipWithError("the slot does not load");
    }
}
BENCHMARK(BM_SlotLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo
