#include "core/app/AppLifecycle.h"

#include "engine/scene/SceneModel.h"

namespace Ostrin::Nimbra::Scripts::Utils {

void AppLifecycle::Awake() {
  if (!instance) {
    instance = this;
    Engine::DontDestroyOnLoad(GetSceneObject());
  } else if (instance.Get() != this) {
    Engine::Destroy(GetSceneObject());
  }
}

// The game has nothing to do on these notifications yet; they are the place for it.
void AppLifecycle::OnApplicationFocus(bool /*focused*/) {}
void AppLifecycle::OnApplicationPause(bool /*paused*/) {}
void AppLifecycle::OnApplicationQuit() {}

}  // namespace Ostrin::Nimbra::Scripts::Utils
