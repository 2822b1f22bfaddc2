// The economy's save text: what a new game writes, the round trip of a played game, serials
// kept unique after a load, and damaged texts refused with nothing changed.

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "foundation/save_text.h"

namespace ruvo::test {
namespace {

// Adds helpers that build damaged or altered save texts from a good one, and a played-game setup
// shared by the round-trip and refusal tests.
class SaveTest : public EconomyTest {
protected:
    // The text with part `index` replaced.
    static std::string WithPart(const std::string& text, std::size_t index, const std::string& part) {
        // Parts are joined back with the same '/' so only the chosen part differs; an index past
        // the last part leaves the text as it was.
        auto parts = SplitText(text, '/');
        std::string result;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) result += "/";
            result += i == index ? part : std::string(parts[i]);
        }
        return result;
    }

    // A game under way: research, items, rewards, factors, trade and growth points.
    void PlayAWhile() {
        NewGame("学者");
        kingdom.population = 64;
        // Queues technologies 13 and 20 and adds 40 research points; the round-trip test expects
        // those points on technology 16.
        item.AddTechStart(13);
        item.AddTechStart(20);
        item.TechnologyResearchAdd(40);
        // Three items added and one removed leave two kept, the count the round-trip test relies
        // on.
        item.ItemAdd(2);
        item.ItemAdd(4);
        item.ItemAdd(2);
        item.ItemSub(1);
        item.AddProductFactor(3, 1, 4);
        item.AddProductFactor(9, 2, 2);
        item.AutoSellSetting(3, 120, 7, true, false, 1, 4);
        // A sale of goods 12 and a price change put the goods records into a state a new game
        // would not write.
        SetStock(12, 100);
        item.ProduceBuy(12, 30);
        item.TurnChangePrice();
        SetStock(1, 40);
        item.ProduceBuy(1, 3);
        // 120 culture levels pass the 100 row, adding the culture reward item counted after the
        // load.
        kingdom.culture_levels = 120;
        item.TurnCulture();
        item.OpenMaterial(3);
    }
};

TEST_F(SaveTest, ANewGameSavedAtOnce) {
    NewGame("学者");
    // The nine '/' parts are, in order: four counters (item serial, factor serial, points,
    // points), goods, culture reward flags, contribution reward flags, held items, research queue,
    // technologies, product factors and material flags. A new game leaves held items, queue and
    // factors empty. For 学者, technologies 7 to 10 start at 100 and True.
    EXPECT_EQ(item.GetSaveData(),
              "0:0:0:0/"
              "1;False;50;0;0;False;100;100;0;0;0;0:2;False;10;0;0;False;12;12;0;0;0;0:"
              "3;False;80;0;0;False;150;150;0;0;0;0:6;False;15;0;0;False;30;30;0;0;0;0:"
              "12;False;10;0;0;False;20;20;0;0;0;0:24;False;16;0;0;False;33;33;0;0;0;0/"
              "1;False:2;False/1;False:2;False:3;False///"
              "1;0;False:2;0;False:3;0;False:4;0;False:5;0;False:6;0;False:7;100;True:8;100;True:9;100;True:"
              "10;100;True:11;0;False:12;0;False:13;0;False:14;0;False:15;0;False:16;0;False:20;0;False:"
              "21;0;False:22;0;False:24;0;False/"
              "/1;False:2;False:3;False");
}

