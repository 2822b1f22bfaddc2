// The grid's properties, their persistence, its layout and its drawing.
#include "controls/graphical_grid.h"

#include <algorithm>
#include <cmath>

#include "foundation/dc_drawing.h"
#include "foundation/numbers.h"
#include "foundation/palette.h"
#include "platform/encoding.h"

namespace ruvo::controls {

using platform::BitBlt;
using platform::RasterOp;
using platform::Rect;
using platform::Surface;

namespace {

constexpr uint32_t kPureRed = 0x0000FF;  // RGB(255, 0, 0): the key colour inside the highlight frame
// A font's face name must fit a 32-byte field with its terminating zero.
constexpr size_t kFaceFieldBytes = 32;
// A font built before any size was set draws at the grid's smallest size.
constexpr int16_t kDefaultFontPoints = 9;
// The setters keep RowHeight at 10 pixels or more and the font sizes at 9 points or more.
// ReadProperties stores the row height directly and so bypasses the first floor.
constexpr int16_t kMinRowHeight = 10;
constexpr int16_t kMinFontPoints = 9;

// A font as the host's layout stores it: the face name, then ";Bold" for a bold one.
constexpr std::string_view kBoldSuffix = ";Bold";

// The inverse of FontFromText: a bold face named Gothic is stored as "Gothic;Bold", a regular one
// as the bare name. The size is not part of the text.
std::string FontText(const clsFont& font) { return font.Name() + (font.Bold() ? std::string(kBoldSuffix) : ""); }

// Only a trailing ";Bold" marks boldness, and it is removed before the rest is taken as the face
// name, as it stands and unchecked.
clsFont FontFromText(std::string_view text) {
    clsFont font;
    const bool bold = text.ends_with(kBoldSuffix);
    if (bold) text.remove_suffix(kBoldSuffix.size());
    font.Name(std::string(text));
    font.Bold(bold);
    return font;
}

// Percentages for the tints: 150 becomes 100 and -5 becomes 0.
int16_t ClampPercent(int16_t v) { return std::clamp<int16_t>(v, 0, 100); }

void PenLine(Surface& dc, int x1, int y1, int x2, int y2, uint32_t rgb, int width) {
    platform::DrawPenSegment(dc, x1, y1, x2, y2, platform::PixelFromColor(rgb), width);
}

}  // namespace

// The control face at 9 points, regular weight, in the form the grid takes as its ambient font.
clsFont StandardAmbientFont() {
    clsFont font;
    font.Name(std::string(kControlFace));
    font.size(9);
    return font;
}

ctrGraphicalGridVer2::ctrGraphicalGridVer2(const ControlServices& services, std::string name, platform::Rect bounds,
                                           clsFont ambient_font)
    : Control(services, std::move(name), bounds),
      ambient_font_(std::move(ambient_font)),
      disp_font_(ambient_font_),
      scroll_(&AddChild("Scroll", {0, 0, 0, 0})) {
    // The thumb is a child node of its own, hidden until DrawScrollBar places it. Its press, move
    // and release go to the Thumb handlers rather than to Disp's.
    scroll_->Visible(false);
    Disp().OnMouseMove = [this](const platform::MouseEvent& e) { DispMouseMove(e); };
    Disp().OnClick = [this] { DispClick(); };
    scroll_->OnMouseDown = [this](const platform::MouseEvent& e) { ThumbMouseDown(e); };
    scroll_->OnMouseMove = [this](const platform::MouseEvent&) { ThumbMouseMove(); };
    scroll_->OnMouseUp = [this](const platform::MouseEvent&) { ThumbMouseUp(); };
}

ctrGraphicalGridVer2::~ctrGraphicalGridVer2() = default;

// ---- Properties.

void ctrGraphicalGridVer2::NotifyChanged(std::string_view name) { (void)Raise(OnPropertyChanged, name); }

// Nothing is redrawn. Paint sizes the grid by the new height, but the check image's top offset
// follows it only at the next SetGrid.
void ctrGraphicalGridVer2::RowHeight(int16_t v) { row_height_ = std::max(v, kMinRowHeight); }

// Both pens depend on the width, so both are rebuilt. A width of 0 leaves the grid without frame
// pens, and those lines are skipped when drawn.
void ctrGraphicalGridVer2::FrameWidth(int16_t v) {
    frame_width_ = std::max<int16_t>(v, 0);
    RebuildFramePen();
    RebuildFrameBackPen();
    NotifyChanged("FrameWidth");
}

// The palette number becomes RGB once, when the pen is built; the pen keeps the width set before.
void ctrGraphicalGridVer2::FrameForeColor(int32_t v) {
    frame_fore_color_ = v;
    RebuildFramePen();
    NotifyChanged("FrameForeColor");
}

void ctrGraphicalGridVer2::FrameBackColor(int32_t v) {
    frame_back_color_ = v;
    RebuildFrameBackPen();
    NotifyChanged("FrameBackColor");
}

void ctrGraphicalGridVer2::SemiTransAP(int16_t v) { semi_trans_ap_ = ClampPercent(v); }

void ctrGraphicalGridVer2::GraphicalCellAP(int16_t v) { graphical_cell_ap_ = ClampPercent(v); }

// Only the font choice is made here: the size plus the display font's boldness. No text is redrawn
// until the next draw.
void ctrGraphicalGridVer2::GridFontSize(int16_t v) {
    grid_font_size_ = std::max(v, kMinFontPoints);
    grid_font_ = MakeFont(grid_font_size_);
}

void ctrGraphicalGridVer2::HeaderFontSize(int16_t v) {
    header_font_size_ = std::max(v, kMinFontPoints);
    header_font_ = MakeFont(header_font_size_);
}

// The face must convert to CP932 and take at most 31 bytes there, leaving room for the terminating
// zero in a 32-byte field. Otherwise GridError is thrown and the current fonts stay as they were.
void ctrGraphicalGridVer2::Font(const clsFont& font) {
    const std::optional<std::string> face = platform::Cp932FromUtf8(font.Name());
    if (!face || face->size() >= kFaceFieldBytes) {
        throw GridError("the grid cannot use the font face \"" + font.Name() + "\"");
    }
    ApplyDispFont(font);
}

// Both text fonts are rebuilt because they take their boldness from the display font; their sizes
// stay.
void ctrGraphicalGridVer2::ApplyDispFont(const clsFont& font) {
    disp_font_ = font;
    grid_font_ = MakeFont(grid_font_size_);
    header_font_ = MakeFont(header_font_size_);
}

void ctrGraphicalGridVer2::ScrollFrameWidth(int16_t v) {
    scroll_frame_width_ = std::max<int16_t>(v, 0);
    RebuildScrollFramePen();
}

void ctrGraphicalGridVer2::ScrollFrameColor(int32_t v) {
    scroll_frame_color_ = v;
    RebuildScrollFramePen();
}

// At least 1; ReadProperties stores this key directly and so skips the floor.
void ctrGraphicalGridVer2::ScrollChenge(int16_t v) { scroll_chenge_ = std::max<int16_t>(v, 1); }

void ctrGraphicalGridVer2::RebuildFramePen() { frame_pen_ = MakePen(frame_width_, frame_fore_color_); }
void ctrGraphicalGridVer2::RebuildFrameBackPen() { frame_back_pen_ = MakePen(frame_width_, frame_back_color_); }
void ctrGraphicalGridVer2::RebuildScrollFramePen() {
    scroll_frame_pen_ = MakePen(scroll_frame_width_, scroll_frame_color_);
}

// No pen for a zero width. Callers test the optional and draw nothing, which is how a width of 0
// hides a kind of line.
std::optional<ctrGraphicalGridVer2::Pen> ctrGraphicalGridVer2::MakePen(int16_t width, int32_t color) const {
    if (width == 0) return std::nullopt;
    return Pen{width, PaletteColor(color)};
}

// The grid never picks a face of its own: each text font is the given size plus the display font's
// boldness, and DrawText supplies the control face.
ctrGraphicalGridVer2::GridFontChoice ctrGraphicalGridVer2::MakeFont(int16_t points) const {
    return {points, disp_font_.Bold()};
}

// A grid placed new: its fonts follow the host's, and it has no pens until a frame or scroll
// frame property is set, so it draws no lines until then.
void ctrGraphicalGridVer2::InitProperties() {
    // Font() checks the ambient face and may throw GridError before any other default is set.
    Font(ambient_font_);
    header_visible_ = true;
    row_height_ = 20;
    frame_width_ = 1;
    frame_fore_color_ = 3;
    frame_back_color_ = 4;
    semi_trans_color_ = 4;
    semi_trans_ap_ = 75;
    graphic_color_ = 128;
    graphical_cell_ap_ = 50;
    grid_font_color_ = 1;
    header_font_color_ = 3;
    grid_font_size_ = 9;
    header_font_size_ = 9;
    scroll_width_ = 20;
    scroll_frame_width_ = 1;
    scroll_frame_color_ = 1;
    scroll_bar_color_ = 3;
    grid_mask_color_ = 118;
    scroll_chenge_ = 3;
    scrolling_ = 0;
    multi_select_ = false;
    enable_sort_ = true;
    effect_ = true;
    active_ = false;
}

// Keys read straight into their fields keep what the layout holds, clamps bypassed; the others
// go through their setters, in this order: the frame width is in place before the frame colours
// build their pens, and the scroll frame's pen is built again once its width is read.
void ctrGraphicalGridVer2::ReadProperties(const PropertyBag& bag) {
    // The ambient font is applied first so that both text fonts exist before the layout is read.
    // The layout's face and boldness then replace disp_font_ without the face check. The two size
    // setters that follow rebuild the text fonts from it.
    ApplyDispFont(ambient_font_);
    disp_font_ = FontFromText(bag.ReadText("Font", FontText(ambient_font_)));
    GridFontSize(bag.ReadInt16("FontSize", 9));
    HeaderFontSize(bag.ReadInt16("HeaderFontSize", 9));
    row_height_ = bag.ReadInt16("RowHeight", 20);
    semi_trans_ap_ = bag.ReadInt16("SemiTransAP", 75);
    multi_select_ = bag.ReadBoolean("MultiSelect", false);
    frame_width_ = bag.ReadInt16("FrameWidth", 1);
    header_visible_ = bag.ReadBoolean("HeaderVisible", true);
    semi_trans_color_ = bag.ReadInt32("SemiTransColor", 4);
    FrameForeColor(bag.ReadInt32("FrameForeColor", 3));
    FrameBackColor(bag.ReadInt32("FrameBackColor", 4));
    grid_font_color_ = bag.ReadInt32("FontColor", 1);
    header_font_color_ = bag.ReadInt32("HeaderFontColor", 3);
    scroll_bar_color_ = bag.ReadInt32("ScrollBarColor", 3);
    ScrollFrameColor(bag.ReadInt32("ScrollFrameColor", 1));
    // The default here is 6, while InitProperties gives a grid placed new 128.
    graphic_color_ = bag.ReadInt32("GraphicColor", 6);
    grid_mask_color_ = bag.ReadInt32("MaskColor", 118);
    scroll_chenge_ = bag.ReadInt16("ScrollChenge", 3);
    scroll_width_ = bag.ReadInt16("ScrollWidth", 20);
    scrolling_ = bag.ReadInt32("ScrollingType", 0);
    ScrollFrameWidth(bag.ReadInt16("ScrollFrameWidth", 1));
    GraphicalCellAP(bag.ReadInt16("GraphicalAP", 50));
    effect_ = bag.ReadBoolean("Effect", true);
    enable_sort_ = bag.ReadBoolean("SortFLG", true);
}

// Writes the keys ReadProperties reads, with the stored values as they stand. The font goes out as
// its face plus ";Bold" without its size, which travels as FontSize and HeaderFontSize.
void ctrGraphicalGridVer2::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("Font", FontText(disp_font_));
    bag.WriteProperty("FontSize", grid_font_size_);
    bag.WriteProperty("HeaderFontSize", header_font_size_);
    bag.WriteProperty("RowHeight", row_height_);
    bag.WriteProperty("SemiTransAP", semi_trans_ap_);
    bag.WriteProperty("MultiSelect", multi_select_);
    bag.WriteProperty("FrameWidth", frame_width_);
    bag.WriteProperty("HeaderVisible", header_visible_);
    bag.WriteProperty("SemiTransColor", semi_trans_color_);
    bag.WriteProperty("FrameForeColor", frame_fore_color_);
    bag.WriteProperty("FrameBackColor", frame_back_color_);
    bag.WriteProperty("FontColor", grid_font_color_);
    bag.WriteProperty("HeaderFontColor", header_font_color_);
    bag.WriteProperty("ScrollBarColor", scroll_bar_color_);
    bag.WriteProperty("ScrollFrameColor", scroll_frame_color_);
    bag.WriteProperty("GraphicColor", graphic_color_);
    bag.WriteProperty("MaskColor", grid_mask_color_);
    bag.WriteProperty("ScrollChenge", scroll_chenge_);
    bag.WriteProperty("ScrollWidth", scroll_width_);
    bag.WriteProperty("ScrollingType", scrolling_);
    bag.WriteProperty("ScrollFrameWidth", scroll_frame_width_);
    bag.WriteProperty("GraphicalAP", graphical_cell_ap_);
    bag.WriteProperty("Effect", effect_);
    bag.WriteProperty("SortFLG", enable_sort_);
}

