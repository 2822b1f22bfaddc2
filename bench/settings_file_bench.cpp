// The settings file read at start-up and written at exit, as the main window does: a hostile file
// of many sections, each a header and one key. Its size alone, not its size times its section
// count, should set the time either takes. The file lies in a temporary folder under $TMPDIR.
//
// The first argument is the section count; the second says whether the names and keys are ASCII
// (0) or Japanese in CP932 (1), the text the converter must decode and encode.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/ini_file.h"
#include "platform/encoding.h"
#include "platform/temp_folder.h"

namespace ruvo {
namespace {

// "[S1]\r\nk = 1\r\n" and on, or "[設定1]\r\n値 = 1\r\n" and on in CP932. The spaces around "=" make
// the first save rewrite every section ("k=1").
std::string ManySections(int64_t count, bool japanese) {
    const std::string name = japanese ? *platform::Cp932FromUtf8("設定") : "S";
    const std::string key = japanese ? *platform::Cp932FromUtf8("値") : "k";
    std::string bytes;
    for (int64_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        bytes += "[" + name + number + "]\r\n" + key + " = " + number + "\r\n";
    }
    return bytes;
}

class SettingsStage {
public:
    explicit SettingsStage(const benchmark::State& state) : bytes_(ManySections(state.range(0), state.range(1) != 0)) {
        Restore();
    }
    // Puts the file back as it was before any save.
    void Restore() const { testing::WriteFileBytes(file_, bytes_); }
    const std::filesystem::path& File() const { return file_; }
    void Report(benchmark::State& state) const { state.counters["file_bytes"] = static_cast<double>(bytes_.size()); }

private:
    std::string bytes_;
    testing::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "ruvotrial.ini";
};

// Read and decode the file and list its sections, as the start-up does. Letting it go again, which
// the exit does, is not timed.
void BM_SettingsLoad(benchmark::State& state) {
    const SettingsStage stage(state);
    for (auto _ : state) {
        auto ini = std::make_unique<CIniFile>();
        if (!ini->Load(stage.File())) state.SkipWithError("the file does not load");
        state.PauseTiming();
        ini.reset();
        state.ResumeTiming();
    }
    stage.Report(state);
}
BENCHMARK(BM_SettingsLoad)->ArgsProduct({{2000, 60000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save after the file was written by hand: every section is written back in the game's
// own way, and the file replaced through a temporary file that is flushed and renamed.
void BM_SettingsSave(benchmark::State& state) {
    const SettingsStage stage(state);
    for (auto _ : state) {
        state.PauseTiming();
        stage.Restore();
        auto ini = std::make_unique<CIniFile>();
        if (!ini->Load(stage.File())) state.SkipWithError("the file does not load");
        state.ResumeTiming();
        if (!ini->Save("")) state.SkipWithError("the file was not written");
        state.PauseTiming();
        ini.reset();
        state.ResumeTiming();
    }
    stage.Report(state);
}
BENCHMARK(BM_SettingsSave)->ArgsProduct({{2000, 60000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo
