/*
 * Reads one game-data table line. The constructor copies each comma-separated field, and each
 * typed reader fetches its field through Text and converts it with the strict parsers. On failure,
 * a reader throws TableError naming the table, the line, the field's name and its index. Fail
 * never returns, which is why the readers end after it without a return.
 */
#include "foundation/table_fields.h"

#include "foundation/errors.h"
#include "foundation/keyed_collection.h"
#include "foundation/numbers.h"
#include "foundation/split_text.h"

namespace ruvo {

TableFields::TableFields(std::string_view line, int table, int line_number)
    : table_(table), line_number_(line_number) {
    // Fields are copied into strings, so the line need not outlive this object; an empty line
    // gives one empty field.
    for (const std::string_view field : SplitText(line, ',')) fields_.emplace_back(field);
}

void TableFields::Fail(std::size_t index, std::string_view name, const std::string& problem) const {
    // The field is named with its index, for example "Cost (field 3)".
    throw TableError(table_, line_number_, std::string(name) + " (field " + std::to_string(index) + ")", problem);
}

const std::string& TableFields::Text(std::size_t index, std::string_view name) const {
    // Reading past the end reports how many fields the line has, for example index 7 of a line of
    // 5 fields.
    if (index >= fields_.size()) {
        Fail(index, name, "missing (the line has " + std::to_string(fields_.size()) + " fields)");
    }
    return fields_[index];
}

int16_t TableFields::Int16(std::size_t index, std::string_view name) const {
    const std::string& text = Text(index, name);
    if (const auto value = ParseInt16(text)) return *value;
    Fail(index, name, "not a 16-bit whole number: \"" + text + "\"");
}

int32_t TableFields::Int32(std::size_t index, std::string_view name) const {
    const std::string& text = Text(index, name);
    if (const auto value = ParseInt32(text)) return *value;
    Fail(index, name, "not a 32-bit whole number: \"" + text + "\"");
}

double TableFields::Double(std::size_t index, std::string_view name) const {
    const std::string& text = Text(index, name);
    if (const auto value = ParseDouble(text)) return *value;
    Fail(index, name, "not a number: \"" + text + "\"");
}

bool TableFields::Boolean(std::size_t index, std::string_view name) const {
    const std::string& text = Text(index, name);
    // Words are checked before numbers: "TRUE" reads as true, "0" as false and "2.5" as true.
    if (FoldKeyCase(text) == "true") return true;
    if (FoldKeyCase(text) == "false") return false;
    if (const auto value = ParseDouble(text)) return *value != 0.0;
    Fail(index, name, "not True, False or a number: \"" + text + "\"");
}

}  // namespace ruvo
