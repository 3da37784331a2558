#pragma once
// ScrollRect (a scroll area): lets the player drag a content rectangle around inside a
// viewport, horizontally and/or vertically. Past the edges the content follows the finger
// less and springs back (elastic), stops (clamped) or goes anywhere (unrestricted); after a
// release it glides on with its velocity, slowing down by the deceleration rate.
//
// The drag and scroll handlers are public so that other components can forward events to a
// scroll area (a list inside a page passing vertical drags to the page).
#include "engine/math/Rect.h"
#include "engine/scene/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  /// Raised with the normalized position whenever the content moved or the bounds changed.
  Event<Vector2> onValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }
  /// The clipping rectangle; this object's own rectangle when none is set.
  RectTransform* Viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
  RectTransform* ViewRect() const;
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  /// Seconds the elastic spring takes to bring the content back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float s) { elasticity_ = s; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  /// Fraction of the velocity left after one second (0.135 by default).
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r < 0 ? 0 : r; }
  /// Canvas units per wheel step.
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
  /// Content velocity in units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  /// 0 = left/bottom edge of the content in view, 1 = right/top edge.
  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  Scrollbar* HorizontalScrollbar() const { return hbar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* VerticalScrollbar() const { return vbar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* bar);

  /// Content and view extents in the view rectangle's space (for tests and list widgets).
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars(Vector2 offset);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> hbar_;
  Ref<Scrollbar> vbar_;
  int hbarListener_ = 0;
  int vbarListener_ = 0;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Rect prevContentBounds_;
  Rect prevViewBounds_;
  bool prevValid_ = false;
};

}  // namespace Engine
