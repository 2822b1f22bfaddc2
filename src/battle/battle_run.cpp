/*
 * Runs one fight between a party and a monster, changing the two units' physical strength through
 * Damage. Both kinds of fight go through Begin, which opens the display only when the rule shows
 * the fight and a stage exists, then through AttackExchange and Attack for the blows, and then
 * through ShowOutcome and End. Whether a fight is shown comes only from whether display_ is set,
 * so each drawing, sound and wait step checks Shown(), and a fight whose display failed to open
 * runs unseen.
 */
#include "battle/battle_run.h"

#include <cmath>
#include <utility>

#include "foundation/common_routines.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

// Pauses in milliseconds: the opening message, the rest after each blow, and the wait after each
// hit lands.
constexpr double kOpeningMilliseconds = 800;
constexpr double kBlowMilliseconds = 500;
constexpr double kHitMilliseconds = 200;

}  // namespace

int16_t BlowDamage(double offense, double defense) {
    // A defense of 0 or less, or one so small that the ratio overflows to infinity, gives the
    // upper bound 60 at once. Worked: offense 20 and defense 10 give r = 2, so 7 x 20 / 5 = 28.
    if (defense <= 0) return 60;
    const double r = offense > 0 ? offense / defense : 0.0;
    if (std::isinf(r)) return 60;
    return ClampTo<int16_t>(RoundHalfEven((3 * r + 1) * 20 / (r + 3)));
}

bool PartyStrikesFirst(const clsUnit& party, const clsUnit& monster, int16_t seed) {
    // At equal speed an even seed favours the party; a negative odd seed leaves a remainder of -1,
    // so the monster goes first.
    if (party.PropSpeed() != monster.PropSpeed()) return party.PropSpeed() > monster.PropSpeed();
    return seed % 2 == 0;
}

bool CheckPressOn(const clsUnit& party, const clsUnit& monster, int16_t seed) {
    // Widened to 32 bits so seed + 2 cannot overflow near 32767. Worked: with seed 5, a logic of 6
    // is below 7, so the party presses on when its power is at least 4.
    if (int32_t{party.PropLogic()} < int32_t{seed} + 2) return int32_t{party.PropPower()} >= int32_t{seed} - 1;
    return BlowDamage(party.GetOffense(), monster.GetDefense()) >= monster.PropPhysical();
}

clsBattle::~clsBattle() { End(); }

void clsBattle::Begin(clsUnit& player, clsUnit& enemy, const clsBattleRule& rule, const std::string& opening) {
    rule_ = &rule;
    player_ = &player;
    enemy_ = &enemy;
    if (rule.Shown() && stage_ != nullptr) {
        display_ = stage_->host.OpenDisplay(player.PropLineID(), enemy.PropLineID(), rule.PropBackground(),
                                            player.PropPhysical(), enemy.PropPhysical());
        if (display_) display_->SetTopMost(true);
    }
    ShowBattleMessage(opening, kOpeningMilliseconds);
}

void clsBattle::End() {
    // Also reached when a quit unwinds a wait of the fight: the window never outlives its fight.
    if (!display_) return;
    // Moving the display out first leaves display_ empty, so a second End, such as the
    // destructor's after a normal finish, returns at once.
    std::unique_ptr<BattleDisplay> display = std::move(display_);
    display->SetTopMost(false);
    display->Terminate();
}

bool clsBattle::AskPressOn() {
    // The player is asked only through the display; where none could open, the answer is "いいえ".
    return Shown() && display_->ShowMSG();
}

void clsBattle::BattleStart(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed, const clsBattleRule& pRule) {
    Begin(PlayerUnit, EnemyUnit, pRule, "隊はモンスターに遭遇");
    const bool party_first = PartyStrikesFirst(PlayerUnit, EnemyUnit, intSeed);
    clsUnit& first = party_first ? PlayerUnit : EnemyUnit;
    clsUnit& second = party_first ? EnemyUnit : PlayerUnit;
    AttackExchange(first, second);
    // The same order twice: the clash is two exchanges, each a blow from the first striker and a
    // reply.
    AttackExchange(first, second);

    if (PlayerUnit.PropPhysical() > 0 && EnemyUnit.PropPhysical() > 0) {
        const bool press_on = pRule.PropUser() ? AskPressOn() : CheckPressOn(PlayerUnit, EnemyUnit, intSeed);
        if (press_on) {
            ShowBattleMessage("隊はさらに攻撃");
            AttackExchange(PlayerUnit, EnemyUnit);
        } else if (intSeed % 3 != 0) {
            ShowBattleMessage("隊は退却した");
        } else if (PlayerUnit.PropCommand() < intSeed) {
            // In a week whose value is a multiple of 3 a weak commander is caught while retreating.
            ShowBattleMessage("隊は退却に失敗");
            // The monster strikes first here, and the party replies only if it still stands.
            AttackExchange(EnemyUnit, PlayerUnit);
        } else {
            ShowBattleMessage("隊は退却した");
        }
    }
    ShowOutcome();
    End();
}

