/*
 * Runs the two-grid dialog for recruiting, gifts, building and the auto-sell goods list. Grid
 * events update SelectID_ (first grid) and SelectHumanID_ (second grid). They also re-run
 * CheckExcute and redraw the preview from those picks or from the hovered row. Execute dispatches
 * on the mode's command to one manager change and then ends the modal loop. The building preview,
 * the execute check and ExecuteBuild all price through QuoteBuild, so they agree. In 自動 the second
 * grid is hidden, and the first grid's checked good opens the auto-sell panel, whose stored
 * settings are written back into that row.
 */
#include "dialogs/two_grid_dialog.h"

#include <array>
#include <cmath>
#include <string>

#include "dialogs/auto_sell_panel.h"
#include "foundation/common_routines.h"
#include "foundation/font_text.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

using controls::ctrGraphicalGridVer2;

constexpr Slot kGGList1{"GGList1", {20, 40, 400, 231}, Look::ListGrid};
constexpr Slot kGGList2{"GGList2", {20, 290, 400, 231}, Look::ListGrid};
constexpr Slot kGLExcute{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};
constexpr Slot kGLCancel{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};

// Eleven rows of 21 pixels give 231, the same number as the last value of both grid slots.
constexpr int16_t kVisibleRows = 11;
constexpr int16_t kRowHeight = 21;
constexpr int32_t kTipsSize = 12;
constexpr uint32_t kWhite = 0xFFFFFF;

// The cells of a goods row that "設定" rewrites.
constexpr int16_t kAutoSellCell = 4;
constexpr int16_t kKeepCell = 5;
constexpr int16_t kMinPriceCell = 6;
constexpr int16_t kSellCountCell = 7;
constexpr int16_t kPolicyCell = 8;

// The status whose level speeds a builder, and the action kinds the dialog gives.
constexpr int32_t kBuildPowerStatus = 2;
constexpr int32_t kRecruitAction = 2;
constexpr int32_t kBuildAction = 4;
// Passed as the third argument of DataSet in ExecuteBuild, when the building's cost is paid from
// the money.
constexpr int32_t kSubtract = 3;

// The first checked row, or -1.
int16_t FirstCheckedRow(const ctrGraphicalGridVer2& grid) {
    // Scans from row 0 through Rows() inclusive and returns the first checked row. In a
    // single-check grid that is the only checked row.
    for (int16_t row = 0; row <= grid.Rows(); ++row) {
        if (grid.Checked(row)) return row;
    }
    return -1;
}

// A row's record number from its "ID" cell; -1 for a row that holds none.
int16_t RowID(const ctrGraphicalGridVer2& grid, int16_t row) {
    if (row < 0) return -1;
    // An empty or non-numeric ID cell gives -1, the same value as "no row", so callers treat both
    // as no pick.
    return ParseInt16(grid.GetColNameData(row, "ID")).value_or(-1);
}

// -1 when nothing is checked or when the checked row's ID cell does not parse.
int16_t FirstCheckedID(const ctrGraphicalGridVer2& grid) { return RowID(grid, FirstCheckedRow(grid)); }

// The experience and the effects the checked items of the gift grid carry.
struct GiftTotals {
    // Both arrays start zeroed or false and are handed to GetItemStatus once per checked row, so
    // they carry whatever each call adds.
    std::array<int32_t, kStatusCount> experience{};
    std::array<bool, 2> effects{};
};

// Items are looked up by the text of their name cell, which is why the item table may not repeat a
// name.
GiftTotals SumGifts(const clsMngItem& items, const ctrGraphicalGridVer2& grid) {
    GiftTotals totals;
    for (int16_t row = 0; row <= grid.Rows(); ++row) {
        if (grid.Checked(row)) items.GetItemStatus(grid.GetColNameData(row, "アイテム名"), totals.experience, totals.effects);
    }
    return totals;
}

}  // namespace

// Linear search over the four modes; the word must match exactly.
const TwoGridMode* FindTwoGridMode(std::string_view word) {
    for (const TwoGridMode& mode : kTwoGridModes) {
        if (mode.word == word) return &mode;
    }
    return nullptr;
}

