#pragma once
// The picture archive's pictures decoded on helper threads. Decoding is most of what loading the
// archive costs, and the pictures are independent of each other: a few threads decode them at
// once. It can also start ahead, once the window exists, while the start-up makes the main window
// and reads the game data; the start-up then finds the pictures ready. So can the title picture's
// file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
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

namespace archive_pictures_detail {
// The whole file; nothing when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file);
std::size_t HashOfBytes(std::span<const uint8_t> bytes);
}  // namespace archive_pictures_detail

// A file read and decoded on a thread of its own from the moment this is made, handed over to the
// start-up when it reads the same bytes itself. What was decoded is told apart by the length and a
// hash of the bytes: the bytes themselves are let go as soon as the decoding ends, rather than held
// beside the start-up's own copy.
template <typename Decoded>
class FileDecodedAhead {
public:
    FileDecodedAhead(const FileDecodedAhead&) = delete;
    FileDecodedAhead& operator=(const FileDecodedAhead&) = delete;

    // Waits for the decoding, then hands over what it made when `bytes` are the file's bytes as
    // decoded; nothing when they are not, when the decoding failed or when it was taken already.
    std::optional<Decoded> Take(std::span<const uint8_t> bytes) {
        if (worker_.joinable()) worker_.join();
        std::optional<Decoded> taken;
        if (decoded_ && bytes.size() == size_ && archive_pictures_detail::HashOfBytes(bytes) == hash_) {
            taken = std::move(decoded_);
        }
        decoded_.reset();
        return taken;
    }

protected:
    // `decode` makes the result from the file's bytes, which it may change; a throw leaves nothing
    // to hand over, and the start-up meets the failure when it decodes the file itself.
    FileDecodedAhead(std::filesystem::path file, std::function<Decoded(std::vector<uint8_t>&)> decode)
        : worker_([this, file = std::move(file), decode = std::move(decode)] {
              std::vector<uint8_t> bytes = archive_pictures_detail::ReadWholeFile(file);
              if (bytes.empty()) return;
              const std::size_t size = bytes.size();
              const std::size_t hash = archive_pictures_detail::HashOfBytes(bytes);
              try {
                  decoded_ = decode(bytes);
                  size_ = size;
                  hash_ = hash;
              } catch (...) {
                  // Nothing to hand over.
              }
              platform::EndPictureDecodingThread();
          }) {}
    ~FileDecodedAhead() = default;

private:
    std::optional<Decoded> decoded_;
    std::size_t size_ = 0;
    std::size_t hash_ = 0;
    std::jthread worker_;  // last, so it is joined before what it fills goes
};

// The picture archive, decoded by DecodeArchivePictures.
class ArchivePicturesAhead final : public FileDecodedAhead<std::vector<ArchivePicture>> {
public:
    explicit ArchivePicturesAhead(std::filesystem::path archive_file);
};

// A picture file (the title's), decoded as LoadPictureFromBytes decodes the whole file restored:
// null when the bytes are no picture.
class PictureFileAhead final : public FileDecodedAhead<std::unique_ptr<platform::Surface>> {
public:
    explicit PictureFileAhead(std::filesystem::path file);
};

}  // namespace ruvo
