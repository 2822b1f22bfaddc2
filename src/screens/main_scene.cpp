/*
 * Draws the main game screen onto picMain once, then keeps its info fields, research bar, minimap
 * and price panel up to date, and turns control clicks into the scene's events. SetLoad lays out
 * the background, panels, bars, menus and frames. It then keeps a copy of each panel as it looks
 * with its labels, and it registers the fields and works out how far each may spread. DrawData
 * later restores a field's room from that copy and writes the current value, which comes from the
 * kingdom, battle or people data. Handlers that pass control outward disable picMain first, and
 * SHOW enables it again.
 */
#include "screens/main_scene.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <span>

#include "dialogs/dialog_frame.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/palette.h"
#include "platform/text_layout.h"
#include "screens/field_fit.h"
#include "screens/research_bar.h"

namespace ruvo {
namespace {

// Every text on this screen is drawn in this face and in kWhite, through DrawText.
constexpr std::string_view kFace = "MS UI Gothic";
constexpr uint32_t kWhite = 0xFFFFFF;

// Screen rectangles as x, y, width, height; the two info panels are the origin of their labels,
// bars and fields.
constexpr platform::Rect kKingdomBox{10, 10, 250, 230};
constexpr platform::Rect kAdventurerBox{10, 280, 250, 310};
constexpr platform::Rect kPriceFrame{284, 390, 506, 200};
constexpr platform::Rect kMapFrame{637, 10, 156, 160};
constexpr platform::Rect kResearchBar{200, 5, kResearchBarWidth, 30};
constexpr platform::Rect kResearchText{230, 5, 370, 30};
constexpr platform::Rect kSubMenuTip{270, 360, 300, 25};
// The strips under the minimap and the price panel, with the place of their background in the
// frame pictures.
constexpr platform::Rect kMapStrip{647, 145, 130, 20};
// kPriceName and kPriceStock split this strip side by side: 544 + 120 = 664, and 120 + 110 = 230,
// the strip's width.
constexpr platform::Rect kPriceStrip{544, 395, 230, 20};
constexpr platform::Rect kPriceName{544, 395, 120, 20};
constexpr platform::Rect kPriceStock{664, 395, 110, 20};

// The bars' colours.
constexpr int32_t kBarTrack = palette::kBlue;
constexpr int32_t kBarProgress = palette::kGold;

// The bars: element, panel, place in the panel, maximum, the key whose value they show; in the
// order the layout sets them up.
struct BarLayout {
    int element;
    bool kingdom;
    int left;
    int top;
    int16_t maximum;
    std::string_view key;
};
// For example, the first bar lies at (10 + 75, 10 + 158) = (85, 168) on the screen, inside
// kKingdomBox. Each of the five battle keys has an entry here, which DrawData relies on.
constexpr std::array<BarLayout, 9> kBars = {{
    {0, true, 75, 158, 2500, "北方面"},
    {3, true, 10, 185, 250, "西方面"},
    {2, true, 135, 185, 2500, "東方面"},
    {1, true, 75, 212, 100, "南方面"},
    {4, false, 10, 238, 4000, "line"},
    {5, false, 10, 268, 4000, "sword"},
    {6, false, 125, 268, 4000, "spear"},
    {7, false, 10, 298, 4000, "bow"},
    {8, false, 125, 298, 4000, "horse"},
}};

// Linear search by key; returns -1 for a key that has no bar, such as "population".
int BarOfKey(std::string_view key) {
    for (const BarLayout& bar : kBars) {
        if (bar.key == key) return bar.element;
    }
    return -1;
}

// These keys are read from the battle data as numbers rather than as text, and each of them has a
// bar in kBars.
bool IsBattleKey(std::string_view key) {
    return key == "line" || key == "sword" || key == "spear" || key == "bow" || key == "horse";
}

// A bar shows at most its maximum, so a value past the 16 bits of a bar only has to stay large.
int16_t BarValue(int64_t value) {
    // For example, 40000 clamps to 32767, which is still above the 4000 maximum of the battle
    // bars, so the bar stays full instead of wrapping to a negative value.
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

struct Label {
    std::string_view text;
    int left;
    int top;
    int width;
};
// left and top are relative to the kingdom panel; width is the drawing box, and MakeFieldRooms
// measures the text's real width instead.
constexpr std::array<Label, 8> kKingdomLabels = {{
    {"人口", 55, 60, 80}, {"地価", 55, 80, 80}, {"裕福度", 55, 100, 80}, {"軍の進路", 55, 120, 100},
    {"北探索", 80, 140, 80}, {"東探索", 140, 167, 80}, {"西探索", 15, 167, 80}, {"南探索", 80, 194, 80},
}};
// Offsets relative to kKingdomBox's partner kAdventurerBox; these labels are drawn without the
// single-line flag.
constexpr std::array<Label, 17> kAdventurerLabels = {{
    {"名前", 10, 40, 80}, {"出身", 10, 60, 80}, {"年齢", 125, 60, 80}, {"称号", 10, 80, 80},
    {"資金", 10, 100, 80}, {"支払い", 10, 120, 80}, {"人材", 10, 140, 80}, {"傭兵", 125, 140, 80},
    {"土地", 10, 160, 80}, {"倉庫", 125, 160, 80}, {"貢献", 10, 180, 80}, {"文化", 125, 180, 80},
    {"陣形", 10, 220, 80}, {"剣術", 10, 250, 80}, {"槍術", 125, 250, 80}, {"弓術", 10, 280, 80},
    {"馬術", 125, 280, 80},
}};

// Entry i gets slot i and image column i in the main menu; its text is also the keyword passed to
// IMenu_Click.
constexpr std::array<std::string_view, 7> kMainMenu = {"人事", "建設", "倉庫", "アイテム", "王国", "研究", "システム"};

}  // namespace

// The minimap and price boxes need their pictures placed before they are handed over; the price
// box reads the session's item data.
clsMain::clsMain(const MainSceneParts& parts, const MainScreenServices& services, const clsMngImage& images,
                 platform::FontLibrary& fonts)
    : parts_(parts),
      session_(services.session),
      images_(images),
      sound_(services.sound),
      fonts_(fonts),
      cMSG_(services.dialogs),
      cPrice(services.session.Items(), images, fonts),
      menu_(*this, services) {
    parts_.picMainMap.Move({640, 40, 150, 100});
    cMap.SetPicture(parts_.picMainMap);
    parts_.picMainPrice.Move({287, 420, 500, 150});
    cPrice.SetPicture(parts_.picMainPrice);

    // Each lambda captures this, which is why the destructor clears the window-owned controls'
    // handlers. The handlers of cMap and cPrice go away with those members.
    parts_.GIMenu.OnClick = [this](int16_t, const std::string& keyword) { IMenu_Click(keyword); };
    parts_.GIMenu.OnSound = [this](ControlSoundKind kind) { sound_.GControlPlay(static_cast<int32_t>(kind)); };
    parts_.GISubMenu.OnSound = [this](ControlSoundKind kind) { sound_.GControlPlay(static_cast<int32_t>(kind)); };
    parts_.GISubMenu.OnMouseMove = [this](int16_t index, const std::string&) { ISubMenu_MouseMove(index); };
    parts_.GISubMenu.OnMouseLeave = [this] { ISubMenu_MouseLeave(); };
    parts_.GISubMenu.OnClick = [this](int16_t, const std::string& keyword) { ISubMenu_Click(keyword); };
    parts_.GBMain.OnClick = [this] { NextTurn_Click(); };
    cMap.OnMove = [this](const std::string& name) { cMap_Move(name); };
    cMap.OnLeave = [this] { cMap_Leave(); };
    cMap.OnClick = [this](const std::string& name) { cMap_Click(name); };
    cPrice.OnMove = [this](int16_t row, int16_t col) { cPrice_Move(row, col); };
    cPrice.OnLeave = [this] { cPrice_Leave(); };
    cPrice.OnClick = [this](int16_t row, int16_t col) { cPrice_Click(row, col); };
}

clsMain::~clsMain() {
    // The controls belong to the window and may outlive the scene.
    parts_.GIMenu.OnClick = nullptr;
    parts_.GIMenu.OnSound = nullptr;
    parts_.GISubMenu.OnSound = nullptr;
    parts_.GISubMenu.OnMouseMove = nullptr;
    parts_.GISubMenu.OnMouseLeave = nullptr;
    parts_.GISubMenu.OnClick = nullptr;
    parts_.GBMain.OnClick = nullptr;
}

// Stored for LOG and LimitLOG, which the menu's commands read.
void clsMain::SetLOG(std::string pLOG, std::string pLimitLOG) {
    strLOG = std::move(pLOG);
    strLimitLOG = std::move(pLimitLOG);
}

// Both logs are cleared, so a loaded game shows no log until SetLOG is called.
void clsMain::Init() {
    strLOG.clear();
    strLimitLOG.clear();
    // The capital and the first plain are always open; the others as far as the army has come.
    for (const MinimapArea& area : kMinimapAreas) {
        if (area.area_id < 2) continue;
        // Areas 0 and 1 were marked open by SetArea during SetLoad; each other area follows the
        // kingdom's state, so closing also works after a load.
        cMap.SetOpen(area.name, session_.Kingdom().CheckAreaOpen(area.area_id));
    }
    // The image is rebuilt here because SetOpen by itself does not redraw.
    cMap.CreateImage();
}

void clsMain::DiscoveryArea(std::string_view AreaName) { cMap.SetOpen(AreaName, true); }

// ---- Layout ------------------------------------------------------------------------------------

void clsMain::SetLoad() {
    // Order matters here: the background must be on picMain before DrawPanel reads the screen
    // under each panel, and each panel before its bars.
    parts_.picMain.Move({0, 0, 800, 600});
    platform::Surface& screen = parts_.picMain.Picture();
    images_.SetImage(screen, "背景");
    parts_.picMain.Refresh();
    // picList gets the same background picture at full screen size.
    parts_.picList.Move({0, 0, 800, 600});
    images_.SetImage(parts_.picList.Picture(), "背景");
    parts_.picList.Refresh();

    hKingdomDC = DrawPanel(kKingdomBox, "王国情報");
    for (const BarLayout& bar : kBars) {
        if (bar.kingdom) SetUpBar(bar.element, kKingdomBox, bar.left, bar.top, bar.maximum);
    }
    DrawMasked("価格情報", kPriceFrame.x, kPriceFrame.y, kPriceFrame.w, kPriceFrame.h);
    hAdventurerDC = DrawPanel(kAdventurerBox, "冒険者情報");
    for (const BarLayout& bar : kBars) {
        if (!bar.kingdom) SetUpBar(bar.element, kAdventurerBox, bar.left, bar.top, bar.maximum);
    }

    // The menus take this as their backdrop, at the same place they sit on the screen.
    const platform::Surface& background = images_.GetImageHDC("背景");
    controls::ctrGraphicalImage& menu = parts_.GIMenu;
    menu.SetMove(270, 260);
    menu.SetImage(images_.GetImageHDC("メニュBase"), images_.GetImageHDC("メニュBasemask"),
                  images_.GetImageHDC("メニュMove"), 70, 30);
    menu.SetDisp(background, 270, 260, 4, 70, 30);
    menu.Padding(3);
    // The menu's entries are fixed, while the sub-menu's are refilled by every IMenu_Click.
    for (std::size_t i = 0; i < kMainMenu.size(); ++i) {
        menu.SetKeyword(static_cast<int16_t>(i), std::string(kMainMenu[i]), 0, static_cast<int16_t>(i));
    }
    menu.Paint();
    menu.SHOW();

    controls::ctrGraphicalImage& sub_menu = parts_.GISubMenu;
    sub_menu.SetMove(270, 330);
    sub_menu.SetImage(images_.GetImageHDC("サブメニュBase"), images_.GetImageHDC("サブメニュBasemask"),
                      images_.GetImageHDC("サブメニュMove"), 50, 25);
    sub_menu.SetDisp(background, 270, 330, 7, 50, 25);
    sub_menu.Padding(3);
    // The sub-menu stays hidden until a main-menu click fills and shows it.
    sub_menu.HIDE();

    parts_.GBMain.SetButton(screen, 600, 300, images_.GetImageHDC("NextTurn"), 6, 30);

    DrawLabels();
    // A field is restored from its panel's kept copy before its text is written. With the
    // game's face the last strokes of a few labels ("支払い", "傭兵") reach a pixel or two into the
    // field beside them, so the copies take the labels too, or every redraw would clip them.
    platform::BitBlt(*hKingdomDC, 0, 0, kKingdomBox.w, kKingdomBox.h, screen, kKingdomBox.x, kKingdomBox.y);
    platform::BitBlt(*hAdventurerDC, 0, 0, kAdventurerBox.w, kAdventurerBox.h, screen, kAdventurerBox.x, kAdventurerBox.y);

    // cPrice already has its picture from the constructor; here it loads its images.
    cPrice.LoadImage();
    parts_.GMSGLOG.SetMove(100, 50, 600, 500);

    DrawMasked("地図情報", kMapFrame.x, kMapFrame.y, kMapFrame.w, kMapFrame.h);
    cMap.SetImage(clsMap::kBaseImage, images_.GetImageHDC("ミニマップBase"));
    cMap.SetImage(clsMap::kMaskImage, images_.GetImageHDC("ミニマップMask"));
    cMap.SetImage(clsMap::kMoveImage, images_.GetImageHDC("ミニマップMove"));
    // Areas with id 0 or 1 start open; Init sets the rest.
    for (const MinimapArea& area : kMinimapAreas) cMap.SetArea(area.name, area.color, area.area_id < 2);

    // The fields must be registered before MakeFieldRooms, which works out a room for each entry
    // of colDrawData.
    SetDrawLayout();
    MakeFieldRooms();
    parts_.picMain.Refresh();
}

// The buffer returned is panel-sized with its origin at the panel's corner; SetLoad keeps it as
// the panel's copy and later overwrites it with the screen once labels are drawn.
std::unique_ptr<platform::Surface> clsMain::DrawPanel(const platform::Rect& panel, const std::string& picture) {
    // The screen under the panel darkened by half, the frame laid on it and the panel's inside
    // lit; the frame's white surroundings then let the screen show through.
    platform::Surface& screen = parts_.picMain.Picture();
    auto buffer = CreateMemoryDC(static_cast<int16_t>(panel.w), static_cast<int16_t>(panel.h));
    platform::BitBlt(*buffer, 0, 0, panel.w, panel.h, screen, panel.x, panel.y);
    TintDC(*buffer, 0x000000, 50);
    platform::BitBlt(*buffer, 0, 0, panel.w, panel.h, images_.GetImageHDC(picture + "mask"), 0, 0, platform::RasterOp::And);
    platform::BitBlt(*buffer, 0, 0, panel.w, panel.h, images_.GetImageHDC(picture), 0, 0, platform::RasterOp::Or);
    platform::BitBlt(*buffer, 0, 0, panel.w, panel.h, images_.GetImageHDC(picture + "背景"), 0, 0, platform::RasterOp::Or);
    // The mask is built from the buffer's white pixels, which decide where the screen stays
    // visible in the two final blits.
    const auto mask = CreateMaskDC(*buffer, static_cast<int16_t>(panel.w), static_cast<int16_t>(panel.h), 0xFFFFFF);
    platform::BitBlt(screen, panel.x, panel.y, panel.w, panel.h, *mask, 0, 0, platform::RasterOp::And);
    platform::BitBlt(screen, panel.x, panel.y, panel.w, panel.h, *buffer, 0, 0, platform::RasterOp::Or);
    return buffer;
}

// The bar's position is absolute: for example, element 4 ("line") lands at (10 + 10, 280 + 238) =
// (20, 518). Its 100 by 5 size must match the rectangles MakeFieldRooms marks as taken.
void clsMain::SetUpBar(int element, const platform::Rect& panel, int left, int top, int16_t maximum) {
    controls::GraphicalGraph& bar = *parts_.GMainResearch[static_cast<std::size_t>(element)];
    const int x = panel.x + left;
    const int y = panel.y + top;
    bar.FrameSize(0);
    // The bar draws over the background picture taken at its own screen place.
    bar.SetImage(images_.GetImageHDC("背景"), static_cast<int16_t>(x), static_cast<int16_t>(y));
    bar.Translucent(false);
    bar.TransColor(kBarTrack);
    bar.ProgressColor(kBarProgress);
    bar.ProgressTR(25);
    bar.SetLeft(x);
    bar.SetTop(y);
    bar.SetHeight(5);
    bar.SetWidth(100);
    bar.Max(maximum);
    bar.Value(0);
    bar.SHOW();
}

// Kingdom labels are drawn single-line and adventurer labels without that flag; both use size 12
// in a box 20 high.
void clsMain::DrawLabels() {
    const int32_t single_line = GetDrawTextFormat(1, true, 0);
    for (const Label& label : kKingdomLabels) {
        DrawText(label.text, {kKingdomBox.x + label.left, kKingdomBox.y + label.top, label.width, 20}, 12, single_line);
    }
    const int32_t wrapped = GetDrawTextFormat(1, false, 0);
    for (const Label& label : kAdventurerLabels) {
        DrawText(label.text, {kAdventurerBox.x + label.left, kAdventurerBox.y + label.top, label.width, 20}, 12, wrapped);
    }
}

// Draws picture + "mask" with AND and then picture with OR at the given screen place, so the
// picture's surroundings keep the screen.
void clsMain::DrawMasked(const std::string& picture, int left, int top, int width, int height) {
    platform::Surface& screen = parts_.picMain.Picture();
    platform::BitBlt(screen, left, top, width, height, images_.GetImageHDC(picture + "mask"), 0, 0, platform::RasterOp::And);
    platform::BitBlt(screen, left, top, width, height, images_.GetImageHDC(picture), 0, 0, platform::RasterOp::Or);
}

void clsMain::DrawText(std::string_view text, const platform::Rect& rect, int32_t size, int32_t format) {
    DrawFontText(fonts_, parts_.picMain.Picture(), text, rect, TextStyle{std::string(kFace), size, kWhite, false, format, true});
}

// ---- Info fields -------------------------------------------------------------------------------

void clsMain::AddDrawData(std::string DataName, int32_t Area, int16_t Left, int16_t Top, int16_t Width, int16_t Height,
                          int32_t Alignment, int16_t FontSize) {
    // Aggregate order follows clsDrawData's members, so Top comes before Left here, although the
    // parameters are in the other order.
    colDrawData.push_back(clsDrawData{Top, Left, Width, Height, Area, std::move(DataName),
                                      GetDrawTextFormat(Alignment, true, 0), FontSize});
}

// The registration order decides the order in which SHOW("all") draws the fields, and it is the
// index into field_rooms_.
void clsMain::SetDrawLayout() {
    if (!colDrawData.empty()) return;  // the layout is registered once
    constexpr int32_t k = kKingdomPanel;
    constexpr int32_t a = kAdventurerPanel;
    // Offsets are relative to the panel: "population" sits at (10 + 140, 10 + 60) = (150, 70) on
    // the screen, 80 by 20. Alignment 3 and 2 pass through GetDrawTextFormat.
    AddDrawData("date", k, 0, 35, 220, 20, 3, 16);
    AddDrawData("population", k, 140, 60, 80, 20, 3, 12);
    AddDrawData("affluence", k, 140, 100, 80, 20, 3, 12);
    AddDrawData("priceofland", k, 140, 80, 80, 20, 3, 12);
    AddDrawData("北方面", k, 130, 145, 40, 15, 3, 10);
    AddDrawData("南方面", k, 130, 199, 40, 15, 3, 10);
    AddDrawData("西方面", k, 65, 171, 40, 15, 3, 10);
    AddDrawData("東方面", k, 190, 171, 40, 15, 3, 10);
    AddDrawData("armyresearch", k, 140, 120, 80, 20, 3, 12);
    AddDrawData("name", a, 45, 40, 135, 20, 2, 12);
    AddDrawData("occupation", a, 45, 60, 75, 20, 2, 12);
    AddDrawData("age", a, 165, 60, 80, 20, 2, 12);
    AddDrawData("rank", a, 45, 80, 135, 20, 2, 12);
    AddDrawData("money", a, 45, 100, 125, 20, 3, 12);
    AddDrawData("pay", a, 55, 120, 115, 20, 3, 12);
    AddDrawData("human", a, 45, 140, 65, 20, 3, 12);
    AddDrawData("soldier", a, 155, 140, 90, 20, 3, 12);
    AddDrawData("land", a, 45, 160, 65, 20, 3, 12);
    AddDrawData("storage", a, 165, 160, 80, 20, 3, 12);
    AddDrawData("curcontribution", a, 45, 180, 65, 20, 3, 12);
    AddDrawData("culture", a, 165, 180, 75, 20, 3, 12);
    AddDrawData("line", a, 45, 225, 55, 15, 3, 10);
    AddDrawData("sword", a, 45, 255, 55, 15, 3, 10);
    AddDrawData("spear", a, 165, 255, 55, 15, 3, 10);
    AddDrawData("bow", a, 45, 285, 55, 15, 3, 10);
    AddDrawData("horse", a, 165, 285, 55, 15, 3, 10);
    // Nine narrow fields share the row at 205, about 25 px apart, each only 11 to 13 px wide, so a
    // longer value depends on its room.
    AddDrawData("harvest", a, 18, 205, 12, 15, 3, 10);
    AddDrawData("mining", a, 43, 205, 13, 15, 3, 10);
    AddDrawData("production", a, 70, 205, 12, 15, 3, 10);
    AddDrawData("haul", a, 97, 205, 11, 15, 3, 10);
    AddDrawData("manufacturing", a, 123, 205, 12, 15, 3, 10);
    AddDrawData("traffic", a, 150, 205, 12, 15, 3, 10);
    AddDrawData("search", a, 175, 205, 13, 15, 3, 10);
    AddDrawData("construction", a, 204, 205, 11, 15, 3, 10);
    AddDrawData("technology", a, 228, 205, 12, 15, 3, 10);
}

// Any Area other than kKingdomPanel is placed in the adventurer panel.
platform::Rect clsMain::FieldRect(const clsDrawData& field) const {
    const platform::Rect panel = field.Area == kKingdomPanel ? kKingdomBox : kAdventurerBox;
    return {panel.x + field.Left, panel.y + field.Top, field.Width, field.Height};
}

// field_rooms_ is rebuilt as a list parallel to colDrawData, so it must be rebuilt whenever the
// fields change.
void clsMain::MakeFieldRooms() {
    // What each panel shows beside its fields: the labels as far as their text reaches, the
    // bars, and the fields themselves.
    constexpr int kFrame = 6;  // the panel pictures' frames
    platform::Font& label_font = fonts_.Get({std::string(kFace), FontCellHeight(12), false});
    const auto taken_in = [&](const platform::Rect& panel, std::span<const Label> labels, bool kingdom) {
        std::vector<platform::Rect> taken;
        for (const Label& label : labels) {
            // The measured width is used instead of label.width, so a field may spread over the
            // part of a label's 80 px box that its text leaves empty.
            const int width = platform::MeasureText(label_font, label.text, 0, platform::text_format::kSingleLine).width;
            taken.push_back({panel.x + label.left, panel.y + label.top, width, 20});
        }
        for (const BarLayout& bar : kBars) {
            if (bar.kingdom == kingdom) taken.push_back({panel.x + bar.left, panel.y + bar.top, 100, 5});
        }
        return taken;
    };
    const std::vector<platform::Rect> kingdom_taken = taken_in(kKingdomBox, kKingdomLabels, true);
    const std::vector<platform::Rect> adventurer_taken = taken_in(kAdventurerBox, kAdventurerLabels, false);
    field_rooms_.clear();
    for (const clsDrawData& field : colDrawData) {
        const bool kingdom = field.Area == kKingdomPanel;
        const platform::Rect panel = kingdom ? kKingdomBox : kAdventurerBox;
        // Each field gets its own copy of the panel's taken list, to which the other fields are
        // added.
        std::vector<platform::Rect> taken = kingdom ? kingdom_taken : adventurer_taken;
        for (const clsDrawData& other : colDrawData) {
            // Excluded by address, so only the field itself is left out; another field with the
            // same rectangle still counts as taken.
            if (&other != &field && other.Area == field.Area) taken.push_back(FieldRect(other));
        }
        // The room may not reach the panel's 6 px side frames, but it may use the panel's full
        // height.
        const platform::Rect inside{panel.x + kFrame, panel.y, panel.w - 2 * kFrame, panel.h};
        field_rooms_.push_back(FieldRoom(FieldRect(field), inside, taken));
    }
}

// A key that is not registered draws nothing and changes no bar.
void clsMain::DrawData(std::string_view DataName) {
    const auto record = std::find_if(colDrawData.begin(), colDrawData.end(),
                                     [&](const clsDrawData& field) { return field.DataName == DataName; });
    if (record == colDrawData.end()) return;
    const bool kingdom = record->Area == kKingdomPanel;
    const platform::Rect panel = kingdom ? kKingdomBox : kAdventurerBox;
    const platform::Rect at = FieldRect(*record);
    const int bar = BarOfKey(DataName);

    std::string text;
    if (kingdom) {
        text = session_.Kingdom().DataGet(DataName);
        if (bar >= 0) {
            int64_t value = 0;
            // The whole text must be a number: "1200" moves the bar, while "1,200", " 12" or an
            // empty text leave it unchanged, and the text is still drawn.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // A text that is no number leaves the bar as it was.
            if (error == std::errc() && end == text.data() + text.size()) {
                parts_.GMainResearch[static_cast<std::size_t>(bar)]->Value(BarValue(value));
            }
        }
    } else if (IsBattleKey(DataName)) {
        // The bar index is always valid here, because every battle key has an entry in kBars.
        const int32_t value = session_.Battle().DataGet(DataName);
        text = std::to_string(value);
        parts_.GMainResearch[static_cast<std::size_t>(bar)]->Value(BarValue(value));
    } else {
        text = session_.People().DataGet(DataName);
    }
    // The field's whole room is restored, so no part of a wider text drawn before is left; the
    // text then takes the field, or as much of the room as it needs to show whole.
    const platform::Rect room = field_rooms_[static_cast<std::size_t>(record - colDrawData.begin())];
    const platform::Surface& buffer = kingdom ? *hKingdomDC : *hAdventurerDC;
    // The copy's source point is the room's offset inside the panel, because the kept copy's
    // origin is the panel's corner.
    platform::BitBlt(parts_.picMain.Picture(), room.x, room.y, room.w, room.h, buffer, room.x - panel.x, room.y - panel.y);
    // FitFieldText picks the rectangle and size within the room that the text is drawn with.
    const FieldText fitted = FitFieldText(fonts_, kFace, text, at, record->FontSize, static_cast<uint32_t>(record->Format), room);
    DrawText(text, fitted.rect, fitted.size, record->Format);
}

// ---- Research bar ------------------------------------------------------------------------------

void clsMain::DrawTech() {
    const clsMngItem& items = session_.Items();
    int32_t value = 0;
    int32_t research = 0;
    std::string technology;
    std::string type;
    const bool queued = items.GetTechnologyResearch(value, research, technology, type);
    platform::Surface& screen = parts_.picMain.Picture();
    const auto layer = [&](const std::string& picture, int width) {
        platform::BitBlt(screen, kResearchBar.x, kResearchBar.y, width, kResearchBar.h,
                         images_.GetImageHDC(picture + "mask"), 0, 0, platform::RasterOp::And);
        platform::BitBlt(screen, kResearchBar.x, kResearchBar.y, width, kResearchBar.h, images_.GetImageHDC(picture), 0,
                         0, platform::RasterOp::Or);
    };
    layer("研究バーBase", kResearchBar.w);
    std::string text = "技術:選択なし";
    if (queued) {
        const ResearchBarLook look = MakeResearchBarLook(value, research, items.CalcTechnologyResearch(), technology, type);
        layer("研究バーNext", look.next_width);
        layer("研究バーNow", look.now_width);
        text = look.text;
    }
    // Drawn over the bar pictures, whether it is the default text or the look's text.
    DrawText(text, kResearchText, 14, kFormatSingleLine | kFormatVCenter);
}

// ---- Showing -----------------------------------------------------------------------------------

void clsMain::SHOW(std::string_view Target) {
    // "all" rebuilds the minimap and prices before the fields, which are drawn in registration
    // order.
    if (Target == "all") {
        cMap.CreateImage();
        cPrice.DrawAllPrice();
        DrawTech();
        for (const clsDrawData& field : colDrawData) DrawData(field.DataName);
        parts_.picMain.Refresh();
    } else if (Target == "area") {
        for (const char* key : {"pay", "soldier", "money", "human"}) DrawData(key);
        parts_.picMain.Refresh();
    }
    // This also refreshes picMain, so even a target that redraws nothing shows the cleared tip
    // line.
    ISubMenu_MouseLeave();
    parts_.GISubMenu.HIDE();
    parts_.picMain.Enabled(true);
    parts_.picMain.BringToFront();
}

// ---- Menus and the next-turn button ------------------------------------------------------------

void clsMain::IMenu_Click(const std::string& Keyword) {
    // Kept so that sub-menu tips can be looked up for the menu that opened them.
    strMenuKeyword = Keyword;
    const std::vector<clsMenu> rows = session_.Kingdom().GetSubMenuList(Keyword);
    controls::ctrGraphicalImage& sub_menu = parts_.GISubMenu;
    sub_menu.Clear();
    // Cells are filled by each row's PropIndex, not by its place in the list: with rows indexed 0,
    // 1 and 4, cells 0 and 1 are filled, 2 stays empty and 4 is never reached. With duplicate
    // indexes, the first row wins.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto entry = std::find_if(rows.begin(), rows.end(),
                                        [&](const clsMenu& row) { return row.PropIndex() == static_cast<int16_t>(i); });
        if (entry == rows.end()) continue;  // an index without an entry leaves its cell empty
        sub_menu.SetKeyword(static_cast<int16_t>(i), entry->PropMessage(), entry->PropImageRow(), entry->PropImageCol());
    }
    sub_menu.Paint();
    sub_menu.SHOW();
}

