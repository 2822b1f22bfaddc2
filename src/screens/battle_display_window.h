#pragma once
// The battle display: one shown fight on a 400 x 200 overlay of the turn screen, 200 pixels right
// of and 100 below the window's top-left corner, captioned "BattleDisp". The land or sea picture
// lies under the monster on the left and the party's formation on the right, both standing on the
// line y = 192 with a strength bar under each; the fight's messages run in a strip near the top,
// a hit writes its damage in red over the side that took it, and an attack slides the attacker
// across in 20-pixel steps. For the player's own party it asks "さらに攻撃しますか？" with "はい"
// and "いいえ" over a darkened copy of the scene.
//
// The battle run decides everything; the window only draws and paces its own messages and
// animation. It lives for one fight: made when the fight opens, gone (with its overlay) when the
// battle run lets go of it, also when a quit unwinds the fight.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/battle_display.h"
#include "controls/label_button.h"
#include "dialogs/dialog_frame.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// What a display shows, by the names the image store keeps the pictures under.
struct BattlePictures {
    int16_t formation_left = 0;  // the left edge of the formation's cell in "陣形一覧"
    std::string monster;         // the monster's picture
    std::string background;      // "背景陸" or "背景海"
};

class frmBattleDisp final : public BattleDisplay {
public:
    static constexpr std::string_view kCaption = "BattleDisp";
    static constexpr platform::Rect kBounds{200, 100, 400, 200};
    static constexpr std::string_view kQuestion = "さらに攻撃しますか？";

    // Sets the display up with both strengths, draws the scene at rest and shows it. Throws
    // KeyNotFound, leaving nothing on the screen, when a picture is not stored.
    frmBattleDisp(platform::Node& root, const DialogServices& services, const BattlePictures& pictures,
                  int16_t pPhysical, int16_t MPhysical);
    frmBattleDisp(const frmBattleDisp&) = delete;
    frmBattleDisp& operator=(const frmBattleDisp&) = delete;
    ~frmBattleDisp() override = default;

    // The prompt; a display closed while it waits answers "いいえ", a quit unwinds through it.
    bool ShowMSG() override;
    void DrawString(const std::string& strMSG, double dblTime) override;
    void Damage(bool blPlayer, int16_t pDamage) override;
    void DispRefresh() override;
    void DrawAnimation(bool blPlayer) override;
    void ImageInit() override;
    void SetTopMost(bool on) noexcept override;
    void Terminate() noexcept override;

    // Redraws the party's (true) or the monster's bar from the strength as shown.
    void DrawPhysical(bool blPlayer);

    // The strength a side shows, lowered by its hits down to 0.
    int16_t ShownPhysical(bool blPlayer) const { return blPlayer ? party_physical_ : monster_physical_; }
    const platform::Rect& PictureRect(bool blPlayer) const { return blPlayer ? party_rect_ : monster_rect_; }
    // The 20-pixel steps of an attack: those that separate the two pictures, plus one.
    int AnimationSteps() const;
    // Null once the display is unloaded.
    platform::Node* Disp() { return frame_ ? &frame_->Disp() : nullptr; }

private:
    void Wait(double milliseconds);
    void DrawScene(platform::Point party_at, platform::Point monster_at);
    void DrawBothBars();
    void DrawPicture(const platform::Surface& picture, const platform::Surface& mask, platform::Point at);
    void CloseQuestion();

    std::unique_ptr<DialogFrame> frame_;
    // The prompt's darkened overlay and its two buttons, hidden but while it waits.
    platform::Node* picMSG_ = nullptr;
    std::array<controls::ctrGraphicalLabelLite*, 2> GLMSG_{};
    bool answered_ = false;
    bool answer_ = false;

    std::unique_ptr<platform::Surface> party_picture_;
    std::unique_ptr<platform::Surface> party_mask_;
    std::unique_ptr<platform::Surface> monster_picture_;
    std::unique_ptr<platform::Surface> monster_mask_;
    platform::Rect party_rect_;
    platform::Rect monster_rect_;
    int16_t party_physical_ = 0;
    int16_t monster_physical_ = 0;
};

}  // namespace ruvo
