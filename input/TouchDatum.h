#pragma once
// TouchDatum: what the touch engine knows about one finger, from the moment it went down to
// the moment it is released. One record per finger id, made on first use and reused for every
// later touch of that finger, so handlers may keep a record between calls and see it update.
// Gesture records bundle the records of the fingers taking part in a zoom or rotation.
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Inputs {

class Touchable;
class Draggable;

class TouchDatum {
 public:
  static constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr Engine::Vector2 kNegativeInfinity2{kNegativeInfinity, kNegativeInfinity};
  static constexpr Engine::Vector3 kNegativeInfinity3{kNegativeInfinity, kNegativeInfinity, kNegativeInfinity};

  /// A fresh record for fingerId: positions at minus infinity, nothing touched.
  explicit TouchDatum(int fingerId);

  /// Clears the record for a new touch; downWorldPosition keeps its value.
  void Reset();

  /// screenPosition - downPosition (pixels).
  Engine::Vector2 downOffset() const { return screenPosition - downPosition; }
  /// worldPosition - downWorldPosition.
  Engine::Vector3 downWorldOffset() const { return worldPosition - downWorldPosition; }

  int fingerId = 0;
  float downTime = 0;      ///< real seconds since start-up at touch-down
  float downDuration = 0;  ///< seconds since touch-down, refreshed at every move update
  Engine::Vector2 downPosition = kNegativeInfinity2;
  Engine::Vector3 downWorldPosition = kNegativeInfinity3;
  Engine::Vector2 screenPosition = kNegativeInfinity2;
  Engine::Vector3 worldPosition = kNegativeInfinity3;
  Engine::Vector2 screenOffset;  ///< screen movement of the latest update
  Engine::Vector3 worldOffset;   ///< world movement of the latest update
  Engine::Ref<Engine::Transform> touchedTransform;
  Engine::Ref<Touchable> touchedTouchable;
  Engine::Ref<Draggable> touchedDraggable;
  bool dragging = false;
};

using TouchDatumPtr = std::shared_ptr<TouchDatum>;

/// The fingers taking part in a gesture. Made fresh for each report.
class GestureDatum {
 public:
  virtual ~GestureDatum() = default;
  std::vector<TouchDatumPtr> touchData;
};

/// A pinch: point is the centre in world space; value is positive when the fingers close in.
class ZoomDatum : public GestureDatum {
 public:
  Engine::Vector3 point;
  float value = 0;
};

/// A two-finger turn: angle (degrees) of the line between the fingers.
class RotateDatum : public GestureDatum {
 public:
  Engine::Vector3 center;
  float angle = 0;
};

}  // namespace Nimbra::Inputs
