#pragma once
// A player who decides the same way every time, through the same operations the dialogs use:
// before each week every idle hired person gets an action, in a rotation over the six kinds
// (search, recruiting, mercenaries, construction, exploration, subjugation), falling back to a
// search when a kind cannot be given that week; a requested hunt is taken as soon as it comes.
// Shared by the game tests and the benchmarks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/keyed_collection.h"
#include "game/game_session.h"
#include "kingdom/construct.h"
#include "kingdom/quest.h"
#include "support/sortie.h"

namespace ruvo::game_test {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(GameSession& session) : session_(session) {}

    // Gives every idle hired person this week's action; the kinds used are counted.
    void BeforeWeek(int32_t week) {
        clsMngHuman& people = session_.People();
        std::vector<int16_t> idle;
        for (const clsActiveHuman& talent : people.Talents()) {
            if (talent.PropAction() == 0) idle.push_back(talent.PropID());
        }
        Research();
        // A requested hunt goes to an idle person before the rotation.
        if (!idle.empty() && Give(idle.back(), 6)) idle.pop_back();
        for (std::size_t i = 0; i < idle.size(); ++i) {
            const int16_t id = idle[i];
            const int32_t kind = kRotation[static_cast<std::size_t>((id + week + static_cast<int32_t>(i)) % 6)];
            if (!Give(id, kind)) Give(id, 1);
        }
    }

    // How many actions of each kind (index = kind) were given.
    const std::array<int32_t, 7>& Given() const { return given_; }

    // Sends a party led by `id` in the first open formation; false when none is open.
    bool SendParty(int16_t id) {
        clsMngBattle& battle = session_.Battle();
        for (const clsLine& line : battle.Lines()) {
            const int16_t formation = line.PropID();
            if (!battle.GetEnableLineAsIndex(formation)) continue;
            test::SendParty(battle, session_.People(), id, formation, 1);
            party_line_ = formation;
            return true;
        }
        return false;
    }

    // Sends a party led by `id` to explore the first closed tile of an open area that nobody
    // explores; false when the person already leads one, or no tile or formation is left.
    bool Explore(int16_t id) {
        clsMngKingdom& kingdom = session_.Kingdom();
        clsMngHuman& people = session_.People();
        if (session_.Battle().UnitGetClass(id) != nullptr) return false;
        for (int16_t area = 1; area <= 10; ++area) {
            if (!kingdom.CheckAreaOpen(area)) continue;
            for (int16_t row = 1; row <= 5; ++row) {
                for (int16_t col = 1; col <= 8; ++col) {
                    if (kingdom.GetTileOpen(area, row, col) || people.GetHumanIDASTile(area, row, col)) continue;
                    const std::string tile =
                        std::to_string(area) + ":" + std::to_string(row) + ":" + std::to_string(col);
                    if (!SendParty(id)) return false;
                    people.AddAction(id, 3, tile);
                    kingdom.ResearchArea(tile, party_line_);
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr std::array<int32_t, 6> kRotation = {1, 2, 5, 4, 3, 6};

    bool Give(int16_t id, int32_t kind) {
        clsMngHuman& people = session_.People();
        bool given = false;
        switch (kind) {
            case 1:
            case 5: given = people.AddAction(id, kind, ""); break;
            case 2:
                if (people.AppearHumans().Count() > 0) {
                    given = people.AddAction(id, 2, people.AppearHumans().At(0).Data(0));
                }
                break;
            case 4: given = Build(id); break;
            case 3: given = Explore(id); break;
            case 6: given = Hunt(id); break;
            default: break;
        }
        if (given) ++given_[static_cast<std::size_t>(kind)];
        return given;
    }

    // A building in the capital when one is open and affordable, else an improvement on the
    // first explored free tile that takes one.
    bool Build(int16_t id) {
        clsMngKingdom& kingdom = session_.Kingdom();
        clsMngHuman& people = session_.People();
        auto start = [&](const clsConstruct& type, auto&& place) {
            const int32_t cost = kingdom.GetBuildCost(type.PropID(), 1);
            if (cost > people.DataGetAsLong("money") / 4) return false;
            const int16_t weeks = kingdom.CalcBuild(type.PropID(), people.GetHumanStatus(id, 2));
            if (!place(weeks)) return false;
            people.DataSet("money", cost, 3);
            return people.AddAction(id, 4, std::to_string(type.PropID()) + ":" + std::to_string(weeks));
        };
        for (const clsConstruct& type : kingdom.Constructs()) {
            if (!type.PropOpenFLG() || !MaskHas(type.propLand(), kCapitalPlace)) continue;
            if (start(type, [&](int16_t weeks) { return kingdom.ConstructionAsCity(id, type.PropID(), weeks); })) {
                return true;
            }
        }
        for (int16_t area = 1; area <= 10; ++area) {
            for (int16_t row = 1; row <= 5; ++row) {
                for (int16_t col = 1; col <= 8; ++col) {
                    if (!kingdom.GetTileOpen(area, row, col) || kingdom.GetTileData(area, row, col, 3) != 0) continue;
                    const int16_t land = kingdom.GetTileData(area, row, col, 1);
                    for (const clsConstruct& type : kingdom.Constructs()) {
                        if (!type.PropOpenFLG() || !MaskHas(type.propLand(), land)) continue;
                        return start(type, [&](int16_t weeks) {
                            return kingdom.ConstructionAsTile(area, row, col, id, type.PropID(), weeks);
                        });
                    }
                }
            }
        }
        return false;
    }

    // Keeps a technology under research: the first one not yet gained, with what it needs.
    void Research() {
        clsMngItem& items = session_.Items();
        if (!items.ResearchQueueIDs().empty()) return;
        for (const clsTechnology& technology : items.TechnologyRecords()) {
            if (items.CheckOpenTechnology(technology.PropID())) continue;
            items.SelectTech(technology.PropID(), false);
            return;
        }
    }

    bool Hunt(int16_t id) {
        clsMngKingdom& kingdom = session_.Kingdom();
        std::string message;
        bool subjugation = false;
        if (!kingdom.CheckQuest(message, subjugation) || !subjugation) return false;
        if (session_.Battle().UnitGetClass(id) != nullptr) return false;
        const int16_t quest = kingdom.GetMonthlyQuest();
        const int32_t weeks = kingdom.Quests().Item(IdKey(quest)).PropValue();
        if (!SendParty(id)) return false;
        session_.People().AddAction(id, 6, std::to_string(quest) + ":" + std::to_string(weeks));
        return kingdom.SetQuest();
    }

    GameSession& session_;
    std::array<int32_t, 7> given_{};
    int16_t party_line_ = 0;
};

}  // namespace ruvo::game_test
