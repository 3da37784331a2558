/*
 * Makes scene copies of the listed templates; unlike Get, a bad index gives null here, not
 * std::out_of_range.
 */
#include "core/config/ListAssets.h"

namespace Nimbra::Scriptables {

Engine::SceneObject* ObjectTemplates::Instantiate(int index, Engine::Transform* parent, bool worldPositionStays) const {
  if (index < 0 || index >= Count() || !objects[static_cast<size_t>(index)]) return nullptr;
  const auto& source = objects[static_cast<size_t>(index)];
  Engine::SceneObject* copy = source->Instantiate(nullptr);
  if (!copy) return nullptr;
  copy->SetName(source->name);
  // Without a parent the copy stays where Instantiate(nullptr) put it, and worldPositionStays has
  // no effect.
  if (parent) copy->GetTransform()->SetParent(parent, worldPositionStays);
  return copy;
}

}  // namespace Nimbra::Scriptables
