#pragma once
// frmList2, the dialog in which the player pairs a row of a first list with a person of a second
// list and commits the pair: 登用 (a hired person recruits someone of the free pool), 贈物 (held
// items are given to a person, whose experience grows) and 建設 (a person starts a building in the
// capital). In its fourth mode, 自動, it shows the goods in one grid beside the auto-sell panel.
//
// A preview beside the grids shows what the current choice would give: hovering a row previews
// that candidate against the pick of the other grid, and leaving a grid returns the preview to
// the checked pair. The managers are touched only by the execute label, which stays disabled until
// both grids hold a checked row (and, for a building, while the money is short of its cost); the
// "×" label closes the dialog without effect, and so does a close of the window.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "dialogs/dialog_frame.h"
#include "foundation/grid_data.h"
#include "game/game_session.h"
#include "platform/node.h"

namespace ruvo {

class AutoSellPanel;

enum class TwoGridCommand { Recruit, Gift, Build, AutoSell };

// One command of the dialog: its word (also the dialog's title), the list names of its two grids
// (the second empty where that grid is hidden), whether several rows of the first grid can be
// checked, the execute label's caption and the preview's rectangle (empty: no preview).
struct TwoGridMode {
    TwoGridCommand command;
    std::string_view word;
    std::string_view first_list;
    std::string_view second_list;
    bool first_multi;
    std::string_view caption;
    platform::Rect tips;
};

inline constexpr std::array<TwoGridMode, 4> kTwoGridModes{{
    {TwoGridCommand::Recruit, "登用", "登用対象", "登用", false, "実行", {}},
    {TwoGridCommand::Gift, "贈物", "贈物アイテム", "贈物人物", true, "実行", {380, 300, 300, 210}},
    {TwoGridCommand::Build, "建設", "建設", "建設人物", false, "実行", {420, 40, 270, 210}},
    {TwoGridCommand::AutoSell, "自動", "自動", "", false, "戻る", {}},
}};

// The mode of a command word; null for any other word.
const TwoGridMode* FindTwoGridMode(std::string_view word);

class frmList2 {
public:
    // Places the dialog (hidden until ShowModal) over the window's root. The services and the
    // session must outlive it.
    frmList2(platform::Node& root, const DialogServices& services, GameSession& session, const TwoGridMode& mode);
    frmList2(const frmList2&) = delete;
    frmList2& operator=(const frmList2&) = delete;
    ~frmList2();

    // Fills the first grid and the second (one checked row) from the rows of the mode's lists.
    void LoadDataDBL(std::span<const clsGetGridData> clData1, std::span<const clsGetGridData> clData2);
    // Fills the first grid alone (自動).
    void LoadData(std::span<const clsGetGridData> clData1);

    // Waits until the execute or the "×" label ends the dialog. A close of the window unwinds
    // through it (AppQuit) with nothing changed.
    DialogResult ShowModal();

    // The preview as last drawn; empty when the preview area is blank.
    const std::string& TipsText() const { return tips_text_; }
    DialogFrame& Frame() { return frame_; }

private:
    // A building's price and time with a builder: the base cost and the cost after the builder's
    // factor (the base when there is no builder), and the weeks (0 without a builder). The
    // preview shows exactly what execute charges.
    struct BuildQuote {
        int32_t base = 0;
        int32_t cost = 0;
        int16_t weeks = 0;
    };

    void WireGrids();
    void FirstRowSelect(int16_t row);
    void FirstMouseSelect(int16_t row);
    void FirstMouseLeave();
    void SecondRowSelect(int16_t row);
    void SecondMouseSelect(int16_t row);
    void SecondMouseLeave();
    void CheckExcute();
    void Execute();
    void ExecuteRecruit();
    void ExecuteGift();
    void ExecuteBuild();
    void StoreAutoSellRow();

    BuildQuote QuoteBuild(int16_t person, int16_t building) const;
    void ShowConstructTips(int16_t person, int16_t building);
    void ShowGiftTips(int16_t person);
    void DrawTips(const std::string& text);
    void EraseTips();

    const TwoGridMode& mode_;
    GameSession& session_;
    DialogFrame frame_;
    controls::ctrGraphicalGridVer2& GGList1_;
    controls::ctrGraphicalGridVer2& GGList2_;
    controls::ctrGraphicalLabelLite& GLExcute_;
    controls::ctrGraphicalLabelLite& GLCancel_;
    std::unique_ptr<AutoSellPanel> panel_;

    // The checked building or good (-1: none) and the checked person (-1: none).
    int16_t SelectID_ = -1;
    int16_t SelectHumanID_ = -1;
    std::string tips_text_;
};

}  // namespace ruvo