TEST_F(SaveTest, APlayedGameRoundTrips) {
    PlayAWhile();
    // The text and queue are captured before a different game overwrites the state.
    const std::string saved = item.GetSaveData();
    const auto queue = item.ResearchQueueIDs();
    // A different origin with its own item, research and factor means the load must replace the
    // state rather than merge into it.
    NewGame("農民");
    item.ItemAdd(6);
    item.AddTechStart(24);
    item.AddProductFactor(1, 1, 1);
    item.SetSaveData(saved);
    // An identical save shows that every part was restored.
    EXPECT_EQ(item.GetSaveData(), saved);
    EXPECT_EQ(item.ResearchQueueIDs(), queue);
    EXPECT_EQ(item.GetItemCount(), 3) << "two kept, one culture reward";
    EXPECT_EQ(item.ProductFactors().Count(), 2u);
    EXPECT_TRUE(item.CheckMaterialOpen(3));
    EXPECT_FALSE(item.CheckMaterialOpen(2)) << "not named True in the text";
    EXPECT_TRUE(item.CultureRewards().At(0).PropFLG());
    EXPECT_EQ(item.PopulationPoints(), 0);
    EXPECT_EQ(item.AffluencePoints(), 256);
    EXPECT_EQ(Tech(16).PropValue(), 40);
    EXPECT_EQ(Goods(1).PropSell(), 3);
    EXPECT_TRUE(item.ItemAdd(5));
    EXPECT_EQ(item.HeldItems().At(3).Data(1), "4") << "the serial saved in the counters";
}

TEST_F(SaveTest, HeldItemsAndFactorsKeepTheirKeysAndNextSerialsStayAbove) {
    // Part 4 becomes two held items, (item 4, serial 17) and (item 2, serial 3), and part 7
    // becomes one factor with ID 5. The counters of a new game still say 0.
    const std::string text = WithPart(WithPart(item.GetSaveData(), 4, "4;17:2;3"), 7, "5;2;1;3");
    item.SetSaveData(text);
    EXPECT_EQ(item.HeldItems().Item("ID17").Data(0), "4");
    item.ItemSub(3);
    EXPECT_TRUE(item.ItemAdd(1));
    EXPECT_EQ(item.HeldItems().At(1).Data(1), "18") << "the counters said 0, but 17 was restored";
    // The new factor takes ID 6, one above the restored 5, even though the saved counter was 0.
    item.AddProductFactor(4, 1, 1);
    EXPECT_TRUE(item.ProductFactors().Contains("ID6"));
    EXPECT_EQ(item.GetProductFactor(3), 1);
}

TEST_F(SaveTest, RecordsOfUnknownIdsArePassedOver) {
    NewGame("学者");
    const std::string good = item.GetSaveData();
    const auto parts = SplitText(good, '/');
    // Records with IDs the tables lack (goods 99, culture reward 9, technology 77, material 40)
    // are added; loading skips them, so re-saving gives the untouched text.
    std::string text = WithPart(good, 1, "99;True;1;1;1;True;1;1;1;1;1;1:" + std::string(parts[1]));
    text = WithPart(text, 2, std::string(parts[2]) + ":9;True");
    text = WithPart(text, 6, "77;5;True:" + std::string(parts[6]));
    text = WithPart(text, 8, std::string(parts[8]) + ":40;True");
    item.SetSaveData(text);
    EXPECT_EQ(item.GetSaveData(), good);
}

