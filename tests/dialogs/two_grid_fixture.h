#pragma once
// The two-grid dialog opened on the rows the dispatcher gives it, with the window points of its
// parts and a few game states set through the managers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "probing_fixture.h"
#include "dialogs/two_grid_dialog.h"
#include "foundation/numbers.h"

namespace ruvo::dialogs_test {

// A point of the dialog (at 50, 20 in the window) in window pixels.
constexpr platform::Point InDialog(int x, int y) { return {50 + x, 20 + y}; }
// Row r of the first grid (at 20, 40) and of the second (at 20, 290): a 21-pixel header line,
// then 21-pixel rows.
constexpr platform::Point FirstRow(int r) { return InDialog(170, 40 + 21 * (r + 1) + 10); }
constexpr platform::Point SecondRow(int r) { return InDialog(170, 290 + 21 * (r + 1) + 10); }
constexpr platform::Point kExcute = InDialog(630, 542);
constexpr platform::Point kCancel = InDialog(680, 20);
// Right of the grids, on no control: a grid under the pointer lets go of it here.
constexpr platform::Point kAway = InDialog(450, 275);

// Loads the game's own save with its kingdom text changed by edit: a state the game reaches
// only in a long play (every building ID given out) or not from a new game (building types
// closed again).
inline void RewriteKingdom(GameSession& session, const std::function<void(std::string& kingdom)>& edit) {
    // The body is the battle, economy, people and kingdom texts, the weekly value and "Ending".
    std::string body = session.GetSaveBody();
    size_t start = 0;
    for (int field = 0; field < 3; ++field) start = body.find(',', start) + 1;
    const size_t end = body.find(',', start);
    std::string kingdom = body.substr(start, end - start);
    edit(kingdom);
    body.replace(start, end - start, kingdom);
    ASSERT_TRUE(session.SetSaveBody(body));
}

class TwoGridTest : public GameDialogTest {
protected:
    // Reads the rows of the word's lists as the dispatcher reads them, so that a script can
    // name rows by their record numbers.
    void Prepare(std::string_view word) {
        mode = FindTwoGridMode(word);
        ASSERT_NE(mode, nullptr);
        ReadRows();
    }

    // Opens the dialog on the prepared rows; the probes and clicks scripted before run inside
    // its wait.
    DialogResult Run() {
        dialog = std::make_unique<frmList2>(tree.Root(), services, session, *mode);
        if (mode->command == TwoGridCommand::AutoSell) {
            dialog->LoadData(first_rows);
        } else {
            dialog->LoadDataDBL(first_rows, second_rows);
        }
        return dialog->ShowModal();
    }

    void ReadRows() {
        switch (mode->command) {
            case TwoGridCommand::Recruit:
                first_rows = session.People().GetAppearHumanList("登用対象");
                second_rows = session.People().GetTalentList("登用", false);
                break;
            case TwoGridCommand::Gift:
                first_rows = session.Items().GetItemList("贈物アイテム");
                second_rows = session.People().GetTalentList("贈物人物", false);
                break;
            case TwoGridCommand::Build:
                first_rows = session.Kingdom().GetConstructList("建設", 9);
                second_rows = session.People().GetTalentList("建設人物", false);
                break;
            case TwoGridCommand::AutoSell: first_rows = session.Items().GetProductList("自動"); break;
        }
    }

    // The grid row whose record number (the last cell) is id, in the order the rows were read;
    // -1 when there is none.
    static int RowOf(const std::vector<clsGetGridData>& rows, int id) {
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].Data(rows[r].Cols()) == std::to_string(id)) return static_cast<int>(r);
        }
        ADD_FAILURE() << "no row " << id;
        return -1;
    }
    // Clicks a row of the first or the second grid by its record number.
    void ClickFirst(uint32_t at, int id) { Click(at, FirstRow(RowOf(first_rows, id))); }
    void ClickSecond(uint32_t at, int id) { Click(at, SecondRow(RowOf(second_rows, id))); }

    // True when the dialog's picture is its background in the rectangle: nothing is written there.
    bool Blank(const platform::Rect& rect) {
        const platform::Surface& picture = dialog->Frame().Picture();
        const platform::Surface& background = dialog->Frame().Background();
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) {
                if (picture.Get(x, y) != background.Get(x, y)) return false;
            }
        }
        return true;
    }

    template <typename ControlType>
    ControlType& Control(std::string_view name) {
        auto* control = dynamic_cast<ControlType*>(dialog->Frame().Disp().Find(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    controls::ctrGraphicalGridVer2& Grid(int number) {
        return Control<controls::ctrGraphicalGridVer2>(number == 1 ? "GGList1" : "GGList2");
    }
    bool ExcuteEnabled() { return Control<controls::ctrGraphicalLabelLite>("GLExcute").Enable(); }

    void SetMoney(int32_t money) {
        clsMngHuman& people = session.People();
        people.DataSet("money", people.DataGetAsLong("money"), 3);
        people.DataSet("money", money, 1);
    }

    const TwoGridMode* mode = nullptr;
    std::vector<clsGetGridData> first_rows;
    std::vector<clsGetGridData> second_rows;
    std::unique_ptr<frmList2> dialog;
};

}  // namespace ruvo::dialogs_test
