/*
 * Tests the new-game scene clsStart: the name check and its refusal notices, the three bonus
 * picks, the origin list and its hints, the opening question and crawl, and the way back to the
 * title. StartSceneWorld builds a fresh fixture game on a virtual clock with scripted pointer
 * input, and places the scene's controls. StartSceneTest answers every dialog from a script and
 * records what was asked. StartSceneDialogsTest uses the game's real clsMSG dialogs instead, and
 * the script clicks their buttons while the scene's call waits inside the dialog. The pictures and
 * the column registry are loaded once and shared by every test in the process.
 */
#include "screens/start_scene.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <span>

#include "dialogs/list_columns.h"
#include "foundation/file_service.h"
#include "foundation/load_data.h"
#include "foundation/recording_sound_backend.h"
#include "foundation/sound_manager.h"
#include "people/player_name.h"
#include "platform/encoding.h"
#include "platform/message_box.h"
#include "support/game_fixture.h"
#include "support/scripted_window.h"

namespace ruvo {
namespace {

using platform::Point;

constexpr Point kStartButton{720, 562};
constexpr Point kTitleButton{80, 562};
// The bonus buttons from top to bottom, for GBonus1 to GBonus3. The tests click them in this
// order, so the Nth scripted answer lands in the Nth caption.
constexpr std::array<Point, 3> kBonusButtons{{{660, 232}, {660, 292}, {660, 352}}};
constexpr Point kNameBox{150, 62};
constexpr Point kCrawl{400, 300};
constexpr int16_t kKnightRow = 9;  // the origins in table order: 騎士 is the tenth

// The message dialogs as a script: it answers each dialog and notes what the scene asked, in
// which box and whether the scene was disabled meanwhile.
class ScriptedStartDialogs final : public MessageDialogs {
public:
    // Calls with blShowCancel set are stored as notices and answered true. All other calls are
    // stored as questions and answered with watch_opening, so the opening question gets a no
    // unless a test asks for the crawl.
    bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) override {
        Note(frame);
        (blShowCancel ? notices : questions).push_back(strBody);
        EXPECT_EQ(frame.ExcuteName, "はい");
        EXPECT_EQ(frame.CancelName, "いいえ");
        return blShowCancel || watch_opening;
    }
    bool ShowCountMSG(const std::string&, const MessageFrame&, int32_t, int32_t, int32_t, const std::string&, int32_t&,
                      int32_t) override {
        // Any count dialog fails the test, because no flow in this scene should open one.
        ADD_FAILURE() << "the new-game scene asks for no count";
        return false;
    }
    bool ShowListMSG(const std::string& strBody, const MessageFrame& frame, std::span<const clsGetGridData> clData,
                     const std::string& strGGH, int16_t RetCol, std::string& RetData, bool blMulti) override {
        Note(frame);
        EXPECT_EQ(strBody, "どの能力に割り振りますか？");
        EXPECT_EQ(frame.ExcuteName, "OK");
        EXPECT_EQ(frame.CancelName, "やめる");
        EXPECT_EQ(strGGH, "Bonus");
        EXPECT_EQ(RetCol, 1);
        EXPECT_FALSE(blMulti);
        // This replaces the rows on every call, so only the rows of the last list dialog are kept.
        bonus_rows.assign(clData.begin(), clData.end());
        // Answers are used from the front. An empty answer, or an empty queue, acts as a cancel
        // and leaves RetData unchanged.
        const std::string pick = bonus_answers.empty() ? "" : bonus_answers.front();
        if (!bonus_answers.empty()) bonus_answers.pop_front();
        if (pick.empty()) return false;  // やめる
        RetData = pick;
        return true;
    }

    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::vector<clsGetGridData> bonus_rows;
    std::deque<std::string> bonus_answers;
    bool watch_opening = false;
    bool enabled_during_a_dialog = false;

private:
    // Checks that each dialog sits on picStart, draws into picStart's own picture, and uses the
    // frame at 200,150 of size 400x300. The enabled flag is ORed in, so a single dialog shown
    // while the scene was enabled is enough to fail the later check.
    void Note(const MessageFrame& frame) {
        EXPECT_EQ(frame.Parent.Name(), "picStart");
        EXPECT_EQ(&frame.ImageHDC, &frame.Parent.Picture());
        EXPECT_EQ((std::array<int16_t, 4>{frame.pLeft, frame.pTop, frame.pWidth, frame.pHeight}),
                  (std::array<int16_t, 4>{200, 150, 400, 300}));
        enabled_during_a_dialog = enabled_during_a_dialog || frame.Parent.Enabled();
    }
};

// The game's own pictures, read once from the built archive as the game reads them.
clsMngImage& GamePictures() {
    // Runs once per process and is never freed. The message box, sound backend and loader exist
    // only for this load; only the images are kept. If the archive is missing, the test fails but
    // the empty manager is still returned.
    static clsMngImage* images = [] {
        auto* loaded = new clsMngImage;
        platform::RecordingMessageBox messages;
        testing::RecordingSoundBackend backend;
        clsMngSound sounds(backend);
        clsFile file(RUVO_GAME_DIR, messages);
        clsLoadData loader(file, *loaded, sounds, RUVO_GAME_DIR);
        if (!loader.LoadImage()) ADD_FAILURE() << "no picture archive in " << RUVO_GAME_DIR;
        return loaded;
    }();
    return *images;
}

// The column registry as the start-up fills it.
const controls::clsGGVer2Headers& ListColumns() {
    // Built after GamePictures because BuildListColumns reads from those pictures.
    static const controls::clsGGVer2Headers* headers = [] {
        auto* registry = new controls::clsGGVer2Headers;
        BuildListColumns(*registry, GamePictures());
        return registry;
    }();
    return *headers;
}

// The window's node tree on a virtual clock with scripted input, the managers on the fixture
// tables and the scene's parts placed; the fixtures add the dialogs and the scene.
class StartSceneWorld : public ::testing::Test, public test::ScriptedWindow {
protected:
    // Schedules the move and the click at the current virtual time, then runs the script until it
    // is done.
    void Click(Point at) {
        pump.At(clock.Milliseconds()).Move(at).Click(at);
        pump.RunScript();
    }
    // Types into the name box as the player does: the pointer over it, then the text. (The first
    // move may only end another control's capture of the pointer, as a real pointer moves on.)
    void TypeName(std::u32string_view name) {
        pump.At(clock.Milliseconds()).Move(kNameBox).Move({kNameBox.x + 1, kNameBox.y});
        pump.RunScript();
        for (const char32_t c : name) tree.Character(static_cast<uint32_t>(c));
    }
    // The scene is in front when picStart is the last child of the root.
    bool SceneInFront() const { return tree.Root().Children().back().get() == &parts.picStart; }
    std::array<std::string, 3> BonusCaptions() const {
        return {parts.GBonus1.Text(), parts.GBonus2.Text(), parts.GBonus3.Text()};
    }
    StartServices Services() { return {session, GamePictures(), fonts, ListColumns()}; }

