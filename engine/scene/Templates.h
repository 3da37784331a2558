#pragma once
// Object templates: named factories that build a scene object tree. Instantiating one makes a
// copy named "<template name>(Clone)"; its components wake only after the whole tree is built.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Templates {
 public:
  /// The builder fills in the root object it is given (name it not; the engine does).
  using Builder = std::function<void(SceneObject& root)>;

  /// Registers (or replaces) a template. Names may contain '/' ("Managers/Audio").
  static void Register(const std::string& name, Builder builder, bool rectRoot = false);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  static void Unregister(const std::string& name);

  /// Builds a copy under parent (null = top level of the active scene), keeping the template's
  /// local pose. Null, with an error logged, for an unknown name.
  static SceneObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

}  // namespace Engine
