#pragma once
// The picture archive's pictures decoded on helper threads. Decoding is most of what loading the
// archive costs, and the pictures are independent of each other: a few threads decode them at
// once. It can also start ahead, at the program's entry, while the window system starts and the
// title shows; the start-up then finds the pictures ready. So can the title picture's file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "platform/surface.h"

namespace ruvo {

// One entry of the archive: the picture as the image store keeps it (stretched to the screen
// when its entry says so), null when the bytes are no picture, or the failure that ended it.
struct ArchivePicture {
    std::unique_ptr<platform::Surface> picture;
    std::exception_ptr failure;
};

// Every entry of the image archive's table, in its order, decoded by a few threads that each
// take the next entry not yet taken. The archive's bytes are left as they are.
std::vector<ArchivePicture> DecodeArchivePictures(std::span<const uint8_t> archive);

// What a thread decoded ahead is told apart by: the length and a hash of the bytes it read. The
// bytes themselves are let go as soon as the pictures are made, rather than held beside the
// start-up's own copy.
class DecodedBytes {
public:
    void Remember(std::span<const uint8_t> bytes);
    // True when bytes were remembered and `bytes` are the same.
    bool Match(std::span<const uint8_t> bytes) const;

private:
    std::size_t size_ = 0;
    std::size_t hash_ = 0;
};

// The archive file read and decoded on a thread of its own from the moment this is made.
class ArchivePicturesAhead {
public:
    explicit ArchivePicturesAhead(std::filesystem::path archive_file);
    ArchivePicturesAhead(const ArchivePicturesAhead&) = delete;
    ArchivePicturesAhead& operator=(const ArchivePicturesAhead&) = delete;

    // Waits for the decoding, then hands the pictures over when `archive` is byte for byte what
    // was decoded (the start-up reads the archive itself for its progress bar); nothing when it is
    // not, or when the pictures were taken already.
    std::optional<std::vector<ArchivePicture>> Take(std::span<const uint8_t> archive);

private:
    DecodedBytes decoded_;
    std::vector<ArchivePicture> pictures_;
    bool taken_ = false;
    std::jthread worker_;  // last, so it is joined before what it fills goes
};

// A picture file (the title's) read and decoded on a thread of its own from the moment this is
// made, as LoadPictureFromBytes decodes the whole file restored.
class PictureFileAhead {
public:
    explicit PictureFileAhead(std::filesystem::path file);
    PictureFileAhead(const PictureFileAhead&) = delete;
    PictureFileAhead& operator=(const PictureFileAhead&) = delete;

    // Waits for the decoding, then hands the picture over (null when the bytes are no picture)
    // when `bytes` are the file's bytes as decoded; nothing when they are not, when the decoding
    // failed or when the picture was taken already.
    std::optional<std::unique_ptr<platform::Surface>> Take(std::span<const uint8_t> bytes);

private:
    DecodedBytes decoded_;
    std::unique_ptr<platform::Surface> picture_;
    bool taken_ = false;
    std::jthread worker_;  // last, so it is joined before what it fills goes
};

}  // namespace ruvo
