#pragma once
// One manager's save text loaded over the new game's: refused, the manager keeps its text;
// accepted, the text it then writes loads again and is written the same.

#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/save_text.h"
#include "fuzz_target.h"

namespace ruvo::fuzz {

// Every input starts from the manager's text of the new game. Manager offers GetSaveData and
// SetSaveData, which refuses by throwing SaveTextError or by returning false.
template <typename Manager>
void CheckManagerSaveText(Manager& manager, const std::string& new_game_text, std::string_view text) {
    const auto load = [&manager](std::string_view section) {
        try {
            if constexpr (std::is_same_v<decltype(manager.SetSaveData(section)), bool>) {
                return manager.SetSaveData(section);
            } else {
                manager.SetSaveData(section);
                return true;
            }
        } catch (const SaveTextError&) {
            return false;
        }
    };
    Require(load(new_game_text), "the new game's text loads");
    if (!load(text)) {
        Require(manager.GetSaveData() == new_game_text, "a refused save text changes nothing");
        return;
    }
    const std::string written = manager.GetSaveData();
    Require(load(written), "the text a manager writes after a load loads again");
    Require(manager.GetSaveData() == written, "the text a manager writes after a load loads alike");
}

}  // namespace ruvo::fuzz
