/*
 * Works out a component's total opacity and keeps it current. Enabling or reparenting finds the
 * nearest enabled group, subscribes to its two events and recomputes. Later alpha events from that
 * group enter at UpdateAlpha, which hands the product to the subclass through OnAlphaChanged.
 * LateUpdate picks up values written straight to the public fields.
 */
#include "widgets/NestedFadeGroupBase.h"

#include "widgets/NestedFadeGroup.h"

namespace Nimbra::_2D {

bool NestedFadeGroupBase::QueuedOnComponentAdded = false;

// A component made while a group adds bridges remembers that itself: a component added to an
// inactive object updates only when that object becomes active, and must not leave the flag
// set for whichever fade component happens to update next.
NestedFadeGroupBase::NestedFadeGroupBase() : addedByGroup_(QueuedOnComponentAdded) {}

NestedFadeGroupBase::~NestedFadeGroupBase() = default;

void NestedFadeGroupBase::SetAlphaSelf(float value) {
  alpha = value;
  RefreshAlpha();
}

void NestedFadeGroupBase::SetExclude(bool value) {
  exclude = value;
  RefreshAlpha();
}

void NestedFadeGroupBase::UpdateAlpha(float parentAlpha) {
  if (IsDestroyPending()) return;
  GetMissingReferences();
  // Needs the drawable found above, and must precede the product so that the adopted opacity
  // counts: a sprite at 0.5 under a group at 0.5 ends at 0.25.
  if (addedByGroup_) {
    addedByGroup_ = false;
    OnComponentAdded();
  }
  alphaTotal_ = (exclude ? alpha : alpha * parentAlpha) * ExtraAlpha();
  OnAlphaChanged(alphaTotal_);
}

void NestedFadeGroupBase::RefreshAlpha() {
  NestedFadeGroup* parent = parentGroup_.Get();
  UpdateAlpha(parent ? parent->AlphaTotal() : 1.0f);
}

NestedFadeGroup* NestedFadeGroupBase::FindParentGroup() const {
  for (Engine::Transform* t = GetTransform(); t; t = t->Parent())
    for (auto* group : t->GetSceneObject()->GetComponents<NestedFadeGroup>())
      if (group != this && group->IsActiveAndEnabled()) return group;
  return nullptr;
}

void NestedFadeGroupBase::UpdateParent() {
  if (!IsActiveAndEnabled()) return;
  SetParent(FindParentGroup());
}

void NestedFadeGroupBase::SetParent(NestedFadeGroup* group) {
  // Must come first: Subscribe overwrites the parent and listener ids needed to leave the old
  // group.
  Unsubscribe();
  if (group && group != this) Subscribe(group);
  RefreshAlpha();
}

void NestedFadeGroupBase::Subscribe(NestedFadeGroup* group) {
  parentGroup_ = group;
  alphaListener_ = group->AlphaChanged.AddListener(this, [this](float a) { UpdateAlpha(a); });
  reparentListener_ = group->Reparent.AddListener(this, [this](NestedFadeGroup* g) { SetParent(g); });
}

void NestedFadeGroupBase::Unsubscribe() {
  if (NestedFadeGroup* parent = parentGroup_.Get()) {
    parent->AlphaChanged.RemoveListener(alphaListener_);
    parent->Reparent.RemoveListener(reparentListener_);
  }
  parentGroup_ = nullptr;
}

void NestedFadeGroupBase::OnEnable() {
  previousAlpha.reset();
  UpdateParent();
}

void NestedFadeGroupBase::OnDisable() { Unsubscribe(); }

void NestedFadeGroupBase::OnTransformParentChanged() { UpdateParent(); }

void NestedFadeGroupBase::LateUpdate() {
  // An empty previous value forces a refresh, so the first LateUpdate after enabling applies alpha
  // even if unchanged.
  if (!previousAlpha || *previousAlpha != alpha) {
    previousAlpha = alpha;
    RefreshAlpha();
  }
  if (!previousExclude || *previousExclude != exclude) {
    previousExclude = exclude;
    RefreshAlpha();
  }
}

}  // namespace Nimbra::_2D
