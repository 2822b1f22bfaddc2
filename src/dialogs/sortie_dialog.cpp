/*
 * Runs the modal dialog in which one person from the people grid and one formation from the panel
 * are sent out as a party. Grid and panel events keep picked_person_ and picked_formation_. From
 * those picks, ShowEnableLines crosses out the formations the person may not lead, ShowLineDetail
 * redraws the detail area through DescribeFormation, and CheckExcute enables "出陣" only when
 * SortieAllowed holds. The constructor's DrawFormations caches panel_background_, which every
 * later redraw of the panel copies back first. SetTarget must come before any pick, since
 * TargetAllowed and GLExcute_Click read pstrData_.
 */
#include "dialogs/sortie_dialog.h"

#include <string_view>
#include <utility>
#include <vector>

#include "contracts/unit.h"
#include "dialogs/dialog_colours.h"
#include "dialogs/grid_picks.h"
#include "dialogs/tile_text.h"
#include "foundation/dc_drawing.h"
#include "foundation/keyed_collection.h"
#include "foundation/split_text.h"
#include "game/party.h"
#include "kingdom/quest.h"

namespace ruvo {

namespace {

using platform::Rect;
using platform::Surface;

constexpr Slot kPeopleSlot{"GGList", {20, 40, 575, 231}, Look::ListGrid};
// Its 400 by 240 pixels hold exactly kPanelCols by kPanelRows cells of kCell pixels (5 × 80 and 3
// × 80).
constexpr Slot kPanelSlot{"GPUnit", {20, 300, 400, 240}, Look::Plain};

// The people grid.
constexpr int16_t kVisibleRows = 11;
constexpr int16_t kRowHeight = 21;

// The formation panel: 13 formations in 3 rows of 5 cells; the last two cells stay empty.
constexpr int16_t kFormations = 13;
constexpr int16_t kPanelRows = 3;
constexpr int16_t kPanelCols = 5;
constexpr int16_t kCell = 80;
// The formation's figure stands this far down its cell, on the terrain.
constexpr int16_t kFigureDrop = 15;

// Formations, panel rows and panel columns all count from 1, and FormationAt inverts PanelRow and
// PanelCol. For formation 7: row (6 / 5) + 1 = 2, col 6 % 5 + 1 = 2, and FormationAt(2, 2) = 5 + 2
// = 7. Formation 13 sits at row 3, col 3.
int16_t PanelRow(int16_t formation) { return static_cast<int16_t>((formation - 1) / kPanelCols + 1); }
int16_t PanelCol(int16_t formation) { return static_cast<int16_t>((formation - 1) % kPanelCols + 1); }
int16_t FormationAt(int16_t row, int16_t col) { return static_cast<int16_t>((row - 1) * kPanelCols + col); }
// The formation's cell in the panel's pixels.
int CellLeft(int16_t formation) { return (PanelCol(formation) - 1) * kCell; }
// Formation 7 gives (80, 80). Callers drawing on the dialog's picture add the panel slot's x and
// y.
int CellTop(int16_t formation) { return (PanelRow(formation) - 1) * kCell; }

// The detail area: six labelled values, the units after the cost and the soldiers, the pool of
// soldiers and the condition.
constexpr Rect kDetailRect{430, 300, 260, 210};
// Label i sits beside values[i] of FormationDetail, which DescribeFormation takes from column i of
// the formation's line data.
constexpr std::array<std::string_view, 6> kDetailLabels = {"陣形名", "攻撃力", "防御力", "週コスト", "必要傭兵", "地形適正"};
constexpr int kDetailLine = 20;
// Line i starts at 300 + 20i. The money unit at 360 therefore sits on the weekly cost line (i =
// 3), and the soldier unit and pool at 380 on the soldiers line (i = 4).
constexpr Rect DetailLabelRect(int i) { return {430, 300 + kDetailLine * i, 80, 20}; }
constexpr Rect DetailValueRect(int i) { return {520, 300 + kDetailLine * i, 80, 20}; }
constexpr Rect kMoneyUnitRect{600, 360, 80, 20};
constexpr Rect kSoldierUnitRect{600, 380, 20, 20};
constexpr Rect kPoolRect{620, 380, 80, 20};
constexpr Rect kConditionLabelRect{430, 420, 80, 20};
constexpr Rect kConditionRect{520, 420, 160, 60};

// Colours are RGB values, red in the low byte.
constexpr int16_t kCrossPen = 2;

// Only the pool passes a colour; every other detail text is white.
TextStyle DetailStyle(int32_t format, uint32_t color = kWhiteRgb) {
    return {"", kDialogTextSize, color, false, format, true};
}
const TextStyle kCentred = DetailStyle(kFormatCenter | kFormatSingleLine | kFormatVCenter);
const TextStyle kLeft = DetailStyle(kFormatSingleLine | kFormatVCenter);
const TextStyle kWrapped = DetailStyle(kFormatWordBreak | kFormatEditControl);

// What a party of the person in the formation costs a week: the whole part of the formation's
// cost times the leader's factor.
int32_t SoldiersNeeded(const GameSession& session, int16_t formation) {
    // PoolSuffices compares the pool against this value, and GLExcute_Click hands it to DataSet
    // under "soldier".
    return session.Battle().GetLineDetail(formation, 4, 0);
}

}  // namespace

// Returns nothing when the battle data has no line for the formation on that land. Columns 0 to 5
// fill values and column 6 fills the condition.
std::optional<FormationDetail> DescribeFormation(const GameSession& session, int16_t formation, int16_t person,
                                                 int16_t land_type) {
    const std::optional<clsGetGridData> row = session.Battle().GetLineData(formation, land_type);
    if (!row) return std::nullopt;
    FormationDetail detail;
    for (size_t i = 0; i < detail.values.size(); ++i) detail.values[i] = row->Data(static_cast<int16_t>(i));
    // With a weekly cost of "120" and a party cost of 180, the shown text becomes "120⇒180".
    if (person >= 0) detail.values[3] += "⇒" + std::to_string(PartyCost(session.Battle(), formation, person));
    const int32_t soldiers = session.People().DataGetAsLong("soldier");
    detail.pool = "(" + std::to_string(soldiers) + "人)";
    detail.pool_short = soldiers < SoldiersNeeded(session, formation);
    detail.condition = row->Data(6);
    return detail;
}

// The control references are bound from frame_, so frame_ must be declared before them, as it is.
// land_type_ is set before the body runs DrawFormations, which reads it.
frmUnit::frmUnit(platform::Node& root, const DialogServices& services, GameSession& session, int16_t LandType)
    : session_(session),
      frame_(root, services, "frmUnit", kListDialogBounds, kListOverlayTag, GradientBackground{"編成"}),
      GLCancel(frame_.Place<controls::ctrGraphicalLabelLite>(kCloseCrossSlot)),
      GGList(frame_.Place<controls::ctrGraphicalGridVer2>(kPeopleSlot)),
      GPUnit(frame_.Place<controls::ctrGraphicalPanel>(kPanelSlot)),
      GLExcute(frame_.Place<controls::ctrGraphicalLabelLite>(kExcuteLabelSlot)),
      land_type_(LandType) {
    GLCancel.Text("×");
    GLExcute.Text("出陣");
    // The label stays disabled until CheckExcute finds an allowed sortie.
    GLExcute.Enable(false);
    // This must run before any handler is bound: ResetLinePanel and ShowEnableLines dereference
    // the panel_background_ it creates.
    DrawFormations();

    GLCancel.OnClick = [this] { frame_.EndModal(DialogResult::Cancel); };
    GLExcute.OnClick = [this] { GLExcute_Click(); };
    GGList.OnRowSelect = [this](int16_t row, int16_t) { GGList_RowSelect(row); };
    GGList.OnMouseSelect = [this](int16_t row, int16_t) { GGList_MouseSelect(row); };
    GGList.OnMouseLeave = [this] { GGList_MouseLeave(); };
    GPUnit.OnClick = [this](int16_t row, int16_t col, bool& selected) { GPUnit_Click(row, col, selected); };
    GPUnit.OnMouseMove = [this](int16_t row, int16_t col) { GPUnit_MouseMove(row, col); };
    GPUnit.OnMouseLeave = [this] { GPUnit_MouseLeave(); };
}

// GLExcute_Click also hands the text unchanged to AddAction, and to ResearchArea when exploring.
void frmUnit::SetTarget(bool blResearch, std::string pstrData) {
    blResearch_ = blResearch;
    pstrData_ = std::move(pstrData);
}

void frmUnit::LoadData() {
    const std::vector<clsGetGridData> rows = session_.People().GetTalentList("編成", false);
    frame_.FillGrid(GGList, "編成", rows, kVisibleRows, kRowHeight, false);
}

DialogResult frmUnit::Show() { return frame_.RunModal(); }

void frmUnit::DrawFormations() {
    const Rect& at = kPanelSlot.rect;
    const clsMngImage& images = frame_.Services().images;
    const Surface& terrain = images.GetImageHDC("地形一覧");
    const Surface& figures = images.GetImageHDC("陣形一覧");
    const Surface& figure_masks = images.GetImageHDC("陣形一覧mask");
    const clsMngBattle& battle = session_.Battle();
    const int16_t terrain_left = session_.Kingdom().GetLandImageLeftAsIndex(land_type_);

    // The panel's picture is composed off screen, starting from the part of the dialog's
    // background that lies under the panel.
    panel_background_ = CreateMemoryDC(static_cast<int16_t>(at.w), static_cast<int16_t>(at.h));
    platform::BitBlt(*panel_background_, 0, 0, at.w, at.h, frame_.Background(), at.x, at.y);
    for (int16_t n = 1; n <= kFormations; ++n) {
        // A closed formation leaves its cell as bare background, and SetPanelEnabled below
        // disables it.
        if (!battle.GetEnableLineAsIndex(n)) continue;
        const int x = CellLeft(n);
        const int y = CellTop(n);
        const int figure_left = battle.GetLineImageAsLeft(n);
        platform::BitBlt(*panel_background_, x, y, kCell, kCell, terrain, terrain_left, 0);
        // Dropped onto the terrain, the figure's picture reaches past the cell's bottom: the copy
        // stops at the cell, or it would paint over the cell below.
        const int figure_height = kCell - kFigureDrop;
        // The mask is ANDed in first and the figure ORed over it, so the terrain shows wherever
        // the mask leaves it. Each copy is 80 wide and 65 (kCell − kFigureDrop) high.
        platform::BitBlt(*panel_background_, x, y + kFigureDrop, kCell, figure_height, figure_masks, figure_left, 0,
                         platform::RasterOp::And);
        platform::BitBlt(*panel_background_, x, y + kFigureDrop, kCell, figure_height, figures, figure_left, 0,
                         platform::RasterOp::Or);
    }
    platform::BitBlt(frame_.Picture(), at.x, at.y, at.w, at.h, *panel_background_, 0, 0);
    frame_.Disp().Refresh();

    // Cells 14 and 15 are never enabled or disabled here, because only formations 1 to 13 are
    // visited.
    GPUnit.SetPanels(kPanelRows, kPanelCols, kCell, kCell);
    GPUnit.SetImage(frame_.Picture(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
    for (int16_t n = 1; n <= kFormations; ++n) GPUnit.SetPanelEnabled(PanelRow(n), PanelCol(n), battle.GetEnableLineAsIndex(n));
    GPUnit.Paint();
}

// Copying the cached picture back removes any red crosses drawn by ShowEnableLines.
void frmUnit::ResetLinePanel() {
    const Rect& at = kPanelSlot.rect;
    platform::BitBlt(frame_.Picture(), at.x, at.y, at.w, at.h, *panel_background_, 0, 0);
    frame_.Disp().Refresh();
    GPUnit.Paint();
}

// A negative person restores the bare panel. Otherwise the panel is restored first, so crosses
// from an earlier person never remain.
void frmUnit::ShowEnableLines(int16_t person) {
    if (person < 0) {
        ResetLinePanel();
        return;
    }
    const Rect& at = kPanelSlot.rect;
    Surface& picture = frame_.Picture();
    platform::BitBlt(picture, at.x, at.y, at.w, at.h, *panel_background_, 0, 0);
    for (int16_t n = 1; n <= kFormations; ++n) {
        if (!session_.Battle().GetEnableLineAsIndex(n) || MayLead(person, n)) continue;
        const auto x = static_cast<int16_t>(at.x + CellLeft(n));
        const auto y = static_cast<int16_t>(at.y + CellTop(n));
        // The cross spans 5 to 70 inside the 80-pixel cell. For formation 7 that runs from (105,
        // 305) to (170, 370) on the dialog.
        DrawPenLine(picture, x + 5, y + 5, x + 70, y + 70, kRedRgb, kCrossPen);
        DrawPenLine(picture, x + 5, y + 70, x + 70, y + 5, kRedRgb, kCrossPen);
    }
    frame_.Disp().Refresh();
    GPUnit.Paint();
}

// Erasing first leaves the area blank when the formation is negative or DescribeFormation finds
// nothing. detail_ keeps what is shown, for ShownDetail.
void frmUnit::ShowLineDetail(int16_t formation, int16_t person) {
    frame_.Erase(kDetailRect);
    detail_ = formation < 0 ? std::nullopt : DescribeFormation(session_, formation, person, land_type_);
    if (!detail_) return;
    for (size_t i = 0; i < kDetailLabels.size(); ++i) {
        frame_.DrawText(kDetailLabels[i], DetailLabelRect(static_cast<int>(i)), kCentred);
        frame_.DrawText(detail_->values[i], DetailValueRect(static_cast<int>(i)), kCentred);
    }
    frame_.DrawText("エニス", kMoneyUnitRect, kLeft);
    frame_.DrawText("人", kSoldierUnitRect, kLeft);
    frame_.DrawText(detail_->pool, kPoolRect, DetailStyle(kLeft.format, detail_->pool_short ? kRedRgb : kWhiteRgb));
    frame_.DrawText("使用条件", kConditionLabelRect, kCentred);
    frame_.DrawText(detail_->condition, kConditionRect, kWrapped);
}

// GetLineCondition fills status and level through its reference arguments, and those are then
// checked against the person.
bool frmUnit::MayLead(int16_t person, int16_t formation) const {
    int32_t status = 0;
    int16_t level = 0;
    session_.Battle().GetLineCondition(formation, status, level);
    return session_.People().CheckHumanCondition(person, status, level);
}

// A pool exactly equal to the soldiers needed is enough.
bool frmUnit::PoolSuffices(int16_t formation) const {
    return session_.People().DataGetAsLong("soldier") >= SoldiersNeeded(session_, formation);
}

// When exploring, the text must parse as a tile address that exists on the map. Otherwise the
// weeks part only has to parse, and the request must be the month's quest, not yet done, and a
// subjugation.
bool frmUnit::TargetAllowed() const {
    const clsMngKingdom& kingdom = session_.Kingdom();
    if (blResearch_) {
        const std::optional<TileAddress> tile = ReadTileText(pstrData_);
        return tile && FindMapTile(kingdom, *tile) != nullptr;
    }
    // "request:weeks away", and the request the month's untaken subjugation.
    const std::vector<std::string_view> parts = SplitText(pstrData_, ':');
    if (parts.size() != 2 || !ParseInt16(parts[1])) return false;
    const std::optional<int16_t> request = ParseInt16(parts[0]);
    if (!request || *request != kingdom.GetMonthlyQuest() || kingdom.QuestDone()) return false;
    const clsQuest* quest = kingdom.Quests().Find(IdKey(*request));
    return quest != nullptr && quest->PropQuestType() == kQuestSubjugation;
}

// A person counts as idle when PropAction is 0. The person must also have no unit in the battle
// data.
bool frmUnit::SortieAllowed() const {
    const int16_t person = picked_person_;
    const int16_t formation = picked_formation_;
    if (person < 0 || formation < 1 || !session_.Battle().GetEnableLineAsIndex(formation)) return false;
    const clsActiveHuman* talent = session_.People().Talents().Find(IdKey(person));
    if (talent == nullptr || talent->PropAction() != 0 || session_.Battle().UnitGetClass(person) != nullptr) {
        return false;
    }
    return MayLead(person, formation) && PoolSuffices(formation) && TargetAllowed();
}

void frmUnit::CheckExcute() { GLExcute.Enable(SortieAllowed()); }

// Checking a row picks its person; unchecking it clears the pick to -1.
void frmUnit::GGList_RowSelect(int16_t row) {
    picked_person_ = GGList.Checked(row) ? RowID(GGList, row) : int16_t{-1};
    CheckExcute();
    ShowEnableLines(picked_person_);
    ShowLineDetail(picked_formation_, picked_person_);
}

// Hovering previews crosses and detail for the row under the mouse without changing
// picked_person_. Leaving the grid redraws from the checked row.
void frmUnit::GGList_MouseSelect(int16_t row) {
    const int16_t hovered = RowID(GGList, row);
    ShowEnableLines(hovered);
    ShowLineDetail(picked_formation_, hovered);
}

void frmUnit::GGList_MouseLeave() {
    picked_person_ = CheckedID(GGList);
    ShowEnableLines(picked_person_);
    ShowLineDetail(picked_formation_, picked_person_);
}

// The previous cell is deselected first, so at most one cell stays selected. The detail always
// shows the clicked formation, but it is picked only when the panel reports it selected and it is
// open.
void frmUnit::GPUnit_Click(int16_t row, int16_t col, bool& selected) {
    if (picked_formation_ >= 1) GPUnit.PanelSelect(PanelRow(picked_formation_), PanelCol(picked_formation_), false);
    const int16_t clicked = FormationAt(row, col);
    ShowLineDetail(clicked, picked_person_);
    picked_formation_ = selected && session_.Battle().GetEnableLineAsIndex(clicked) ? clicked : int16_t{-1};
    CheckExcute();
}

// Hovering changes only the detail; the picks and the execute state stay as they were.
void frmUnit::GPUnit_MouseMove(int16_t row, int16_t col) {
    ShowLineDetail(FormationAt(row, col), picked_person_);
    CheckExcute();
}

void frmUnit::GPUnit_MouseLeave() {
    picked_formation_ = -1;
    // The picked formation is recovered from the first selected cell in row order. The outer
    // loop's condition ends the scan once one is found, and the inner loop breaks out of its row.
    // With none selected, it stays -1.
    for (int16_t row = 1; row <= GPUnit.VLine() && picked_formation_ < 0; ++row) {
        for (int16_t col = 1; col <= GPUnit.HLine(); ++col) {
            if (GPUnit.PanelSelect(row, col)) {
                picked_formation_ = FormationAt(row, col);
                break;
            }
        }
    }
    ShowLineDetail(picked_formation_, picked_person_);
    CheckExcute();
}

void frmUnit::GLExcute_Click() {
    // The label is enabled only for an allowed sortie; checking again costs nothing and keeps a
    // sortie whole: nothing below runs unless every step of it can be done.
    if (!SortieAllowed()) return;
    const int16_t person = picked_person_;
    const int16_t formation = picked_formation_;
    clsMngBattle& battle = session_.Battle();
    clsMngHuman& people = session_.People();
    // The unit is built and its cost read before anything changes, because the move below empties
    // unit.
    clsUnit unit = MakePartyUnit(battle, people, person, formation, land_type_);
    const int16_t cost = unit.PropCost();

    if (blResearch_) {
        people.AddAction(person, 3, pstrData_);
        session_.Kingdom().ResearchArea(pstrData_, formation);
    } else {
        people.AddAction(person, 6, pstrData_);
        session_.Kingdom().SetQuest();
    }
    battle.UnitAdd(std::move(unit));
    // The soldiers and pay are charged only after the action, the target and the unit are all
    // recorded.
    people.DataSet("soldier", SoldiersNeeded(session_, formation), 3);
    people.DataSet("pay", cost, 1);
    frame_.EndModal(DialogResult::Execute);
}

}  // namespace ruvo
