#pragma once
// Scene singletons: each screen's controller, found through instance() while its scene is
// loaded. A newer component of the same type replaces the older one as instance; destroying
// any of them clears instance (without checking which one it was) and its name's registry entry.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Nimbra::Utils {

class SceneSingletonBehaviour : public Engine::Behaviour {
 protected:
  /// Runs once, after the object is registered, in place of Awake.
  virtual void OnAwake() {}
  /// Removes the object's name from the scene registry. Overrides call it.
  void OnDestroy() override;
  void Awake() final;
};

template <class T>
class SceneSingleton : public SceneSingletonBehaviour {
 public:
  /// The current component; null when no T lives in the loaded scenes.
  static T* instance() { return _instance.Get(); }

 protected:
  /// Subclasses that override this call it first.
  void OnAwake() override { _instance = static_cast<T*>(this); }
  void OnDestroy() override {
    SceneSingletonBehaviour::OnDestroy();
    _instance.Reset();
  }

 private:
  static inline Engine::Ref<T> _instance;
};

}  // namespace Nimbra::Utils
