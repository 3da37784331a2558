#pragma once
// The drag every placed object shares, framed or plain: the object follows the finger with
// smoothing (the point it was grabbed by stays under the finger), the bin lights while the
// finger is over it, and letting go over the bin removes the object, anywhere else it stays in
// front. The caller moves the object its own way and keeps the offset; what else a drag does
// (undo records, layers, the catalogue panel) is the caller's.
#include <functional>

#include "engine/math/Vector3.h"
#include "input/TouchDatum.h"

namespace FingerDrag {

/// Smoothing: fraction of the way per second of frame time.
inline constexpr float kFollowRate = 15.0f;

/// The drag's start: shows the bin and returns the object's offset from the finger (zero for a
/// finger that is not a number).
Engine::Vector3 Begin(Engine::Vector3 objectPosition, const Nimbra::Inputs::TouchDatum& touchDatum);
/// One move: moveTo gets where the object goes this frame, towards the finger plus offset at
/// the depth "SortZ" holds; then the bin lights while the finger is over it. A finger that is
/// not a number moves nothing; returns whether the object moved.
bool Follow(Engine::Vector3 objectPosition, Engine::Vector3 offset, const Nimbra::Inputs::TouchDatum& touchDatum,
            const std::function<void(Engine::Vector3)>& moveTo);
/// The let-go: hides the bin; true when the finger was over it (the caller removes the
/// object); otherwise the object keeps its depth and the next touched one comes in front.
bool Drop(const Nimbra::Inputs::TouchDatum& touchDatum);

}  // namespace FingerDrag
