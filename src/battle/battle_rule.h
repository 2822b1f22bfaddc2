#pragma once
// How one fight is shown and decided. The weekly turn fills a new rule for every fight: the
// player decides for the own party, the settings say whether other fights are shown and
// animated, and the fight's area chooses the background (the sea for the coast, land elsewhere).

#include <string>
#include <utility>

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
    // The name of the battle background picture: "背景海" in the coast area, else "背景陸". The
    // display's host finds the picture by this name.
    const std::string& PropBackground() const { return background_; }
    void PropBackground(std::string v) { background_ = std::move(v); }

    // A fight is shown when the player decides or the settings show fights.
    bool Shown() const { return user_ || visible_; }

private:
    bool user_ = false;
    bool animation_ = false;
    bool visible_ = false;
    std::string background_;
};

}  // namespace ruvo
