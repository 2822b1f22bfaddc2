// The people manager's members, its counters by key, the technical improvements and play time.

#include "people/mng_human.h"

#include <algorithm>
#include <utility>

#include "contracts/kingdom_services.h"
#include "foundation/app_title.h"

namespace ruvo {
namespace {

// Passed to ClassInit for each of the nine stores.
constexpr int16_t kPoolHighestIndex = 100;
// Money bound; it lies below the int32 maximum, so ChangeStore's clamped 64-bit result fits back
// into the money store.
constexpr int32_t kMoneyCap = 2000000000;
constexpr int32_t kPointsCap = 100000;
constexpr int32_t kStoreCap = 1073741824;  // 2^30, the default bound

// The nine technical improvement kinds by their data key, kind 1 to 9.
constexpr std::array<std::string_view, 9> kImprovementKeys = {
    "harvest", "mining", "production", "haul", "traffic", "search", "technology", "construction",
    "manufacturing"};

std::string Num(int64_t n) { return std::to_string(n); }

}  // namespace

// Every store draws on pool_random, not random, so building them takes no game-rule draw; play
// time counts from the end of construction.
clsMngHuman::clsMngHuman(RandomSource& random, RandomSource& pool_random, const SettingsReader& settings,
                         platform::Clock& clock)
    : random_(random), pool_random_(pool_random), settings_(settings), clock_(clock),
      hdMoney_(pool_random), hdCulture_(pool_random), hdCurContribution_(pool_random),
      hdTotalContribution_(pool_random), hdSoldier_(pool_random), hdLand_(pool_random),
      hdPay_(pool_random), hdStorage_(pool_random), hdImprovement_(pool_random) {
    MakeStore(hdMoney_, kMoneyCap);
    MakeStore(hdCulture_, kPointsCap);
    MakeStore(hdCurContribution_, kPointsCap);
    MakeStore(hdTotalContribution_, kPointsCap);
    for (clsHiddenData* store : {&hdSoldier_, &hdLand_, &hdPay_, &hdStorage_, &hdImprovement_}) {
        MakeStore(*store, kStoreCap);
    }
    dtPlayStart_ = clock_.Milliseconds();
}

clsMngHuman::~clsMngHuman() = default;

void clsMngHuman::MakeStore(clsHiddenData& store, int32_t max) {
    store.ClassInit(kPoolHighestIndex, kApplicationTitle);
    store.Max(max);
}

// Stores the neighbours as pointers, which stay null until this runs. PlayerAge and DataGet for
// "land" use kingdom_ without a null check, so Wire must come first.
void clsMngHuman::Wire(KingdomServices& kingdom, ItemServices& items, BattleServices& battle,
                       FightRequests& fights, MapNotices& map_notices, const clsHiddenData& weekly_random) {
    kingdom_ = &kingdom;
    items_ = &items;
    battle_ = &battle;
    fights_ = &fights;
    map_notices_ = &map_notices;
    weekly_random_ = &weekly_random;
}

// The const_cast only strips the const that as_const added.
clsHiddenData* clsMngHuman::CounterStore(std::string_view key) {
    return const_cast<clsHiddenData*>(std::as_const(*this).CounterStore(key));
}

// Six keys return a store; any other key, land and storage included, gives null.
const clsHiddenData* clsMngHuman::CounterStore(std::string_view key) const {
    if (key == "money") return &hdMoney_;
    if (key == "soldier") return &hdSoldier_;
    if (key == "culture") return &hdCulture_;
    if (key == "curcontribution") return &hdCurContribution_;
    if (key == "totalcontribution") return &hdTotalContribution_;
    if (key == "pay") return &hdPay_;
    return nullptr;
}

// Mode 1 adds and mode 3 subtracts; any other mode leaves the store as it was. For money at
// 1,999,999,000 plus 5,000, the sum 2,000,004,000 clamps to 2,000,000,000, and 100 minus 300
// clamps to 0.
void clsMngHuman::ChangeStore(clsHiddenData& store, int32_t value, int32_t mode) {
    // Bounded in 64 bits: the store's own addition wipes a sum above 2^31, and the counters
    // promise to stop at their bounds instead.
    const int64_t current = store.GetData();
    int64_t next = current;
    if (mode == 1) next = current + value;
    else if (mode == 3) next = current - value;
    else return;
    store.SetData(static_cast<int32_t>(std::clamp<int64_t>(next, 0, store.Max())));
}

void clsMngHuman::DataSet(std::string_view key, int32_t value, int32_t mode) {
    // Land always adds, whatever the mode, and is still clamped to its bound.
    if (key == "land") {
        ChangeStore(hdLand_, value, 1);
        return;
    }
    // Storage is replaced by the value as given, without ChangeStore's bound.
    if (key == "storage") {
        hdStorage_.SetData(value);
        return;
    }
    clsHiddenData* store = CounterStore(key);
    // An unknown key changes nothing.
    if (store == nullptr) return;
    ChangeStore(*store, value, mode);
    // Only additions are recorded in the kingdom's history, and they record the clamped new total
    // rather than the added amount; subtractions and the other counters record nothing.
    if (mode != 1 || kingdom_ == nullptr) return;
    if (key == "money") kingdom_->SetHistory(9, store->GetData());
    else if (key == "culture") kingdom_->SetHistory(8, store->GetData());
    else if (key == "totalcontribution") kingdom_->SetHistory(7, store->GetData());
}

// A player who starts at 20 and is on turn 100 gets 100 / 48 = 2, so reads 22.
int32_t clsMngHuman::PlayerAge() const {
    // One year older every 48 weeks counted from the start of the game.
    return Player().PropAge() + kingdom_->DataGetAsLong("turn") / 48;
}

// Every unknown key reads as 0.
int32_t clsMngHuman::DataGetAsLong(std::string_view key) const {
    if (const clsHiddenData* store = CounterStore(key)) return store->GetData();
    if (key == "land") return hdLand_.GetData();
    if (key == "storage") return hdStorage_.GetData();
    if (key == "maxsoldier") return GetMaxSoldier();
    if (key == "age") return PlayerAge();
    if (key == "occupation") return Player().PropOccupation();
    if (key == "rank") return intPlayerRank_;
    if (key == "human") return GetMaxHuman();
    // The roster size less one: four talents read as 3.
    if (key == "talent") return static_cast<int32_t>(colTalent_.Count()) - 1;
    return 0;
}

std::string clsMngHuman::DataGet(std::string_view key) const {
    if (key == "money" || key == "pay") return Num(CounterStore(key)->GetData()) + "エニス";
    if (key == "soldier") return Num(hdSoldier_.GetData()) + "/" + Num(GetMaxSoldier());
    if (key == "culture" || key == "curcontribution") return Num(CounterStore(key)->GetData()) + "pt";
    if (key == "totalcontribution") return Num(hdTotalContribution_.GetData());
    if (key == "land") return kingdom_->DataGet("construction") + "/" + Num(hdLand_.GetData());
    if (key == "storage") return Num(hdStorage_.GetData()) + "個";
    if (key == "age") return Num(PlayerAge()) + "才";
    if (key == "occupation") return GetOccupationName(Player().PropOccupation());
    if (key == "rank") return GetAdventurerRank();
    if (key == "human") {
        // Idle talents, all talents, then GetMaxHuman plus one; for example "2/4/6" means two idle
        // of four, with a maximum of 5.
        return Num(CountIdleTalents()) + "/" + Num(static_cast<int64_t>(colTalent_.Count())) + "/" +
               Num(GetMaxHuman() + 1);
    }
    if (key == "name") return Player().PropHumanName();
    // Position k in kImprovementKeys is kind k + 1, so "search" at position 5 reads kind 6, the
    // kind exploration uses.
    for (std::size_t k = 0; k < kImprovementKeys.size(); ++k) {
        if (key == kImprovementKeys[k]) return Num(GetTechnicalImprovement(static_cast<int32_t>(k + 1)));
    }
    return "";
}

// Kind k owns bits 3k-3 to 3k-1; the modulo drops the higher kinds and the division drops the
// lower ones. For v = 19 (binary 010 011), kind 1 gives 19 % 8 = 3 and kind 2 gives 19 / 8 = 2.
int16_t clsMngHuman::GetTechnicalImprovement(int32_t target) const {
    const auto k = static_cast<int16_t>(target);
    if (k < 1 || k > 9) return 0;
    int64_t v = hdImprovement_.GetData();
    const int64_t field_top = int64_t{1} << (3 * k);
    if (v >= field_top) v %= field_top;
    return static_cast<int16_t>(v / (int64_t{1} << (3 * k - 3)));
}

void clsMngHuman::AddTechnicalImprovement(int32_t target) {
    if (target < 1 || target > 9) return;
    const int16_t level = GetTechnicalImprovement(target);
    // Three bits hold levels 0 to 7; an eighth rise would spill into the next kind.
    if (level >= 7) return;
    const int32_t shift = 3 * target - 3;
    int32_t v = hdImprovement_.GetData();
    // For kind 2 at level 2 the shift is 3: bits 3 to 5 are zeroed, then set to 3.
    v &= ~(7 << shift);
    v |= (level + 1) << shift;
    hdImprovement_.SetData(v);
}

std::string clsMngHuman::GetOccupationName(int16_t Index) const { return OccupationNameByID(Index); }

int32_t clsMngHuman::SecondsPlayed() const {
    // The clock is monotonic and wraps at 2^32 ms; unsigned subtraction keeps the span right.
    const uint32_t elapsed = clock_.Milliseconds() - dtPlayStart_;
    return static_cast<int32_t>(elapsed / 1000);
}

// Called from a const method, so the stored time stays as loaded and each call adds the whole span
// since dtPlayStart_ afresh.
std::string clsMngHuman::GetPlayTime() const { return cPlayTime_.AddSecond(SecondsPlayed()); }

}  // namespace ruvo
