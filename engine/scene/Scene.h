#pragma once
// Scene: a named set of top-level objects. One scene is open (active) at a time; a second,
// permanent scene holds the objects that survive scene changes.
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;

class Scene {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }
  /// The top-level objects in order.
  std::vector<SceneObject*> GetRootObjects() const;
  const std::vector<Transform*>& Roots() const { return roots_; }
  /// Finds an object by a '/' path from the top level ("Canvas/Panel/Button").
  SceneObject* Find(const std::string& path) const;

 private:
  friend class SceneModel;
  friend class SceneManager;
  friend class Transform;

  std::string name_;
  int handle_;
  bool loaded_ = true;
  std::vector<Transform*> roots_;
};

}  // namespace Engine