void clsMain::ISubMenu_MouseMove(int16_t Index) {
    // The tip is looked up by the hovered index under the remembered menu keyword; the strip is
    // cleared from the background at the same screen place.
    const std::string tip = session_.Kingdom().GetSubMenuTips(Index, strMenuKeyword);
    RestoreStrip(kSubMenuTip, "背景", kSubMenuTip.x, kSubMenuTip.y);
    DrawText(tip, kSubMenuTip, 12, kFormatSingleLine | kFormatVCenter);
    parts_.picMain.Refresh();
}

void clsMain::ISubMenu_MouseLeave() {
    RestoreStrip(kSubMenuTip, "背景", kSubMenuTip.x, kSubMenuTip.y);
    parts_.picMain.Refresh();
}

void clsMain::ISubMenu_Click(const std::string& Keyword) {
    // The command may call back into this scene through MenuScreen, for a redrawn field or a
    // raised event.
    menu_.Run(Keyword);
    // Whatever the command was: the tip line empty, the sub-menu hidden, no list window left.
    ISubMenu_MouseLeave();
    parts_.GISubMenu.HIDE();
    if (platform::NodeTree* tree = parts_.picMain.Tree()) tree->CloseOverlays(kListOverlayTag);
}

void clsMain::NextTurn_Click() {
    // If OnTurn is not set, the screen stays disabled until the next SHOW.
    parts_.picMain.Enabled(false);
    if (OnTurn) OnTurn();
}

