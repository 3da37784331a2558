#pragma once
// CanvasGroup (a group fader): sets opacity, interactivity and whether the pointer can hit
// anything for the whole subtree below it. Nested groups multiply their alpha and combine
// their flags, unless a group ignores the groups above it.
#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Behaviour {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  /// Effective alpha of object from every enabled group at or above it (1 without groups).
  static float GroupAlpha(const SceneObject* object);
  /// False when an enabled group at or above object is not interactable.
  static bool GroupsAllowInteraction(const SceneObject* object);
  /// False when an enabled group at or above object does not block raycasts.
  static bool GroupsAllowRaycast(const SceneObject* object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
