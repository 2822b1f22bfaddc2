#include "dialogs/list_dispatcher.h"

#include "dialogs/list_dialog.h"
#include "dialogs/list_selection.h"

namespace ruvo {

bool clsList::SHOW(std::string_view Target) {
    const ListSelection selection = GetListData(context_.session, Target);
    if (selection.rows.empty()) return false;

    // A fresh dialog for this command, gone (with its overlay) when SHOW returns or unwinds.
    frmList fList(context_.root, context_.services, context_.session);
    fList.OnResult = [this] {
        if (OnResult) {
            const std::function<void()> handler = OnResult;
            handler();
        }
    };
    fList.ListShow(Target, selection.caption);
    fList.LoadData(selection.rows, selection.multi_select, selection.visible_rows, selection.grid_name);
    fList.Show();
    return true;
}

}  // namespace ruvo
