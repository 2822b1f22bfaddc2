#pragma once
// Reading and writing the game's save texts. Each manager's section is cut into parts at "/",
// records at ":" and fields at ";"; numbers are plain decimal and Booleans "True"/"False".
//
// Every manager loads its section the same way, in two steps:
//   SaveSection ReadSaveData(text) const   reads and checks the whole text against the tables and
//                                          changes nothing; the first damage throws SaveTextError
//   void ApplySaveData(SaveSection)        puts a read section in place; it cannot fail
// so the game session can read all four sections before it applies any. A loaded game depends on
// the text alone: every record the game writes must be named exactly once with exactly its fields,
// and a record a list rewrites is rewritten whole.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.h"
#include "foundation/split_text.h"  // the readers below take SplitText's pieces

namespace ruvo {

class SaveTextError : public GameError {
public:
    explicit SaveTextError(const std::string& problem) : GameError("damaged save text: " + problem) {}
};

// The records of a part cut at ":", exactly empty records left out ("" holds none).
std::vector<std::string_view> SaveRecords(std::string_view part);

// The writer's Boolean, as the readers below take it back.
inline const char* BooleanText(bool value) { return value ? "True" : "False"; }

// The writer's side of SaveRecords: each record's text (`text_of(record)`) joined by ":".
template <typename Records, typename TextOf>
std::string JoinRecords(const Records& records, TextOf text_of) {
    std::string joined;
    for (const auto& record : records) {
        if (!joined.empty()) joined += ':';
        joined += text_of(record);
    }
    return joined;
}

// The name with every character that separates the save body's parts ("," "/" ":" ";") or lines
// replaced by "・": names are checked when they are chosen, and this keeps a save readable even
// if one slipped through.
std::string SafeSaveName(std::string_view name);

// Strict readers of one piece; `what` names the piece in the error. No spaces, no fraction.
int16_t SaveInt16(std::string_view text, std::string_view what);
int32_t SaveInt32(std::string_view text, std::string_view what);
// A whole number within low..high.
int32_t SaveInt32(std::string_view text, int32_t low, int32_t high, std::string_view what);
// "True" or "False" in any letter case.
bool SaveBoolean(std::string_view text, std::string_view what);

// The IDs a list of a save names, for the lists that hold one record per table record: a record
// the tables know must be named exactly once; one they do not know is passed over.
class SavedIds {
public:
    explicit SavedIds(std::string what) : what_(std::move(what)) {}
    // Whether the record is to be read: false for an ID the tables do not know; throws
    // SaveTextError when a known ID is named a second time.
    bool Take(int64_t id, bool known) { return Take(std::to_string(id), known); }
    bool Take(const std::string& id, bool known);
    // Throws SaveTextError unless all `table_count` records of the tables were named.
    void RequireAll(std::size_t table_count) const;

private:
    std::set<std::string> seen_;
    std::string what_;
};

// A record (or part) cut at one separator, its pieces read by position and named for the error.
class SaveFields {
public:
    // Exactly `count` pieces, or throws SaveTextError naming `what`.
    static SaveFields Exactly(std::string_view text, char separator, std::size_t count, std::string what);

    std::size_t Count() const { return fields_.size(); }
    std::string_view Text(std::size_t index) const { return fields_.at(index); }
    int16_t Int16(std::size_t index) const;
    int32_t Int32(std::size_t index) const;
    int32_t Int32(std::size_t index, int32_t low, int32_t high) const;
    bool Boolean(std::size_t index) const;

private:
    SaveFields(std::string_view text, char separator, std::string what);
    std::string FieldName(std::size_t index) const;

    std::vector<std::string_view> fields_;
    std::string what_;
};

}  // namespace ruvo
