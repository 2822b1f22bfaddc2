// Reads a save slot the real program wrote and prints what an end-to-end play checks, one
// "key=value" line each, so that a script sees what the game did and not only its pictures:
//   money=M            the player's money
//   land=L             plots of land owned
//   capital=T:W ...    each building in the capital: its type and the weeks of work left
//   tiles=A:R:C:T:W ...  each building on a map tile: its area, row and column, its type and the
//                      weeks of work left
//   talents=ID ...     the hired people, the player (0) first
//   appear=ID ...      the people found and not yet hired
//   action.ID=A:P      each hired person's action kind and the person it is aimed at
//   goods.ID=S:A       each storable good: the stock, and 1 when it is sold automatically
//   items=ID ...       the items the player holds
//   request=ID:D       the month's request, and 1 when it is done
// The slot is read as the game loads it: its header skipped, its body decoded and restored into a
// game of the game's own table sources.
//
// With "--stock GOOD COUNT" it first puts COUNT of the good into the slot's storage and writes the
// slot back, header unchanged: a new game holds no goods, and weeks of play would go by before a
// building made any, so a play that sells goods starts from its own slot with some stock added.
// With "--seed PERSON SEED WEEK" it first sets the seed of the person's current action and the
// value of the coming week, both as the game draws them at the end of a week, and writes the slot
// back the same way: an exploring party's seed picks the week's event (13 and 14 meet a monster)
// and the week's value (1 to 25) adds to the monster's strength, both otherwise drawn from a
// generator seeded by the clock; a play that must see a fight go on to its question loads a slot
// set up for one.
// With "--explored AREA ROW COL PERCENT" it first brings the tile's exploration up to PERCENT and
// writes the slot back the same way: a party on the first plain explores about a tenth of a tile a
// week and comes home worn out before it is done, so a play that builds on a tile it explores
// starts the party's last week from a slot where little of the tile is left.
// With "--request ID" it first makes the request ID the month's request, not yet done, and writes the
// slot back the same way: the month's request is drawn from the clock, a third of the time a
// subjugation, so a play that takes a delivery starts from a slot that holds one.
// With "--item ID" it first gives the player one item ID and writes the slot back the same way: a new
// game holds no item, and items come only from fights and exploration.
// Usage: save_probe SLOT.sav [--stock GOOD COUNT | --seed PERSON SEED WEEK | --explored AREA ROW COL PERCENT |
//                             --request ID | --item ID]

#include <cctype>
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
#include "kingdom/tile.h"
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

// The save body with the seed of the person's action replaced: the talent's own entry is found in
// the body by its text and rewritten, so the rest of the body stays byte for byte.
std::string WithSeed(const ruvo::GameSession& session, const std::string& body, int16_t person, int16_t seed) {
    const ruvo::clsActiveHuman* talent = nullptr;
    for (const ruvo::clsActiveHuman& t : session.People().Talents()) {
        if (t.PropID() == person) talent = &t;
    }
    if (talent == nullptr) throw std::runtime_error("person " + std::to_string(person) + " is not hired");
    ruvo::clsActiveHuman seeded = *talent;
    seeded.PropSeed(seed);
    const std::string entry = talent->GetSaveData();
    // The entry starts the person's field: a digit before it would make it part of another entry.
    std::string::size_type found = std::string::npos;
    for (auto at = body.find(entry); at != std::string::npos; at = body.find(entry, at + 1)) {
        const bool starts_field = at == 0 || !std::isdigit(static_cast<unsigned char>(body[at - 1]));
        const auto end = at + entry.size();
        const bool ends_field = end == body.size() || !std::isdigit(static_cast<unsigned char>(body[end]));
        if (!starts_field || !ends_field) continue;
        if (found != std::string::npos) throw std::runtime_error("the talent's entry is not unique in the body");
        found = at;
    }
    if (found == std::string::npos) throw std::runtime_error("the talent's entry is not in the body");
    std::string changed = body;
    changed.replace(found, entry.size(), seeded.GetSaveData());
    return changed;
}

// Where the body's text goes on after the next `count` separators from `start`.
std::string::size_type After(const std::string& body, std::string::size_type start, char separator, int count) {
    for (int n = 0; n < count; ++n) {
        start = body.find(separator, start);
        if (start == std::string::npos) throw std::runtime_error("the body has too few values");
        ++start;
    }
    return start;
}

