// Reads a save slot the real program wrote and prints what an end-to-end play checks, one
// "key=value" line each, so that a script sees what the game did and not only its pictures:
//   money=M            the player's money
//   land=L             plots of land owned
//   capital=T:W ...    each building in the capital: its type and the weeks of work left
//   talents=ID ...     the hired people, the player (0) first
//   appear=ID ...      the people found and not yet hired
//   action.ID=A:P      each hired person's action kind and the person it is aimed at
//   goods.ID=S:A       each storable good: the stock, and 1 when it is sold automatically
// The slot is read as the game loads it: its header skipped, its body decoded and restored into a
// game of the game's own table sources.
//
// With "--stock GOOD COUNT" it first puts COUNT of the good into the slot's storage and writes the
// slot back, header unchanged: a new game holds no goods, and weeks of play would go by before a
// building made any, so a play that sells goods starts from its own slot with some stock added.
// Usage: save_probe SLOT.sav [--stock GOOD COUNT]

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/random_source.h"
#include "game/game_session_headless.h"
#include "kingdom/construction.h"
#include "screens/save_slots.h"
#include "tools/table_packing.h"

namespace {

std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + path);
}

void Print(const ruvo::GameSession& session) {
    const ruvo::clsMngHuman& people = session.People();
    std::cout << "money=" << people.DataGetAsLong("money") << '\n';
    std::cout << "land=" << people.DataGetAsLong("land") << '\n';
    std::cout << "capital=";
    for (const ruvo::clsConstruction& building : session.Kingdom().Constructions()) {
        if (building.PropLandType() != ruvo::kSiteCapital) continue;
        std::cout << building.propConstruct() << ':' << building.PropBuild() << ' ';
    }
    std::cout << "\ntalents=";
    for (const ruvo::clsActiveHuman& talent : people.Talents()) std::cout << talent.PropID() << ' ';
    std::cout << "\nappear=";
    for (const ruvo::clsHuman& person : people.Persons()) {
        if (people.AppearHumans().Contains(ruvo::IdKey(person.PropID()))) std::cout << person.PropID() << ' ';
    }
    std::cout << '\n';
    for (const ruvo::clsActiveHuman& talent : people.Talents()) {
        std::cout << "action." << talent.PropID() << '=' << talent.PropAction() << ':' << talent.PropAppoint() << '\n';
    }
    for (const ruvo::clsProduce& goods : session.Items().ProduceRecords()) {
        if (!goods.PropPreservation()) continue;
        std::cout << "goods." << goods.PropID() << '=' << goods.GetStorage() << ':' << (goods.PropAutoSell() ? 1 : 0)
                  << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool stock = argc == 5 && std::string(argv[2]) == "--stock";
    if (argc != 2 && !stock) {
        std::fprintf(stderr, "usage: %s SLOT.sav [--stock GOOD COUNT]\n", argv[0]);
        return 2;
    }
    try {
        std::vector<uint8_t> slot = ReadFile(argv[1]);
        const std::optional<std::string> body =
            slot.size() > ruvo::kSaveHeaderBytes
                ? ruvo::DecodeSaveBody(std::span<const uint8_t>(slot).subspan(ruvo::kSaveHeaderBytes))
                : std::nullopt;
        ruvo::HeadlessGame game(1);
        game.LoadTables(ruvo::tools::ReadTableFolder(RUVO_TABLE_DIR));
        game.NewGame("孤児", "probe");
        if (!body || !game.Session().SetSaveBody(*body)) {
            std::fprintf(stderr, "%s holds no save body the game takes\n", argv[1]);
            return 1;
        }
        if (stock) {
            game.Session().Items().ProduceAdd(static_cast<int16_t>(std::stoi(argv[3])), std::stoi(argv[4]));
            ruvo::SeededRandom salt(1);
            slot.resize(ruvo::kSaveHeaderBytes);
            const std::vector<uint8_t> encoded = ruvo::EncodeSaveBody(game.Session().GetSaveBody(), salt);
            slot.insert(slot.end(), encoded.begin(), encoded.end());
            WriteFile(argv[1], slot);
        }
        Print(game.Session());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "save_probe: %s\n", error.what());
        return 1;
    }
    return 0;
}
