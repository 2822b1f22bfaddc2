// The people section of a saved game: seven parts joined by "/" (play time, counters, persons,
// appeared IDs, talents, the player, proposals). Reading checks the whole text first and changes
// nothing when any part is damaged.

#include <set>

#include "foundation/numbers.h"
#include "people/mng_human.h"
#include "people/player_name.h"
#include "platform/encoding.h"

namespace ruvo {

struct PeopleSave {
    std::string play_time;
    int16_t rank = 0;
    std::array<int32_t, 9> counters{};  // money .. improvement, in save order
    bool accepted = false;
    int16_t accepted_id = 0;
    std::vector<PersonSave> persons;
    std::vector<int16_t> appeared;
    std::vector<std::array<int32_t, kTalentSaveFields>> talents;
    std::string player_name;
    int16_t player_age = 0;
    int16_t player_occupation = 0;
    std::vector<std::pair<int16_t, bool>> proposals;
};

namespace {

constexpr int32_t kImprovementLimit = (1 << 27) - 1;  // nine 3-bit levels; bits 28-32 stay 0

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// A list part: "" is no entries; otherwise every entry must be non-empty.
std::optional<std::vector<std::string_view>> Entries(std::string_view part) {
    if (part.empty()) return std::vector<std::string_view>{};
    std::vector<std::string_view> entries = Split(part, ':');
    for (const std::string_view entry : entries) {
        if (entry.empty()) return std::nullopt;
    }
    return entries;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

std::optional<int32_t> InRange(std::string_view text, int64_t low, int64_t high) {
    const std::optional<int64_t> value = ParseWhole(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += separator;
        text += items[i];
    }
    return text;
}

}  // namespace

std::string clsMngHuman::GetSaveData() const {
    std::vector<std::string> parts;
    parts.push_back(GetPlayTime());
    parts.push_back(Join({std::to_string(intPlayerRank_), std::to_string(hdMoney_.GetData()),
                          std::to_string(hdCulture_.GetData()), std::to_string(hdCurContribution_.GetData()),
                          std::to_string(hdTotalContribution_.GetData()), std::to_string(hdSoldier_.GetData()),
                          std::to_string(hdLand_.GetData()), std::to_string(hdPay_.GetData()),
                          std::to_string(hdStorage_.GetData()), std::to_string(hdImprovement_.GetData()),
                          blProposalAccepted_ ? "True" : "False", std::to_string(intAcceptedProposal_)},
                         ";"));
    std::vector<std::string> list;
    for (const clsHuman& person : colHuman_) list.push_back(person.GetSaveData());
    parts.push_back(Join(list, ":"));
    list.clear();
    for (const clsGetGridData& row : colAppearHuman_) list.push_back(row.Data(0));
    parts.push_back(Join(list, ":"));
    list.clear();
    for (const clsActiveHuman& talent : colTalent_) list.push_back(talent.GetSaveData());
    parts.push_back(Join(list, ":"));
    parts.push_back(Player().PlayerSaveDataGet());
    list.clear();
    for (const clsProposal& proposal : colProposal_) list.push_back(proposal.GetSaveData());
    parts.push_back(Join(list, ":"));
    return Join(parts, "/");
}

std::optional<PeopleSave> clsMngHuman::ParseSaveData(std::string_view strData) const {
    PeopleSave save;
    const std::vector<std::string_view> parts = Split(strData, '/');
    if (parts.size() != 7) return std::nullopt;

    // 0: play time h:m:s.
    const std::vector<std::string_view> time = Split(parts[0], ':');
    if (time.size() != 3) return std::nullopt;
    for (const std::string_view field : time) {
        if (!InRange(field, 0, INT32_MAX)) return std::nullopt;
    }
    save.play_time = parts[0];

    // 1: counters, each within its store's bounds.
    const std::vector<std::string_view> counters = Split(parts[1], ';');
    if (counters.size() != 12) return std::nullopt;
    const auto rank = InRange(counters[0], 0, 8);
    if (!rank) return std::nullopt;
    save.rank = static_cast<int16_t>(*rank);
    const std::array<int64_t, 9> highs = {hdMoney_.Max(), hdCulture_.Max(), hdCurContribution_.Max(),
                                          hdTotalContribution_.Max(), hdSoldier_.Max(), hdLand_.Max(),
                                          hdPay_.Max(), hdStorage_.Max(), kImprovementLimit};
    for (std::size_t i = 0; i < highs.size(); ++i) {
        const auto value = InRange(counters[i + 1], 0, highs[i]);
        if (!value) return std::nullopt;
        save.counters[i] = *value;
    }
    const auto accepted = ParseBool(counters[10]);
    const auto accepted_id = InRange(counters[11], INT16_MIN, INT16_MAX);
    if (!accepted || !accepted_id) return std::nullopt;
    save.accepted = *accepted;
    save.accepted_id = static_cast<int16_t>(*accepted_id);

    // 2: persons, by IDs the tables hold, each once; the player's entry must be there.
    const auto persons = Entries(parts[2]);
    if (!persons) return std::nullopt;
    std::set<int16_t> seen;
    for (const std::string_view entry : *persons) {
        const std::vector<std::string_view> f = Split(entry, ';');
        if (f.size() != 9) return std::nullopt;
        const auto id = InRange(f[0], INT16_MIN, INT16_MAX);
        if (!id) return std::nullopt;
        const clsHuman* person = FindPerson(static_cast<int16_t>(*id));
        if (person == nullptr || !seen.insert(static_cast<int16_t>(*id)).second) return std::nullopt;
        PersonSave p;
        p.id = static_cast<int16_t>(*id);
        const auto effect = InRange(f[1], 0, INT32_MAX);
        const auto dead = ParseBool(f[2]);
        if (!effect || !dead) return std::nullopt;
        p.effect = *effect;
        p.dead = *dead;
        const int64_t cap = p.id == 0 ? int64_t{1} << 30 : int64_t{person->ExpCap()};
        for (std::size_t s = 0; s < p.exp.size(); ++s) {
            const auto exp = InRange(f[3 + s], 0, cap);
            if (!exp) return std::nullopt;
            p.exp[s] = *exp;
        }
        save.persons.push_back(p);
    }
    if (!seen.contains(0)) return std::nullopt;

    // 3: appeared people.
    const auto appeared = Entries(parts[3]);
    if (!appeared) return std::nullopt;
    std::set<int16_t> appeared_seen;
    for (const std::string_view entry : *appeared) {
        const auto id = InRange(entry, 1, INT16_MAX);
        if (!id || FindPerson(static_cast<int16_t>(*id)) == nullptr) return std::nullopt;
        if (!appeared_seen.insert(static_cast<int16_t>(*id)).second) return std::nullopt;
        save.appeared.push_back(static_cast<int16_t>(*id));
    }

    // 4: talents.
    const auto talents = Entries(parts[4]);
    if (!talents) return std::nullopt;
    std::set<int16_t> talent_seen;
    for (const std::string_view entry : *talents) {
        const std::vector<std::string_view> f = Split(entry, ';');
        if (f.size() != kTalentSaveFields) return std::nullopt;
        std::array<int32_t, kTalentSaveFields> fields{};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto value = i == 1 ? InRange(f[i], 0, 6) : InRange(f[i], INT16_MIN, INT16_MAX);
            if (!value) return std::nullopt;
            fields[i] = *value;
        }
        const auto id = static_cast<int16_t>(fields[0]);
        if (FindPerson(id) == nullptr || !talent_seen.insert(id).second) return std::nullopt;
        if (appeared_seen.contains(id)) return std::nullopt;  // on one roster at a time
        // A recruiting talent must name a person, or the week's resolution would fail.
        if (fields[1] == 2 && FindPerson(static_cast<int16_t>(fields[6])) == nullptr) return std::nullopt;
        save.talents.push_back(fields);
    }

