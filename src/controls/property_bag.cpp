/*
 * Stores properties as an ordered list of key and variant entries with one entry per key. Writing
 * replaces the value of an existing key in place or appends a new entry, so keys stay in the order
 * they were first written. Each read returns its default for a missing key. It throws
 * PropertyError when the stored kind differs from the one asked for, or when a number lies outside
 * the range of the requested type.
 */
#include "controls/property_bag.h"

#include <algorithm>

namespace ruvo::controls {

namespace {

PropertyError WrongKind(std::string_view key, std::string_view wanted) {
    return PropertyError("stored property \"" + std::string(key) + "\" is not " + std::string(wanted));
}

}  // namespace

// Linear search with exact key comparison; a rewrite keeps the entry's original position.
void PropertyBag::WriteProperty(std::string_view key, Value value) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it != entries_.end()) {
        it->value = std::move(value);
    } else {
        entries_.push_back({std::string(key), std::move(value)});
    }
}

const PropertyBag::Value* PropertyBag::Find(std::string_view key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &it->value;
}

// Either stored width is accepted and widened before the range check, so an int32 of 40000 read
// through ReadInt16 throws instead of being truncated.
int64_t PropertyBag::ReadNumber(std::string_view key, int64_t default_value, int64_t low, int64_t high) const {
    const Value* value = Find(key);
    if (value == nullptr) return default_value;
    int64_t number = 0;
    if (const auto* n16 = std::get_if<int16_t>(value)) {
        number = *n16;
    } else if (const auto* n32 = std::get_if<int32_t>(value)) {
        number = *n32;
    } else {
        throw WrongKind(key, "a number");
    }
    if (number < low || number > high) {
        throw PropertyError("stored property \"" + std::string(key) + "\" is out of range: " + std::to_string(number));
    }
    return number;
}

int16_t PropertyBag::ReadInt16(std::string_view key, int16_t default_value) const {
    // The range check has already passed, so this cast keeps the value unchanged.
    return static_cast<int16_t>(ReadNumber(key, default_value, INT16_MIN, INT16_MAX));
}

int32_t PropertyBag::ReadInt32(std::string_view key, int32_t default_value) const {
    return static_cast<int32_t>(ReadNumber(key, default_value, INT32_MIN, INT32_MAX));
}

// Numbers are not converted: a stored 0 or 1 read as a Boolean throws.
bool PropertyBag::ReadBoolean(std::string_view key, bool default_value) const {
    const Value* value = Find(key);
    if (value == nullptr) return default_value;
    const auto* flag = std::get_if<bool>(value);
    if (flag == nullptr) throw WrongKind(key, "a Boolean");
    return *flag;
}

std::string PropertyBag::ReadText(std::string_view key, std::string_view default_value) const {
    const Value* value = Find(key);
    if (value == nullptr) return std::string(default_value);
    const auto* text = std::get_if<std::string>(value);
    if (text == nullptr) throw WrongKind(key, "a text");
    return *text;
}

// Keys come back in first-write order.
std::vector<std::string> PropertyBag::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

}  // namespace ruvo::controls
