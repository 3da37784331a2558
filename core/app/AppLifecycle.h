#pragma once
// AppLifecycle: the one component that lives for the whole process and receives the
// application's focus, pause and quit notifications. Copies in later scenes remove their own
// object when they are created.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Ostrin::Nimbra::Scripts::Utils {

class AppLifecycle : public Engine::Behaviour {
 public:
  /// The surviving component; empty before the first one is created.
  static inline Engine::Ref<AppLifecycle> instance;

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Ostrin::Nimbra::Scripts::Utils
