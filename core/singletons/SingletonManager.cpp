/*
 * Keeps two separate maps from object name to transform, one per kind of singleton, and runs both
 * through the same Has and Add helpers. Only scene entries can be removed; an application entry
 * stays until a new object takes over its name.
 */
#include "core/singletons/SingletonManager.h"

#include "engine/scene/SceneObject.h"

namespace Nimbra::Utils {
namespace {

bool Has(SingletonManager::Registry& registry, const std::string& name) {
  auto it = registry.find(name);
  return it != registry.end() && it->second;
}

void Add(SingletonManager::Registry& registry, const std::string& name, Engine::Transform* singleton) {
  // The first live holder wins. With A alive under "Menu", adding B changes nothing; once A is
  // destroyed, Has is false and B overwrites the old entry.
  if (!singleton || Has(registry, name)) return;
  registry[name] = singleton;
}

const std::string& NameOf(Engine::Transform* t) {
  // Static because the function returns a reference, which would dangle if it referred to a local.
  static const std::string none;
  return t && t->GetSceneObject() ? t->GetSceneObject()->Name() : none;
}

}  // namespace

SingletonManager::Registry& SingletonManager::appSingletons() {
  static Registry registry;
  return registry;
}
SingletonManager::Registry& SingletonManager::sceneSingletons() {
  static Registry registry;
  return registry;
}

bool SingletonManager::HasAppSingleton(const std::string& name) { return Has(appSingletons(), name); }
void SingletonManager::AddAppSingleton(const std::string& name, Engine::Transform* singleton) {
  Add(appSingletons(), name, singleton);
}
void SingletonManager::AddAppSingleton(Engine::Transform* singleton) { AddAppSingleton(NameOf(singleton), singleton); }

void SingletonManager::AddSceneSingleton(const std::string& name, Engine::Transform* singleton) {
  Add(sceneSingletons(), name, singleton);
}
void SingletonManager::AddSceneSingleton(Engine::Transform* singleton) {
  AddSceneSingleton(NameOf(singleton), singleton);
}
// Erasing a name that is not registered does nothing.
void SingletonManager::RemoveSceneSingleton(const std::string& name) { sceneSingletons().erase(name); }
void SingletonManager::RemoveSceneSingleton(Engine::Transform* singleton) { RemoveSceneSingleton(NameOf(singleton)); }
bool SingletonManager::HasSceneSingleton(const std::string& name) { return Has(sceneSingletons(), name); }

}  // namespace Nimbra::Utils