// ---- The screen's events, raised for the menu's commands ---------------------------------------

void clsMain::ShowTech() {
    if (OnShowTech) OnShowTech();
}

void clsMain::ShowLOG(const std::string& strLOG) {
    if (OnShowLOG) OnShowLOG(strLOG);
}

void clsMain::ShowSystem(std::string_view Target) {
    if (OnShowSystem) OnShowSystem(std::string(Target));
}

// ---- Minimap and price panel -------------------------------------------------------------------

void clsMain::RestoreStrip(const platform::Rect& strip, const std::string& picture, int left, int top) {
    platform::BitBlt(parts_.picMain.Picture(), strip.x, strip.y, strip.w, strip.h, images_.GetImageHDC(picture), left, top);
}

void clsMain::cMap_Move(const std::string& AreaName) {
    RestoreStrip(kMapStrip, "地図情報", 10, 135);
    DrawText(AreaName, kMapStrip, 12, kFormatCenter | kFormatSingleLine | kFormatVCenter);
    parts_.picMain.Refresh();
}

void clsMain::cMap_Leave() {
    RestoreStrip(kMapStrip, "地図情報", 10, 135);
    parts_.picMain.Refresh();
}

void clsMain::cMap_Click(const std::string& AreaName) {
    // The capital is this screen.
    if (AreaName == kCapitalAreaName) return;
    // As with the next-turn button, the screen stays disabled until the caller shows it again.
    parts_.picMain.Enabled(false);
    if (OnGotoArea) OnGotoArea(AreaName);
}

