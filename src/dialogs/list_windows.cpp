/*
 * Each list command is passed to a clsList built on the stored context for that one call. The
 * settings command opens a settings dialog over the context's root, services and settings.
 */
#include "dialogs/list_windows.h"

#include "dialogs/settings_dialog.h"

namespace ruvo {

bool ListWindows::SHOW(std::string_view Target) { return clsList(context_).SHOW(Target); }

std::string ListWindows::SHOW2(std::string_view Target) { return clsList(context_).SHOW2(Target); }

std::string ListWindows::SHOW3(std::string_view Target, int16_t LandType, bool blResearch,
                               std::string_view TMPData) {
    return clsList(context_).SHOW3(Target, LandType, blResearch, TMPData);
}

void ListWindows::SHOW4() { clsList(context_).SHOW4(); }

void ListWindows::ShowSettings() {
    frmSetting(context_.root, context_.services, context_.settings).Show();
}

}  // namespace ruvo
