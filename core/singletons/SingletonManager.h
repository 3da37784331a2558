#pragma once
// SingletonManager: the name registries of the application and scene singletons. Keys are
// scene-object names, not types, so two singleton types on objects of the same name collide.
// An entry whose object has been destroyed counts as absent.
#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Utils {

class SingletonManager {
 public:
  /// True if a live application singleton is registered under name.
  static bool HasAppSingleton(const std::string& name);
  /// Registers singleton under name unless the name is taken.
  static void AddAppSingleton(const std::string& name, Engine::Transform* singleton);
  /// The same, under the object's own name.
  static void AddAppSingleton(Engine::Transform* singleton);
  /// Registers singleton under name unless the name is taken.
  static void AddSceneSingleton(const std::string& name, Engine::Transform* singleton);
  static void AddSceneSingleton(Engine::Transform* singleton);
  /// Removes the entry under name, whichever object it holds.
  static void RemoveSceneSingleton(const std::string& name);
  static void RemoveSceneSingleton(Engine::Transform* singleton);
  /// True if a live scene singleton is registered under name (bookkeeping and tests).
  static bool HasSceneSingleton(const std::string& name);

  using Registry = std::unordered_map<std::string, Engine::Ref<Engine::Transform>>;
  static Registry& appSingletons();
  static Registry& sceneSingletons();
};

}  // namespace Nimbra::Utils
