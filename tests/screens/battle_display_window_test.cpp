// The battle display over the turn screen: where it stands and what it draws at rest, the bars'
// lengths, hits that never take a side below 0, the pacing of messages and of the sliding attack
// for monsters of several widths, and the prompt answered by its buttons, by a closed display and
// by a quit. Its pictures mid-fight and at the prompt go to build-test/dialog-shots/.

#include "screens/battle_display_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "dialogs/modal_window.h"
#include "foundation/dc_drawing.h"
#include "foundation/errors.h"
#include "platform/game_window.h"

namespace ruvo {
namespace {

using platform::Point;
using platform::Rect;
using platform::Surface;

constexpr platform::Pixel kBarPixel = platform::PixelFromColor(0xFF0000);  // pure blue
constexpr platform::Pixel kDamagePixel = platform::PixelFromColor(0x0000FF);  // pure red

// The made-up monsters' body colour, also used to paint the formation cell's lower rows.
constexpr platform::Pixel kBody = 0x402010;

// The display's window points: its top-left corner stands at (200, 100).
constexpr Point kYes{200 + 100, 100 + 80};
// Both buttons are hit at y 180, 100 px apart from the display's centre.
constexpr Point kNo{200 + 300, 100 + 80};

// A fresh surface of the same size with the picture blitted in, so a test can paint its sheets
// without touching the shared game pictures.
std::unique_ptr<Surface> Copy(const Surface& picture) {
    auto copy = CreateMemoryDC(static_cast<int16_t>(picture.Width()), static_cast<int16_t>(picture.Height()));
    platform::BitBlt(*copy, 0, 0, picture.Width(), picture.Height(), picture, 0, 0);
    return copy;
}

// A monster of its own size: a dark body on white, which the display keys out.
std::unique_ptr<Surface> Monster(int width, int height) {
    auto picture = std::make_unique<Surface>(width, height);
    picture->Fill({width / 4, height / 4, width / 2, height / 2}, kBody);
    return picture;
}

class BattleDisplayTest : public dialogs_test::ModalDialogTest {
protected:
    // Five game pictures are copied into pictures_, and three made-up monsters 80, 160 and 400 px
    // wide are added.
    BattleDisplayTest() {
        for (const char* name : {"背景陸", "背景海", "陣形一覧", "陣形一覧mask", "スライム"}) {
            const clsMngImage& game = dialogs_test::GamePictures();
            pictures_.AddImage(name, Copy(game.GetImageHDC(name)), game.GetImageWidth(name), game.GetImageHeight(name));
        }
        for (const auto& [name, width, height] : {std::tuple{"幅80", 80, 60}, std::tuple{"幅160", 160, 90},
                                                  std::tuple{"幅400", 400, 120}}) {
            pictures_.AddImage(name, Monster(width, height), width, height);
        }
        // Below its top 50 rows the formation's cell (at 80) is painted, so that a copy reaching
        // past them would show.
        pictures_.GetImageHDC("陣形一覧").Fill({80, 50, 80, 30}, kBody);
        // The mask is black (0) there, so the painted rows count as opaque if they are drawn.
        pictures_.GetImageHDC("陣形一覧mask").Fill({80, 50, 80, 30}, 0);
    }

    std::unique_ptr<frmBattleDisp> Open(const std::string& monster = "幅80", int16_t party = 100,
                                        int16_t enemy = 100) {
        // 80 is the formation cell's left, the cell painted above; both sides start at strength
        // 100 unless given.
        return std::make_unique<frmBattleDisp>(tree.Root(), services_, BattlePictures{80, monster, "背景陸"}, party,
                                               enemy);
    }

    // The blue pixels of a bar's two rows, from its left end.
    static int BarLength(const Surface& disp, const Rect& bar) {
        // Counts columns whose two rows are both bar-coloured, up to w + 5 = 85, so a bar drawn
        // past its 80 px frame reads longer than 80.
        int length = 0;
        while (length < bar.w + 5 && disp.Get(bar.x + length, bar.y) == kBarPixel &&
               disp.Get(bar.x + length, bar.y + 1) == kBarPixel) {
            ++length;
        }
        return length;
    }
    // The party bar starts at x 260 under the party picture; the monster bar starts at x 60.
    static int PartyBar(const Surface& disp) { return BarLength(disp, {260, 193, 80, 2}); }
    static int MonsterBar(const Surface& disp) { return BarLength(disp, {60, 193, 80, 2}); }

