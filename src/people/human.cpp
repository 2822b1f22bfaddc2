/*
 * Implements the person record. Table rows and new-game setup fill six experience stores, one for
 * each status plus luck, and GetStatus derives levels from experience through T(L) = 20L² + 80L.
 * MakeStores replaces every store, so the constructor, SetData and the player setters must rebuild
 * the stores before experience is loaded. Gains pass through AddExp's luck bonus and are clamped
 * to the store bounds. RecordingStart and RecodingEnd bracket a turn to report level rises, while
 * the save text and preview texts read the same stores.
 */
#include "people/human.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/bit_operations.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "foundation/save_text.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {

constexpr int kPersonTable = 7;
constexpr int16_t kPoolHighestIndex = 100;
// The lifespan that PlayerInit and PlayerSaveDataSet give to every player record.
constexpr int16_t kPlayerLifespan = 60;

std::string Num(int64_t n) { return std::to_string(n); }

}  // namespace

clsHuman::clsHuman(RandomSource& random, RandomSource& pool_random)
    : random_(&random), pool_random_(&pool_random) {
    // The stores exist from construction, so Store never dereferences an empty optional before
    // SetData or PlayerInit runs.
    MakeStores("", std::nullopt);
}

// Example: T(1) = 100, T(2) = 240, T(24) = 13440.
int32_t clsHuman::LevelToExp(int32_t level) { return 20 * level * level + 80 * level; }

// A linear scan for the first threshold above exp. Experience 0 gives level 1, 100 gives 2, and
// 13440 or more gives 25; negative experience gives 1.
int16_t clsHuman::ExpToLevel(int64_t exp) {
    for (int16_t level = 1; level <= kMaxLevel; ++level) {
        if (LevelToExp(level) > exp) return level;
    }
    return kMaxLevel;
}

// emplace destroys any existing store, so every call discards earlier experience. Experience has
// to be loaded after this call.
void clsHuman::MakeStores(std::string_view key, std::optional<int32_t> cap) {
    for (auto& store : hdExp_) {
        store.emplace(*pool_random_);
        store->ClassInit(kPoolHighestIndex, key);
        if (cap) store->Max(*cap);
    }
}

clsHiddenData& clsHuman::Store(int32_t Target) {
    // Indexes 0 to 4 are the statuses and 5 is luck. Any other index throws instead of reading
    // past the array.
    if (Target < 0 || Target >= kExpStores) throw std::out_of_range("status index " + Num(Target));
    return *hdExp_[static_cast<std::size_t>(Target)];
}

const clsHiddenData& clsHuman::Store(int32_t Target) const {
    if (Target < 0 || Target >= kExpStores) throw std::out_of_range("status index " + Num(Target));
    return *hdExp_[static_cast<std::size_t>(Target)];
}

// MakeStores gives every store the same cap, so store 0 stands for all six.
int32_t clsHuman::ExpCap() const { return hdExp_[0]->Max(); }

void clsHuman::SetData(std::string_view line, int line_number) {
    const TableFields f(line, kPersonTable, line_number);
    id_ = f.Int16(0, "ID");
    name_ = f.Text(1, "HumanName");
    occupation_ = f.Int16(2, "Occupation");
    appear_ = f.Int16(3, "Appear");
    age_ = f.Int16(4, "Age");
    destiny_ = f.Int16(5, "Destiny");
    levels_[0] = f.Int16(6, "Physical");
    levels_[1] = f.Int16(7, "Command");
    levels_[2] = f.Int16(8, "Power");
    levels_[3] = f.Int16(9, "Logic");
    levels_[4] = f.Int16(10, "Charm");
    luck_ = f.Int16(11, "Luck");
    contribution_ = f.Int32(12, "Contribution");
    culture_ = f.Int32(13, "Culture");
    effect_ = f.Int32(14, "HumanEffect");
    // The stores are rebuilt after the name is read so they are keyed by it and carry the
    // table-person cap.
    MakeStores(name_, kPersonExpCap);
}

