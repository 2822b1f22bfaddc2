#include "foundation/archive_pictures.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/archive_layout.h"
#include "foundation/dc_drawing.h"
#include "foundation/errors.h"
#include "foundation/picture_bytes.h"

namespace ruvo {
namespace {

// Decoding threads at most: the pictures are few and of very different sizes, and the start-up's
// own thread and the window system's server run beside them meanwhile.
constexpr unsigned kMostDecoders = 4;

// One entry decoded from a restored copy of its bytes, stretched to the screen when its entry
// says so (a picture already of the screen's size is kept as it is).
std::unique_ptr<platform::Surface> DecodeEntry(const ImageEntry& entry, std::span<const uint8_t> archive) {
    if (entry.first_byte < 0 || entry.last_byte < entry.first_byte ||
        static_cast<std::size_t>(entry.last_byte) >= archive.size()) {
        throw GameError("archive entry " + std::to_string(entry.first_byte) + ".." + std::to_string(entry.last_byte) +
                        " lies outside its " + std::to_string(archive.size()) + " bytes");
    }
    std::vector<uint8_t> bytes(archive.begin() + entry.first_byte, archive.begin() + entry.last_byte + 1);
    std::unique_ptr<platform::Surface> picture =
        LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
    if (!picture || !entry.stretch_to_screen) return picture;
    if (picture->Width() == kScreenWidth && picture->Height() == kScreenHeight) return picture;
    auto screen = CreateMemoryDC(kScreenWidth, kScreenHeight);
    platform::StretchBlt(*screen, 0, 0, kScreenWidth, kScreenHeight, *picture, 0, 0, picture->Width(),
                         picture->Height());
    return screen;
}

std::size_t HashOf(std::span<const uint8_t> bytes) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The whole file; nothing when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    if (bytes.empty() || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return {};
    }
    return bytes;
}

}  // namespace

std::vector<ArchivePicture> DecodeArchivePictures(std::span<const uint8_t> archive) {
    std::vector<ArchivePicture> decoded(kImageEntries.size());
    std::atomic<std::size_t> next{0};
    const auto decode = [&] {
        for (std::size_t i = next++; i < decoded.size(); i = next++) {
            try {
                decoded[i].picture = DecodeEntry(kImageEntries[i], archive);
            } catch (...) {
                decoded[i].failure = std::current_exception();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        helpers.emplace_back([&] {
            decode();
            platform::EndPictureDecodingThread();
        });
    }
    decode();
    return decoded;
}

void DecodedBytes::Remember(std::span<const uint8_t> bytes) {
    size_ = bytes.size();
    hash_ = HashOf(bytes);
}

bool DecodedBytes::Match(std::span<const uint8_t> bytes) const {
    return size_ > 0 && bytes.size() == size_ && HashOf(bytes) == hash_;
}

ArchivePicturesAhead::ArchivePicturesAhead(std::filesystem::path archive_file)
    : worker_([this, file = std::move(archive_file)] {
          const std::vector<uint8_t> bytes = ReadWholeFile(file);
          if (bytes.empty()) return;
          decoded_.Remember(bytes);
          pictures_ = DecodeArchivePictures(bytes);
          platform::EndPictureDecodingThread();
      }) {}

std::optional<std::vector<ArchivePicture>> ArchivePicturesAhead::Take(std::span<const uint8_t> archive) {
    if (worker_.joinable()) worker_.join();
    const bool same = !taken_ && decoded_.Match(archive);
    taken_ = true;
    if (!same) {
        pictures_.clear();
        return std::nullopt;
    }
    return std::move(pictures_);
}

PictureFileAhead::PictureFileAhead(std::filesystem::path file)
    : worker_([this, file = std::move(file)] {
          std::vector<uint8_t> bytes = ReadWholeFile(file);
          if (bytes.empty()) return;
          DecodedBytes read;
          read.Remember(bytes);  // before the decoding restores the bytes in place
          try {
              picture_ = LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
              decoded_ = read;  // only a decoding that ended is handed over
          } catch (...) {
              // The start-up decodes the file itself and meets the failure there.
          }
          platform::EndPictureDecodingThread();
      }) {}

std::optional<std::unique_ptr<platform::Surface>> PictureFileAhead::Take(std::span<const uint8_t> bytes) {
    if (worker_.joinable()) worker_.join();
    const bool same = !taken_ && decoded_.Match(bytes);
    taken_ = true;
    if (!same) {
        picture_.reset();
        return std::nullopt;
    }
    return std::move(picture_);
}

}  // namespace ruvo
