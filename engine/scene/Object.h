#pragma once
// Object: anything with a name and an instance id that the engine can destroy. Every object
// carries a life token that weak handles (Ref<T>) watch, so a reference kept across frames
// learns when its target is gone instead of touching freed memory.
#include <memory>
#include <string>

namespace Engine {

/// Shared between an object and the handles to it; flips to dead when the object is freed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  explicit Object(std::string name = {});
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Unique for the life of the process; never reused.
  int GetInstanceID() const { return instanceId_; }
  /// True once Destroy was asked for; the object is freed at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 protected:
  void MarkDestroyPending() { destroyPending_ = true; }
  friend class SceneModel;

 private:
  std::string name_;
  int instanceId_;
  bool destroyPending_ = false;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace Engine