frmList2::frmList2(platform::Node& root, const DialogServices& services, GameSession& session,
                   const TwoGridMode& mode)
    : mode_(mode), session_(session),
      frame_(root, services, "frmList2", kListDialogBounds, kListOverlayTag,
             GradientBackground{std::string(mode.word)}),
      GGList1_(frame_.Place<ctrGraphicalGridVer2>(kGGList1)),
      GGList2_(frame_.Place<ctrGraphicalGridVer2>(kGGList2)),
      GLExcute_(frame_.Place<controls::ctrGraphicalLabelLite>(kGLExcute)),
      GLCancel_(frame_.Place<controls::ctrGraphicalLabelLite>(kGLCancel)) {
    GLExcute_.Text(std::string(mode.caption));
    GLExcute_.OnClick = [this] { Execute(); };
    GLCancel_.OnClick = [this] { frame_.EndModal(DialogResult::Cancel); };
    // In 自動 the execute label stays enabled, because CheckExcute returns at once for AutoSell, and
    // Execute only ends the dialog. This makes it the "戻る" button.
    if (mode.command == TwoGridCommand::AutoSell) {
        GGList2_.HIDE();
        panel_ = std::make_unique<AutoSellPanel>(frame_, session.Items(), session.People());
        // Only the first checked row receives the settings. If that row was unchecked meanwhile,
        // nothing is written and the panel still hides.
        panel_->OnStored = [this](const AutoSellSettings& settings) {
            const int16_t row = FirstCheckedRow(GGList1_);
            if (row >= 0) {
                GGList1_.SetValue(row, kAutoSellCell, settings.auto_sell ? "する" : "しない");
                GGList1_.SetValue(row, kKeepCell, std::to_string(settings.keep));
                GGList1_.SetValue(row, kMinPriceCell, std::to_string(settings.min_price));
                GGList1_.SetValue(row, kSellCountCell,
                                  settings.sell_max ? "最大数" : std::to_string(settings.sell_count));
                // Policy 1 shows "売却しない"; any other value shows "売却する".
                GGList1_.SetValue(row, kPolicyCell, settings.policy == 1 ? "売却しない" : "売却する");
                // Unchecking the row leaves no checked good, so the next check starts a new edit.
                GGList1_.Checked(row, false);
            }
            panel_->Hide();
        };
    } else {
        // Other modes start disabled until CheckExcute finds a checked row in both grids.
        GLExcute_.Enable(false);
    }
    WireGrids();
}

frmList2::~frmList2() = default;

void frmList2::LoadDataDBL(std::span<const clsGetGridData> clData1, std::span<const clsGetGridData> clData2) {
    // Only the first grid can be multi-check, and only where the mode says so (贈物); the second
    // grid is always single-check.
    frame_.FillGrid(GGList1_, mode_.first_list, clData1, kVisibleRows, kRowHeight, mode_.first_multi);
    frame_.FillGrid(GGList2_, mode_.second_list, clData2, kVisibleRows, kRowHeight, false);
}

void frmList2::LoadData(std::span<const clsGetGridData> clData1) {
    frame_.FillGrid(GGList1_, mode_.first_list, clData1, kVisibleRows, kRowHeight, false);
}

DialogResult frmList2::ShowModal() { return frame_.RunModal(); }

void frmList2::WireGrids() {
    // The column argument of both row events is ignored.
    GGList1_.OnRowSelect = [this](int16_t row, int16_t) { FirstRowSelect(row); };
    GGList1_.OnMouseSelect = [this](int16_t row, int16_t) { FirstMouseSelect(row); };
    GGList1_.OnMouseLeave = [this] { FirstMouseLeave(); };
    GGList2_.OnRowSelect = [this](int16_t row, int16_t) { SecondRowSelect(row); };
    GGList2_.OnMouseSelect = [this](int16_t row, int16_t) { SecondMouseSelect(row); };
    GGList2_.OnMouseLeave = [this] { SecondMouseLeave(); };
}

// ---- The first grid: the candidates, the items, the building types or the goods.

void frmList2::FirstRowSelect(int16_t row) {
    // Safe to run before SelectID_ changes, since CheckExcute reads the first grid's checked row
    // itself rather than SelectID_.
    CheckExcute();
    const bool checked = GGList1_.Checked(row);
    switch (mode_.command) {
        case TwoGridCommand::Recruit: break;
        // Checking or unchecking an item changes the totals, so the checked person's preview is
        // recomputed.
        case TwoGridCommand::Gift: ShowGiftTips(SelectHumanID_); break;
        case TwoGridCommand::Build:
            // Unchecking the building clears the pick, so the preview does not stay on it.
            SelectID_ = checked ? RowID(GGList1_, row) : int16_t{-1};
            ShowConstructTips(SelectHumanID_, SelectID_);
            break;
        case TwoGridCommand::AutoSell:
            if (checked) {
                SelectID_ = RowID(GGList1_, row);
                panel_->Show(SelectID_);
            } else {
                panel_->Hide();
            }
            break;
    }
}

