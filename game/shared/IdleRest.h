#pragma once
// Decorations that loop forever (the title's bobbing logo, its breathing Play button) come to
// rest after a while without a touch, a key or a pointer move, and carry on from where they
// stopped at the next one: a phone left on the title then draws no new frames and spends no
// battery on them.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tinselle::Extras {

class IdleRest : public Engine::Behaviour {
 public:
  /// Seconds without input before the decorations rest.
  static constexpr float kRestAfterSeconds = 12.0f;

  /// A looping tween to pause while the screen rests.
  void Add(const Engine::TweenHandle& tween) { tweens_.push_back(tween); }
  bool Resting() const { return resting_; }

 protected:
  void Update() override;

 private:
  std::vector<Engine::TweenHandle> tweens_;
  float idleSeconds_ = 0;
  bool resting_ = false;
};

}  // namespace Tinselle::Extras
