#pragma once
// frmList, the single-grid list window: one list in a grid, and an execute label that performs
// the command word on the checked rows. One dialog serves every word of the single-grid list;
// the word decides the title, whether a tips area (and for 投資 the period slider, for 建設可能 the
// area overview) shows, when the execute label is enabled, what the tips say while rows are
// checked and what executing does. The view-only lists only close on their "戻る".
//
// The game changes only when the execute label acts: "×" and a close of the window leave it as it
// was. The dialog lives for one command: ListShow makes its frame, LoadData fills the grid, Show
// waits until execute or "×", and destroying the dialog takes its overlay down.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "controls/graphical_grid.h"
#include "controls/label_button.h"
#include "controls/slider.h"
#include "dialogs/dialog_frame.h"
#include "foundation/grid_data.h"
#include "game/game_session.h"
#include "platform/node.h"

namespace ruvo {

class frmList {
public:
    // The references must outlive the dialog.
    frmList(platform::Node& root, const DialogServices& services, GameSession& session);
    frmList(const frmList&) = delete;
    frmList& operator=(const frmList&) = delete;
    ~frmList();

    // Makes the dialog for the command word at the list windows' place, titled with the word,
    // with ExcuteName on the execute label. A word the list does not know gives a view-only list.
    void ListShow(std::string_view Target, std::string_view ExcuteName);
    // Fills the grid with the rows under the list name GGName. After ListShow (std::logic_error
    // before).
    void LoadData(std::span<const clsGetGridData> clData, bool blMulti, int16_t intVisibleRows,
                  std::string_view GGName);
    // Shows the dialog modally until its execute label or "×" ends it (see DialogFrame::RunModal).
    DialogResult Show();

    // Raised when the execute label has acted, just before the dialog closes.
    std::function<void()> OnResult;

    // What differs per command word: one row of the table in list_dialog.cpp.
    struct Word;

private:
    DialogFrame& Frame();
    void PlaceControls(std::string_view ExcuteName);
    void SetUpPeriodSlider();
    int32_t Weeks() const;

    void RowSelected(int16_t row);
    void RowHovered(int16_t row);
    void PeriodChanged(int32_t weeks);
    void ExecuteClicked();
    void DrawTips(const std::string& text);
    void UpdateTips(int32_t weeks);

    platform::Node& root_;
    DialogServices services_;
    GameSession& session_;
    const Word* word_ = nullptr;
    std::string target_;
    platform::Rect tips_rect_{};
    std::unique_ptr<DialogFrame> frame_;
    controls::ctrGraphicalGridVer2* grid_ = nullptr;
    controls::ctrGraphicalLabelLite* excute_ = nullptr;
    controls::ctrGraphicalLabelLite* cancel_ = nullptr;
    controls::ctrGraphicalSlider* slider_ = nullptr;
    // The grid holds rows only once LoadData has run.
    bool loaded_ = false;
    int16_t row_count_ = 0;
};

}  // namespace ruvo
