/*
 * Ties a component's life to its object's entry in the scene registry, which is made before
 * OnAwake runs.
 */
#include "core/singletons/SceneSingleton.h"

#include "core/singletons/SingletonManager.h"

namespace Nimbra::Utils {

void SceneSingletonBehaviour::Awake() {
  SingletonManager::AddSceneSingleton(GetSceneObject()->Name(), GetTransform());
  OnAwake();
}

void SceneSingletonBehaviour::OnDestroy() { SingletonManager::RemoveSceneSingleton(GetSceneObject()->Name()); }

}  // namespace Nimbra::Utils
