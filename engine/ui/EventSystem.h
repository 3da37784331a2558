#pragma once
// EventSystem: turns pointers (mouse and fingers) into events on user-interface objects. Each
// pointer is ray-cast to the top-most graphic that accepts ray casts; that object, or its
// nearest ancestor with a handler, gets down / up / click / enter / exit / begin drag / drag /
// end drag / scroll. It also keeps the one selected object (the one that takes text entry).
//
// What counts as a click:
//   press on A, release on A                          -> down A, up A, click A
//   press on A, release on B                          -> down A, up A (no click)
//   press on A, move past the drag threshold, A or an
//   ancestor handles drags                            -> down A, begin drag, up A, drag..., end
//                                                        drag (no click)
//   press on A, move past the threshold, no drag
//   handler, release on A                             -> down A, up A, click A
//
// Pointers arrive through Inject* (tests, and the feed from the input module that the host
// installs, see UiModule.h); they are queued and handled
// in order in the Update phase, after the components' Update. Screen points are pixels from
// the bottom-left corner of the display.
#include <deque>
#include <map>
#include <vector>

#include "engine/ui/EventData.h"

namespace Engine {

class EventSystem {
 public:
  /// The one event system (created on first use; hooks itself into the frame loop).
  static EventSystem& Current();

  /// A pointer (finger or mouse button) goes down / moves / goes up at a screen point.
  void InjectPointerDown(int pointerId, Vector2 position);
  void InjectPointerMove(int pointerId, Vector2 position);
  void InjectPointerUp(int pointerId, Vector2 position);
  /// Wheel or two-finger scroll at a screen point (y > 0 scrolls content down / shows above).
  void InjectScroll(Vector2 position, Vector2 delta);

  /// Handles every queued pointer event now (the frame loop calls this each frame).
  void Process();

  /// True when the pointer with this id is known and over a graphic that takes ray casts.
  bool IsPointerOverUiElement(int pointerId = kMousePointerId) const;
  /// Every graphic under the screen point, top-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  /// The top-most hit, or an invalid result.
  RaycastResult Raycast(Vector2 screenPoint) const;

  SceneObject* CurrentSelectedObject() const { return selected_.Get(); }
  /// Selects object (null clears): the old one gets OnDeselect, the new one OnSelect.
  void SetSelectedObject(SceneObject* object);

  /// Distance in pixels a pressed pointer must travel before a drag begins.
  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  /// The record of a pointer, or null when it is unknown. Valid until the next Process.
  const PointerEventData* GetPointerData(int pointerId) const;
  /// Forgets every pointer, the queue and the selection (between tests).
  void Reset();

 private:
  EventSystem();
  enum class Kind { Down, Move, Up, Scroll };
  struct Pending {
    Kind kind;
    int id;
    Vector2 position;
    Vector2 delta;
  };
  struct PointerState {
    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;
    bool pressed = false;
  };

  void HandleDown(PointerState& p, Vector2 pos);
  void HandleMove(PointerState& p, Vector2 pos);
  void HandleUp(PointerState& p, Vector2 pos);
  void HandleScroll(Vector2 pos, Vector2 delta);
  void UpdateHover(PointerState& p, SceneObject* over);
  void Cast(PointerState& p, Vector2 pos);

  std::deque<Pending> queue_;
  std::map<int, PointerState> pointers_;
  std::map<int, Vector2> latest_;  // last injected position per known pointer
  Ref<SceneObject> selected_;
  int dragThreshold_ = 10;
  bool processing_ = false;
};

}  // namespace Engine
