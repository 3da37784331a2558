/*
 * Lets the first live object of each name persist across scenes: Awake asks the registry, then
 * destroys the newcomer or registers it.
 */
#include "core/singletons/AppSingleton.h"

#include "core/singletons/SingletonManager.h"
#include "engine/scene/SceneModel.h"

namespace Nimbra::Utils {

void AppSingletonBehaviour::Awake() {
  Engine::SceneObject* object = GetSceneObject();
  if (SingletonManager::HasAppSingleton(object->Name())) {
    Engine::Destroy(object);
    return;
  }
  Engine::DontDestroyOnLoad(object);
  SingletonManager::AddAppSingleton(object->Name(), GetTransform());
  OnAwake();
}

}  // namespace Nimbra::Utils