// The body with the values from `start` to just before `end` replaced.
std::string Replaced(const std::string& body, std::string::size_type start, std::string::size_type end,
                     const std::string& values) {
    std::string changed = body;
    changed.replace(start, end - 1 - start, values);
    return changed;
}

// The save body with the week's value, its fifth comma-separated section, replaced.
std::string WithWeekValue(const std::string& body, int32_t week) {
    const auto start = After(body, 0, ',', 4);
    return Replaced(body, start, After(body, start, ',', 1), std::to_string(week));
}

// The save body with the month's request replaced and marked not done: the 10th and 11th ":"-separated
// values of the kingdom, the body's fourth comma-separated section.
std::string WithRequest(const std::string& body, int16_t request) {
    const auto start = After(body, After(body, 0, ',', 3), ':', 9);
    return Replaced(body, start, After(body, start, ':', 2), std::to_string(request) + ":False");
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
    std::cout << "\ntiles=";
    const ruvo::clsMngKingdom& kingdom = session.Kingdom();
    for (const ruvo::clsTile& tile : kingdom.Tiles()) {
        if (tile.propConstruct() < 1) continue;
        const ruvo::clsConstruction& building = kingdom.Constructions().Item(ruvo::IdKey(tile.propConstruct()));
        std::cout << tile.PropArea() << ':' << tile.PropRow() << ':' << tile.PropCol() << ':'
                  << building.propConstruct() << ':' << building.PropBuild() << ' ';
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
    std::cout << "items=";
    for (const ruvo::clsGetGridData& held : session.Items().HeldItems()) std::cout << held.Data(0) << ' ';
    std::cout << "\nrequest=" << session.Kingdom().GetMonthlyQuest() << ':' << (session.Kingdom().QuestDone() ? 1 : 0)
              << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    const bool stock = argc == 5 && std::string(argv[2]) == "--stock";
    const bool seed = argc == 6 && std::string(argv[2]) == "--seed";
    const bool explored = argc == 7 && std::string(argv[2]) == "--explored";
    const bool request = argc == 4 && std::string(argv[2]) == "--request";
    const bool item = argc == 4 && std::string(argv[2]) == "--item";
    if (argc != 2 && !stock && !seed && !explored && !request && !item) {
        std::fprintf(stderr,
                     "usage: %s SLOT.sav [--stock GOOD COUNT | --seed PERSON SEED WEEK | --explored AREA ROW COL "
                     "PERCENT | --request ID | --item ID]\n",
                     argv[0]);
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
        if (seed) {
            const std::string seeded =
                WithWeekValue(WithSeed(game.Session(), *body, static_cast<int16_t>(std::stoi(argv[3])),
                                       static_cast<int16_t>(std::stoi(argv[4]))),
                              std::stoi(argv[5]));
            if (!game.Session().SetSaveBody(seeded)) throw std::runtime_error("the game refuses the seeded body");
        }
        if (request) {
            const std::string changed = WithRequest(*body, static_cast<int16_t>(std::stoi(argv[3])));
            if (!game.Session().SetSaveBody(changed)) throw std::runtime_error("the game refuses the request");
        }
        if (item && !game.Session().Items().ItemAdd(static_cast<int16_t>(std::stoi(argv[3])))) {
            throw std::runtime_error("the player holds the most items he may");
        }
        if (stock) game.Session().Items().ProduceAdd(static_cast<int16_t>(std::stoi(argv[3])), std::stoi(argv[4]));
        if (explored) {
            const auto area = static_cast<int16_t>(std::stoi(argv[3]));
            const auto row = static_cast<int16_t>(std::stoi(argv[4]));
            const auto col = static_cast<int16_t>(std::stoi(argv[5]));
            ruvo::clsMngKingdom& kingdom = game.Session().Kingdom();
            const int gain = std::stoi(argv[6]) - kingdom.GetTileData(area, row, col, 2);
            if (gain < 0) throw std::runtime_error("the tile is explored further already");
            kingdom.TileResearch(area, row, col, static_cast<int16_t>(gain));
        }
        if (stock || seed || explored || request || item) {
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
