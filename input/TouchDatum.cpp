/*
 * Clears a finger's record in place for its next touch; until both screen positions are set again,
 * downOffset() gives NaN (minus infinity less itself).
 */
#include "input/TouchDatum.h"

#include "input/TouchHandlers.h"

namespace Nimbra::Inputs {

TouchDatum::TouchDatum(int id) : fingerId(id) {}

void TouchDatum::Reset() {
  downTime = 0;
  downDuration = 0;
  downPosition = kNegativeInfinity2;
  screenPosition = kNegativeInfinity2;
  worldPosition = kNegativeInfinity3;
  screenOffset = {};
  worldOffset = {};
  touchedTransform.Reset();
  touchedTouchable.Reset();
  touchedDraggable.Reset();
  dragging = false;
}

}  // namespace Nimbra::Inputs
