#pragma once
// A steady, unhurried player of the game's own data (the balance run and the benchmarks of late
// weeks play it). It keeps one technology in research (the cheapest whose prerequisites are known),
// sells every goods kind automatically above a keep: it prepares for the requests of its rank
// (the deliveries it can be asked for now and after its next promotion) by holding back the
// largest quantity any of them asks of each goods kind. It plays its people as the dialogs would
// and the turn resolves their actions by the game's rules: the player stays in the capital (its
// death in a fight would end the game) and searches and recruits people up to its rank's cap, who
// draw their pay; the first two hired build (toward the month's delivery first, then toward the
// goods of its rank's other deliveries that it lacks, on explored tiles and in the capital in turn,
// when the money allows) and explore while there is nothing to build; everyone hired later
// explores, each with a party in the formation that suits the tile's land best. It grows the
// storehouse when rich, keeps the science and culture buildings invested and delivers the month's
// request when the storehouse holds it. It never hires mercenaries, fights on purpose or makes
// proposals.
// The same seed and the same tables give the same game.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "foundation/numbers.h"
#include "game/game_session.h"
#include "game/game_session_headless.h"
#include "support/sortie.h"

namespace ruvo::game_test {

// What became of the monthly requests while the player played.
struct DeliveryFigures {
    int delivered = 0;
    int months = 0;
    int deliverable_months = 0;  // months whose request the storehouse could meet at some point
    std::map<int16_t, int> unmet;  // delivery request -> months it was open and never met
    std::vector<int> unmet_by_month;  // month of the game (0 = the first) -> unmet deliveries
};

class SteadyPlayer {
public:
    explicit SteadyPlayer(GameSession& session) : session_(session) {}

    void SetUp() { Prepare(); }
    // Prints the month's delivery and the stock of its goods at the end of each month.
    void Trace(bool on) { trace_ = on; }

    // The stock kept of each goods kind: 20, or the largest quantity a delivery of the player's
    // request ranks asks of it (requests go to the rank below theirs, so rank r is asked those of
    // rank r + 1, and after a promotion those of r + 2).
    void Prepare() {
        const int32_t rank = People().DataGetAsLong("rank");
        const int32_t storage = People().DataGetAsLong("storage");
        if (rank == prepared_rank_ && storage == prepared_storage_) return;
        prepared_rank_ = rank;
        prepared_storage_ = storage;
        reserve_.clear();
        for (const clsQuest& quest : Kingdom().Quests()) {
            if (quest.PropQuestType() != "納品") continue;
            if (quest.PropRank() != std::min(rank + 1, 7) && quest.PropRank() != std::min(rank + 2, 7)) continue;
            reserve_[quest.PropQuestItem()] = std::max(reserve_[quest.PropQuestItem()], quest.PropValue());
        }
        for (const clsProduce& goods : Items().ProduceRecords()) {
            if (goods.PropPreservation()) Keep(goods.PropID(), 0);
        }
    }

    // The player's moves between two turns.
    void Week(int32_t week, DeliveryFigures& figures) {
        Prepare();
        Research();
        Storage();
        focus_ = Focus();
        Assign();
        if (week % 4 == 0) Invest();
        Deliver(week, figures);
    }

private:
    // Tile improvements in the order the player wants them: food first, then the mines.
    static constexpr std::array<int16_t, 17> kTilePreference = {1, 3, 2, 4, 5, 7, 9, 6, 8, 15, 10, 11, 12, 14, 39,
                                                                40, 13};
    // Capital buildings, each built once, in the order the player wants them.
    static constexpr std::array<int16_t, 25> kCapitalPreference = {25, 24, 21, 22, 35, 23, 26, 27, 28, 29, 17, 18, 36,
                                                                   16, 25, 19, 20, 34, 30, 31, 32, 33, 37, 38, 25};

    clsMngItem& Items() { return session_.Items(); }
    clsMngKingdom& Kingdom() { return session_.Kingdom(); }
    clsMngHuman& People() { return session_.People(); }
    int32_t Money() { return People().DataGetAsLong("money"); }