// ---- Set-up.

void ctrGraphicalGridVer2::SetBackImage(const Surface* targetHDC, int32_t targetLeft, int32_t targetTop) {
    // Only stored; the background is copied from this picture at the next Paint or ReLoad.
    back_hdc_ = targetHDC;
    back_left_ = targetLeft;
    back_top_ = targetTop;
}

// Stored for DrawScrollBar, which copies the picture into the thumb. With Stretch it is stretched
// to the thumb's size; otherwise it is copied from its top-left corner.
void ctrGraphicalGridVer2::SetScrollBarImage(const Surface* targetHDC, bool Stretch) {
    scroll_image_ = targetHDC;
    scroll_stretch_ = Stretch;
}

void ctrGraphicalGridVer2::FailSetGrid(const std::string& problem) {
    // The grid is left with no shown column and ignores the mouse until a SetGrid succeeds.
    layout_.LastShownCol = -1;
    layout_.ColsWidth = 0;
    layout_.HasCheckCol = false;
    // col_left_ keeps one entry, the left edge 0, matching a grid with no columns.
    col_left_.assign(1, 0);
    shown_.clear();
    headers_.Clear();
    // Every failed check in SetGrid leaves through this exception. The cell arrays that SetGrid
    // has already reassigned stay at their new size.
    throw GridError("grid \"" + Name() + "\": " + problem);
}

