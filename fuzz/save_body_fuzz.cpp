// A save body (the text a slot file holds after its header, decoded) loaded over a running game:
// refused, it leaves the game exactly as it was; accepted, the game writes a body that loads
// alike, plays a week, and writes a body that loads alike again.

#include "fuzz_game.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ruvo::fuzz;
    static FuzzGame fuzz_game;
    fuzz_game.Restart();
    ruvo::GameSession& session = fuzz_game.Session();
    if (!session.SetSaveBody(AsText(data, size))) {
        Require(session.GetSaveBody() == fuzz_game.NewGameBody(), "a refused body changes nothing");
        return 0;
    }
    fuzz_game.InputLoaded();
    RequireLoadsAlike(session.GetSaveBody(), "a loaded game's body loads alike");
    fuzz_game.Game().RunWeek();
    RequireLoadsAlike(session.GetSaveBody(), "a week after the load, the body loads alike");
    return 0;
}
