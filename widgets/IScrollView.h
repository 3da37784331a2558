#pragma once
// IScrollView: how a screen puts its data into the recycled item objects of a list. A list
// only knows data indices; whatever sits above it and implements this fills each item.
#include "engine/scene/SceneObject.h"

namespace Nimbra::UI {

class IScrollView {
 public:
  virtual ~IScrollView() = default;
  /// Puts the data of index into the item object target (called on every re-bind).
  virtual void FillItem(Engine::SceneObject* target, int index) = 0;
};

}  // namespace Nimbra::UI