void ctrGraphicalGridVer2::SetGrid(const GGVer2HeaderCollection& HeaderCollection, int16_t VisibleRows,
                                   int16_t DataRows, int16_t DataCols, int16_t RowHeight) {
    // Every row state is dropped (check, hover, highlight, cursor, top row), since the old row and
    // column numbers mean nothing in the new table. A RowHeight of 0 keeps the current height.
    setup_busy_ = true;
    layout_.DataRows = DataRows;
    layout_.DataCols = DataCols;
    checked_row_ = -1;
    pointer_.HoverLine = -1;
    pointer_.HighlightRow = -1;
    cur_row_ = 0;
    cur_col_ = 0;
    pointer_.TopRow = 0;
    prev_top_row_ = 0;
    layout_.HasCheckCol = false;
    if (RowHeight != 0) row_height_ = RowHeight;

    // Arrays are indexed [column][row] and run 0..DataCols and 0..DataRows, so DataRows is the
    // last row number: DataRows 29 gives 30 rows. A negative count gives empty arrays.
    const auto cols = static_cast<size_t>(std::max(0, DataCols + 1));
    const auto rows = static_cast<size_t>(std::max(0, DataRows + 1));
    cell_text_.assign(cols, std::vector<std::string>(rows));
    cell_graphic_.assign(cols, std::vector<int16_t>(rows, 0));
    col_width_.assign(cols, 0);

    layout_.HeaderRows = header_visible_ ? 1 : 0;
    // Lines needed to show everything: the header plus rows 0..DataRows. With a header and
    // DataRows 29 that is 31. VisibleRows 10 then shows 10 lines with the scroll bar, and
    // VisibleRows 40 shows 31 without it.
    const int needed = layout_.HeaderRows + DataRows + 1;
    layout_.ShownRows = static_cast<int16_t>(VisibleRows > needed ? needed : VisibleRows);
    layout_.ScrollShown = VisibleRows < needed;
    if (!layout_.ScrollShown) scroll_->Visible(false);

    // The shown columns run up to the first hidden one.
    std::vector<const clsGGVer2Header*> shown;
    std::vector<int> lefts{0};
    // Columns are looked up by the keys header1, header2 and so on, so the key numbers decide the
    // shown order. A missing key fails the whole set-up.
    for (size_t i = 1; i <= HeaderCollection.Count(); ++i) {
        const auto* found = HeaderCollection.Find("header" + std::to_string(i));
        if (found == nullptr) FailSetGrid("its columns lack \"header" + std::to_string(i) + "\"");
        const clsGGVer2Header& d = **found;
        if (d.TextAlign() == kCellHidden) break;
        // Each shown column needs a slot in col_width_, which has DataCols + 1 entries.
        if (shown.size() >= cols) FailSetGrid("it shows more columns than its cells have");
        // Each check image is half the column's MaxorImageHeight and is centred in the cell. Take
        // a 40-pixel column, a 16-pixel MinorImageWidth, a MaxorImageHeight of 32 and rows of 20:
        // each image is 16 high, 12 pixels in and 2 pixels down.
        if (d.TextAlign() == kCellCheck) {
            layout_.HasCheckCol = true;
            layout_.CheckImgWidth = d.MinorImageWidth();
            layout_.CheckImgHeight = static_cast<int16_t>(RoundHalfEven(d.MaxorImageHeight() / 2.0));
            layout_.CheckImgLeft = static_cast<int16_t>(RoundHalfEven((d.Width() - d.MinorImageWidth()) / 2.0));
            layout_.CheckImgTop = static_cast<int16_t>(RoundHalfEven((row_height_ - d.MaxorImageHeight() / 2.0) / 2.0));
        }
        col_width_[shown.size()] = d.Width();
        // lefts holds each shown column's left edge and, last, the total width. Widths 50 and 80
        // give {0, 50, 130}, a ColsWidth of 130 and LastShownCol 1.
        lefts.push_back(lefts.back() + d.Width());
        shown.push_back(&d);
    }
    if (shown.empty()) FailSetGrid("it has no column to show");

    layout_.LastShownCol = static_cast<int16_t>(shown.size() - 1);
    layout_.ColsWidth = static_cast<int16_t>(lefts.back());
    col_left_ = std::move(lefts);
    // The headers are copied only after every check has passed, all of them under their keys,
    // hidden ones included.
    headers_.Clear();
    for (size_t i = 0; i < HeaderCollection.Count(); ++i) headers_.Add(HeaderCollection.KeyAt(i), HeaderCollection.At(i));
    shown_ = std::move(shown);
    setup_busy_ = false;
}

