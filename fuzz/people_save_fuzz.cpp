// The people manager's section of a save body, loaded over the new game's.

#include "fuzz_game.h"
#include "manager_save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ruvo::fuzz;
    static FuzzGame fuzz_game;
    static const std::string new_game_text = fuzz_game.Session().People().GetSaveData();
    CheckManagerSaveText(fuzz_game.Session().People(), new_game_text, AsText(data, size));
    return 0;
}
