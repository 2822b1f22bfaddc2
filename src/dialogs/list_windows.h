#pragma once
// The list windows as the game opens them: every call makes a fresh dispatcher (or settings
// dialog) over the window, runs its one command and drops it.

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/list_dispatcher.h"

namespace ruvo {

class ListWindows final : public ListCommands {
public:
    explicit ListWindows(const ListContext& context) : context_(context) {}

    bool SHOW(std::string_view Target) override;
    std::string SHOW2(std::string_view Target) override;
    std::string SHOW3(std::string_view Target, int16_t LandType, bool blResearch, std::string_view TMPData) override;
    void SHOW4() override;
    void ShowSettings() override;

private:
    ListContext context_;
};

}  // namespace ruvo
