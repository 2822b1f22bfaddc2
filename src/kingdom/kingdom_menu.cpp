// The sub-menu entries of the main screen by keyword, and their tips.
#include "kingdom/mng_kingdom.h"

namespace ruvo {

// --- Sub-menu entries --------------------------------------------------------------------------

std::vector<clsMenu> clsMngKingdom::GetSubMenuList(std::string_view keyword) const {
    std::vector<clsMenu> entries;
    for (const clsMenu& menu : menus_) {
        if (menu.PropMSGType() == keyword) entries.push_back(menu);
    }
    return entries;
}

std::string clsMngKingdom::GetSubMenuTips(int16_t index, std::string_view msg_type) const {
    for (const clsMenu& menu : menus_) {
        if (menu.PropMSGType() == msg_type && menu.PropIndex() == index) return menu.PropTips();
    }
    return "";
}

}  // namespace ruvo