TEST_F(SaveTest, ADamagedTextIsRefusedAndChangesNothing) {
    PlayAWhile();
    const std::string good = item.GetSaveData();
    const auto parts = SplitText(good, '/');
    std::string hundred_and_one;
    // Each of the 101 entries holds item 1 with its own serial 0 to 100, so only the count can be
    // at fault.
    for (int i = 0; i < 101; ++i) hundred_and_one += (i ? ":" : "") + std::string("1;") + std::to_string(i);
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case damages exactly one thing in the good text, so a throw can be put down to that one
    // thing.
    const Case cases[] = {
        {"eight parts", good.substr(0, good.rfind('/'))},
        {"three counters", WithPart(good, 0, "1:2:3")},
        {"counter not a number", WithPart(good, 0, "x:0:0:0")},
        {"negative points", WithPart(good, 0, "0:0:-5:0")},
        {"counter of two fields", WithPart(good, 0, "3;9:2:0:256")},
        {"item serial at its end", WithPart(good, 0, "2147483647:0:0:0")},
        {"factor serial at its end", WithPart(good, 0, "0:2147483647:0:0")},
        {"goods record of 11 fields", WithPart(good, 1, "2;True;11;3;0;False;40;12;7;2;5")},
        {"goods flag", WithPart(good, 1, "2;Yes;11;3;0;False;40;12;7;2;5;1")},
        {"goods price with a fraction", WithPart(good, 1, "2;True;11;3;0;False;40.5;12;7;2;5;1")},
        {"negative stock", WithPart(good, 1, "2;True;11;3;0;False;40;12;-7;2;5;1")},
        {"keep count too large", WithPart(good, 1, "2;True;11;3;0;False;40;12;7;2;5;40000")},
        {"reward flag", WithPart(good, 2, "1;maybe")},
        {"reward record of one field", WithPart(good, 3, "1")},
        {"held item of no item", WithPart(good, 4, "99;3")},
        {"two held items with one serial", WithPart(good, 4, "1;3:2;3")},
        {"held item serial not a number", WithPart(good, 4, "1;a")},
        {"held item serial at its end", WithPart(good, 4, "1;2147483647")},
        {"101 held items", WithPart(good, 4, hundred_and_one)},
        {"queue of no technology", WithPart(good, 5, "99")},
        {"queue repeats", WithPart(good, 5, "1:1")},
        {"technology record of two fields", WithPart(good, 6, "1;0")},
        {"technology progress not a number", WithPart(good, 6, "1;ten;False")},
        {"factor of three fields", WithPart(good, 7, "1;2;1")},
        {"two factors with one ID", WithPart(good, 7, "1;2;1;3:1;2;1;3")},
        {"factor ID at its end", WithPart(good, 7, "2147483647;2;1;3")},
        {"material flag", WithPart(good, 8, "1;1")},
        {"empty text", ""},
        // Every record the game writes is named once with exactly its fields.
        {"ten parts", good + "/more"},
        {"five counters", WithPart(good, 0, std::string(parts[0]) + ":0")},
        {"goods kind left out", WithPart(good, 1, std::string(parts[1].substr(parts[1].find(':') + 1)))},
        {"goods kind twice", WithPart(good, 1, std::string(parts[1]) + ":" + std::string(parts[1].substr(0, parts[1].find(':'))))},
        {"goods record of 13 fields", WithPart(good, 1, std::string(parts[1]) + ";extra")},
        {"culture reward left out", WithPart(good, 2, std::string(parts[2].substr(parts[2].find(':') + 1)))},
        {"contribution reward twice", WithPart(good, 3, std::string(parts[3]) + ":1;False")},
        {"reward record of three fields", WithPart(good, 2, std::string(parts[2]) + ";x")},
        {"held item of three fields", WithPart(good, 4, "1;3;0")},
        {"queue record of two fields", WithPart(good, 5, "1;0")},
        {"technology left out", WithPart(good, 6, std::string(parts[6].substr(parts[6].find(':') + 1)))},
        {"technology twice", WithPart(good, 6, std::string(parts[6]) + ":1;0;False")},
        {"technology record of four fields", WithPart(good, 6, std::string(parts[6]) + ";0")},
        {"factor of five fields", WithPart(good, 7, "1;2;1;3;0")},
        {"material left out", WithPart(good, 8, std::string(parts[8].substr(parts[8].find(':') + 1)))},
        {"material twice", WithPart(good, 8, std::string(parts[8]) + ":1;False")},
    };
    for (const Case& c : cases) {
        // Checking the save after each throw shows that a refused load leaves every part as it
        // was, even after an earlier refused case.
        EXPECT_THROW(item.SetSaveData(c.text), SaveTextError) << c.what;
        EXPECT_EQ(item.GetSaveData(), good) << c.what;
    }
    // Confirms the nine parts that the "eight parts" and "ten parts" cases are built on.
    EXPECT_EQ(parts.size(), 9u);
}

}  // namespace
}  // namespace ruvo::test