    static bool SameStrip(const Surface& a, const Surface& b, const Rect& strip) {
        for (int y = strip.y; y < strip.Bottom(); ++y) {
            for (int x = strip.x; x < strip.Right(); ++x) {
                if (a.Get(x, y) != b.Get(x, y)) return false;
            }
        }
        return true;
    }

    const Surface& Land() const { return pictures_.GetImageHDC("背景陸"); }

    clsMngImage pictures_;
    DialogServices services_{services, pictures_, sound, dialogs_test::ListColumns()};
};

TEST_F(BattleDisplayTest, StandsOverTheTurnScreenWithBothSidesOnTheGroundLine) {
    auto display = Open();
    platform::Node* disp = tree.Root().FindChild("frmBattleDisp");
    ASSERT_EQ(disp, display->Disp());
    EXPECT_EQ(disp->Bounds(), (Rect{200, 100, 400, 200}));
    EXPECT_EQ(disp->OverlayTag(), "BattleDisp");
    EXPECT_TRUE(disp->Shown());
    // Both pictures end at y 192 (142 + 50 and 132 + 60), so the two sides stand on the same line
    // above the bars at 193.
    EXPECT_EQ(display->PictureRect(true), (Rect{260, 142, 80, 50}));
    EXPECT_EQ(display->PictureRect(false), (Rect{60, 132, 80, 60}));

    const Surface& picture = disp->Picture();
    // (100, 162) is pixel (40, 30) of the 80 × 60 monster, inside its body; (62, 134) is its pixel
    // (2, 2), outside the body.
    EXPECT_EQ(picture.Get(100, 162), kBody) << "the monster's body";
    EXPECT_EQ(picture.Get(62, 134), Land().Get(62, 134)) << "its white is keyed out";
    EXPECT_EQ(picture.Get(200, 60), Land().Get(200, 60)) << "the land between them";
    // Rows 195 and 199 lie below the party picture's 50 rows (142–191), where the painted rows
    // 50–79 of the cell would land if copied.
    for (const int y : {195, 199}) {
        EXPECT_EQ(picture.Get(300, y), Land().Get(300, y)) << "nothing of the formation's cell below its 50 rows";
    }

    display->SetTopMost(true);
    EXPECT_TRUE(disp->TopMost());
    display->Terminate();
    EXPECT_EQ(tree.Root().FindChild("frmBattleDisp"), nullptr);
    EXPECT_EQ(display->Disp(), nullptr);
    // Terminate removes the node and clears Disp; ImageInit afterwards must not throw.
    display->ImageInit();  // an unloaded display draws nothing and does not fail
}

TEST_F(BattleDisplayTest, AMissingPictureOpensNothing) {
    struct Case {
        const char* monster;
        const char* background;
    };
    for (const Case c : {Case{"居ない", "背景陸"}, Case{"幅80", "背景無し"}}) {
        // A missing monster or background throws KeyNotFound from the constructor, and no node is
        // left on the tree.
        EXPECT_THROW(frmBattleDisp(tree.Root(), services_, BattlePictures{0, c.monster, c.background}, 100, 100),
                     KeyNotFound);
        EXPECT_EQ(tree.Root().FindChild("frmBattleDisp"), nullptr) << c.monster << " on " << c.background;
    }
}

TEST_F(BattleDisplayTest, BarsAreEightyPixelsAtFullStrengthAndNeverPastTheirFrames) {
    struct Case {
        int16_t physical;
        int length;
    };
    // The cases fit a length of strength × 80 / 100, rounded down and held within 0–80: 55 gives
    // 44, 1 gives 0, 130 gives 80, −20 gives 0.
    for (const Case c : {Case{100, 80}, Case{55, 44}, Case{1, 0}, Case{0, 0}, Case{130, 80}, Case{-20, 0}}) {
        auto display = Open("幅80", c.physical, c.physical);
        const Surface& disp = display->Disp()->Picture();
        EXPECT_EQ(PartyBar(disp), c.length) << c.physical;
        EXPECT_EQ(MonsterBar(disp), c.length) << c.physical;
        // The pixel just past the bar's end shows the land.
        EXPECT_EQ(disp.Get(260 + c.length, 193), Land().Get(260 + c.length, 193)) << "the rest shows the land";
    }
}

TEST_F(BattleDisplayTest, HitsLowerTheShownStrengthToZeroAndNoFurther) {
    auto display = Open();
    display->Damage(true, 30);
    EXPECT_EQ(display->ShownPhysical(true), 70);
    // 70 × 80 / 100 = 56 px.
    EXPECT_EQ(PartyBar(display->Disp()->Picture()), 56);
    display->Damage(true, 80);
    // 70 − 80 stops at 0.
    EXPECT_EQ(display->ShownPhysical(true), 0);
    EXPECT_EQ(PartyBar(display->Disp()->Picture()), 0);
    display->Damage(false, -12);
    EXPECT_EQ(display->ShownPhysical(false), 100) << "a hit never heals";
    EXPECT_EQ(display->ShownPhysical(true), 0);

    // The damage stands in red over the side that took it until the scene is redrawn.
    const auto red_pixels = [&](const Rect& rect) {
        int count = 0;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) count += display->Disp()->Picture().Get(x, y) == kDamagePixel;
        }
        return count;
    };
    // More than 10 red pixels stand over the party after its hits; ImageInit redraws the scene
    // without them.
    EXPECT_GT(red_pixels(display->PictureRect(true)), 10);
    display->ImageInit();
    EXPECT_EQ(red_pixels(display->PictureRect(true)), 0);
}

