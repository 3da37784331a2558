#pragma once
// ZOrderFixer: derives an object's world z from its x and y so that, with the defaults,
// objects lower on screen are nearer the camera and drawn in front. Moves through its
// position properties and tweens fix the depth right away.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Nimbra::_2D {

class ZOrderFixer : public Engine::Behaviour {
 public:
  enum class UpdateMode { EveryFrame = 0, LateFrame = 1, PhysicsStep = 2 };

  /// Degrees; 90 makes z depend on y only.
  float angle = 90;
  Engine::Vector2 weight{0.5f, 1};
  float zScale = 0.01f;
  float zDelta = 0;
  /// Fix the depth automatically in the phase chosen by updateMode.
  bool autoUpdate = false;
  UpdateMode updateMode = UpdateMode::EveryFrame;

  /// World position; setting it moves the object, then fixes its depth.
  Engine::Vector3 position() const;
  void SetPosition(Engine::Vector3 value);
  Engine::Vector3 localPosition() const;
  void SetLocalPosition(Engine::Vector3 value);

  /// Writes CalcZOrder of the current world position into the world z.
  void FixZOrder();
  /// The depth for a world position.
  float CalcZOrder(Engine::Vector3 targetPosition) const;
  /// Tweens the world / local position through the properties above (depth fixed each frame).
  Engine::Tween DoMove(Engine::Vector3 endValue, float duration);
  Engine::Tween DoLocalMove(Engine::Vector3 endValue, float duration);

 protected:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
};

}  // namespace Nimbra::_2D
