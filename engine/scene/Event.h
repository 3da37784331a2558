#pragma once
// Event<Args...>: a list of listeners invoked in the order they were added. Listeners may be
// tied to an owner object; a listener whose owner has been destroyed is skipped and dropped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  /// Adds a listener; the id removes it again.
  Id AddListener(Listener listener) { return Add(std::move(listener), nullptr); }
  /// Adds a listener that lives only as long as owner.
  Id AddListener(const Object* owner, Listener listener) {
    return Add(std::move(listener), owner ? owner->Token() : nullptr);
  }
  void RemoveListener(Id id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
    Compact();
  }
  /// Removes every listener tied to owner.
  void RemoveListeners(const Object* owner) {
    if (!owner) return;
    for (auto& e : entries_)
      if (e.owner == owner->Token()) e.removed = true;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.removed = true;
    Compact();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e.removed && (!e.owned || (e.owner && e.owner->alive))) ++n;
    return n;
  }

  /// Entries held, removed ones included until they are compacted away (bookkeeping checks).
  size_t EntryCount() const { return entries_.size(); }

  /// Calls every listener present when the call starts, unless it was removed meanwhile. A
  /// listener that throws ends the call; the exception reaches the caller and the list stays
  /// usable (removals are compacted as after any call).
  void Invoke(Args... args) {
    ++invoking_;
    struct EndOfCall {
      Event& event;
      ~EndOfCall() {
        --event.invoking_;
        event.Compact();
      }
    } endOfCall{*this};
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      if (entries_[i].owned && !(entries_[i].owner && entries_[i].owner->alive)) {
        entries_[i].removed = true;
        continue;
      }
      Listener call = entries_[i].listener;  // the entry may move if a listener adds more
      call(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Listener listener;
    std::shared_ptr<LifeToken> owner;
    bool owned;
    bool removed = false;
  };

  Id Add(Listener listener, std::shared_ptr<LifeToken> owner) {
    const bool owned = owner != nullptr;
    entries_.push_back(Entry{++nextId_, std::move(listener), std::move(owner), owned});
    return nextId_;
  }
  void Compact() {
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  Id nextId_ = 0;
  int invoking_ = 0;
};

}  // namespace Engine
