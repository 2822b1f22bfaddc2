#pragma once
// The rows of the log panel's text: every line of the text wrapped into the rows it takes, kept
// as texts rather than as one picture of the whole text, so a report of any length can be held
// and the panel draws only the rows it shows.
//
// A line takes as many rows as its width counts (its single-line width divided by the text
// width, plus one: a line exactly as wide as the text area takes two) or as many as its wrapping
// needs, whichever is more, so no wrapped piece is ever cut off. Rows beyond the wrapped pieces
// stay empty.
//
// The turn report grows line by line; when the text only grew by whole lines after a CR-LF and
// the metrics are those of the last layout, only the new lines are laid out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_library.h"

namespace ruvo::controls {

class LogRows {
public:
    // The widths the rows are laid out for: text_width counts the rows of a line, wrap_width is
    // the width its pieces are wrapped to.
    struct Metrics {
        int line_height = 0;
        int32_t text_width = 0;
        int32_t wrap_width = 0;
        bool operator==(const Metrics&) const = default;
    };

    // The rows of the text (lines separated by CR-LF) in the font. A text width of 0 or less
    // leaves no room for text: no rows.
    void LayOut(platform::TextMetrics& font, std::string_view text, const Metrics& metrics);
    // Forgets every row.
    void Clear();

    int32_t Count() const { return static_cast<int32_t>(rows_.size()); }
    // Row `number` (from 1); the empty text outside 1..Count().
    std::string_view Row(int32_t number) const;

private:
    void AppendLines(platform::TextMetrics& font, std::string_view text);

    std::vector<std::string> rows_;
    Metrics metrics_;
    std::string laid_out_;  // the text the rows are of
};

}  // namespace ruvo::controls
