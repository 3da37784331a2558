/*
 * Computes a world z from the world x and y and writes it back to the transform. This happens
 * after each move through the setters, on each tween step that uses them, or in one update phase
 * when autoUpdate is on.
 */
#include "widgets/ZOrderFixer.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nimbra::_2D {

Engine::Vector3 ZOrderFixer::position() const { return GetTransform()->Position(); }

void ZOrderFixer::SetPosition(Engine::Vector3 value) {
  GetTransform()->SetPosition(value);
  FixZOrder();
}

Engine::Vector3 ZOrderFixer::localPosition() const { return GetTransform()->LocalPosition(); }

// The move is in local space but the depth is still written in world space, so the z passed in
// does not last.
void ZOrderFixer::SetLocalPosition(Engine::Vector3 value) {
  GetTransform()->SetLocalPosition(value);
  FixZOrder();
}

// The incoming z is not read, so repeated fixes do not add up. With the defaults, y = 200 gives
// 0.01 * 200 * 1 = 2; at angle 0, x = 200 gives 0.01 * -(200 * 0.5) = -1.
float ZOrderFixer::CalcZOrder(Engine::Vector3 p) const {
  const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
  const double z = static_cast<double>(zDelta) +
                   static_cast<double>(zScale) * (static_cast<double>(p.y) * weight.y * std::sin(radians) -
                                                  static_cast<double>(p.x) * std::cos(radians) * weight.x);
  return static_cast<float>(z);
}

void ZOrderFixer::FixZOrder() {
  Engine::Transform* t = GetTransform();
  Engine::Vector3 p = t->Position();
  p.z = CalcZOrder(p);
  t->SetPosition(p);
}

Engine::Tween ZOrderFixer::DoMove(Engine::Vector3 endValue, float duration) {
  // Both lambdas hold a Ref and test it, so a tween step that finds it null moves nothing.
  Engine::Ref<ZOrderFixer> self(this);
  return Engine::Tweens::To([self] { return self ? self->position() : Engine::Vector3{}; },
                            [self](Engine::Vector3 v) {
                              if (self) self->SetPosition(v);
                            },
                            endValue, duration)
      .SetTarget(this);
}

Engine::Tween ZOrderFixer::DoLocalMove(Engine::Vector3 endValue, float duration) {
  Engine::Ref<ZOrderFixer> self(this);
  return Engine::Tweens::To([self] { return self ? self->localPosition() : Engine::Vector3{}; },
                            [self](Engine::Vector3 v) {
                              if (self) self->SetLocalPosition(v);
                            },
                            endValue, duration)
      .SetTarget(this);
}

void ZOrderFixer::Update() {
  if (autoUpdate && updateMode == UpdateMode::EveryFrame) FixZOrder();
}

void ZOrderFixer::LateUpdate() {
  if (autoUpdate && updateMode == UpdateMode::LateFrame) FixZOrder();
}

void ZOrderFixer::FixedUpdate() {
  if (autoUpdate && updateMode == UpdateMode::PhysicsStep) FixZOrder();
}

}  // namespace Nimbra::_2D
