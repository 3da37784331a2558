/*
 * Turns a pointer position along a track into a value from 0 to 1 and shows that value by moving
 * the handle's anchors. The pointer handlers work out a track fraction, take off grabOffset_ and
 * pass the result to Set, which clamps, snaps, redraws and then notifies. OnPointerDown has to
 * come before OnDrag, because it stores the grab offset that dragging relies on.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

int Scrollbar::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}
bool Scrollbar::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Scrollbar::SetSize(float s) {
  s = Mathf::Clamp01(s);
  if (s == size_) return;
  size_ = s;
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Step counts of 0 and 1 skip this, which also
  // avoids dividing by zero.
  if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
  if (v == value_) return;
  // Stored before the listeners run, so one that writes the same value back ends at the check
  // above.
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handle_.Get();
  if (!h) return;
  const int axis = Axis();
  // The handle travels only over the part of the track it leaves free: value 0.5 and size 0.2 give
  // anchors 0.4 to 0.6.
  const float start = (Reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
  Vector2 amin{0, 0}, amax{1, 1};
  (axis == 0 ? amin.x : amin.y) = start;
  (axis == 0 ? amax.x : amax.y) = start + size_;
  h->SetAnchors(amin, amax);
}

RectTransform* Scrollbar::Track() const {
  RectTransform* h = handle_.Get();
  if (h && h->Parent() && h->Parent()->IsRectTransform()) return static_cast<RectTransform*>(h->Parent());
  return GetRectTransform();
}

bool Scrollbar::LocalAlongTrack(const PointerEventData& e, float& along) const {
  RectTransform* track = Track();
  Vector2 local;
  if (!track || !UiGeometry::ScreenPointToLocalPointInRectangle(*track, e.position, local)) return false;
  const Rect r = track->GetRect();
  const float len = Axis() == 0 ? r.width : r.height;
  if (len <= 0.0f) return false;
  along = (Axis() == 0 ? local.x - r.xMin() : local.y - r.yMin()) / len;
  return true;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  float along;
  if (!IsInteractable() || !LocalAlongTrack(e, along)) return;
  const float start = (Reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
  if (along >= start && along <= start + size_) {
    grabOffset_ = along - start;  // took the handle: keep that spot under the finger
    return;
  }
  // A press on the track jumps the handle's centre there.
  grabOffset_ = size_ * 0.5f;
  const float free = 1.0f - size_;
  if (free > 0.0f) {
    // A press at 0.7 with size 0.2 gives (0.7 - 0.1) / 0.8 = 0.75, which places the handle from
    // 0.6 to 0.8.
    const float t = Mathf::Clamp01((along - grabOffset_) / free);
    SetValue(Reversed() ? 1.0f - t : t);
  }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }
void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  float along;
  if (!IsInteractable() || !LocalAlongTrack(e, along)) return;
  const float free = 1.0f - size_;
  // A handle that fills the track has nowhere to go, and the division below needs a non-zero
  // divisor.
  if (free <= 0.0f) return;
  const float t = Mathf::Clamp01((along - grabOffset_) / free);
  SetValue(Reversed() ? 1.0f - t : t);
}

}  // namespace Engine