void clsHuman::DataInit() {
    // ID 0 is the player's record, which PlayerInit sets up instead.
    if (id_ == 0) return;
    for (int s = 0; s < kStatusCount; ++s) {
        // Table level L is stored as T(L-1), the lowest experience of that level. A level 3 entry
        // stores T(2) = 240, which ExpToLevel reads back as 3.
        Store(s).SetData(LevelToExp(levels_[static_cast<std::size_t>(s)] - 1));
    }
    // The luck store takes T(r), not T(r - 1): a table person's luck level is 2 to 25.
    const int16_t r = RandRange(*random_, 1, 25);
    Store(5).SetData(LevelToExp(r));
    effect_ = 0;
    dead_ = false;
    ClearRecording();
}

void clsHuman::PlayerInit(std::string_view strName, int16_t pPhisical, int16_t pCommand,
                          int16_t pPower, int16_t pLogic, int16_t pCharm, int16_t pAge,
                          int16_t pOcc) {
    // Fresh stores keyed by the player's name and without the table cap, which wipes experience
    // from any earlier game.
    MakeStores(strName, std::nullopt);
    const std::array<int16_t, kStatusCount> levels = {pPhisical, pCommand, pPower, pLogic, pCharm};
    for (int s = 0; s < kStatusCount; ++s) {
        Store(s).SetData(LevelToExp(levels[static_cast<std::size_t>(s)] - 1));
    }
    // The player's luck draw starts at T(10), which is level 11, so the player's luck level is 11
    // to 25.
    const int16_t r = RandRange(*random_, 10, 25);
    Store(5).SetData(LevelToExp(r));
    effect_ = 0;
    name_ = strName;
    age_ = pAge;
    occupation_ = pOcc;
    destiny_ = kPlayerLifespan;
    dead_ = false;
    ClearRecording();
}

int16_t clsHuman::GetStatus(int32_t Target) const { return ExpToLevel(Store(Target).GetData()); }

int32_t clsHuman::GetExp(int32_t Target) const { return Store(Target).GetData(); }

int16_t clsHuman::GetExpPercent(int32_t Target) const {
    const int16_t level = GetStatus(Target);
    // Level 25 has no next threshold to divide by, so it reports full.
    if (level == kMaxLevel) return 100;
    const double low = LevelToExp(level - 1);
    const double high = LevelToExp(level);
    // Example: at level 2 with 170 experience, low T(1) = 100 and high T(2) = 240 give (170 - 100)
    // / 140, which is 50 percent.
    const double percent = (Store(Target).GetData() - low) / (high - low) * 100.0;
    return static_cast<int16_t>(RoundHalfEven(percent));
}

void clsHuman::AddExp(int32_t Target, int32_t& Value) {
    clsHiddenData& store = Store(Target);
    const int16_t luck = GetStatus(5);
    const int16_t d = RandRange(*random_, 0, 100);
    // The bonus applies when the roll d falls below twice the luck level; luck 10 needs d below
    // 20.
    if (d < 2 * luck) {
        const int32_t tenth = Value / 10;
        // The bonus is a tenth of Value but at least 1, so 25 becomes 27 and 5 becomes 6.
        Value = ClampTo<int32_t>(int64_t{Value} + (tenth > 0 ? tenth : 1));
    }
    // The store's own addition would wipe a sum above 2^31; stop at the bound instead.
    const int64_t sum = int64_t{store.GetData()} + Value;
    store.SetData(static_cast<int32_t>(std::clamp<int64_t>(sum, store.Min(), store.Max())));
}

// Bit k+1 selects store k, so luck is bit 6, and an empty mask answers true. Example: bits 1 and 3
// with Condition 10 require 体力 and 武力 at level 10 or higher.
bool clsHuman::CheckStatus(int32_t Status, int16_t Condition) const {
    const clsMethod bits;
    for (int k = 0; k < kExpStores; ++k) {
        if (bits.BitCheck(Status, static_cast<int16_t>(k + 1)) && GetStatus(k) < Condition) return false;
    }
    return true;
}

