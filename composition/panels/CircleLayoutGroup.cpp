/*
 * Spreads the active children over an arc, at start and again when the child count differs from
 * the one stored at the last layout.
 */
#include "composition/panels/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/SceneObject.h"

void CircleLayoutGroup::Start() { RefreshLayout(); }

void CircleLayoutGroup::Update() {
  // The count includes inactive children, so activating or hiding a child does not trigger a new
  // layout by itself.
  if (autoRefresh && GetTransform()->ChildCount() != childCount_) RefreshLayout();
}

void CircleLayoutGroup::RefreshLayout() {
  Engine::Transform* self = GetTransform();
  childCount_ = self->ChildCount();
  std::vector<Engine::RectTransform*> children;
  for (Engine::Transform* child : self->Children()) {
    Engine::SceneObject* object = child->GetSceneObject();
    if (object->ActiveSelf() && object->GetRectTransform()) children.push_back(object->GetRectTransform());
  }
  const int n = static_cast<int>(children.size());
  for (int i = 0; i < n; ++i) {
    // For directions 0 and 1 the angles are dealt out in reverse. With direction 0, three children
    // and a step of 30, the children in order get 30, 0 and -30 degrees.
    const int k = startDirection > 1 ? i : n - 1 - i;
    const float degrees = static_cast<float>(startDirection) * 90.0f + angleDelta * static_cast<float>(k) -
                          angleDelta * static_cast<float>(n - 1) * 0.5f;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    Engine::RectTransform* child = children[static_cast<size_t>(i)];
    child->SetAnchoredPosition({radius * std::cos(radians), radius * std::sin(radians)});
    if (controlChildSize) {
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, childSize.x);
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, childSize.y);
    }
  }
}
