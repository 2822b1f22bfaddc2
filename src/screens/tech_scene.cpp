/*
 * Shows the technology tree: each technology's tile is drawn on the picture box's surface at the
 * place clsMngItem gives, with the selected-technology line at the bottom. Moving the pointer onto
 * a tile draws it in the hover look and shows a tips window beside it, tinted over the tree;
 * intMouseTech holds the tile under the pointer, 0 for none, and links the move and click
 * handlers. A left click adds the tile's technology to the queue, a right click removes it, and a
 * technology already open ignores both. The order is PlaceTechScene, the constructor, SetLoad
 * once, then SHOW on each visit.
 */
#include "screens/tech_scene.h"

#include <string>

#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "screens/scene_node.h"

namespace ruvo {
namespace {

constexpr std::string_view kFace = "MS UI Gothic";
constexpr std::string_view kBackground = "技術ツリー背景ライン入り";
constexpr std::string_view kTiles = "技術ツリー用イメージ";
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kQueueColor = 0x82004B;  // red 75, green 0, blue 130

constexpr platform::Rect kScreen{0, 0, 800, 600};
constexpr int kTileWidth = 120;
constexpr int kTileHeight = 25;
// Source row passed to BitBlt in the tile sheet for a tile under the pointer.
constexpr int16_t kHoverLook = 50;

constexpr platform::Rect kHint{640, 420, 140, 40};
constexpr platform::Rect kTitlePlate{5, 5, 200, 30};
constexpr platform::Rect kQueueLine{20, 560, 760, 40};
constexpr platform::Rect kReturn{675, 530, 100, 25};
constexpr int32_t kReturnFontColor = 1;  // gold
constexpr int16_t kReturnFontSize = 13;

// The tips window: 200 x 200 beside its tile, on the tile's left where the right side has no
// room, and raised to 390 where the bottom has none.
constexpr int kTipsSize = 200;
// Example: a tile at left 700 has 700 + 350 = 1050 > 800, so the tips go to 700 - 210 = 490; a
// tile at left 100 gets 230. A tile at top 450 has 450 + 200 = 650 > 600, so the tips are raised
// to top 390.
constexpr int kTipsRightGap = 130;
constexpr int kTipsLeftGap = 210;
constexpr int kTipsRoomRight = 350;
constexpr int kTipsRaisedTop = 390;
constexpr platform::Rect kTipsName{0, 10, 100, 20};
constexpr platform::Rect kTipsText{10, 40, 180, 160};
// The share of the tree kept under the tips: dark enough for white text.
constexpr int16_t kTipsKept = 30;

TextStyle Style(int32_t size, uint32_t color, int32_t format) {
    return TextStyle{std::string(kFace), size, color, false, format, true};
}

int32_t CentredLine() { return GetDrawTextFormat(2, true, 2); }
int32_t WrappedLeft() { return GetDrawTextFormat(1, false, 2); }

}  // namespace

// The tips window is a child of picTech, so its bounds are in picTech's coordinates, which
// FillTips relies on.
TechSceneParts PlaceTechScene(platform::Node& root, const controls::ControlServices& services) {
    platform::Node& picTech = PlaceSceneBehind(root, "picTech");
    auto& back = controls::PlaceControl<controls::ctrGraphicalLabelLite>(picTech, services, "GLTechReturn", kReturn);
    back.InitProperties();
    platform::Node& tips = picTech.AddChild("picTechTips", {0, 0, kTipsSize, kTipsSize});
    return TechSceneParts{picTech, back, tips};
}

clsTech::clsTech(const TechSceneParts& parts, const TechSceneServices& services) : parts_(parts), services_(services) {
    parts_.picTech.OnMouseMove = [this](const platform::MouseEvent& event) { picTech_MouseMove(event); };
    parts_.picTech.OnMouseUp = [this](const platform::MouseEvent& event) { picTech_MouseUp(event); };
    // The pointer on the tips window hides it.
    parts_.picTechTips.OnMouseMove = [this](const platform::MouseEvent&) { parts_.picTechTips.Visible(false); };
    parts_.GLTechReturn.OnClick = [this] { GReturn_Click(); };
    parts_.GLTechReturn.OnSound = [this](ControlSoundKind kind) {
        services_.sound.GControlPlay(static_cast<int32_t>(kind));
    };
}

// Clearing the handlers keeps the window from calling lambdas that capture a destroyed scene.
clsTech::~clsTech() {
    // The parts belong to the window and may outlive the scene.
    parts_.picTech.OnMouseMove = nullptr;
    parts_.picTech.OnMouseUp = nullptr;
    parts_.picTechTips.OnMouseMove = nullptr;
    parts_.GLTechReturn.OnClick = nullptr;
    parts_.GLTechReturn.OnSound = nullptr;
}

// The hint is drawn once into the background; the return button then copies the background under
// its place, so its copy includes whatever is already drawn there.
void clsTech::SetLoad() {
    parts_.picTech.Move(kScreen);
    services_.images.SetImage(Tree(), std::string(kBackground));
    DrawFontText(services_.fonts, Tree(), "右クリックで選択技術の解除", kHint, Style(12, kBlack, WrappedLeft()));
    parts_.picTech.Refresh();

    parts_.picTechTips.Move({0, 0, kTipsSize, kTipsSize});
    parts_.picTechTips.Visible(false);

    controls::ctrGraphicalLabelLite& back = parts_.GLTechReturn;
    back.BackImageCopy(Tree(), static_cast<int16_t>(kReturn.x), static_cast<int16_t>(kReturn.y));
    back.SetLeft(kReturn.x);
    back.SetTop(kReturn.y);
    back.SetHeight(kReturn.h);
    back.SetWidth(kReturn.w);
    back.FontColor(kReturnFontColor);
    back.FontSize(kReturnFontSize);
    back.Text("戻る");
    back.SHOW();
    back.Refresh();
}

// The tiles and queue line are redrawn each visit, and the title plate is drawn after them so it
// lies on top.
void clsTech::SHOW() {
    DrawTree();
    DrawQueueLine();
    parts_.GLTechReturn.MouseLeave();
    // Nothing under the pointer: no tips left over from the last visit.
    intMouseTech = 0;
    parts_.picTechTips.Visible(false);
    platform::Surface& tree = Tree();
    platform::BitBlt(tree, kTitlePlate.x, kTitlePlate.y, kTitlePlate.w, kTitlePlate.h,
                     services_.images.GetImageHDC("エリアmask"), 0, 0, platform::RasterOp::And);
    platform::BitBlt(tree, kTitlePlate.x, kTitlePlate.y, kTitlePlate.w, kTitlePlate.h,
                     services_.images.GetImageHDC("エリア"), 0, 0, platform::RasterOp::Or);
    DrawFontText(services_.fonts, tree, "技術ツリー", kTitlePlate, Style(14, kWhite, CentredLine()));
    parts_.picTech.Refresh();
    parts_.picTech.Enabled(true);
    parts_.picTech.BringToFront();
}

// ---- Drawing -----------------------------------------------------------------------------------

void clsTech::DrawTechTile(int16_t id, int16_t look, uint32_t name_color) {
    int16_t left = 0;
    int16_t top = 0;
    services_.items.GetTechImage(id, left, top);
    platform::BitBlt(Tree(), left, top, kTileWidth, kTileHeight, services_.images.GetImageHDC(std::string(kTiles)), 0,
                     look);
    DrawFontText(services_.fonts, Tree(), services_.items.GetTechName(id), {left, top, kTileWidth, kTileHeight},
                 Style(12, name_color, CentredLine()));
}

// GetTechImage's return value is used as the tile's own look, the one it has when not under the
// pointer.
void clsTech::DrawOwnLook(int16_t id) {
    int16_t left = 0;
    int16_t top = 0;
    DrawTechTile(id, services_.items.GetTechImage(id, left, top), kWhite);
}

void clsTech::DrawTree() {
    for (const clsTechnology& technology : services_.items.TechnologyRecords()) DrawOwnLook(technology.PropID());
}

// Copying the same strip from the background image first erases the previous queue text.
void clsTech::DrawQueueLine() {
    platform::Surface& tree = Tree();
    platform::BitBlt(tree, kQueueLine.x, kQueueLine.y, kQueueLine.w, kQueueLine.h,
                     services_.images.GetImageHDC(std::string(kBackground)), kQueueLine.x, kQueueLine.y);
    DrawFontText(services_.fonts, tree, services_.items.GetSelectTechName(), kQueueLine,
                 Style(12, kQueueColor, WrappedLeft()));
}

// Move runs before FillTips, which reads the new bounds to know which part of the tree to copy.
void clsTech::PlaceTips(int16_t id) {
    int16_t left = 0;
    int16_t top = 0;
    services_.items.GetTechImage(id, left, top);
    const int tips_left = left + kTipsRoomRight > kScreen.w ? left - kTipsLeftGap : left + kTipsRightGap;
    const int tips_top = top + kTipsSize > kScreen.h ? kTipsRaisedTop : top;
    parts_.picTechTips.Move({tips_left, tips_top, kTipsSize, kTipsSize});
    FillTips(id);
    parts_.picTechTips.Visible(true);
}

// The tree under the window's bounds is copied as its backdrop, then darkened so only 30 of it
// remains under the white text.
void clsTech::FillTips(int16_t id) {
    platform::Node& window = parts_.picTechTips;
    platform::Surface& tips = window.Picture();
    const platform::Rect at = window.Bounds();
    platform::BitBlt(tips, 0, 0, at.w, at.h, Tree(), at.x, at.y);
    TintDC(tips, kBlack, kTipsKept);
    DrawFontText(services_.fonts, tips, services_.items.GetTechName(id), kTipsName, Style(12, kWhite, CentredLine()));
    DrawFontText(services_.fonts, tips, services_.items.GetTechTips(id), kTipsText, Style(12, kWhite, WrappedLeft()));
    window.Refresh();
}

// ---- Pointing and clicking ---------------------------------------------------------------------

void clsTech::picTech_MouseMove(const platform::MouseEvent& event) {
    const int16_t id = services_.items.GetMouseTechIndex(event.x, event.y);
    if (id == intMouseTech) return;
    if (intMouseTech != 0) DrawOwnLook(intMouseTech);
    if (id != 0) {
        DrawTechTile(id, kHoverLook, kBlack);
        PlaceTips(id);
    } else {
        parts_.picTechTips.Visible(false);
    }
    intMouseTech = id;
    parts_.picTech.Refresh();
}

// Clicks away from a tile or on an open technology do nothing. Other buttons change no queue but
// still redraw.
void clsTech::picTech_MouseUp(const platform::MouseEvent& event) {
    clsMngItem& items = services_.items;
    if (intMouseTech == 0 || items.CheckOpenTechnology(intMouseTech)) return;
    if (event.button == platform::kLeftButton) items.AddTechStart(intMouseTech);
    if (event.button == platform::kRightButton) items.DeleteTechStart(intMouseTech);
    DrawQueueLine();
    // The tile under the pointer shows its new state until the pointer moves to another.
    DrawTree();
    parts_.picTech.Refresh();
    // The tips are refilled over the redrawn tree so they reflect the technology's new state.
    FillTips(intMouseTech);
}

// The screen is disabled before OnReturnMain so it stays inactive behind the main screen.
void clsTech::GReturn_Click() {
    parts_.picTech.Enabled(false);
    if (OnReturnMain) OnReturnMain();
}

}  // namespace ruvo