void ctrGraphicalGridVer2::Paint(int16_t SortCol, int32_t SortType) {
    // Paint sizes the control to its content: the shown columns plus the scroll bar when it is
    // shown, by ShownRows rows. A size change drops graphic_dc_ so that it is remade at the new
    // size.
    const int width = layout_.ColsWidth + (layout_.ScrollShown ? scroll_width_ : 0);
    const int height = row_height_ * layout_.ShownRows;
    if (Bounds().w != width || Bounds().h != height) {
        MoveWindow(Bounds().x, Bounds().y, width, height);
        graphic_dc_.reset();
    }
    if (!graphic_dc_) graphic_dc_ = std::make_unique<Surface>(Bounds().w, Bounds().h);
    // back_image_ is remade whenever its size differs from the control's, which also covers the
    // first Paint.
    if (!back_image_ || back_image_->Width() != Bounds().w || back_image_->Height() != Bounds().h) {
        back_image_ = std::make_unique<Surface>(Bounds().w, Bounds().h);
    }

    // Sort keys are rebuilt on each Paint. A SortCol outside 0..DataCols, such as the -1 that
    // ReLoad passes, skips sorting.
    sort_keys_.clear();
    last_sort_key_.clear();
    sort_type_ = SortType;
    if (SortCol >= 0 && SortCol <= layout_.DataCols) {
        UpdateSortKeys(SortCol);
        SortRows();
    }
    // A grid without shown columns gets no highlight.
    if (layout_.ColsWidth != 0) BuildHighlight();
    DrawBackground();
    // Every Paint returns the view to the top row.
    pointer_.TopRow = 0;
    DrawRows(0);
}

