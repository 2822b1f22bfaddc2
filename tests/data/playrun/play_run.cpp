// data_playrun [--years N] [--seeds A,B,...] [--origin NAME] [--detail 1] [--data DIR]
// Plays the game's own data for N years (default 10) with a steady, unhurried player, for every
// origin (or one) and each seed, and prints the figures the design is measured by: money,
// population, open areas, technologies, rank, buildings, explored tiles, contribution, culture,
// formations, hired people and the months whose request the storehouse could meet (a hunt counts:
// a party could be sent) for each year, the requests delivered, the delivery requests that went
// unmet (by request and by year, over all runs) and any price that left its bounds.
// It measures the balance of the tables, not the program. --detail 1 adds the buildings, prices
// and one week's log every two years and the month's request; with PLAYRUN_WEEKS set in the
// environment every week's log and money are printed.
//
// The player: the steady player of tests/support/steady_player.h.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/numbers.h"
#include "game/game_session_headless.h"
#include "support/steady_player.h"
#include "tools/table_packing.h"

namespace {

using namespace ruvo;

constexpr std::array<const char*, 10> kOrigins = {"孤児", "農民", "兵士", "漁師", "遊び人",
                                                  "職人", "猟師", "商人", "学者", "騎士"};

struct YearFigures {
    int32_t money = 0;
    int32_t population = 0;
    int areas = 0;
    int technologies = 0;
    int32_t rank = 0;
    int buildings = 0;
    int32_t contribution = 0;
    int32_t culture = 0;
    int tiles = 0;
    int formations = 0;
    int32_t hired = 0;
    int meetable = 0;  // months of the year whose request the storehouse could meet
};

struct RunFigures : game_test::DeliveryFigures {
    std::vector<YearFigures> years;
    int price_faults = 0;
    std::string ending = "no";
};

YearFigures Figures(GameSession& session) {
    YearFigures year;
    year.money = session.People().DataGetAsLong("money");
    year.population = session.Kingdom().DataGetAsLong("population");
    for (int16_t area = 1; area <= 10; ++area) year.areas += session.Kingdom().CheckAreaOpen(area) ? 1 : 0;
    for (const clsTechnology& tech : session.Items().TechnologyRecords()) year.technologies += tech.PropOpenFLG() ? 1 : 0;
    year.rank = session.People().DataGetAsLong("rank");
    for (const clsConstruction& building : session.Kingdom().Constructions()) year.buildings += building.PropBuild() == 0 ? 1 : 0;
    year.contribution = session.People().DataGetAsLong("totalcontribution");
    year.culture = session.People().DataGetAsLong("culture");
    year.tiles = session.Kingdom().GetOpenTileNum();
    for (const clsLine& line : session.Battle().Lines()) year.formations += line.PropOpenFLG() ? 1 : 0;
    year.hired = session.People().DataGetAsLong("talent");
    return year;
}

RunFigures Play(const GameTables& tables, const std::string& origin, uint32_t seed, int years, bool detail) {
    HeadlessGame game(seed);
    game.LoadTables(tables);
    game.NewGame(origin, "ルヴォ");
    const bool trace_weeks = std::getenv("PLAYRUN_WEEKS") != nullptr;
    game_test::SteadyPlayer player(game.Session());
    player.Trace(detail);
    player.SetUp();
    RunFigures figures;
    int meetable_before = 0;
    for (int32_t week = 0; week < years * 48; ++week) {
        if (trace_weeks) {
            std::cout << "  week " << week << " money " << game.Session().People().DataGetAsLong("money") << " pay "
                      << game.Session().People().DataGetAsLong("pay") << " soldier "
                      << game.Session().People().DataGetAsLong("soldier") << " land "
                      << game.Session().People().DataGetAsLong("land") << "\n";
        }
        player.Week(week, figures);
        TurnEnding ending = TurnEnding::kCompleted;
        if (detail && ((week + 1) % 96 == 0 || trace_weeks)) {
            std::string log;
            ending = RunWeeks(game, 1, log).ending;
            std::cout << log;
        } else {
            ending = game.RunWeek();
        }
        for (const clsProduce& goods : game.Session().Items().ProduceRecords()) {
            if (goods.PropCurPrice() < goods.PropMinPrice() || goods.PropCurPrice() > goods.PropMaxPrice()) ++figures.price_faults;
        }
        if ((week + 1) % 48 == 0) {
            figures.years.push_back(Figures(game.Session()));
            figures.years.back().meetable = figures.deliverable_months - meetable_before;
            meetable_before = figures.deliverable_months;
        }
        if (detail && (week + 1) % 96 == 0) {
            std::map<std::string, int> kinds;
            for (const clsConstruction& building : game.Session().Kingdom().Constructions()) {
                ++kinds[game.Session().Kingdom().GetConstructName(building.propConstruct())];
            }
            std::cout << "  week " << week + 1 << " buildings:";
            for (const auto& [name, count] : kinds) std::cout << " " << name << count;
            std::cout << "\n  prices:";
            for (const clsProduce& goods : game.Session().Items().ProduceRecords()) {
                std::cout << " " << goods.PropName() << goods.PropCurPrice() << "/" << goods.GetStorage();
            }
            std::cout << "\n  money " << game.Session().People().DataGetAsLong("money") << " pay "
                      << game.Session().People().DataGetAsLong("pay") << " research "
                      << game.Session().Items().CalcTechnologyResearch() << "\n";
        }
        if (ending != TurnEnding::kCompleted) {
            std::ostringstream text;
            text << "ended in week " << week + 1;
            figures.ending = text.str();
            figures.years.push_back(Figures(game.Session()));
            break;
        }
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    int years = 10;
    bool detail = false;
    std::vector<uint32_t> seeds = {1, 2, 3};
    std::string data = RUVO_TABLE_SOURCES;
    std::vector<std::string> origins(kOrigins.begin(), kOrigins.end());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--years") years = std::stoi(value);
        if (flag == "--data") data = value;
        if (flag == "--detail") detail = value == "1";
        if (flag == "--origin") origins = {value};
        if (flag == "--seeds") {
            seeds.clear();
            std::stringstream list(value);
            std::string part;
            while (std::getline(list, part, ',')) seeds.push_back(static_cast<uint32_t>(std::stoul(part)));
        }
    }
    const GameTables tables = tools::ReadTableFolder(data);
    std::map<int16_t, int> unmet;
    std::vector<int> unmet_by_month;
    for (const std::string& origin : origins) {
        for (const uint32_t seed : seeds) {
            const RunFigures run = Play(tables, origin, seed, years, detail);
            std::cout << origin << " seed " << seed << " ended=" << run.ending << " delivered=" << run.delivered << "/"
                      << run.months << " meetable=" << run.deliverable_months << " price_faults=" << run.price_faults
                      << "\n";
            for (const auto& [quest, months] : run.unmet) unmet[quest] += months;
            for (std::size_t m = 0; m < run.unmet_by_month.size(); ++m) {
                if (unmet_by_month.size() <= m) unmet_by_month.resize(m + 1, 0);
                unmet_by_month[m] += run.unmet_by_month[m];
            }
            for (std::size_t y = 0; y < run.years.size(); ++y) {
                const YearFigures& f = run.years[y];
                std::cout << "  year " << y + 1 << ": money " << f.money << " population " << f.population << " areas "
                          << f.areas << " tech " << f.technologies << " rank " << f.rank << " buildings " << f.buildings
                          << " tiles " << f.tiles << " contribution " << f.contribution << " culture " << f.culture << " formations " << f.formations
                          << " hired " << f.hired << " meetable " << f.meetable << "\n";
            }
        }
    }
    // The months whose delivery the prepared player could not meet, over all runs.
    std::cout << "unmet deliveries by request:";
    for (const auto& [quest, months] : unmet) std::cout << " " << quest << "x" << months;
    std::cout << "\nunmet deliveries by year:";
    for (std::size_t y = 0; y * 12 < unmet_by_month.size(); ++y) {
        int sum = 0;
        for (std::size_t m = y * 12; m < std::min(unmet_by_month.size(), y * 12 + 12); ++m) sum += unmet_by_month[m];
        std::cout << " " << y + 1 << ":" << sum;
    }
    std::cout << "\nunmet deliveries by month:";
    for (std::size_t m = 0; m < unmet_by_month.size(); ++m) {
        if (unmet_by_month[m] > 0) std::cout << " " << m + 1 << ":" << unmet_by_month[m];
    }
    std::cout << "\n";
    return 0;
}
