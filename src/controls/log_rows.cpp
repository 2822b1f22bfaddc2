/*
 * Wraps CR-LF-separated text into rows kept as strings, reusing earlier work where it can. LayOut
 * either does nothing (same metrics, same text), extends the rows (same metrics, the old text
 * followed by CR-LF and more), or clears and lays out the whole text. AppendLines handles one line
 * at a time: its single-line width sets the row count, its wrapped pieces fill rows, and empty
 * rows pad the rest.
 */
#include "controls/log_rows.h"

#include <algorithm>
#include <limits>

#include "platform/encoding.h"
#include "platform/text_layout.h"

namespace ruvo::controls {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

void LogRows::Clear() {
    rows_.clear();
    laid_out_.clear();
}

std::string_view LogRows::Row(int32_t number) const {
    if (number < 1 || number > Count()) return {};
    return rows_[static_cast<size_t>(number - 1)];
}

void LogRows::LayOut(platform::TextMetrics& font, std::string_view text, const Metrics& metrics) {
    // A prior layout is required; an empty or unlaid text leaves laid_out_ empty, so the next call
    // always lays out in full.
    const bool same_metrics = metrics == metrics_ && !laid_out_.empty();
    if (same_metrics && text == laid_out_) return;
    // Example: laid_out_ "a", text "a\r\nb": 4 > 1 + 2, the prefix matches and CR-LF follows it,
    // so only "b" is laid out. A bare trailing CR-LF fails the size test and relays everything.
    const bool grew_by_lines = same_metrics && text.size() > laid_out_.size() + kLineBreak.size() &&
                               text.starts_with(laid_out_) &&
                               text.substr(laid_out_.size(), kLineBreak.size()) == kLineBreak;
    if (grew_by_lines) {
        AppendLines(font, text.substr(laid_out_.size() + kLineBreak.size()));
        laid_out_.append(text.substr(laid_out_.size()));
        return;
    }
    Clear();
    metrics_ = metrics;
    if (metrics.text_width <= 0 || text.empty()) return;
    AppendLines(font, text);
    laid_out_.assign(text);
}

void LogRows::AppendLines(platform::TextMetrics& font, std::string_view text) {
    using namespace platform::text_format;
    // Tall enough for any line: the wrapping, not the rectangle, decides the rows.
    const platform::Rect wrap_area{0, 0, metrics_.wrap_width, std::numeric_limits<int>::max() / 2};
    for (;;) {
        const size_t end = text.find(kLineBreak);
        const std::string_view line = text.substr(0, end);
        const int width = platform::MeasureText(font, line, 0, kSingleLine).width;
        // Width 250 at text width 100 gives 3 rows; width 200 also gives 3; width 0 gives 1.
        const int32_t counted = width / metrics_.text_width + 1;
        const auto pieces = platform::LayoutText(font, line, wrap_area, kWordBreak | kEditControl);
        for (const auto& piece : pieces) rows_.push_back(platform::EncodeUtf8(piece.text));
        // Padding only happens when wrapping yields fewer pieces than counted; extra pieces are
        // all kept.
        const int32_t blank = counted - static_cast<int32_t>(pieces.size());
        if (blank > 0) rows_.insert(rows_.end(), static_cast<size_t>(blank), std::string());
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + kLineBreak.size());
    }
}

}  // namespace ruvo::controls
