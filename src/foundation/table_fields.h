#pragma once
// The field readers every game-data record fills itself through. A table line is cut at "," into
// fields; each read names the field, so that a line that does not read fails with the table, the
// line and the field named. Reading is strict and independent of the locale: no spaces, whole
// numbers without fraction, in range.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

class TableFields {
public:
    // `line_number` counts from 1.
    TableFields(std::string_view line, int table, int line_number);

    std::size_t Count() const { return fields_.size(); }

    // Field `index` (from 0) read as the given type; `name` is the field's name for the error.
    // A missing field or a text that does not convert throws TableError.
    int16_t Int16(std::size_t index, std::string_view name) const;
    int32_t Int32(std::size_t index, std::string_view name) const;
    double Double(std::size_t index, std::string_view name) const;
    // "True" or "False" in any letter case, or a number: 0 is false, any other number true.
    bool Boolean(std::size_t index, std::string_view name) const;
    const std::string& Text(std::size_t index, std::string_view name) const;

private:
    [[noreturn]] void Fail(std::size_t index, std::string_view name, const std::string& problem) const;

    std::vector<std::string> fields_;
    int table_;
    int line_number_;
};

}  // namespace ruvo
