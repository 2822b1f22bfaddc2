#pragma once
// The weekly turn: runs one week of the game through the four managers in the game's fixed
// order, charges the week's pay, moves the calendar on, ends the game on bankruptcy or the
// player's death, and writes every report line of the week onto the turn screen and into two
// logs (everything, and what was shown). It also answers the fight requests that the people
// manager makes while the week's actions are resolved: the fights and the exploration retreat
// question.
//
// The game's rules count the turn with the kingdom, but it drives all four managers, so it sits
// in the layer above them. It reaches the managers only through their service interfaces, and
// the screens only through its seams (turn_seams.h), so it runs the same with or without a window.

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/battle_services.h"
#include "contracts/fight_requests.h"
#include "contracts/item_services.h"
#include "contracts/kingdom_services.h"
#include "contracts/people_services.h"
#include "foundation/hidden_data.h"
#include "foundation/sound_manager.h"
#include "game/game_settings.h"
#include "game/turn_seams.h"
#include "platform/clock.h"

namespace ruvo {

// Report kinds: -1 is always shown; 0 to 23 are switched by the settings keys "Report0" to
// "Report23". Kinds 10 to 19 are the improvements' production of areas 1 to 10.
namespace report_kind {
inline constexpr int16_t kAlways = -1;
inline constexpr int16_t kLevelUp = 0;
inline constexpr int16_t kArea = 1;
inline constexpr int16_t kConstruction = 2;
inline constexpr int16_t kInvestment = 3;
inline constexpr int16_t kMercenary = 4;
inline constexpr int16_t kSearch = 5;
inline constexpr int16_t kRecruit = 6;
inline constexpr int16_t kExploration = 7;
inline constexpr int16_t kSubjugation = 8;
inline constexpr int16_t kTechnology = 9;
inline constexpr int16_t kFirstAreaProduction = 10;  // + area ID - 1
inline constexpr int16_t kCityProduction = 20;
inline constexpr int16_t kOverflow = 21;
inline constexpr int16_t kAutoSell = 22;
inline constexpr int16_t kPerishableSale = 23;
}  // namespace report_kind

// How the last week ended.
enum class TurnEnding { kCompleted, kBankrupt, kDead };

class clsTurn final : public FightRequests {
public:
    // `sound` plays "coin" and "lvup"; `clock` and `pump` pace the report ("Wait" x 100 ms per
    // shown report). The weekly random value seeds every fight.
    clsTurn(KingdomServices& kingdom, PeopleServices& people, ItemServices& items, BattleServices& battle,
            const clsHiddenData& weekly_random, const GameSettings& settings, EffectPlayer& sound,
            platform::Clock& clock, platform::EventPump& pump, TurnScreen& screen, TurnMessages& messages);

    // The full log of the last week: every non-empty report, joined by CR-LF.
    const std::string& GetLOG() const { return full_log_; }
    // The shown log of the last week: the reports that went onto the log panel.
    const std::string& GetLimitLOG() const { return shown_log_; }
    // True while a week runs (the main window refuses to close meanwhile).
    bool PropLoop() const { return loop_; }
    // How the last week ended.
    TurnEnding LastEnding() const { return ending_; }

    // Asks whether the player's exploring party goes on, at durability pPhysical and with the
    // tile pResearch percent explored; true to go on.
    bool PlayerRetreat(int16_t pPhysical, int16_t pResearch) override;
    // One fight of a party against a monster in the area; a hunt when blSubjugate. The outcome
    // stays in both units' durability.
    void Battle(clsUnit& cUPlayer, clsUnit& cUMonster, int16_t AreaID, bool blSubjugate) override;
    // The report procedure: a non-empty report enters the full log; when its kind is -1 or
    // switched on it is first shown on the log panel, paced, and entered in the shown log.
    void Draw(int16_t Index, const std::string& strMSG);
    // Runs one week.
    void Turn();

    // The callbacks raised at the end of a week.
    void SetEvents(TurnEvents events) { events_ = std::move(events); }

private:
    // The pause after a shown report line, in milliseconds.
    double ReportPause() const;
    bool ReportShown(int16_t Index) const;
    void EndGame(const std::string& notice);
    static void Raise(const std::function<void()>& event);

    KingdomServices& kingdom_;
    PeopleServices& people_;
    ItemServices& items_;
    BattleServices& battle_;
    const clsHiddenData& weekly_random_;
    const GameSettings& settings_;
    EffectPlayer& sound_;
    platform::Clock& clock_;
    platform::EventPump& pump_;
    TurnScreen& screen_;
    TurnMessages& messages_;
    TurnEvents events_;

    std::string full_log_;
    std::string shown_log_;
    bool loop_ = false;
    TurnEnding ending_ = TurnEnding::kCompleted;
};

}  // namespace ruvo
