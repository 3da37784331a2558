/*
 * Keeps a process-wide map from template name to builder function and builds scene object trees
 * from it. Instantiate creates the root, plain or rectangle, and lets the builder fill it in.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/app/Debug.h"
#include "engine/scene/SceneModel.h"

namespace Engine {
namespace {

struct TemplateEntry {
  Templates::Builder builder;
  bool rectRoot = false;
};

std::map<std::string, TemplateEntry>& Registry() {
  // Allocated once and not deleted, so the map stays usable while other statics are destroyed at
  // exit.
  static auto* registry = new std::map<std::string, TemplateEntry>();
  return *registry;
}

}  // namespace

void Templates::Register(const std::string& name, Builder builder, bool rectRoot) {
  Registry()[name] = TemplateEntry{std::move(builder), rectRoot};
}

bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

std::vector<std::string> Templates::Names() {
  std::vector<std::string> names;
  for (auto& [n, e] : Registry()) names.push_back(n);
  return names;
}

void Templates::Unregister(const std::string& name) { Registry().erase(name); }

// A name without '/' is kept whole: find_last_of returns npos, and npos + 1 wraps to 0.
SceneObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Debug::LogError("no object template named '" + name + "'");
    return nullptr;
  }
  // The copy of a template called "Managers/Audio" is named "Audio(Clone)".
  const std::string shortName = name.substr(name.find_last_of('/') + 1);
  // Copy the builder: it may register templates itself and invalidate the iterator.
  const TemplateEntry entry = it->second;
  // Opened before the root exists and held until return, so it spans the root's creation and the
  // whole builder call.
  ConstructionScope scope;
  SceneObject* root = entry.rectRoot ? SceneObject::CreateRect(shortName + "(Clone)", parent)
                                     : SceneObject::Create(shortName + "(Clone)", parent);
  root->SetTemplateName(name);
  entry.builder(*root);
  return root;
}

}  // namespace Engine
