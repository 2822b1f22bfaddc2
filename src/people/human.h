#pragma once
// One person of the game world: a person of the person table (not yet found, appeared or hired)
// or the player. Keeps the fixed data of the table, the dead flag and the experience of the five
// statuses and luck in protected stores, turns experience into levels 1 to 25, adds experience
// with the luck bonus and records levels so that a turn can report level-ups.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/grid_data.h"
#include "foundation/hidden_data.h"
#include "foundation/random_source.h"

namespace ruvo {

// Status indexes: 0 体力, 1 統率, 2 武力, 3 論理, 4 魅力, 5 luck.
inline constexpr int kStatusCount = 5;
inline constexpr int kExpStores = 6;
inline constexpr int16_t kMaxLevel = 25;
// Upper bound of a table person's experience stores.
inline constexpr int32_t kPersonExpCap = 20000;

// The saved part of a person: everything a game changes about a table person.
struct PersonSave {
    int16_t id = 0;
    int32_t effect = 0;
    bool dead = false;
    std::array<int32_t, kExpStores> exp{};
};

class clsHuman {
public:
    // A blank record (the player's "ID0" before a game starts). `random` is the game's source
    // (luck draws, luck bonus); `pool_random` refills the experience stores' pools.
    clsHuman(RandomSource& random, RandomSource& pool_random);

    // Threshold of level L: 20 L^2 + 80 L. Level L (1 to 24) covers T(L-1) to T(L) - 1.
    static int32_t LevelToExp(int32_t level);
    // The level, 1 to 25, of an experience.
    static int16_t ExpToLevel(int64_t exp);

    // Reads one line of the person table (15 fields) and makes the six experience stores.
    void SetData(std::string_view line, int line_number);

    // New-game values of a table person: table levels, a new luck draw, no effects, alive. The
    // player's record is left alone.
    void DataInit();
    // Makes this record the player of a new game.
    void PlayerInit(std::string_view strName, int16_t pPhisical, int16_t pCommand, int16_t pPower,
                    int16_t pLogic, int16_t pCharm, int16_t pAge, int16_t pOcc);

    // Level 1 to 25 of a status 0 to 5 (std::out_of_range for any other index).
    int16_t GetStatus(int32_t Target) const;
    // Progress through the current level in percent, 100 at level 25.
    int16_t GetExpPercent(int32_t Target) const;
    // The experience in a status.
    int32_t GetExp(int32_t Target) const;
    // Adds experience with the luck bonus; Value comes back as the amount added.
    void AddExp(int32_t Target, int32_t& Value);
    // True when every status of the mask (bit k + 1 for status k) has at least that level.
    bool CheckStatus(int32_t Status, int16_t Condition) const;
    bool GetHumanEffect(int32_t Target) const;
    // Sets effect bit 1 to 31; other numbers are ignored.
    void AddHumanEffect(int32_t Target);

    // Notes the five status levels before a turn.
    void RecordingStart();
    // True when a level rose since RecordingStart, with the level-up text in strMSG.
    bool RecodingEnd(std::string& strMSG) const;
    // Forgets recorded levels (new game, load, newly hired), so no stale level-up is reported.
    void ClearRecording() { intRecordLevel_.fill(0); }

    // The gift dialog's preview of added experience and effects.
    std::string VirtualExp(const std::array<int32_t, kStatusCount>& ItemStatus,
                           const std::array<bool, 2>& ItemEffect) const;

    // The idle week's training: returns the status to train and sets Value to the amount.
    int16_t TurnWait(const std::array<int32_t, kStatusCount>& lngConst,
                     const std::array<int16_t, kStatusCount>& BaseStatus, int16_t MostStatus,
                     int32_t& Value) const;

    // The raw list row of a people list; a list name it does not know gives a row without cells.
    clsGetGridData GetListData(std::string_view Target) const;

    // Save text: ID;effects;dead;six experiences.
    std::string GetSaveData() const;
    // Restores the saved effects, dead flag and experiences (the ID is left alone).
    void SetSaveData(const PersonSave& data);
    // The player's own save text: name;age;occupation.
    std::string PlayerSaveDataGet() const;
    // Restores the player's name, age and occupation with fresh stores keyed by the name.
    void PlayerSaveDataSet(std::string_view name, int16_t age, int16_t occupation);

    bool PropDead() const { return dead_; }
    void PropDead(bool value) { dead_ = value; }
    int16_t PropID() const { return id_; }
    const std::string& PropHumanName() const { return name_; }
    int16_t PropOccupation() const { return occupation_; }
    int16_t PropAppear() const { return appear_; }
    int16_t PropAge() const { return age_; }
    // The lifespan, 5 years longer while effect bit 2 is set.
    int16_t PropDestiny() const;
    int16_t PropPhysical() const { return levels_[0]; }
    int16_t PropCommand() const { return levels_[1]; }
    int16_t PropPower() const { return levels_[2]; }
    int16_t PropLogic() const { return levels_[3]; }
    int16_t PropCharm() const { return levels_[4]; }
    int16_t PropLuck() const { return luck_; }
    int32_t PropContribution() const { return contribution_; }
    int32_t PropCulture() const { return culture_; }
    int32_t PropHumanEffect() const { return effect_; }
    // Upper bound of the experience stores: 20,000 for table persons, 2^30 for the player.
    int32_t ExpCap() const;

private:
    void MakeStores(std::string_view key, std::optional<int32_t> cap);
    clsHiddenData& Store(int32_t Target);
    const clsHiddenData& Store(int32_t Target) const;
    std::string GetNextLevelText(int s, int32_t add) const;
    int16_t PickGrowableStatus() const;
    static int16_t MostStatusToIndex(int16_t most);
    static int StatusToConstructIndex(int16_t status);

    RandomSource* random_;
    RandomSource* pool_random_;
    int16_t id_ = 0;
    std::string name_;
    int16_t occupation_ = 0;
    int16_t appear_ = 0;
    int16_t age_ = 0;
    int16_t destiny_ = 0;
    std::array<int16_t, kStatusCount> levels_{};
    int16_t luck_ = 0;
    int32_t contribution_ = 0;
    int32_t culture_ = 0;
    int32_t effect_ = 0;
    bool dead_ = false;
    std::array<std::optional<clsHiddenData>, kExpStores> hdExp_;
    std::array<int16_t, kExpStores> intRecordLevel_{};
};

// The status names of the level-up lines, by status index 0 to 4.
inline constexpr std::array<std::string_view, kStatusCount> kStatusNames = {"体力", "統率", "武力",
                                                                            "論理", "魅力"};

}  // namespace ruvo