bool clsHuman::GetHumanEffect(int32_t Target) const {
    // Numbers outside 1..31 read as unset instead of reaching the bit routine.
    if (Target < 1 || Target > 31) return false;
    return clsMethod{}.BitCheck(effect_, static_cast<int16_t>(Target));
}

void clsHuman::AddHumanEffect(int32_t Target) {
    // The bit routine answers 0 for a bit outside 1..31, which would wipe every effect.
    if (Target < 1 || Target > 31) return;
    effect_ = clsMethod{}.BitOn(effect_, static_cast<int16_t>(Target));
}

int16_t clsHuman::PropDestiny() const {
    return static_cast<int16_t>(destiny_ + (GetHumanEffect(2) ? 5 : 0));
}

void clsHuman::RecordingStart() {
    // Only the five statuses are recorded, so a rise in luck is never reported.
    for (int s = 0; s < kStatusCount; ++s) intRecordLevel_[static_cast<std::size_t>(s)] = GetStatus(s);
}

bool clsHuman::RecodingEnd(std::string& strMSG) const {
    // GetStatus never returns less than 1, so a zero here means nothing has been recorded since
    // ClearRecording.
    if (intRecordLevel_[0] == 0) return false;
    bool risen = false;
    std::string lines;
    for (int s = 0; s < kStatusCount; ++s) {
        const int16_t recorded = intRecordLevel_[static_cast<std::size_t>(s)];
        const int16_t now = GetStatus(s);
        if (recorded < now) {
            AppendLine(lines, std::string(kStatusNames[static_cast<std::size_t>(s)]) + Num(recorded) +
                                  "→" + Num(now));
            risen = true;
        }
    }
    // strMSG gets the header line even when no level rose, so only a true result marks a message
    // worth showing.
    strMSG = name_ + "がレベルアップ" + "\r\n" + lines;
    return risen;
}

std::string clsHuman::GetNextLevelText(int s, int32_t add) const {
    // c is the experience after the addition. Example: 170 experience is level 2 and needs 240 -
    // 170 = 70 more points.
    const int64_t c = int64_t{Store(s).GetData()} + add;
    const int16_t level = ExpToLevel(c);
    if (level > 24) return "　これ以上レベルは上がりません";
    return "　次のレベルには" + Num(LevelToExp(level) - c) + "pt必要です";
}

// Each line shows the current level and the level after the item's experience, without changing
// the stores. An effect line appears only for an effect the person does not already have.
std::string clsHuman::VirtualExp(const std::array<int32_t, kStatusCount>& ItemStatus,
                                 const std::array<bool, 2>& ItemEffect) const {
    static constexpr std::array<std::string_view, kStatusCount> kLabels = {"体力　", "統率　", "武力　",
                                                                           "論理　", "魅力　"};
    std::string text;
    for (int s = 0; s < kStatusCount; ++s) {
        const int32_t add = ItemStatus[static_cast<std::size_t>(s)];
        std::string line(kLabels[static_cast<std::size_t>(s)]);
        line += Num(GetStatus(s)) + "→" + Num(ExpToLevel(int64_t{Store(s).GetData()} + add));
        line += GetNextLevelText(s, add);
        AppendLine(text, line);
    }
    if (ItemEffect[0] && !GetHumanEffect(1)) text += "\r\n戦闘敗北時、必ず退却に成功する";
    if (ItemEffect[1] && !GetHumanEffect(2)) text += "\r\n寿命が5年延びる(重複効果なし)";
    return text;
}

// A MostStatus outside 0..4 falls back to status 0.
int16_t clsHuman::MostStatusToIndex(int16_t most) { return most >= 0 && most <= 4 ? most : 0; }