TEST_F(BattleDisplayTest, AMessageStaysItsTimeThenTheStripIsWipedAndTwoHundredMoreMillisecondsPass) {
    auto display = Open();
    // The strip where messages stand: the display's full width, rows 15–54.
    const Rect strip{0, 15, 400, 40};
    const uint32_t start = clock.Milliseconds();
    // The checks are scheduled before DrawString because it blocks, pumping the clock, and they
    // run inside it: text at 790 ms, wiped by 810 ms.
    pump.At(start + 790).Check([&] {
        EXPECT_FALSE(SameStrip(display->Disp()->Picture(), Land(), strip)) << "the text stands";
    });
    pump.At(start + 810).Check([&] {
        EXPECT_TRUE(SameStrip(display->Disp()->Picture(), Land(), strip)) << "wiped after 800 ms";
    });
    display->DrawString("アレン隊はモンスターに遭遇", 800);
    // 800 ms shown plus 200 ms after the wipe.
    EXPECT_EQ(clock.Milliseconds() - start, 1000u);
}

TEST_F(BattleDisplayTest, AnAttackSlidesInTwentyPixelStepsOfAHundredAndFiftyMilliseconds) {
    // A pixel of the formation's figure (black in its mask) in the display's cell at 80.
    const Surface& sheet = pictures_.GetImageHDC("陣形一覧");
    const Surface& sheet_mask = pictures_.GetImageHDC("陣形一覧mask");
    Point figure{-1, -1};
    // Finds the first pixel in the cell's top 50 rows that is opaque in the mask and not black in
    // the sheet, a figure pixel whose moves can be tracked.
    for (int y = 0; y < 50 && figure.x < 0; ++y) {
        for (int x = 0; x < 80 && figure.x < 0; ++x) {
            if (sheet_mask.Get(80 + x, y) == 0 && sheet.Get(80 + x, y) != 0) figure = {x, y};
        }
    }
    ASSERT_GE(figure.x, 0) << "the formation has a figure";

    struct Case {
        const char* monster;
        int steps;  // (260 - the monster's right edge) \ 20 + 1; none when it reaches past the party
    };
    for (const Case c : {Case{"幅80", 7}, Case{"幅160", 5}, Case{"幅400", 0}}) {
        for (const bool party_attacks : {true, false}) {
            SCOPED_TRACE(std::string(c.monster) + (party_attacks ? " party" : " monster"));
            auto display = Open(c.monster);
            EXPECT_EQ(display->AnimationSteps(), c.steps);
            const Rect party = display->PictureRect(true);
            const Rect monster = display->PictureRect(false);
            // Each step stands for 150 ms with the attacker 20 pixels further on; the other side
            // stays where it is.
            int seen = 0;
            const uint32_t start = clock.Milliseconds();
            for (int step = 1; step <= c.steps; ++step) {
                // Each check runs 10 ms before its step ends, while that step's frame stands. The
                // party slides left, toward smaller x, and the monster slides right.
                pump.At(start + 150 * step - 10).Check([&, step] {
                    ++seen;
                    const Surface& disp = display->Disp()->Picture();
                    const int party_slide = party_attacks ? 20 * step : 0;
                    const int monster_slide = party_attacks ? 0 : 20 * step;
                    EXPECT_EQ(disp.Get(party.x - party_slide + figure.x, party.y + figure.y),
                              sheet.Get(80 + figure.x, figure.y)) << step;
                    const Point body{monster.x + monster.w / 2 + monster_slide, monster.y + monster.h / 2};
                    // A body point past x 400 lies outside the display and is not checked.
                    if (body.x < 400) {
                        EXPECT_EQ(disp.Get(body.x, body.y), kBody) << step;
                    }
                });
            }
            display->DrawAnimation(party_attacks);
            // 150 ms per step, so with no steps no time passes.
            EXPECT_EQ(clock.Milliseconds() - start, 150u * c.steps);
            EXPECT_EQ(seen, c.steps);
        }
    }
}

