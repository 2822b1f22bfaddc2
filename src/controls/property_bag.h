#pragma once
// A control's persisted properties, as the host window stores them with its layout and hands them
// back when it creates the control again.
//
// Every control follows the same three paths (Control's virtuals):
// - WriteProperties writes every key it persists, each time and in its own fixed order, also
//   when the value equals its default;
// - ReadProperties reads each key with the default that applies when the stored layout lacks it;
// - InitProperties gives a control placed new (no stored layout) its fixed initial values, which
//   for some keys differ from the defaults of a missing key.
// A host calls exactly one of ReadProperties or InitProperties after making a control.
//
// The bag keeps its keys in the order written. Keys are compared exactly. A value is read back in
// the width it is asked for; a number stored in another width is converted when it fits, and a
// value of another kind (text for a number, a number for a Boolean) is a PropertyError naming
// the key, since a layout holding it is damaged.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ruvo::controls {

class PropertyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PropertyBag {
public:
    using Value = std::variant<int16_t, int32_t, bool, std::string>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    // Writing a key already present replaces its value in its place.
    void WriteProperty(std::string_view key, Value value);

    int16_t ReadInt16(std::string_view key, int16_t default_value) const;
    int32_t ReadInt32(std::string_view key, int32_t default_value) const;
    bool ReadBoolean(std::string_view key, bool default_value) const;
    std::string ReadText(std::string_view key, std::string_view default_value) const;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The keys in the order written.
    std::vector<std::string> Keys() const;

private:
    const Value* Find(std::string_view key) const;
    int64_t ReadNumber(std::string_view key, int64_t default_value, int64_t low, int64_t high) const;

    std::vector<Entry> entries_;
};

}  // namespace ruvo::controls
