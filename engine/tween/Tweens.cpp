/*
 * Builds the nodes behind the public tween functions. Each shortcut checks its transform, then
 * hands a getter, a setter and an end value to one shared template, which stores the node in the
 * player's slot table and returns a handle. Nothing is read or moved here: the player calls the
 * getter once the delay is over and the setter each time it plays the tween. A refused request
 * gives an inactive handle, so chained settings after it do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/app/Debug.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenNode.h"

namespace Engine::Tweens {
namespace {

// The node's start stays at its default until Begin reads it, so a tween with a delay starts from
// where the value is by then, not from where it was when the tween was made.
template <class T>
Tween Of(std::function<T()> get, std::function<void(T)> set, T end, float duration, const Object* target = nullptr,
         bool snapping = false) {
  // Checked now because calling an empty std::function throws, which would otherwise happen later,
  // inside the player.
  if (!get || !set) {
    Debug::LogError("a tween needs a getter and a setter");
    return {};
  }
  auto node = std::make_unique<Detail::ValueTween<T>>();
  node->get = std::move(get);
  node->set = std::move(set);
  node->end = end;
  // A negative duration counts as 0, and Seek then sets the end value straight away.
  node->duration = std::max(0.0f, duration);
  node->snapping = snapping;
  // The slot table owns the node from here on; the handle holds only its slot number and
  // generation.
  Tween handle = Detail::AddTween(std::move(node))->TweenHandleOf();
  if (target) handle.SetTarget(target);
  return handle;
}

/// True (after logging) when a shortcut was given no object to move.
bool Missing(const void* t) {
  if (t) return false;
  Debug::LogError("a tween was asked to move a null transform");
  return true;
}

Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
}  // namespace

// These general forms set no target, so whatever get and set capture must outlive the tween unless
// the caller kills it first or names the owner with SetTarget. Without a target,
// Tweens::Kill(target) does not find them either.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Of<float>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return Of<Vector2>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return Of<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return Of<Color>(std::move(get), std::move(set), end, duration);
}

// The setters capture the transform; the target check stops them once it is destroyed.
Tween LocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, t,
                     snapping);
}
// The setter reads the position again each time and replaces only x, so tweens of x and y can run
// on one transform together, while LocalMove writes all three components. Snapping likewise rounds
// only the moving component.
Tween LocalMoveX(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->LocalPosition().x; },
                   [t](float x) { t->SetLocalPosition(WithX(t->LocalPosition(), x)); }, end, duration, t, snapping);
}
Tween LocalMoveY(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->LocalPosition().y; },
                   [t](float y) { t->SetLocalPosition(WithY(t->LocalPosition(), y)); }, end, duration, t, snapping);
}
Tween LocalMoveZ(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->LocalPosition().z; },
                   [t](float z) { t->SetLocalPosition(WithZ(t->LocalPosition(), z)); }, end, duration, t, snapping);
}
// The start is read and the value written through Position, so end is in that space and not
// relative to the parent as in LocalMove.
Tween Move(Transform* t, Vector3 end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, t, snapping);
}
Tween MoveX(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->Position().x; }, [t](float x) { t->SetPosition(WithX(t->Position(), x)); }, end,
                   duration, t, snapping);
}
Tween MoveY(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->Position().y; }, [t](float y) { t->SetPosition(WithY(t->Position(), y)); }, end,
                   duration, t, snapping);
}
Tween MoveZ(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->Position().z; }, [t](float z) { t->SetPosition(WithZ(t->Position(), z)); }, end,
                   duration, t, snapping);
}
Tween AnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<Vector2>([t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, end,
                     duration, t, snapping);
}
// As with the single-axis moves, the other component is read fresh and kept, so x and y can be
// tweened apart.
Tween AnchorPosX(RectTransform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->AnchoredPosition().x; },
                   [t](float x) {
                     t->SetAnchoredPosition({x, t->AnchoredPosition().y});
                   },
                   end, duration, t, snapping);
}
Tween AnchorPosY(RectTransform* t, float end, float duration, bool snapping) {
  if (Missing(t)) return {};
  return Of<float>([t] { return t->AnchoredPosition().y; },
                   [t](float y) {
                     t->SetAnchoredPosition({t->AnchoredPosition().x, y});
                   },
                   end, duration, t, snapping);
}
Tween Scale(Transform* t, Vector3 end, float duration) {
  if (Missing(t)) return {};
  return Of<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, t);
}
Tween Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }
// The angles are mixed as three plain numbers, with no search for the shortest turn: from 350 to
// 10 degrees the halfway value is 180, not 0. To turn on through 360, pass 370 as the end.
Tween LocalRotate(Transform* t, Vector3 endEulerDegrees, float duration) {
  if (Missing(t)) return {};
  return Of<Vector3>([t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                     endEulerDegrees, duration, t);
}

// A new sequence is live at once, with a duration of 0 and one loop. If it is still empty when the
// player reaches it, it completes there and then and its handle goes stale, so fill it in the same
// go, or pause it until it is ready.
Sequence NewSequence() { return Detail::AddTween(std::make_unique<Detail::SequenceNode>())->SequenceHandleOf(); }

}  // namespace Engine::Tweens
