#pragma once
// The game's sounds, synthesised: the looping background music (an Ogg Vorbis stream encoded with
// libvorbisenc at the best quality that fits its budget) and the seven effects (16-bit mono PCM
// WAV). The same build gives the same bytes.

#include <cstdint>
#include <vector>

namespace ruvo::art {

// In the order of the sound archive: bgm1, click, coin, mousemove, lvup, scroll, sort, damage.
// Throws std::runtime_error when a sound cannot be made within its byte budget.
std::vector<std::vector<uint8_t>> MakeSounds();

// Exposed for tests: a 16-bit mono WAV file of samples in -1..1.
std::vector<uint8_t> EncodeWav(const std::vector<double>& samples, int sample_rate);

}  // namespace ruvo::art
