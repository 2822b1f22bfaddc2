#include "dialogs/list_selection.h"

#include <array>

namespace ruvo {

namespace {

using Rows = std::vector<clsGetGridData>;

// One command word: where its rows come from and how the grid shows them. The view-only lists
// close on "戻る"; the others act on the checked rows when their caption is pressed.
struct ListWordRows {
    std::string_view word;
    Rows (*rows)(const GameSession& session);
    std::string_view caption;
    bool multi_select;
    int16_t visible_rows;
    std::string_view grid_name;
};

// Mercenaries are hired only while the pool is below the rank's cap; at the cap no one is asked.
Rows MercenaryRecruiters(const GameSession& session) {
    const clsMngHuman& people = session.People();
    if (people.DataGetAsLong("soldier") >= people.GetMaxSoldier()) return {};
    return people.GetTalentList("登用", false);
}

constexpr std::array<ListWordRows, 13> kListWords{{
    {"人物一覧", [](const GameSession& s) { return s.People().GetTalentList("人物一覧", false); }, "戻る", false, 22,
     "人物一覧"},
    {"捜索", [](const GameSession& s) { return s.People().GetTalentList("捜索", false); }, "捜索", false, 22, "捜索"},
    {"投入", [](const GameSession& s) { return s.Items().GetResearchItemList(); }, "投入", true, 16, "投入"},
    {"建物一覧", [](const GameSession& s) { return s.Kingdom().GetConstructionList("建物一覧"); }, "戻る", false, 22,
     "建物一覧"},
    // 9 is the capital's land type; the list of every open building type ignores it.
    {"建設可能", [](const GameSession& s) { return s.Kingdom().GetConstructList("建設可能", 9); }, "戻る", false, 16,
     "建設可能"},
    {"倉庫一覧", [](const GameSession& s) { return s.Items().GetProductList("倉庫一覧"); }, "戻る", false, 23,
     "倉庫一覧"},
    {"アイテム一覧", [](const GameSession& s) { return s.Items().GetItemList("アイテム一覧"); }, "戻る", false, 22,
     "アイテム一覧"},
    {"解体", [](const GameSession& s) { return s.Kingdom().GetConstructionList("建物選択"); }, "解体", true, 16,
     "建物選択"},
    {"投資", [](const GameSession& s) { return s.Kingdom().GetConstructionList("建物選択"); }, "投資", true, 16,
     "建物選択"},
    {"売却", [](const GameSession& s) { return s.Items().GetItemList("売却"); }, "売却", true, 16, "売却"},
    {"納品", [](const GameSession& s) { return s.Items().GetItemList("納品"); }, "納品", true, 16, "納品"},
    // The player is never offered for dismissal.
    {"解雇", [](const GameSession& s) { return s.People().GetTalentList("解雇", true); }, "解雇", true, 22, "解雇"},
    {"募兵", MercenaryRecruiters, "募兵", false, 22, "登用"},
}};

}  // namespace

ListSelection GetListData(const GameSession& session, std::string_view Target) {
    ListSelection selection;
    selection.grid_name = std::string(Target);
    for (const ListWordRows& entry : kListWords) {
        if (entry.word != Target) continue;
        selection.rows = entry.rows(session);
        selection.multi_select = entry.multi_select;
        selection.caption = std::string(entry.caption);
        selection.visible_rows = entry.visible_rows;
        selection.grid_name = std::string(entry.grid_name);
        break;
    }
    return selection;
}

}  // namespace ruvo
