/*
 * Three free functions without state of their own carry one drag: Begin yields the grab offset,
 * Follow takes it back on each move, and Drop ends it. What they share lies outside: the depth
 * stored in SortZ, which Follow reads and Drop advances, and the delete area, looked up anew in
 * each call and skipped when null.
 */
#include "composition/draggable/FingerDrag.h"

#include "composition/draggable/DUDeleteArea.h"
#include "composition/draggable/MainScreenContext.h"
#include "composition/draggable/SortZ.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

using MainScreenContext::DeleteArea;
using MainScreenContext::Finite;
using Nimbra::Inputs::TouchDatum;

namespace FingerDrag {

Engine::Vector3 Begin(Engine::Vector3 objectPosition, const TouchDatum& touchDatum) {
  Engine::Vector3 offset = objectPosition - touchDatum.worldPosition;
  // Follow checks the finger but not the offset, so a NaN kept here would spoil each later target.
  if (!Finite(offset)) offset = {};
  if (DUDeleteArea* area = DeleteArea()) area->Show();
  return offset;
}

bool Follow(Engine::Vector3 objectPosition, Engine::Vector3 offset, const TouchDatum& touchDatum,
            const std::function<void(Engine::Vector3)>& moveTo) {
  const Engine::Vector3 finger = touchDatum.worldPosition;
  if (!Finite(finger)) return false;
  const Engine::Vector3 target{finger.x + offset.x, finger.y + offset.y, SortZ::Get()};
  // A 0.02 s frame covers 0.3 of the remaining way; from 1/15 s upwards the clamp gives 1, so a
  // slow frame lands on the target instead of overshooting.
  const float t = Engine::Mathf::Clamp(Engine::Time::DeltaTime() * kFollowRate, 0.0f, 1.0f);
  moveTo(Engine::Vector3::Lerp(objectPosition, target, t));
  if (DUDeleteArea* area = DeleteArea()) {
    if (DUDeleteArea::DropHit({finger.x, finger.y}))
      area->SetStaySprite();
    else
      area->SetDefaultSprite();
  }
  return true;
}

bool Drop(const TouchDatum& touchDatum) {
  DUDeleteArea* area = DeleteArea();
  // Hiding comes before the finite check, so a drag that ends with a NaN finger still puts the
  // area away.
  if (area) area->Hide();
  const Engine::Vector3 finger = touchDatum.worldPosition;
  if (Finite(finger) && DUDeleteArea::DropHit({finger.x, finger.y})) {
    if (area) area->SetDefaultSprite();
    return true;
  }
  SortZ::Set(SortZ::Get() - SortZ::kStep);
  return false;
}

}  // namespace FingerDrag
