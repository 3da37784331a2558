#pragma once
// ParticleTrigger: switches on the trigger module of the particle system on its object and, every
// frame, sets each of the four trigger reactions (entering, leaving, inside, outside a trigger
// zone) to a callback when its flag is set and to ignoring the event otherwise.
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ParticleTrigger : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> ps;
  bool enter = false, exit = false, inside = false, outside = false;

  /// Puts collider in trigger slot index; a null collider changes nothing.
  void setCollider(Engine::Collider2D* collider, int index);

 protected:
  void Start() override;
  void Update() override;
};
