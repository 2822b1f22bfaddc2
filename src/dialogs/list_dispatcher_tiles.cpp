// clsList::SHOW3: the dialogs for a map tile or a request, the sortie (編成) and the tile
// improvement (建設).
#include <vector>

#include "dialogs/improvement_dialog.h"
#include "dialogs/list_dispatcher.h"
#include "dialogs/sortie_dialog.h"

namespace ruvo {

std::string clsList::SHOW3(std::string_view Target, int16_t LandType, bool blResearch, std::string_view TMPData) {
    GameSession& session = context_.session;
    if (Target == "編成") {
        // The callers refuse beforehand when nobody is free; the dialog itself offers only what
        // can be done.
        frmUnit dialog(context_.root, context_.services, session, LandType);
        dialog.LoadData();
        dialog.SetTarget(blResearch, std::string(TMPData));
        dialog.Show();
        return "";
    }
    if (Target == "建設") {
        const std::vector<clsGetGridData> improvements = session.Kingdom().GetAreaConstructList(LandType, TMPData);
        if (improvements.empty()) return "そのタイルに建設できる改善はありません";
        const std::vector<clsGetGridData> builders = session.People().GetTalentList("建設人物", false);
        if (builders.empty()) return "建設できる人物がいません";
        frmConst dialog(context_.root, context_.services, session, LandType, std::string(TMPData));
        dialog.LoadData(improvements, builders);
        dialog.Show();
        return "";
    }
    return "";
}

}  // namespace ruvo
