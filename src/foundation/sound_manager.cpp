/*
 * Registers sounds under increasing IDs and plays them through the sound back end. clsMngSound
 * keeps the records by name in a keyed collection, and each clsSound holds a shared copy of its
 * bytes, which it hands to the back end as a music stream or an effect. Playing a music first
 * stops the music playing, then sets the new music's volume, loops it and remembers its name until
 * BGMStop. Effects play once at the effect volume. A sound counts as playing only when the back
 * end reports exactly one instance of it.
 */
#include "foundation/sound_manager.h"

#include "foundation/archive_layout.h"
#include "foundation/errors.h"

namespace ruvo {
namespace {

// Back ends count instances; exactly one counts as playing.
constexpr int32_t kPlayingOnce = 1;

// Maps a ControlSoundKind number to its registered sound's name; a number outside the four kinds
// falls out of the switch and gives null, and GControlPlay then plays nothing.
const char* ControlSoundName(int32_t kind) {
    switch (static_cast<ControlSoundKind>(kind)) {
        case ControlSoundKind::Click: return "click";
        case ControlSoundKind::MouseMove: return "mousemove";
        case ControlSoundKind::Scroll: return "scroll";
        case ControlSoundKind::Sort: return "sort";
    }
    return nullptr;
}

}  // namespace

void clsSound::AddSound(const std::string& SoundName, int32_t SoundID, std::span<const uint8_t> arrByt,
                        int32_t SoundType, int32_t Low, int32_t BGMSize) {
    // The record takes its own shared copy of the bytes, and that copy is what it hands to the
    // back end below.
    sound_ = std::make_shared<const std::vector<uint8_t>>(arrByt.begin(), arrByt.end());
    sound_id_ = SoundID;
    sound_name_ = SoundName;
    sound_type_ = SoundType;
    low_ = Low;
    bgm_size_ = BGMSize;
    if (sound_type_ == kMusicSound) {
        // Both bounds are widened to size_t before they are added, so their sum cannot overflow;
        // for example, Low 100 and BGMSize 50 need at least 150 bytes.
        if (Low < 0 || BGMSize < 0 || static_cast<std::size_t>(Low) + static_cast<std::size_t>(BGMSize) > sound_->size()) {
            throw GameError("music stream of " + SoundName + " lies outside its bytes");
        }
        const std::span<const uint8_t> stream =
            std::span<const uint8_t>(*sound_).subspan(static_cast<std::size_t>(Low), static_cast<std::size_t>(BGMSize));
        // The stream view points into *sound_, the same shared buffer handed over with it, so the
        // view stays valid as long as that buffer lives.
        backend_->ReadOggBytes(sound_id_, sound_, stream);
    } else if (sound_type_ == kEffectSound) {
        backend_->ReadBytes(sound_id_, sound_);
    }
}

void clsSound::SoundPlay(int32_t SEVolume) {
    if (sound_type_ == kMusicSound) {
        // Music plays at the volume clsMngSound set on it beforehand; SEVolume is not used on this
        // path.
        backend_->Loop(sound_id_);
    } else if (sound_type_ == kEffectSound) {
        backend_->PlayEx(sound_id_, SEVolume);
    }
}

void clsMngSound::GControlPlay(int32_t SoundType) {
    if (force_mute_) return;
    if (const char* name = ControlSoundName(SoundType)) SoundPlay(name);
}

void clsMngSound::BGMStop() {
    for (const clsSound& sound : sounds_) {
        // Only the first music counted as playing is stopped, and bgm_name_ is cleared only when
        // such a music was found.
        if (sound.SoundType() == kMusicSound && backend_.NumPlaying(sound.SoundID()) == kPlayingOnce) {
            backend_.Stop(sound.SoundID());
            bgm_name_.clear();
            return;
        }
    }
}

bool clsMngSound::ISPlay(const std::string& SoundName) {
    // Item throws KeyNotFound for an unknown name, unlike SoundPlay, which looks the name up with
    // Find and ignores it.
    return backend_.NumPlaying(sounds_.Item(SoundName).SoundID()) == kPlayingOnce;
}

void clsMngSound::SoundPlay(const std::string& SoundName) {
    if (SoundName.empty()) return;
    clsSound* sound = sounds_.Find(SoundName);
    if (sound == nullptr) return;
    // With the music volume at 0, a music request does nothing at all and leaves any music already
    // playing untouched.
    if (sound->SoundType() == kMusicSound && bgm_volume_ > 0) {
        BGMStop();
        backend_.SetVolume(sound->SoundID(), bgm_volume_);
        sound->SoundPlay(se_volume_);
        bgm_name_ = SoundName;
    } else if (sound->SoundType() == kEffectSound && se_volume_ > 0) {
        sound->SoundPlay(se_volume_);
    }
}

bool clsMngSound::AddSound(const std::string& SoundName, std::span<const uint8_t> arrByt, int32_t SoundType,
                           int32_t Low, int32_t High) {
    if (sounds_.Contains(SoundName)) return false;
    // The record is registered with the back end only once it sits in the collection, so the
    // music stream handed over stays at the same address for the record's life.
    const int32_t id = last_id_ + 1;
    clsSound& sound = sounds_.Add(SoundName, clsSound(backend_));
    try {
        // Turns the inclusive range into a length: Low 10 and High 19 give a BGMSize of 10.
        sound.AddSound(SoundName, id, arrByt, SoundType, Low, High - Low + 1);
    } catch (...) {
        // Removing the half-filled record leaves the collection as it was, so the same name can be
        // registered again.
        sounds_.Remove(SoundName);
        throw;
    }
    last_id_ = id;
    return true;
}

// Effects keep no stored volume; SEVolume only changes the value passed at each play.
void clsMngSound::BGMVolume(int32_t value) {
    bgm_volume_ = value;
    for (const clsSound& sound : sounds_) {
        if (sound.SoundType() == kMusicSound) backend_.SetVolume(sound.SoundID(), bgm_volume_);
    }
}

}  // namespace ruvo
