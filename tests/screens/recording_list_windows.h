#pragma once
// The list windows as the screens' tests see them: every call is written into a journal
// ("SHOW 人物一覧", "SHOW2 登用", "SHOW3 編成 1 False 31:2", "SHOW4", "ShowSettings") and answered
// as the test says. OnOpen runs inside each call, as a window's own life would.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/list_dispatcher.h"

namespace ruvo::screens_test {

class RecordingListWindows final : public ListCommands {
public:
    explicit RecordingListWindows(std::vector<std::string>& journal) : journal_(journal) {}

    bool SHOW(std::string_view Target) override {
        Open("SHOW " + std::string(Target));
        return has_rows;
    }
    std::string SHOW2(std::string_view Target) override {
        Open("SHOW2 " + std::string(Target));
        return refusal;
    }
    std::string SHOW3(std::string_view Target, int16_t LandType, bool blResearch, std::string_view TMPData) override {
        Open("SHOW3 " + std::string(Target) + " " + std::to_string(LandType) + (blResearch ? " True " : " False ") +
             std::string(TMPData));
        return refusal;
    }
    void SHOW4() override { Open("SHOW4"); }
    void ShowSettings() override { Open("ShowSettings"); }

    // SHOW's answer: whether the list had rows.
    bool has_rows = true;
    // SHOW2's and SHOW3's answer: the refusal text, empty when the window was shown.
    std::string refusal;
    std::function<void()> OnOpen;

private:
    void Open(std::string call) {
        journal_.push_back(std::move(call));
        if (OnOpen) OnOpen();
    }

    std::vector<std::string>& journal_;
};

}  // namespace ruvo::screens_test
