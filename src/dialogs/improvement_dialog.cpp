/*
 * Implements frmConst on a gradient frame titled "建設". The constructor places the four controls
 * from the slot table, parses the tile text and wires the handlers, LoadData fills both grids, and
 * Show runs the modal loop. The picks are held as record numbers in picked_improvement_ and
 * picked_builder_: checking a row sets one, hovering only previews it in the tips, and leaving a
 * grid restores it from the checked row. GLExcute_Click checks every condition again, starts the
 * build on the tile and only then records the builder's action and takes the money.
 */
#include "dialogs/improvement_dialog.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "dialogs/grid_picks.h"
#include "foundation/common_routines.h"
#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

using platform::Rect;
using platform::Surface;

// The "×" label in the top right corner, 20 x 20 pixels, in the dialog's pixels like every slot
// here.
constexpr Slot kCancelSlot{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};
// The improvement grid, left of the tips area; its height of 231 is kVisibleRows times kRowHeight.
constexpr Slot kImprovementSlot{"GGList1", {20, 40, 375, 231}, Look::ListGrid};
// The builder grid below, wider and the same height, so it also shows 11 rows of 21 pixels.
constexpr Slot kBuilderSlot{"GGList2", {20, 300, 575, 231}, Look::ListGrid};
constexpr Slot kExcuteSlot{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};

// 11 rows of 21 pixels give 231 pixels, the height both grid slots are given.
constexpr int16_t kVisibleRows = 11;
constexpr int16_t kRowHeight = 21;

// The tips: the text from the top left, the tile's terrain with the improvement on it in the top
// right corner.
constexpr Rect kTipsRect{420, 40, 270, 210};
constexpr int16_t kPicture = 80;
// The picture's left edge is 420 + 270 - 80 = 610, so the 80 x 80 picture fills x 610 to 690 and y
// 40 to 120, the top right corner of the tips area.
constexpr int kPictureLeft = kTipsRect.x + kTipsRect.w - kPicture;
const TextStyle kTipsStyle{"MS UI Gothic", 12, 0xFFFFFF, false, kFormatWordBreak | kFormatEditControl, true};

}  // namespace

// session_ and frame_ are declared before the control references, so the frame exists when Place
// runs. If the body throws, the fully built frame_ is destroyed and its overlay goes with it.
frmConst::frmConst(platform::Node& root, const DialogServices& services, GameSession& session, int16_t LandType,
                   std::string pstrAreaData)
    : session_(session),
      frame_(root, services, "frmConst", kListDialogBounds, kListOverlayTag, GradientBackground{"建設"}),
      GLCancel(frame_.Place<controls::ctrGraphicalLabelLite>(kCancelSlot)),
      GGList1(frame_.Place<controls::ctrGraphicalGridVer2>(kImprovementSlot)),
      GGList2(frame_.Place<controls::ctrGraphicalGridVer2>(kBuilderSlot)),
      GLExcute(frame_.Place<controls::ctrGraphicalLabelLite>(kExcuteSlot)),
      land_type_(LandType),
      pstrAreaData_(std::move(pstrAreaData)) {
    const std::optional<TileAddress> tile = ReadTileText(pstrAreaData_);
    // The overlay placed above is taken down again by frame_'s destructor as the exception leaves
    // the constructor.
    if (!tile) throw std::invalid_argument("not a tile: " + pstrAreaData_);
    tile_ = *tile;
    GLCancel.Text("×");
    GLExcute.Text("建設");
    // Stays disabled until CheckExcute finds both picks and every other build condition met.
    GLExcute.Enable(false);

    // Cancel touches no game state: the only changes are made in GLExcute_Click.
    GLCancel.OnClick = [this] { frame_.EndModal(DialogResult::Cancel); };
    GLExcute.OnClick = [this] { GLExcute_Click(); };
    // The grids' second argument is ignored; only the row matters here.
    GGList1.OnRowSelect = [this](int16_t row, int16_t) { GGList1_RowSelect(row); };
    GGList1.OnMouseSelect = [this](int16_t row, int16_t) { GGList1_MouseSelect(row); };
    GGList1.OnMouseLeave = [this] { GGList1_MouseLeave(); };
    GGList2.OnRowSelect = [this](int16_t row, int16_t) { GGList2_RowSelect(row); };
    GGList2.OnMouseSelect = [this](int16_t row, int16_t) { GGList2_MouseSelect(row); };
    GGList2.OnMouseLeave = [this] { GGList2_MouseLeave(); };
}

