/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, scrollbars and its own
 * glide. Input handlers set the anchored position at once; LateUpdate then applies the spring or
 * glide while no drag is on, samples the speed of a drag, and reports changes to scrollbars and
 * listeners. Edge handling goes through CalculateOffset, which works on bounds measured in the
 * view's own space. Scrollbar moves come back through SetNormalizedPosition, while updates to a
 * bar are silent, so the two don't chase each other.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

namespace {
// A critically damped spring towards target (the classic game-programming smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x), which keeps the motion much the same at different frame lengths. With
  // smoothTime 0.1 and dt 0.02, x is 0.4 and decay about 0.67.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {  // overshoot: stop on the target
    out = target;
    velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
  }
  return out;
}

// How far the content follows a finger that pulls it overStretch past an edge.
float RubberDelta(float overStretch, float viewSize) {
  // The result grows ever more slowly and stays under viewSize. A pull of 100 in a view of 500
  // gives (1 - 1 / 1.11) * 500, about 50.
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}

float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetRectTransform();
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = ViewRect();
  const RectTransform* content = content_.Get();
  if (!view || !content) return {};
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Vector2 lo{Mathf::MaxValue, Mathf::MaxValue}, hi{-Mathf::MaxValue, -Mathf::MaxValue};
  for (const Vector3& c : corners) {
    const Vector3 l = view->InverseTransformPoint(c);
    lo = Vector2::Min(lo, {l.x, l.y});
    hi = Vector2::Max(hi, {l.x, l.y});
  }
  Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
  // Content smaller than the view behaves as if it filled it, placed by its pivot.
  const Rect vb = ViewBounds();
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Get(vb.size(), axis) - Get(size, axis);
    if (excess > 0.0f) {
      // Shifts the centre so the pivot keeps its place while the box grows: with a view 500 high
      // and content of 300 with pivot y 1, the centre moves down 100 and the top edge stays put.
      Put(center, axis, Get(center, axis) - excess * (Get(pivot, axis) - 0.5f));
      Put(size, axis, Get(vb.size(), axis));
    }
  }
  return Rect{center - size * 0.5f, size};
}

