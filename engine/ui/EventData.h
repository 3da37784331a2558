#pragma once
// What the event system tells a handler about a pointer: where it is, where it was pressed,
// what it is over and what it is pressing or dragging. One record lives per pointer id for as
// long as that pointer is known; handlers get it for the duration of one call.
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Graphic;

/// The graphic a screen point hit, and where.
struct RaycastResult {
  Ref<SceneObject> sceneObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition;
  int depth = 0;  ///< draw order within its canvas; higher is nearer the viewer
  bool IsValid() const { return static_cast<bool>(sceneObject); }
};

/// Pointer ids: the mouse is kMousePointerId; fingers use their index from 0.
inline constexpr int kMousePointerId = -1;

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = kMousePointerId;
  InputButton button = InputButton::Left;
  /// Screen point in pixels from the display's bottom-left corner.
  Vector2 position;
  /// Movement since the last event of this pointer.
  Vector2 delta;
  Vector2 pressPosition;
  /// Wheel movement of this event (y positive = away from the user).
  Vector2 scrollDelta;
  /// Time (unscaled seconds) of the last click, and how many clicks came in quick succession.
  float clickTime = 0.0f;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  /// Set by a handler that consumed the event.
  bool used = false;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The object the pointer is over (the raycast hit), its pressed handler, its drag handler.
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  Ref<SceneObject> pointerClick;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  void Use() { used = true; }
};

}  // namespace Engine
