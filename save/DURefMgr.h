#pragma once
// DURefMgr: the registry from persistent ID to scene object, so that a loaded object can find
// the parent its record names. An ID maps to at most one object; the first registration wins.
// Entries come and go with the DUReference components. Main thread only.
#include <string>
#include <string_view>

#include "engine/scene/Transform.h"

class DURefMgr {
 public:
  /// Registers key → transform unless key is already held by a live object.
  static void AddReference(std::string_view key, Engine::Transform* transform);
  /// Unregisters key, but only when it is registered to this same transform.
  static void RemoveReference(std::string_view key, Engine::Transform* transform);
  /// The live transform registered under key, or null.
  static Engine::Transform* GetReference(std::string_view key);
};