    // Declaration order matters here. session refers into game, so game must come first, and parts
    // are placed while the fixture is constructed.
    std::unique_ptr<HeadlessGame> game = game_test::FreshFixtureGame(5);
    GameSession& session = game->Session();
    StartSceneParts parts = PlaceStartScene(tree.Root(), services);
    int game_starts = 0;
    int title_returns = 0;
};

// The scene with scripted answers from its dialogs.
class StartSceneTest : public StartSceneWorld {
protected:
    // The callbacks are set before SetLoad and SHOW, so nothing the scene does on showing can miss
    // them.
    StartSceneTest() {
        scene.OnGameStart = [this] { ++game_starts; };
        scene.OnGotoTitle = [this] { ++title_returns; };
        scene.SetLoad();
        scene.SHOW();
    }

    // Declared before scene, because scene keeps the dialogs from its construction on.
    ScriptedStartDialogs dialogs;
    clsStart scene{parts, dialogs, Services()};
};

TEST_F(StartSceneTest, ShowsTheOriginsUncheckedInFrontAndEnabled) {
    EXPECT_TRUE(SceneInFront());
    EXPECT_TRUE(parts.picStart.Enabled());
    EXPECT_EQ(parts.GList.Rows(), 9);
    EXPECT_EQ(parts.GList.GetData(kKnightRow, 1), "騎士");
    EXPECT_EQ(parts.GList.GetCheckRow(), -1);
    EXPECT_EQ(BonusCaptions(), (std::array<std::string, 3>{"なし", "なし", "なし"}));
    EXPECT_EQ(parts.txtName.Text(), "");
}

TEST_F(StartSceneTest, RefusalsShowTheirNoticeAndChangeNothing) {
    struct Case {
        const char* what;
        std::u32string name;
        bool origin;
        std::string_view notice;
    };
    // The cases also show the order of the checks: an empty name comes first, the length comes
    // before the origin, and the length is counted in UTF-16 units. Eight kana pass; seven kana
    // plus one surrogate pair make 7 + 2 = 9 units and are refused.
    const Case cases[] = {
        {"empty, even without an origin", U"", false, kNoName},
        {"9 units, before the origin is looked at", U"アレンアレンアレン", false, kNameTooLong},
        {"8 units pass the length check", U"アレンアレンアレ", false, kNoOrigin},
        {"a surrogate pair counts two units", U"アレンアレンア\U00020BB7", true, kNameTooLong},
        {"a comma", U"アレン,", true, kBadNameCharacters},
        {"a backslash", U"ア\\レン", true, kBadNameCharacters},
        {"a slash", U"ア/レン", true, kBadNameCharacters},
        {"a tab", U"ア\tレン", true, kBadNameCharacters},
        {"no code in the save's code page", U"ア\U0001F600", true, kBadNameCharacters},
        {"a reserved name", U"アラン", true, kReservedName},
        {"no origin", U"アレン", false, kNoOrigin},
    };
    // A snapshot taken before any case runs; every refusal must leave the save body and the weekly
    // random as they are.
    const std::string body = session.GetSaveBody();
    const int32_t weekly = session.WeeklyRandom().GetData();
    // One bonus caption is set by hand, so the loop can show that refusals do not reset the
    // bonuses.
    parts.GBonus2.Text("武力");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.notices.clear();
        dialogs.enabled_during_a_dialog = false;
        parts.txtName.Text(platform::EncodeUtf8(c.name));
        // The origin is checked only for cases that need it, and is unchecked again at the end of
        // each pass.
        if (c.origin) parts.GList.Checked(kKnightRow, true);

        Click(kStartButton);

        EXPECT_EQ(dialogs.notices, std::vector<std::string>{std::string(c.notice)});
        EXPECT_FALSE(dialogs.enabled_during_a_dialog);
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_EQ(game_starts, 0);
        EXPECT_EQ(session.GetSaveBody(), body);
        EXPECT_EQ(session.WeeklyRandom().GetData(), weekly);
        EXPECT_TRUE(parts.picStart.Enabled());
        EXPECT_TRUE(SceneInFront());
        EXPECT_EQ(parts.txtName.Text(), platform::EncodeUtf8(c.name));
        EXPECT_EQ(parts.GList.GetCheckRow(), c.origin ? kKnightRow : -1);
        EXPECT_EQ(BonusCaptions(), (std::array<std::string, 3>{"なし", "武力", "なし"}));
        parts.GList.Checked(kKnightRow, false);
    }
}

