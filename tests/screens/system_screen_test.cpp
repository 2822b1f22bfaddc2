// The system screen on the game's own pictures and data, headless with scripted input: the three
// modes, choosing a slot, saving into it, loading from it (and refusing a damaged one), quitting
// after a question, and the ways back to the title and the game.

#include "screens/system_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/control_services.h"
#include "dialogs/list_columns.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "game/game_session_headless.h"
#include "platform/clock.h"
#include "platform/temp_folder.h"
#include "dialogs/message_dialogs.h"
#include "support/scripted_window.h"
#include "screens/fixed_local_time.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;
using controls::ctrGraphicalLabelLite;
using platform::Point;

// The exact text of the notice expected as the second dialog when a slot's header reads but its
// body does not load.
constexpr const char* kDamagedNotice = "セーブデータが壊れているため、ロードできません";

// The game's pictures, unpacked once for every test: the screen only reads them.
const clsMngImage& GamePictures() {
    // The static is initialised once by the lambda. If loading throws, the static stays
    // uninitialised, so the next test tries again rather than reusing half-loaded pictures.
    static const clsMngImage images = [] {
        clsMngImage loaded;
        platform::RecordingMessageBox messages;
        // This file reader and its message box exist only for the load, so errors met while
        // unpacking reach no test's recorded messages.
        clsFile file(RUVO_GAME_DIR, messages);
        testing::RecordingSoundBackend backend;
        clsMngSound sounds(backend);
        // Throwing stops a fixture outright when the game folder is missing, instead of letting
        // every test run against empty pictures.
        if (!clsLoadData(file, loaded, sounds, RUVO_GAME_DIR).LoadImage()) throw std::runtime_error("pictures");
        return loaded;
    }();
    return images;
}

// The message dialogs as the screen meets them: every dialog is kept, questions are answered from
// a script.
class ScriptedDialogs final : public MessageDialogs {
public:
    struct Shown {
        std::string body;
        // This is ShowMSG's third argument. The tests expect it to be true for the damaged-slot
        // notice and false for every question.
        bool notice;
        std::string parent;
        bool screen_enabled;  // whether the system screen took input while the dialog was open
    };

    // Answers are used first in, first out, one for each question shown, so a test queues them
    // before the clicks that raise them.
    void Answer(bool yes) { answers_.push_back(yes); }
    // Returns every dialog shown since the last call and empties the record, so each check sees
    // only the dialogs of its own step.
    std::vector<Shown> Take() { return std::exchange(shown_, {}); }

    // The dialog is recorded before anything else, so even an unexpected question is kept. Every
    // dialog must draw on its parent's picture and carry the yes caption.
    bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) override {
        // The parent's enabled state is read here, while the dialog is open, which is what lets
        // tests check that the screen refused input during a question.
        shown_.push_back({strBody, blShowCancel, frame.Parent.Name(), frame.Parent.Enabled()});
        EXPECT_EQ(&frame.ImageHDC, &frame.Parent.Picture());
        EXPECT_EQ(frame.ExcuteName, "はい");
        // A notice uses no scripted answer, so a test scripts answers only for its questions.
        if (blShowCancel) return true;
        // A question with no answer left fails the test and is answered no, so the screen stays
        // where it was.
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question " << strBody;
            return false;
        }
        const bool yes = answers_.front();
        answers_.pop_front();
        return yes;
    }
    // The system screen is expected never to call this; a call fails the test.
    bool ShowCountMSG(const std::string&, const MessageFrame&, int32_t, int32_t, int32_t, const std::string&,
                      int32_t&, int32_t) override {
        ADD_FAILURE() << "the system screen asks for no count";
        return false;
    }
    // The system screen is expected never to call this; a call fails the test.
    bool ShowListMSG(const std::string&, const MessageFrame&, std::span<const clsGetGridData>, const std::string&,
                     int16_t, std::string&, bool) override {
        ADD_FAILURE() << "the system screen shows no list dialog";
        return false;
    }

