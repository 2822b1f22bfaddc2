#pragma once
// The people manager: the player and every person of the game world, the hired people (talents)
// with their weekly actions, the appeared (recruitable) people, the player's counters (money,
// culture and contribution points, soldiers, land, pay, storage, rank, technical improvements,
// play time), occupations, origins, adventurer ranks, proposals and compatibility.
//
// Construction takes the game's random source (every game-rule draw, in the order of the rules),
// a second source for the protected stores' pools, the settings and the clock; Wire takes the
// neighbours it calls. The work is split by concept over the mng_human_*.cpp files.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/fight_requests.h"
#include "contracts/map_notices.h"
#include "contracts/people_services.h"
#include "contracts/settings_reader.h"
#include "foundation/game_data.h"
#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/keyed_collection.h"
#include "foundation/play_time.h"
#include "foundation/random_source.h"
#include "people/active_human.h"
#include "people/adventurer.h"
#include "people/compatibility.h"
#include "people/human.h"
#include "people/occupation.h"
#include "people/player_type.h"
#include "people/proposal.h"
#include "platform/clock.h"

namespace ruvo {

class KingdomServices;
class ItemServices;
class BattleServices;
class clsUnit;

class clsMngHuman final : public PeopleServices, public GameDataReceiver {
public:
    clsMngHuman(RandomSource& random, RandomSource& pool_random, const SettingsReader& settings,
                platform::Clock& clock);
    ~clsMngHuman() override;
    clsMngHuman(const clsMngHuman&) = delete;
    clsMngHuman& operator=(const clsMngHuman&) = delete;

    // The neighbours; `fights` runs the fights and asks the retreat question (the turn driver),
    // `map_notices` tells the map screens; `weekly_random` is the store of the week's random
    // value 1 to 25.
    void Wire(KingdomServices& kingdom, ItemServices& items, BattleServices& battle, FightRequests& fights,
              MapNotices& map_notices, const clsHiddenData& weekly_random);

    // --- Tables: 7 persons, 10 occupations, 14 proposals, 15 ranks, 18 origins, 20 compatibility
    // A table is read whole and checked before it replaces the old one; a bad line throws
    // TableError naming table, line and field. Loading table 20 (the last) also checks the
    // references between the six tables.
    void SetData(int16_t Index, const std::string& Data) override;
    // The origin grid of the new-game screen: unticked check, name, age, money, five levels.
    std::vector<clsGetGridData> GetPlayerTypeList() const;
    int16_t GetOccEffect(int32_t target) const override;

    // --- Counters and the player's data by key ------------------------------------------------
    void DataSet(std::string_view key, int32_t value, int32_t mode) override;
    int32_t DataGetAsLong(std::string_view key) const override;
    std::string DataGet(std::string_view key) const override;
    int16_t GetTechnicalImprovement(int32_t target) const override;
    void AddTechnicalImprovement(int32_t target) override;
    std::string GetOccupationName(int16_t Index) const;
    // Play time "h:m:s": the loaded time plus the seconds since the game started or was loaded.
    std::string GetPlayTime() const;
    void DebugTest() {}

    // --- New game -----------------------------------------------------------------------------
    // arrBonus: indexes 0-4 add to the starting levels, 5 to the money.
    void DataInit(std::string_view strOcc, std::string_view strName,
                  const std::array<int16_t, 6>& arrBonus);

    // --- Save text ----------------------------------------------------------------------------
    // A save text read and checked completely, ready to be applied.
    struct SaveSection {
        std::string play_time;
        int16_t rank = 0;
        std::array<int32_t, 9> counters{};  // money .. improvement, in save order
        bool accepted = false;
        int16_t accepted_id = 0;
        std::vector<PersonSave> persons;    // every person of the tables, the player included
        std::vector<int16_t> appeared;
        std::vector<std::array<int32_t, kTalentSaveFields>> talents;
        std::string player_name;
        int16_t player_age = 0;
        int16_t player_occupation = 0;
        std::vector<std::pair<int16_t, bool>> proposals;  // every proposal: ID, selected
    };
    std::string GetSaveData() const;
    // Reads and checks a save text against the tables (every part, field, number, name and ID),
    // changing nothing; the first damage throws SaveTextError.
    SaveSection ReadSaveData(std::string_view strData) const;
    // Replaces the state with a read section; the play time counts on from now. Cannot fail.
    void ApplySaveData(SaveSection section);
    // Both steps: a damaged text is refused (False) and changes nothing.
    bool SetSaveData(std::string_view strData);

