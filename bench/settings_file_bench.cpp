// The settings file read at start-up and written at exit, as the main window does, in hostile
// shapes: many sections, each a header and one key; one section whose keys each stand twice; a
// section read again and again under another spelling of its name; lines of nothing but "[". The
// file's size alone, not its size times its section or key count, should set the time and the
// memory either takes. The file lies in a temporary folder under $TMPDIR.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/ini_file.h"
#include "platform/encoding.h"
#include "platform/temp_folder.h"

namespace ruvo {
namespace {

constexpr std::string_view kSection = "Setting";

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

// One section of keys "Key0=1" and on, each key given as many times as asked, with its value
// counting up ("Key0=2" and on the second time): the last line of each key is the one kept.
std::string KeyLines(std::string_view section, int64_t keys, int times) {
    std::string bytes = "[" + std::string(section) + "]\r\n";
    for (int value = 1; value <= times; ++value) {
        for (int64_t i = 0; i < keys; ++i) bytes += "Key" + std::to_string(i) + "=" + std::to_string(value) + "\r\n";
    }
    return bytes;
}

class SettingsStage {
public:
    explicit SettingsStage(std::string bytes) : bytes_(std::move(bytes)) { Restore(); }
    // Puts the file back as it was before any save.
    void Restore() const { testing::WriteFileBytes(file_, bytes_); }
    const std::filesystem::path& File() const { return file_; }
    void Report(benchmark::State& state) const { state.counters["file_bytes"] = static_cast<double>(bytes_.size()); }

private:
    std::string bytes_;
    testing::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "ruvotrial.ini";
};

// The start-up: the file read, decoded and its sections listed and, when asked, "Setting" selected
// (its keys listed) and a key read, as the main window does. Letting it go again, which the exit
// does, is not timed.
void TimeStartUps(benchmark::State& state, const SettingsStage& stage, bool select_setting) {
    for (auto _ : state) {
        auto ini = std::make_unique<CIniFile>();
        if (!ini->Load(stage.File())) state.SkipWithError("the file does not load");
        if (select_setting) {
            ini->NowSection(kSection);
            benchmark::DoNotOptimize(ini->Data("Key0"));
        }
        state.PauseTiming();
        ini.reset();
        state.ResumeTiming();
    }
    stage.Report(state);
}

// The exit after a start-up that is not timed: every section written back in the game's own way,
// and the file replaced through a temporary file that is flushed and renamed.
void TimeExits(benchmark::State& state, const SettingsStage& stage, bool select_setting) {
    for (auto _ : state) {
        state.PauseTiming();
        stage.Restore();
        auto ini = std::make_unique<CIniFile>();
        if (!ini->Load(stage.File())) state.SkipWithError("the file does not load");
        if (select_setting) ini->NowSection(kSection);
        state.ResumeTiming();
        if (!ini->Save("")) state.SkipWithError("the file was not written");
        state.PauseTiming();
        ini.reset();
        state.ResumeTiming();
    }
    stage.Report(state);
}

// A file of many sections, each a header and one key, read without a section selected; and the
// first save after it was written by hand. The first argument is the section count; the second
// says whether the names and keys are ASCII (0) or Japanese in CP932 (1), the text the converter
// must decode and encode.
void BM_SettingsLoad(benchmark::State& state) {
    TimeStartUps(state, SettingsStage(ManySections(state.range(0), state.range(1) != 0)), false);
}
BENCHMARK(BM_SettingsLoad)->ArgsProduct({{2000, 60000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsSave(benchmark::State& state) {
    TimeExits(state, SettingsStage(ManySections(state.range(0), state.range(1) != 0)), false);
}
BENCHMARK(BM_SettingsSave)->ArgsProduct({{2000, 60000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// 50,000 keys each given twice, in "Setting" (argument 0), which the start-up selects and so
// lists, or in another section (1), which the exit's save lists when it writes it: the start-up
// and the exit after it.
SettingsStage RepeatedKeysStage(const benchmark::State& state) {
    return SettingsStage(KeyLines(state.range(0) == 0 ? kSection : "Other", 50000, 2));
}

void BM_SettingsRepeatedKeysLoad(benchmark::State& state) { TimeStartUps(state, RepeatedKeysStage(state), true); }
BENCHMARK(BM_SettingsRepeatedKeysLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsRepeatedKeysSave(benchmark::State& state) { TimeExits(state, RepeatedKeysStage(state), true); }
BENCHMARK(BM_SettingsRepeatedKeysSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One read of a setting, as the turn makes for each report line, when the file spells the section
// "[setting]": "Setting" selected, then the key read. The section holds 50,000 keys and has been
// selected once already, as at start-up.
void BM_SettingsReadUnderAnotherSpelling(benchmark::State& state) {
    const SettingsStage stage(KeyLines("setting", 50000, 1));
    CIniFile ini;
    if (!ini.Load(stage.File())) state.SkipWithError("the file does not load");
    ini.NowSection(kSection);
    for (auto _ : state) {
        ini.NowSection(kSection);
        benchmark::DoNotOptimize(ini.Data("Key0"));
    }
    stage.Report(state);
}
BENCHMARK(BM_SettingsReadUnderAnotherSpelling)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The memory the allocator has handed out and not yet taken back: the heap's and the blocks
// mapped on their own.
double AllocatedBytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A file of 10 MB of lines of nothing but "[", one a line (argument 1) or 80 a line (80): no
// section at all. The memory held once it is read ("held_bytes", against "file_bytes") should
// follow its lines, not the count of "[" in it.
void BM_SettingsBracketLines(benchmark::State& state) {
    const std::string line = std::string(static_cast<std::size_t>(state.range(0)), '[') + "\r\n";
    std::string bytes;
    while (bytes.size() < 10'000'000) bytes += line;
    const SettingsStage stage(std::move(bytes));
    double held = 0;
    for (auto _ : state) {
        const double before = AllocatedBytes();
        auto ini = std::make_unique<CIniFile>();
        if (ini->Load(stage.File())) state.SkipWithError("a file without sections loads as one");
        state.PauseTiming();
        held = AllocatedBytes() - before;
        ini.reset();
        state.ResumeTiming();
    }
    state.counters["held_bytes"] = held;
    stage.Report(state);
}
BENCHMARK(BM_SettingsBracketLines)->Arg(1)->Arg(80)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ruvo
