#pragma once
// A dialog test on the dialog window (dialog_fixture.h) that drives a dialog through its modal
// wait: clicks at window points and checks scripted at their times, the open dialog's controls
// by name, and pictures of the window for a look.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dialogs/dialog_fixture.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo::dialogs_test {

class ModalDialogTest : public ::testing::Test, public DialogWindow {
protected:
    // Every scripted input and check was reached inside the dialog's wait.
    void TearDown() override { EXPECT_EQ(pump.Pending(), 0u); }

    // A click at a window point, the pointer moved there first: twice, as the first move goes to
    // a control that held the mouse and lets go of it.
    void Click(uint32_t at, platform::Point where) { pump.At(at).Move(where).Move(where).Click(where); }

    // The control of that name on the open dialog.
    template <typename ControlType>
    ControlType& Control(std::string_view name) {
        auto* control = dynamic_cast<ControlType*>(tree.Root().Find(name));
        if (control == nullptr) throw std::logic_error("no control " + std::string(name));
        return *control;
    }

    // Writes what the window shows under build-test/dialog-shots/, for a look.
    void Shoot(const std::string& file_name) {
        platform::Surface window(800, 600);
        tree.Compose(window);
        const std::filesystem::path folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "dialog-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::SavePng(window, (folder / file_name).string()));
    }
};

}  // namespace ruvo::dialogs_test
