#pragma once
// Application singletons: one component that survives every scene change. A later object with
// the same name (the same template in a scene loaded again) destroys itself when created, before
// its OnAwake runs, so the first one keeps receiving every call.
//
//   class InterstitialAdsController : public Nimbra::Utils::AppSingleton<InterstitialAdsController> {
//    protected:
//     void OnAwake() override { AppSingleton::OnAwake(); ... }
//   };
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Nimbra::Utils {

class AppSingletonBehaviour : public Engine::Behaviour {
 protected:
  /// Runs once, for the surviving copy only, in place of Awake.
  virtual void OnAwake() {}
  void Awake() final;
};

template <class T>
class AppSingleton : public AppSingletonBehaviour {
 public:
  /// The surviving component; null until the first T has been created.
  static T* instance() { return _instance.Get(); }

 protected:
  /// Subclasses that override this call it first.
  void OnAwake() override { _instance = static_cast<T*>(this); }

 private:
  static inline Engine::Ref<T> _instance;
};

}  // namespace Nimbra::Utils
