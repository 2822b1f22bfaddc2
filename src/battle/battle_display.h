#pragma once
// What a shown fight asks of its display window and of the screens that open it. The battle run
// drives the window through these operations and decides everything itself; the window only
// draws, paces its own messages and animation, and asks the player whether to press on. Nothing
// here knows where the window is or what its pictures are: the screens' host places the display
// and finds its background by name.

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo {

// One battle display window ("BattleDisp"), open for the length of one shown fight.
class BattleDisplay {
public:
    virtual ~BattleDisplay() = default;

    // Asks "さらに攻撃しますか？" and waits for the answer: true for "はい", false for "いいえ".
    // A window closed, or a game quit, while it waits answers false.
    virtual bool ShowMSG() = 0;
    // Writes a message for dblTime milliseconds, then wipes it.
    virtual void DrawString(const std::string& strMSG, double dblTime) = 0;
    // Shows a hit of pDamage on the party (blPlayer true) or on the monster.
    virtual void Damage(bool blPlayer, int16_t pDamage) = 0;
    // Puts the drawing surface on the screen.
    virtual void DispRefresh() = 0;
    // Plays the attack animation of the party (blPlayer true) or of the monster.
    virtual void DrawAnimation(bool blPlayer) = 0;
    // Redraws the scene at rest.
    virtual void ImageInit() = 0;
    // Keeps the window above the others while the fight runs. With Terminate, also called while
    // a quit unwinds the fight, so neither may throw.
    virtual void SetTopMost(bool on) noexcept = 0;
    // Unloads the window.
    virtual void Terminate() noexcept = 0;
};

// The screens' side: opening a display for a fight.
class BattleDisplayHost {
public:
    virtual ~BattleDisplayHost() = default;

    // A display showing the party's formation LineID against monster MonsterID on the stored
    // picture named `background` ("背景海" or "背景陸"), with both strengths; the host places it
    // (200 pixels right of the main window's top-left corner and 100 below) and shows it before
    // it returns. Null when no display can open.
    virtual std::unique_ptr<BattleDisplay> OpenDisplay(int16_t LineID, int16_t MonsterID, const std::string& background,
                                                       int16_t pPhysical, int16_t MPhysical) = 0;
};

}  // namespace ruvo
