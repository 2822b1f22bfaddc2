#pragma once
// A sound back end that plays nothing and writes down every call, e.g. "Loop 1" or "PlayEx 2 50".
// A looped sound counts as playing until it is stopped.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/sound_backend.h"

namespace ruvo::testing {

class RecordingSoundBackend final : public platform::SoundBackend {
public:
    void ReadOggBytes(int32_t sound_id, platform::SoundBytes, std::span<const uint8_t> stream) override {
        Record("ReadOggBytes", sound_id, static_cast<int64_t>(stream.size()));
        streams[sound_id] = stream;
    }
    void ReadBytes(int32_t sound_id, platform::SoundBytes file) override {
        Record("ReadBytes", sound_id, static_cast<int64_t>(file->size()));
    }
    void Loop(int32_t sound_id) override {
        Record("Loop", sound_id);
        playing[sound_id] = 1;
    }
    void PlayEx(int32_t sound_id, int32_t volume) override { Record("PlayEx", sound_id, volume); }
    void Stop(int32_t sound_id) override {
        Record("Stop", sound_id);
        playing[sound_id] = 0;
    }
    void SetVolume(int32_t sound_id, int32_t volume) override { Record("SetVolume", sound_id, volume); }
    int32_t NumPlaying(int32_t sound_id) override { return playing[sound_id]; }

    std::vector<std::string> calls;
    std::map<int32_t, int32_t> playing;
    std::map<int32_t, std::span<const uint8_t>> streams;  // the music bytes as handed over

private:
    void Record(const std::string& what, int32_t sound_id) { calls.push_back(what + " " + std::to_string(sound_id)); }
    void Record(const std::string& what, int32_t sound_id, int64_t value) {
        calls.push_back(what + " " + std::to_string(sound_id) + " " + std::to_string(value));
    }
};

}  // namespace ruvo::testing
