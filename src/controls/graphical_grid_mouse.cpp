// The grid and the mouse: hover and highlight, clicks, the wheel through the subclassing
// service, and the thumb drag.
#include <algorithm>
#include <cmath>

#include "controls/graphical_grid.h"
#include "foundation/numbers.h"

namespace ruvo::controls {

// The pointer counts as inside while it is over the data lines within the columns; the grid
// then holds the mouse capture, so that it also sees the move that leaves, and is hooked for
// the wheel when it scrolls. Every move outside drops the highlight and raises MouseLeave.
void ctrGraphicalGridVer2::DispMouseMove(const platform::MouseEvent& e) {
    if (setup_busy_ || !back_image_ || row_height_ <= 0) return;
    const int x = e.x;
    const int y = e.y;
    const int r = row_height_;
    const int width = Disp().Bounds().w;
    const int height = Disp().Bounds().h;
    const int cols_width = layout_.ColsWidth;

    if (x >= 0 && x < cols_width && y >= layout_.HeaderRows * r && y < height) {
        if (layout_.ScrollShown) StartWheel();
        Disp().SetCapture();
        pointer_.MouseInside = true;
    } else {
        if (layout_.ScrollShown) SubClassEnding();
        Disp().ReleaseCapture();
        Unhighlight(LineOfRow(pointer_.HighlightRow), true);
        pointer_.HoverLine = -1;
        pointer_.HighlightRow = -1;
        pointer_.MouseInside = false;
        if (!Raise(OnMouseLeave)) return;
    }
    if (Disp().Shown()) Disp().SetFocus();

    last_mouse_x_ = static_cast<float>(x);
    for (int k = 0; k <= layout_.LastShownCol && x < cols_width; ++k) {
        if (col_left_[static_cast<size_t>(k) + 1] > x) {
            pointer_.MouseCol = static_cast<int16_t>(k);
            break;
        }
    }
    const int line = y / r;  // whole pixels: the division truncates toward zero
    if (line == 0 && header_visible_) {
        pointer_.HoverLine = 0;
        pointer_.MouseRow = 0;
        return;
    }
    if (x < 0 || x > width || (x > cols_width && y > layout_.TrackTop) || y < 0 || y >= height) {
        pointer_.HoverLine = -1;
        pointer_.MouseRow = -1;
        return;
    }
    if (line == pointer_.HoverLine || x >= cols_width) return;  // one MouseSelect per line
    pointer_.HoverLine = static_cast<int16_t>(line);
    Highlight(line);
    pointer_.MouseRow = static_cast<int16_t>(pointer_.TopRow + line - layout_.HeaderRows);
    if (!Raise(OnMouseSelect, pointer_.MouseRow, pointer_.MouseCol)) return;
    if (effect_) (void)Raise(OnSound, ControlSoundKind::MouseMove);
}

void ctrGraphicalGridVer2::DispClick() {
    if (setup_busy_ || !back_image_) return;
    if (last_mouse_x_ >= layout_.ColsWidth) return;  // the scroll strip
    if (pointer_.HoverLine == 0 && header_visible_) {
        HeaderClick();
    } else {
        RowClick();
    }
}

void ctrGraphicalGridVer2::StartWheel() {
    if (pointer_.Hooked) return;
    pointer_.Hooked = true;
    Services().subclassing.SubClassHook(*this);
}

void ctrGraphicalGridVer2::SubClassEnding() {
    if (!pointer_.Hooked) return;
    pointer_.Hooked = false;
    Services().subclassing.SubClassUnhook(*this);
}

int32_t ctrGraphicalGridVer2::WindowProc(platform::Node& /*hwnd*/, uint32_t uMsg, uint32_t wParam, int32_t /*lParam*/) {
    if (uMsg == platform::kMsgMouseWheel) {
        const int32_t delta = HIWORD(static_cast<int32_t>(wParam));
        if (layout_.ScrollShown) ScrollByWheel(delta);
    }
    return -1;
}

// Towards the user (delta below 0) shows later rows. Each notch moves ScrollChenge rows, or with
// Scrolling on the rows \ ScrollChenge; the ends stop the rows, and a notch at an end does nothing.
void ctrGraphicalGridVer2::ScrollByWheel(int32_t delta) {
    if (setup_busy_ || !pointer_.MouseInside || !back_image_) return;
    const int per_notch = std::max<int>(scroll_chenge_, 1);
    const int step = scrolling_ == 0 ? per_notch : std::max(1, (layout_.DataRows + 1) / per_notch);
    const int header = layout_.HeaderRows;
    const int lines = layout_.ShownRows - header;
    const int last_top = layout_.DataRows + 1 - lines;
    const int thumb_height = ScrollThumb().Bounds().h;
    int top = pointer_.TopRow;
    int thumb_top = 0;
    if (delta < 0) {
        if (top == last_top) return;
        if (top + step + lines < layout_.DataRows + 1) {
            top += step;
            thumb_top = static_cast<int>(std::trunc((header + top) * layout_.ScrollStep)) + layout_.TrackTop;
        } else {
            top = last_top;
            thumb_top = layout_.TrackLength - thumb_height + layout_.TrackTop;
        }
    } else {
        if (top == 0) return;
        if (top - step > 0) {
            top -= step;
            thumb_top = static_cast<int>(std::trunc((header + top) * layout_.ScrollStep)) + layout_.TrackTop;
        } else {
            top = 0;
            thumb_top = layout_.TrackTop;
        }
    }
    pointer_.TopRow = static_cast<int16_t>(top);
    PlaceThumb(thumb_top);
    platform::BitBlt(Disp().Picture(), 0, 0, layout_.ColsWidth, Disp().Bounds().h, *back_image_, 0, 0);
    DrawRows(pointer_.TopRow);

    // The row now under the pointer is highlighted and reported.
    const auto row = static_cast<int16_t>(pointer_.TopRow + pointer_.HoverLine - header);
    if (pointer_.HoverLine >= header) {
        pointer_.HighlightRow = row;
        Highlight(pointer_.HoverLine);
    }
    if (effect_ && !Raise(OnSound, ControlSoundKind::Scroll)) return;
    if (!Raise(OnMouseSelect, row, pointer_.MouseCol)) return;
    pointer_.MouseRow = row;
}

void ctrGraphicalGridVer2::ThumbMouseDown(const platform::MouseEvent& e) {
    pointer_.ThumbDragging = true;
    drag_start_y_ = static_cast<float>(e.y);
    // The wheel may have moved the rows since the last drag.
    prev_top_row_ = pointer_.TopRow;
}

// The thumb follows the pointer within the track, pinned at its ends; the rows follow the thumb.
// Nothing is raised and nothing is highlighted while dragging.
void ctrGraphicalGridVer2::ThumbMouseMove() {
    if (!pointer_.ThumbDragging || Tree() == nullptr || !back_image_) return;
    const platform::Point cursor = Disp().ToClient(Tree()->CursorPosition());
    const int thumb_height = ScrollThumb().Bounds().h;
    const int lowest = Disp().Bounds().h - thumb_height - scroll_frame_width_;
    const int new_top = std::clamp(static_cast<int>(std::lround(cursor.y - drag_start_y_)), static_cast<int>(layout_.TrackTop),
                                   std::max<int>(lowest, layout_.TrackTop));
    PlaceThumb(new_top);
    int top = layout_.ScrollStep > 0 ? static_cast<int>(std::floor((new_top - layout_.TrackTop) / layout_.ScrollStep)) : 0;
    const int lines = header_visible_ ? layout_.ShownRows - 1 : layout_.ShownRows;
    if (layout_.DataRows + 1 < lines + top) top = layout_.DataRows + 1 - lines;
    pointer_.TopRow = static_cast<int16_t>(top);
    if (pointer_.TopRow != prev_top_row_) {
        RedrawRows(pointer_.TopRow);
        prev_top_row_ = pointer_.TopRow;
    }
}

void ctrGraphicalGridVer2::ThumbMouseUp() {
    pointer_.ThumbDragging = false;
    const int last_top = layout_.DataRows + 1 - (layout_.ShownRows - layout_.HeaderRows);
    if (pointer_.TopRow == 0) {
        PlaceThumb(layout_.TrackTop);
    } else if (pointer_.TopRow == last_top) {
        PlaceThumb(layout_.TrackLength - ScrollThumb().Bounds().h + layout_.TrackTop);
    }
}

}  // namespace ruvo::controls
