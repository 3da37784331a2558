/*
 * Creates scene objects through SceneModel and owns their components. Activation changes and new
 * components are recorded on the object first, then passed to SceneModel.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneModel.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
  // Free the other components before the transform they may still point at.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  return SceneModel::NewObject(std::move(name), parent, false);
}

SceneObject* SceneObject::CreateRect(std::string name, Transform* parent) {
  return SceneModel::NewObject(std::move(name), parent, true);
}

void SceneObject::SetActive(bool active) {
  // Setting the value it already has stops here, so SceneModel hears of real changes only.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  SceneModel::OnActiveChanged(this);
}

void SceneObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (Transform* child : transform_->Children()) child->GetSceneObject()->SetLayerRecursively(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The raw pointer is taken before the move below, which leaves component null.
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  SceneModel::OnComponentAttached(raw);
}

}  // namespace Engine
