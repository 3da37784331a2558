#include "engine/storage/SaveRecord.h"

namespace Engine {
namespace {
// Below this many keys a linear scan beats hashing (and copying a map with every record).
constexpr std::size_t kIndexThreshold = 24;
}  // namespace

SaveRecord::SaveRecord(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

SaveRecord& SaveRecord::operator=(const SaveRecord& other) {
  if (this != &other) {
    entries_ = other.entries_;
    index_.clear();
    indexed_ = false;
  }
  return *this;
}

void SaveRecord::Reindex() const {
  index_.clear();
  index_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  indexed_ = true;
}

std::size_t SaveRecord::IndexOf(std::string_view key) const {
  if (entries_.size() < kIndexThreshold) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return i;
    return entries_.size();
  }
  if (!indexed_) Reindex();
  auto it = index_.find(std::string(key));
  return it == index_.end() ? entries_.size() : it->second;
}

void SaveRecord::Set(std::string_view key, SaveValue value) {
  const std::size_t i = IndexOf(key);
  if (i < entries_.size()) {
    entries_[i].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
  if (indexed_) index_.emplace(entries_.back().first, entries_.size() - 1);
}

const SaveValue* SaveRecord::Find(std::string_view key) const {
  const std::size_t i = IndexOf(key);
  return i < entries_.size() ? &entries_[i].second : nullptr;
}

bool SaveRecord::Remove(std::string_view key) {
  const std::size_t i = IndexOf(key);
  if (i >= entries_.size()) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  index_.clear();
  indexed_ = false;
  return true;
}

void SaveRecord::Clear() {
  entries_.clear();
  index_.clear();
  indexed_ = false;
}

}  // namespace Engine
