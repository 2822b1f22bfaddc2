/*
 * Unpacks the archives at start-up: ReadArchive reads a whole archive, and each loader restores
 * and cuts out its entries by the fixed entry tables, then hands them to the sound manager or the
 * image store. Each loader calls StartProcess once and LoadProcess once per entry when they are
 * set. A missing archive makes a loader return false with nothing stored. Pictures may arrive
 * already decoded through pictures_ahead_, and each mask is made after its picture is stored,
 * because the mask is read back from the image store by name.
 */
#include "foundation/load_data.h"

#include <optional>
#include <utility>

#include "foundation/dc_drawing.h"
#include "foundation/errors.h"
#include "foundation/picture_bytes.h"

namespace ruvo {
namespace {

// The archives are read in chunks of this size so that the progress bar moves while they load.
constexpr int32_t kArchiveChunk = 10000;
// Masks are keyed on pure white (an RGB value; red in the low byte).
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

// Only references are kept, so the file service and both managers must outlive the loader;
// pictures_ahead_ may stay null.
clsLoadData::clsLoadData(clsFile& file, clsMngImage& images, clsMngSound& sounds, std::filesystem::path program_folder,
                         ArchivePicturesAhead* pictures_ahead)
    : file_(file),
      images_(images),
      sounds_(sounds),
      program_folder_(std::move(program_folder)),
      pictures_ahead_(pictures_ahead) {}

std::vector<uint8_t> clsLoadData::ReadArchive(std::string_view relative_path, int32_t needed_size) {
    const std::string path = (program_folder_ / relative_path).string();
    if (!file_.IsFile(path)) return {};
    std::vector<uint8_t> archive = file_.APIReadFileBinary(path, kArchiveChunk, 0, true);
    // The size is checked once against what the entry table needs, so a short archive throws
    // before any entry is unpacked.
    if (archive.size() < static_cast<std::size_t>(needed_size)) {
        throw GameError(path + " holds " + std::to_string(archive.size()) + " bytes, its entries need " +
                        std::to_string(needed_size));
    }
    return archive;
}

bool clsLoadData::LoadSound() {
    std::vector<uint8_t> archive = ReadArchive(kSoundArchive, kSoundArchiveSize);
    if (archive.empty()) return false;
    const auto count = static_cast<int16_t>(kSoundEntries.size());
    if (StartProcess) StartProcess("音楽データを展開中", count);
    int16_t number = 0;
    for (const SoundEntry& entry : kSoundEntries) {
        if (LoadProcess) LoadProcess(++number, count);
        // Each entry is restored in place inside archive and then copied out; the archive is read
        // afresh on each call, so no entry is restored twice.
        const std::vector<uint8_t> sound = CopyByteRange(archive, entry.first_byte, entry.last_byte, true);
        // Music is handed on whole (Low 0, High its last index); effects need no range.
        const int32_t high = entry.type == kMusicSound ? static_cast<int32_t>(sound.size()) - 1 : 0;
        sounds_.AddSound(std::string(entry.name), sound, entry.type, 0, high);
    }
    return true;
}

bool clsLoadData::LoadImage() {
    std::vector<uint8_t> archive = ReadArchive(kImageArchive, kImageArchiveSize);
    if (archive.empty()) return false;
    const auto count = static_cast<int16_t>(kImageEntries.size());
    if (StartProcess) StartProcess("画像データを展開中", count);
    std::optional<std::vector<ArchivePicture>> ahead;
    // When a decoder ran ahead, its result for this archive is taken; if Take gives nothing, the
    // pictures are decoded on the next line instead.
    if (pictures_ahead_ != nullptr) ahead = pictures_ahead_->Take(archive);
    std::vector<ArchivePicture> decoded = ahead ? std::move(*ahead) : DecodeArchivePictures(archive);
    archive = {};  // every picture has its own pixels now
    int16_t number = 0;
    for (std::size_t i = 0; i < kImageEntries.size(); ++i) {
        const ImageEntry& entry = kImageEntries[i];
        if (LoadProcess) LoadProcess(++number, count);
        // decoded holds one result per entry in kImageEntries order, so i addresses both.
        if (decoded[i].failure) std::rethrow_exception(decoded[i].failure);
        AddArchiveImage(entry, std::move(decoded[i].picture));
        if (entry.has_mask) AddImageMask(std::string(entry.name), kWhite);
    }
    return true;
}

void clsLoadData::AddArchiveImage(const ImageEntry& entry, std::unique_ptr<Surface> picture) {
    if (!picture) throw GameError("picture " + std::string(entry.name) + " in the image archive does not decode");
    const int32_t width = picture->Width();
    const int32_t height = picture->Height();
    // A name already stored keeps its first picture; the refusal needs no action here.
    images_.AddImage(std::string(entry.name), std::move(picture), width, height);
}

void clsLoadData::AddImageMask(const std::string& name, uint32_t key_color) {
    Surface& source = images_.GetImageHDC(name);
    // The mask is stored as name + "mask" ("title" gives "titlemask") at the picture's own size,
    // its pixels chosen by key_color.
    const int32_t width = images_.GetImageWidth(name);
    const int32_t height = images_.GetImageHeight(name);
    images_.AddMask(name + "mask",
                    TakeKeyPixels(source, static_cast<int16_t>(width), static_cast<int16_t>(height), key_color), width,
                    height);
}

}  // namespace ruvo