    void Research() {
        if (!Items().ResearchQueueIDs().empty()) return;
        const clsTechnology* best = nullptr;
        for (const clsTechnology& tech : Items().TechnologyRecords()) {
            if (tech.PropOpenFLG()) continue;
            const bool ready = (tech.PropNeedTech1() == 0 || Items().CheckOpenTechnology(tech.PropNeedTech1())) &&
                               (tech.PropNeedTech2() == 0 || Items().CheckOpenTechnology(tech.PropNeedTech2()));
            if (ready && (best == nullptr || tech.propResearch() < best->propResearch())) best = &tech;
        }
        if (best != nullptr) Items().SelectTech(best->PropID(), false);
    }

    // Every idle person gets the week's work: the first two persons hired build, and explore
    // while there is nothing to build; everyone hired later explores. The player stays in the
    // capital (its death in a fight would end the game) and searches and recruits while the rank
    // allows more people.
    void Assign() {
        // A builder who died exploring is replaced by the next person hired.
        std::erase_if(builders_, [this](int16_t id) { return !People().Talents().Contains(IdKey(id)); });
        std::vector<int16_t> idle;
        for (const clsActiveHuman& talent : People().Talents()) {
            const int16_t id = talent.PropID();
            if (id != 0 && builders_.size() < 2 && std::find(builders_.begin(), builders_.end(), id) == builders_.end()) {
                builders_.push_back(id);
            }
            if (talent.PropAction() == 0) idle.push_back(id);
        }
        for (const int16_t id : idle) {
            const bool builder = std::find(builders_.begin(), builders_.end(), id) != builders_.end();
            if (builder && Build(id)) continue;
            if (id == 0) {
                Hire(id);
            } else {
                Explore(id);
            }
        }
    }

    // While the rank allows more people: recruits an appeared person who would accept (enough
    // contribution and culture; one who refused three times is given up), or searches while
    // someone is left to be found this year.
    void Hire(int16_t id) {
        if (People().DataGetAsLong("talent") >= People().GetMaxHuman()) return;
        const int32_t contribution = People().DataGetAsLong("totalcontribution");
        const int32_t culture = People().DataGetAsLong("culture");
        for (const clsGetGridData& appeared : People().AppearHumans()) {
            const clsHuman& person = People().Persons().Item("ID" + appeared.Data(0));
            if (person.PropContribution() > contribution || person.PropCulture() > culture) continue;
            if (++approaches_[person.PropID()] > 3) continue;
            People().AddAction(id, 2, appeared.Data(0));
            return;
        }
        const int32_t year_index = Kingdom().GetYear() - 1;
        for (const clsHuman& person : People().Persons()) {
            if (person.PropID() == 0 || person.PropDead() || person.PropAppear() > year_index) continue;
            if (People().AppearHumans().Contains(IdKey(person.PropID())) ||
                People().Talents().Contains(IdKey(person.PropID()))) {
                continue;
            }
            People().AddAction(id, 1, "");
            return;
        }
    }

    // Sends a party to the first tile of the open areas (the easiest first) that is neither
    // explored nor taken, in the open formation the person may lead that suits its land best; the
    // game advances it week by week at its own pace, with its events and fights.
    void Explore(int16_t id) {
        for (int16_t area = 1; area <= 10; ++area) {
            if (!Kingdom().CheckAreaOpen(area)) continue;
            for (int16_t row = 1; row <= 5; ++row) {
                for (int16_t col = 1; col <= 8; ++col) {
                    if (Kingdom().GetTileData(area, row, col, 2) >= 100 || People().GetHumanIDASTile(area, row, col)) continue;
                    const std::string tile = std::to_string(area) + ":" + std::to_string(row) + ":" + std::to_string(col);
                    const int16_t land = Kingdom().GetTileData(area, row, col, 1);
                    const int16_t formation = Formation(id, land);
                    test::SendParty(session_.Battle(), People(), id, formation, land);
                    People().AddAction(id, 3, tile);
                    Kingdom().ResearchArea(tile, formation);
                    return;
                }
            }
        }
    }

