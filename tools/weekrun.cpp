// weekrun --origin ORIGIN --name NAME --seed N --weeks W [--data DIR] [--save FILE]
// Starts a new game without a window and runs it for W weeks (fewer when the game ends), with no
// pause after the reports; prints each week's full log, then one closing line
// "weeks=W ended=no|bankrupt|dead money=M population=P date=王国暦...". --data names the folder of
// table sources (default: the game's own); --save writes the save body of the last week there.
// Exits 0 unless the run itself failed.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "foundation/numbers.h"
#include "game/game_session_headless.h"
#include "people/player_name.h"
#include "platform/encoding.h"
#include "tools/table_packing.h"

namespace {

struct Options {
    std::string origin;
    std::string name;
    uint32_t seed = 0;
    int32_t weeks = 0;
    std::string data = RUVO_TABLE_DIR;
    std::string save;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    bool origin = false, name = false, seed = false, weeks = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        if (flag == "--origin") {
            options.origin = value;
            origin = true;
        } else if (flag == "--name") {
            options.name = value;
            name = true;
        } else if (flag == "--seed") {
            const std::optional<int64_t> number = ruvo::ParseWhole(value);
            if (!number || *number < 0 || *number > 0xFFFFFFFFll) return std::nullopt;
            options.seed = static_cast<uint32_t>(*number);
            seed = true;
        } else if (flag == "--weeks") {
            const std::optional<int32_t> number = ruvo::ParseInt32(value);
            if (!number || *number < 0) return std::nullopt;
            options.weeks = *number;
            weeks = true;
        } else if (flag == "--data") {
            options.data = value;
        } else if (flag == "--save") {
            options.save = value;
        } else {
            return std::nullopt;
        }
    }
    if (!origin || !name || !seed || !weeks) return std::nullopt;
    return options;
}

// What the new-game screen refuses: an origin not offered, an empty name, a name of more than 8
// characters, a reserved name, or characters that a saved game cannot keep.
std::string NewGameProblem(const ruvo::HeadlessGame& game, const Options& options) {
    bool offered = false;
    for (const ruvo::clsGetGridData& row : game.Session().People().GetPlayerTypeList()) {
        offered = offered || row.Data(1) == options.origin;
    }
    if (!offered) return "no origin is named " + options.origin;
    const std::size_t characters = ruvo::platform::Utf16Length(options.name);
    if (characters == 0 || characters > 8) return "the name must have 1 to 8 characters";
    if (!ruvo::NameCharactersAllowed(options.name)) return "the name holds a character a save cannot keep";
    if (!game.Session().People().CheckPlayerName(options.name)) return "the name is reserved";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: weekrun --origin ORIGIN --name NAME --seed N --weeks W [--data DIR] [--save FILE]\n";
        return 2;
    }
    try {
        ruvo::HeadlessGame game(options->seed);
        game.LoadTables(ruvo::tools::ReadTableFolder(options->data));
        if (const std::string problem = NewGameProblem(game, *options); !problem.empty()) {
            std::cerr << "weekrun: " << problem << '\n';
            return 2;
        }
        game.NewGame(options->origin, options->name);
        std::string log;
        const ruvo::WeekRunResult result = ruvo::RunWeeks(game, options->weeks, log);
        std::cout << log << ruvo::WeekRunSummary(game, result) << '\n';
        if (!options->save.empty()) {
            std::ofstream out(options->save, std::ios::binary | std::ios::trunc);
            out << game.Session().GetSaveBody();
            out.flush();
            if (!out) throw std::runtime_error("cannot write " + options->save);
        }
    } catch (const std::exception& error) {
        std::cerr << "weekrun: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