private:
    std::deque<bool> answers_;
    std::vector<Shown> shown_;
};

// A new game of the game's own data with its slots in a folder of its own, and a window whose
// title screen lies under the scenes. The derived fixtures build the screen over their dialogs.
class SystemScreenBase : public ::testing::Test, public test::ScriptedWindow {
protected:
    // Members are initialised before this body runs, so the save folder, file reader, game and
    // slots already exist. The adventurer name given to NewGame is the one later expected in the
    // slot list's name column.
    SystemScreenBase() {
        BuildListColumns(headers, GamePictures());
        if (!game.Session().LoadGameData(RUVO_GAME_DIR, file)) throw std::runtime_error("game data");
        game.NewGame("騎士", "アレン");
    }

    // Derived fixtures call this from their own constructors, after their dialogs member is built.
    // Each callback appends its name, so tests compare the full order of events raised.
    void Build(MessageDialogs& dialogs) {
        scene = BuildSystemScene(tree.Root(), services, {GamePictures(), headers, fonts, dialogs, slots});
        scene->OnGameStart = [this] { events.push_back("GameStart"); };
        scene->OnGotoTitle = [this] { events.push_back("GotoTitle"); };
        scene->OnGameEnd = [this] { events.push_back("GameEnd"); };
        scene->OnReturnGame = [this] { events.push_back("ReturnGame"); };
    }

    platform::Node& Screen() { return *tree.Root().FindChild("picSystem"); }
    // A reference dynamic_cast throws std::bad_cast if the named child is not a grid.
    controls::ctrGraphicalGridVer2& Grid() {
        return dynamic_cast<controls::ctrGraphicalGridVer2&>(*Screen().FindChild("GGSystem"));
    }
    // Buttons are named GLSystem(0) to GLSystem(3). The layout test shows 0 returning to the
    // title, 1 executing the mode's action, 2 returning to the game and 3 quitting.
    ctrGraphicalLabelLite& Button(int index) {
        return dynamic_cast<ctrGraphicalLabelLite&>(*Screen().FindChild("GLSystem(" + std::to_string(index) + ")"));
    }
    ctrGraphicalLabelLite& Excute() { return Button(1); }
    ctrGraphicalLabelLite& Return() { return Button(2); }

    // A click as the player gives it: the pointer moves there first.
    void ClickAt(Point at) { pump.Move(at).Click(at).RunScript(); }
    // The slot's row: 20 pixels from the grid's left, below the header line.
    static Point SlotRow(int slot) { return {20 + 35, 50 + slot * 22 + 11}; }
    // With rows 22 high and the header taking the first, slot 1 is clicked at (55, 83), the middle
    // of the row from y 72 to 94.
    void ChooseSlot(int slot) { ClickAt(SlotRow(slot)); }
    // Buttons are 120 wide at y 550 and 24 high, so button 1 at x 255 is clicked at (315, 562),
    // its centre.
    Point OnButton(int index) { return {Button(index).Bounds().x + 60, 562}; }
    void ClickButton(int index) { ClickAt(OnButton(index)); }

    // The last non-overlay child of the root is drawn on top. Overlays are skipped so that an open
    // dialog does not count.
    bool OnTop() const {
        const platform::Node* top = nullptr;
        for (const auto& child : tree.Root().Children()) {
            if (!child->IsOverlay()) top = child.get();
        }
        return top == tree.Root().FindChild("picSystem");
    }
    // The whole running game as its save text; tests compare it across saves, weeks and loads.
    std::string Body() const { return game.Session().GetSaveBody(); }
    // Slots are counted from 1 and grid rows from 0. Column 0 is the check mark, column 1 the slot
    // number, column 2 the saved turn or "No DATA", and column 3 the adventurer name.
    std::string Cell(int slot, int cell) { return Grid().GetData(static_cast<int16_t>(slot - 1), static_cast<int16_t>(cell)); }

