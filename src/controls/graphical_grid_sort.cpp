// The grid's sorting: a header click sorts by that column with the column clicked before it as
// the second key; Paint sorts by a column the host names.
#include <algorithm>
#include <numeric>

#include "controls/graphical_grid.h"
#include "controls/grid_sort_rules.h"

namespace ruvo::controls {

namespace {

constexpr std::string_view kSortKeyPrefix = "header";

// One cell as the sort compares it, read once before the rows move.
struct SortCell {
    std::optional<int64_t> number;
    const std::string* text;
};

}  // namespace

void ctrGraphicalGridVer2::HeaderClick() {
    if (sort_busy_ || !enable_sort_) return;
    sort_busy_ = true;
    if (!Raise(OnSortStart)) return;
    try {
        UpdateSortKeys(pointer_.MouseCol);
        SortRows();
        // The view keeps its scroll position and shows the sorted rows.
        platform::BitBlt(Disp().Picture(), 0, 0, layout_.ColsWidth, Disp().Bounds().h, *back_image_, 0, 0);
        DrawRows(pointer_.TopRow);
    } catch (...) {
        sort_busy_ = false;
        throw;
    }
    if (effect_ && !Raise(OnSound, ControlSoundKind::Sort)) return;
    if (layout_.HasCheckCol && !multi_select_ && checked_row_ != -1 && RowChecked(checked_row_)) {
        // The checked row's new index, also when it did not move.
        if (!Raise(OnCheckRowChange, checked_row_)) return;
    }
    sort_busy_ = false;
    (void)Raise(OnSortEnd);
}

// A new column becomes the primary key and the old primary the secondary, the direction kept;
// the primary clicked again reverses the direction; the secondary clicked becomes primary.
void ctrGraphicalGridVer2::UpdateSortKeys(int16_t column) {
    const std::string key = std::string(kSortKeyPrefix) + std::to_string(column);
    for (size_t i = 0; i < sort_keys_.size(); ++i) {
        if (sort_keys_[i] != key) continue;
        if (i == 0) sort_type_ = sort_type_ == 0 ? 1 : 0;
        sort_keys_.erase(sort_keys_.begin() + static_cast<std::ptrdiff_t>(i));
        if (key == last_sort_key_) last_sort_key_ = sort_keys_.empty() ? "" : sort_keys_.front();
        break;
    }
    if (sort_keys_.size() == kSortKeysMax) sort_keys_.erase(sort_keys_.begin() + (kSortKeysMax - 1));
    if (!last_sort_key_.empty()) {
        sort_keys_.insert(std::find(sort_keys_.begin(), sort_keys_.end(), last_sort_key_), key);
    } else {
        sort_keys_.push_back(key);
    }
    last_sort_key_ = key;
}

// A bubble sort over every row: a row moves below its neighbour only when it comes strictly
// after it, so rows equal on every key keep their order. A pair compares by the first key on
// which it differs. The cells are read once, and the rows are moved once at the end, with their
// texts, their bar values and the single check.
void ctrGraphicalGridVer2::SortRows() {
    const int rows = layout_.DataRows + 1;
    if (rows < 2 || sort_keys_.empty()) return;
    // Descending for direction 1; any other direction sorts ascending.
    const int direction = sort_type_ == 1 ? -1 : 1;

    std::vector<std::vector<SortCell>> keys;
    for (const std::string& key : sort_keys_) {
        const auto column = static_cast<size_t>(std::stoi(key.substr(kSortKeyPrefix.size())));
        std::vector<SortCell> cells;
        cells.reserve(static_cast<size_t>(rows));
        for (const std::string& text : cell_text_[column]) cells.push_back({GridSortNumber(text), &text});
        keys.push_back(std::move(cells));
    }
    const auto compare = [&](int a, int b) {
        for (const auto& cells : keys) {
            const SortCell& x = cells[static_cast<size_t>(a)];
            const SortCell& y = cells[static_cast<size_t>(b)];
            int cmp = 0;
            if (x.number && y.number) {
                cmp = *x.number == *y.number ? 0 : (*x.number > *y.number ? 1 : -1);
            } else {
                cmp = CompareGridTexts(*x.text, *y.text);
            }
            if (cmp != 0) return cmp * direction;
        }
        return 0;
    };

    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    bool moved = false;
    for (int pass = 0; pass < rows; ++pass) {
        for (int j = 0; j + 1 < rows - pass; ++j) {
            if (compare(order[static_cast<size_t>(j)], order[static_cast<size_t>(j) + 1]) == 1) {
                std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(j) + 1]);
                moved = true;
            }
        }
    }
    if (!moved) return;

    for (size_t c = 0; c < cell_text_.size(); ++c) {
        std::vector<std::string> texts(static_cast<size_t>(rows));
        std::vector<int16_t> graphics(static_cast<size_t>(rows));
        for (size_t i = 0; i < order.size(); ++i) {
            texts[i] = std::move(cell_text_[c][static_cast<size_t>(order[i])]);
            graphics[i] = cell_graphic_[c][static_cast<size_t>(order[i])];
        }
        cell_text_[c] = std::move(texts);
        cell_graphic_[c] = std::move(graphics);
    }
    if (layout_.HasCheckCol && !multi_select_ && checked_row_ != -1) {
        checked_row_ = static_cast<int16_t>(std::find(order.begin(), order.end(), checked_row_) - order.begin());
    }
}

}  // namespace ruvo::controls
