/*
 * Tests the light graphical label button: its eighteen stored properties and their defaults, the
 * tinted fill it draws over a copy of the host's picture for its normal, hover, selected and
 * disabled looks, its frame and caption, and how pointer moves, button releases and typed
 * characters become sound, click, move and leave events. The fixture places one 140 x 25 button at
 * (100, 40) of the host and copies the background under it. It logs every handler into a list that
 * each test takes and compares in order. Looks are checked pixel by pixel against kBackground
 * blended with palette colours from clsColor.
 */
#include "controls/label_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace ruvo::controls::test {
namespace {

// Palette indexes as the colour properties take them: 5, 6 and 108 are the default normal, hover
// and selected tint colours, 1 is the default frame colour, and 4 is the default font colour,
// which the disabled look also uses.
constexpr int kBlue = 5, kGreen = 6, kOrange = 108, kGold = 1, kBlack = 4;

class LabelButton : public ControlTest {
protected:
    // A 140 x 25 button at (100, 40) of the host, as the title screen places its buttons.
    LabelButton() {
        // Starts from the property table's defaults that PersistsItsEighteenKeysInOrder checks.
        label_.InitProperties();
        label_.SetLeft(100);
        label_.SetTop(40);
        // The button draws over its own copy of the host's picture taken at (100, 40).
        // MovingAloneKeepsTheOldBackgroundPiece shows that moving alone does not renew this copy.
        label_.BackImageCopy(host_.Picture(), 100, 40);
        label_.OnClick = [this] { log_.push_back("Click"); };
        label_.OnRightClick = [this] { log_.push_back("RightClick"); };
        label_.OnMouseMove = [this] { log_.push_back("MouseMove"); };
        label_.OnMouseLeave = [this] { log_.push_back("MouseLeave"); };
        // The sound kind is logged as its integer: 1 on entry, 0 on a left release and 5 on a
        // right release.
        label_.OnSound = [this](ControlSoundKind kind) { log_.push_back("Sound " + std::to_string(static_cast<int>(kind))); };
    }
    // Reads the button's own window surface, so coordinates are relative to the button, not the
    // host.
    Pixel Shown(int x, int y) const { return label_.hWnd().Picture().Get(x, y); }
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    // The name "GLStart" is what AClickHandlerThatDestroysTheButton looks up after the removal.
    ctrGraphicalLabelLite& label_ = PlaceControl<ctrGraphicalLabelLite>(host_, services_, "GLStart", Rect{0, 0, 140, 25});
    std::vector<std::string> log_;
};

TEST_F(LabelButton, PersistsItsEighteenKeysInOrder) {
    PropertyBag bag;
    label_.WriteProperties(bag);
    // The keys come out in a fixed order, so the whole sequence is compared, not just the set.
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{
                              "SemiTransColor", "MouseMoveSemiTransColor", "SelectSemiTransColor", "FontColor",
                              "FrameColor", "Selected", "FontSize", "FrameWidth", "SemiTransAP", "MouseMoveSemiTransAP",
                              "SelectSemiTransAP", "Text", "Enable", "SelectEnable", "TextAlignment", "SoundEffect",
                              "FontBold", "SelectedFix"}));
    // A new button starts from the table's defaults, which a stored layout without keys reads too.
    const std::vector<PropertyBag::Entry> defaults = {
        {"SemiTransColor", int32_t{5}}, {"MouseMoveSemiTransColor", int32_t{6}}, {"SelectSemiTransColor", int32_t{108}},
        {"FontColor", int32_t{4}}, {"FrameColor", int32_t{1}}, {"Selected", false}, {"FontSize", int16_t{16}},
        {"FrameWidth", int16_t{1}}, {"SemiTransAP", int16_t{50}}, {"MouseMoveSemiTransAP", int16_t{50}},
        {"SelectSemiTransAP", int16_t{50}}, {"Text", std::string()}, {"Enable", true}, {"SelectEnable", false},
        {"TextAlignment", int32_t{2}}, {"SoundEffect", true}, {"FontBold", false}, {"SelectedFix", true}};
    EXPECT_EQ(bag.Entries(), defaults);

    auto& stored = PlaceControl<ctrGraphicalLabelLite>(host_, services_, "stored", Rect{0, 0, 10, 10});
    // Reading an empty bag restores every default, so writing again gives the same entries.
    stored.ReadProperties(PropertyBag());
    PropertyBag reread;
    stored.WriteProperties(reread);
    EXPECT_EQ(reread.Entries(), defaults);
}

