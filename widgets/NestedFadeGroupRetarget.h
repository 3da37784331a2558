#pragma once
// NestedFadeGroupRetarget: passes the opacity it receives on to another fade component as
// that component's own opacity, to fade something that lives elsewhere in the hierarchy.
#include "widgets/NestedFadeGroupBase.h"

namespace Nimbra::_2D {

class NestedFadeGroupRetarget : public NestedFadeGroupBase {
 public:
  Engine::Ref<NestedFadeGroupBase> target;

  NestedFadeGroupBase* Target() const { return target.Get(); }
  /// Sets the target and refreshes.
  void SetTarget(NestedFadeGroupBase* value);

  void OnAlphaChanged(float alphaTotal) override;
};

}  // namespace Nimbra::_2D
