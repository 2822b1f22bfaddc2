// clsList::SHOW2: the two-grid commands. Each command checks, in its order, that there is
// something to pair; the first check that fails gives the refusal the caller shows, and nothing
// opens. Otherwise the dialog opens with the rows the checks read.

#include <string>
#include <vector>

#include "dialogs/list_dispatcher.h"
#include "dialogs/two_grid_dialog.h"

namespace ruvo {

namespace {

// The rows of the two grids, or the refusal that keeps the dialog closed.
struct TwoGridRows {
    std::string refusal;
    std::vector<clsGetGridData> first;
    std::vector<clsGetGridData> second;
};

TwoGridRows Refuse(std::string text) { return {std::move(text), {}, {}}; }

// A hired person recruits someone of the free pool, while the roster has room.
TwoGridRows RecruitRows(const GameSession& session) {
    const clsMngHuman& people = session.People();
    if (people.DataGetAsLong("talent") >= people.GetMaxHuman()) return Refuse("人物を雇用できる最大数です");
    TwoGridRows rows;
    rows.first = people.GetAppearHumanList("登用対象");
    if (rows.first.empty()) return Refuse("登用できる在野の人物がいません");
    rows.second = people.GetTalentList("登用", false);
    if (rows.second.empty()) return Refuse("行動できる人物がいません");
    return rows;
}

// Held items go to a person who is not away on a task.
TwoGridRows GiftRows(const GameSession& session) {
    TwoGridRows rows;
    rows.first = session.Items().GetItemList("贈物アイテム");
    if (rows.first.empty()) return Refuse("アイテムがありません");
    rows.second = session.People().GetTalentList("贈物人物", false);
    if (rows.second.empty()) {
        return Refuse("アイテムを贈れる人物がいません\r\n探索や建設などの任務についている人物は任務終了まで贈れません");
    }
    return rows;
}

// A building in the capital needs free land, a building type open to the capital and a builder.
// 9 is the land type of the capital.
TwoGridRows BuildRows(const GameSession& session) {
    if (session.Kingdom().DataGetAsLong("construction") >= session.People().DataGetAsLong("land")) {
        return Refuse("建設用地がありません\r\n土地を購入するか、建物を解体してください");
    }
    TwoGridRows rows;
    rows.first = session.Kingdom().GetConstructList("建設", 9);
    if (rows.first.empty()) {
        return Refuse("建設できる建物がありません\r\n建物は技術を獲得することで建設できるようになります");
    }
    rows.second = session.People().GetTalentList("建設人物", false);
    if (rows.second.empty()) return Refuse("建設できる人物がいません");
    return rows;
}

TwoGridRows AutoSellRows(const GameSession& session) {
    TwoGridRows rows;
    rows.first = session.Items().GetProductList("自動");
    if (rows.first.empty()) return Refuse("商品リスト取得エラー");
    return rows;
}

TwoGridRows RowsFor(TwoGridCommand command, const GameSession& session) {
    switch (command) {
        case TwoGridCommand::Recruit: return RecruitRows(session);
        case TwoGridCommand::Gift: return GiftRows(session);
        case TwoGridCommand::Build: return BuildRows(session);
        case TwoGridCommand::AutoSell: return AutoSellRows(session);
    }
    return {};
}

}  // namespace

std::string clsList::SHOW2(std::string_view Target) {
    const TwoGridMode* mode = FindTwoGridMode(Target);
    if (mode == nullptr) return "";
    const TwoGridRows rows = RowsFor(mode->command, context_.session);
    if (!rows.refusal.empty()) return rows.refusal;
    frmList2 dialog(context_.root, context_.services, context_.session, *mode);
    if (mode->command == TwoGridCommand::AutoSell) {
        dialog.LoadData(rows.first);
    } else {
        dialog.LoadDataDBL(rows.first, rows.second);
    }
    dialog.ShowModal();
    return "";
}

}  // namespace ruvo
