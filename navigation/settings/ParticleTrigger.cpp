/*
 * Copies four public flags into the particle system's trigger module each frame, so a flag changed
 * at run time takes effect at the next Update.
 */
#include "navigation/settings/ParticleTrigger.h"

namespace {

Engine::ParticleTriggerAction Reaction(bool callback) {
  return callback ? Engine::ParticleTriggerAction::Callback : Engine::ParticleTriggerAction::Ignore;
}

}  // namespace

void ParticleTrigger::Start() {
  ps = GetComponent<Engine::ParticleSystem>();
  if (ps) ps->trigger.enabled = true;
}

void ParticleTrigger::Update() {
  if (!ps) return;
  ps->trigger.enter = Reaction(enter);
  ps->trigger.exit = Reaction(exit);
  ps->trigger.inside = Reaction(inside);
  ps->trigger.outside = Reaction(outside);
}

void ParticleTrigger::setCollider(Engine::Collider2D* collider, int index) {
  // Start fills ps from the object's own components; while ps is null the collider is dropped, not
  // kept for later.
  if (collider && ps) ps->trigger.SetCollider(index, collider);
}
