#pragma once
// The one keyed collection every manager keeps its records in: insertion-ordered, keys compared
// without regard to ASCII letter case, an error on a missing or repeated key. Values live on the
// heap, so references stay valid while other entries are added or removed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/errors.h"

namespace ruvo {

// "ID" followed by a record number in decimal: the key of every numbered record.
inline std::string IdKey(int64_t number) { return "ID" + std::to_string(number); }

// Lower-cases ASCII letters only; other characters (Japanese names) compare as they are.
inline std::string FoldKeyCase(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

template <typename T>
class KeyedCollection {
    struct Entry {
        std::string key;
        std::unique_ptr<T> value;
    };

public:
    template <typename EntryIterator, typename Value>
    class Iterator {
    public:
        explicit Iterator(EntryIterator it) : it_(it) {}
        Value& operator*() const { return *it_->value; }
        Value* operator->() const { return it_->value.get(); }
        Iterator& operator++() { ++it_; return *this; }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }
        const std::string& key() const { return it_->key; }

    private:
        EntryIterator it_;
    };
    using iterator = Iterator<typename std::vector<Entry>::iterator, T>;
    using const_iterator = Iterator<typename std::vector<Entry>::const_iterator, const T>;

    T& Add(std::string_view key, T value) {
        if (!index_.try_emplace(FoldKeyCase(key), entries_.size()).second) throw DuplicateKey(std::string(key));
        entries_.push_back(Entry{std::string(key), std::make_unique<T>(std::move(value))});
        return *entries_.back().value;
    }

    bool Contains(std::string_view key) const { return index_.contains(FoldKeyCase(key)); }

    T* Find(std::string_view key) {
        auto it = index_.find(FoldKeyCase(key));
        return it == index_.end() ? nullptr : entries_[it->second].value.get();
    }
    const T* Find(std::string_view key) const {
        auto it = index_.find(FoldKeyCase(key));
        return it == index_.end() ? nullptr : entries_[it->second].value.get();
    }

    T& Item(std::string_view key) {
        if (T* found = Find(key)) return *found;
        throw KeyNotFound(std::string(key));
    }
    const T& Item(std::string_view key) const {
        if (const T* found = Find(key)) return *found;
        throw KeyNotFound(std::string(key));
    }

    void Remove(std::string_view key) {
        auto it = index_.find(FoldKeyCase(key));
        if (it == index_.end()) throw KeyNotFound(std::string(key));
        const std::size_t removed = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        index_.erase(it);
        for (auto& [folded, position] : index_) {
            if (position > removed) --position;
        }
    }

    // Room for this many entries in all, so that adding them grows nothing again.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Position from 0 in insertion order.
    T& At(std::size_t position) { return *entries_.at(position).value; }
    const T& At(std::size_t position) const { return *entries_.at(position).value; }
    const std::string& KeyAt(std::size_t position) const { return entries_.at(position).key; }

    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace ruvo
