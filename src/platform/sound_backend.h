#pragma once
// What the sound manager needs of a sound library: sounds registered from memory under the
// caller's IDs, looped or played once, stopped, given a volume and asked how many instances play.
// The mixer back end plays through SDL2_mixer; when no audio device opens, the silent back end
// takes its place and the game goes on without sound.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ruvo::platform {

// A sound file's bytes, shared by whoever still needs them.
using SoundBytes = std::shared_ptr<const std::vector<uint8_t>>;

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // An Ogg Vorbis (or other music) stream: `stream` lies within `file`, which the back end holds
    // on to for as long as it may stream from it.
    virtual void ReadOggBytes(int32_t sound_id, SoundBytes file, std::span<const uint8_t> stream) = 0;
    // A sound effect file (WAV or Ogg), which the back end holds on to until it has decoded it.
    virtual void ReadBytes(int32_t sound_id, SoundBytes file) = 0;
    virtual void Loop(int32_t sound_id) = 0;
    // Volume 0..100.
    virtual void PlayEx(int32_t sound_id, int32_t volume) = 0;
    virtual void Stop(int32_t sound_id) = 0;
    virtual void SetVolume(int32_t sound_id, int32_t volume) = 0;
    virtual int32_t NumPlaying(int32_t sound_id) = 0;
};

// Opens the mixer; returns the silent back end when the audio device cannot open.
std::unique_ptr<SoundBackend> OpenSoundBackend();

}  // namespace ruvo::platform