    testing::TempFolder folder;
    platform::RecordingMessageBox messages;
    clsFile file{folder.path(), messages};
    HeadlessGame game{21};
    SeededRandom salts{8};
    // Slot files go under the test's temporary folder. FixedLocalTime fixes the record time that
    // the list shows.
    SaveSlots slots{file, platform::ProgramPaths(folder.path()), game.Session(), salts, FixedLocalTime};

    controls::clsGGVer2Headers headers;
    // The title node is added during member initialisation, before Build adds picSystem, so OnTop
    // holds only if the system screen lies above it.
    platform::Node& title = tree.Root().AddChild("picTitle", {0, 0, 800, 600});
    // Stays empty until a derived fixture calls Build.
    std::unique_ptr<clsSystem> scene;
    std::vector<std::string> events;
};

// The screen over dialogs that answer from a script.
class SystemScreenTest : public SystemScreenBase {
protected:
    // Build runs here rather than in the base, because the base constructor finishes before this
    // dialogs member exists.
    SystemScreenTest() { Build(dialogs); }

    ScriptedDialogs dialogs;
};

// The screen starts disabled before any SHOW. The execute button has an empty caption until a mode
// gives it one.
TEST_F(SystemScreenTest, LaysOutTheSlotListAndFourButtonsAndWaitsDisabled) {
    EXPECT_FALSE(Screen().Enabled());
    EXPECT_EQ(Screen().Bounds(), (platform::Rect{0, 0, 800, 600}));
    const char* captions[] = {"タイトルに戻る", "", "ゲームに戻る", "終了する"};
    // The buttons stand 170 pixels apart: 85, 255, 425, 595.
    const int lefts[] = {85, 255, 425, 595};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Button(i).Bounds(), (platform::Rect{lefts[i], 550, 120, 24})) << i;
        EXPECT_EQ(Button(i).Text(), captions[i]) << i;
        EXPECT_EQ(Button(i).FontColor(), 1) << i;
        EXPECT_EQ(Button(i).FontSize(), 13) << i;
    }
    EXPECT_FALSE(Grid().EnableSort());
    EXPECT_EQ(Grid().Bounds().x, 20);
    EXPECT_EQ(Grid().Bounds().y, 50);
}

TEST_F(SystemScreenTest, EachModeHasItsCaptionAndButtons) {
    struct Case {
        const char* mode;
        const char* excute;
        bool can_return;
    };
    const Case cases[] = {{"save", "セーブ", true}, {"title", "ロード", false}, {"load", "ロード", true},
                          // Any other text keeps the captions of the mode before.
                          {"", "ロード", true}};
    // Cases run in turn on one scene, so the empty mode's captions come from the load case before
    // it. Mode() still returns the empty text.
    for (const Case& c : cases) {
        scene->SHOW(c.mode);
        EXPECT_EQ(scene->Mode(), c.mode);
        EXPECT_EQ(Excute().Text(), c.excute) << c.mode;
        // Each SHOW starts with no slot chosen, whatever was chosen in the mode before.
        EXPECT_FALSE(Excute().Enable()) << c.mode << ": no slot chosen yet";
        EXPECT_EQ(Return().Enable(), c.can_return) << c.mode;
        EXPECT_TRUE(Button(0).Enable()) << c.mode;
        EXPECT_TRUE(Button(3).Enable()) << c.mode;
        EXPECT_TRUE(Screen().Enabled()) << c.mode;
        EXPECT_TRUE(OnTop()) << c.mode;
    }
}

