/*
 * Decodes every entry of the picture archive's table on a few threads at once, and builds the two
 * read-ahead types that run such decoding on a thread of their own. DecodeArchivePictures hands
 * out entry indices through one shared atomic counter, so the calling thread and up to three
 * helpers each take the next free entry. Each helper's result or exception goes into the slot of
 * that entry's index. DecodeEntry checks an entry's inclusive byte range, decodes a copy of those
 * bytes and may stretch the result. ReadWholeFile and HashOfBytes supply the bytes and the
 * fingerprint that FileDecodedAhead compares in Take.
 */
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
    // last_byte is inclusive: in a 100-byte archive, last_byte 99 passes and 100 throws.
    if (entry.first_byte < 0 || entry.last_byte < entry.first_byte ||
        static_cast<std::size_t>(entry.last_byte) >= archive.size()) {
        throw GameError("archive entry " + std::to_string(entry.first_byte) + ".." + std::to_string(entry.last_byte) +
                        " lies outside its " + std::to_string(archive.size()) + " bytes");
    }
    // A copy of first_byte..last_byte, so the archive span itself is never changed.
    std::vector<uint8_t> bytes(archive.begin() + entry.first_byte, archive.begin() + entry.last_byte + 1);
    std::unique_ptr<platform::Surface> picture =
        LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
    // A null picture, which means the bytes are no picture, is handed back as it is.
    if (!picture || !entry.stretch_to_screen) return picture;
    if (picture->Width() == kScreenWidth && picture->Height() == kScreenHeight) return picture;
    auto screen = CreateMemoryDC(kScreenWidth, kScreenHeight);
    platform::StretchBlt(*screen, 0, 0, kScreenWidth, kScreenHeight, *picture, 0, 0, picture->Width(),
                         picture->Height());
    return screen;
}

}  // namespace

std::vector<ArchivePicture> DecodeArchivePictures(std::span<const uint8_t> archive) {
    // One slot per table entry, filled by index, so the results keep the table's order whichever
    // thread decodes each entry.
    std::vector<ArchivePicture> decoded(kImageEntries.size());
    std::atomic<std::size_t> next{0};
    const auto decode = [&] {
        // next++ is atomic, so each index goes to exactly one thread; a thread stops at the first
        // index past the end.
        for (std::size_t i = next++; i < decoded.size(); i = next++) {
            try {
                decoded[i].picture = DecodeEntry(kImageEntries[i], archive);
            } catch (...) {
                // The failure stays with its entry; the other entries are still decoded.
                decoded[i].failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may report 0, and the clamp makes that 1. With 8 cores, the result is 4
    // threads: this one plus 3 helpers.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        helpers.emplace_back([&] {
            decode();
            platform::EndPictureDecodingThread();
        });
    }
    // The calling thread decodes as well; the jthreads in `helpers` are joined when it goes out of
    // scope.
    decode();
    return decoded;
}

namespace archive_pictures_detail {

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg gives its size. A failed open or tellg gives 0, or
    // -1 that the max turns into 0.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    // An empty file and an unreadable one both give an empty result.
    if (bytes.empty() || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return {};
    }
    return bytes;
}

std::size_t HashOfBytes(std::span<const uint8_t> bytes) {
    // The standard string hash, taken over every byte.
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace archive_pictures_detail

ArchivePicturesAhead::ArchivePicturesAhead(std::filesystem::path archive_file)
    : FileDecodedAhead(std::move(archive_file), [](std::vector<uint8_t>& bytes) { return DecodeArchivePictures(bytes); }) {}

PictureFileAhead::PictureFileAhead(std::filesystem::path file)
    : FileDecodedAhead(std::move(file), [](std::vector<uint8_t>& bytes) {
          // The whole file, from 0 to size - 1. The worker never calls this with empty bytes.
          return LoadPictureFromBytes(bytes, 0, static_cast<int32_t>(bytes.size()) - 1, true);
      }) {}

}  // namespace ruvo
