// 贈物 in the two-grid dialog: the preview of the levels the checked items would give, and
// execute giving the items away.

#include <algorithm>
#include <array>
#include <string>

#include "two_grid_fixture.h"

namespace ruvo::dialogs_test {
namespace {

constexpr int kPlayer = 0;
constexpr int kAlan = 1;
// Items of the fixture's tables: what a gift adds, and to which status (体力 0, 武力 2).
constexpr int16_t kHerb = 1;          // 体力 30
constexpr int16_t kOldSword = 2;      // 武力 50
constexpr int16_t kFang = 3;          // 武力 30
constexpr int16_t kAmulet = 27;       // 体力 50, sure retreat
constexpr int16_t kHeroArmour = 50;   // 体力 420, sure retreat
constexpr const char* kSureRetreat = "戦闘敗北時、必ず退却に成功する";

class GiftDialogTest : public TwoGridTest {
protected:
    // Hiring Alan (ID 1) puts him in the second grid alongside the player (ID 0), so each test can
    // check one person or hover over the other.
    GiftDialogTest() { session.People().AddTalent(kAlan); }

    // Adds a held item; its serial number, the ID of its row.
    int Hold(int16_t item) {
        // The serial is read before ItemAdd and returned as the new item's row ID, so a test can
        // click that row after Prepare reads the rows.
        const int serial = session.Items().ItemSerial();
        EXPECT_TRUE(session.Items().ItemAdd(item));
        return serial;
    }

    // The tips text expected for a person: five experience gains, indexed by status (体力 at 0, 武力
    // at 2), and two effect flags, which default to none.
    std::string Preview(int person, std::array<int32_t, 5> experience, std::array<bool, 2> effects = {}) const {
        return session.People().HumanVirtualExp(static_cast<int16_t>(person), experience, effects);
    }

    // Reads the person's stored experience for one status index from the person record keyed "ID"
    // plus the number.
    int32_t Experience(int person, int status) const {
        return session.People().Persons().Item("ID" + std::to_string(person)).GetExp(status);
    }
};

TEST_F(GiftDialogTest, ThePreviewShowsTheLevelsTheCheckedItemsWouldGive) {
    const int herb = Hold(kHerb);
    const int sword = Hold(kOldSword);
    Prepare("贈物");
    // Alan is picked before any item is checked, so the first preview gives him only zero gains.
    ClickSecond(100, kAlan);
    Probe(150, [&] {
        // No item checked: five lines, every level unchanged.
        EXPECT_EQ(dialog->TipsText(), Preview(kAlan, {}));
        EXPECT_EQ(std::count(dialog->TipsText().begin(), dialog->TipsText().end(), '\n'), 4);
    });
    ClickFirst(200, herb);
    ClickFirst(300, sword);
    // The herb gives 30 to 体力 at index 0 and the old sword gives 50 to 武力 at index 2, which yields
    // {30, 0, 50, 0, 0}.
    Probe(350, [&] { EXPECT_EQ(dialog->TipsText(), Preview(kAlan, {30, 0, 50, 0, 0})); });
    Move(400, kAway);
    // Hovering over the player's row previews the checked items for the player rather than for the
    // checked Alan; the pointer first goes to kAway so that the grid lets go of it.
    Move(450, SecondRow(RowOf(second_rows, kPlayer)));
    Probe(500, [&] { EXPECT_EQ(dialog->TipsText(), Preview(kPlayer, {30, 0, 50, 0, 0})); });
    Move(550, kAway);
    Probe(600, [&] { EXPECT_EQ(dialog->TipsText(), Preview(kAlan, {30, 0, 50, 0, 0})); });
    // A second click unchecks Alan, and with no person checked the tips area is left blank and
    // execute is disabled.
    ClickSecond(700, kAlan);
    Probe(750, [&] {
        EXPECT_EQ(dialog->TipsText(), "");
        EXPECT_TRUE(Blank(mode->tips));
        EXPECT_FALSE(ExcuteEnabled());
    });
    Click(800, kCancel);
    EXPECT_EQ(Run(), DialogResult::Cancel);
}

TEST_F(GiftDialogTest, ExecuteGivesAwayTheItemsAndAddsTheirExperienceWithinTheLuckBand) {
    const int herb = Hold(kHerb);
    const int sword = Hold(kOldSword);
    const int fang = Hold(kFang);
    // A second herb stays unchecked, so it must be the only held item left after execution.
    const int kept = Hold(kHerb);
    std::array<int32_t, 5> before{};
    for (int s = 0; s < 5; ++s) before[static_cast<size_t>(s)] = Experience(kAlan, s);
    Prepare("贈物");
    ClickFirst(100, herb);
    ClickFirst(150, sword);
    ClickFirst(200, fang);
    ClickSecond(300, kAlan);
    Click(400, kExcute);
    EXPECT_EQ(Run(), DialogResult::Execute);

    const auto held = session.Items().GetItemList("贈物アイテム");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].Data(held[0].Cols()), std::to_string(kept));
    // Two items of one status add up; luck may add a tenth (at least 1) to each status's total.
    const std::array<int32_t, 5> given = {30, 0, 80, 0, 0};
    for (int s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        const int32_t total = given[static_cast<size_t>(s)];
        const int32_t gained = Experience(kAlan, s) - before[static_cast<size_t>(s)];
        // For 武力 the total is 80, so luck adds 8 and the gain is either 80 or 88; for a status
        // that receives nothing, the max makes the gain either 0 or 1.
        EXPECT_TRUE(gained == total || gained == total + std::max(total / 10, 1)) << gained;
    }
    EXPECT_EQ(session.People().Persons().Item("ID1").PropHumanEffect(), 0);
}

