/*
 * Moves the frame size, picture scale and mirror flag between the live objects and the save
 * record. Both directions look up the renderers and the child before using them, so references
 * left unset are found on demand.
 */
#include "composition/draggable/DUDraggableTranform.h"

void DUDraggableTranform::FindParts() {
  if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
  // The child comes before its renderer, which is looked up on it.
  if (!child && GetTransform()->ChildCount() > 0) child = GetTransform()->GetChild(0)->GetSceneObject();
  if (!childSpriteRenderer && child) childSpriteRenderer = child->GetComponent<Engine::SpriteRenderer>();
}

void DUDraggableTranform::Serialize(Engine::SaveRecord& dict) {
  FindParts();
  // A missing part still writes its key: zero size, scale one or no flip.
  dict.Set(kBoxSize, spriteRenderer ? spriteRenderer->Size() : Engine::Vector2{});
  dict.Set(kChildLocalScale, child ? child->GetTransform()->LocalScale() : Engine::Vector3::one());
  dict.Set(kChildFlipx, childSpriteRenderer ? childSpriteRenderer->FlipX() : false);
  DUTransform::Serialize(dict);
}

void DUDraggableTranform::Deserialize(const Engine::SaveRecord& dict) {
  DUTransform::Deserialize(dict);
  FindParts();
  if (auto scale = dict.Get<Engine::Vector3>(kChildLocalScale); scale && child)
    child->GetTransform()->SetLocalScale(*scale);
  if (auto flip = dict.Get<bool>(kChildFlipx); flip && childSpriteRenderer) childSpriteRenderer->SetFlipX(*flip);
  if (auto size = dict.Get<Engine::Vector2>(kBoxSize); size && spriteRenderer) spriteRenderer->SetSize(*size);
}
