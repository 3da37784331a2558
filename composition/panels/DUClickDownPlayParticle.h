#pragma once
// DUClickDownPlayParticle: a particle burst wherever the player touches or clicks, just in front
// of the scene (Z -1). Each burst starts afresh (the last one's particles go) and draws from a
// seed made of the game's seed and the touched pixel, so the same touch looks the same in every
// run of the same seed.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DUClickDownPlayParticle : public Engine::Behaviour {
 public:
  static constexpr float kBurstZ = -1.0f;
  /// The view that turns a touch into a world point (the main camera when not set).
  Engine::Ref<Engine::Camera> camera;

  /// Moves the object to the world point under screen (pixels) and restarts its particles.
  void PlayAt(Engine::Vector2 screen);
  /// The seed of a burst at screen (pixels) under the game's seed.
  static std::uint32_t BurstSeed(Engine::Vector2 screen);

 protected:
  void Update() override;
};
