// Prints the pixels of a rectangle of a PNG as one line of hexadecimal numbers, so that an
// end-to-end play can tell whether a field of the screen changed between two screenshots.
// Usage: png_region PICTURE.png X Y W H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PICTURE.png X Y W H\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::unique_ptr<ruvo::platform::Surface> picture = ruvo::platform::DecodePicture(bytes, 4096 * 4096);
    if (!picture) {
        std::fprintf(stderr, "%s is no picture\n", argv[1]);
        return 1;
    }
    const int x = std::stoi(argv[2]), y = std::stoi(argv[3]), w = std::stoi(argv[4]), h = std::stoi(argv[5]);
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > picture->Width() || y + h > picture->Height()) {
        std::fprintf(stderr, "the rectangle does not lie in %s\n", argv[1]);
        return 1;
    }
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) std::printf("%06x", static_cast<unsigned>(picture->Get(col, row)));
    }
    std::printf("\n");
    return 0;
}