TEST_F(GiftDialogTest, AnEffectTwoItemsCarryIsShownAndGivenOnce) {
    const int amulet = Hold(kAmulet);
    const int armour = Hold(kHeroArmour);
    Prepare("贈物");
    ClickFirst(100, amulet);
    ClickFirst(200, armour);
    ClickSecond(300, kAlan);
    Probe(350, [&] {
        const std::string& tips = dialog->TipsText();
        // The amulet's 50 and the armour's 420 add up to 470 for 体力, and the first effect flag is
        // set because both items carry the sure retreat.
        EXPECT_EQ(tips, Preview(kAlan, {470, 0, 0, 0, 0}, {true, false}));
        const size_t first = tips.find(kSureRetreat);
        ASSERT_NE(first, std::string::npos);
        // The text is searched for again after its first match, so the shared effect must appear
        // only once.
        EXPECT_EQ(tips.find(kSureRetreat, first + 1), std::string::npos);
    });
    Click(400, kExcute);
    EXPECT_EQ(Run(), DialogResult::Execute);
    EXPECT_TRUE(session.People().GetHumanEffect(kAlan, 1));
    EXPECT_FALSE(session.People().GetHumanEffect(kAlan, 2));
    EXPECT_TRUE(session.Items().GetItemList("贈物アイテム").empty());
}

TEST_F(GiftDialogTest, WithNoPersonPickedNothingIsGivenAway) {
    const int herb = Hold(kHerb);
    Prepare("贈物");
    ClickFirst(100, herb);
    // Execute is disabled with no person checked, so this click changes nothing and the herb is
    // still held.
    Click(200, kExcute);
    Probe(300, [&] {
        EXPECT_FALSE(ExcuteEnabled());
        EXPECT_EQ(session.Items().GetItemList("贈物アイテム").size(), 1u);
    });
    Click(400, kCancel);
    EXPECT_EQ(Run(), DialogResult::Cancel);
    // Cancelling gives nothing away either.
    EXPECT_EQ(session.Items().GetItemList("贈物アイテム").size(), 1u);
}

}  // namespace
}  // namespace ruvo::dialogs_test