    // The open formation that person `id` may lead (its level condition, the soldiers held) with
    // the best fitness for `land`.
    int16_t Formation(int16_t id, int16_t land) {
        clsMngBattle& battle = session_.Battle();
        int16_t best = 1;  // 無陣 needs no soldiers and no levels
        for (const clsLine& line : battle.Lines()) {
            const int16_t formation = line.PropID();
            int32_t status = 0;
            int16_t condition = 0;
            battle.GetLineCondition(formation, status, condition);
            if (!battle.GetEnableLineAsIndex(formation) || !People().CheckHumanCondition(id, status, condition) ||
                People().DataGetAsLong("soldier") < battle.GetLineSoldier(formation)) {
                continue;
            }
            if (battle.GetLineDetail(formation, 5, land) > battle.GetLineDetail(best, 5, land)) best = formation;
        }
        return best;
    }

    // The storehouse grows when the money is three times the price of the next step.
    void Storage() {
        static constexpr std::array<std::array<int32_t, 3>, 6> kSteps = {{{50, 100, 5000},
                                                                          {100, 250, 25000},
                                                                          {250, 500, 75000},
                                                                          {500, 1000, 150000},
                                                                          {1000, 2000, 400000},
                                                                          {2000, 4000, 1000000}}};
        const int32_t now = People().DataGetAsLong("storage");
        for (const auto& [from, to, price] : kSteps) {
            if (now == from && Money() >= 3 * price) {
                People().DataSet("money", price, 3);
                People().DataSet("storage", to, 1);
                return;
            }
        }
    }

    // Science buildings are kept learning while the money allows (500 a week each).
    void Invest() {
        for (const clsConstruction& building : Kingdom().Constructions()) {
            if (building.PropLandType() != 1 || building.PropBuild() != 0 || building.propInvestment() > 0) continue;
            if (building.propConstruct() != 25 && building.propConstruct() != 35) continue;
            if (Money() < 10000) return;
            Kingdom().Investment(building.PropID(), 4);
            People().DataSet("money", 2000, 3);
        }
    }

    bool Pay(int32_t price) {
        // A reserve for three months of upkeep and the pay already due.
        const int32_t reserve = 300 + 3 * Kingdom().GetTotalConstructCost() + People().DataGetAsLong("pay");
        if (Money() < price + reserve) return false;
        People().DataSet("money", price, 3);
        return true;
    }

    // The goods of the month's open delivery, when the storehouse lacks them: the player builds
    // toward them first (the mine of a material, the workshop of a ware and its material's mine).
    std::vector<int16_t> Focus() {
        std::vector<int16_t> types;
        std::vector<int16_t> requested;
        if (Kingdom().GetMonthlyQuest() >= 1 && Kingdom().GetQuestDetail(1, 0) == "納品") {
            requested.push_back(ParseInt16(Kingdom().GetQuestDetail(2, 0)).value_or(0));
        }
        for (const auto& [goods, quantity] : reserve_) {
            if (Stock(goods) < quantity && Items().ProduceRecords().Item(IdKey(goods)).PropPreservation()) {
                requested.push_back(goods);
            }
        }
        std::vector<int16_t> wanted;
        for (const int16_t goods : requested) {
            wanted.push_back(goods);
            const int16_t material = ParseInt16(Items().GetProduceDetail(goods, 2)).value_or(0);
            if (material > 0) wanted.push_back(material);
        }
        for (const int16_t want : wanted) {
            for (const clsConstruct& type : Kingdom().Constructs()) {
                if (type.PropProduce() == want || (want <= 9 && ((type.PropResource() >> (want - 1)) & 1) != 0)) {
                    types.push_back(type.PropID());
                }
            }
        }
        return types;
    }

    // Starts a building with `builder`, or keeps it waiting for the money; false when nothing is
    // worth building.
    bool Build(int16_t builder) {
        // Tiles and the capital take turns, so that neither starves the other.
        capital_turn_ = !capital_turn_;
        if (capital_turn_ && BuildInCapital(builder)) return true;
        return BuildOnTile(builder) || BuildInCapital(builder);
    }

    // The builder's construction action, for the weeks its power needs.
    void StartBuilding(int16_t builder, int16_t type_id, int16_t weeks) {
        People().AddAction(builder, 4, std::to_string(type_id) + ":" + std::to_string(weeks));
    }