TEST_F(StartSceneTest, BonusCaptionsGoIntoTheNewGame) {
    // The same origin with the three bonuses left at なし, for comparison.
    session.NewGame("騎士", "ルヴォ", BonusesOf({"なし", "なし", "なし"}));
    std::array<int16_t, 5> plain_levels{};
    for (int s = 0; s < 5; ++s) plain_levels[static_cast<std::size_t>(s)] = session.People().GetHumanStatus(0, s);
    const int32_t plain_money = session.People().DataGetAsLong("money");

    // The first and third picks choose 武力. The second is cancelled, so GBonus2 stays なし.
    dialogs.bonus_answers = {"武力", "", "武力"};  // the second is cancelled with やめる
    for (const Point at : kBonusButtons) Click(at);
    EXPECT_EQ(BonusCaptions(), (std::array<std::string, 3>{"武力", "なし", "武力"}));
    // These rows come from the last list call; the list has six rows.
    ASSERT_EQ(dialogs.bonus_rows.size(), 6u);
    EXPECT_EQ(dialogs.bonus_rows[3].Data(1), "論理");
    EXPECT_EQ(dialogs.bonus_rows[5].Data(2), "資金+500エニス");
    EXPECT_FALSE(dialogs.enabled_during_a_dialog);
    EXPECT_TRUE(parts.picStart.Enabled());

    TypeName(U"ルヴォ");
    parts.GList.Checked(kKnightRow, true);
    Click(kStartButton);

    ASSERT_EQ(game_starts, 1);
    EXPECT_TRUE(dialogs.notices.empty());
    const clsMngHuman& people = session.People();
    EXPECT_EQ(people.DataGet("name"), "ルヴォ");
    EXPECT_EQ(people.DataGet("occupation"), "騎士");
    // The two 武力 picks raise status 2 by 2 over the baseline.
    EXPECT_EQ(people.GetHumanStatus(0, 2), plain_levels[2] + 2);  // 武力 twice
    for (const int s : {0, 1, 3, 4}) EXPECT_EQ(people.GetHumanStatus(0, s), plain_levels[static_cast<std::size_t>(s)]);
    // Going from three なし to one gives 1000 less money, which is 500 for each なし, matching the
    // 資金+500エニス row.
    EXPECT_EQ(session.People().DataGetAsLong("money"), plain_money - 1000);  // one なし instead of three
}

