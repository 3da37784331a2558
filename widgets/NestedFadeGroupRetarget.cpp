/*
 * Forwards each recomputed total into the target's own alpha, skipping itself because refreshing
 * itself would recurse without end.
 */
#include "widgets/NestedFadeGroupRetarget.h"

namespace Nimbra::_2D {

void NestedFadeGroupRetarget::SetTarget(NestedFadeGroupBase* value) {
  target = value;
  RefreshAlpha();
}

void NestedFadeGroupRetarget::OnAlphaChanged(float alphaTotal) {
  NestedFadeGroupBase* t = target.Get();
  if (!t || t == this) return;
  t->alpha = alphaTotal;
  t->RefreshAlpha();
}

}  // namespace Nimbra::_2D
