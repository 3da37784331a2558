#pragma once
// DUClickDownPlayParticle: a particle burst wherever the player touches or clicks, just in front
// of the scene (Z -1).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class DUClickDownPlayParticle : public Engine::Behaviour {
 public:
  static constexpr float kBurstZ = -1.0f;

  /// Moves the object to the world point under screen (pixels) and restarts its particles.
  void PlayAt(Engine::Vector2 screen);

 protected:
  void Update() override;
};
