#pragma once
// The pictures as the picture library itself turns them into 0x00RRGGBB pixels: its own loader
// for the format, then its own conversion of the whole picture to 32-bit XRGB, the alpha
// dropped. The program decodes straight into its surfaces instead; the tests hold it to this.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ruvo::testing {

struct ReferencePicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

inline std::optional<ReferencePicture> ReferenceDecode(std::span<const uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool png = bytes.size() > 1 && bytes[0] == 0x89;
    SDL_Surface* decoded = png ? IMG_LoadPNG_RW(stream) : IMG_LoadBMP_RW(stream);
    SDL_RWclose(stream);
    if (decoded == nullptr) return std::nullopt;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return std::nullopt;
    ReferencePicture picture{converted->w, converted->h, {}};
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                            static_cast<std::size_t>(y) * converted->pitch);
        for (int x = 0; x < converted->w; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return picture;
}

}  // namespace ruvo::testing
