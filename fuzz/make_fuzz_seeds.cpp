// Lays out the fuzz targets' seed corpora, one folder per target, from the archives the build
// made and from saves, settings files and picture entries met in play:
//   make_fuzz_seeds OUT_DIR GAME_DIR FILE...
// From GAME_DIR/Data: every picture entry of the picture archive and the title picture, as they
// stand there, and the game-data text decoded. Each FILE by its kind: a slot file (.sav) as it is,
// its body decoded and the body's four manager sections; a save body (.txt) and its sections; a
// settings file (.ini); a picture entry (.yrt).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/encoders.h"
#include "foundation/game_data.h"
#include "foundation/split_text.h"
#include "platform/encoding.h"
#include "screens/save_slots.h"

namespace {

namespace fs = std::filesystem;
using namespace ruvo;

using Bytes = std::vector<uint8_t>;

// The save body's sections in order, each with the target that takes it.
constexpr std::string_view kSectionTargets[] = {"battle_save", "items_save", "people_save", "kingdom_save"};

Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const fs::path& file, std::string_view text) {
    WriteBytes(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

class SeedFolders {
public:
    explicit SeedFolders(fs::path root) : root_(std::move(root)) {}

    fs::path Of(std::string_view target) const {
        const fs::path folder = root_ / target;
        fs::create_directories(folder);
        return folder;
    }

    void AddArchives(const fs::path& game_dir) {
        const Bytes pictures = ReadBytes(game_dir / kImageArchive);
        for (std::size_t i = 0; i < kImageEntries.size(); ++i) {
            const ImageEntry& entry = kImageEntries[i];
            WriteBytes(Of("picture_entry") / ("image-" + std::to_string(i + 1) + ".yrt"),
                       std::span(pictures).subspan(static_cast<std::size_t>(entry.first_byte),
                                                   static_cast<std::size_t>(entry.Size())));
        }
        WriteBytes(Of("picture_entry") / "title.yrt", ReadBytes(game_dir / kTitlePicture));
        const Bytes game_data = ReadBytes(game_dir / kGameDataArchive);
        WriteText(Of("game_data") / "tables.txt", platform::Utf8FromUtf16Le(DecodeBytes(game_data, GameDataKey())));
    }

    void AddFile(const fs::path& file) {
        const std::string kind = file.extension().string();
        const Bytes bytes = ReadBytes(file);
        if (kind == ".sav") {
            WriteBytes(Of("slot_file") / file.filename(), bytes);
            if (bytes.size() <= kSaveHeaderBytes) return;
            if (const auto body = DecodeSaveBody(std::span(bytes).subspan(kSaveHeaderBytes))) {
                AddBody(file.stem().string() + ".txt", *body);
            }
        } else if (kind == ".txt") {
            AddBody(file.filename().string(), std::string(bytes.begin(), bytes.end()));
        } else if (kind == ".ini") {
            WriteBytes(Of("settings_file") / file.filename(), bytes);
        } else if (kind == ".yrt") {
            WriteBytes(Of("picture_entry") / file.filename(), bytes);
        } else {
            throw std::runtime_error("no target takes " + file.string());
        }
    }

private:
    void AddBody(const std::string& name, std::string_view body) {
        WriteText(Of("save_body") / name, body);
        const std::vector<std::string_view> sections = SplitText(body, ',');
        for (std::size_t i = 0; i < std::size(kSectionTargets) && i < sections.size(); ++i) {
            WriteText(Of(kSectionTargets[i]) / name, sections[i]);
        }
    }

    fs::path root_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds OUT_DIR GAME_DIR FILE...\n");
        return 2;
    }
    try {
        fs::remove_all(argv[1]);
        SeedFolders seeds(argv[1]);
        seeds.AddArchives(argv[2]);
        for (int i = 3; i < argc; ++i) seeds.AddFile(argv[i]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
