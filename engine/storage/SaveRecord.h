#pragma once
// A record of the save file: text keys to values, kept in the order the keys were first written
// (writing an existing key again keeps its place). Records are small dictionaries of one saved
// object, or the game's lists of objects, which can grow to a few thousand entries; lookups stay
// cheap for both through an index built once a record grows past a handful of keys.
#include <cstddef>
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
  using const_iterator = std::vector<Entry>::const_iterator;

  SaveRecord() = default;
  SaveRecord(std::initializer_list<Entry> entries);
  SaveRecord(const SaveRecord& other) : entries_(other.entries_) {}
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

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  /// Entries in key order of writing.
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  /// Same keys in the same order with equal values.
  bool operator==(const SaveRecord& other) const { return entries_ == other.entries_; }

 private:
  std::size_t IndexOf(std::string_view key) const;  // Count() when absent
  void Reindex() const;

  std::vector<Entry> entries_;
  // Built lazily for large records; cleared whenever positions shift.
  mutable std::unordered_map<std::string, std::size_t> index_;
  mutable bool indexed_ = false;
};

}  // namespace Engine