    // --- People lists -------------------------------------------------------------------------
    std::vector<clsGetGridData> GetTalentList(std::string_view Target, bool ExistPlayer) const;

    // --- Person queries -----------------------------------------------------------------------
    int16_t GetHumanStatus(int16_t human_id, int32_t target) const override;
    // Throws KeyNotFound when no person has the ID.
    bool GetHumanEffect(int16_t HumanID, int32_t Target) const;
    std::string GetHumanName(int16_t human_id) const override;
    std::string HumanVirtualExp(int16_t ID, const std::array<int32_t, kStatusCount>& ItemStatus,
                                const std::array<bool, 2>& ItemEffect) const;
    void AddHumanExp(int16_t ID, int32_t Target, int32_t& Value);
    void AddHumanEffect(int16_t ID, int32_t Target);
    // Experience from an action or idle training: occupation aptitude bonus, then luck bonus.
    void HumanGetExp(int16_t HumanID, int32_t Target, int32_t& Value);
    bool CheckHumanCondition(int16_t HumanID, int32_t Status, int16_t Condition) const;

    // --- The week's level-ups -----------------------------------------------------------------
    void RecordingStart() override;
    std::string RecordingEnd() override;

    // --- Rosters and pay ----------------------------------------------------------------------
    bool AddTalent(int16_t ID);
    bool RemoveTalent(int16_t ID);
    void HumanDead(int16_t ID);
    bool AddAppearHuman(int16_t ID);
    bool RemoveAppearHuman(int16_t ID);
    std::vector<clsGetGridData> GetAppearHumanList(std::string_view Target) const;
    int32_t GetTotalTalentCost() const override;
    int32_t GetTalentCost(int16_t HumanID) const;
    int16_t GetMaxHuman() const;
    int16_t GetMaxSoldier() const;
    // False when a person other than the player bears exactly this name.
    bool CheckPlayerName(std::string_view strName) const;

    // --- Rank and deaths ----------------------------------------------------------------------
    bool TurnAdventurerRank(std::string& message) override;
    bool TurnDead(std::string& message, int16_t& dead) override;
    std::string GetAdventurerRank() const;
    std::optional<std::string> DecodeAdventurerRankName(int16_t intRank) const;

    // --- Proposals ----------------------------------------------------------------------------
    std::string TurnProposalCheck() override;
    int16_t GetProductFactor(int32_t target) const override;
    std::vector<clsGetGridData> GetProposal() const;
    // Throws KeyNotFound when no proposal has the ID.
    std::string GetProposalData(int16_t ID, int32_t Target) const;
    void AddProposal(int16_t ID, bool Value);
    int16_t GetProposalConsume(int16_t ID) const;
    std::string GetProposalTips(int16_t ID) const;
    // Accepts a proposal on the spot; False (and nothing happens) when there is no such
    // proposal or the spendable points do not cover its cost.
    bool SetProposal(int16_t ID);
    bool CheckProposal() const { return blProposalAccepted_; }
    std::string GetProposalName() const;

    // --- Actions ------------------------------------------------------------------------------
    bool AddAction(int16_t ID, int32_t Target, std::string_view TMP);
    bool ActionCheck(int32_t Target, std::string_view CheckData, std::string& RetMSG) const;
    std::optional<int16_t> GetHumanIDASTile(int16_t area, int16_t row, int16_t col) const override;
    bool CheckActiveHuman() const override;
    std::string Action(int32_t target, std::string& item_message) override;

