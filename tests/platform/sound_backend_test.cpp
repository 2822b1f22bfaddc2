#include "platform/sound_backend.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::platform {
namespace {

// A 16-bit mono PCM WAV of a quiet tone, seconds long, followed by padding zeros as in the archive.
std::vector<uint8_t> Wav(double seconds, size_t padding = 0) {
    const int rate = 11025;
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::vector<uint8_t> file;
    const auto put = [&file](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto tag = [&file](const char* text) { file.insert(file.end(), text, text + 4); };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) put(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.2))), 2);
    file.resize(file.size() + padding, 0);
    return file;
}

// A file's bytes as the sound manager hands them on.
SoundBytes Shared(std::vector<uint8_t> file) { return std::make_shared<const std::vector<uint8_t>>(std::move(file)); }

class MixerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
    std::unique_ptr<SoundBackend> backend = OpenSoundBackend();
};

TEST_F(MixerTest, MusicLoopsUntilStopped) {
    SoundBytes music = Shared(Wav(1.0, 500));
    backend->ReadOggBytes(1, music, *music);
    music.reset();  // the back end holds the bytes it streams from
    EXPECT_EQ(backend->NumPlaying(1), 0);
    backend->SetVolume(1, 0);  // music keeps playing at volume 0
    backend->Loop(1);
    EXPECT_EQ(backend->NumPlaying(1), 1);
    backend->Stop(1);
    EXPECT_EQ(backend->NumPlaying(1), 0);
}

TEST_F(MixerTest, StartingAnotherMusicReplacesTheFirst) {
    const SoundBytes music = Shared(Wav(1.0));
    backend->ReadOggBytes(1, music, *music);
    backend->ReadOggBytes(2, music, *music);
    backend->Loop(1);
    backend->Loop(2);
    EXPECT_EQ(backend->NumPlaying(1), 0);
    EXPECT_EQ(backend->NumPlaying(2), 1);
    backend->Stop(1);  // not playing: nothing happens
    EXPECT_EQ(backend->NumPlaying(2), 1);
}

TEST_F(MixerTest, EffectsCountTheirPlayingInstances) {
    SoundBytes effect = Shared(Wav(1.0, 100));
    backend->ReadBytes(3, effect);
    effect.reset();  // the back end holds the file until it decodes it
    backend->PlayEx(3, 50);
    backend->PlayEx(3, 80);
    EXPECT_EQ(backend->NumPlaying(3), 2);
    backend->Stop(3);
    EXPECT_EQ(backend->NumPlaying(3), 0);
}

// An effect is decoded when first played; reading other bytes under its ID replaces it, played or
// not, and bytes that do not decode then play nothing.
TEST_F(MixerTest, AnEffectReadAgainPlaysItsNewBytes) {
    const SoundBytes effect = Shared(Wav(1.0, 100));
    const SoundBytes noise = Shared(std::vector<uint8_t>(200, 0x5A));
    backend->ReadBytes(4, effect);
    EXPECT_EQ(backend->NumPlaying(4), 0);
    backend->ReadBytes(4, noise);
    backend->PlayEx(4, 50);
    EXPECT_EQ(backend->NumPlaying(4), 0);
    backend->ReadBytes(4, effect);
    backend->PlayEx(4, 50);
    EXPECT_EQ(backend->NumPlaying(4), 1);
    backend->ReadBytes(4, noise);
    EXPECT_EQ(backend->NumPlaying(4), 0);
}

TEST_F(MixerTest, SoundsThatDoNotDecodePlayNothing) {
    const SoundBytes noise = Shared(std::vector<uint8_t>(200, 0x5A));
    backend->ReadOggBytes(1, noise, *noise);
    backend->ReadBytes(2, noise);
    backend->ReadBytes(3, Shared({}));
    for (int32_t id : {1, 2, 3, 99}) {
        backend->Loop(id);
        backend->PlayEx(id, 50);
        backend->SetVolume(id, 10);
        EXPECT_EQ(backend->NumPlaying(id), 0) << id;
        backend->Stop(id);
    }
}

TEST(SilentBackEnd, TakesOverWhenNoAudioDeviceOpens) {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = chosen == nullptr ? "dummy" : chosen;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::unique_ptr<SoundBackend> backend = OpenSoundBackend();
    ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    ASSERT_NE(backend, nullptr);
    backend->ReadBytes(1, Shared(Wav(1.0)));
    backend->PlayEx(1, 50);
    backend->Loop(1);
    EXPECT_EQ(backend->NumPlaying(1), 0);
}

// An environment variable set for a scope, then put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* before = std::getenv(name);
        if (before != nullptr) before_ = before;
        ::setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (before_) {
            ::setenv(name_, before_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// What the process writes to its error output meanwhile.
class CapturedErrorOutput {
public:
    CapturedErrorOutput() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~CapturedErrorOutput() {
        Restore();
        std::fclose(file_);
    }
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

TEST(SilentBackEnd, AMachineWithoutASoundCardStartsWithoutAWordOnTheTerminal) {
    // The system's sound library finds no card (its configuration is missing, as on a machine
    // without one, and it says so at length); the game falls back to silence without a line.
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable configuration("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf");
    CapturedErrorOutput captured;
    const std::unique_ptr<SoundBackend> backend = OpenSoundBackend();
    const std::string said = captured.Text();
    ASSERT_NE(backend, nullptr);
    backend->ReadBytes(1, Shared(Wav(0.2)));
    backend->PlayEx(1, 50);
    EXPECT_EQ(backend->NumPlaying(1), 0);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace ruvo::platform
