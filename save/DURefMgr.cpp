/*
 * Keeps one process-wide map of weak entries: a destroyed object's entry reads as empty, and the
 * next registration under that key takes it over.
 */
#include "save/DURefMgr.h"

#include <map>

#include "engine/scene/Ref.h"

namespace {
// Built on first use, so it is ready however early the first caller runs.
std::map<std::string, Engine::Ref<Engine::Transform>, std::less<>>& references() {
  static std::map<std::string, Engine::Ref<Engine::Transform>, std::less<>> map;
  return map;
}
}  // namespace

void DURefMgr::AddReference(std::string_view key, Engine::Transform* transform) {
  if (!transform) return;
  auto it = references().find(key);
  if (it == references().end()) {
    references().emplace(std::string(key), transform);
  } else if (!it->second) {
    it->second = transform;  // the holder was destroyed without unregistering
  }
}

void DURefMgr::RemoveReference(std::string_view key, Engine::Transform* transform) {
  auto it = references().find(key);
  // Without the pointer comparison, a duplicate that never got the key would remove the first
  // holder's entry when it goes away. The unchecked pointer still matches while the object is
  // being destroyed.
  if (it != references().end() && it->second.RawUnchecked() == transform) references().erase(it);
}

Engine::Transform* DURefMgr::GetReference(std::string_view key) {
  auto it = references().find(key);
  return it == references().end() ? nullptr : it->second.Get();
}
