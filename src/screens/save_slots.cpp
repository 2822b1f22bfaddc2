#include "screens/save_slots.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "foundation/encoders.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"
#include "platform/encoding.h"
#include "platform/posix_file.h"
#include "game/game_session.h"

namespace ruvo {
namespace {

// The save key is made from this text at every save and load and is never kept anywhere.
// Changing it makes every existing slot file unreadable.
constexpr std::string_view kSaveKeySeed = "ﾐﾑﾒﾓﾔﾕ";

constexpr char kHeaderFieldEnd = '\\';
constexpr char kPlayTimeSeparator = ':';
constexpr std::size_t kHeaderFields = 7;
constexpr int32_t kBlockBytes = 1000;

constexpr const char* kNoData = "No DATA";
constexpr const char* kFileFailed = "File Failed";
constexpr const char* kSaveDataError = "Save Data Error";

// Each character of the body is two bytes, and every byte becomes two once salted.
constexpr std::size_t kEncodedBytesPerCharacter = 4;

std::string SaveKey() { return UnscrambleString(kSaveKeySeed); }

// The start-up's progress bar listens to the file service's transfers; a save is no part of the
// start-up and must not drive it. The listeners are set aside for the write and put back after.
class ProgressEventsMuted {
public:
    explicit ProgressEventsMuted(clsFile& file)
        : file_(file), start_(std::exchange(file.StartProcess, nullptr)), io_(std::exchange(file.IOProcess, nullptr)) {}
    ~ProgressEventsMuted() {
        file_.StartProcess = std::move(start_);
        file_.IOProcess = std::move(io_);
    }
    ProgressEventsMuted(const ProgressEventsMuted&) = delete;
    ProgressEventsMuted& operator=(const ProgressEventsMuted&) = delete;

private:
    clsFile& file_;
    decltype(clsFile::StartProcess) start_;
    decltype(clsFile::IOProcess) io_;
};

// The kingdom's calendar: 4 weeks a month, 12 months a year, from year 1, month 1, week 1.
std::string CalendarText(int32_t turn) {
    return std::to_string(turn / 48 + 1) + "年" + std::to_string((turn / 4) % 12 + 1) + "月第" +
           std::to_string(turn % 4 + 1) + "週";
}

// "h:m:s" as the list shows it: the hours as written, the minutes with two digits; the seconds
// are left out.
std::string PlayTimeText(std::string_view play_time) {
    const std::vector<std::string_view> parts = SplitText(play_time, kPlayTimeSeparator);
    std::string minutes = parts.size() > 1 ? std::string(parts[1]) : std::string();
    if (const auto value = ParseInt32(minutes)) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", static_cast<int>(*value));
        minutes = text;
    }
    return std::string(parts[0]) + "時間" + minutes + "分";
}

std::string WithoutDots(std::string_view text) {
    std::string out(text);
    std::erase(out, '.');
    return out;
}

}  // namespace

std::string SaveVersionText(int major, int minor) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", major, minor);
    return text;
}

std::string ProgramSaveVersion() { return SaveVersionText(RUVO_VERSION_MAJOR, RUVO_VERSION_MINOR); }

std::string SaveTimeText(const std::tm& local) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::tm SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::vector<uint8_t> SaveHeaderBytes(const SaveHeader& header) {
    std::string text;
    for (const std::string& field : {std::to_string(header.turn), header.name, header.occupation, header.rank,
                                     header.play_time, header.save_time, header.version}) {
        text += field;
        text += kHeaderFieldEnd;
    }
    std::vector<uint8_t> bytes = platform::Utf16LeBytes(text);
    bytes.resize(kSaveHeaderBytes, 0);
    return bytes;
}

std::vector<uint8_t> EncodeSaveBody(std::string_view body, RandomSource& salt_random) {
    return EncodeBytesSalted(platform::Utf16LeBytes(body), SaveKey(), salt_random);
}

std::optional<std::string> DecodeSaveBody(std::span<const uint8_t> encoded) {
    if (encoded.empty() || encoded.size() % kEncodedBytesPerCharacter != 0) return std::nullopt;
    const std::vector<uint8_t> bytes = DecodeBytesSalted(encoded, SaveKey());
    std::string text = platform::Utf8FromUtf16Le(bytes);
    // A save writes only whole characters; a lone surrogate would come back as another character.
    if (platform::Utf16LeBytes(text) != bytes) return std::nullopt;
    return text;
}

