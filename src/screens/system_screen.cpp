/*
 * Runs the save/load screen: the constructor wires the grid and button events to the handlers,
 * SetLoad draws the fixed layout once, and each SHOW stores the mode, sets the execute caption and
 * rebuilds the slot list from SaveSlots. Choosing a row enables or disables the execute button,
 * and clicking it asks through the message dialogs before saving or loading. While a dialog is
 * open the picture box is disabled; ShowAgain re-enables it, while a successful load, a leaving
 * button or a confirmed quit leave it disabled and raise the matching event.
 */
#include "screens/system_screen.h"

#include <utility>
#include <vector>

#include "controls/control.h"
#include "foundation/font_text.h"
#include "screens/scene_modes.h"

namespace ruvo {
namespace {

using controls::ctrGraphicalGridVer2;
using controls::ctrGraphicalLabelLite;

// The columns the slot list is registered under.
constexpr std::string_view kSlotListName = "セーブ";
// The date cell of a slot that cannot be loaded: empty, or its header damaged.
constexpr std::string_view kNoData = "No DATA";
// Column index of the slot's date in each grid row; GList_RowSelect compares it with kNoData.
constexpr int16_t kDateCell = 2;

constexpr platform::Rect kScreen{0, 0, 800, 600};
constexpr platform::Rect kTitlePlate{5, 5, 200, 30};
constexpr int32_t kGridLeft = 20;
constexpr int32_t kGridTop = 50;
// Twenty slots under the header line, 22 pixels each.
constexpr int16_t kGridVisibleRows = 21;
constexpr int16_t kGridRowHeight = 22;
constexpr int16_t kGridFontSize = 10;

constexpr int32_t kButtonTop = 550;
constexpr int32_t kButtonWidth = 120;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kButtonFontColor = 1;  // gold
constexpr int16_t kButtonFontSize = 13;
constexpr int32_t kTitleLeft = 85;
constexpr int32_t kExcuteLeft = 255;
constexpr int32_t kReturnLeft = 425;
constexpr int32_t kEndLeft = 595;

constexpr const char* kSaveCaption = "セーブ";
constexpr const char* kLoadCaption = "ロード";

constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

// The lambdas capture this, so the scene must outlive the controls' use of these handlers.
clsSystem::clsSystem(const SystemSceneParts& parts, const SystemSceneServices& services)
    : parts_(parts), services_(services) {
    parts_.GList.OnRowSelect = [this](int16_t row, int16_t) { GList_RowSelect(row); };
    parts_.GExcute.OnClick = [this] { GExcute_Click(); };
    parts_.GTitle.OnClick = [this] { GTitle_Click(); };
    parts_.GReturn.OnClick = [this] { GReturn_Click(); };
    parts_.GEnd.OnClick = [this] { GEnd_Click(); };
}

void clsSystem::SetLoad() {
    platform::Node& pic = parts_.picSystem;
    pic.Move(kScreen);
    services_.images.SetImage(pic.Picture(), "背景");
    DrawTitlePlate();
    pic.Refresh();

    ctrGraphicalGridVer2& grid = parts_.GList;
    grid.SetScrollBarImage(&services_.images.GetImageHDC("スクロール"), false);
    // The grid draws over the part of the background at its own place, so this must follow
    // SetImage and DrawTitlePlate.
    grid.SetBackImage(&pic.Picture(), kGridLeft, kGridTop);
    grid.EnableSort(false);
    grid.SetMove(kGridLeft, kGridTop);

    PlaceButton(parts_.GTitle, kTitleLeft, "タイトルに戻る");
    // The execute caption stays empty until SHOW picks "セーブ" or "ロード" for the mode.
    PlaceButton(parts_.GExcute, kExcuteLeft, "");
    PlaceButton(parts_.GReturn, kReturnLeft, "ゲームに戻る");
    PlaceButton(parts_.GEnd, kEndLeft, "終了する");
}

// The AND with the mask clears the plate's shape on the background, then the OR paints the plate
// into it, leaving the background around the shape.
void clsSystem::DrawTitlePlate() {
    platform::Surface& dc = parts_.picSystem.Picture();
    const platform::Rect& r = kTitlePlate;
    platform::BitBlt(dc, r.x, r.y, r.w, r.h, services_.images.GetImageHDC("エリアmask"), 0, 0, platform::RasterOp::And);
    platform::BitBlt(dc, r.x, r.y, r.w, r.h, services_.images.GetImageHDC("エリア"), 0, 0, platform::RasterOp::Or);
    DrawFontText(services_.fonts, dc, "システム", r,
                 TextStyle{std::string(controls::kControlFace), 12, kWhite, false, GetDrawTextFormat(2, true, 2)});
}

void clsSystem::PlaceButton(ctrGraphicalLabelLite& button, int32_t left, const std::string& caption) {
    button.SetLeft(left);
    button.SetTop(kButtonTop);
    button.SetWidth(kButtonWidth);
    button.SetHeight(kButtonHeight);
    // Each button copies the background under its place, so this must follow the background and
    // plate drawing in SetLoad.
    button.BackImageCopy(parts_.picSystem.Picture(), static_cast<int16_t>(left), static_cast<int16_t>(kButtonTop));
    button.Text(caption);
    button.FontColor(kButtonFontColor);
    button.FontSize(kButtonFontSize);
    button.Enable(true);
    button.SHOW();
    button.Refresh();
}

// An unknown Target is still stored in mode_; the captions keep their last state, but the list is
// rebuilt and the execute button disabled anyway.
void clsSystem::SHOW(std::string_view Target) {
    mode_ = std::string(Target);
    if (mode_ == kSystemFromTitle) {
        parts_.GExcute.Text(kLoadCaption);
        parts_.GReturn.Enable(false);
    } else if (mode_ == kSystemSave) {
        parts_.GExcute.Text(kSaveCaption);
        parts_.GReturn.Enable(true);
    } else if (mode_ == kSystemLoad) {
        parts_.GExcute.Text(kLoadCaption);
        parts_.GReturn.Enable(true);
    }
    parts_.GExcute.Enable(false);
    BuildSlotList();
    ShowAgain();
}

bool clsSystem::GameSave(int16_t slot) { return services_.slots.GameSave(slot); }

// Rows and columns are passed to SetGrid as last indexes: five rows read from SaveSlots give a
// last row index of 4. Every cell of each row, 0 through Cols(), is copied into the grid.
void clsSystem::BuildSlotList() {
    const std::vector<clsGetGridData> rows = services_.slots.BuildSlotList();
    const controls::GGVer2HeaderCollection headers = services_.headers.GetHeaders(kSlotListName);
    ctrGraphicalGridVer2& grid = parts_.GList;
    grid.MultiSelect(false);
    grid.SetGrid(headers, kGridVisibleRows, static_cast<int16_t>(rows.size() - 1),
                 static_cast<int16_t>(services_.headers.GetHeaderCols(kSlotListName) - 1), kGridRowHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        grid.Row(static_cast<int16_t>(r));
        for (int16_t c = 0; c <= rows[r].Cols(); ++c) {
            grid.Col(c);
            grid.Value(rows[r].Data(c));
        }
    }
    grid.Paint(-1, 0);
}

// A click that unchecks a row leaves no slot chosen, so the button is disabled.
void clsSystem::GList_RowSelect(int16_t Row) {
    ctrGraphicalGridVer2& grid = parts_.GList;
    if (!grid.Checked(Row)) {
        parts_.GExcute.Enable(false);
        return;
    }
    // Any slot can be saved over; only a slot with a readable header can be loaded.
    parts_.GExcute.Enable(mode_ == kSystemSave || grid.GetData(Row, kDateCell) != kNoData);
}

// Grid rows are 0-based and slots 1-based: row 0 is slot 1. The caption, not mode_, decides
// between saving and loading. Only a completed load returns early with the screen still disabled;
// a cancel, a save or a failed load falls through to ShowAgain, and MouseLeave gives the button
// its normal look.
void clsSystem::GExcute_Click() {
    parts_.picSystem.Enabled(false);
    // The button is enabled only while a slot is chosen.
    const int16_t row = parts_.GList.GetCheckRow();
    if (row >= 0) {
        const auto slot = static_cast<int16_t>(row + 1);
        if (parts_.GExcute.Text() != kSaveCaption) {
            if (LoadFrom(slot)) return;
        } else {
            SaveInto(slot);
        }
    }
    ShowAgain();
    parts_.GExcute.MouseLeave();
}

// Declining the question changes nothing; GExcute_Click then re-enables the screen.
void clsSystem::SaveInto(int16_t slot) {
    if (!Ask(std::to_string(slot) + "番にデータをセーブします")) return;
    // A failed write has told the player and kept the old file; the list shows what is there.
    GameSave(slot);
    // After the rebuild the button is disabled, so the player must choose a slot again.
    BuildSlotList();
    parts_.GExcute.Enable(false);
}

// False covers both a declined question and a failed load; either way the caller shows the screen
// again.
bool clsSystem::LoadFrom(int16_t slot) {
    if (!Ask(std::to_string(slot) + "番のデータをロードします")) return false;
    const LoadResult result = services_.slots.LoadGame(slot);
    if (!result.loaded) {
        // A damaged slot has changed nothing: the player stays here with the slot still chosen.
        Tell(result.notice);
        return false;
    }
    parts_.GExcute.MouseLeave();
    if (OnGameStart) OnGameStart();
    return true;
}

void clsSystem::GTitle_Click() { Leave(parts_.GTitle, OnGotoTitle); }

void clsSystem::GReturn_Click() { Leave(parts_.GReturn, OnReturnGame); }

// On confirmation the screen stays disabled while OnGameEnd runs; on refusal it comes back.
void clsSystem::GEnd_Click() {
    parts_.picSystem.Enabled(false);
    if (Ask("ゲームを終了していいですか？")) {
        if (OnGameEnd) OnGameEnd();
        return;
    }
    parts_.GEnd.MouseLeave();
    ShowAgain();
}

// The screen is disabled before the event so it stays inactive behind whatever the handler shows.
void clsSystem::Leave(ctrGraphicalLabelLite& button, const std::function<void()>& event) {
    parts_.picSystem.Enabled(false);
    button.MouseLeave();
    if (event) event();
}

// The dialog draws over the picture box's surface; the answer is returned to the caller.
bool clsSystem::Ask(const std::string& question) {
    platform::Node& pic = parts_.picSystem;
    return services_.cMSG.ShowMSG(question, MessageFrame{.ImageHDC = pic.Picture(), .Parent = pic}, false);
}

// Same frame as Ask, but with the last argument set to true, and the result is not used.
void clsSystem::Tell(const std::string& notice) {
    platform::Node& pic = parts_.picSystem;
    services_.cMSG.ShowMSG(notice, MessageFrame{.ImageHDC = pic.Picture(), .Parent = pic}, true);
}

void clsSystem::ShowAgain() {
    parts_.picSystem.Enabled(true);
    parts_.picSystem.BringToFront();
}

// Names the buttons "GLSystem(0)" to "GLSystem(3)" for title, execute, return and end. The braced
// list is evaluated left to right, so they are placed in that order, matching the field order of
// SystemSceneParts. SetLoad is called here, so callers go straight to SHOW.
std::unique_ptr<clsSystem> BuildSystemScene(platform::Node& root, const controls::ControlServices& controls,
                                            const SystemSceneServices& services) {
    platform::Node& pic = root.AddChild("picSystem", kScreen);
    pic.Enabled(false);

    auto& grid = controls::PlaceControl<ctrGraphicalGridVer2>(pic, controls, "GGSystem",
                                                               platform::Rect{kGridLeft, kGridTop, 10, 10});
    // The font sizes are set here, before SetLoad and BuildSlotList draw the grid.
    grid.InitProperties();
    grid.GridFontSize(kGridFontSize);
    grid.HeaderFontSize(kGridFontSize);

    auto place_button = [&](int index, int32_t left) -> ctrGraphicalLabelLite& {
        auto& button = controls::PlaceControl<ctrGraphicalLabelLite>(
            pic, controls, "GLSystem(" + std::to_string(index) + ")",
            platform::Rect{left, kButtonTop, kButtonWidth, kButtonHeight});
        button.InitProperties();
        return button;
    };
    const SystemSceneParts parts{pic,
                                 grid,
                                 place_button(0, kTitleLeft),
                                 place_button(1, kExcuteLeft),
                                 place_button(2, kReturnLeft),
                                 place_button(3, kEndLeft)};
    auto scene = std::make_unique<clsSystem>(parts, services);
    scene->SetLoad();
    return scene;
}

}  // namespace ruvo