// The names must match lists registered in list_columns.cpp; both lists end in a hidden "ID"
// column, which RowID reads to turn a checked row into a record number.
void frmConst::LoadData(std::span<const clsGetGridData> clData1, std::span<const clsGetGridData> clData2) {
    frame_.FillGrid(GGList1, "建設", clData1, kVisibleRows, kRowHeight, false);
    frame_.FillGrid(GGList2, "建設人物", clData2, kVisibleRows, kRowHeight, false);
}

DialogResult frmConst::Show() { return frame_.RunModal(); }

int32_t frmConst::BaseCost(int16_t improvement) const {
    const clsMngKingdom& kingdom = session_.Kingdom();
    // Field 9 of the area's detail is read as the difficulty; a value that does not parse counts
    // as 0.
    const int16_t difficulty = ParseInt16(kingdom.AreaDataDetail(tile_.area, 9)).value_or(0);
    return kingdom.GetBuildCost(improvement, difficulty);
}

int32_t frmConst::Cost(int16_t improvement, int16_t builder) const {
    // The base cost is scaled by the builder's factor, truncated toward zero and clamped to int32:
    // a base of 1000 and a factor of 0.855 give 855.
    const double cost = BaseCost(improvement) * session_.Kingdom().CalcBuildCost(builder);
    return ClampTo<int32_t>(static_cast<int64_t>(std::trunc(cost)));
}

int16_t frmConst::BuildWeeks(int16_t improvement, int16_t builder) const {
    // The build time depends on the builder's status at index 2.
    return session_.Kingdom().CalcBuild(improvement, session_.People().GetHumanStatus(builder, 2));
}

void frmConst::ShowConstructTips(int16_t builder, int16_t improvement) {
    // Erasing first clears the previous picture and text even when nothing is drawn after; with no
    // improvement the tips stay blank and tips_ stays empty.
    frame_.Erase(kTipsRect);
    tips_.clear();
    if (improvement < 0) return;
    const clsMngKingdom& kingdom = session_.Kingdom();
    const clsMngImage& images = frame_.Services().images;
    Surface& picture = frame_.Picture();

    platform::BitBlt(picture, kPictureLeft, kTipsRect.y, kPicture, kPicture, images.GetImageHDC("地形一覧"),
                     kingdom.GetLandImageLeftAsIndex(land_type_), 0);
    int16_t left = 0;
    int16_t top = 0;
    kingdom.GetConstructImageAsIndex(improvement, left, top);
    // The mask is ANDed in and the building ORed over it, so the terrain shows around the
    // building.
    platform::BitBlt(picture, kPictureLeft, kTipsRect.y, kPicture, kPicture, images.GetImageHDC("建物一覧mask"), left,
                     top, platform::RasterOp::And);
    platform::BitBlt(picture, kPictureLeft, kTipsRect.y, kPicture, kPicture, images.GetImageHDC("建物一覧"), left, top,
                     platform::RasterOp::Or);

    const int32_t base = BaseCost(improvement);
    // With no builder picked, the base cost is shown and compared, and weeks stays 0, so the weeks
    // line is left out.
    const int32_t cost = builder < 0 ? base : Cost(improvement, builder);
    const int16_t weeks = builder < 0 ? int16_t{0} : BuildWeeks(improvement, builder);
    const int32_t money = session_.People().DataGetAsLong("money");
    std::string product;
    std::string material;
    kingdom.GetConstructProduct(improvement, product, material);
    const int32_t profit = kingdom.GetConstructMoney(improvement);

    tips_ = "資金" + std::to_string(money) + "エニス";
    // When money falls short, the cost line is replaced by the shortage notice; otherwise it reads
    // base⇒cost, for example "建設費:1000⇒855".
    AppendLine(tips_, money < cost ? "建設費用が足りません" : "建設費:" + std::to_string(base) + "⇒" + std::to_string(cost));
    if (!product.empty()) AppendLine(tips_, "生産物:" + product);
    if (!material.empty()) AppendLine(tips_, "原料:" + material);
    if (profit > 0) AppendLine(tips_, "週利益:" + std::to_string(profit) + "エニス");
    if (weeks > 0) AppendLine(tips_, "建設には" + std::to_string(weeks) + "週間かかります");
    // Written over the pictures, so not through the frame's text call, which erases first.
    DrawFontText(frame_.Services().controls.fonts, picture, tips_, kTipsRect, kTipsStyle);
    // DrawFontText draws straight onto the picture, so the dialog is refreshed here by hand.
    frame_.Disp().Refresh();
}