clsGetGridData SaveSlotRow(int16_t slot, std::optional<std::span<const uint8_t>> header) {
    clsGetGridData row;
    row.SetCols(7);
    row.Data(0, "0");
    row.Data(1, std::to_string(slot));
    if (!header) {
        row.Data(2, kNoData);
        return row;
    }

    const std::string text = platform::Utf8FromUtf16Le(header->first(std::min(header->size(), kSaveHeaderBytes)));
    const std::vector<std::string_view> parts = SplitText(text, kHeaderFieldEnd);
    row.Data(2, kNoData);
    if (parts.size() != kHeaderFields + 1) {
        row.Data(3, kFileFailed);
        row.Data(4, std::to_string(parts.size() - 1));
        return row;
    }
    const std::optional<int32_t> version = ParseInt32(WithoutDots(parts[6]));
    if (version && *version < 0) {
        row.Data(3, kSaveDataError);
        row.Data(4, "Version=" + std::to_string(*version));
        return row;
    }
    // A turn or version that is no number, or a turn before the first week, was never written
    // by a save: the slot lists as damaged.
    const std::optional<int32_t> turn = ParseInt32(parts[0]);
    if (!version || !turn || *turn < 0) {
        row.Data(3, kSaveDataError);
        return row;
    }
    row.Data(2, CalendarText(*turn));
    row.Data(3, std::string(parts[1]));
    row.Data(4, std::string(parts[2]));
    row.Data(5, std::string(parts[3]));
    row.Data(6, PlayTimeText(parts[4]));
    row.Data(7, std::string(parts[5]));
    return row;
}

SaveSlots::SaveSlots(clsFile& file, platform::ProgramPaths paths, GameSession& session, RandomSource& salt_random,
                     LocalClock local_clock)
    : file_(file),
      paths_(std::move(paths)),
      session_(session),
      salt_random_(salt_random),
      local_clock_(std::move(local_clock)) {}

std::filesystem::path SaveSlots::SlotFile(int16_t slot) const {
    if (slot < kFirstSaveSlot || slot > kLastSaveSlot) throw std::out_of_range("no save slot " + std::to_string(slot));
    return paths_.Join("Save") / ("ruvo" + std::to_string(slot) + ".sav");
}

SaveHeader SaveSlots::HeaderOfRunningGame() const {
    const clsMngHuman& people = session_.People();
    return {session_.Kingdom().DataGetAsLong("turn"),
            people.DataGet("name"),
            people.DataGet("occupation"),
            people.DataGet("rank"),
            people.GetPlayTime(),
            SaveTimeText(local_clock_()),
            ProgramSaveVersion()};
}

bool SaveSlots::GameSave(int16_t slot) {
    const std::string path = SlotFile(slot).string();
    paths_.SaveFolder();
    // A save cut off between its write and its rename (the game killed) left its whole temporary
    // file in the folder. The slot's own leftovers go now, just before the slot is written again,
    // rather than at start-up: the instance lock covers only the start-up, so a second copy of the
    // game may be saving at that moment, and removing its temporary file would fail its save. Here
    // only a copy saving this very slot at this very moment is hit, and of two such saves only one
    // could keep the slot anyway; that copy is told its save failed.
    platform::RemoveLeftoverReplacements(path);

    std::vector<uint8_t> bytes = SaveHeaderBytes(HeaderOfRunningGame());
    const std::vector<uint8_t> body = EncodeSaveBody(session_.GetSaveBody(), salt_random_);
    bytes.insert(bytes.end(), body.begin(), body.end());

    // The old file is not deleted first: the file service puts the new one in its place only
    // once it is complete, so a failed write leaves the slot as it was.
    {
        const ProgressEventsMuted muted(file_);
        file_.APIWriteFileBinary(path, bytes, kBlockBytes, false);
    }
    // The file service has told the player of a failure; the caller learns of it here.
    return file_.FileReadBinary(path) == bytes;
}

LoadResult SaveSlots::LoadGame(int16_t slot) {
    const std::string path = SlotFile(slot).string();
    LoadResult refused{false, std::string(kDamagedSaveNotice)};
    if (!file_.IsFile(path)) return refused;

    const std::vector<uint8_t> encoded =
        file_.APIReadFileBinary(path, kBlockBytes, static_cast<int32_t>(kSaveHeaderBytes), false);
    const std::optional<std::string> body = DecodeSaveBody(encoded);
    // The session checks every section before it changes anything.
    if (!body || !session_.SetSaveBody(*body)) return refused;
    return {true, ""};
}

clsGetGridData SaveSlots::SlotRow(int16_t slot) {
    const std::string path = SlotFile(slot).string();
    if (!file_.IsFile(path)) return SaveSlotRow(slot, std::nullopt);
    const std::vector<uint8_t> header = file_.APIReadFileBinaryASSize(path, static_cast<int32_t>(kSaveHeaderBytes));
    return SaveSlotRow(slot, std::span<const uint8_t>(header));
}

std::vector<clsGetGridData> SaveSlots::BuildSlotList() {
    std::vector<clsGetGridData> rows;
    for (int16_t slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) rows.push_back(SlotRow(slot));
    return rows;
}

}  // namespace ruvo