// Returns the correction that closes the gap a move by delta would open at an edge, or 0 where
// there is none. With the view from 0 to 500, content from 0 to 800 and delta 30, a gap of 30
// would open on the left, so x is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  const Rect cb = ContentBounds(), vb = ViewBounds();
  if (horizontal_) {
    const float lo = cb.xMin() + delta.x, hi = cb.xMax() + delta.x;
    if (lo > vb.xMin())
      offset.x = vb.xMin() - lo;
    else if (hi < vb.xMax())
      offset.x = vb.xMax() - hi;
  }
  if (vertical_) {
    const float lo = cb.yMin() + delta.y, hi = cb.yMax() + delta.y;
    if (hi < vb.yMax())
      offset.y = vb.yMax() - hi;
    else if (lo > vb.yMin())
      offset.y = vb.yMin() - lo;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 old = content->AnchoredPosition();
  if (!horizontal_) p.x = old.x;
  if (!vertical_) p.y = old.y;
  content->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocity_ = {};  // a finger on the content stops it gliding
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_) return;
  // Measured from where the finger went down, so the content stays under it once the drag
  // threshold has been crossed.
  pointerStartLocal_ = {};
  UiGeometry::ScreenPointToLocalPointInRectangle(*ViewRect(), e.pressPosition, pointerStartLocal_);
  // OnDrag works from this fixed start instead of adding up steps, so edge corrections don't
  // accumulate and the content meets the finger again on the way back.
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!UiGeometry::ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, local)) return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  position = position + offset;
  if (movementType_ == MovementType::Elastic) {
    const Rect vb = ViewBounds();
    // position is already back at the edge and the offset points inwards, so subtracting its
    // rubber value lets the content follow the finger part of the way out.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content_) return;
  Vector2 delta = e.scrollDelta;
  delta.y *= -1.0f;  // wheel away from the user shows what is above
  // A one-axis view takes whichever wheel direction is stronger, so a sideways wheel still scrolls
  // a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
  if (movementType_ == MovementType::Clamped)
    position = position + CalculateOffset(position - content_->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (dt > 0.0f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float v = Get(velocity_, axis);
      // Past an edge the spring takes over from the glide, starting with the glide's speed.
      if (movementType_ == MovementType::Elastic && Get(offset, axis) != 0.0f) {
        const float from = Get(position, axis);
        Put(position, axis, SmoothDamp(from, from + Get(offset, axis), v, elasticity_, dt));
        if (std::fabs(v) < 1.0f) v = 0.0f;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: 0.25
        // halves it in half a second. Below 1 unit per second the glide ends.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        Put(position, axis, Get(position, axis) + v * dt);
      } else {
        v = 0.0f;
      }
      Put(velocity_, axis, v);
    }
    if (!horizontal_) velocity_.x = 0;
    if (!vertical_) velocity_.y = 0;
    if (movementType_ == MovementType::Clamped) {
      offset = CalculateOffset(position - content->AnchoredPosition());
      position = position + offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.0f) {
    // prevPosition_ still holds the last frame's position, so this must stay above the block that
    // updates it. Blending by dt * 10 smooths jitter: at dt 0.02 a fifth of the new speed is mixed
    // in. The result drives the glide after release.
    const Vector2 now = (content->AnchoredPosition() - prevPosition_) * (1.0f / dt);
    velocity_ = Vector2::Lerp(velocity_, now, dt * 10.0f);
  }
  const Rect cb = ContentBounds(), vb = ViewBounds();
  if (!prevValid_ || cb != prevContentBounds_ || vb != prevViewBounds_ ||
      content->AnchoredPosition() != prevPosition_) {
    UpdateScrollbars(offset);
    onValueChanged.Invoke(NormalizedPosition());
    prevContentBounds_ = cb;
    prevViewBounds_ = vb;
    prevPosition_ = content->AnchoredPosition();
    prevValid_ = true;
  }
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const Rect cb = ContentBounds(), vb = ViewBounds();
  // Content that fits leaves no range to divide by, so the answer is one end or the other.
  if (cb.width <= vb.width || Mathf::Approximately(cb.width, vb.width)) return vb.xMin() > cb.xMin() ? 1.0f : 0.0f;
  return (vb.xMin() - cb.xMin()) / (cb.width - vb.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const Rect cb = ContentBounds(), vb = ViewBounds();
  if (cb.height <= vb.height || Mathf::Approximately(cb.height, vb.height)) return vb.yMin() > cb.yMin() ? 1.0f : 0.0f;
  return (vb.yMin() - cb.yMin()) / (cb.height - vb.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Rect cb = ContentBounds(), vb = ViewBounds();
  // Inverse of the getters: 0 shows the left or bottom end, 1 the right or top. With 500 hidden
  // and value 0.5, the content's minimum edge goes 250 before the view's. The position is written
  // directly, so this also moves an axis the user can't drag.
  const float hidden = Get(cb.size(), axis) - Get(vb.size(), axis);
  const float wantMin = Get(vb.min(), axis) - value * hidden;
  const float delta = wantMin - Get(cb.min(), axis);
  if (std::fabs(delta) > 0.01f) {
    Vector2 ap = content->AnchoredPosition();
    Put(ap, axis, Get(ap, axis) + delta);
    content->SetAnchoredPosition(ap);
    Put(velocity_, axis, 0.0f);
  }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  // Without this the old bar would go on scrolling the content.
  if (Scrollbar* old = hbar_.Get()) old->onValueChanged.RemoveListener(hbarListener_);
  hbar_ = Ref<Scrollbar>(bar);
  if (bar) hbarListener_ = bar->onValueChanged.AddListener(this, [this](float v) { SetNormalizedPosition(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  if (Scrollbar* old = vbar_.Get()) old->onValueChanged.RemoveListener(vbarListener_);
  vbar_ = Ref<Scrollbar>(bar);
  if (bar) vbarListener_ = bar->onValueChanged.AddListener(this, [this](float v) { SetNormalizedPosition(v, 1); });
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  const Rect cb = ContentBounds(), vb = ViewBounds();
  if (Scrollbar* h = hbar_.Get()) {
    // Pulling past an edge shrinks the bar's size: view 500, content 1000 and offset 100 give 0.4
    // instead of 0.5.
    h->SetSize(cb.width > 0 ? Mathf::Clamp01((vb.width - std::fabs(offset.x)) / cb.width) : 1.0f);
    h->SetValueWithoutNotify(HorizontalNormalizedPosition());
  }
  if (Scrollbar* v = vbar_.Get()) {
    v->SetSize(cb.height > 0 ? Mathf::Clamp01((vb.height - std::fabs(offset.y)) / cb.height) : 1.0f);
    v->SetValueWithoutNotify(VerticalNormalizedPosition());
  }
}

// Makes the next LateUpdate with content refresh scrollbars and listeners even if nothing has
// moved.
void ScrollRect::OnEnable() { prevValid_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace Engine
