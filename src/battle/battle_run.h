#pragma once
// One fight of a party against a monster, its outcome left in the two units' physical strength.
// An encounter is a short clash of two exchanges, after which the party presses on for one more
// exchange or retreats; a subjugation goes on until one side falls. Every random draw comes from
// the game's random source, so scripted tests pin each blow. A shown fight opens the battle
// display for its length, writes its messages there and shows, sounds and paces every hit; a
// fight that is not shown opens nothing, plays nothing and waits for nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/battle_display.h"
#include "battle/battle_rule.h"
#include "contracts/unit.h"
#include "foundation/random_source.h"
#include "foundation/sound_manager.h"
#include "platform/clock.h"

namespace ruvo {

// What shown fights are shown, paced and voiced with.
struct BattleStage {
    BattleDisplayHost& host;
    platform::Clock& clock;
    platform::EventPump& pump;
    EffectPlayer& effects;
};

// The damage of a blow before its random reductions: with r = offense / defense,
// (3r + 1) x 20 / (r + 3) rounded half to even, 20 for equal strengths, from 7 (r near 0) to 60
// (r very large). A defense of 0 or less counts as an overwhelming ratio and a negative offense
// as none, so the result always lies in 7 to 60.
int16_t BlowDamage(double offense, double defense);

// Initiative: the faster side strikes first; at equal speed the party does in weeks of an even
// seed.
bool PartyStrikesFirst(const clsUnit& party, const clsUnit& monster, int16_t seed);

// The automatic decision to press on after the clash. A party whose leader has logic below
// seed + 2 goes by nerve and presses on when its power is at least seed - 1; a thoughtful one
// presses on when its next blow, without bad luck, would finish the monster.
bool CheckPressOn(const clsUnit& party, const clsUnit& monster, int16_t seed);

class clsBattle {
public:
    // Without a stage nothing can be shown: every fight runs unseen, and a question for the player
    // is answered "いいえ" as a closed window answers it.
    clsBattle(RandomSource& random, const BattleStage* stage) : random_(random), stage_(stage) {}
    ~clsBattle();
    clsBattle(const clsBattle&) = delete;
    clsBattle& operator=(const clsBattle&) = delete;

    // An encounter while exploring: two exchanges, then press on or retreat.
    void BattleStart(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed, const clsBattleRule& pRule);
    // A hunt for a requested monster, fought until one side's physical strength is 0.
    void BattleSubjugate(clsUnit& PlayerUnit, clsUnit& EnemyUnit, int16_t intSeed, const clsBattleRule& pRule);
    // Whether the party struck first in the last subjugation; false before any.
    bool GetResult() const { return result_; }

private:
    void Begin(clsUnit& player, clsUnit& enemy, const clsBattleRule& rule, const std::string& opening);
    void End();
    bool AskPressOn();
    void AttackExchange(clsUnit& attacker, clsUnit& defender);
    void Attack(clsUnit& attacker, clsUnit& defender);
    void DrawAttack();
    void AfterBlow();
    void OnChangePhysical(int16_t pDamage);
    void ShowBattleMessage(const std::string& text, double milliseconds = 500);
    void ShowOutcome();
    void Wait(double milliseconds);
    bool Shown() const { return display_ != nullptr; }

    RandomSource& random_;
    const BattleStage* stage_;
    const clsBattleRule* rule_ = nullptr;
    clsUnit* player_ = nullptr;
    clsUnit* enemy_ = nullptr;
    std::unique_ptr<BattleDisplay> display_;  // present only while a shown fight runs
    bool attacker_is_party_ = false;
    bool result_ = false;
};

}  // namespace ruvo
