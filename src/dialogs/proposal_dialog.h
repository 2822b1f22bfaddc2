#pragma once
// frmProposal, where the player chooses the proposals to the kingdom, paid in contribution
// points:
// - the weekly proposals offered at the player's rank, in a grid: every ticked one is charged
//   each week;
// - four research directions as boxes in a compass, at most one chosen, charged the same way;
// - four bonuses as buttons: a click pays the points and brings the money at once (the fourth,
//   the plea to the king, is never open).
// 提言する records the ticked rows and the chosen direction with the people manager; "×" records
// nothing (bonuses bought meanwhile stay bought). The turn charges the recorded choices, all or
// none, so the status area keeps the money, the points and the weekly total in view. The dialog
// plays no control sounds; buying a bonus plays the coin.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "controls/check_box.h"
#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "dialogs/dialog_frame.h"
#include "people/mng_human.h"
#include "platform/node.h"

namespace ruvo {

class frmProposal {
public:
    // Builds the dialog over root from the people manager's proposals. The references must
    // outlive the dialog.
    frmProposal(platform::Node& root, const DialogServices& services, clsMngHuman& people);
    frmProposal(const frmProposal&) = delete;
    frmProposal& operator=(const frmProposal&) = delete;

    // Runs the dialog until 提言する or "×". A close of the window unwinds through here (AppQuit)
    // with nothing recorded.
    void Show();

    // The text of the status area as last drawn.
    const std::string& StatusText() const { return status_text_; }

    static constexpr int kResearchBoxes = 4;
    static constexpr int kBonusButtons = 4;

private:
    void LoadProposalList();
    void ShowStatus(std::string_view message);
    // The proposal in a grid row, found by its "ID" cell; none past the last row.
    std::optional<int16_t> RowID(int16_t row) const;
    std::string RowTips(int16_t row) const;
    void ResearchClick(int index);
    // Pays the bonus's points for its money, when the points cover it.
    void BuyBonus(const clsProposal& bonus);
    // 提言する: the weekly and research choices into the people manager.
    void RecordChoices();

    DialogFrame frame_;
    clsMngHuman& people_;
    // The weekly proposals; none when none is offered.
    controls::ctrGraphicalGridVer2* list_ = nullptr;
    std::array<controls::ctrGraphicalCheck*, kResearchBoxes> research_{};
    // The chosen research box, -1 for none.
    int chosen_ = -1;
    std::string status_text_;
};

}  // namespace ruvo
