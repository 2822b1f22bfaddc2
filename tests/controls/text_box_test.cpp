#include "controls/text_box.h"

#include "controls/control_fixture.h"
#include "controls/label_button.h"

namespace ruvo::controls::test {
namespace {

using platform::kKeyBack;
using platform::kKeyDelete;
using platform::kKeyEnd;
using platform::kKeyHome;
using platform::kKeyLeft;

constexpr Rect kBox{50, 50, 200, 25};
constexpr Point kInside{150, 62};
constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kGrey = 0x808080;

class TextBoxTest : public ControlTest {
protected:
    TextBoxTest() {
        box.BackImageCopy(host_.Picture(), static_cast<int16_t>(kBox.x), static_cast<int16_t>(kBox.y));
    }
    // Focuses the box as the player does, by moving the pointer over it.
    void Hover() {
        pump_.At(clock_.Milliseconds()).Move(kInside);
        pump_.RunScript();
    }
    void Type(std::u32string_view text) {
        for (const char32_t c : text) tree_.Character(static_cast<uint32_t>(c));
    }
    void Key(uint32_t key_code) {
        tree_.KeyDown(key_code);
        // The window types Backspace as character 8 after its key-down.
        if (key_code == kKeyBack) tree_.Character(kKeyBack);
        tree_.KeyUp(key_code);
    }
    Surface Shown() { return box.hWnd().Picture(); }

    ctrGraphicalTextBox& box = PlaceControl<ctrGraphicalTextBox>(host_, services_, "txtStart", kBox);
};

TEST_F(TextBoxTest, PointerOverTheBoxTakesTheFocusAndTurnsTextInputOnAtTheBox) {
    EXPECT_FALSE(tree_.TextInputActive());
    Type(U"x");
    EXPECT_EQ(box.Text(), "");  // keys go nowhere before the focus
    Hover();
    EXPECT_TRUE(box.hWnd().HasFocus());
    EXPECT_TRUE(tree_.TextInputActive());
    EXPECT_EQ(tree_.TextInputArea(), kBox);

    // A label button under the pointer takes the focus away: the input method goes off.
    auto& label = PlaceControl<ctrGraphicalLabelLite>(host_, services_, "GLStartGame", Rect{400, 50, 100, 25});
    label.InitProperties();
    pump_.At(clock_.Milliseconds()).Move({450, 60});
    pump_.RunScript();
    EXPECT_FALSE(box.hWnd().HasFocus());
    EXPECT_FALSE(tree_.TextInputActive());
}

TEST_F(TextBoxTest, TypingBackspaceDeleteAndTheCaretKeys) {
    Hover();
    Type(U"アレン");
    EXPECT_EQ(box.Text(), "アレン");
    EXPECT_EQ(box.CaretIndex(), 3u);
    const int caret_after_three = box.CaretX();
    EXPECT_GT(caret_after_three, 4 + 20);  // three full-width characters past the padding

    struct Step {
        uint32_t key;
        const char* text;
        std::size_t caret;
    };
    const Step steps[] = {
        {kKeyBack, "アレ", 2},   // deletes before the caret
        {kKeyLeft, "アレ", 1},
        {kKeyBack, "レ", 0},
        {kKeyBack, "レ", 0},     // nothing before the caret
        {kKeyEnd, "レ", 1},
        {kKeyDelete, "レ", 1},   // nothing after it
        {kKeyHome, "レ", 0},
        {kKeyDelete, "", 0},
    };
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(box.Text(), step.text) << step.key;
        EXPECT_EQ(box.CaretIndex(), step.caret) << step.key;
    }
    // Characters go in at the caret.
    Type(U"ab");
    Key(kKeyLeft);
    Type(U"ル");
    EXPECT_EQ(box.Text(), "aルb");
    EXPECT_EQ(box.CaretIndex(), 2u);
}

TEST_F(TextBoxTest, ControlCharactersAreNotTyped) {
    Hover();
    Type(U"a\tb\rc\x1b" U"d\x7f");
    EXPECT_EQ(box.Text(), "abcd");
}

TEST_F(TextBoxTest, CaretShowsOnlyWhileFocused) {
    box.Text("ab");
    const int caret = box.CaretX();
    const auto caret_column = [&] { return Count(Shown(), {caret, 2, 1, 21}, kWhite); };
    EXPECT_EQ(caret_column(), 0);
    Hover();
    EXPECT_GE(caret_column(), 15);  // a line of the font's height
}

TEST_F(TextBoxTest, ACompositionShowsAtTheCaretAndBecomesTextOnlyWhenCommitted) {
    Hover();
    Type(U"ア");
    const Surface before = Shown();
    tree_.Composition("れん");
    EXPECT_EQ(box.Composition(), "れん");
    EXPECT_EQ(box.Text(), "ア");
    EXPECT_NE(Shown().Pixels(), before.Pixels());
    // The input method owns the keys while it composes.
    Key(kKeyBack);
    Key(kKeyLeft);
    EXPECT_EQ(box.Text(), "ア");
    EXPECT_EQ(box.CaretIndex(), 1u);
    // The commit: the text arrives, the composition ends.
    Type(U"レン");
    tree_.Composition("");
    EXPECT_EQ(box.Text(), "アレン");
    EXPECT_EQ(box.Composition(), "");
    EXPECT_EQ(box.CaretIndex(), 3u);

    // A composition dropped by leaving the box is not typed.
    tree_.Composition("あ");
    host_.SetFocus();
    EXPECT_FALSE(tree_.TextInputActive());
    EXPECT_EQ(box.Composition(), "");
    EXPECT_EQ(box.Text(), "アレン");
}

TEST_F(TextBoxTest, DisabledBoxLooksGreyTakesNoInputAndEndsTextInput) {
    Hover();
    Type(U"アレン");
    const Pixel enabled_inside = Shown().Get(150, 2);
    box.Enable(false);
    EXPECT_FALSE(tree_.TextInputActive());
    Type(U"x");
    tree_.Composition("あ");
    Key(kKeyBack);
    EXPECT_EQ(box.Text(), "アレン");
    EXPECT_EQ(box.Composition(), "");
    // Darker than the enabled box, with a grey frame and no caret.
    EXPECT_LT(Shown().Get(150, 2) & 0xFF, enabled_inside & 0xFF);
    EXPECT_EQ(Shown().Get(0, 0), kGrey);
    EXPECT_EQ(Count(Shown(), {box.CaretX(), 2, 1, 21}, kWhite), 0);
    // Enabled again while it still holds the focus, it takes text again.
    box.Enable(true);
    EXPECT_TRUE(tree_.TextInputActive());
}

TEST_F(TextBoxTest, ALongTextScrollsSoTheCaretStaysInTheBox) {
    Hover();
    Type(U"とても長い名前をずっと打ち続けるとどうなるか");
    EXPECT_GT(box.CaretX(), 150);
    EXPECT_LT(box.CaretX(), kBox.w - 1);
    Key(kKeyHome);
    EXPECT_EQ(box.CaretX(), 4);
}

TEST_F(TextBoxTest, SettingTheTextPutsTheCaretAtItsEnd) {
    box.Text("ルヴォ");
    EXPECT_EQ(box.CaretIndex(), 3u);
    EXPECT_EQ(box.Text(), "ルヴォ");
}

}  // namespace
}  // namespace ruvo::controls::test