void frmList2::FirstMouseSelect(int16_t row) {
    // Hovering previews the hovered building against the checked person without touching
    // SelectID_.
    if (mode_.command == TwoGridCommand::Build) ShowConstructTips(SelectHumanID_, RowID(GGList1_, row));
}

void frmList2::FirstMouseLeave() {
    // Runs in every mode, so SelectID_ always returns to the checked row's ID when the pointer
    // leaves the grid.
    SelectID_ = FirstCheckedID(GGList1_);
    // Back to the checked building; with none checked the last preview stays.
    if (mode_.command == TwoGridCommand::Build && SelectID_ >= 0) ShowConstructTips(SelectHumanID_, SelectID_);
}

// ---- The second grid: the people.

void frmList2::SecondRowSelect(int16_t row) {
    // The person is set before CheckExcute, so the building's cost check uses the new builder's
    // factor.
    SelectHumanID_ = GGList2_.Checked(row) ? RowID(GGList2_, row) : int16_t{-1};
    CheckExcute();
    if (mode_.command == TwoGridCommand::Gift) ShowGiftTips(SelectHumanID_);
    if (mode_.command == TwoGridCommand::Build) ShowConstructTips(SelectHumanID_, SelectID_);
}

void frmList2::SecondMouseSelect(int16_t row) {
    // Hovering previews the hovered person; SelectHumanID_ is left for SecondMouseLeave to
    // restore.
    if (mode_.command == TwoGridCommand::Gift) ShowGiftTips(RowID(GGList2_, row));
    if (mode_.command == TwoGridCommand::Build) ShowConstructTips(RowID(GGList2_, row), SelectID_);
}

void frmList2::SecondMouseLeave() {
    SelectHumanID_ = FirstCheckedID(GGList2_);
    if (mode_.command == TwoGridCommand::Gift) ShowGiftTips(SelectHumanID_);
    if (mode_.command == TwoGridCommand::Build) ShowConstructTips(SelectHumanID_, SelectID_);
}

// Execute needs a checked row in both grids, and for a building the money to pay it.
void frmList2::CheckExcute() {
    if (mode_.command == TwoGridCommand::AutoSell) return;
    const int16_t first = FirstCheckedRow(GGList1_);
    bool enabled = first >= 0 && FirstCheckedRow(GGList2_) >= 0;
    if (enabled && mode_.command == TwoGridCommand::Build) {
        // Example: base 1000 with a builder factor of 0.8 costs 800, so money 850 enables the
        // label and money 799 does not. The check only runs on row selection.
        enabled = session_.People().DataGetAsLong("money") >= QuoteBuild(SelectHumanID_, RowID(GGList1_, first)).cost;
    }
    GLExcute_.Enable(enabled);
}

// ---- Execute.

void frmList2::Execute() {
    switch (mode_.command) {
        case TwoGridCommand::Recruit: ExecuteRecruit(); break;
        case TwoGridCommand::Gift: ExecuteGift(); break;
        case TwoGridCommand::Build: ExecuteBuild(); break;
        case TwoGridCommand::AutoSell: break;
    }
    // Every command, 自動 included, ends the dialog with Execute after its manager change.
    frame_.EndModal(DialogResult::Execute);
}

// The person's action for the week becomes recruiting the candidate.
void frmList2::ExecuteRecruit() {
    // The acting person comes from the second grid's checked row; the candidate is passed as its
    // raw ID text.
    const int16_t acting = FirstCheckedID(GGList2_);
    const std::string candidate = GGList1_.GetColNameData(FirstCheckedRow(GGList1_), "ID");
    session_.People().AddAction(acting, kRecruitAction, candidate);
}

// The checked items leave the store and their experience and effects go to the person; with no
// person picked nothing is given away.
void frmList2::ExecuteGift() {
    if (SelectHumanID_ < 0) return;
    clsMngItem& items = session_.Items();
    clsMngHuman& people = session_.People();
    // The totals are taken before any ItemSub call, while the checked rows still name their items.
    const GiftTotals totals = SumGifts(items, GGList1_);
    for (int16_t row = 0; row <= GGList1_.Rows(); ++row) {
        if (!GGList1_.Checked(row)) continue;
        // A row whose ID cell does not parse as a number is not removed from the store.
        if (const auto serial = ParseInt32(GGList1_.GetColNameData(row, "ID"))) items.ItemSub(*serial);
    }
    // Every status gets its call, also a total of 0: the person's luck can still add a point.
    for (int32_t status = 0; status < kStatusCount; ++status) {
        int32_t experience = totals.experience[static_cast<size_t>(status)];
        people.AddHumanExp(SelectHumanID_, status, experience);
    }
    // Effect flags 0 and 1 become effect numbers 1 and 2 on the person.
    if (totals.effects[0]) people.AddHumanEffect(SelectHumanID_, 1);
    if (totals.effects[1]) people.AddHumanEffect(SelectHumanID_, 2);
}