TEST_F(StartSceneTest, AnsweringNoToTheOpeningStartsTheGameAtOnce) {
    TypeName(U"アレン");
    parts.GList.Checked(0, true);
    // Read from the virtual clock. Answering no must start the game within 100 ms, without any
    // crawl.
    const uint32_t before = clock.Milliseconds();
    Click(kStartButton);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{std::string(kAskOpening)});
    EXPECT_EQ(game_starts, 1);
    EXPECT_LT(clock.Milliseconds() - before, 100u);
    EXPECT_FALSE(parts.GM.Visible());
    EXPECT_FALSE(parts.picStart.Enabled());  // the main screen comes to the front
    // Starting the game draws the weekly random value within 1 to 25.
    EXPECT_GE(session.WeeklyRandom().GetData(), 1);
    EXPECT_LE(session.WeeklyRandom().GetData(), 25);
    EXPECT_EQ(session.People().DataGet("name"), "アレン");
}

TEST_F(StartSceneTest, AClickEndsTheCrawlAndTheGameStarts) {
    // The opening question is now answered yes, so the crawl runs.
    dialogs.watch_opening = true;
    TypeName(U"アレン");
    parts.GList.Checked(kKnightRow, true);
    bool crawl_shown_alone = false;
    // Runs when the crawl ends and records whether only the crawl was showing during it.
    parts.GM.OnMSGEnd = [&] {
        crawl_shown_alone = parts.GM.Visible() && !parts.GStart.Visible() && !parts.GList.Visible() &&
                            !parts.GTitle.Visible() && !parts.txtName.Enable() && parts.picStart.Enabled();
    };
    const uint32_t before = clock.Milliseconds();
    // The crawl click is scheduled 3000 ms ahead. The start click runs the whole script, so this
    // click reaches the scene while the crawl is playing.
    pump.At(before + 3000).Move(kCrawl).Click(kCrawl);
    Click(kStartButton);
    EXPECT_TRUE(crawl_shown_alone);
    EXPECT_EQ(game_starts, 1);
    // The whole crawl takes minutes; the click ended it within a step.
    EXPECT_LT(clock.Milliseconds() - before, 3500u);
    EXPECT_FALSE(parts.GM.Visible());
    EXPECT_TRUE(parts.txtName.Enable());
    EXPECT_FALSE(parts.picStart.Enabled());

    // Back to the scene later: every control again, the name and bonuses kept, no origin checked.
    scene.SHOW();
    // Every control that the crawl hid must be visible again.
    const std::initializer_list<const platform::Node*> controls{&parts.GStart, &parts.GTitle, &parts.GBonus1,
                                                                &parts.GBonus2, &parts.GBonus3, &parts.GList};
    for (const platform::Node* control : controls) EXPECT_TRUE(control->Visible()) << control->Name();
    EXPECT_EQ(parts.txtName.Text(), "アレン");
    EXPECT_EQ(parts.GList.GetCheckRow(), -1);
}