    // 5: the player.
    const std::vector<std::string_view> player = Split(parts[5], ';');
    if (player.size() != 3) return std::nullopt;
    if (player[0].empty() || platform::Utf16Length(player[0]) > 8 || !NameCharactersAllowed(player[0])) {
        return std::nullopt;
    }
    const auto age = InRange(player[1], 0, INT16_MAX);
    const auto occupation = InRange(player[2], 1, INT16_MAX);
    if (!age || !occupation) return std::nullopt;
    // Pay, training and the occupation counts look the player's occupation up.
    if (OccupationNameByID(static_cast<int16_t>(*occupation)).empty()) return std::nullopt;
    save.player_name = player[0];
    save.player_age = static_cast<int16_t>(*age);
    save.player_occupation = static_cast<int16_t>(*occupation);

    // 6: proposals' selections.
    const auto proposals = Entries(parts[6]);
    if (!proposals) return std::nullopt;
    std::set<int16_t> proposal_seen;
    for (const std::string_view entry : *proposals) {
        const std::vector<std::string_view> f = Split(entry, ';');
        if (f.size() != 2) return std::nullopt;
        const auto id = InRange(f[0], INT16_MIN, INT16_MAX);
        const auto selected = ParseBool(f[1]);
        if (!id || !selected || !colProposal_.Contains(IdKey(*id))) return std::nullopt;
        if (!proposal_seen.insert(static_cast<int16_t>(*id)).second) return std::nullopt;
        save.proposals.emplace_back(static_cast<int16_t>(*id), *selected);
    }
    return save;
}

bool clsMngHuman::CheckSaveData(std::string_view strData) const { return ParseSaveData(strData).has_value(); }

bool clsMngHuman::SetSaveData(std::string_view strData) {
    const std::optional<PeopleSave> save = ParseSaveData(strData);
    if (!save) return false;

    dtPlayStart_ = clock_.Milliseconds();
    cPlayTime_ = clsTime();
    cPlayTime_.SetInitTime(save->play_time);

    intPlayerRank_ = save->rank;
    clsHiddenData* const stores[] = {&hdMoney_, &hdCulture_, &hdCurContribution_, &hdTotalContribution_, &hdSoldier_,
                                     &hdLand_,  &hdPay_,     &hdStorage_,         &hdImprovement_};
    for (std::size_t i = 0; i < save->counters.size(); ++i) stores[i]->SetData(save->counters[i]);
    blProposalAccepted_ = save->accepted;
    intAcceptedProposal_ = save->accepted_id;
    blProposalCharged_ = false;

    // The player first: new stores keyed by the name, filled by the player's entry below.
    Player().PlayerSaveDataSet(save->player_name, save->player_age, save->player_occupation);
    for (clsHuman& person : colHuman_) person.ClearRecording();
    for (const PersonSave& entry : save->persons) FindPerson(entry.id)->SetSaveData(entry);

    colAppearHuman_.Clear();
    for (const int16_t id : save->appeared) AddAppearHuman(id);

    colTalent_.Clear();
    for (const auto& fields : save->talents) {
        clsActiveHuman talent;
        talent.SetSaveData(fields);
        colTalent_.Add(IdKey(talent.PropID()), std::move(talent));
    }

    for (const auto& [id, selected] : save->proposals) colProposal_.Item(IdKey(id)).SetSaveData(selected);
    return true;
}

}  // namespace ruvo