    // --- Read access for the screens and tests ------------------------------------------------
    const KeyedCollection<clsHuman>& Persons() const { return colHuman_; }
    const KeyedCollection<clsActiveHuman>& Talents() const { return colTalent_; }
    const KeyedCollection<clsGetGridData>& AppearHumans() const { return colAppearHuman_; }
    const KeyedCollection<clsProposal>& Proposals() const { return colProposal_; }
    const KeyedCollection<clsOccupation>& Occupations() const { return colOccupation_; }
    int16_t PlayerRank() const { return intPlayerRank_; }
    bool ProposalCharged() const { return blProposalCharged_; }

private:
    // Tables
    void CheckReferences() const;
    // Counters
    clsHiddenData* CounterStore(std::string_view key);
    const clsHiddenData* CounterStore(std::string_view key) const;
    void MakeStore(clsHiddenData& store, int32_t max);
    void ChangeStore(clsHiddenData& store, int32_t value, int32_t mode);
    int32_t PlayerAge() const;
    int32_t SecondsPlayed() const;
    // Persons
    const clsHuman* FindPerson(int16_t id) const;
    clsHuman* FindPerson(int16_t id);
    clsHuman& Player() { return colHuman_.Item("ID0"); }
    const clsHuman& Player() const { return colHuman_.Item("ID0"); }
    int32_t PersonAge(const clsHuman& person) const;
    // Rosters
    bool IsAppearHuman(int16_t ID) const;
    bool IsTalent(int16_t ID) const;
    int16_t CountIdleTalents() const;
    int16_t GetOccupationID(std::string_view name) const;
    std::string OccupationNameByID(int16_t ID) const;
    int32_t OccupationPay(const clsHuman& person) const;
    const clsAdventurer* RankRecord(int16_t rank) const;
    std::vector<int16_t> TalentIDs() const;
    // Actions
    int16_t WeeklyRandom() const;
    void EndWithExp(clsActiveHuman& talent, int32_t status, int32_t amount);
    static void EndWithoutExp(clsActiveHuman& talent);
    void ActionSearch(clsActiveHuman& talent, std::string& report);
    void ActionRecruit(clsActiveHuman& talent, std::string& report);
    void ActionMercenary(clsActiveHuman& talent, std::string& report);
    void ActionConstruct(clsActiveHuman& talent, std::string& report);
    void ActionExplore(clsActiveHuman& talent, std::string& report, std::string& items);
    void ActionSubjugate(clsActiveHuman& talent, std::string& report);
    void PartyLeaves(clsActiveHuman& talent);
    bool LoseBattle(clsActiveHuman& talent, int16_t formation_dead);

    RandomSource& random_;
    RandomSource& pool_random_;
    const SettingsReader& settings_;
    platform::Clock& clock_;
    KingdomServices* kingdom_ = nullptr;
    ItemServices* items_ = nullptr;
    BattleServices* battle_ = nullptr;
    FightRequests* fights_ = nullptr;
    MapNotices* map_notices_ = nullptr;
    const clsHiddenData* weekly_random_ = nullptr;

    KeyedCollection<clsHuman> colHuman_;
    KeyedCollection<clsOccupation> colOccupation_;
    KeyedCollection<clsProposal> colProposal_;
    KeyedCollection<clsAdventurer> colAdventurer_;
    KeyedCollection<clsPlayerType> colPlayerType_;
    KeyedCollection<clsGetGridData> colAppearHuman_;
    KeyedCollection<clsActiveHuman> colTalent_;
    KeyedCollection<clsCompatibility> colCompatibility_;

    int16_t intPlayerRank_ = 0;
    clsHiddenData hdMoney_;
    clsHiddenData hdCulture_;
    clsHiddenData hdCurContribution_;
    clsHiddenData hdTotalContribution_;
    clsHiddenData hdSoldier_;
    clsHiddenData hdLand_;
    clsHiddenData hdPay_;
    clsHiddenData hdStorage_;
    clsHiddenData hdImprovement_;
    clsTime cPlayTime_;
    uint32_t dtPlayStart_ = 0;  // clock milliseconds when the running game started counting
    bool blProposalAccepted_ = false;
    int16_t intAcceptedProposal_ = 0;
    bool blProposalCharged_ = false;
};

}  // namespace ruvo