void ctrGraphicalGridVer2::ReLoad(const Surface* HDCImage) {
    back_hdc_ = HDCImage;
    Paint(-1, 0);
}

// The new place is also where the background lies in the host's picture, but the background layer
// is not rebuilt here. Only a refresh of Disp follows, and only when asked.
void ctrGraphicalGridVer2::SetMove(int32_t pLeft, int32_t pTop, bool blRefresh) {
    MoveWindow(pLeft, pTop, Bounds().w, Bounds().h);
    back_left_ = pLeft;
    back_top_ = pTop;
    if (blRefresh) Disp().Refresh();
}

// The thumb is its own node, so it is hidden and shown here along with the control, but only while
// the grid needs a scroll bar.
void ctrGraphicalGridVer2::HIDE() {
    Control::HIDE();
    if (layout_.ScrollShown) scroll_->Visible(false);
}

void ctrGraphicalGridVer2::SHOW() {
    Control::SHOW();
    if (layout_.ScrollShown) scroll_->Visible(true);
}

// ---- Drawing.

Rect ctrGraphicalGridVer2::CellRect(int k, int line) const {
    const int left = 1 + col_left_[static_cast<size_t>(k)];
    const int right = left + col_width_[static_cast<size_t>(k)] - 1;
    const int top = line * row_height_ + 1;
    const int bottom = (line + 1) * row_height_;
    return {left, top, right - left, bottom - top};
}

void ctrGraphicalGridVer2::DrawBackground() {
    Surface& back = *back_image_;
    if (back_hdc_ != nullptr) BitBlt(back, 0, 0, back.Width(), back.Height(), *back_hdc_, back_left_, back_top_);
    // The host's picture is tinted with the semi-transparent colour at semi_trans_ap_ percent
    // before lines and texts go on, so only the background takes that tint.
    TintDC(back, PaletteColor(semi_trans_color_), semi_trans_ap_);
    DrawGridLines();
    DrawHeader();
    DrawScrollBar();
    // Disp gets the finished background before the bar layer is made; DrawRows draws the cells
    // over it later.
    RestoreDisp();
    // Bars are pieces of this second layer, tinted once here so that scrolling only copies.
    *graphic_dc_ = back;
    TintDC(*graphic_dc_, PaletteColor(graphic_color_), graphical_cell_ap_);
}

