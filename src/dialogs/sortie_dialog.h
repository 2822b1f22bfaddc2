#pragma once
// frmUnit, the formation and sortie dialog: the player checks one idle person in the people grid
// and picks one of the 13 formations on the panel, drawn over the target's terrain, and "出陣"
// sends the two out as a party: to explore a map tile, or against the month's subjugation
// request. The area screen's explore command and the main screen's request open it through the
// list dispatcher.
//
// The dialog shows no message of its own. What cannot be done shows in the dialog: a red cross on
// each formation the person may not lead, the mercenary pool in red when it holds fewer soldiers
// than the formation uses, and "出陣" disabled. Everything a sortie needs is checked before it
// changes anything, so a sortie either happens whole or not at all.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/cell_panel.h"
#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "dialogs/dialog_frame.h"
#include "game/game_session.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// What the detail area shows of one formation.
struct FormationDetail {
    // Beside "陣形名", "攻撃力", "防御力", "週コスト", "必要傭兵" and "地形適正": the name, offense,
    // defense, weekly cost (followed by "⇒" and what the person's party would cost, when a person
    // is given), the soldiers a sortie uses and the terrain fitness mark for the target's land.
    std::array<std::string, 6> values;
    // The soldiers in the pool, "(12人)"; short when they are fewer than the formation uses.
    std::string pool;
    bool pool_short = false;
    // Who may lead it: the statuses and the level they need, or "誰でも使用可能".
    std::string condition;

    bool operator==(const FormationDetail&) const = default;
};

// The detail of a formation for a person (-1: none) on a land type; nothing for a formation that
// does not exist.
std::optional<FormationDetail> DescribeFormation(const GameSession& session, int16_t formation, int16_t person,
                                                 int16_t land_type);

class frmUnit {
public:
    // Places the dialog over the root for a target of the land type, which decides the terrain
    // drawn under the formations and their fitness. Nothing shows before Show.
    frmUnit(platform::Node& root, const DialogServices& services, GameSession& session, int16_t LandType);
    frmUnit(const frmUnit&) = delete;
    frmUnit& operator=(const frmUnit&) = delete;

    // The target: with blResearch the tile "area:row:col" to explore, else the month's request as
    // "request:weeks away" (a subjugation).
    void SetTarget(bool blResearch, std::string pstrData);
    // Fills the people grid with the idle people, the player among them.
    void LoadData();
    // Runs the dialog until "出陣" has sent the party out (Execute) or "×" or a close of the window
    // ended it with nothing changed (Cancel).
    DialogResult Show();

    // What the detail area shows now; nothing while it is blank.
    const std::optional<FormationDetail>& ShownDetail() const { return detail_; }

private:
    // The panel's own picture: the terrain and the open formations over the dialog's background.
    void DrawFormations();
    void ResetLinePanel();
    void ShowLineDetail(int16_t formation, int16_t person);
    void ShowEnableLines(int16_t person);
    void CheckExcute();
    bool MayLead(int16_t person, int16_t formation) const;
    bool PoolSuffices(int16_t formation) const;
    // Every condition of a sortie of the picks: the execute rule, and that the person is idle
    // without a party, the formation open and the target one that can be set out for.
    bool SortieAllowed() const;
    bool TargetAllowed() const;

    void GGList_RowSelect(int16_t row);
    void GGList_MouseSelect(int16_t row);
    void GGList_MouseLeave();
    void GPUnit_Click(int16_t row, int16_t col, bool& selected);
    void GPUnit_MouseMove(int16_t row, int16_t col);
    void GPUnit_MouseLeave();
    void GLExcute_Click();

    GameSession& session_;
    DialogFrame frame_;
    controls::ctrGraphicalLabelLite& GLCancel;
    controls::ctrGraphicalGridVer2& GGList;
    controls::ctrGraphicalPanel& GPUnit;
    controls::ctrGraphicalLabelLite& GLExcute;

    int16_t land_type_;
    bool blResearch_ = false;
    std::string pstrData_;
    int16_t picked_person_ = -1;
    int16_t picked_formation_ = -1;
    std::unique_ptr<platform::Surface> panel_background_;
    std::optional<FormationDetail> detail_;
};

}  // namespace ruvo
