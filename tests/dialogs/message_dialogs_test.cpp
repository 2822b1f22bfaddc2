// The message dialogs, answered by scripted clicks that reach the dialog's wait: the notice and
// the question, the count on the slider with its caption, the pick from a list, and a quit that
// unwinds a waiting dialog.

#include "dialogs/message_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/recording_sound_backend.h"
#include "platform/game_window.h"
#include "support/probing_pump.h"
#include "support/scripted_pump.h"

namespace ruvo {
namespace {

using platform::Point;
using platform::Surface;

using test::ProbingPump;

// Each test queues clicks on the script and checks on the probing pump, both at times of the
// virtual clock, then calls one of clsMSG's Show methods, which blocks in its wait until a click
// answers. The queued inputs therefore run inside that wait, and a dialog opened with no answering
// click would never return.
class MessageDialogsTest : public ::testing::Test {
protected:
    // The screen and one control on it get distinct fills, so the darkened copy behind the box can
    // be checked for each.
    static constexpr platform::Pixel kScreen = 0x406080;
    static constexpr platform::Pixel kControl = 0x20C040;
    // Window points of the dialog's parts in the centred 400 x 300 box.
    static constexpr Point kExcute{200 + 220 + 37, 150 + 270 + 12};
    // The 400 x 300 box is centred in the 800 x 600 window at (200, 150), and the cancel button
    // sits 80 pixels right of execute on the same line.
    static constexpr Point kCancel{200 + 300 + 37, 150 + 270 + 12};
    // The slider's right arrow raises the count; the left arrow on the next line lowers it.
    static constexpr Point kIncrease{200 + 50 + 290, 150 + 210 + 10};
    static constexpr Point kDecrease{200 + 50 + 10, 150 + 210 + 10};
    // A data row of the list grid: a 22-pixel header line, then 22-pixel rows.
    static Point Row(int row) { return {200 + 50 + 60, 150 + 70 + 22 * (row + 1) + 11}; }

    // The control at (220, 170), 40 pixels square, lies inside the box at box points (20, 20) to
    // (60, 60). The "pick" list has four columns: check, name, value and a hidden ID.
    // ShowListMSG's column argument picks which cell text is returned: 3 gives the ID, 1 the name.
    MessageDialogsTest() {
        screen_.Picture().Fill(kScreen);
        screen_.AddChild("control", {220, 170, 40, 40}).Picture().Fill(kControl);
        headers_.Add2("pick", "", controls::kCellCheck, 25, 0, 0, nullptr, nullptr);
        headers_.Add2("pick", "名前", controls::kCellTextLeft, 120, 0, 0, nullptr, nullptr);
        headers_.Add2("pick", "値", controls::kCellTextRight, 60, 0, 0, nullptr, nullptr);
        headers_.Add2("pick", "ID", controls::kCellHidden, 0, 0, 0, nullptr, nullptr);
    }

    // Every check and every click was reached by a dialog's wait.
    void TearDown() override {
        // A click or check still queued means the dialog answered before reaching it, and the test
        // would otherwise pass without running it.
        EXPECT_EQ(pump_.Pending(), 0u);
        EXPECT_EQ(script_.Pending(), 0u);
    }

    // The thumb and the arrows the slider takes from the image store.
    static clsMngImage SliderImages() {
        // These are the names the count dialog's slider loads from the image store.
        clsMngImage images;
        images.AddImage("スクロール", std::make_unique<Surface>(20, 20, 0xFF8000), 20, 20);
        images.AddImage("スライダー左右", std::make_unique<Surface>(40, 20, 0xC00000), 40, 20);
        images.AddImage("スライダー左右mask", std::make_unique<Surface>(40, 20, platform::kBlackPixel), 40, 20);
        return images;
    }

    // The frame gives the dialog the screen's picture and node; the darkening test shows the
    // node's controls are drawn into the copy too.
    MessageFrame Frame() const { return {screen_.Picture(), screen_}; }

    // Rows "0", name "row r", value r x 10, ID 100 + r.
    static std::vector<clsGetGridData> Rows(int count) {
        // Cell 0 is the check column and starts unchecked as "0". For example, Rows(3) gives row 2
        // the cells "0", "row 2", "20" and "102".
        std::vector<clsGetGridData> rows(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r) {
            auto& row = rows[static_cast<size_t>(r)];
            row.SetCols(3);
            row.Data(0, "0");
            row.Data(1, "row " + std::to_string(r));
            row.Data(2, std::to_string(r * 10));
            row.Data(3, std::to_string(100 + r));
        }
        return rows;
    }

