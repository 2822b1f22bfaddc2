#pragma once
// A talent: a hired person (the player included) with the current weekly action. Kinds:
// 0 none, 1 search, 2 recruiting, 3 exploration, 4 construction, 5 mercenaries, 6 subjugation.

#include <array>
#include <cstdint>
#include <string>

namespace ruvo {

inline constexpr int kTalentSaveFields = 11;

class clsActiveHuman {
public:
    // Save text: ID;Action;Area;Row;Col;Period;Appoint;Unit;Seed;Build;Quest.
    std::string GetSaveData() const;
    // Sets all eleven saved fields, in the order of the save text.
    void SetSaveData(const std::array<int32_t, kTalentSaveFields>& fields);
    // Ends the action; ID, Finish and BattleDead stay.
    void Init();
    // The action's name: "未行動", "捜索", "登用", "探索", "建設", "募兵" or "討伐".
    std::string GetAction() const;

    bool PropBattleDead() const { return battle_dead_; }
    void PropBattleDead(bool Value) { battle_dead_ = Value; }
    int16_t PropBuild() const { return build_; }
    void PropBuild(int16_t Value) { build_ = Value; }
    int16_t PropSeed() const { return seed_; }
    void PropSeed(int16_t Value) { seed_ = Value; }
    int16_t PropAppoint() const { return appoint_; }
    void PropAppoint(int16_t Value) { appoint_ = Value; }
    bool PropFinish() const { return finish_; }
    void PropFinish(bool Value) { finish_ = Value; }
    int16_t PropID() const { return id_; }
    void PropID(int16_t Value) { id_ = Value; }
    int32_t PropAction() const { return action_; }
    void PropAction(int32_t Value) { action_ = Value; }
    int16_t PropArea() const { return area_; }
    void PropArea(int16_t Value) { area_ = Value; }
    int16_t PropRow() const { return row_; }
    void PropRow(int16_t Value) { row_ = Value; }
    int16_t PropCol() const { return col_; }
    void PropCol(int16_t Value) { col_ = Value; }
    int16_t PropPeriod() const { return period_; }
    void PropPeriod(int16_t Value) { period_ = Value; }
    int16_t PropUnit() const { return unit_; }
    void PropUnit(int16_t Value) { unit_ = Value; }
    int16_t PropQuest() const { return quest_; }
    void PropQuest(int16_t Value) { quest_ = Value; }

private:
    int16_t id_ = 0;
    int32_t action_ = 0;
    int16_t area_ = 0;
    int16_t row_ = 0;
    int16_t col_ = 0;
    int16_t period_ = 0;
    int16_t appoint_ = 0;
    int16_t unit_ = 0;
    bool finish_ = false;
    int16_t seed_ = 0;
    int16_t build_ = 0;
    int16_t quest_ = 0;
    bool battle_dead_ = false;
};

}  // namespace ruvo