void ctrGraphicalGridVer2::DrawGridLines() {
    // A frame width of 0 draws no lines, whatever pens exist.
    if (frame_width_ == 0) return;
    Surface& back = *back_image_;
    const int r = row_height_;
    const int shown = layout_.ShownRows;
    const int cols = layout_.LastShownCol + 1;
    if (frame_pen_) {
        // Horizontal lines lie at each row boundary, from the bottom of the header down to r *
        // ShownRows. Vertical lines at each shown column's left edge run the full height, header
        // included.
        for (int i = layout_.HeaderRows; i <= shown; ++i) {
            PenLine(back, 0, i * r, layout_.ColsWidth, i * r, frame_pen_->rgb, frame_pen_->width);
        }
        for (int k = 0; k < cols; ++k) {
            const int x = col_left_[static_cast<size_t>(k)];
            PenLine(back, x, 0, x, r * shown, frame_pen_->rgb, frame_pen_->width);
        }
    }
    // The back pen draws a second line along each data cell's lower and right inside edges, one
    // pixel in.
    if (frame_back_pen_) {
        for (int n = layout_.HeaderRows; n <= shown; ++n) {
            for (int k = 0; k < cols; ++k) {
                const int x = col_left_[static_cast<size_t>(k)];
                const int w = col_width_[static_cast<size_t>(k)];
                const int bottom = (n + 1) * r - 1;
                PenLine(back, x + 1, bottom, x + w, bottom, frame_back_pen_->rgb, frame_back_pen_->width);
                PenLine(back, x + w - 1, n * r, x + w - 1, bottom, frame_back_pen_->rgb, frame_back_pen_->width);
            }
        }
    }
}

void ctrGraphicalGridVer2::DrawHeader() {
    if (!header_visible_) return;
    Surface& back = *back_image_;
    const int r = row_height_;
    const int cols = layout_.LastShownCol + 1;
    // The header repeats the top line and the column edges with the fore pen, then the back pen's
    // inner bottom and right edges, as for data rows.
    if (frame_width_ != 0 && frame_pen_) {
        PenLine(back, 0, 0, layout_.ColsWidth, 0, frame_pen_->rgb, frame_pen_->width);
        for (int k = 0; k < cols; ++k) {
            const int x = col_left_[static_cast<size_t>(k)];
            PenLine(back, x, 0, x, r, frame_pen_->rgb, frame_pen_->width);
        }
    }
    if (frame_width_ != 0 && frame_back_pen_) {
        for (int k = 0; k < cols; ++k) {
            const int x = col_left_[static_cast<size_t>(k)];
            const int w = col_width_[static_cast<size_t>(k)];
            PenLine(back, x + w - 1, 1, x + w - 1, r - 1, frame_back_pen_->rgb, frame_back_pen_->width);
            PenLine(back, x + 1, r - 1, x + w, r - 1, frame_back_pen_->rgb, frame_back_pen_->width);
        }
    }
    // Header texts are always centred, in the header font and colour. The text area runs from one
    // pixel right of the column's left edge to one pixel left of the next edge.
    for (int k = 0; k < cols; ++k) {
        const int left = 1 + col_left_[static_cast<size_t>(k)];
        const int right = -1 + col_left_[static_cast<size_t>(k) + 1];
        DrawCellText(back, Column(k).Name(), {left, 1, right - left, r - 2}, kCellTextCentre, header_font_,
                     header_font_color_);
    }
}

void ctrGraphicalGridVer2::DrawScrollBar() {
    if (!layout_.ScrollShown) return;
    Surface& back = *back_image_;
    const int h = layout_.HeaderRows;
    const int r = row_height_;
    const int frame = scroll_frame_width_;
    const int cols_width = layout_.ColsWidth;
    const int shown = layout_.ShownRows;
    // The track starts below the header, inside the scroll frame. TrackTop and TrackLength are
    // kept in the layout.
    layout_.TrackTop = static_cast<int16_t>(r * h + frame);
    if (frame != 0 && scroll_frame_pen_) {
        const uint32_t rgb = scroll_frame_pen_->rgb;
        // Four lines frame the scroll column right of the data columns. The top sits at the
        // header's bottom and the left at ColsWidth; the bottom and right lie one pixel inside the
        // grid's edge.
        PenLine(back, cols_width + 1, r * h, cols_width + scroll_width_, r * h, rgb, frame);
        PenLine(back, cols_width, r * h, cols_width, r * shown, rgb, frame);
        PenLine(back, cols_width + 1, r * shown - 1, cols_width + scroll_width_, r * shown - 1, rgb, frame);
        PenLine(back, cols_width + scroll_width_ - 1, r * h, cols_width + scroll_width_ - 1, r * shown, rgb, frame);
    }
    // The track is the data area's height less the frame at both ends: 9 data lines of 20 with a
    // 1-pixel frame give 178.
    layout_.TrackLength = static_cast<int16_t>((shown - h) * r - 2 * frame);

    // The thumb's share of the track is the share of the rows shown, in single precision.
    const int data_rows = layout_.DataRows;
    // Take 9 data lines shown, DataRows 29 (30 rows) and a 178-pixel track. The ratio is 0.3 and
    // the thumb 53 pixels. The step is (178 - 53) / (30 - 9 + 1), about 5.68 pixels per row.
    const float ratio = data_rows + 1 > 0 ? static_cast<float>(shown - h) / static_cast<float>(data_rows + 1) : 1.0f;
    const float exact = static_cast<float>(layout_.TrackLength) * ratio;
    int thumb = static_cast<int>(RoundHalfEven(exact));
    // The divisors can reach 0 or below with very few rows on a short track: never below 1.
    if (thumb < 10) {
        // A thumb under 10 pixels is drawn at 10. With DataRows 999, the exact 1.6 pixels becomes
        // 10 and the step is (178 - 10) / 997.
        thumb = 10;
        layout_.ScrollStep = static_cast<double>(layout_.TrackLength - 10) / std::max(1, data_rows - 2);
    } else {
        layout_.ScrollStep =
            static_cast<double>(layout_.TrackLength - thumb) / std::max(1, data_rows + 1 - (shown - h) + 1);
    }
    // The thumb fills the scroll column between its frame lines, so its width is ScrollWidth less
    // both frames, never below 0.
    scroll_->Move({cols_width + frame, layout_.TrackTop, std::max(0, scroll_width_ - 2 * frame), thumb});

    Surface& thumb_picture = scroll_->Picture();
    if (scroll_image_ != nullptr) {
        // A picture of width 0 is copied rather than stretched.
        if (scroll_stretch_ && scroll_image_->Width() != 0) {
            platform::StretchBlt(thumb_picture, 0, 0, thumb_picture.Width(), thumb_picture.Height(), *scroll_image_, 0, 0,
                                 scroll_image_->Width(), scroll_image_->Height());
        } else {
            BitBlt(thumb_picture, 0, 0, thumb_picture.Width(), thumb_picture.Height(), *scroll_image_, 0, 0);
        }
    }
    // DrawScrollBar shows the thumb each time it draws it.
    scroll_->Refresh();
    scroll_->Visible(true);
}

