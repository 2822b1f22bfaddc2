#pragma once
// Reading the economy's save text: cutting it at its separators and converting fields strictly.
// A field that does not read throws SaveTextError, so the whole text is refused before anything
// of the running game changes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.h"

namespace ruvo {

class SaveTextError : public GameError {
public:
    explicit SaveTextError(const std::string& problem) : GameError("damaged economy save text: " + problem) {}
};

// Every piece between separators, empty pieces included ("" gives one empty piece).
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// One record's fields, read by position and named for the error.
class SaveFields {
public:
    // Cuts `record` at ";" and requires at least `needed` fields; `what` names the record.
    SaveFields(std::string_view record, std::size_t needed, std::string what);

    int16_t Int16(std::size_t index) const;
    int32_t Int32(std::size_t index) const;
    // "True" or "False" as written by the save; any letter case.
    bool Boolean(std::size_t index) const;
    std::string_view Text(std::size_t index) const { return fields_.at(index); }

private:
    [[noreturn]] void Fail(std::size_t index, const char* expected) const;

    std::vector<std::string_view> fields_;
    std::string what_;
};

inline const char* BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace ruvo
