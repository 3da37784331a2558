/*
 * Keeps a value inside its limits and mirrors it in the anchors of the fill and the handle.
 * Presses and drags go through UpdateDrag, which turns the pointer position into a fraction of the
 * track, and then through SetNormalizedValue to Set, where clamping, redrawing and notifying
 * happen. Setters that alter the range or the layout call UpdateVisuals themselves, because Set
 * does nothing when the value stays the same.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiImage.h"

namespace Engine {

int Slider::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // Sorted, so a minimum above the maximum still gives a usable range; the slider then counts down
  // along its track.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Needed even when the value is unchanged, as its fraction may differ: with a maximum of 10 and
  // value 5, moving the minimum from 0 to 4 takes the fraction from 0.5 to about 0.17.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  fill_ = Ref<RectTransform>(r);
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handle_ = Ref<RectTransform>(r);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range has no meaningful fraction, so it reads as 0.
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

// Goes through SetValue, so whole numbers still round: 0.34 of the range 0 to 10 is 3.4 and is
// stored as 3.
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::Set(float v, bool notify) {
  const float nv = ClampValue(v);
  if (nv == value_) return;
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float t = NormalizedValue();
  if (RectTransform* fill = fill_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    UiImage* img = fill->GetComponent<UiImage>();
    if (img && img->GetType() == UiImage::Type::Filled) {
      img->SetFillAmount(t);  // a filled image shows the value itself; its rectangle stays whole
    } else if (Reversed()) {
      (axis == 0 ? amin.x : amin.y) = 1.0f - t;
    } else {
      (axis == 0 ? amax.x : amax.y) = t;
    }
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    // Both anchors on the sliding axis get the same point. At fraction 0.3 from right to left the
    // handle sits at 0.7, where the plain fill from 0.7 to 1 begins.
    const float at = Reversed() ? 1.0f - t : t;
    (axis == 0 ? amin.x : amin.y) = at;
    (axis == 0 ? amax.x : amax.y) = at;
    handle->SetAnchors(amin, amax);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The track is the parent of the handle (or of the fill): that is where the value maps.
  RectTransform* ref = nullptr;
  if (RectTransform* h = handle_.Get(); h && h->Parent() && h->Parent()->IsRectTransform())
    ref = static_cast<RectTransform*>(h->Parent());
  else if (RectTransform* f = fill_.Get(); f && f->Parent() && f->Parent()->IsRectTransform())
    ref = static_cast<RectTransform*>(f->Parent());
  if (!ref) ref = GetRectTransform();
  Vector2 local;
  if (!ref || !UiGeometry::ScreenPointToLocalPointInRectangle(*ref, e.position, local)) return;
  const Rect r = ref->GetRect();
  const int axis = Axis();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // Measured from the track's low edge: on a track from -100 to 100, a local position of 50 gives
  // 150 / 200 = 0.75, or 0.25 when reversed.
  float t = Mathf::Clamp01(((axis == 0 ? local.x - r.xMin() : local.y - r.yMin())) / size);
  if (Reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

// Set redraws only on a change, so the starting value reaches the rectangles here.
void Slider::OnEnable() { UpdateVisuals(); }

}  // namespace Engine
