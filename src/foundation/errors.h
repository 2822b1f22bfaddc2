#pragma once
// Errors that the game's services raise to their callers. Refusals that the player sees stay
// return values; these are the failures the callers do not expect (a missing key, a malformed
// table line, a damaged archive) and are caught where loading or start-up fails.

#include <stdexcept>
#include <string>

namespace ruvo {

class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A keyed collection was asked for a key it does not hold.
class KeyNotFound : public GameError {
public:
    explicit KeyNotFound(const std::string& key) : GameError("key not found: " + key) {}
};

// A keyed collection was given a key it already holds.
class DuplicateKey : public GameError {
public:
    explicit DuplicateKey(const std::string& key) : GameError("key already present: " + key) {}
};

// A game-data table line that does not read: names the table, the line (from 1) and the field.
class TableError : public GameError {
public:
    TableError(int table, int line, const std::string& field, const std::string& problem)
        : GameError("table " + std::to_string(table) + ", line " + std::to_string(line) + ", field " +
                    field + ": " + problem),
          table_(table), line_(line), field_(field) {}
    int table() const { return table_; }
    int line() const { return line_; }
    const std::string& field() const { return field_; }

private:
    int table_;
    int line_;
    std::string field_;
};

}  // namespace ruvo
