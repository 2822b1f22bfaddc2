// Counts the pixels that differ between two PNG pictures of the same size inside a rectangle, so
// an end-to-end script can tell whether a part of the window changed between two screenshots.
// Usage: png_region A.png B.png X Y W H   (prints the count; exit 1 on a picture it cannot read)

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

// Screenshots of the 800 x 600 window, with room to spare.
constexpr int64_t kMostPixels = 4096 * 4096;

std::unique_ptr<ruvo::platform::Surface> ReadPicture(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ruvo::platform::DecodePicture(bytes, kMostPixels);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s A.png B.png X Y W H\n", argv[0]);
        return 2;
    }
    const auto first = ReadPicture(argv[1]);
    const auto second = ReadPicture(argv[2]);
    if (!first || !second) {
        std::fprintf(stderr, "cannot read %s\n", first ? argv[2] : argv[1]);
        return 1;
    }
    if (first->Width() != second->Width() || first->Height() != second->Height()) {
        std::fprintf(stderr, "%s and %s differ in size\n", argv[1], argv[2]);
        return 1;
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    try {
        x = std::stoi(argv[3]);
        y = std::stoi(argv[4]);
        w = std::stoi(argv[5]);
        h = std::stoi(argv[6]);
    } catch (const std::exception&) {
        std::fprintf(stderr, "the rectangle is not four whole numbers\n");
        return 2;
    }
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > first->Width() || y + h > first->Height()) {
        std::fprintf(stderr, "the rectangle %d,%d %dx%d is not inside the pictures\n", x, y, w, h);
        return 1;
    }
    long differing = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) differing += first->Get(col, row) != second->Get(col, row) ? 1 : 0;
    }
    std::printf("%ld\n", differing);
    return 0;
}
