/*
 * Reads the save text strictly. Records are split on colons, and numbers and booleans are either
 * parsed or refused with a SaveTextError naming the field. SavedIds tracks which known IDs appear,
 * and SafeSaveName keeps a name from breaking the separators.
 */
#include "foundation/save_text.h"

#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"

namespace ruvo {

std::vector<std::string_view> SaveRecords(std::string_view part) {
    std::vector<std::string_view> records;
    // Empty pieces are dropped, so "a::b:" gives two records, "a" and "b".
    for (const std::string_view record : SplitText(part, ':')) {
        if (!record.empty()) records.push_back(record);
    }
    return records;
}

std::string SafeSaveName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    for (const char c : name) {
        // Each separator character becomes "・", a multi-byte character, so the result can grow
        // past the reserved size.
        if (c == ',' || c == '/' || c == ':' || c == ';' || c == '\r' || c == '\n') {
            safe += "・";
        } else {
            safe += c;
        }
    }
    return safe;
}

namespace {

// Marked noreturn so that the Save readers below may end after calling it without a return value.
[[noreturn]] void Refuse(std::string_view what, std::string_view text, std::string_view expected) {
    throw SaveTextError(std::string(what) + " \"" + std::string(text) + "\" is not " + std::string(expected));
}

}  // namespace

int16_t SaveInt16(std::string_view text, std::string_view what) {
    if (const auto value = ParseInt16(text)) return *value;
    Refuse(what, text, "a 16-bit whole number");
}

int32_t SaveInt32(std::string_view text, std::string_view what) {
    if (const auto value = ParseInt32(text)) return *value;
    Refuse(what, text, "a 32-bit whole number");
}

int32_t SaveInt32(std::string_view text, int32_t low, int32_t high, std::string_view what) {
    const auto value = ParseInt32(text);
    if (value && *value >= low && *value <= high) return *value;
    Refuse(what, text, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

bool SaveBoolean(std::string_view text, std::string_view what) {
    // The text is compared after FoldKeyCase with lowercase words; any other text, including the
    // empty one, is refused.
    const std::string folded = FoldKeyCase(text);
    if (folded == "true") return true;
    if (folded == "false") return false;
    Refuse(what, text, "True or False");
}

bool SavedIds::Take(const std::string& id, bool known) {
    // An ID the caller does not know is ignored and not recorded, so it neither throws as a
    // duplicate nor counts for RequireAll.
    if (!known) return false;
    if (!seen_.insert(id).second) throw SaveTextError(what_ + " " + id + " is named twice");
    return true;
}

void SavedIds::RequireAll(std::size_t table_count) const {
    // Because Take records each known ID once, this passes only when every one of the table_count
    // records was named.
    if (seen_.size() != table_count) {
        throw SaveTextError(what_ + ": " + std::to_string(seen_.size()) + " of the " + std::to_string(table_count) +
                            " records are named");
    }
}

SaveFields::SaveFields(std::string_view text, char separator, std::string what)
    : fields_(SplitText(text, separator)), what_(std::move(what)) {}

SaveFields SaveFields::Exactly(std::string_view text, char separator, std::size_t count, std::string what) {
    SaveFields fields(text, separator, std::move(what));
    if (fields.Count() != count) {
        throw SaveTextError(fields.what_ + " \"" + std::string(text) + "\" has " + std::to_string(fields.Count()) +
                            " pieces, not " + std::to_string(count));
    }
    return fields;
}

// For what_ "city" and index 2, this gives "city field 2".
std::string SaveFields::FieldName(std::size_t index) const { return what_ + " field " + std::to_string(index); }

// at() throws std::out_of_range, not SaveTextError, for an index past the pieces; Exactly avoids
// that by fixing the count first.
int16_t SaveFields::Int16(std::size_t index) const { return SaveInt16(fields_.at(index), FieldName(index)); }

int32_t SaveFields::Int32(std::size_t index) const { return SaveInt32(fields_.at(index), FieldName(index)); }

int32_t SaveFields::Int32(std::size_t index, int32_t low, int32_t high) const {
    return SaveInt32(fields_.at(index), low, high, FieldName(index));
}

bool SaveFields::Boolean(std::size_t index) const { return SaveBoolean(fields_.at(index), FieldName(index)); }

}  // namespace ruvo