    bool BuildOnTile(int16_t builder) {
        for (int16_t area = 1; area <= 10; ++area) {
            if (!Kingdom().CheckAreaOpen(area)) continue;
            const int64_t difficulty = ParseInt16(Kingdom().AreaDataDetail(area, 9)).value_or(1);
            for (int16_t row = 1; row <= 5; ++row) {
                for (int16_t col = 1; col <= 8; ++col) {
                    if (Kingdom().GetTileData(area, row, col, 2) < 100 || Kingdom().GetTileData(area, row, col, 3) > 0) continue;
                    const int16_t land = Kingdom().GetTileData(area, row, col, 1);
                    const int16_t material = Kingdom().GetTileData(area, row, col, 4);
                    // A tile with a revealed material takes a mine first.
                    std::vector<int16_t> order(kTilePreference.begin(), kTilePreference.end());
                    if (material > 0 && Items().CheckMaterialOpen(material)) order.insert(order.begin(), {7, 9, 6, 8, 15});
                    order.insert(order.begin(), focus_.begin(), focus_.end());
                    for (const int16_t type_id : order) {
                        const clsConstruct& type = Kingdom().Constructs().Item(IdKey(type_id));
                        // A few of each kind, so that the storehouse holds a bit of everything.
                        if (!type.PropOpenFLG() || (type_id != 13 && Kingdom().GetConstructCount(type_id) >= 8)) continue;
                        const bool fits = ((type.propLand() >> (land - 1)) & 1) != 0 ||
                                          (material > 0 && Items().CheckMaterialOpen(material) &&
                                           ((type.PropResource() >> (material - 1)) & 1) != 0);
                        if (!fits) continue;
                        const auto price = static_cast<int32_t>(Kingdom().GetBuildCost(type_id, static_cast<int16_t>(difficulty)) *
                                                                Kingdom().CalcBuildCost(0));
                        if (!Pay(price)) return true;  // the best choice waits for money
                        const int16_t weeks = Kingdom().CalcBuild(type_id, People().GetHumanStatus(builder, 2));
                        Kingdom().ConstructionAsTile(area, row, col, builder, type_id, weeks);
                        StartBuilding(builder, type_id, weeks);
                        return true;
                    }
                }
            }
        }
        return false;
    }

    bool BuildInCapital(int16_t builder) {
        std::map<int16_t, int> built;
        for (const clsConstruction& building : Kingdom().Constructions()) {
            if (building.PropLandType() == 1) ++built[building.propConstruct()];
        }
        std::map<int16_t, int> wanted;
        std::vector<int16_t> order = focus_;
        order.insert(order.end(), kCapitalPreference.begin(), kCapitalPreference.end());
        for (const int16_t type_id : order) {
            if ((Kingdom().Constructs().Item(IdKey(type_id)).propLand() & 256) == 0) continue;
            ++wanted[type_id];
            const clsConstruct& type = Kingdom().Constructs().Item(IdKey(type_id));
            if (!type.PropOpenFLG() || built[type_id] >= wanted[type_id]) continue;
            // Buildings that earn nothing wait until the tiles feed the treasury.
            if (type.PropProduce() < 1 && type.PropMoney() < 1 && Kingdom().Constructions().Count() < 8) continue;
            const int32_t plot = People().DataGetAsLong("land") > Kingdom().GetCityConstructionCount()
                                     ? 0
                                     : Kingdom().DataGetAsLong("priceofland");
            const auto price = static_cast<int32_t>(Kingdom().GetBuildCost(type_id, 1) * Kingdom().CalcBuildCost(0));
            if (!Pay(price + plot)) return true;
            if (plot > 0) People().DataSet("land", 1, 1);
            const int16_t weeks = Kingdom().CalcBuild(type_id, People().GetHumanStatus(builder, 2));
            Kingdom().ConstructionAsCity(builder, type_id, weeks);
            StartBuilding(builder, type_id, weeks);
            return true;
        }
        return false;
    }

