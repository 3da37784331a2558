/*
 * Looks up a scene's top-level objects by listing or by path, returning raw pointers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (Transform* t : roots_) out.push_back(t->GetSceneObject());
  return out;
}

// Root names may repeat: for "A/B", a first A without B is passed over and the next A is tried.
SceneObject* Scene::Find(const std::string& path) const {
  const std::string_view p(path);
  const size_t slash = p.find('/');
  const std::string_view first = p.substr(0, slash);
  for (Transform* t : roots_) {
    if (t->GetSceneObject()->Name() != first) continue;
    if (slash == std::string_view::npos) return t->GetSceneObject();
    if (Transform* found = t->Find(p.substr(slash + 1))) return found->GetSceneObject();
  }
  return nullptr;
}

}  // namespace Engine