// Only the top changes; the thumb keeps its column, width and length.
void ctrGraphicalGridVer2::PlaceThumb(int top) {
    Rect bounds = scroll_->Bounds();
    bounds.y = top;
    scroll_->Move(bounds);
}

// The hover frame: an aqua frame two pixels wide, drawn through its mask so the line shows inside.
void ctrGraphicalGridVer2::BuildHighlight() {
    highlight_dc_.reset();
    highlight_mask_dc_.reset();
    // The frame fits inside the grid's frame lines. Columns 130 wide, rows of 20 and a frame of 1
    // give a 128 x 18 picture. No picture is made when either side is 0 or less.
    const int w = layout_.ColsWidth - 2 * frame_width_;
    const int h = row_height_ - 2 * frame_width_;
    if (w <= 0 || h <= 0) return;
    highlight_dc_ = CreateMemoryDC(static_cast<int16_t>(w), static_cast<int16_t>(h));
    DrawFillRect(*highlight_dc_, static_cast<uint32_t>(clsColor().ColorAsLong(palette::kAqua)), 0, 0,
                 static_cast<int16_t>(w), static_cast<int16_t>(h));
    // The interior, 2 pixels in from each edge, is filled with the key colour given to
    // CreateMaskDC, which is what leaves a 2-pixel ring.
    DrawFillRect(*highlight_dc_, kPureRed, 2, 2, static_cast<int16_t>(w - 4), static_cast<int16_t>(h - 4));
    highlight_mask_dc_ = CreateMaskDC(*highlight_dc_, static_cast<int16_t>(w), static_cast<int16_t>(h), kPureRed);
}

void ctrGraphicalGridVer2::DrawRows(int16_t top_row) {
    // Only data lines are drawn; the header lines stay as the background left them. The refresh
    // then shows Disp.
    DrawCells(layout_.HeaderRows, layout_.ShownRows - 1, top_row);
    Disp().Refresh();
}

void ctrGraphicalGridVer2::RedrawRows(int16_t top_row) {
    // Restoring Disp from back_image_ first wipes the previous cells, which DrawRows alone would
    // leave under the new ones.
    RestoreDisp();
    DrawRows(top_row);
}

void ctrGraphicalGridVer2::RestoreDisp() {
    Surface& disp = Disp().Picture();
    // A picture of the same size is copied whole by its pixels; otherwise the background is
    // blitted into Disp's corner.
    if (disp.Width() == back_image_->Width() && disp.Height() == back_image_->Height()) {
        disp.Pixels() = back_image_->Pixels();
    } else {
        BitBlt(disp, 0, 0, back_image_->Width(), back_image_->Height(), *back_image_, 0, 0);
    }
}

void ctrGraphicalGridVer2::DrawStripPicture(const Surface* image, const Surface* mask, int sy, int w, int h, int dx,
                                            int dy) {
    // Without an image or without its mask nothing is drawn. The mask is ANDed first to clear the
    // image's pixels, then the image is ORed in, starting at row sy of the strip.
    if (image == nullptr || mask == nullptr) return;
    Surface& disp = Disp().Picture();
    BitBlt(disp, dx, dy, w, h, *mask, 0, sy, RasterOp::And);
    BitBlt(disp, dx, dy, w, h, *image, 0, sy, RasterOp::Or);
}

