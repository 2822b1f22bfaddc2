#pragma once
// Small 24-bit BMP files made in memory, for tests that need a picture file.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"

namespace ruvo::testing {

// A width x height BMP whose pixel (x, y) is pixel(x, y), a 0x00RRGGBB value.
inline std::vector<uint8_t> BmpBytes(int width, int height, const std::function<platform::Pixel(int, int)>& pixel) {
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t image_size = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> file;
    const auto put = [&file](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    file.push_back('B');
    file.push_back('M');
    put(54 + image_size, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(image_size, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = height - 1; y >= 0; --y) {
        const size_t row_start = file.size();
        for (int x = 0; x < width; ++x) put(pixel(x, y), 3);  // blue, green, red
        file.resize(row_start + stride, 0);
    }
    return file;
}

// A plain BMP of one colour.
inline std::vector<uint8_t> BmpBytes(int width, int height, platform::Pixel color) {
    return BmpBytes(width, height, [color](int, int) { return color; });
}

}  // namespace ruvo::testing
