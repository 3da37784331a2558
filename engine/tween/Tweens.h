#pragma once
// Making tweens: of any value through a getter and setter, and of transform positions, scales
// and rotations. The transform shortcuts target the transform, so destroying it ends them; a
// null transform (or a missing getter or setter) logs an error and gives an inactive tween.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;
class RectTransform;

namespace Tweens {

/// Reserves room for this many live tweens and sequences (more still work; they cost an
/// allocation when they first appear).
void SetCapacity(int tweens, int sequences);

/// Tweens the value that get reads and set writes to end over duration seconds.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

/// Position relative to the parent.
Tween LocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween LocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* t, float end, float duration, bool snapping = false);
/// World position.
Tween Move(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween MoveX(Transform* t, float end, float duration, bool snapping = false);
Tween MoveY(Transform* t, float end, float duration, bool snapping = false);
Tween MoveZ(Transform* t, float end, float duration, bool snapping = false);
/// Anchored position of a rectangle transform.
Tween AnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform* t, float end, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform* t, float end, float duration, bool snapping = false);
/// Local scale, and local rotation as Euler angles in degrees.
Tween Scale(Transform* t, Vector3 end, float duration);
Tween Scale(Transform* t, float end, float duration);
Tween LocalRotate(Transform* t, Vector3 endEulerDegrees, float duration);

/// An empty sequence to fill with Append, Join and Insert.
Sequence NewSequence();

/// Ends every tween and sequence whose target is target; returns how many.
int Kill(const Object* target, bool complete = false);
/// True when some live tween or sequence has this target.
bool IsTweening(const Object* target);
void KillAll(bool complete = false);
/// Live tweens and sequences (those inside sequences count too).
int ActiveTweenCount();
int ActiveSequenceCount();
/// Forgets every tween without callbacks (between tests).
void ResetForTests();

}  // namespace Tweens
}  // namespace Engine
