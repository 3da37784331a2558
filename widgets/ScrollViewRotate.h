#pragma once
// ScrollViewRotate: a scroll view whose first child tilts a little with every drag, up or down
// depending on where the finger moves; it keeps its drags to itself.
#include "widgets/ScrollView.h"

namespace Nimbra::UI {

class ScrollViewRotate : public ScrollView {
 public:
  /// The last remembered y (the object's world y at start, then the pointer's).
  float positionY = 0;
  /// Degrees the first child turned on the last drag.
  float rotate = 0;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;
  void OnScroll(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
};

}  // namespace Nimbra::UI
