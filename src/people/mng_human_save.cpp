// The people section of a saved game: seven parts joined by "/" (play time, counters, persons,
// appeared IDs, talents, the player, proposals). Reading checks the whole text first and changes
// nothing when any part is damaged.

#include <algorithm>
#include <set>

#include "foundation/save_text.h"
#include "people/mng_human.h"
#include "people/player_name.h"
#include "platform/encoding.h"

namespace ruvo {

namespace {

constexpr int32_t kImprovementLimit = (1 << 27) - 1;  // nine 3-bit levels; bits 28-32 stay 0

// A list part: "" is no entries; otherwise every entry must be non-empty.
std::vector<std::string_view> Entries(std::string_view part, const char* what) {
    // "" means no entries. Otherwise the part splits on ':', and an empty entry such as in "3::5"
    // is an error.
    if (part.empty()) return {};
    std::vector<std::string_view> entries = SplitText(part, ':');
    for (const std::string_view entry : entries) {
        if (entry.empty()) throw SaveTextError(std::string(what) + " holds an empty entry");
    }
    return entries;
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

// Part order and counter order here must match the indices ReadSaveData checks and the store order
// ApplySaveData writes.
std::string clsMngHuman::GetSaveData() const {
    std::vector<std::string> parts;
    parts.push_back(GetPlayTime());
    parts.push_back(Join({std::to_string(intPlayerRank_), std::to_string(hdMoney_.GetData()),
                          std::to_string(hdCulture_.GetData()), std::to_string(hdCurContribution_.GetData()),
                          std::to_string(hdTotalContribution_.GetData()), std::to_string(hdSoldier_.GetData()),
                          std::to_string(hdLand_.GetData()), std::to_string(hdPay_.GetData()),
                          std::to_string(hdStorage_.GetData()), std::to_string(hdImprovement_.GetData()),
                          BooleanText(blProposalAccepted_), std::to_string(intAcceptedProposal_)},
                         ";"));
    parts.push_back(JoinRecords(colHuman_, [](const clsHuman& person) { return person.GetSaveData(); }));
    parts.push_back(JoinRecords(colAppearHuman_, [](const clsGetGridData& row) { return row.Data(0); }));
    parts.push_back(JoinRecords(colTalent_, [](const clsActiveHuman& talent) { return talent.GetSaveData(); }));
    parts.push_back(Player().PlayerSaveDataGet());
    parts.push_back(JoinRecords(colProposal_, [](const clsProposal& proposal) { return proposal.GetSaveData(); }));
    return Join(parts, "/");
}

// Checks and decodes the whole section without changing this object, throwing SaveTextError at the
// first bad field. That lets SetSaveData apply all or nothing.
clsMngHuman::SaveSection clsMngHuman::ReadSaveData(std::string_view strData) const {
    SaveSection save;
    const SaveFields parts = SaveFields::Exactly(strData, '/', 7, "people section");

    // 0: play time h:m:s.
    const SaveFields time = SaveFields::Exactly(parts.Text(0), ':', 3, "play time");
    // Each of hours, minutes and seconds must be a non-negative int32. The text itself is kept for
    // SetInitTime.
    for (std::size_t i = 0; i < time.Count(); ++i) time.Int32(i, 0, INT32_MAX);
    save.play_time = parts.Text(0);

    // 1: counters, each within its store's bounds.
    const SaveFields counters = SaveFields::Exactly(parts.Text(1), ';', 12, "people counters");
    // Rank 0..8 matches the highest rank TurnAdventurerRank can reach.
    save.rank = static_cast<int16_t>(counters.Int32(0, 0, 8));
    // Bounds for counters 1 to 9, in the same order ApplySaveData's stores array takes them.
    const std::array<int32_t, 9> highs = {hdMoney_.Max(), hdCulture_.Max(), hdCurContribution_.Max(),
                                          hdTotalContribution_.Max(), hdSoldier_.Max(), hdLand_.Max(),
                                          hdPay_.Max(), hdStorage_.Max(), kImprovementLimit};
    for (std::size_t i = 0; i < highs.size(); ++i) save.counters[i] = counters.Int32(i + 1, 0, highs[i]);
    save.accepted = counters.Boolean(10);
    save.accepted_id = counters.Int16(11);

    // 2: persons, every one of the tables (the player too) once; an entry of a person the tables
    // lack is passed over.
    SavedIds persons_named("person");
    for (const std::string_view entry : Entries(parts.Text(2), "persons")) {
        const SaveFields f = SaveFields::Exactly(entry, ';', 9, "person");
        PersonSave p;
        p.id = f.Int16(0);
        const clsHuman* person = FindPerson(p.id);
        p.effect = f.Int32(1, 0, INT32_MAX);
        p.dead = f.Boolean(2);
        // Experience caps: an unknown person is unbounded (its entry is dropped anyway), the
        // player is capped at 2^30, and others at their own ExpCap.
        const int32_t cap = person == nullptr ? INT32_MAX : p.id == 0 ? int32_t{1} << 30 : person->ExpCap();
        for (std::size_t s = 0; s < p.exp.size(); ++s) p.exp[s] = f.Int32(3 + s, 0, cap);
        if (persons_named.Take(p.id, person != nullptr)) save.persons.push_back(p);
    }
    // Without the player's entry the player's levels could not be restored, so the whole section
    // is rejected.
    if (FindPerson(0) == nullptr || std::none_of(save.persons.begin(), save.persons.end(),
                                                 [](const PersonSave& p) { return p.id == 0; })) {
        throw SaveTextError("the player's person entry is missing");
    }
    persons_named.RequireAll(colHuman_.Count());

    // 3: appeared people.
    std::set<int16_t> appeared_seen;
    for (const std::string_view entry : Entries(parts.Text(3), "appeared people")) {
        // IDs start at 1, so the player can never be an appeared person. An unknown or repeated ID
        // is rejected.
        const auto id = static_cast<int16_t>(SaveInt32(entry, 1, INT16_MAX, "appeared person"));
        if (FindPerson(id) == nullptr || !appeared_seen.insert(id).second) {
            throw SaveTextError("appeared person " + std::to_string(id));
        }
        save.appeared.push_back(id);
    }

    // 4: talents.
    std::set<int16_t> talent_seen;
    for (const std::string_view entry : Entries(parts.Text(4), "talents")) {
        const SaveFields f = SaveFields::Exactly(entry, ';', kTalentSaveFields, "talent");
        std::array<int32_t, kTalentSaveFields> fields{};
        // Field 1 is the action kind, limited to 0..6. Every other field only has to fit int16.
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = i == 1 ? f.Int32(i, 0, 6) : f.Int16(i);
        const auto id = static_cast<int16_t>(fields[0]);
        if (FindPerson(id) == nullptr || !talent_seen.insert(id).second) throw SaveTextError("talent " + std::to_string(id));
        // On one roster at a time.
        if (appeared_seen.contains(id)) throw SaveTextError("talent " + std::to_string(id) + " has also appeared");
        // A recruiting talent must name a person, or the week's resolution would fail.
        if (fields[1] == 2 && FindPerson(static_cast<int16_t>(fields[6])) == nullptr) {
            throw SaveTextError("talent " + std::to_string(id) + " recruits nobody");
        }
        save.talents.push_back(fields);
    }

    // 5: the player.
    const SaveFields player = SaveFields::Exactly(parts.Text(5), ';', 3, "player");
    const std::string_view name = player.Text(0);
    // The name must be non-empty, at most 8 UTF-16 units and built of allowed characters only.
    if (name.empty() || platform::Utf16Length(name) > 8 || !NameCharactersAllowed(name)) {
        throw SaveTextError("the player's name");
    }
    save.player_name = name;
    save.player_age = static_cast<int16_t>(player.Int32(1, 0, INT16_MAX));
    // Occupation 0 is refused here and must also name a known occupation below.
    save.player_occupation = static_cast<int16_t>(player.Int32(2, 1, INT16_MAX));
    // Pay, training and the occupation counts look the player's occupation up.
    if (OccupationNameByID(save.player_occupation).empty()) throw SaveTextError("the player's occupation");

    // 6: proposals' selections, every proposal of the tables once; one the tables lack is passed over.
    SavedIds proposals_named("proposal");
    for (const std::string_view entry : Entries(parts.Text(6), "proposals")) {
        const SaveFields f = SaveFields::Exactly(entry, ';', 2, "proposal");
        const int16_t id = f.Int16(0);
        const bool selected = f.Boolean(1);
        if (proposals_named.Take(id, colProposal_.Contains(IdKey(id)))) save.proposals.emplace_back(id, selected);
    }
    proposals_named.RequireAll(colProposal_.Count());
    return save;
}

// Returns false on any damaged part; nothing is applied then, since reading finishes before
// ApplySaveData starts.
bool clsMngHuman::SetSaveData(std::string_view strData) {
    try {
        ApplySaveData(ReadSaveData(strData));
        return true;
    } catch (const SaveTextError&) {
        return false;
    }
}

// Replaces all people state with a checked section. The play clock restarts from now with the
// saved time as its base.
void clsMngHuman::ApplySaveData(SaveSection section) {
    dtPlayStart_ = clock_.Milliseconds();
    cPlayTime_ = clsTime();
    cPlayTime_.SetInitTime(section.play_time);

    intPlayerRank_ = section.rank;
    clsHiddenData* const stores[] = {&hdMoney_, &hdCulture_, &hdCurContribution_, &hdTotalContribution_, &hdSoldier_,
                                     &hdLand_,  &hdPay_,     &hdStorage_,         &hdImprovement_};
    for (std::size_t i = 0; i < section.counters.size(); ++i) stores[i]->SetData(section.counters[i]);
    blProposalAccepted_ = section.accepted;
    intAcceptedProposal_ = section.accepted_id;
    // No charge is carried over, so product factors stay 0 until the next TurnProposalCheck.
    blProposalCharged_ = false;

    // The player first: new stores keyed by the name, filled by the player's entry below.
    Player().PlayerSaveDataSet(section.player_name, section.player_age, section.player_occupation);
    // Every person's recording is cleared, so levels from before the load do not report.
    for (clsHuman& person : colHuman_) person.ClearRecording();
    // Each kept entry was matched to an existing person when read.
    for (const PersonSave& entry : section.persons) FindPerson(entry.id)->SetSaveData(entry);

    colAppearHuman_.Clear();
    // The appeared IDs are rebuilt through AddAppearHuman, so the rows hold the same single cell
    // as new ones.
    for (const int16_t id : section.appeared) AddAppearHuman(id);

    colTalent_.Clear();
    for (const auto& fields : section.talents) {
        clsActiveHuman talent;
        talent.SetSaveData(fields);
        colTalent_.Add(IdKey(talent.PropID()), std::move(talent));
    }

    // Each ID was checked against the proposal table while reading.
    for (const auto& [id, selected] : section.proposals) colProposal_.Item(IdKey(id)).SetSaveData(selected);
}

}  // namespace ruvo
