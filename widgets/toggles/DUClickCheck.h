#pragma once
// DUClickCheck: the press check under every pressable item of the scrolling lists. A press
// that ends with the view more than 0.3 world units from where it started was a drag of the
// list, not a tap, so the item's click handler should ignore it:
//
//   pointer down   remember the view's world position, isMove = false
//   pointer up     isMove = the view now stands more than kMoveThreshold from there
//   click          (subclasses) do nothing when isMove
//
// The distance is compared as a double. Subclasses that override the two pointer handlers call
// these first.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

class DUClickCheck : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  /// World units the view may move during a press that still counts as a tap.
  static constexpr double kMoveThreshold = 0.3;

  /// The last press moved the view (it dragged a list); read by the click handlers.
  bool isMove = false;

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

  /// Distance test of the pointer up (exposed for the subclasses and tests).
  static bool Moved(const Engine::Vector3& from, const Engine::Vector3& to);

 protected:
  /// World position of the view at the last pointer down.
  Engine::Vector3 pressPosition_{0, 0, 0};
};
