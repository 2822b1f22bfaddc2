#pragma once
// The game's sound manager as the player of a shown fight's effects.

#include "battle/battle_display.h"
#include "foundation/sound_manager.h"

namespace ruvo {

class SoundManagerEffects final : public EffectPlayer {
public:
    explicit SoundManagerEffects(clsMngSound& sound) : sound_(sound) {}
    void SoundPlay(const std::string& name) override { sound_.SoundPlay(name); }

private:
    clsMngSound& sound_;
};

}  // namespace ruvo