// Slot 2 is saved before SHOW, so only its row shows a turn. The grid is 21 rows of 22 pixels: one
// header and 20 slots.
TEST_F(SystemScreenTest, TheListShowsEverySlotUnderItsHeaderLine) {
    ASSERT_TRUE(slots.GameSave(2));
    scene->SHOW("load");
    const controls::GridLayout& layout = Grid().Layout();
    EXPECT_EQ(layout.DataRows, 19);
    EXPECT_EQ(layout.HeaderRows, 1);
    EXPECT_EQ(layout.ShownRows, 21);
    EXPECT_FALSE(layout.ScrollShown);
    EXPECT_EQ(Grid().RowHeight(), 22);
    EXPECT_EQ(Grid().Bounds().h, 21 * 22);
    EXPECT_EQ(Grid().Bounds().w, 760);
    for (int slot = 1; slot <= 20; ++slot) {
        EXPECT_EQ(Cell(slot, 0), "0");
        EXPECT_EQ(Cell(slot, 1), std::to_string(slot));
        EXPECT_EQ(Cell(slot, 2), slot == 2 ? "1年1月第1週" : "No DATA") << slot;
    }
    EXPECT_EQ(Grid().GetColNameData(1, "冒険者名"), "アレン");
    EXPECT_EQ(Grid().GetColNameData(1, "記録日時"), "2026/12/12 18:30:05");
}

TEST_F(SystemScreenTest, ChoosingASlotOffersWhatTheModeCanDoWithIt) {
    ASSERT_TRUE(slots.GameSave(2));
    // Having no effect if the folder already exists, this ensures the damaged file has somewhere
    // to go.
    fs::create_directories(folder / "Save");
    // A few bytes that are no valid save, so slot 5 has a file but no readable header.
    testing::WriteFileBytes(slots.SlotFile(5), "damaged");

    struct Case {
        const char* mode;
        int slot;
        bool offered;
    };
    const Case cases[] = {{"save", 1, true},  {"save", 2, true},  {"save", 5, true},   // any slot can be saved over
                          {"load", 1, false}, {"load", 2, true},  {"load", 5, false},  // only a readable one loaded
                          {"title", 1, false}, {"title", 2, true}, {"title", 5, false}};
    for (const Case& c : cases) {
        scene->SHOW(c.mode);
        ChooseSlot(c.slot);
        // GetCheckRow is 0-based, so slot 3 is row 2; -1 means nothing is chosen.
        EXPECT_EQ(Grid().GetCheckRow(), c.slot - 1);
        EXPECT_EQ(Excute().Enable(), c.offered) << c.mode << " slot " << c.slot;
        // Choosing the same slot again takes the choice back.
        ChooseSlot(c.slot);
        EXPECT_EQ(Grid().GetCheckRow(), -1);
        EXPECT_FALSE(Excute().Enable()) << c.mode << " slot " << c.slot;
    }
    EXPECT_TRUE(dialogs.Take().empty());
    EXPECT_TRUE(events.empty());
}

// The first click is answered no: nothing is written and the choice stays. The second is answered
// yes: the slot is written, the list is reread and the choice is cleared.
TEST_F(SystemScreenTest, SavesIntoTheChosenSlotAfterAskingAndListsItAfresh) {
    scene->SHOW("save");
    ChooseSlot(3);
    dialogs.Answer(false);
    ClickButton(1);
    EXPECT_FALSE(fs::exists(slots.SlotFile(3))) << "a no saves nothing";
    EXPECT_TRUE(Excute().Enable());
    EXPECT_TRUE(Screen().Enabled());

    dialogs.Answer(true);
    ClickButton(1);
    const std::vector<ScriptedDialogs::Shown> shown = dialogs.Take();
    // Two dialogs, one for each click, both the same question.
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& dialog : shown) {
        EXPECT_EQ(dialog.body, "3番にデータをセーブします");
        EXPECT_FALSE(dialog.notice);
        EXPECT_EQ(dialog.parent, "picSystem");
        EXPECT_FALSE(dialog.screen_enabled) << "no second command while the question is open";
    }
    ASSERT_TRUE(fs::exists(slots.SlotFile(3)));
    EXPECT_EQ(Cell(3, 2), "1年1月第1週");
    EXPECT_EQ(Cell(3, 3), "アレン");
    EXPECT_EQ(Grid().GetCheckRow(), -1) << "the list is read afresh";
    EXPECT_FALSE(Excute().Enable());
    EXPECT_TRUE(Screen().Enabled());
    EXPECT_TRUE(OnTop());
    EXPECT_EQ(scene->Mode(), "save");
    EXPECT_TRUE(events.empty()) << "the player stays on the system screen";

    // The saved game loads back.
    const std::string saved = Body();
    // Running a week changes the game, so loading slot 3 must bring back the saved text, not just
    // leave it as it was.
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    ASSERT_TRUE(slots.LoadGame(3).loaded);
    EXPECT_EQ(Body(), saved);
}

