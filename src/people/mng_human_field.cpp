// Mercenaries (kind 5), construction (kind 4) and subjugation (kind 6).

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
}

void clsMngHuman::ActionMercenary(clsActiveHuman& talent, std::string& report) {
    const std::string name = GetHumanName(talent.PropID());
    // As many as charm, money and the soldier cap allow, at twice the affluence cost each.
    int64_t n = 10 * int64_t{GetHumanStatus(talent.PropID(), 4)};
    const int64_t price = 2 * int64_t{kingdom_->GetAffluenceCost()};
    const int64_t money = DataGetAsLong("money");
    if (money < n * price) n = price > 0 ? money / price : 0;
    const int64_t soldiers = DataGetAsLong("soldier");
    const int64_t cap = DataGetAsLong("maxsoldier");
    if (cap < n + soldiers) n = cap - soldiers;
    if (n > 0) {
        DataSet("money", static_cast<int32_t>(n * price), 3);
        DataSet("soldier", static_cast<int32_t>(n), 1);
        AppendLine(report, name + "が" + Num(n) + "人の傭兵を雇用しました(費用" + Num(n * price) + "エニス)");
        EndWithExp(talent, 4, 25);
        return;
    }
    if (money < price) {
        AppendLine(report, name + "が傭兵を雇用としましたが、お金がなく雇用できませんでした");
    } else {
        AppendLine(report, name + "が傭兵を雇用としましたが、契約数の上限で雇用できませんでした");
    }
    EndWithExp(talent, 4, 5);
}

void clsMngHuman::ActionConstruct(clsActiveHuman& talent, std::string& report) {
    int32_t amount = 10;
    HumanGetExp(talent.PropID(), 2, amount);
    std::string message;
    if (kingdom_->ActionBuild(talent.PropID(), message)) {
        AppendLine(report, message);
        EndWithExp(talent, 2, 50);
        return;
    }
    talent.PropPeriod(static_cast<int16_t>(talent.PropPeriod() - 1));
    talent.PropFinish(true);
}

bool clsMngHuman::LoseBattle(clsActiveHuman& talent, int16_t formation_dead) {
    // A lost fight kills when the week's value is below the formation's death limit, unless
    // the person carries the sure-retreat effect.
    if (WeeklyRandom() < formation_dead && !GetHumanEffect(talent.PropID(), 1)) {
        talent.PropBattleDead(true);
        return true;
    }
    return false;
}

void clsMngHuman::ActionSubjugate(clsActiveHuman& talent, std::string& report) {
    const int16_t id = talent.PropID();
    talent.PropPeriod(static_cast<int16_t>(talent.PropPeriod() - 1));
    // "<= 0" rather than "= 0": a subjugation sent with no weeks left must still fight.
    if (talent.PropPeriod() > 0) {
        talent.PropFinish(true);
        return;
    }
    clsUnit* party = battle_->UnitGetClass(id);
    if (party == nullptr) {
        // Without its party there is nothing to fight with; the hunt is over.
        EndWithoutExp(talent);
        return;
    }
    // The journey wears the party by the action's seed, as a hit: its listeners hear of it.
    party->Damage(talent.PropSeed());
    const int16_t quest = talent.PropQuest();
    const auto detail = [&](int16_t target) {
        return ParseInt32(kingdom_->GetQuestDetail(target, quest)).value_or(0);
    };
    const int32_t monster_id = detail(2);
    const int32_t reward_money = detail(4);
    const int32_t reward_points = detail(5);
    const auto area = static_cast<int16_t>(detail(8));
    const clsHuman& person = colHuman_.Item(IdKey(id));
    const int16_t luck = person.GetStatus(5);
    const int16_t wk = WeeklyRandom();
    const auto formation_dead =
        static_cast<int16_t>(battle_->GetLineDetail(battle_->GetLineID(id), 11, 0));

    std::unique_ptr<clsUnit> monster = battle_->GetMonster(static_cast<int16_t>(monster_id), luck);
    fights_->Battle(*party, *monster, area, true);

    const bool lost = party->PropPhysical() < 1;
    bool died = false;
    if (lost) {
        died = LoseBattle(talent, formation_dead);
    } else {
        DataSet("money", reward_money, 1);
        DataSet("totalcontribution", reward_points, 1);
        DataSet("curcontribution", reward_points, 1);
        AppendLine(report, person.PropHumanName() + "隊は討伐に成功し、報酬として" + Num(reward_money) + "エニスと" +
                               Num(reward_points) + "貢献ptを貰いました");
        int16_t item = 0;
        if (DataGet("occupation") == "猟師" || wk < luck) item = battle_->GetMonsterItem(monster->PropLineID());
        if (item > 0 && items_->ItemAdd(item)) {
            AppendLine(report, monster->propUnitName() + "から[" + items_->GetItemName(item) + "]を手にいれました");
        }
        int32_t amount = 60;
        HumanGetExp(id, 1, amount);
    }
    battle_->UnitSub(id);
    if (lost) AppendLine(report, person.PropHumanName() + (died ? "隊は討伐に失敗し、死亡しました" : "隊は討伐に失敗しました"));
    EndWithoutExp(talent);
}

}  // namespace ruvo
