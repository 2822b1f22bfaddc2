#pragma once
// The list windows as a recording: each call is noted with its arguments and answered with the
// text the test set; a hook stands for what the dialog would have done (a party sent, an
// improvement started). Calls a test does not expect fail it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/list_dispatcher.h"

namespace ruvo::screens_test {

class RecordingListCommands final : public ListCommands {
public:
    struct Show3Call {
        std::string target;
        int16_t land;
        bool research;
        std::string tile;
        bool operator==(const Show3Call&) const = default;
    };

    bool SHOW(std::string_view Target) override {
        ADD_FAILURE() << "unexpected SHOW " << Target;
        return false;
    }
    std::string SHOW2(std::string_view Target) override {
        ADD_FAILURE() << "unexpected SHOW2 " << Target;
        return "";
    }
    std::string SHOW3(std::string_view Target, int16_t LandType, bool blResearch, std::string_view TMPData) override {
        show3.push_back({std::string(Target), LandType, blResearch, std::string(TMPData)});
        if (OnShow3) OnShow3();
        return show3_answer;
    }
    void SHOW4() override { ADD_FAILURE() << "unexpected SHOW4"; }
    void ShowSettings() override { ADD_FAILURE() << "unexpected ShowSettings"; }

    std::vector<Show3Call> show3;
    std::string show3_answer;
    std::function<void()> OnShow3;
};

}  // namespace ruvo::screens_test
