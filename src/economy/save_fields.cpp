/*
 * Cuts save records at separators and converts their fields by position; a short record or a field
 * that does not parse throws SaveTextError naming the record, the field index and its text.
 */
#include "economy/save_fields.h"

#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"

namespace ruvo {

// Each pass takes the text up to the next separator; npos keeps the rest as the last piece, so
// "a;;b" gives "a", "", "b" and "a;" ends with an empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// Only the count is checked; reading an index at or past the field count still throws
// std::out_of_range from at().
SaveFields::SaveFields(std::string_view record, std::size_t needed, std::string what)
    : fields_(SplitText(record, ';')), what_(std::move(what)) {
    if (fields_.size() < needed) {
        throw SaveTextError(what_ + " \"" + std::string(record) + "\" has " + std::to_string(fields_.size()) +
                            " fields, needs " + std::to_string(needed));
    }
}

void SaveFields::Fail(std::size_t index, const char* expected) const {
    throw SaveTextError(what_ + " field " + std::to_string(index) + " \"" + std::string(fields_[index]) +
                        "\" is not " + expected);
}

int16_t SaveFields::Int16(std::size_t index) const {
    if (const auto value = ParseInt16(fields_.at(index))) return *value;
    // Fail never returns, so no value follows it.
    Fail(index, "a 16-bit whole number");
}

int32_t SaveFields::Int32(std::size_t index) const {
    if (const auto value = ParseInt32(fields_.at(index))) return *value;
    Fail(index, "a 32-bit whole number");
}

bool SaveFields::Boolean(std::size_t index) const {
    // Case is folded, so "TRUE" and "true" read as true.
    const std::string folded = FoldKeyCase(fields_.at(index));
    if (folded == "true") return true;
    if (folded == "false") return false;
    Fail(index, "True or False");
}

}  // namespace ruvo