void clsMain::cPrice_Move(int16_t Row, int16_t Col) {
    // The sound plays on every move event the price box raises.
    sound_.SoundPlay("mousemove");
    const clsMngItem& items = session_.Items();
    RestoreStrip(kPriceStrip, "価格情報", 260, 5);
    DrawText(items.GetPriceName(Row, Col), kPriceName, 12, kFormatCenter | kFormatSingleLine | kFormatVCenter);
    DrawText(items.GetPriceTips(Row, Col), kPriceStock, 12, kFormatRight | kFormatSingleLine | kFormatVCenter);
    parts_.picMain.Refresh();
}

void clsMain::cPrice_Leave() {
    RestoreStrip(kPriceStrip, "価格情報", 260, 5);
    parts_.picMain.Refresh();
}

void clsMain::cPrice_Click(int16_t Row, int16_t Col) {
    // Selling goods from storage: as many as the player picks, up to what may be sold this week.
    parts_.picMain.Enabled(false);
    clsMngItem& items = session_.Items();
    std::string message;
    int32_t count = 0;
    int32_t price = 0;
    int16_t goods = 0;
    const MessageFrame frame{parts_.picMain.Picture(), parts_.picMain};
    // On true, message, count, price and goods describe a sale; on false, a message may still
    // explain why nothing can be sold.
    if (items.GetProductBuy(Row, Col, message, count, price, goods)) {
        int32_t chosen = 0;
        // chosen receives the amount picked, and the sale happens only when the dialog returns
        // true.
        if (cMSG_.ShowCountMSG(message, frame, count, 0, 0, "count個=priceエニス", chosen, price)) {
            sound_.SoundPlay("coin");
            // The sale changes the money and pay fields, so only those two are redrawn.
            items.ProduceBuy(goods, chosen);
            DrawData("money");
            DrawData("pay");
            parts_.picMain.Refresh();
        }
    } else if (!message.empty()) {
        // A cell without goods has nothing to tell.
        cMSG_.ShowMSG(message, frame, true);
    }
    // The hover strip is cleared because the dialog took the mouse away from the price box.
    cPrice.MouseLeave();
    parts_.picMain.Enabled(true);
    parts_.picMain.BringToFront();
}

}  // namespace ruvo