void ctrGraphicalGridVer2::DrawCells(int first_line, int last_line, int top_row) {
    Surface& disp = Disp().Picture();
    const int r = row_height_;
    for (int k = 0; k <= layout_.LastShownCol; ++k) {
        const clsGGVer2Header& d = Column(k);
        const int32_t kind = d.TextAlign();
        const auto& texts = cell_text_[static_cast<size_t>(k)];
        for (int j = first_line; j <= last_line; ++j) {
            const int row = top_row + j - layout_.HeaderRows;
            if (row > layout_.DataRows) break;
            if (row < 0) continue;
            const Rect rect = CellRect(k, j);
            if (kind == kCellBar) {
                // The bar's scale is the column's MaxorImageHeight less its MinorImageWidth; a
                // scale of 0 throws GridError while drawing.
                const int scale = d.MaxorImageHeight() - d.MinorImageWidth();
                if (scale == 0) throw GridError("grid \"" + Name() + "\": the bar column \"" + d.Name() + "\" has no scale");
                const int inner = rect.w - frame_width_;
                const double value = cell_graphic_[static_cast<size_t>(k)][static_cast<size_t>(row)];
                // The bar is a piece of the tinted layer, as long as the value's share of the
                // scale, floored and capped at the inner width. A 98-pixel inner width, value 50
                // and scale 100 give 49 pixels. A value at or below 0 draws no bar, and the cell's
                // text is drawn centred over it.
                const int length = std::min(static_cast<int>(std::floor(inner * value / scale)), inner);
                if (length > 0) BitBlt(disp, rect.x, rect.y, length, r - 2 * frame_width_, *graphic_dc_, rect.x, rect.y);
            } else if (kind == kCellCheck) {
                // A check cell picks its strip image by the absolute value, so -1 and 1 show the
                // same image; nothing else is drawn in the cell.
                const int n = std::abs(CellWhole(k, row));
                DrawStripPicture(d.ImageHDC(), d.ImageMaskHDC(), n * layout_.CheckImgHeight, layout_.CheckImgWidth,
                                 layout_.CheckImgHeight, rect.x + layout_.CheckImgLeft, j * r + layout_.CheckImgTop);
                continue;
            } else if (kind == kCellImage) {
                // Image cells are centred, with offsets never negative. The strip step is the full
                // MaxorImageHeight, not half of it as for check cells.
                const int top_offset = std::max(0, (r - d.MaxorImageHeight()) / 2);
                const int left_offset = std::max(0, (d.Width() - d.MinorImageWidth()) / 2);
                const int n = CellWhole(k, row);
                DrawStripPicture(d.ImageHDC(), d.ImageMaskHDC(), n * d.MaxorImageHeight(), d.MinorImageWidth(),
                                 d.MaxorImageHeight(), rect.x + left_offset, j * r + top_offset);
                continue;
            }
            DrawCellText(disp, texts[static_cast<size_t>(row)], rect, kind, grid_font_, grid_font_color_);
        }
    }
}

// Texts are single lines centred vertically; left-aligned ones start 2 pixels in, right-aligned
// ones end 2 pixels in; bar texts are centred over their bar.
void ctrGraphicalGridVer2::DrawCellText(Surface& dc, const std::string& text, Rect rect, int32_t kind,
                                        const GridFontChoice& font, int32_t color) {
    int32_t format = kFormatSingleLine | kFormatVCenter;
    switch (kind) {
        case kCellTextLeft:
            rect.x += 2;
            rect.w -= 2;
            break;
        case kCellTextCentre:
        case kCellBar:
            format |= kFormatCenter;
            break;
        case kCellTextRight:
            rect.w -= 2;
            format |= kFormatRight;
            break;
        // Any other kind reaching here, such as a check or image column, draws no text.
        default:
            return;
    }
    if (text.empty()) return;
    // A font with no size draws at 9 points. The empty face is replaced, since DrawText puts in
    // the control face.
    const int32_t points = font.points == 0 ? kDefaultFontPoints : font.points;
    DrawText(dc, text, rect, TextStyle{"", points, PaletteColor(color), font.bold, format, true});
}

// ---- Snapshot.

Surface& ctrGraphicalGridVer2::TakeSnapshot() {
    // Disp holds the cells but not the thumb, which is its own node, so the thumb's picture is
    // laid onto the copy at its place. The grid owns the snapshot and replaces it on the next
    // call.
    const Surface& disp = Disp().Picture();
    snapshot_ = std::make_unique<Surface>(disp.Width(), disp.Height());
    BitBlt(*snapshot_, 0, 0, disp.Width(), disp.Height(), disp, 0, 0);
    if (layout_.ScrollShown) {
        const Rect& thumb = scroll_->Bounds();
        BitBlt(*snapshot_, thumb.x, thumb.y, thumb.w, thumb.h, scroll_->Picture(), 0, 0);
    }
    return *snapshot_;
}

}  // namespace ruvo::controls