bool frmConst::BuildAllowed() const {
    const int16_t improvement = picked_improvement_;
    const int16_t builder = picked_builder_;
    // Checked cheapest first; each failing test returns false before any later lookup.
    if (improvement < 0 || builder < 0) return false;
    if (session_.People().DataGetAsLong("money") < Cost(improvement, builder)) return false;
    const clsActiveHuman* talent = session_.People().Talents().Find(IdKey(builder));
    // A builder who is not among the talents, or whose action is nonzero, refuses the build.
    if (talent == nullptr || talent->PropAction() != 0) return false;
    // A tile holds one building: one standing there already refuses the build before any charge.
    const clsTile* tile = FindMapTile(session_.Kingdom(), tile_);
    return tile != nullptr && tile->propConstruct() < 1;
}

void frmConst::CheckExcute() { GLExcute.Enable(BuildAllowed()); }

void frmConst::GGList1_RowSelect(int16_t row) {
    // Unchecking a row clears the pick to -1, which disables "建設" and blanks the tips.
    picked_improvement_ = GGList1.Checked(row) ? RowID(GGList1, row) : int16_t{-1};
    CheckExcute();
    ShowConstructTips(picked_builder_, picked_improvement_);
}

// Only a preview: the tips follow the hovered row, but the pick is left alone.
void frmConst::GGList1_MouseSelect(int16_t row) { ShowConstructTips(picked_builder_, RowID(GGList1, row)); }

void frmConst::GGList1_MouseLeave() {
    // The tips return to the first checked row, or go blank when none is checked.
    picked_improvement_ = CheckedID(GGList1);
    ShowConstructTips(picked_builder_, picked_improvement_);
}

void frmConst::GGList2_RowSelect(int16_t row) {
    // Same as the improvement grid, for the builder pick.
    picked_builder_ = GGList2.Checked(row) ? RowID(GGList2, row) : int16_t{-1};
    CheckExcute();
    ShowConstructTips(picked_builder_, picked_improvement_);
}

// Previews the hovered builder's cost and weeks against the current improvement pick.
void frmConst::GGList2_MouseSelect(int16_t row) { ShowConstructTips(RowID(GGList2, row), picked_improvement_); }

void frmConst::GGList2_MouseLeave() {
    picked_builder_ = CheckedID(GGList2);
    ShowConstructTips(picked_builder_, picked_improvement_);
}

void frmConst::GLExcute_Click() {
    // Checked again before anything changes: a build either happens whole or costs nothing.
    if (!BuildAllowed()) return;
    const int16_t improvement = picked_improvement_;
    const int16_t builder = picked_builder_;
    const int16_t weeks = BuildWeeks(improvement, builder);
    const int32_t cost = Cost(improvement, builder);
    // When the kingdom refuses the tile, nothing is recorded or charged and the dialog stays open.
    if (!session_.Kingdom().ConstructionAsTile(tile_.area, tile_.row, tile_.col, builder, improvement, weeks)) return;
    // The builder's action is recorded as kind 4 with "improvement:weeks", for example "12:3".
    session_.People().AddAction(builder, 4, std::to_string(improvement) + ":" + std::to_string(weeks));
    // The money changes only after the build has started and the action is recorded.
    session_.People().DataSet("money", cost, 3);
    frame_.PlaySound("coin");
    // Ends the loop with Execute, so Show reports that a build has started.
    frame_.EndModal(DialogResult::Execute);
}

}  // namespace ruvo
