#pragma once
// Unpacks the picture and sound archives at start-up: every picture into the image store (with a
// white-keyed mask for some), every sound into the sound manager. The archives have no directory;
// the fixed entry tables of archive_layout.h say where each entry lies.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/archive_layout.h"
#include "foundation/archive_pictures.h"
#include "foundation/file_service.h"
#include "foundation/image_store.h"
#include "foundation/sound_manager.h"

namespace ruvo {

class clsLoadData {
public:
    // `pictures_ahead`, when given, holds the picture archive already decoded ahead.
    clsLoadData(clsFile& file, clsMngImage& images, clsMngSound& sounds, std::filesystem::path program_folder,
                ArchivePicturesAhead* pictures_ahead = nullptr);

    // Once before the entries: what is being unpacked and how many entries there are.
    std::function<void(const std::string& ProcessName, int16_t count)> StartProcess;
    // Before each entry: its number from 1 and the entry count.
    std::function<void(int16_t number, int16_t count)> LoadProcess;

    // All 8 sounds into the sound manager; false when the sound archive does not exist.
    // Throws GameError when the archive is shorter than its entry table.
    bool LoadSound();
    // All 55 pictures and 19 masks into the image store; false when the image archive does not
    // exist. Throws GameError when the archive is shorter than its entry table (before anything
    // is stored) or when an entry does not decode as a picture (the entries before it stored).
    // The pictures are decoded on several threads at once (or were, ahead), then stored in the
    // table's order.
    bool LoadImage();

private:
    // The whole archive, or nothing when it does not exist; throws when it is too short.
    std::vector<uint8_t> ReadArchive(std::string_view relative_path, int32_t needed_size);
    void AddArchiveImage(const ImageEntry& entry, std::unique_ptr<platform::Surface> picture);
    void AddImageMask(const std::string& name, uint32_t key_color);

    clsFile& file_;
    clsMngImage& images_;
    clsMngSound& sounds_;
    std::filesystem::path program_folder_;
    ArchivePicturesAhead* pictures_ahead_;
};

}  // namespace ruvo
