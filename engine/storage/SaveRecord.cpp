#include "engine/storage/SaveRecord.h"

#include <algorithm>

namespace Engine {
namespace {
// Below this many keys a linear scan beats hashing (and copying a map with every record).
constexpr std::size_t kIndexThreshold = 24;
}  // namespace

SaveRecord::SaveRecord(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

SaveRecord::SaveRecord(const SaveRecord& other) {
  if (other.gaps_ == 0) {
    entries_ = other.entries_;
    return;
  }
  entries_.reserve(other.Count());
  for (const Entry& entry : other) entries_.push_back(entry);
}

SaveRecord& SaveRecord::operator=(const SaveRecord& other) {
  if (this != &other) *this = SaveRecord(other);
  return *this;
}

bool SaveRecord::operator==(const SaveRecord& other) const {
  return Count() == other.Count() && std::equal(begin(), end(), other.begin());
}

void SaveRecord::Reindex() const {
  index_.clear();
  index_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (gaps_ == 0 || !gap_[i]) index_.emplace(entries_[i].first, i);
  indexed_ = true;
}

void SaveRecord::Compact() {
  if (gaps_ == 0) return;
  std::size_t to = 0;
  for (std::size_t from = 0; from < entries_.size(); ++from) {
    if (gap_[from]) continue;
    if (to != from) {
      entries_[to] = std::move(entries_[from]);
      if (indexed_) index_.find(entries_[to].first)->second = to;
    }
    ++to;
  }
  entries_.resize(to);
  gap_.clear();
  gaps_ = 0;
}

std::size_t SaveRecord::IndexOf(std::string_view key) const {
  if (entries_.size() < kIndexThreshold && gaps_ == 0) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return i;
    return entries_.size();
  }
  if (!indexed_) Reindex();
  auto it = index_.find(key);
  return it == index_.end() ? entries_.size() : it->second;
}

void SaveRecord::Set(std::string_view key, SaveValue value) {
  const std::size_t i = IndexOf(key);
  if (i < entries_.size()) {
    entries_[i].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(value));
  if (gaps_ > 0) gap_.push_back(false);
  if (indexed_) index_.emplace(entries_.back().first, entries_.size() - 1);
}

const SaveValue* SaveRecord::Find(std::string_view key) const {
  const std::size_t i = IndexOf(key);
  return i < entries_.size() ? &entries_[i].second : nullptr;
}

bool SaveRecord::Remove(std::string_view key) {
  const std::size_t i = IndexOf(key);
  if (i >= entries_.size()) return false;
  if (!indexed_) {
    // A small record: closing up is as cheap as leaving a gap.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  // A large record: leave a gap, so positions (and the index) stay valid.
  index_.erase(index_.find(key));
  if (gaps_ == 0) gap_.assign(entries_.size(), false);
  gap_[i] = true;
  ++gaps_;
  entries_[i].first.clear();
  entries_[i].first.shrink_to_fit();
  entries_[i].second = SaveValue(false);
  // Many gaps cost memory and slow walks; close them once they outnumber the entries. Each
  // close-up moves at most twice as many entries as removals since the last one.
  if (gaps_ > 64 && gaps_ * 2 > entries_.size()) Compact();
  return true;
}

void SaveRecord::Clear() {
  entries_.clear();
  gap_.clear();
  gaps_ = 0;
  index_.clear();
  indexed_ = false;
}

}  // namespace Engine