TEST_F(LabelButton, ReadsEveryStoredKey) {
    PropertyBag bag;
    label_.Text("戻る");
    label_.FontSize(13);
    label_.SelectFix(false);
    label_.Enable(false);
    label_.SemiTransAP(20);
    label_.WriteProperties(bag);
    auto& copy = PlaceControl<ctrGraphicalLabelLite>(host_, services_, "copy", Rect{0, 0, 10, 10});
    // The round trip carries each changed value, text included, over to the second button.
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Text(), "戻る");
    EXPECT_EQ(copy.FontSize(), 13);
    EXPECT_FALSE(copy.SelectFix());
    EXPECT_FALSE(copy.Enable());
    EXPECT_EQ(copy.SemiTransAP(), 20);
}

TEST_F(LabelButton, FourLooksOverAUniformBackground) {
    // Each look is the background blended at 50 per cent with a palette colour. The inside
    // rectangle leaves out the one-pixel frame.
    const Pixel normal = Tinted(kBackground, clsColor().ColorAsLong(kBlue), 50);
    const Pixel hover = Tinted(kBackground, clsColor().ColorAsLong(kGreen), 50);
    const Pixel selected = Tinted(kBackground, clsColor().ColorAsLong(kOrange), 50);
    const Pixel disabled = Tinted(kBackground, clsColor().ColorAsLong(kBlack), 50);
    const Rect inside{1, 1, 138, 23};

    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), inside, normal));
    label_.Selected(true);
    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), inside, selected));
    // The mouse look wins over the selected look, and leaving shows the selected look again.
    pump_.Move({150, 50}).RunScript();
    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), inside, hover));
    pump_.Move({400, 300}).RunScript();
    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), inside, selected));
    // Disabled is black at 50 per cent whatever the colours, even when selected.
    label_.SemiTrans(kGold);
    label_.SelectTransColor(kGreen);
    label_.Refresh();
    label_.Enable(false);
    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), inside, disabled));
    EXPECT_NE(disabled, normal);
}

TEST_F(LabelButton, TintPercentsAtTheEnds) {
    struct Case {
        int16_t percent;
        Pixel expected;
    };
    const std::vector<Case> cases = {
        {100, kBackground}, {0, Palette(kBlue)}, {101, kBackground}, {-1, kBackground}, {25, Tinted(kBackground, clsColor().ColorAsLong(kBlue), 25)}};
    for (const Case& c : cases) {
        label_.SemiTransAP(c.percent);
        label_.Refresh();
        EXPECT_EQ(Shown(5, 5), c.expected) << c.percent;
    }
}

TEST_F(LabelButton, FramePixelsForWidthsOneAndTwo) {
    const Pixel gold = Palette(kGold);
    const Pixel normal = Tinted(kBackground, clsColor().ColorAsLong(kBlue), 50);
    // For each width, every edge band of that width is gold and the first pixel inside is the
    // normal fill. Width 0 then draws no frame at all.
    for (const int16_t width : {1, 2}) {
        label_.FrameWidth(width);
        label_.Repaint("");
        const Surface& shown = label_.hWnd().Picture();
        EXPECT_TRUE(AllAre(shown, {0, 0, 140, width}, gold)) << "top " << width;
        EXPECT_TRUE(AllAre(shown, {0, 25 - width, 140, width}, gold)) << "bottom " << width;
        EXPECT_TRUE(AllAre(shown, {0, 0, width, 25}, gold)) << "left " << width;
        EXPECT_TRUE(AllAre(shown, {140 - width, 0, width, 25}, gold)) << "right " << width;
        EXPECT_EQ(shown.Get(width, width), normal) << width;
        EXPECT_EQ(shown.Get(139 - width, 24 - width), normal) << width;
    }
    label_.FrameWidth(0);
    label_.Repaint("");
    EXPECT_TRUE(AllAre(label_.hWnd().Picture(), {0, 0, 140, 25}, normal));
}

