// The research queue and the technology tree's queries: choosing a technology queues it with its
// missing prerequisites in front, removing one takes its queued dependents along; the tree asks
// for tiles, tips, names and the technology under the mouse.

#include "contracts/kingdom_services.h"
#include "economy/mng_item.h"
#include "foundation/bit_operations.h"
#include "foundation/common_routines.h"

namespace ruvo {

namespace {
// Width of a technology tile in pixels, used for the mouse hit test.
constexpr int32_t kTileWidth = 120;
constexpr int32_t kTileHeight = 25;
// The technology ID whose completion allows money from exploration; its tip gets an extra line.
constexpr int16_t kMoneyFromExploration = 24;

// A linear search, used to keep IdSet entries unique.
bool SetHolds(const std::vector<int16_t>& set, int16_t id) {
    for (const int16_t entry : set) {
        if (entry == id) return true;
    }
    return false;
}
}  // namespace

// Parses each queue entry's first column back into a technology ID, head first.
std::vector<int16_t> clsMngItem::ResearchQueueIDs() const {
    std::vector<int16_t> ids;
    for (const clsGetGridData& entry : research_queue_) ids.push_back(static_cast<int16_t>(std::stoi(entry.Data(0))));
    return ids;
}

bool clsMngItem::CheckTechQueued(int16_t id) const {
    // An ID below 1 stands for no technology, for example an empty prerequisite slot, so it is
    // never queued.
    if (id < 1) return false;
    return research_queue_.Contains(IdKey(id));
}

// A technology is selectable only when it is neither acquired nor already queued. ID 0 is never
// selectable.
bool clsMngItem::CheckTechSelectable(int16_t id) const {
    if (id < 1) return false;
    if (Technology(id).PropOpenFLG()) return false;
    return !CheckTechQueued(id);
}

void clsMngItem::QueueTech(int16_t id, bool AddBefore) {
    // The call only checks that the ID exists; its result is unused.
    Technology(id);  // an ID without a technology fails here
    clsGetGridData row;
    row.SetCols(1);
    row.Data(0, std::to_string(id));
    // Appends when AddBefore is false or the queue is empty; otherwise the new entry goes to the
    // front.
    if (!AddBefore || research_queue_.Empty()) {
        research_queue_.Add(IdKey(id), std::move(row));
        return;
    }
    // The collection appends only, so the queue is rebuilt with the new entry in front.
    KeyedCollection<clsGetGridData> rebuilt;
    rebuilt.Add(IdKey(id), std::move(row));
    for (std::size_t i = 0; i < research_queue_.Count(); ++i) {
        rebuilt.Add(research_queue_.KeyAt(i), research_queue_.At(i));
    }
    research_queue_ = std::move(rebuilt);
}

void clsMngItem::UnqueueTech(int16_t id) {
    if (research_queue_.Contains(IdKey(id))) research_queue_.Remove(IdKey(id));
}

// Adds the ID only if the set does not already hold it.
void clsMngItem::AddTechToSet(int16_t id, IdSet& set) {
    if (!SetHolds(set, id)) set.push_back(id);
}

// Walks prerequisites level by level and inserts each technology at the front of the result, so
// prerequisites come out ahead of what needs them. Choosing C, which needs B, which needs A, gives
// [C], then [B, C], then [A, B, C].
void clsMngItem::CollectMissingPrereqs(IdSet pending, IdSet& result) const {
    while (!pending.empty()) {
        IdSet next;
        for (const int16_t x : pending) {
            // An entry already placed keeps its place and is not expanded again: its
            // prerequisites were collected when it was placed, and no walk can go round forever.
            if (SetHolds(result, x)) continue;
            const clsTechnology& technology = Technology(x);
            for (const int16_t need : {technology.PropNeedTech1(), technology.PropNeedTech2()}) {
                // Only prerequisites that are still selectable go into the walk; acquired or
                // queued ones are left out.
                if (CheckTechSelectable(need)) AddTechToSet(need, next);
            }
            result.insert(result.begin(), x);
        }
        pending = std::move(next);
    }
}

// Does nothing unless the chosen technology is selectable. Otherwise it appends it and its missing
// prerequisites to the queue, prerequisites first.
void clsMngItem::AddTechStart(int16_t Index) {
    if (!CheckTechSelectable(Index)) return;
    IdSet result;
    CollectMissingPrereqs({Index}, result);
    for (const int16_t id : result) QueueTech(id, false);
}

// Removes, level by level, every queued technology that needs something removed, then the ones
// that need those, until a level removes nothing.
void clsMngItem::RemoveDependentTechs(IdSet removal) {
    while (!removal.empty()) {
        IdSet next;
        for (const int16_t x : removal) {
            // Each pass reads a fresh copy of the queue's IDs, so unqueueing inside the loop is
            // fine.
            for (const int16_t queued : ResearchQueueIDs()) {
                const clsTechnology& technology = Technology(queued);
                if (technology.PropNeedTech1() == x) {
                    UnqueueTech(queued);
                    AddTechToSet(queued, next);
                }
                if (technology.PropNeedTech2() == x) {
                    // A technology that needs x in both slots is queued twice for removal;
                    // UnqueueTech passes over the second call and the set keeps one entry.
                    UnqueueTech(queued);
                    AddTechToSet(queued, next);
                }
            }
        }
        removal = std::move(next);
    }
}

// Only a queued technology can be removed, and its queued dependents are removed with it.
void clsMngItem::DeleteTechStart(int16_t Index) {
    if (!CheckTechQueued(Index)) return;
    UnqueueTech(Index);
    RemoveDependentTechs({Index});
}

std::string clsMngItem::GetSelectTechName() const {
    std::string text;
    for (const int16_t id : ResearchQueueIDs()) {
        // Queue names are joined with ⇒, in research order.
        if (!text.empty()) text += "⇒";
        text += Technology(id).PropTechnology();
    }
    return text;
}

// Fills in the tile position. It returns 75 for an acquired technology, 25 for a queued one and 0
// otherwise.
int16_t clsMngItem::GetTechImage(int16_t Index, int16_t& intLeft, int16_t& intTop) const {
    const clsTechnology& technology = Technology(Index);
    intLeft = technology.propLeft();
    intTop = technology.propTop();
    if (technology.PropOpenFLG()) return 75;
    if (CheckTechQueued(Index)) return 25;
    return 0;
}

// Builds the tip lines: the type, progress over requirement, each raised improvement, revealed
// materials, the kingdom's construction lines and the exploration money line. Index 0 gives an
// empty tip.
std::string clsMngItem::GetTechTips(int16_t Index) const {
    if (Index < 1) return "";
    const clsTechnology& technology = Technology(Index);
    std::string tips = "技術タイプ　" + technology.PropTechType();
    AppendLine(tips, "研究値　" + std::to_string(technology.PropValue()) + "/" + std::to_string(technology.propResearch()));
    const clsMethod bits;
    for (int16_t k = 1; k <= 9; ++k) {
        if (bits.BitCheck(technology.PropTechnologyEffect(), k)) AppendLine(tips, ImprovementName(k) + "アップ");
    }
    for (const clsMaterial& material : material_records_) {
        if (material.PropTechLeft() == Index) AppendLine(tips, GetMaterialName(material.PropID()) + "の可視化");
    }
    kingdom_->GetTechLeftConstruct(Index, tips);
    if (Index == kMoneyFromExploration) AppendLine(tips, "探索で資金獲得");
    return tips;
}

// Returns the first technology in table order whose tile holds the point, or 0 when none does.
int16_t clsMngItem::GetMouseTechIndex(int32_t X, int32_t Y) const {
    for (const clsTechnology& technology : technology_records_) {
        const int32_t left = technology.propLeft();
        const int32_t top = technology.propTop();
        // Both edges count: a 120 x 25 tile answers on 121 x 26 pixels.
        if (left <= X && X <= left + kTileWidth && top <= Y && Y <= top + kTileHeight) return technology.PropID();
    }
    return 0;
}

std::string clsMngItem::GetTechName(int16_t Index) const { return Technology(Index).PropTechnology(); }

// Queues the technology if it is selectable, at the front when AddBefore is set. Each missing
// prerequisite is then put in front, and the recursion puts that prerequisite's own missing ones
// in front of it. For C needing B needing A, the queue becomes A, B, then C.
void clsMngItem::SelectTech(int16_t Index, bool AddBefore) {
    if (CheckTechSelectable(Index)) QueueTech(Index, AddBefore);
    const clsTechnology& technology = Technology(Index);
    const int16_t need1 = technology.PropNeedTech1();
    const int16_t need2 = technology.PropNeedTech2();
    const bool f1 = CheckTechSelectable(need1);
    if (f1) QueueTech(need1, true);
    const bool f2 = CheckTechSelectable(need2);
    if (f2) QueueTech(need2, true);
    if (f1) SelectTech(need1, true);
    if (f2) SelectTech(need2, true);
}

// Queues the technology at the end only when neither prerequisite is still missing. Otherwise
// strMSG names each missing one; the first replaces the message and the second is appended.
bool clsMngItem::CheckSelectTechAdd(int16_t Index, std::string& strMSG) {
    if (!CheckTechSelectable(Index)) return false;
    const clsTechnology& technology = Technology(Index);
    const bool a = CheckTechSelectable(technology.PropNeedTech1());
    const bool b = CheckTechSelectable(technology.PropNeedTech2());
    if (!a && !b) {
        QueueTech(Index, false);
        return true;
    }
    if (a) strMSG = GetTechName(technology.PropNeedTech1()) + "は獲得も、選択もされていません";
    if (b) AppendLine(strMSG, GetTechName(technology.PropNeedTech2()) + "は獲得も、選択もされていません");
    return false;
}

}  // namespace ruvo