// The save's write error reaches clsFile's message box rather than the dialogs. The choice is
// still cleared and the player stays on the screen.
TEST_F(SystemScreenTest, ASaveThatCannotBeWrittenLeavesThePlayerOnTheScreen) {
    // A file where the save folder should be: no slot file can be made.
    testing::WriteFileBytes(folder / "Save", "not a folder");
    scene->SHOW("save");
    ChooseSlot(1);
    dialogs.Answer(true);
    ClickButton(1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "Error:ファイルを作れません");
    EXPECT_EQ(Cell(1, 2), "No DATA");
    EXPECT_FALSE(Excute().Enable());
    EXPECT_TRUE(Screen().Enabled());
    EXPECT_TRUE(events.empty());
}

TEST_F(SystemScreenTest, LoadingAChosenSlotRestoresItsGameAndStartsIt) {
    // This is taken before the save, and a week is run after it, so a successful load must bring
    // this text back.
    const std::string saved = Body();
    ASSERT_TRUE(slots.GameSave(4));
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    ASSERT_NE(Body(), saved);

    scene->SHOW("title");
    ChooseSlot(4);
    dialogs.Answer(false);
    ClickButton(1);
    EXPECT_NE(Body(), saved) << "a no loads nothing";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Screen().Enabled());

    dialogs.Answer(true);
    ClickButton(1);
    const std::vector<ScriptedDialogs::Shown> shown = dialogs.Take();
    ASSERT_EQ(shown.size(), 2u);
    // The first dialog was the question answered no; the second is the same question, answered
    // yes.
    EXPECT_EQ(shown[1].body, "4番のデータをロードします");
    EXPECT_FALSE(shown[1].notice);
    EXPECT_EQ(Body(), saved);
    EXPECT_EQ(events, std::vector<std::string>{"GameStart"});
    // Loading raises GameStart and leaves this screen disabled.
    EXPECT_FALSE(Screen().Enabled()) << "left disabled behind the main screen";
}

// Cutting 6 bytes off the end keeps the header readable, so the row is offered, but the load
// fails. The game, the choice and the file all stay as they were.
TEST_F(SystemScreenTest, ADamagedSlotIsRefusedWithANoticeAndNothingChanges) {
    ASSERT_TRUE(slots.GameSave(6));
    // A readable header over a body cut short: the list offers it, the load refuses it.
    std::string bytes = testing::ReadFileBytes(slots.SlotFile(6));
    bytes.resize(bytes.size() - 6);
    testing::WriteFileBytes(slots.SlotFile(6), bytes);
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    const std::string running = Body();

    scene->SHOW("load");
    ChooseSlot(6);
    ASSERT_TRUE(Excute().Enable());
    dialogs.Answer(true);
    ClickButton(1);

    const std::vector<ScriptedDialogs::Shown> shown = dialogs.Take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].body, "6番のデータをロードします");
    EXPECT_EQ(shown[1].body, kDamagedNotice);
    EXPECT_TRUE(shown[1].notice);
    EXPECT_EQ(shown[1].parent, "picSystem");
    EXPECT_EQ(Body(), running);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Screen().Enabled());
    EXPECT_TRUE(OnTop());
    // Row 5 is slot 6.
    EXPECT_EQ(Grid().GetCheckRow(), 5) << "the slot stays chosen";
    EXPECT_TRUE(Excute().Enable());
    EXPECT_EQ(testing::ReadFileBytes(slots.SlotFile(6)), bytes);
    // The refusal comes only as the notice dialog, not through clsFile's message box.
    EXPECT_TRUE(messages.messages.empty());
}

