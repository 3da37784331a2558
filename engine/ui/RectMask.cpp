/*
 * Finds a mask's rectangle on screen and combines the masks met while walking from an object up
 * through its parents.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiGeometry.h"

namespace Engine {

Rect RectMask::ScreenRect() const {
  const RectTransform* rt = GetRectTransform();
  return rt ? UiGeometry::ScreenRect(*rt) : Rect{};
}

bool RectMask::ClipRectFor(const SceneObject* object, Rect& out) {
  bool any = false;
  for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (RectMask* m : t->GetSceneObject()->GetComponents<RectMask>()) {
      if (!m->Enabled()) continue;
      const Rect r = m->ScreenRect();
      // The first mask replaces whatever out held; later ones shrink it.
      out = any ? UiGeometry::Intersect(out, r) : r;
      any = true;
    }
  }
  return any;
}

}  // namespace Engine
