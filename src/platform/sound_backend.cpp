#include "platform/sound_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <vector>

namespace ruvo::platform {
namespace {

// The game's volumes run 0..100, the mixer's 0..128.
int MixerVolume(int32_t volume) {
    const int32_t clamped = std::clamp<int32_t>(volume, 0, 100);
    return static_cast<int>((clamped * MIX_MAX_VOLUME + 50) / 100);
}

// The sound libraries under the mixer (ALSA, PulseAudio, JACK) write their own complaints to the
// terminal while they look for a device; on a machine without a sound card that is a screenful,
// although the game simply goes on without sound and has nothing to tell the player. Their error
// output goes nowhere while the device opens, and comes back after.
class ErrorOutputSilenced {
public:
    ErrorOutputSilenced() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~ErrorOutputSilenced() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    ErrorOutputSilenced(const ErrorOutputSilenced&) = delete;
    ErrorOutputSilenced& operator=(const ErrorOutputSilenced&) = delete;

private:
    int saved_;
};

// Takes the place of the mixer when no audio device opens: the game goes on without sound.
class SilentSoundBackend final : public SoundBackend {
public:
    void ReadOggBytes(int32_t, SoundBytes, std::span<const uint8_t>) override {}
    void ReadBytes(int32_t, SoundBytes) override {}
    void Loop(int32_t) override {}
    void PlayEx(int32_t, int32_t) override {}
    void Stop(int32_t) override {}
    void SetVolume(int32_t, int32_t) override {}
    int32_t NumPlaying(int32_t) override { return 0; }
};

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// SDL2_mixer: music streams (one plays at a time) and effect chunks on mixing channels. Sounds
// whose bytes do not decode are not registered; asking for them plays nothing. An effect is
// decoded when it is first played or given a volume: decoding every effect was most of the
// start-up's sound work, and the decoded samples are ten times the size of their files.
class MixerSoundBackend final : public SoundBackend {
public:
    // Null when the audio device cannot open.
    static std::unique_ptr<MixerSoundBackend> Open() {
        const ErrorOutputSilenced quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
        return std::unique_ptr<MixerSoundBackend>(new MixerSoundBackend());
    }

    ~MixerSoundBackend() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        musics_.clear();
        chunks_.clear();
        undecoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void ReadOggBytes(int32_t sound_id, SoundBytes file, std::span<const uint8_t> stream) override {
        ForgetMusic(sound_id);
        // The mixer streams from memory while it plays: the music keeps its file's bytes alive, so
        // the back end does not depend on when the sound manager lets go of them.
        Music& music = musics_[sound_id];
        music.file = std::move(file);
        SDL_RWops* source = SDL_RWFromConstMem(stream.data(), static_cast<int>(stream.size()));
        music.stream.reset(source == nullptr ? nullptr : Mix_LoadMUS_RW(source, 1));
        if (!music.stream) musics_.erase(sound_id);
    }

    void ReadBytes(int32_t sound_id, SoundBytes file) override {
        chunks_.erase(sound_id);
        undecoded_[sound_id] = std::move(file);
    }

    void Loop(int32_t sound_id) override { Start(sound_id, -1); }

    void PlayEx(int32_t sound_id, int32_t volume) override {
        SetVolume(sound_id, volume);
        Start(sound_id, 0);
    }

    void Stop(int32_t sound_id) override {
        if (musics_.contains(sound_id)) {
            if (playing_music_ == sound_id) Mix_HaltMusic();
            return;
        }
        if (const Mix_Chunk* chunk = FindChunk(sound_id)) {
            for (int channel = 0; channel < kChannels; ++channel) {
                if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
            }
        }
    }

    void SetVolume(int32_t sound_id, int32_t volume) override {
        if (auto music = musics_.find(sound_id); music != musics_.end()) {
            music->second.volume = MixerVolume(volume);
            if (playing_music_ == sound_id) Mix_VolumeMusic(music->second.volume);
        } else if (Mix_Chunk* chunk = DecodedChunk(sound_id)) {
            Mix_VolumeChunk(chunk, MixerVolume(volume));
        }
    }

    int32_t NumPlaying(int32_t sound_id) override {
        if (musics_.contains(sound_id)) return playing_music_ == sound_id && Mix_PlayingMusic() ? 1 : 0;
        const Mix_Chunk* chunk = FindChunk(sound_id);
        if (chunk == nullptr) return 0;
        int32_t playing = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) ++playing;
        }
        return playing;
    }

private:
    static constexpr int kChannels = 16;

    struct Music {
        SoundBytes file;
        std::unique_ptr<Mix_Music, MusicDeleter> stream;  // freed before the bytes it reads
        int volume = MIX_MAX_VOLUME;
    };

    MixerSoundBackend() = default;

    // An effect not decoded yet is not playing.
    Mix_Chunk* FindChunk(int32_t sound_id) {
        const auto chunk = chunks_.find(sound_id);
        return chunk == chunks_.end() ? nullptr : chunk->second.get();
    }

    Mix_Chunk* DecodedChunk(int32_t sound_id) {
        if (const auto bytes = undecoded_.find(sound_id); bytes != undecoded_.end()) {
            const std::vector<uint8_t>& file = *bytes->second;
            SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
            if (source != nullptr) {
                if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1)) chunks_[sound_id].reset(chunk);
            }
            undecoded_.erase(bytes);
        }
        return FindChunk(sound_id);
    }

    void ForgetMusic(int32_t sound_id) {
        if (playing_music_ == sound_id) {
            Mix_HaltMusic();
            playing_music_ = 0;
        }
        musics_.erase(sound_id);
    }

    // loops -1 repeats until stopped, 0 plays once.
    void Start(int32_t sound_id, int loops) {
        if (auto music = musics_.find(sound_id); music != musics_.end()) {
            Mix_VolumeMusic(music->second.volume);
            if (Mix_PlayMusic(music->second.stream.get(), loops < 0 ? -1 : 1) == 0) playing_music_ = sound_id;
        } else if (Mix_Chunk* chunk = DecodedChunk(sound_id)) {
            Mix_PlayChannel(-1, chunk, loops);
        }
    }

    std::map<int32_t, Music> musics_;
    std::map<int32_t, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::map<int32_t, SoundBytes> undecoded_;  // effects' files until first played
    int32_t playing_music_ = 0;  // the music started last; the mixer plays one at a time
};

}  // namespace

std::unique_ptr<SoundBackend> OpenSoundBackend() {
    if (auto mixer = MixerSoundBackend::Open()) return mixer;
    return std::make_unique<SilentSoundBackend>();
}

}  // namespace ruvo::platform