TEST_F(StartSceneTest, TheOpeningTellsFourParagraphsAndEndsWithFiveLineBreaks) {
    const std::string& opening = scene.GetOpening();
    EXPECT_TRUE(opening.starts_with("世界は二つの驚きを同時に知った\r\n"));
    EXPECT_TRUE(opening.ends_with("\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_FALSE(opening.ends_with("\r\n\r\n\r\n\r\n\r\n\r\n"));
    std::vector<std::size_t> paragraphs{0};
    std::size_t from = 0;
    // Drops the last four CRLF pairs, which is 8 bytes, so the last text line still ends in its
    // own CRLF.
    const std::string body = opening.substr(0, opening.size() - 8);  // the four trailing empty lines
    // Counts lines per paragraph. A CRLF right where a line starts means an empty line, which
    // opens a new count. For example, "a\r\nb\r\n\r\nc\r\n" gives {2,1}.
    for (std::size_t end = body.find("\r\n"); end != std::string::npos; end = body.find("\r\n", from)) {
        if (end == from) {
            paragraphs.push_back(0);
        } else {
            ++paragraphs.back();
        }
        from = end + 2;
    }
    EXPECT_EQ(paragraphs, (std::vector<std::size_t>{4, 3, 5, 2}));
}

TEST_F(StartSceneTest, BackToTheTitleKeepsTheChoices) {
    TypeName(U"アレン");
    parts.GBonus1.Text("魅力");
    Click(kTitleButton);
    EXPECT_EQ(title_returns, 1);
    EXPECT_FALSE(parts.picStart.Enabled());
    scene.SHOW();
    EXPECT_EQ(parts.txtName.Text(), "アレン");
    EXPECT_EQ(parts.GBonus1.Text(), "魅力");
}

TEST_F(StartSceneTest, OriginHintsByName) {
    EXPECT_EQ(OriginHint("農民"), "初期技術-農業\r\n畑の収穫量+25％");
    EXPECT_EQ(OriginHint("騎士"),
              "初期技術-剣術、槍術、弓術、馬術\r\n陣形-強襲陣、防壁陣\r\n一人前冒険者からスタート、貢献pt+20％");
    // A name that is not an origin gets an empty hint.
    EXPECT_EQ(OriginHint("王様"), "");
}

// The scene as the player sees it, written for review into the build folder: three bonuses and
// an origin chosen with the pointer over the origin (its hint shown), then a Japanese name typed
// with an input method still composing more.
TEST_F(StartSceneTest, RendersTheFilledInScene) {
    // The shots go into scene-shots, in the parent folder of the game directory.
    const auto folder = std::filesystem::path(RUVO_GAME_DIR).parent_path() / "scene-shots";
    std::filesystem::create_directories(folder);
    const auto shoot = [&](const char* name) {
        platform::Surface frame(800, 600);
        tree.Compose(frame);
        EXPECT_TRUE(platform::SavePng(frame, (folder / name).string()));
    };
    dialogs.bonus_answers = {"体力", "武力", "魅力"};
    for (const Point at : kBonusButtons) Click(at);
    parts.GList.Checked(kKnightRow, true);
    // Uses the same row arithmetic as ListRow: rows 22 pixels high, one row skipped before the
    // first data row, and +11 to reach the middle of the row. This places the pointer over the
    // knight row so its hint is drawn.
    pump.At(clock.Milliseconds()).Move({140, 125 + 22 * (kKnightRow + 1) + 11});
    pump.RunScript();
    shoot("new_game_hint.png");
    TypeName(U"アレン");
    // The composition is still open and not committed, so the text stays アレン.
    tree.Composition("らん");
    ASSERT_EQ(parts.txtName.Text(), "アレン");
    shoot("new_game.png");
}

// The scene with the game's own message dialogs: the player answers them with the pointer while
// the scene's call waits inside the dialog.
class StartSceneDialogsTest : public StartSceneWorld {
protected:
    // Window points of the centred dialog's buttons and of a data row of its list.
    static constexpr Point kExcute{200 + 220 + 37, 150 + 270 + 12};
    // Offsets inside the dialog frame at 200,150, the frame that Note checks.
    static constexpr Point kCancel{200 + 300 + 37, 150 + 270 + 12};
    static Point ListRow(int row) { return {200 + 50 + 60, 150 + 70 + 22 * (row + 1) + 11}; }

    StartSceneDialogsTest() {
        scene.OnGameStart = [this] { ++game_starts; };
        scene.SetLoad();
        scene.SHOW();
    }
    // Clicks at, then the answers scripted after it, each 200 ms later.
    void ClickAndAnswer(Point at, std::initializer_list<Point> answers) {
        // Each answer comes 200 ms after the one before it. The dialog's own wait runs the later
        // script events, so the pointer answers the dialog while the scene's call is still inside
        // it.
        uint32_t when = clock.Milliseconds();
        pump.At(when).Move(at).Click(at);
        for (const Point answer : answers) pump.At(when += 200).Move(answer).Click(answer);
        pump.RunScript();
    }

    testing::RecordingSoundBackend backend;
    clsMngSound sound{backend};
    // Built after sound, which it uses, and before scene, which keeps cMSG.
    clsMSG cMSG{tree.Root(), DialogServices{services, GamePictures(), sound, ListColumns()}};
    clsStart scene{parts, cMSG, Services()};
};

TEST_F(StartSceneDialogsTest, ARefusalIsANoticeThePlayerClosesAndTheSceneIsUsableAgain) {
    TypeName(U"アレン");
    const uint32_t before = clock.Milliseconds();
    // No origin is checked, so the start click shows a refusal notice, and kExcute closes it.
    ClickAndAnswer(kStartButton, {kExcute});
    EXPECT_EQ(pump.Pending(), 0u);
    // At least 200 ms passed, which shows the call waited until the answer click.
    EXPECT_GE(clock.Milliseconds() - before, 200u);  // the notice waited for its button
    EXPECT_FALSE(cMSG.Waiting());
    // Closing the dialog removes its picture from the node tree.
    EXPECT_EQ(tree.Root().FindChild("picMSG"), nullptr);
    EXPECT_EQ(game_starts, 0);
    EXPECT_TRUE(parts.picStart.Enabled());
    EXPECT_TRUE(SceneInFront());
}

TEST_F(StartSceneDialogsTest, ABonusIsPickedFromTheListAndCancelKeepsTheCaption) {
    // Row 1 with OK sets 統率. The second round picks row 4 but cancels, so the caption is kept.
    ClickAndAnswer(kBonusButtons[1], {ListRow(1), kExcute});
    EXPECT_EQ(BonusCaptions(), (std::array<std::string, 3>{"なし", "統率", "なし"}));
    ClickAndAnswer(kBonusButtons[1], {ListRow(4), kCancel});
    EXPECT_EQ(BonusCaptions(), (std::array<std::string, 3>{"なし", "統率", "なし"}));
    EXPECT_EQ(pump.Pending(), 0u);
    EXPECT_TRUE(parts.picStart.Enabled());
    EXPECT_TRUE(SceneInFront());
}

TEST_F(StartSceneDialogsTest, NoToTheOpeningStartsTheGameAtOnce) {
    TypeName(U"アレン");
    parts.GList.Checked(kKnightRow, true);
    // kCancel answers no to the opening question, so the game starts at once.
    ClickAndAnswer(kStartButton, {kCancel});
    EXPECT_EQ(pump.Pending(), 0u);
    EXPECT_EQ(game_starts, 1);
    EXPECT_FALSE(parts.GM.Visible());
    EXPECT_EQ(session.People().DataGet("name"), "アレン");
}

}  // namespace
}  // namespace ruvo