int clsHuman::StatusToConstructIndex(int16_t status) {
    // Training buildings: 16 power, 17 command, 18 physical, 19 logic, 20 charm.
    switch (status) {
        case 0: return 2;
        case 1: return 1;
        case 2: return 0;
        case 3: return 3;
        case 4: return 4;
        default: return 0;
    }
}

// Picks uniformly among the statuses still below level 25, and returns 0 when all five are at the
// maximum.
int16_t clsHuman::PickGrowableStatus() const {
    std::array<int16_t, kStatusCount> growable{};
    int16_t n = 0;
    for (int16_t s = 0; s < kStatusCount; ++s) {
        if (GetStatus(s) < kMaxLevel) growable[static_cast<std::size_t>(n++)] = s;
    }
    if (n == 0) return 0;
    return growable[static_cast<std::size_t>(RandRange(*random_, 0, static_cast<int16_t>(n - 1)))];
}

int16_t clsHuman::TurnWait(const std::array<int32_t, kStatusCount>& lngConst,
                           const std::array<int16_t, kStatusCount>& /*BaseStatus*/, int16_t MostStatus,
                           int32_t& Value) const {
    // The occupation sets the odds of training a random growable status or the best one.
    // Occupations 5, 7, 12 and 13 pick at random for about 80 percent of rolls, and 8, 11 and 14
    // for about 20 percent. The six listed in the last group pick at random roughly half the time.
    // Occupation 4 trains 魅力 unless the roll is above 80, and an unknown occupation trains 体力.
    const int16_t best = MostStatusToIndex(MostStatus);
    int16_t status = 0;
    switch (occupation_) {
        case 4: {
            const int16_t d = RandRange(*random_, 0, 100);
            status = d > 80 ? PickGrowableStatus() : int16_t{4};
            break;
        }
        case 5: case 7: case 12: case 13: {
            const int16_t d = RandRange(*random_, 0, 100);
            status = d < 80 ? PickGrowableStatus() : best;
            break;
        }
        case 8: case 11: case 14: {
            const int16_t d = RandRange(*random_, 0, 100);
            status = d > 80 ? PickGrowableStatus() : best;
            break;
        }
        case 1: case 2: case 3: case 6: case 9: case 10: {
            const int16_t d = RandRange(*random_, 0, 100);
            status = d % 2 == 0 ? PickGrowableStatus() : best;
            break;
        }
        default:
            status = 0;
            break;
    }
    const int64_t entry = lngConst[static_cast<std::size_t>(StatusToConstructIndex(status))];
    // Example: a building value of 3 gives Value 2 × 3 + 2 = 8, clamped to the int32 range.
    Value = ClampTo<int32_t>(2 * entry + 2);
    return status;
}

std::string clsHuman::GetSaveData() const {
    // The order is ID, effects, dead flag, then stores 0 to 5, matching PersonSave.
    std::string text = Num(id_) + ";" + Num(effect_) + ";" + BooleanText(dead_);
    for (int s = 0; s < kExpStores; ++s) text += ";" + Num(Store(s).GetData());
    return text;
}

void clsHuman::SetSaveData(const PersonSave& data) {
    effect_ = data.effect;
    dead_ = data.dead;
    for (int s = 0; s < kExpStores; ++s) Store(s).SetData(data.exp[static_cast<std::size_t>(s)]);
    ClearRecording();
}

std::string clsHuman::PlayerSaveDataGet() const {
    return name_ + ";" + Num(age_) + ";" + Num(occupation_);
}

void clsHuman::PlayerSaveDataSet(std::string_view name, int16_t age, int16_t occupation) {
    name_ = name;
    age_ = age;
    occupation_ = occupation;
    // The lifespan is not in the save text, so it is reset. MakeStores wipes experience, so saved
    // experience has to be restored after this call.
    destiny_ = kPlayerLifespan;
    MakeStores(name_, std::nullopt);
    ClearRecording();
}

}  // namespace ruvo