// The quit button asks first. No leaves everything as it was; yes raises GameEnd and disables the
// screen.
TEST_F(SystemScreenTest, QuitsOnlyWhenThePlayerConfirms) {
    scene->SHOW("save");
    dialogs.Answer(false);
    ClickButton(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Screen().Enabled());
    EXPECT_TRUE(OnTop());

    dialogs.Answer(true);
    ClickButton(3);
    const std::vector<ScriptedDialogs::Shown> shown = dialogs.Take();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& dialog : shown) {
        EXPECT_EQ(dialog.body, "ゲームを終了していいですか？");
        EXPECT_FALSE(dialog.notice);
        EXPECT_FALSE(dialog.screen_enabled);
    }
    EXPECT_EQ(events, std::vector<std::string>{"GameEnd"});
    EXPECT_FALSE(Screen().Enabled());
}

// In title mode the return-to-game button is disabled, so that click raises nothing. Hence the
// screen is enabled exactly when no event was raised.
TEST_F(SystemScreenTest, TheWaysBackToTheTitleAndTheGame) {
    struct Case {
        const char* mode;
        int button;
        std::vector<std::string> events;
    };
    const Case cases[] = {{"save", 0, {"GotoTitle"}},
                          {"load", 2, {"ReturnGame"}},
                          {"title", 0, {"GotoTitle"}},
                          // From the title there is no game to return to.
                          {"title", 2, {}}};
    for (const Case& c : cases) {
        scene->SHOW(c.mode);
        ClickButton(c.button);
        EXPECT_EQ(events, c.events) << c.mode << " button " << c.button;
        EXPECT_EQ(Screen().Enabled(), c.events.empty()) << c.mode << " button " << c.button;
        events.clear();
    }
    EXPECT_TRUE(dialogs.Take().empty());
}

// Saving through the scene writes slot 20's file, but the list already shown stays as it was until
// the next SHOW reads it again.
TEST_F(SystemScreenTest, TheAutoSaveWritesSlot20AndLeavesTheScreenAlone) {
    scene->SHOW("load");
    EXPECT_TRUE(scene->GameSave(kAutoSaveSlot));
    EXPECT_TRUE(fs::exists(slots.SlotFile(20)));
    EXPECT_EQ(Cell(20, 2), "No DATA") << "the list shown is not read again";
    scene->SHOW("load");
    EXPECT_EQ(Cell(20, 2), "1年1月第1週");
}

// The load mode with a few slots filled, composed as the window shows it, kept beside the tests
// for a look (system_screen_load.png).
TEST_F(SystemScreenTest, TheLoadModeAsThePlayerSeesIt) {
    // Slot 1 is filled, then slot 2 after one more week, slot 5 after five more, and slot 20 as
    // the auto save; slot 8 holds a damaged file.
    ASSERT_TRUE(slots.GameSave(1));
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    ASSERT_TRUE(slots.GameSave(2));
    for (int week = 0; week < 5; ++week) ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    ASSERT_TRUE(slots.GameSave(5));
    ASSERT_TRUE(slots.GameSave(kAutoSaveSlot));
    fs::create_directories(folder / "Save");
    testing::WriteFileBytes(slots.SlotFile(8), "damaged");

    scene->SHOW("load");
    ChooseSlot(2);
    // The pointer is moved to y 530, below the grid, which ends at 512, and above the buttons at
    // 550, before the frame is composed.
    pump.Move({400, 530}).RunScript();
    platform::Surface frame(800, 600);
    tree.Compose(frame);
    // The picture is written to the working directory.
    EXPECT_TRUE(platform::SavePng(frame, "system_screen_load.png"));

    EXPECT_EQ(Cell(8, 3), "File Failed");
    EXPECT_TRUE(Excute().Enable());
}