    // The pointer moves to the point before the click, so the control under it is reached first.
    // The script is returned so more input can be chained.
    test::ScriptedPump& Click(uint32_t at, Point where) { return script_.At(at).Move(where).Click(where); }

    // Members are built in declaration order, and each one needs those above it. The tree needs
    // the clock, the script the tree, the probing pump the script, and msg_ all the services, so
    // this order must be kept.
    platform::VirtualClock clock_;
    platform::NodeTree tree_{clock_};
    test::ScriptedPump script_{tree_, clock_};
    // The services get pump_, not script_, so the dialog's wait runs the scripted input and then
    // every probe that is due.
    ProbingPump pump_{script_, clock_};
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
    SubClassRegistry subclassing_;
    controls::ControlServices services_{fonts_, tree_.Timers(), pump_, subclassing_};
    platform::Node& screen_ = tree_.Root().AddChild("picMain", {0, 0, 800, 600});
    clsMngImage images_ = SliderImages();
    controls::clsGGVer2Headers headers_;
    testing::RecordingSoundBackend backend_;
    clsMngSound sound_{backend_};
    // msg_ builds its box "picMSG" on the root, where Box() and Find look for it.
    clsMSG msg_{tree_.Root(), DialogServices{services_, images_, sound_, headers_}};

    // The open dialog's box and parts, null when none is open or the dialog has no such part.
    platform::Node* Box() const { return tree_.Root().FindChild("picMSG"); }
    // dynamic_cast gives null for a missing name or a control of another type. That lets tests
    // expect null for parts a dialog lacks, such as Cancel on a notice.
    template <typename Part>
    Part* Find(std::string_view name) {
        return dynamic_cast<Part*>(tree_.Root().Find(name));
    }
    controls::ctrGraphicalLabelLite* Excute() { return Find<controls::ctrGraphicalLabelLite>("GLMSGExcute"); }
    controls::ctrGraphicalLabelLite* Cancel() { return Find<controls::ctrGraphicalLabelLite>("GLMSGCancel"); }
    controls::ctrGraphicalGridVer2* List() { return Find<controls::ctrGraphicalGridVer2>("GGMSG"); }
    controls::ctrGraphicalSlider* Count() { return Find<controls::ctrGraphicalSlider>("GSMSG"); }
};

// The notice ignores the click at 100 where a cancel button would be, so only the click at 200
// answers. The clock check after the call proves it.
TEST_F(MessageDialogsTest, ANoticeOffersOnlyItsButtonAndAnswersTrue) {
    Click(100, kCancel);  // where a cancel button would be: nothing there
    Click(200, kExcute);
    // The probe at 50 runs inside the wait, before any click, while the box is the modal overlay.
    pump_.At(50, [&] {
        EXPECT_TRUE(msg_.Waiting());
        ASSERT_NE(Box(), nullptr);
        EXPECT_TRUE(Box()->Shown());
        EXPECT_EQ(tree_.ModalOverlay(), Box());
        EXPECT_EQ(Cancel(), nullptr);
        ASSERT_NE(Excute(), nullptr);
        EXPECT_EQ(Excute()->Text(), "了解");
    });
    MessageFrame frame = Frame();
    frame.ExcuteName = "了解";
    EXPECT_TRUE(msg_.ShowMSG("資金が尽きました", frame, true));
    EXPECT_GE(clock_.Milliseconds(), 200u) << "answered by the execute button, not before";
    EXPECT_FALSE(msg_.Waiting());
    EXPECT_EQ(Box(), nullptr) << "the dialog is gone with its answer";
}

// Each pass schedules relative to the current clock, because the previous dialog's wait has
// already moved it on. Execute answers true and cancel false; with no ExcuteName set, the buttons
// read はい and いいえ.
TEST_F(MessageDialogsTest, AQuestionAnswersWithTheButtonPressed) {
    for (const auto& [button, answer] : {std::pair{kExcute, true}, std::pair{kCancel, false}}) {
        Click(clock_.Milliseconds() + 100, button);
        pump_.At(clock_.Milliseconds() + 50, [&] {
            ASSERT_NE(Cancel(), nullptr);
            EXPECT_EQ(Cancel()->Text(), "いいえ");
            EXPECT_EQ(Excute()->Text(), "はい");
            EXPECT_TRUE(Excute()->Enable());
        });
        EXPECT_EQ(msg_.ShowMSG("撤退しますか？", Frame(), false), answer);
    }
}

TEST_F(MessageDialogsTest, TheDialogStandsOverADarkenedFramedCopyOfTheScreenAndItsControls) {
    pump_.At(50, [&] {
        const Surface& box = Box()->Picture();
        // Halving the whole pixel shifts each channel's low bit into the top bit of the channel
        // below, and the 0x7F7F7F mask clears those bits. For example, 0x010000 / 2 = 0x008000,
        // which masks to 0.
        const auto darkened = [](platform::Pixel p) { return p / 2 & 0x7F7F7F; };
        EXPECT_EQ(box.Get(0, 0), platform::PixelFromColor(0x00D7FF)) << "the gold frame";
        EXPECT_EQ(box.Get(399, 299), platform::PixelFromColor(0x00D7FF));
        EXPECT_EQ(box.Get(5, 150), darkened(kScreen));
        // Box point (30, 30) is window point (230, 180), inside the control.
        EXPECT_EQ(box.Get(30, 30), darkened(kControl)) << "the control at (220, 170) lies under the box";
    });
    Click(100, kExcute);
    EXPECT_TRUE(msg_.ShowMSG("", Frame(), true));
}

// The arguments are maximum 10, minimum 0, start 0 and price 500. At count 0 the caption is empty
// and execute is disabled. Three increases reach 3, giving 3 x 500 = 1500. Three decreases return
// to 0, one increase leaves 1, and then cancel answers false.
TEST_F(MessageDialogsTest, ACountIsOfferedOnlyOffTheMinimumAndItsCaptionFollowsTheSlider) {
    // caption and offered are copied into the probe, which runs later inside the dialog's wait.
    const auto expect = [&](uint32_t at, const std::string& caption, bool offered) {
        pump_.At(at, [&, caption, offered] {
            EXPECT_EQ(msg_.CaptionLine(), caption) << at;
            EXPECT_EQ(Excute()->Enable(), offered) << at;
        });
    };
    expect(50, "", false);
    Click(100, kExcute);  // disabled at the minimum: no answer
    Click(200, kIncrease);
    Click(250, kIncrease);
    Click(300, kIncrease);
    expect(350, "3箇所=1500エニス", true);
    Click(400, kDecrease);
    Click(450, kDecrease);
    Click(500, kDecrease);
    expect(550, "", false);
    Click(600, kIncrease);
    Click(700, kCancel);

    int32_t count = -1;
    EXPECT_FALSE(msg_.ShowCountMSG("何箇所にしますか？", Frame(), 10, 0, 0, "count箇所=priceエニス", count, 500));
    EXPECT_EQ(count, 1) << "a cancelled count still reports the slider's value";
}

// The arguments are maximum 5, minimum 1, start 3 and price 1,000,000,000. Start 3 is off the
// minimum, so execute is offered at once. The price 3 x 1,000,000,000 = 3,000,000,000 exceeds
// 2,147,483,647 and still shows whole.
TEST_F(MessageDialogsTest, ACountStartsAtItsValueAndItsPriceStaysRightPast32Bits) {
    pump_.At(50, [&] {
        EXPECT_EQ(msg_.CaptionLine(), "3個で3000000000エニス");
        EXPECT_TRUE(Excute()->Enable());
        EXPECT_EQ(Count()->Mix(), 1);
        EXPECT_EQ(Count()->Max(), 5);
    });
    Click(100, kExcute);
    int32_t count = 0;
    EXPECT_TRUE(msg_.ShowCountMSG("", Frame(), 5, 1, 3, "count個でpriceエニス", count, 1'000'000'000));
    EXPECT_EQ(count, 3);

    // A narrower range after a wider one is taken as given.
    pump_.At(clock_.Milliseconds() + 50, [&] {
        EXPECT_EQ(Count()->Mix(), 2);
        EXPECT_EQ(Count()->Max(), 3);
    });
    // Execute answers the second count dialog; the start value 3 is already off its minimum of 2.
    Click(clock_.Milliseconds() + 100, kExcute);
    EXPECT_TRUE(msg_.ShowCountMSG("", Frame(), 3, 2, 3, "count", count, 1));
}

// Every "count" becomes the count, and every "price" becomes count times price.
TEST(CountCaption, ReplacesEveryCountThenEveryPrice) {
    EXPECT_EQ(CountCaption("count箇所=priceエニス", 3, 500), "3箇所=1500エニス");
    EXPECT_EQ(CountCaption("count+count=price", 2, 7), "2+2=14");
    EXPECT_EQ(CountCaption("Count Price", 2, 7), "Count Price") << "case-sensitive";
    // 2,147,483,647 squared is 4,611,686,014,132,420,609, formed without 32-bit overflow.
    EXPECT_EQ(CountCaption("price", 2'147'483'647, 2'147'483'647), "4611686014132420609");
    // A negative count gives a negative price: -3 x 500.
    EXPECT_EQ(CountCaption("price", -3, 500), "-1500");
}

// Clicking a checked row unchecks it, and checking another row moves the single check. Execute is
// offered only while a row is checked. Row 2's column 3 is "102", which replaces the earlier text.
TEST_F(MessageDialogsTest, ASingleListPickReturnsTheCheckedRowsColumn) {
    const auto offered = [&](uint32_t at, bool on) {
        pump_.At(at, [&, at, on] { EXPECT_EQ(Excute()->Enable(), on) << at; });
    };
    offered(50, false);
    Click(100, Row(1));
    offered(150, true);
    Click(200, Row(1));  // unchecked again
    offered(250, false);
    Click(300, Row(0));
    Click(400, Row(2));  // the check moves to row 2
    offered(450, true);
    pump_.At(460, [&] { EXPECT_FALSE(List()->EnableSort()); });
    Click(500, kExcute);

    const std::vector<clsGetGridData> rows = Rows(3);
    std::string picked = "kept";
    EXPECT_TRUE(msg_.ShowListMSG("ボーナスを選んでください", Frame(), rows, "pick", 3, picked, false));
    EXPECT_EQ(picked, "102");
}

// Each checked row's column 1 is appended after the existing text, followed by "\r\n". A cancelled
// pick leaves the string as it was.
TEST_F(MessageDialogsTest, AMultipleListPickAppendsEveryCheckedRowAndCancelTouchesNothing) {
    const std::vector<clsGetGridData> rows = Rows(4);
    Click(100, Row(0));
    Click(200, Row(3));
    Click(300, kExcute);
    std::string picked = "前\r\n";
    EXPECT_TRUE(msg_.ShowListMSG("", Frame(), rows, "pick", 1, picked, true));
    EXPECT_EQ(picked, "前\r\nrow 0\r\nrow 3\r\n");

    Click(clock_.Milliseconds() + 100, Row(1));
    Click(clock_.Milliseconds() + 200, kCancel);
    std::string untouched = "x";
    EXPECT_FALSE(msg_.ShowListMSG("", Frame(), rows, "pick", 1, untouched, true));
    EXPECT_EQ(untouched, "x");
}

// The second dialog gets no rows, so no grid is built and the click at Row(0) meets nothing.
// Execute stays disabled and ignores its click, so cancel answers false.
TEST_F(MessageDialogsTest, AnEmptyListOffersNoRowsOfAnEarlierList) {
    Click(100, Row(0));
    Click(200, kExcute);
    std::string picked;
    const std::vector<clsGetGridData> rows = Rows(2);
    ASSERT_TRUE(msg_.ShowListMSG("", Frame(), rows, "pick", 3, picked, false));

    const uint32_t start = clock_.Milliseconds();
    Click(start + 100, Row(0));
    Click(start + 200, kExcute);  // nothing picked: not offered
    Click(start + 300, kCancel);
    pump_.At(start + 250, [&] {
        EXPECT_EQ(List(), nullptr);
        EXPECT_FALSE(Excute()->Enable());
    });
    std::string none = "x";
    EXPECT_FALSE(msg_.ShowListMSG("", Frame(), {}, "pick", 3, none, false));
    EXPECT_EQ(none, "x");
}

// AppQuit thrown from a probe leaves the wait and ShowCountMSG. Unwinding removes the box and the
// modal overlay, so a later dialog opens normally.
TEST_F(MessageDialogsTest, AQuitDuringTheWaitTakesTheDialogDownAndTheNextOneWorks) {
    pump_.At(100, [] { throw platform::AppQuit{}; });
    int32_t count = 0;
    EXPECT_THROW(msg_.ShowCountMSG("", Frame(), 10, 0, 0, "count", count, 1), platform::AppQuit);
    EXPECT_FALSE(msg_.Waiting());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(tree_.ModalOverlay(), nullptr);

    Click(clock_.Milliseconds() + 100, kExcute);
    EXPECT_TRUE(msg_.ShowMSG("", Frame(), false));
}

// Opening a dialog from inside another's wait throws, and the first dialog still answers its
// cancel click with false.
TEST_F(MessageDialogsTest, ASecondDialogCannotOpenWhileOneWaits) {
    pump_.At(50, [&] { EXPECT_THROW(msg_.ShowMSG("", Frame(), true), std::logic_error); });
    Click(100, kCancel);
    EXPECT_FALSE(msg_.ShowMSG("", Frame(), false));
}

}  // namespace
}  // namespace ruvo