void clsBattle::BattleSubjugate(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed,
                                const clsBattleRule& pRule) {
    Begin(PlayerUnit, EnemyUnit, pRule, "隊は討伐対象を発見");
    result_ = PartyStrikesFirst(PlayerUnit, EnemyUnit, intSeed);
    clsUnit& first = result_ ? PlayerUnit : EnemyUnit;
    clsUnit& second = result_ ? EnemyUnit : PlayerUnit;
    // Every blow takes at least 3 points, so this ends.
    do {
        AttackExchange(first, second);
    } while (PlayerUnit.PropPhysical() > 0 && EnemyUnit.PropPhysical() > 0);
    ShowOutcome();
    End();
}

void clsBattle::ShowOutcome() {
    if (enemy_->PropPhysical() <= 0) {
        ShowBattleMessage("隊は勝利した");
    } else if (player_->PropPhysical() <= 0) {
        ShowBattleMessage("隊は敗北した");
    }
}

void clsBattle::AttackExchange(clsUnit& attacker, clsUnit& defender) {
    if (attacker.PropPhysical() <= 0 || defender.PropPhysical() <= 0) return;
    // Set before every blow because OnChangePhysical reads it to tell the display which side was
    // hit.
    attacker_is_party_ = &attacker == player_;
    DrawAttack();
    Attack(attacker, defender);
    AfterBlow();
    if (defender.PropPhysical() <= 0) return;
    attacker_is_party_ = &defender == player_;
    DrawAttack();
    Attack(defender, attacker);
    AfterBlow();
}

void clsBattle::DrawAttack() {
    if (!Shown() || !rule_->PropAnimation()) return;
    display_->DrawAnimation(attacker_is_party_);
    display_->DispRefresh();
}

void clsBattle::AfterBlow() {
    if (!Shown()) return;
    Wait(kBlowMilliseconds);
    display_->ImageInit();
}

void clsBattle::Attack(clsUnit& attacker, clsUnit& defender) {
    int16_t damage = BlowDamage(attacker.GetOffense(), defender.GetDefense());
    // One blow in eight (roughly) is halved; of the rest one in four loses a third.
    if (RandRange(random_, 1, 100) % 8 == 0) {
        damage = static_cast<int16_t>(damage / 2);
    } else if (RandRange(random_, 1, 100) % 4 == 0) {
        damage = static_cast<int16_t>(std::trunc(damage / 3.0 * 2));
    }

    // Listen to the defender's hit for this blow only, and give back whatever listened before,
    // also when a quit unwinds the hit's wait.
    struct Listening {
        clsUnit& unit;
        std::function<void(int16_t&, int16_t&)> before;
        ~Listening() { unit.ChangePhysical = std::move(before); }
    } listening{defender, std::move(defender.ChangePhysical)};
    // The handler receives the damage amount and passes it to OnChangePhysical.
    defender.ChangePhysical = [this](int16_t&, int16_t& pDamage) { OnChangePhysical(pDamage); };
    defender.Damage(damage);
}

void clsBattle::OnChangePhysical(int16_t pDamage) {
    if (!Shown()) return;
    stage_->effects.SoundPlay("damage");
    // The hit lands on the defender, so the party is shown hit exactly when the monster is
    // attacking.
    display_->Damage(!attacker_is_party_, pDamage);
    display_->DispRefresh();
    Wait(kHitMilliseconds);
}

void clsBattle::ShowBattleMessage(const std::string& text, double milliseconds) {
    if (!Shown()) return;
    display_->DrawString(player_->propUnitName() + text, milliseconds);
}

// Reached only from shown steps, where a display exists, so a stage did too.
void clsBattle::Wait(double milliseconds) { WaitMilliseconds(milliseconds, stage_->clock, stage_->pump); }

}  // namespace ruvo
