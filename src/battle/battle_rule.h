#pragma once
// How one fight is shown and decided. The weekly turn fills a new rule for every fight: the
// player decides for the own party, the settings say whether other fights are shown and
// animated, and the fight's area chooses the background (the sea for the coast, land elsewhere).

#include "platform/surface.h"

namespace ruvo {

class clsBattleRule {
public:
    // The player answers the press-on question; true exactly for the player's own party.
    bool PropUser() const { return user_; }
    void PropUser(bool v) { user_ = v; }
    // Attacks slide across the display (the "ShowAnimation" setting).
    bool PropAnimation() const { return animation_; }
    void PropAnimation(bool v) { animation_ = v; }
    // The fight is shown (the "ShowBattle" setting); the player's own fights are shown anyway.
    bool PropVisible() const { return visible_; }
    void PropVisible(bool v) { visible_ = v; }
    // The battle background, owned by the image store: "背景海" in the coast area, else "背景陸".
    // Null when the fight is not shown.
    const platform::Surface* PropImage() const { return image_; }
    void PropImage(const platform::Surface* v) { image_ = v; }

    // A fight is shown when the player decides or the settings show fights.
    bool Shown() const { return user_ || visible_; }

private:
    bool user_ = false;
    bool animation_ = false;
    bool visible_ = false;
    const platform::Surface* image_ = nullptr;
};

}  // namespace ruvo
