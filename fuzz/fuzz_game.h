#pragma once
// The game the save targets load their inputs over: the game's own tables and a new 騎士 game,
// built once per run. Every input starts from that new game again, so a run does not depend on
// the inputs before it.

#include <string>
#include <string_view>

#include "game/game_session_headless.h"

namespace ruvo::fuzz {

class FuzzGame {
public:
    FuzzGame();

    HeadlessGame& Game() { return game_; }
    GameSession& Session() { return game_.Session(); }
    // The new game's save body.
    const std::string& NewGameBody() const { return new_game_body_; }
    // Back to the new game, with the game's draws from the first seed again. Nothing to do when
    // the game has not loaded an input since: a refused input leaves the game as it was (the
    // targets check that), and restarting is most of the cost of a refused input.
    void Restart();
    // Tells that an input has loaded: the next Restart loads the new game again.
    void InputLoaded() { at_new_game_ = false; }

private:
    HeadlessGame game_;
    std::string new_game_body_;
    bool at_new_game_ = true;
};

// A body the game wrote loads into another game and gives the same body back.
void RequireLoadsAlike(const std::string& body, std::string_view what);

}  // namespace ruvo::fuzz