// The screen over the game's own message dialogs: the player answers by clicking the dialog's
// buttons while the screen waits inside its question.
class SystemScreenDialogTest : public SystemScreenBase {
protected:
    // The points at which these tests click the game dialog's yes and no. The damaged-slot test
    // also clicks the notice's only button at the yes point.
    static constexpr Point kYes{200 + 220 + 37, 150 + 270 + 12};
    static constexpr Point kNo{200 + 300 + 37, 150 + 270 + 12};

    SystemScreenDialogTest() { Build(dialogs); }

    // A click on the screen, then the answer to the dialog it opens.
    void ClickAndAnswer(Point at, Point answer) {
        // Both clicks are scheduled from the current clock, 200 ms apart, and one RunScript plays
        // them.
        const uint32_t now = clock.Milliseconds();
        pump.At(now).Move(at).Click(at).At(now + 200).Move(answer).Click(answer).RunScript();
    }

    testing::RecordingSoundBackend sound_backend;
    // The sound is declared before the dialogs, so it is constructed before clsMSG takes it.
    clsMngSound sound{sound_backend};
    clsMSG dialogs{tree.Root(), DialogServices{services, GamePictures(), sound, headers}};
};

TEST_F(SystemScreenDialogTest, SavesAndQuitsOnlyOnTheAnswerYes) {
    scene->SHOW("save");
    ChooseSlot(7);
    ClickAndAnswer(OnButton(1), kNo);
    EXPECT_FALSE(fs::exists(slots.SlotFile(7)));
    EXPECT_TRUE(Screen().Enabled());
    ClickAndAnswer(OnButton(1), kYes);
    EXPECT_EQ(Cell(7, 3), "アレン");
    EXPECT_TRUE(Screen().Enabled());
    EXPECT_TRUE(OnTop());

    ClickAndAnswer(OnButton(3), kNo);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Screen().Enabled());
    ClickAndAnswer(OnButton(3), kYes);
    EXPECT_EQ(events, std::vector<std::string>{"GameEnd"});
    // Every scripted event has been used, so no click is left waiting for a later step.
    EXPECT_EQ(pump.Pending(), 0u);
}

TEST_F(SystemScreenDialogTest, ADamagedSlotIsRefusedWithANoticeThePlayerClosesAndTheGameRunsOn) {
    ASSERT_TRUE(slots.GameSave(9));
    std::string bytes = testing::ReadFileBytes(slots.SlotFile(9));
    bytes.resize(bytes.size() - 6);
    testing::WriteFileBytes(slots.SlotFile(9), bytes);
    ASSERT_EQ(game.RunWeek(), TurnEnding::kCompleted);
    const std::string running = Body();

    scene->SHOW("load");
    ChooseSlot(9);
    // Yes to the question, then the notice's only button, at the place of the yes.
    const uint32_t now = clock.Milliseconds();
    // The execute click comes at 0 ms and yes to the question at 200 ms. The notice is closed at
    // 400 ms, in the next line.
    pump.At(now).Move(OnButton(1)).Click(OnButton(1)).At(now + 200).Move(kYes).Click(kYes);
    pump.At(now + 400).Move(kYes).Click(kYes).RunScript();

    EXPECT_EQ(Body(), running);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Screen().Enabled());
    // Had no notice been open, the last click would have fallen on slot 17's row.
    EXPECT_EQ(Grid().GetCheckRow(), 8);
    EXPECT_TRUE(Excute().Enable());
}

}  // namespace
}  // namespace ruvo
