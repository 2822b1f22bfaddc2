// Held items: the limit of 100, serial numbers, every list and the values the dialogs look up.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"

namespace ruvo::test {
namespace {

class ItemsTest : public EconomyTest {
protected:
    // Joins each row's cells with "|" so a whole list compares as a vector of strings.
    std::vector<std::string> Rows(const std::vector<clsGetGridData>& rows) const {
        std::vector<std::string> texts;
        for (const auto& row : rows) texts.push_back(row.OutputData("|"));
        return texts;
    }
};

// Items 1, 1 and 2 take serials 0, 1 and 2. Removing serial 1 and adding item 3 gives serial 3,
// not 1, so the last columns read 0, 2 and 3.
TEST_F(ItemsTest, SerialsTellCopiesApartAndAreNeverReused) {
    EXPECT_TRUE(item.ItemAdd(1));
    EXPECT_TRUE(item.ItemAdd(1));
    EXPECT_TRUE(item.ItemAdd(2));
    item.ItemSub(1);
    EXPECT_TRUE(item.ItemAdd(3));
    EXPECT_EQ(item.GetItemCount(), 3);
    EXPECT_EQ(Rows(item.GetItemList("アイテム一覧")),
              (std::vector<std::string>{"鉄の剣|100|5|武術|20|武力|3|○|×|0", "古文書|50|10|学術|30|論理|5|×|○|2",
                                        "薬草|10|1|植物|5|体力|2|×|×|3"}));
    // ItemSub takes a serial, and one already removed throws.
    EXPECT_THROW(item.ItemSub(1), KeyNotFound);
}

TEST_F(ItemsTest, AtMostOneHundredItemsAreHeld) {
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(item.ItemAdd(5));
    // The refused add does not advance the counter, which stays at 100.
    EXPECT_FALSE(item.ItemAdd(4));
    EXPECT_EQ(item.GetItemCount(), 100);
    EXPECT_EQ(item.ItemSerial(), 100);
    // Freeing serial 0 makes room, and the new item takes serial 100 at the end of the list.
    item.ItemSub(0);
    EXPECT_TRUE(item.ItemAdd(4));
    EXPECT_EQ(item.HeldItems().At(99).Data(1), "100");
}

TEST_F(ItemsTest, SerialsGoOnPast32767) {
    // The serial counter is 32-bit, so a long game never repeats a serial.
    for (int i = 0; i < 32770; ++i) {
        item.ItemAdd(1);
        item.ItemSub(i);
    }
    EXPECT_TRUE(item.ItemAdd(2));
    EXPECT_EQ(item.HeldItems().At(0).Data(1), "32770");
}

TEST_F(ItemsTest, EveryListLayout) {
    item.ItemAdd(4);
    // 売却 and 納品 swap the 500 and 20 columns, and the gift list puts the status ahead of them.
    EXPECT_EQ(Rows(item.GetItemList("売却")), (std::vector<std::string>{"0|宝石|500|20|鉱物|40|魅力|4|○|○|0"}));
    EXPECT_EQ(Rows(item.GetItemList("納品")), (std::vector<std::string>{"0|宝石|20|500|鉱物|40|魅力|4|○|○|0"}));
    EXPECT_EQ(Rows(item.GetItemList("贈物アイテム")), (std::vector<std::string>{"0|宝石|魅力|4|500|20|鉱物|40|○|○|0"}));
    // A list name with no layout still yields one row per item, with every cell empty.
    const auto other = item.GetItemList("建設");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].Data(0), "");
    EXPECT_EQ(other[0].Data(9), "") << "not even the serial";
    EXPECT_EQ(item.GetItemName(6), "護符");
    EXPECT_THROW(item.GetItemName(9), KeyNotFound);
}

TEST_F(ItemsTest, ResearchListHoldsItemsOfTheResearchType) {
    item.ItemAdd(1);
    item.ItemAdd(4);
    item.ItemAdd(5);
    EXPECT_TRUE(item.GetResearchItemList().empty()) << "no research under way";
    item.AddTechStart(2);  // 剣術, 武術
    // Only items of the researched technology's type 武術 are listed, so 宝石 is left out.
    EXPECT_EQ(Rows(item.GetResearchItemList()),
              (std::vector<std::string>{"0|鉄の剣|武術|20|100|5|武力|3|○|×|0", "0|兜|武術|10|80|4|武力|5|×|×|2"}));
}

TEST_F(ItemsTest, ValuesLookedUpByName) {
    EXPECT_EQ(item.GetSelectItemData("宝石", "投入"), 40);
    EXPECT_EQ(item.GetSelectItemData("宝石", "売却"), 500);
    EXPECT_EQ(item.GetSelectItemData("宝石", "納品"), 20);
    // 贈物 is no looked-up value, and an unknown name answers 0.
    EXPECT_EQ(item.GetSelectItemData("宝石", "贈物"), 0);
    EXPECT_EQ(item.GetSelectItemData("無い物", "売却"), 0);
}

TEST_F(ItemsTest, GiftEffectsAddUp) {
    // Status and flags are added into across calls and never reset. 鉄の剣's 3 and 兜's 5 武力 make 8,
    // 古文書 adds 5 論理, and a flag once set stays set.
    std::array<int32_t, 5> status{};
    std::array<bool, 2> effect{};
    item.GetItemStatus("鉄の剣", status, effect);
    item.GetItemStatus("兜", status, effect);
    EXPECT_EQ(status, (std::array<int32_t, 5>{0, 0, 8, 0, 0}));
    EXPECT_EQ(effect, (std::array<bool, 2>{true, false}));
    item.GetItemStatus("護符", status, effect);  // status 幸運 is none of the five
    EXPECT_EQ(status, (std::array<int32_t, 5>{0, 0, 8, 0, 0}));
    item.GetItemStatus("古文書", status, effect);
    EXPECT_EQ(status, (std::array<int32_t, 5>{0, 0, 8, 5, 0}));
    EXPECT_EQ(effect, (std::array<bool, 2>{true, true}));
    // Empty and unknown names leave both arrays as they were.
    item.GetItemStatus("", status, effect);
    item.GetItemStatus("無い物", status, effect);
    EXPECT_EQ(status, (std::array<int32_t, 5>{0, 0, 8, 5, 0}));
}

}  // namespace
}  // namespace ruvo::test
