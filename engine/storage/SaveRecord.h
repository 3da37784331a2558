#pragma once
// A record of the save file: text keys to values, kept in the order the keys were first written
// (writing an existing key again keeps its place). Records are small dictionaries of one saved
// object, or the game's lists of objects, which can grow to many thousands of entries. Once a
// record grows past a handful of keys it keeps an index from key to position, so a look-up, an
// append and a removal cost the same whatever its size: a removal leaves a gap that the next walk
// over the entries (or enough further removals) closes up, keeping the order of the others.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/SaveValue.h"

namespace Engine {

class SaveRecord {
 public:
  using Entry = std::pair<std::string, SaveValue>;
  /// Walks the entries in order, stepping over the gaps of removed ones.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = const Entry&;

    const_iterator() = default;
    reference operator*() const { return record_->entries_[at_]; }
    pointer operator->() const { return &record_->entries_[at_]; }
    const_iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    friend class SaveRecord;
    const_iterator(const SaveRecord* record, std::size_t at) : record_(record), at_(at) { Skip(); }
    void Skip() {
      if (record_->gaps_ == 0) return;
      while (at_ < record_->entries_.size() && record_->gap_[at_]) ++at_;
    }
    const SaveRecord* record_ = nullptr;
    std::size_t at_ = 0;
  };

  SaveRecord() = default;
  SaveRecord(std::initializer_list<Entry> entries);
  SaveRecord(const SaveRecord& other);
  SaveRecord(SaveRecord&& other) noexcept = default;
  SaveRecord& operator=(const SaveRecord& other);
  SaveRecord& operator=(SaveRecord&& other) noexcept = default;

  /// Sets key to value; a new key goes last, an existing one keeps its place.
  void Set(std::string_view key, SaveValue value);
  /// The value under key, or nullptr. Valid until the record changes.
  const SaveValue* Find(std::string_view key) const;
  /// The value under key as T; nothing when the key is absent or holds another kind.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const SaveValue* v = Find(key);
    if (!v) return std::nullopt;
    const T* t = v->TryGet<T>();
    return t ? std::optional<T>(*t) : std::nullopt;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Removes key; the others keep their order. Returns false when it was absent.
  bool Remove(std::string_view key);
  void Clear();

  std::size_t Count() const { return entries_.size() - gaps_; }
  bool Empty() const { return Count() == 0; }
  /// Entries in key order of writing. Valid until the record changes.
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, entries_.size()); }

  /// Same keys in the same order with equal values.
  bool operator==(const SaveRecord& other) const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

  std::size_t IndexOf(std::string_view key) const;  // entries_.size() when absent
  void Reindex() const;
  /// Closes the gaps left by removals (the order of the others is kept).
  void Compact();

  // Removed entries of an indexed record stay in place as gaps (marked in gap_) until Compact.
  std::vector<Entry> entries_;
  std::vector<bool> gap_;  // sized like entries_ while gaps_ > 0
  std::size_t gaps_ = 0;
  // Built lazily for large records and kept up to date by every change.
  mutable Index index_;
  mutable bool indexed_ = false;
};

}  // namespace Engine