// The building is placed with its builder and weeks, the builder's action is set and the cost
// paid; a placement the kingdom refuses costs nothing and sets no action.
void frmList2::ExecuteBuild() {
    // Both a building and a builder are needed; otherwise nothing changes.
    if (SelectID_ < 0 || SelectHumanID_ < 0) return;
    const BuildQuote quote = QuoteBuild(SelectHumanID_, SelectID_);
    if (!session_.Kingdom().ConstructionAsCity(SelectHumanID_, SelectID_, quote.weeks)) return;
    frame_.PlaySound("coin");
    session_.People().AddAction(SelectHumanID_, kBuildAction,
                                std::to_string(SelectID_) + ":" + std::to_string(quote.weeks));
    session_.People().DataSet("money", quote.cost, kSubtract);
}

// ---- The preview.

frmList2::BuildQuote frmList2::QuoteBuild(int16_t person, int16_t building) const {
    const clsMngKingdom& kingdom = session_.Kingdom();
    BuildQuote quote;
    // The base price is GetBuildCost with 1 as its second argument; without a person it is also
    // the cost.
    quote.base = kingdom.GetBuildCost(building, 1);
    quote.cost = quote.base;
    if (person >= 0) {
        // The weeks come from the builder's level in status 2, the build-power status.
        quote.weeks = kingdom.CalcBuild(building, session_.People().GetHumanStatus(person, kBuildPowerStatus));
        // The product is truncated toward zero and passed through int64 to ClampTo. Example: base
        // 1500 with factor 0.333 gives 499.5, so the cost is 499.
        quote.cost = ClampTo<int32_t>(static_cast<int64_t>(std::trunc(quote.base * kingdom.CalcBuildCost(person))));
    }
    return quote;
}

void frmList2::ShowConstructTips(int16_t person, int16_t building) {
    // Without a building the preview area is blanked and TipsText becomes empty.
    if (building < 0) {
        EraseTips();
        return;
    }
    const clsMngKingdom& kingdom = session_.Kingdom();
    const BuildQuote quote = QuoteBuild(person, building);
    std::string product;
    std::string material;
    kingdom.GetConstructProduct(building, product, material);
    const int32_t money = session_.People().DataGetAsLong("money");
    const int32_t profit = kingdom.GetConstructMoney(building);

    std::string text;
    AppendLine(text, "資金" + std::to_string(money) + "エニス");
    // When money is short, the warning replaces the cost line; the other lines still follow.
    if (money < quote.cost) {
        AppendLine(text, "建設費用が足りません");
    } else {
        // Shown as base ⇒ cost, for example "建設費:1000⇒800".
        AppendLine(text, "建設費:" + std::to_string(quote.base) + "⇒" + std::to_string(quote.cost));
    }
    if (!product.empty()) AppendLine(text, "生産物:" + product);
    if (!material.empty()) AppendLine(text, "原料:" + material);
    if (profit > 0) AppendLine(text, "週利益:" + std::to_string(profit) + "エニス");
    // Without a builder the weeks are 0, so this line is left out.
    if (quote.weeks > 0) AppendLine(text, "建設には" + std::to_string(quote.weeks) + "週間かかります");
    // The count of existing buildings is always shown, 0 included.
    AppendLine(text, "王都に" + std::to_string(kingdom.GetConstructCount(building)) + "ヶ所存在します");
    DrawTips(text);
}

void frmList2::ShowGiftTips(int16_t person) {
    if (person < 0) {
        EraseTips();
        return;
    }
    const GiftTotals totals = SumGifts(session_.Items(), GGList1_);
    // HumanVirtualExp receives the summed totals and returns the whole preview text.
    DrawTips(session_.People().HumanVirtualExp(person, totals.experience, totals.effects));
}

void frmList2::DrawTips(const std::string& text) {
    // Kept so that TipsText reports what was last drawn.
    tips_text_ = text;
    TextStyle style;
    style.size = kTipsSize;
    style.color = kWhite;
    style.format = GetDrawTextFormat(1, false, 0);  // left, wrapped, from the top
    frame_.DrawText(text, mode_.tips, style);
}

void frmList2::EraseTips() {
    tips_text_.clear();
    frame_.Erase(mode_.tips);
}

}  // namespace ruvo
