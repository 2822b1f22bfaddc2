/*
 * Shows one fight in a dialog frame: the party's formation cell and the monster stand on a picture
 * background with a strength bar under each. The battle run drives it through damage, slide
 * animations, timed messages and a yes or no question. Every redraw starts from the frame's
 * background and pastes masked figures over it. Messages, slides and the question block while they
 * wait. After Terminate the frame is gone, and every drawing method does nothing.
 */
#include "screens/battle_display_window.h"

#include <algorithm>
#include <utility>

#include "foundation/common_routines.h"
#include "foundation/dc_drawing.h"
#include "foundation/font_text.h"
#include "foundation/numbers.h"

namespace ruvo {

namespace {

using platform::Point;
using platform::RasterOp;
using platform::Rect;
using platform::Surface;

// Both pictures stand on this line, the monster centred in the left half, the party in the right.
constexpr int kGroundLine = 192;
constexpr int kHalfWidth = 200;
constexpr int kCellWidth = 80;
constexpr int kCellHeight = 50;
// The party cell's top left: 142 plus the cell's 50 rows ends on the ground line at 192.
constexpr Point kPartyPlace{260, 142};
// A bar is two blue lines 80 pixels long at full strength (100).
constexpr Rect kPartyBar{260, 193, 80, 2};
constexpr Rect kMonsterBar{60, 193, 80, 2};
constexpr int kFullStrength = 100;

constexpr Rect kMessageStrip{0, 15, 400, 40};
constexpr Rect kQuestionStrip{0, 0, 400, 50};
constexpr std::array<Slot, 2> kPromptSlots{{
    {"GLMSG0", {60, 70, 80, 20}, Look::PromptButton},
    {"GLMSG1", {260, 70, 80, 20}, Look::PromptButton},
}};
constexpr std::array<std::string_view, 2> kPromptAnswers{"はい", "いいえ"};

// A slide moves a figure 20 pixels every 150 milliseconds; the question's backdrop is the scene at
// half brightness.
constexpr int kStepPixels = 20;
constexpr double kStepMilliseconds = 150;
constexpr double kAfterMessageMilliseconds = 200;
constexpr int16_t kDarkenPercent = 50;

// Colours as RGB values, red in the low byte.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBarBlue = 0xFF0000;
constexpr uint32_t kMonsterKey = 0xFFFFFF;

constexpr int32_t kMessageSize = 14;
constexpr int32_t kDamageSize = 16;
// Alignments: horizontal 2 centred; vertical 2 centred, 0 top.
constexpr int32_t kCentred = 2;
constexpr int32_t kTop = 0;

// Single-line text is centred both ways in its rectangle; wrapped text is centred across and
// starts at the top.
TextStyle Style(int32_t size, uint32_t color, bool bold, bool single_line) {
    TextStyle style;
    style.face = std::string(controls::kControlFace);
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.format = GetDrawTextFormat(kCentred, single_line, single_line ? kCentred : kTop);
    return style;
}

}  // namespace

frmBattleDisp::frmBattleDisp(platform::Node& root, const DialogServices& services, const BattlePictures& pictures,
                             int16_t pPhysical, int16_t MPhysical)
    : frame_(std::make_unique<DialogFrame>(root, services, "frmBattleDisp", kBounds, kCaption,
                                           PictureBackground{pictures.background}, true)),
      party_physical_(pPhysical),
      monster_physical_(MPhysical) {
    const clsMngImage& images = services.images;
    // The formation sheet's cells are 80 x 80 with the figure in the top 50 rows; only those rows
    // are taken, so nothing of the cell below the figure ever shows.
    party_picture_ = CreateMemoryDC(kCellWidth, kCellHeight);
    party_mask_ = CreateMemoryDC(kCellWidth, kCellHeight);
    // The party's cell starts formation_left pixels into the formation sheet and into its mask
    // sheet, at the top row.
    platform::BitBlt(*party_picture_, 0, 0, kCellWidth, kCellHeight, images.GetImageHDC("陣形一覧"),
                     pictures.formation_left, 0);
    platform::BitBlt(*party_mask_, 0, 0, kCellWidth, kCellHeight, images.GetImageHDC("陣形一覧mask"),
                     pictures.formation_left, 0);

    const Surface& monster = images.GetImageHDC(pictures.monster);
    const auto width = ClampTo<int16_t>(images.GetImageWidth(pictures.monster));
    const auto height = ClampTo<int16_t>(images.GetImageHeight(pictures.monster));
    monster_picture_ = CreateMemoryDC(width, height);
    platform::BitBlt(*monster_picture_, 0, 0, width, height, monster, 0, 0);
    monster_mask_ = CreateMaskDC(*monster_picture_, width, height, kMonsterKey);

    party_rect_ = {kPartyPlace.x, kPartyPlace.y, kCellWidth, kCellHeight};
    // The monster stands on the ground line, centred in the left half: a 120 x 100 picture goes to
    // x (200 - 120) / 2 = 40, y 192 - 100 = 92.
    monster_rect_ = {(kHalfWidth - width) / 2, kGroundLine - height, width, height};

    // The prompt's overlay and buttons wait hidden above the scene.
    picMSG_ = &frame_->Disp().AddChild("picMSG", {0, 0, kBounds.w, kBounds.h});
    picMSG_->Visible(false);
    for (size_t i = 0; i < kPromptSlots.size(); ++i) {
        auto& button = frame_->Place<controls::ctrGraphicalLabelLite>(kPromptSlots[i]);
        button.Text(std::string(kPromptAnswers[i]));
        // The first slot answers yes: it ends the modal loop with Execute and answer_ true; the
        // second ends it with Cancel.
        button.OnClick = [this, yes = i == 0] {
            answer_ = yes;
            answered_ = true;
            frame_->EndModal(yes ? DialogResult::Execute : DialogResult::Cancel);
        };
        button.HIDE();
        GLMSG_[i] = &button;
    }

    ImageInit();
    platform::Node& disp = frame_->Disp();
    disp.Visible(true);
    disp.Enabled(true);
    disp.BringToFront();
}

void frmBattleDisp::Wait(double milliseconds) {
    const controls::ControlServices& controls = frame_->Services().controls;
    WaitMilliseconds(milliseconds, controls.clock(), controls.pump);
}

// The mask is ANDed in first, which keeps the background only where the mask's bits are set; the
// picture is then ORed into what is left.
void frmBattleDisp::DrawPicture(const Surface& picture, const Surface& mask, Point at) {
    Surface& disp = frame_->Picture();
    platform::BitBlt(disp, at.x, at.y, picture.Width(), picture.Height(), mask, 0, 0, RasterOp::And);
    platform::BitBlt(disp, at.x, at.y, picture.Width(), picture.Height(), picture, 0, 0, RasterOp::Or);
}

// The background is copied over the whole display first, so figures drawn at earlier positions
// vanish; the bars are redrawn last because that copy also wipes them.
void frmBattleDisp::DrawScene(Point party_at, Point monster_at) {
    platform::BitBlt(frame_->Picture(), 0, 0, kBounds.w, kBounds.h, frame_->Background(), 0, 0);
    DrawPicture(*party_picture_, *party_mask_, party_at);
    DrawPicture(*monster_picture_, *monster_mask_, monster_at);
    DrawBothBars();
}

void frmBattleDisp::DrawBothBars() {
    DrawPhysical(true);
    DrawPhysical(false);
}

void frmBattleDisp::ImageInit() {
    if (!frame_) return;
    DrawScene({party_rect_.x, party_rect_.y}, {monster_rect_.x, monster_rect_.y});
    DispRefresh();
}

// The bar's rectangle is first restored from the background, then one blue line per row is drawn
// from its left end: strength 45 gives 80 * 45 / 100 = 36 pixels.
void frmBattleDisp::DrawPhysical(bool blPlayer) {
    if (!frame_) return;
    const Rect& bar = blPlayer ? kPartyBar : kMonsterBar;
    Surface& disp = frame_->Picture();
    platform::BitBlt(disp, bar.x, bar.y, bar.w, bar.h, frame_->Background(), bar.x, bar.y);
    // A strength outside 0 to 100 never draws past the bar's frame.
    const int strength = std::clamp<int>(ShownPhysical(blPlayer), 0, kFullStrength);
    const auto length = static_cast<int16_t>(bar.w * strength / kFullStrength);
    for (int row = 0; row < bar.h; ++row) {
        const auto y = static_cast<int16_t>(bar.y + row);
        DrawPenLine(disp, static_cast<int16_t>(bar.x), y, static_cast<int16_t>(bar.x + length), y, kBarBlue, 1);
    }
}

void frmBattleDisp::Damage(bool blPlayer, int16_t pDamage) {
    if (!frame_) return;
    // A hit never heals, and the strength shown never falls below 0.
    const int16_t damage = std::max<int16_t>(pDamage, 0);
    int16_t& physical = blPlayer ? party_physical_ : monster_physical_;
    physical = static_cast<int16_t>(std::max(physical - damage, 0));
    // The damage number is drawn in red in that side's PictureRect and is not erased here; it
    // stays until something redraws that area.
    DrawFontText(frame_->Services().controls.fonts, frame_->Picture(), std::to_string(damage), PictureRect(blPlayer),
                 Style(kDamageSize, kRed, true, true));
    DrawPhysical(blPlayer);
}

void frmBattleDisp::DispRefresh() {
    if (frame_) frame_->Disp().Refresh();
}

// Draws the message, holds it dblTime milliseconds, erases the strip and waits 200 more, so
// consecutive messages are separated by a blank pause.
void frmBattleDisp::DrawString(const std::string& strMSG, double dblTime) {
    if (!frame_) return;
    DrawFontText(frame_->Services().controls.fonts, frame_->Picture(), strMSG, kMessageStrip,
                 Style(kMessageSize, kWhite, false, false));
    DispRefresh();
    Wait(dblTime);
    frame_->Erase(kMessageStrip);
    Wait(kAfterMessageMilliseconds);
}

// A 120 pixel wide monster at x 40 has its right edge at 160, giving (260 - 160) / 20 + 1 = 6
// steps; a 400 pixel monster at x -100 gives (260 - 300) / 20 + 1 = -1, held at 0.
int frmBattleDisp::AnimationSteps() const {
    // Whole-number division truncating toward zero: a monster reaching into the party's place
    // takes one step or none.
    return std::max((party_rect_.x - (monster_rect_.x + monster_rect_.w)) / kStepPixels + 1, 0);
}

// Slides the attacker toward the other figure, one full scene redraw per step; the attacker stays
// at its last slide until the scene is drawn again.
void frmBattleDisp::DrawAnimation(bool blPlayer) {
    if (!frame_) return;
    const int steps = AnimationSteps();
    for (int i = 1; i <= steps; ++i) {
        const int slide = kStepPixels * i;
        if (blPlayer) {
            DrawScene({party_rect_.x - slide, party_rect_.y}, {monster_rect_.x, monster_rect_.y});
        } else {
            DrawScene({party_rect_.x, party_rect_.y}, {monster_rect_.x + slide, monster_rect_.y});
        }
        DispRefresh();
        Wait(kStepMilliseconds);
    }
}

bool frmBattleDisp::ShowMSG() {
    if (!frame_) return false;
    // The scene darkened to half under the question and the two answers.
    auto darkened = CreateMemoryDC(static_cast<int16_t>(kBounds.w), static_cast<int16_t>(kBounds.h));
    platform::BitBlt(*darkened, 0, 0, kBounds.w, kBounds.h, frame_->Picture(), 0, 0);
    TintDC(*darkened, 0x000000, kDarkenPercent);
    Surface& overlay = picMSG_->Picture();
    platform::BitBlt(overlay, 0, 0, kBounds.w, kBounds.h, *darkened, 0, 0);
    DrawFontText(frame_->Services().controls.fonts, overlay, kQuestion, kQuestionStrip,
                 Style(kMessageSize, kWhite, false, true));
    for (size_t i = 0; i < GLMSG_.size(); ++i) {
        const Rect& at = kPromptSlots[i].rect;
        GLMSG_[i]->BackImageCopy(overlay, static_cast<int16_t>(at.x), static_cast<int16_t>(at.y));
        GLMSG_[i]->MouseLeave();
        GLMSG_[i]->SHOW();
    }
    picMSG_->Visible(true);
    picMSG_->Refresh();

    // Reset before each question so that a display closed without a click reads as no.
    answered_ = false;
    answer_ = false;
    struct Closing {
        frmBattleDisp& display;
        ~Closing() { display.CloseQuestion(); }
    } closing{*this};
    // The frame's loop ends on an answer, or as a cancel when the display is closed meanwhile.
    frame_->RunModal();
    return answered_ && answer_;
}

// Returns at once once Terminate has dropped the frame, because the overlay is a child of the
// frame's display.
void frmBattleDisp::CloseQuestion() {
    if (!frame_) return;
    for (controls::ctrGraphicalLabelLite* button : GLMSG_) button->HIDE();
    picMSG_->Visible(false);
    // The loop hides the overlay as it ends; an answered display goes on showing the fight, a
    // closed one stays closed.
    if (answered_) frame_->Disp().Visible(true);
    frame_->Disp().Refresh();
}

void frmBattleDisp::SetTopMost(bool on) noexcept {
    if (frame_) frame_->Disp().TopMost(on);
}

// Drops the frame; every method above that checks frame_ then does nothing, which keeps picMSG_
// and GLMSG_ from being used afterwards.
void frmBattleDisp::Terminate() noexcept { frame_.reset(); }

}  // namespace ruvo
