/*
 * Forwards transform lookups to the owning object, giving null without one, and reports changes of
 * the enabled flag to SceneModel.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneModel.h"

namespace Engine {

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }
RectTransform* Component::GetRectTransform() const { return owner_ ? owner_->GetRectTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
  return owner_ && owner_->ActiveInHierarchy() && IsEnabledSelf() && !IsDestroyPending();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the report, so IsActiveAndEnabled already reflects it there.
  enabled_ = enabled;
  SceneModel::OnEnabledChanged(this);
}

}  // namespace Engine
