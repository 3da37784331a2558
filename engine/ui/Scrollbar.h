#pragma once
// Scrollbar: a handle that slides in a track; value 0..1 is its position, size 0..1 the
// fraction of the track it covers. Scroll areas drive it and listen to it.
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Engine {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
 public:
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float Size() const { return size_; }
  void SetSize(float s);
  /// 0 = any position; n > 1 = the value snaps to n evenly spaced steps.
  int NumberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n) {
    steps_ = n;
    Set(value_, false);
  }
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
  }
  RectTransform* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r) {
    handle_ = Ref<RectTransform>(r);
    UpdateVisuals();
  }

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  RectTransform* Track() const;
  bool LocalAlongTrack(const PointerEventData& e, float& along) const;  // 0..1 of the track
  int Axis() const;
  bool Reversed() const;

  float value_ = 0.0f, size_ = 0.2f;
  int steps_ = 0;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> handle_;
  float grabOffset_ = 0.0f;  // where on the handle the finger took it, as a track fraction
};

}  // namespace Engine