TEST_F(BattleDisplayTest, ThePromptAnswersByItsButtonsAndAClosedDisplayAnswersNo) {
    enum class Act { kYes, kNo, kClose };
    struct Case {
        Act act;
        bool answer;
        bool shown_after;
    };
    for (const Case c : {Case{Act::kYes, true, true}, Case{Act::kNo, false, true}, Case{Act::kClose, false, false}}) {
        auto display = Open();
        display->Damage(false, 40);
        const Surface before = display->Disp()->Picture();
        const uint32_t start = clock.Milliseconds();
        pump.At(start + 100).Check([&] {
            const platform::Node* picMSG = display->Disp()->FindChild("picMSG");
            ASSERT_NE(picMSG, nullptr);
            EXPECT_TRUE(picMSG->Shown());
            // A one-pixel surface of the scene's colour, tinted the same way, gives the expected
            // darkened pixel.
            Surface half(1, 1, before.Get(5, 190));
            TintDC(half, 0x000000, 50);
            EXPECT_EQ(picMSG->Picture().Get(5, 190), half.Get(0, 0)) << "the scene darkened to half";
        });
        if (c.act == Act::kClose) {
            // Closing the overlays tagged BattleDisp during the prompt ends it and hides the
            // display.
            pump.At(start + 300).Check([&] { tree.CloseOverlays("BattleDisp"); });
        } else {
            Click(start + 300, c.act == Act::kYes ? kYes : kNo);
        }
        // ShowMSG blocks, pumping, until the scheduled click or close.
        EXPECT_EQ(display->ShowMSG(), c.answer);
        EXPECT_EQ(display->Disp()->Shown(), c.shown_after);
        EXPECT_FALSE(display->Disp()->FindChild("picMSG")->Visible()) << "the question is gone";
        // The darkening lives on picMSG only; the display's own picture is the one from before the
        // prompt.
        EXPECT_TRUE(display->Disp()->Picture().Pixels() == before.Pixels()) << "the scene underneath is unchanged";
        // The fight goes on drawing and pacing, seen or not, and the display closes at its end.
        display->DrawString("アレン隊はさらに攻撃", 500);
        display->Terminate();
        EXPECT_EQ(tree.Root().FindChild("frmBattleDisp"), nullptr);
    }
}

TEST_F(BattleDisplayTest, AQuitDuringThePromptUnwindsAndTheDisplayGoesWithItsOwner) {
    {
        auto display = Open();
        // AppQuit thrown inside the prompt's pump leaves ShowMSG as an exception. The prompt is
        // hidden on the way out, and the display, destroyed at the block's end, takes its node and
        // the modal overlay with it.
        pump.At(clock.Milliseconds() + 50).Check([] { throw platform::AppQuit{}; });
        EXPECT_THROW(display->ShowMSG(), platform::AppQuit);
        EXPECT_FALSE(display->Disp()->FindChild("picMSG")->Visible());
    }
    EXPECT_EQ(tree.Root().FindChild("frmBattleDisp"), nullptr);
    EXPECT_EQ(tree.ModalOverlay(), nullptr);
}

TEST_F(BattleDisplayTest, PicturesMidFightAndAtThePrompt) {
    // Over the turn screen as the week shows it.
    platform::Node& turn = tree.Root().AddChild("picTurn", {0, 0, 800, 600});
    // The turn screen under the display is filled from the game's background picture.
    platform::BitBlt(turn.Picture(), 0, 0, 800, 600, dialogs_test::GamePictures().GetImageHDC("背景"), 0, 0);
    auto display = Open("スライム", 100, 100);
    display->Damage(false, 33);
    display->Damage(true, 20);
    // Scheduled before the blocking calls: the mid-fight shot 300 ms into the 800 ms message, the
    // prompt shot 200 ms into ShowMSG, and No clicked at 400 ms.
    pump.At(clock.Milliseconds() + 300).Check([&] { Shoot("battle_display_mid_fight.png"); });
    display->DrawString("アレン隊はモンスターに遭遇", 800);
    display->Damage(false, 18);
    pump.At(clock.Milliseconds() + 200).Check([&] { Shoot("battle_display_prompt.png"); });
    Click(clock.Milliseconds() + 400, kNo);
    EXPECT_FALSE(display->ShowMSG());
}

}  // namespace
}  // namespace ruvo
