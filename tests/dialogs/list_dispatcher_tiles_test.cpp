// clsList::SHOW3 as the area screen and the monthly request call it: its refusals in their order
// for the game states that cause them, and the dialog it opens otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/list_dispatcher.h"
#include "dialogs/tile_dialogs_fixture.h"

namespace ruvo::dialogs_test {
namespace {

class ListDispatcherTilesTest : public TileDialogsTest {};

TEST_F(ListDispatcherTilesTest, Show3RefusesInOrderOrOpensTheDialog) {
    struct Case {
        std::string word;
        bool improvements;  // the tile's land allows an improvement
        bool idle;          // someone is free to build
        std::string refusal;
        std::string opens;  // the dialog shown, closed again by its "×"
    };
    const std::vector<Case> cases = {
        {"建設", false, true, "そのタイルに建設できる改善はありません", ""},
        {"建設", false, false, "そのタイルに建設できる改善はありません", ""},
        {"建設", true, false, "建設できる人物がいません", ""},
        {"建設", true, true, "", "frmConst"},
        {"編成", false, false, "", "frmUnit"},  // its callers check; the dispatcher does not
        {"解体", true, true, "", ""},
    };
    for (const Case& c : cases) {
        auto state = game_test::NewFixtureGame(5);
        GameSession& game = state->Session();
        if (!c.improvements) {
            auto section = game.Kingdom().ReadSaveData(game.Kingdom().GetSaveData());
            section.open_constructs.clear();
            game.Kingdom().ApplySaveData(section);
        }
        if (!c.idle) game.People().AddAction(0, 1, "");  // the player, the only one, searches
        const std::string before = game.GetSaveBody();
        std::string opened;
        if (!c.opens.empty()) {
            const uint32_t t = clock.Milliseconds();
            pump.At(t + 100, [&] { opened = tree.ModalOverlay() ? tree.ModalOverlay()->Name() : ""; });
            ClickAt(t + 200, kCancel);
        }
        clsList list({tree.Root(), services, game, state->Settings()});
        EXPECT_EQ(list.SHOW3(c.word, 1, true, "1:1:1"), c.refusal) << c.word;
        EXPECT_EQ(opened, c.opens) << c.word;
        EXPECT_EQ(tree.ModalOverlay(), nullptr);
        EXPECT_EQ(game.GetSaveBody(), before) << c.word;
    }
}

}  // namespace
}  // namespace ruvo::dialogs_test