    void Deliver(int32_t week, DeliveryFigures& figures) {
        const int16_t quest = Kingdom().GetMonthlyQuest();
        if (quest < 1) return;
        if (week % 4 == 0) {
            ++figures.months;
            month_deliverable_ = false;
        }
        if (Kingdom().GetQuestDetail(1, 0) != "納品") {
            if (week % 4 == 0) ++figures.deliverable_months;  // a hunt: the player may send a party
            return;
        }
        const int16_t goods = ParseInt16(Kingdom().GetQuestDetail(2, 0)).value_or(0);
        const int32_t needed = ParseInt32(Kingdom().GetQuestDetail(3, 0)).value_or(0);
        if (trace_ && week % 4 == 3) {
            std::cout << "    month " << week / 4 + 1 << " rank " << People().DataGetAsLong("rank") << " "
                      << Kingdom().GetQuestDetail(7, 0) << " " << Items().GetProduceDetail(goods, 1) << " " << needed
                      << " stock " << Items().GetProduceDetail(goods, 14) << "\n";
        }
        if (Stock(goods) >= needed && !month_deliverable_) {
            month_deliverable_ = true;
            ++figures.deliverable_months;
        }
        if (week % 4 == 3 && !month_deliverable_) {
            ++figures.unmet[quest];
            const auto month = static_cast<std::size_t>(week / 4);
            if (figures.unmet_by_month.size() <= month) figures.unmet_by_month.resize(month + 1, 0);
            ++figures.unmet_by_month[month];
        }
        std::string message;
        bool unit = false;
        if (Kingdom().CheckQuest(message, unit) && !unit && Kingdom().SetQuest()) {
            ++figures.delivered;
            Keep(goods, 0);
        } else {
            Keep(goods, needed);
        }
    }

    int32_t Stock(int16_t goods) { return ParseInt32(Items().GetProduceDetail(goods, 14)).value_or(0); }

    // The auto-sale keeps back the rank's reserve of a goods kind, and while a delivery is open at
    // least what it asks.
    void Keep(int16_t goods, int32_t needed) {
        const clsProduce& record = Items().ProduceRecords().Item(IdKey(goods));
        if (!record.PropPreservation()) {
            Items().AutoSellSetting(goods, static_cast<int16_t>(record.PropMinPrice()), 0, true, true, 0, 0);
            return;
        }
        const auto reserve = reserve_.find(goods);
        // Never more than most of the storehouse, or the surplus would be lost instead of sold.
        const int32_t room = People().DataGetAsLong("storage") * 3 / 4;
        const int32_t keep = std::min(room, std::max({20, needed, reserve == reserve_.end() ? 0 : reserve->second}));
        Items().AutoSellSetting(goods, static_cast<int16_t>(record.PropMinPrice()), 0, true, true, 0, keep);
    }

    GameSession& session_;
    std::vector<int16_t> builders_;  // the first two persons hired
    std::map<int16_t, int> approaches_;  // person -> recruiting attempts
    bool month_deliverable_ = false;
    int32_t prepared_rank_ = -1;
    int32_t prepared_storage_ = -1;
    std::map<int16_t, int32_t> reserve_;  // goods -> stock kept for the rank's deliveries
    std::vector<int16_t> focus_;
    bool capital_turn_ = false;
    bool trace_ = false;
};

// The steady player's game (seed 1, the knight) on the tables given: its save body just before
// the last week of each of the years asked for, the player's moves for that week made. By the
// twentieth year every area is open and about 430 buildings stand: the kingdom of a long game.
inline std::map<int32_t, std::string> PlayedGameBodies(const GameTables& tables, std::initializer_list<int32_t> years) {
    HeadlessGame game(1);
    game.LoadTables(tables);
    game.NewGame("騎士", "ルヴォ");
    SteadyPlayer player(game.Session());
    DeliveryFigures figures;
    player.SetUp();
    std::map<int32_t, std::string> bodies;
    const int32_t last_year = std::max(years);
    for (int32_t week = 0; week < last_year * 48; ++week) {
        player.Week(week, figures);
        const int32_t year = (week + 1) / 48;
        if ((week + 1) % 48 == 0 && std::find(years.begin(), years.end(), year) != years.end()) {
            bodies[year] = game.Session().GetSaveBody();
        }
        if (game.RunWeek() != TurnEnding::kCompleted) break;
    }
    return bodies;
}

}  // namespace ruvo::game_test
