#pragma once
// MessagerCenter: the process-wide named-message bus. Components of different screens talk
// through it without holding references to each other: a component registers a handler under
// a name, anyone broadcasts the name, and every live handler under it runs in registration
// order. Each payload shape has its own bus:
//
//   MessagerCenter<>             plain messages, handlers DelegateDef<>
//   MessagerCenter<std::string>  text-payload messages, handlers DelegateDef<std::string>
//
// Delivery walks the live list by index, re-reading its length before every call, so:
//   * a handler registered during a broadcast of its name is called in that same broadcast;
//   * a handler that unregisters itself (or an earlier record) makes the record after it be
//     skipped in this broadcast;
//   * a handler that unregisters a later record prevents that record's call.
// Records whose engine target has been destroyed are pruned at the start of each broadcast
// (and never called, even if the target dies during the broadcast). A handler that throws is
// logged on the engine's exception channel and the others still run.
//
// Register and UnRegister take the table's lock; Broadcast does not. The bus is meant for the
// main thread; the lock only keeps registrations from racing each other.
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/bus/DelegateDef.h"
#include "core/bus/Messages.h"
#include "engine/app/Debug.h"

namespace Nimbra {

/// One registration: the handler's target, captured when registering, and the handler.
template <class... Args>
struct EventHelper {
  DelegateTarget obj;
  DelegateDef<Args...> handler;
};

template <class... Args>
class MessagerCenter {
  static_assert(sizeof...(Args) <= 1, "a bus message carries at most one payload");

 public:
  using Handler = DelegateDef<Args...>;

  /// Appends handler under eventType; duplicates are allowed. A handler without a target is
  /// rejected with a logged error.
  static void Register(std::string_view eventType, const Handler& handler) {
    Instance().DoRegister(eventType, handler);
  }
  /// Removes the most recent registration of this (target, method) under eventType, if any.
  static void UnRegister(std::string_view eventType, const Handler& handler) {
    Instance().DoUnRegister(eventType, handler);
  }
  /// Calls every live handler registered under eventType.
  static void Broadcast(std::string_view eventType, const Args&... payload) {
    Instance().DoBroadcast(eventType, payload...);
  }
  /// Records under eventType, including those of destroyed targets not yet pruned.
  static std::size_t Count(std::string_view eventType) { return Instance().DoCount(eventType); }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
  };
  using List = std::vector<EventHelper<Args...>>;

  MessagerCenter() = default;

  /// The single bus of this shape; created on first use and never freed, so components
  /// unregistering during process exit still find it.
  static MessagerCenter& Instance() {
    static MessagerCenter* _instance = new MessagerCenter();
    return *_instance;
  }

  void DoRegister(std::string_view eventType, const Handler& handler) {
    if (!handler) {
      Engine::Debug::LogError(std::string("MessagerCenter: handler without a target for ") + std::string(eventType));
      return;
    }
    std::lock_guard lock(mutex_);
    auto it = eventTable.find(eventType);
    if (it == eventTable.end()) it = eventTable.emplace(std::string(eventType), List{}).first;
    it->second.push_back(EventHelper<Args...>{handler.Target(), handler});
  }

  void DoUnRegister(std::string_view eventType, const Handler& handler) {
    std::lock_guard lock(mutex_);
    auto it = eventTable.find(eventType);
    if (it == eventTable.end()) return;
    List& list = it->second;
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i].obj == handler.Target() && list[i].handler == handler) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  void DoBroadcast(std::string_view eventType, const Args&... payload) {
    auto it = eventTable.find(eventType);
    if (it == eventTable.end()) return;
    // Node-based map: the list stays where it is even if handlers register new names.
    List& list = it->second;
    std::erase_if(list, [](const EventHelper<Args...>& record) { return record.obj.IsDestroyed(); });
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].obj.IsDestroyed()) continue;  // destroyed by an earlier handler of this broadcast
      // Copied: the list may grow (and move) during the call.
      const typename Handler::Call call = list[i].handler.GetCall();
      try {
        call(payload...);
      } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
      } catch (...) {
        Engine::Debug::LogException(std::string("unknown exception in a handler of ") + std::string(eventType));
      }
    }
  }

  std::size_t DoCount(std::string_view eventType) {
    std::lock_guard lock(mutex_);
    auto it = eventTable.find(eventType);
    return it == eventTable.end() ? 0 : it->second.size();
  }

  std::recursive_mutex mutex_;
  std::unordered_map<std::string, List, NameHash, std::equal_to<>> eventTable;
};

}  // namespace Nimbra
