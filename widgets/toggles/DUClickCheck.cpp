/*
 * Tells a tap from a drag by how far the object itself travelled between press and release. The
 * pointer's own movement is not looked at.
 */
#include "widgets/toggles/DUClickCheck.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void DUClickCheck::OnPointerDown(Engine::PointerEventData&) {
  pressPosition_ = GetSceneObject()->GetTransform()->Position();
  // Clears the result of the previous press.
  isMove = false;
}

void DUClickCheck::OnPointerUp(Engine::PointerEventData&) {
  isMove = Moved(pressPosition_, GetSceneObject()->GetTransform()->Position());
}

bool DUClickCheck::Moved(const Engine::Vector3& from, const Engine::Vector3& to) {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  const double dz = static_cast<double>(to.z) - from.z;
  // Strictly greater: a shift of (0.2, 0.2, 0) gives about 0.283 and stays a tap, while (0.3, 0.1,
  // 0) gives about 0.316 and counts as a move.
  return std::sqrt(dx * dx + dy * dy + dz * dz) > kMoveThreshold;
}