TEST_F(LabelButton, CaptionIsDrawnCentredAndOnlyWhenThereIsText) {
    const Pixel normal = Tinted(kBackground, clsColor().ColorAsLong(kBlue), 50);
    label_.FontColor(3);  // white
    label_.Text("始めから");
    const Surface& shown = label_.hWnd().Picture();
    // A centred caption puts white ink in both halves, while the 20-pixel strip by the left edge
    // stays plain.
    const int left_half = Count(shown, {0, 0, 70, 25}, platform::kWhitePixel);
    const int right_half = Count(shown, {70, 0, 70, 25}, platform::kWhitePixel);
    EXPECT_GT(left_half, 20);
    EXPECT_GT(right_half, 20);
    EXPECT_TRUE(AllAre(shown, {1, 1, 20, 23}, normal));  // nothing near the left edge
    // Alignment 1 moves the caption so that some ink reaches that strip.
    label_.TextAlignment(1);
    label_.Repaint("");
    EXPECT_LT(Count(shown, {1, 1, 20, 23}, normal), 20 * 23);
    // Empty text draws no caption, leaving the whole inside plain.
    label_.Text("");
    EXPECT_TRUE(AllAre(shown, {1, 1, 138, 23}, normal));
}

TEST_F(LabelButton, SoundComesBeforeItsEventAndMouseMoveOncePerEntry) {
    // The moves enter, stay, reach the edge, leave and enter again. MouseMove fires once per
    // entry, each time after sound 1.
    pump_.Move({101, 41}).Move({150, 50}).Move({240, 65}).Move({241, 65}).Move({150, 50}).RunScript();
    // (240, 65) is the right and bottom edge: still inside.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove", "MouseLeave", "Sound 1", "MouseMove"}));
    // The middle button gives neither a sound nor an event.
    pump_.Click({150, 50}).Click({150, 50}, platform::kRightButton).Click({150, 50}, platform::kMiddleButton).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click", "Sound 5", "RightClick"}));
    // With SoundEffect off, events still fire but without their sounds.
    label_.SoundEffect(false);
    pump_.Click({150, 50}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Click"}));
}

TEST_F(LabelButton, SelectionByLeftClicks) {
    label_.SelectEnable(true);
    // The handler reports Selected() as it reads during the click, before any toggle.
    label_.OnClick = [this] { log_.push_back(label_.Selected() ? "Click selected" : "Click unselected"); };
    pump_.Move({150, 50}).RunScript();
    TakeLog();

    // With SelectFix the first left click selects; later left clicks do nothing at all.
    pump_.Click({150, 50}).Click({150, 50}).Click({150, 50}, platform::kRightButton).RunScript();
    // Under SelectFix the second left click logs nothing, not even a sound. The right click still
    // fires and leaves the selection as it was.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click unselected", "Sound 5", "RightClick"}));
    EXPECT_TRUE(label_.Selected());

    // Without it every left click toggles, after Click has read the old state.
    label_.SelectFix(false);
    // Without the fix, Click sees the old state before the toggle: selected, then unselected,
    // ending selected again.
    pump_.Click({150, 50}).Click({150, 50}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 0", "Click selected", "Sound 0", "Click unselected"}));
    EXPECT_TRUE(label_.Selected());
}

TEST_F(LabelButton, KeysActAsClicksWithCase) {
    label_.SoundEffect(false);
    pump_.Move({150, 50}).RunScript();
    TakeLog();
    struct Case {
        uint32_t character;
        const char* event;
    };
    // Enter (13), 'a' and 'z' act as left clicks, and space, 'S' and 'x' as right clicks. The
    // other case of each of these letters, and other letters such as 'b', do nothing.
    const std::vector<Case> cases = {{13, "Click"},      {'a', "Click"}, {'z', "Click"}, {' ', "RightClick"},
                                     {'S', "RightClick"}, {'x', "RightClick"}, {'A', nullptr}, {'s', nullptr},
                                     {'Z', nullptr},      {'X', nullptr},      {'b', nullptr}};
    for (const Case& c : cases) {
        pump_.Character(c.character).RunScript();
        EXPECT_EQ(TakeLog(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.character;
    }
}

TEST_F(LabelButton, DisablingAHoveredButtonRaisesNoMouseLeave) {
    pump_.Move({150, 50}).RunScript();
    TakeLog();
    // Hovering gives the button the pointer capture, and disabling drops it without a MouseLeave.
    EXPECT_EQ(tree_.Capture(), &label_.hWnd());
    label_.Enable(false);
    EXPECT_EQ(tree_.Capture(), nullptr);
    // While disabled, moves, releases and characters all raise nothing.
    pump_.Move({400, 300}).Move({150, 50}).Click({150, 50}).Character('a').RunScript();
    EXPECT_TRUE(TakeLog().empty());
    // Enabled again, the next move over it is a new entry.
    label_.Enable(true);
    pump_.Move({151, 50}).RunScript();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove"}));
}

TEST_F(LabelButton, AnInactiveButtonIgnoresMovesReleasesAndKeys) {
    // Inactive, the button raises nothing for moves, releases or keys.
    label_.Active(false);
    pump_.Move({150, 50}).Click({150, 50}).Character('a').RunScript();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(LabelButton, AClickHandlerThatDestroysTheButton) {
    label_.SelectEnable(true);
    label_.SelectFix(false);
    // The handler removes the button during its own click. The log ends at that click's sound, and
    // the later move and character reach no handler.
    label_.OnClick = [this] { host_.RemoveChild(label_); };
    pump_.Move({150, 50}).Click({150, 50}).Move({400, 300}).Character('a').RunScript();
    EXPECT_EQ(host_.FindChild("GLStart"), nullptr);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Sound 1", "MouseMove", "Sound 0"}));
}

TEST_F(LabelButton, MovingAloneKeepsTheOldBackgroundPiece) {
    host_.Picture().Fill({300, 300, 140, 25}, 0x102030);
    // SetLeft and SetTop move the button without renewing its copy, so the fill still tints
    // kBackground.
    label_.SetLeft(300);
    label_.SetTop(300);
    EXPECT_EQ(Shown(5, 5), Tinted(kBackground, clsColor().ColorAsLong(kBlue), 50));
    // SetWidth takes the background again at the new place, picking up the 0x102030 fill.
    label_.SetWidth(140);
    EXPECT_EQ(Shown(5, 5), Tinted(0x102030, clsColor().ColorAsLong(kBlue), 50));
    // ReLoad takes another picture at the same place.
    const Surface other(800, 600, 0x305010);
    label_.ReLoad(other);
    EXPECT_EQ(Shown(5, 5), Tinted(0x305010, clsColor().ColorAsLong(kBlue), 50));
    label_.ReLoad(host_.Picture());  // the button must not outlive a picture it borrows
}

TEST_F(LabelButton, TopLeftAlignmentKeepsLineBreaks) {
    label_.SetHeight(60);
    label_.FontColor(3);
    // Alignment 4 keeps the "\r\n" break: each line sits in a band of about 21 pixels from the
    // top-left, and no ink appears right of x 40.
    label_.TextAlignment(4);
    label_.Text("一\r\n二");
    const Surface& shown = label_.hWnd().Picture();
    EXPECT_GT(Count(shown, {1, 1, 25, 21}, platform::kWhitePixel), 5);   // first line at the top-left
    EXPECT_GT(Count(shown, {1, 22, 25, 21}, platform::kWhitePixel), 5);  // the second under it
    EXPECT_EQ(Count(shown, {40, 1, 98, 58}, platform::kWhitePixel), 0);
}

}  // namespace
}  // namespace ruvo::controls::test
