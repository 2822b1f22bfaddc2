/*
 * A framed text button that shows one of four prepared looks. BuildStateImages makes five surfaces
 * the size of the window, and CopyAndTintLooks fills them: the background piece is copied into
 * picImage, then into each look, which is then tinted. Any change of size or background rebuilds
 * them before drawing. Repaint picks a look from enable_, MouseInside and selected_, then adds the
 * frame and caption and refreshes. Mouse moves, releases and keys all end in DispMouseUp or
 * Repaint, and each event is raised after its sound, stopping when Raise returns false.
 */
#include "controls/label_button.h"

#include "foundation/dc_drawing.h"
#include "foundation/palette.h"

namespace ruvo::controls {

namespace {

constexpr int16_t kDisabledPercent = 50;
constexpr ControlSoundKind kRightClickSound{5};

}  // namespace

ctrGraphicalLabelLite::ctrGraphicalLabelLite(const ControlServices& services, std::string name, platform::Rect bounds)
    : Control(services, std::move(name), bounds) {
    Disp().OnMouseMove = [this](const platform::MouseEvent& event) { DispMouseMove(event); };
    Disp().OnMouseUp = [this](const platform::MouseEvent& event) { DispMouseUp(event.button); };
    Disp().OnKeyPress = [this](uint32_t character) { DispKeyPress(character); };
}

// The stored background point doubles as the window position: SetLeft takes the top from BackTop
// and then updates BackLeft, so the two stay together.
void ctrGraphicalLabelLite::SetLeft(int32_t left) {
    MoveWindow(left, BackTop, Bounds().w, Bounds().h);
    BackLeft = left;
}

void ctrGraphicalLabelLite::SetTop(int32_t top) {
    MoveWindow(BackLeft, top, Bounds().w, Bounds().h);
    BackTop = top;
}

// The looks are sized to the window, so a new width or height rebuilds all five surfaces and the
// text area before drawing.
void ctrGraphicalLabelLite::SetWidth(int32_t width) {
    MoveWindow(BackLeft, BackTop, width, Bounds().h);
    BuildStateImages();
    SetTextRect();
    Repaint("");
}

void ctrGraphicalLabelLite::SetHeight(int32_t height) {
    MoveWindow(BackLeft, BackTop, Bounds().w, height);
    BuildStateImages();
    SetTextRect();
    Repaint("");
}

void ctrGraphicalLabelLite::BackImageCopy(const platform::Surface& pImage, int16_t pLeft, int16_t pTop) {
    BackHDC = &pImage;
    BackLeft = pLeft;
    BackTop = pTop;
    BuildStateImages();
    SetTextRect();
    Repaint("");
}

void ctrGraphicalLabelLite::ReLoad(const platform::Surface& lngBackImage) {
    BackHDC = &lngBackImage;
    BuildStateImages();
    SetTextRect();
    Repaint("");
}

void ctrGraphicalLabelLite::Refresh() {
    // Before the first build there are no surfaces to tint, and Repaint then draws only the frame
    // and caption.
    if (picImage != nullptr) CopyAndTintLooks();
    Repaint("");
}

void ctrGraphicalLabelLite::MouseLeave() {
    MouseInside = false;
    Repaint("");
}

void ctrGraphicalLabelLite::Text(std::string text) {
    text_ = std::move(text);
    Repaint("");
}

void ctrGraphicalLabelLite::Selected(bool v) {
    selected_ = v;
    Repaint("");
}

void ctrGraphicalLabelLite::Enable(bool v) {
    enable_ = v;
    // Only a hovered button holds the capture, so only then is it released.
    if (!v && MouseInside) {
        MouseInside = false;
        Disp().ReleaseCapture();
    }
    Repaint(MouseInside ? "mm" : "");
}

void ctrGraphicalLabelLite::BuildStateImages() {
    const int width = Disp().Bounds().w;
    const int height = Disp().Bounds().h;
    // picImage keeps the untinted piece of the background; each of the four looks is a copy of it,
    // tinted.
    picImage = std::make_unique<platform::Surface>(width, height);
    NormalImage = std::make_unique<platform::Surface>(width, height);
    HoverImage = std::make_unique<platform::Surface>(width, height);
    SelectedImage = std::make_unique<platform::Surface>(width, height);
    DisabledImage = std::make_unique<platform::Surface>(width, height);
    CopyAndTintLooks();
}

void ctrGraphicalLabelLite::CopyAndTintLooks() {
    // Without a background, the looks start from picImage as it stands.
    if (BackHDC != nullptr) {
        platform::BitBlt(*picImage, 0, 0, picImage->Width(), picImage->Height(), *BackHDC, BackLeft, BackTop);
    }
    for (platform::Surface* look : {NormalImage.get(), HoverImage.get(), SelectedImage.get(), DisabledImage.get()}) {
        platform::BitBlt(*look, 0, 0, look->Width(), look->Height(), *picImage, 0, 0);
    }
    // Each tint takes a palette colour and a strength. The normal look is tinted as well, with
    // SemiTransColor and SemiTransAP.
    TintDC(*HoverImage, PaletteColor(mouse_move_semi_trans_color_), mouse_move_semi_trans_ap_);
    TintDC(*NormalImage, PaletteColor(semi_trans_), semi_trans_ap_);
    TintDC(*DisabledImage, PaletteColor(palette::kBlack), kDisabledPercent);
    TintDC(*SelectedImage, PaletteColor(select_trans_color_), select_semi_trans_ap_);
}

void ctrGraphicalLabelLite::SetTextRect() {
    // For a 100 x 30 button with frame 1, the area is left 1, top 1, right 98, bottom 28, so the
    // caption gets 97 x 27 pixels.
    const int width = Disp().Bounds().w;
    const int height = Disp().Bounds().h;
    // Right and bottom come in by twice the frame: centred text sits half a frame up and left.
    TextRect = {frame_width_, frame_width_, width - 2 * frame_width_, height - 2 * frame_width_};
}

void ctrGraphicalLabelLite::Repaint(std::string_view /*strMSG*/) {
    const platform::Surface* look = NormalImage.get();
    // Disabled outranks everything, then the pointer, then the selection. Before the first build
    // the look is null, and only the frame and caption appear.
    if (!enable_) {
        look = DisabledImage.get();
    } else if (MouseInside) {
        look = HoverImage.get();
    } else if (selected_) {
        look = SelectedImage.get();
    }
    if (look != nullptr) platform::BitBlt(HDC(), 0, 0, look->Width(), look->Height(), *look, 0, 0);
    DrawBorder(HDC(), PaletteColor(frame_color_), frame_width_);
    DrawLabelText();
    Disp().Refresh();
}

void ctrGraphicalLabelLite::DrawLabelText() {
    if (text_.empty()) return;
    TextArea area = TextRect;
    int32_t format = 0;  // any other alignment: top-left, line breaks kept, no inset
    switch (text_alignment_) {
    // 1 is left-aligned with a 2-pixel inset, 2 is centred, and 3 is right-aligned with a 2-pixel
    // inset; all three are single lines centred vertically.
    case 1:
        format = kFormatVCenter | kFormatSingleLine;
        area.left += 2;
        break;
    case 2: format = kFormatCenter | kFormatVCenter | kFormatSingleLine; break;
    case 3:
        format = kFormatRight | kFormatVCenter | kFormatSingleLine;
        area.right -= 2;
        break;
    default: break;
    }
    DrawText(HDC(), text_, {area.left, area.top, area.right - area.left, area.bottom - area.top},
             TextStyle{{}, font_size_, PaletteColor(font_color_), font_bold_, format, true});
}

void ctrGraphicalLabelLite::DispMouseMove(const platform::MouseEvent& event) {
    if (!active_ || !enable_) return;
    // The far edges count as inside here: an x equal to the width is still over the button.
    const bool inside = event.x >= 0 && event.x <= Disp().Bounds().w && event.y >= 0 && event.y <= Disp().Bounds().h;
    if (!inside) {
        Disp().ReleaseCapture();
        MouseLeave();
        (void)Raise(OnMouseLeave);
        return;
    }
    // Focus goes to the button so that its keys work while the pointer is over it.
    if (Disp().Shown()) Disp().SetFocus();
    Disp().SetCapture();
    // Later moves inside only renew the focus and capture, so MouseMove is raised once per entry.
    if (MouseInside) return;
    MouseInside = true;
    Repaint("mm");
    // A false result from the sound's Raise suppresses MouseMove, although the hover look is
    // already drawn.
    if (sound_effect_ && !Raise(OnSound, ControlSoundKind::MouseMove)) return;
    (void)Raise(OnMouseMove);
}

void ctrGraphicalLabelLite::DispMouseUp(int button) {
    if (!enable_ || !active_) return;
    // A fixed selection that is already on swallows left releases entirely: no sound, no click and
    // no repaint.
    if (button == platform::kLeftButton && select_enable_ && select_fix_ && selected_) return;
    if (button == platform::kLeftButton) {
        if (sound_effect_ && !Raise(OnSound, ControlSoundKind::Click)) return;
        if (!Raise(OnClick)) return;
        // The selection is toggled only after OnClick returns, so the handler sees the old value;
        // with SelectFix, the first click pins it on.
        if (select_enable_) selected_ = select_fix_ ? true : !selected_;
    } else if (button == platform::kRightButton) {
        if (sound_effect_ && !Raise(OnSound, kRightClickSound)) return;
        if (!Raise(OnRightClick)) return;
    }
    Repaint("");
}

void ctrGraphicalLabelLite::DispKeyPress(uint32_t character) {
    if (!active_) return;
    switch (character) {
    // 13 is the carriage return sent by Enter, and 32 is the space.
    case 13:
    case 'a':
    case 'z': DispMouseUp(platform::kLeftButton); break;
    case 32:
    case 'S':
    case 'x': DispMouseUp(platform::kRightButton); break;
    default: break;
    }
}

// The second argument is the value used when the bag lacks the name. The names match
// WriteProperties exactly, so a written bag reads back the same.
void ctrGraphicalLabelLite::ReadProperties(const PropertyBag& bag) {
    semi_trans_ = bag.ReadInt32("SemiTransColor", 5);
    mouse_move_semi_trans_color_ = bag.ReadInt32("MouseMoveSemiTransColor", 6);
    select_trans_color_ = bag.ReadInt32("SelectSemiTransColor", 108);
    font_color_ = bag.ReadInt32("FontColor", 4);
    frame_color_ = bag.ReadInt32("FrameColor", 1);
    selected_ = bag.ReadBoolean("Selected", false);
    font_size_ = bag.ReadInt16("FontSize", 16);
    frame_width_ = bag.ReadInt16("FrameWidth", 1);
    semi_trans_ap_ = bag.ReadInt16("SemiTransAP", 50);
    mouse_move_semi_trans_ap_ = bag.ReadInt16("MouseMoveSemiTransAP", 50);
    select_semi_trans_ap_ = bag.ReadInt16("SelectSemiTransAP", 50);
    text_ = bag.ReadText("Text", "");
    enable_ = bag.ReadBoolean("Enable", true);
    select_enable_ = bag.ReadBoolean("SelectEnable", false);
    text_alignment_ = bag.ReadInt32("TextAlignment", 2);
    sound_effect_ = bag.ReadBoolean("SoundEffect", true);
    font_bold_ = bag.ReadBoolean("FontBold", false);
    select_fix_ = bag.ReadBoolean("SelectedFix", true);
}

// Active and the background are not saved; only these eighteen settings are.
void ctrGraphicalLabelLite::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("SemiTransColor", semi_trans_);
    bag.WriteProperty("MouseMoveSemiTransColor", mouse_move_semi_trans_color_);
    bag.WriteProperty("SelectSemiTransColor", select_trans_color_);
    bag.WriteProperty("FontColor", font_color_);
    bag.WriteProperty("FrameColor", frame_color_);
    bag.WriteProperty("Selected", selected_);
    bag.WriteProperty("FontSize", font_size_);
    bag.WriteProperty("FrameWidth", frame_width_);
    bag.WriteProperty("SemiTransAP", semi_trans_ap_);
    bag.WriteProperty("MouseMoveSemiTransAP", mouse_move_semi_trans_ap_);
    bag.WriteProperty("SelectSemiTransAP", select_semi_trans_ap_);
    bag.WriteProperty("Text", text_);
    bag.WriteProperty("Enable", enable_);
    bag.WriteProperty("SelectEnable", select_enable_);
    bag.WriteProperty("TextAlignment", text_alignment_);
    bag.WriteProperty("SoundEffect", sound_effect_);
    bag.WriteProperty("FontBold", font_bold_);
    bag.WriteProperty("SelectedFix", select_fix_);
}

}  // namespace ruvo::controls
