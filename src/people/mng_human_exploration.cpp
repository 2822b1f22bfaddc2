// Exploration (kind 3): a party advances one tile's exploration week by week, meets the event of
// its seed, may find the tile's item, fight a monster or find money, and wears down until the
// tile is done, the party turns back or the person dies.

#include "contracts/battle_services.h"
#include "contracts/item_services.h"
#include "contracts/kingdom_services.h"
#include "contracts/unit.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "people/mng_human.h"

namespace ruvo {
namespace {

std::string Num(int64_t n) { return std::to_string(n); }

}  // namespace

// Reads the tile before removing the unit, then marks the retreat and reopens the tile on the map.
// The talent itself is left for EndWithExp or EndWithoutExp.
void clsMngHuman::PartyLeaves(clsActiveHuman& talent) {
    const int16_t area = talent.PropArea();
    const int16_t row = talent.PropRow();
    const int16_t col = talent.PropCol();
    battle_->UnitSub(talent.PropID());
    kingdom_->SetResearchRetreat(area, row, col);
    map_notices_->OpenTile(area, row, col);
}

void clsMngHuman::ActionExplore(clsActiveHuman& talent, std::string& report, std::string& items) {
    const int16_t id = talent.PropID();
    const int16_t area = talent.PropArea();
    const int16_t row = talent.PropRow();
    const int16_t col = talent.PropCol();
    const int16_t seed = talent.PropSeed();
    clsUnit* party = battle_->UnitGetClass(id);
    if (party == nullptr) {
        // No party in the field: the sortie is over.
        kingdom_->SetResearchRetreat(area, row, col);
        map_notices_->OpenTile(area, row, col);
        EndWithoutExp(talent);
        return;
    }
    const clsHuman& person = colHuman_.Item(IdKey(id));
    const std::string& name = person.PropHumanName();
    const int16_t formation = battle_->GetLineID(id);
    const int16_t land = kingdom_->GetTileData(area, row, col, 1);
    const int32_t fitness = battle_->GetLineDetail(formation, 5, land);
    const auto dead_limit = static_cast<int16_t>(battle_->GetLineDetail(formation, 11, 0));
    const double difficulty = ParseDouble(kingdom_->AreaDataDetail(area, 9)).value_or(0.0);
    const int16_t search = GetTechnicalImprovement(6);
    const int16_t wk = WeeklyRandom();

    // 1. Progress.
    int16_t progress = ClampTo<int16_t>(RoundHalfEven((fitness + 7) - 2.0 * (difficulty - (search + 1))));
    if (progress < 1) progress = 1;

    // 2. The event of the seed.
    int16_t change = 0;
    bool monster_met = false;
    std::string event;
    // Seeds 1, 2 and 10 always change durability, and 7 and 8 do so only when the status is below
    // wk + 3. Seeds 3, 5, 6, 18 and 23 give 10 experience without slowing the week, 13 and 14 meet
    // a monster, and any other seed has no event.
    switch (seed) {
        case 1: change = 20; event = "温泉を発見して、耐久が20回復しました"; break;
        case 2: change = 10; event = "泉を発見して、耐久が10回復しました"; break;
        case 3: case 5: case 6: case 18: case 23: {
            int32_t amount = 10;
            HumanGetExp(id, 1, amount);
            break;
        }
        case 7:
            if (person.GetStatus(1) < wk + 3) {
                change = -20;
                event = "落とし穴に落ちて、耐久が20減りました";
            }
            break;
        case 8:
            if (person.GetStatus(3) < wk + 3) {
                change = -10;
                event = "迷子になって、耐久が10減りました";
            }
            break;
        case 10: change = -5; event = "食料の調達に失敗して、耐久が5減りました"; break;
        // Progress is halved here and change stays 0, so a monster week is never halved twice.
        case 13: case 14:
            monster_met = true;
            progress = static_cast<int16_t>(progress / 2);
            break;
        default: break;
    }
    // 3. An event that changes the durability also slows the week.
    if (change != 0) {
        progress = static_cast<int16_t>(progress / 2);
        AppendLine(report, name + "隊は" + event);
    }

    // 4. The tile's buried item, for the lucky.
    const int16_t item = kingdom_->GetTileData(area, row, col, 6);
    // Only seed 25 with status 5 at least wk + 5 finds the item, and the tile is cleared only when
    // ItemAdd succeeds.
    if (item > 0 && seed == 25 && person.GetStatus(5) >= wk + 5) {
        // With 100 items held the item is not kept: it stays buried and nothing is announced.
        if (items_->ItemAdd(item)) {
            AppendLine(items, kingdom_->GetAreaName(area) + Num(row) + "丁目" + Num(col) + "番地を探索中の、" + name +
                                  "隊はアイテム[" + items_->GetItemName(item) + "]を発見しました");
            kingdom_->SetTileItemClear(area, row, col);
        }
    }

    // 5. Wear.
    const auto wear = ClampTo<int32_t>(RoundHalfEven(difficulty * 3 + (30 - person.GetStatus(0))));
    change = ClampTo<int16_t>(int64_t{change} - (wear / 2 + 1));

    // 6. Experience every week.
    int32_t amount = 10;
    // Granted before the tile advances, so it comes even in weeks that end in completion or death.
    HumanGetExp(id, 0, amount);

    // 7-8. Advance the tile; a completed tile ends the sortie.
    if (kingdom_->TileResearch(area, row, col, progress)) {
        AppendLine(report, name + "隊は" + kingdom_->GetAreaName(area) + "の" + Num(row) + "丁目" + Num(col) +
                               "番地の探索が完了したので、帰還しました");
        PartyLeaves(talent);
        EndWithExp(talent, 3, 20);
        return;
    }

    // 9. The monster.
    if (monster_met) {
        AppendLine(report, name + "隊は" + "モンスターに遭遇しました");
        std::unique_ptr<clsUnit> monster = battle_->UnitGetEnemy(area, person.GetStatus(5));
        // The outcome is read from both units' physical values after Battle.
        fights_->Battle(*party, *monster, area, false);
        const int16_t party_left = party->PropPhysical();
        const int16_t monster_left = monster->PropPhysical();
        bool drop = false;
        // If both stand, the party gets 20 experience and a drop only if it leads, the monster has
        // at most 14 left and wk is a multiple of 5. A win gives 60, with a drop for the player's
        // occupation (DataGet reads the player) or for wk below status 5. A loss goes to
        // LoseBattle.
        if (party_left > 0 && monster_left > 0) {
            int32_t fought = 20;
            HumanGetExp(id, 1, fought);
            drop = party_left > monster_left && monster_left <= 14 && wk % 5 == 0;
        } else if (party_left > 0) {
            int32_t won = 60;
            HumanGetExp(id, 1, won);
            drop = DataGet("occupation") == "猟師" || wk < person.GetStatus(5);
        } else {
            LoseBattle(talent, dead_limit);
        }
        if (drop) {
            const int16_t dropped = battle_->GetMonsterItem(monster->PropLineID());
            // A drop that cannot be added is lost without a message.
            if (dropped >= 1 && items_->ItemAdd(dropped)) {
                AppendLine(report, name + "隊は戦闘で[" + items_->GetItemName(dropped) + "]を獲得しました");
            }
        }
    }

    // 10. Death.
    if (talent.PropBattleDead()) {
        AppendLine(report, name + "隊はモンスターに敗れて、死亡しました");
        PartyLeaves(talent);
        EndWithoutExp(talent);
        return;
    }

    // 11. Money, once technology 24 is known.
    if (items_->CheckOpenTechnology(24)) {
        // With wk 4 and status 5 of 6, the money is 12 + 42 = 54; DataSet mode 1 clamps it at the
        // money bound and records history 9.
        const int32_t found = 3 * wk + 7 * person.GetStatus(5);
        AppendLine(report, name + "隊は探索で" + Num(found) + "エニスを獲得しました");
        DataSet("money", found, 1);
    }

    // 12. Durability and whether to go on.
    bool go_on = false;
    // Other persons go on unless EventUnitDamage returns true. For the player, that result is
    // ignored: a nonzero AutoReturn skips the question and goes on only while physical exceeds it
    // (45 over 30 goes on, 25 returns). With AutoReturn 0, the player is asked while physical is
    // above 0.
    if (id != 0) {
        go_on = !battle_->EventUnitDamage(id, change, monster_met);
    } else {
        battle_->EventUnitDamage(0, change, monster_met);
        const int32_t auto_return = settings_.Whole("AutoReturn");
        const int16_t physical = battle_->UnitPhysical(0);
        bool answer = false;
        if (auto_return != 0) {
            answer = true;
        } else if (physical > 0) {
            answer = fights_->PlayerRetreat(physical, kingdom_->GetTileData(area, row, col, 2));
        }
        go_on = auto_return < physical && answer;
    }
    // A new seed is drawn for next week and the action data is kept, since Init is not called.
    if (go_on) {
        AppendLine(report, name + "隊は引き続き探索しています");
        talent.PropSeed(RandRange(random_, 1, 25));
        talent.PropFinish(true);
        return;
    }
    AppendLine(report, name + "隊はこれ以上の探索を無理と判断し、帰還しました");
    PartyLeaves(talent);
    EndWithoutExp(talent);
}

}  // namespace ruvo
