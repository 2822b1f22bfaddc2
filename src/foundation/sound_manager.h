#pragma once
// The game's music and sound effects, played by name through the sound back end. The archive
// loader registers the eight sounds once at start-up; screens, dialogs and the turn driver play
// them by name, the controls' hosts by ControlSoundKind, and the settings set the two volumes.
// One background music plays at a time, looping; effects play once.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/control_sound.h"
#include "foundation/keyed_collection.h"
#include "platform/sound_backend.h"

namespace ruvo {

// Plays a sound effect by name: what a shown fight (the "damage" of every hit) and the weekly
// turn ("coin", "lvup") need of the sound manager, so they can be run with a recording stand-in.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void SoundPlay(const std::string& name) = 0;
};

// One registered sound. It keeps its own copy of the sound file, which it shares with the back end
// that streams music from it or decodes an effect from it.
class clsSound {
public:
    explicit clsSound(platform::SoundBackend& backend) : backend_(&backend) {}

    // Fills the record and registers the sound under SoundID: type 1 as a music stream of
    // BGMSize bytes from Low, type 2 as an effect file; other types register nothing.
    // Throws GameError when the stream lies outside the bytes.
    void AddSound(const std::string& SoundName, int32_t SoundID, std::span<const uint8_t> arrByt, int32_t SoundType,
                  int32_t Low, int32_t BGMSize);
    // Music loops (its volume is set beforehand); an effect plays once at SEVolume.
    void SoundPlay(int32_t SEVolume);

    int32_t SoundType() const { return sound_type_; }
    std::vector<uint8_t> Sound() const { return *sound_; }
    int32_t SoundID() const { return sound_id_; }
    const std::string& SoundName() const { return sound_name_; }

private:
    platform::SoundBackend* backend_;
    platform::SoundBytes sound_ = std::make_shared<const std::vector<uint8_t>>();
    int32_t sound_id_ = 0;
    std::string sound_name_;
    int32_t sound_type_ = 0;
    int32_t low_ = 0;
    int32_t bgm_size_ = 0;
};

class clsMngSound final : public EffectPlayer {
public:
    explicit clsMngSound(platform::SoundBackend& backend) : backend_(backend) {}

    // The music started last; empty when none, or after BGMStop stopped it.
    const std::string& GetBGMName() const { return bgm_name_; }
    // While set, GControlPlay plays nothing.
    void SetForceMute(bool pFLG) { force_mute_ = pFLG; }
    // Plays the sound of a ControlSoundKind number; any other number plays nothing.
    void GControlPlay(int32_t SoundType);
    // Stops the first playing music, if any, and forgets its name.
    void BGMStop();
    // Throws KeyNotFound for a name not registered.
    bool ISPlay(const std::string& SoundName);
    // Music (only with BGMVolume > 0) replaces the music playing; an effect plays once (only with
    // SEVolume > 0). An empty or unknown name plays nothing.
    void SoundPlay(const std::string& SoundName) override;
    // Registers a sound under the next ID (the first is 1); false, changing nothing, when the name
    // is already registered. Music is the stream Low..High of arrByt.
    bool AddSound(const std::string& SoundName, std::span<const uint8_t> arrByt, int32_t SoundType, int32_t Low,
                  int32_t High);

    int32_t SEVolume() const { return se_volume_; }
    void SEVolume(int32_t value) { se_volume_ = value; }
    int32_t BGMVolume() const { return bgm_volume_; }
    // Also applies the volume to every music, playing or not.
    void BGMVolume(int32_t value);

    std::size_t Count() const { return sounds_.Count(); }
    // Throws KeyNotFound for a name not registered.
    const clsSound& Item(const std::string& SoundName) const { return sounds_.Item(SoundName); }

private:
    platform::SoundBackend& backend_;
    KeyedCollection<clsSound> sounds_;
    int32_t last_id_ = 0;
    int32_t se_volume_ = 50;
    int32_t bgm_volume_ = 50;
    bool force_mute_ = false;
    std::string bgm_name_;
};

}  // namespace ruvo
