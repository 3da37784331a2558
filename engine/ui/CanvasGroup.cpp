/*
 * Answers what the groups at or above an object add up to, by one shared upward walk that
 * multiplies alphas or ands flags. A null object, or one without groups, gives 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

namespace {
// Visits the enabled groups from object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject* object, F&& f) {
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetSceneObject()->GetComponents<CanvasGroup>()) {
      // A disabled group neither contributes nor stops the walk.
      if (!g->Enabled()) continue;
      f(*g);
      // The flag takes effect after this object, so every enabled group beside the ignoring one
      // still counts.
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const SceneObject* object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.Alpha(); });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const SceneObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.Interactable(); });
  return ok;
}

bool CanvasGroup::GroupsAllowRaycast(const SceneObject* object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.BlocksRaycasts(); });
  return ok;
}

}  // namespace Engine
