#pragma once
// Reading a game-data table whose records are keyed by their ID, as every manager keeps most of
// its tables.

#include <string>
#include <string_view>
#include <utility>

#include "foundation/errors.h"
#include "foundation/game_data.h"
#include "foundation/keyed_collection.h"

namespace ruvo {

// Every record of a table in a new collection under the key "ID" + PropID(), so that a table
// that fails to load leaves the manager's own collection as it was. Each record is made by
// `make()`, filled by SetData(line, line_number) and handed to `check(record, line_number)`
// (which throws TableError for a record the game cannot use) before it is added; a repeated ID
// throws TableError naming the line and the field "ID".
template <typename Record, typename Make, typename Check>
KeyedCollection<Record> ReadKeyedTable(std::string_view text, int table, Make make, Check check) {
    KeyedCollection<Record> records;
    for (const TableLine& line : TableLines(text)) {
        Record record = make();
        record.SetData(line.text, line.number);
        check(record, line.number);
        const std::string key = IdKey(record.PropID());
        if (records.Contains(key)) {
            throw TableError(table, line.number, "ID", "the ID " + std::to_string(record.PropID()) + " is used twice");
        }
        records.Add(key, std::move(record));
    }
    return records;
}

template <typename Record>
KeyedCollection<Record> ReadKeyedTable(std::string_view text, int table) {
    return ReadKeyedTable<Record>(text, table, [] { return Record(); }, [](const Record&, int) {});
}

}  // namespace ruvo
