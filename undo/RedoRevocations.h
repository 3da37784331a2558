#pragma once
// The records redo makes for placed objects of the main screen. The game's own records restore
// one aspect each (a Trans, a flip, a parent); redoing them must put back everything the undo
// touched, so these records capture the whole pose of the object — its parent, place among its
// siblings, world position and rotation, scale, and its picture child's scale, rotation and
// flip — and a destroyed object comes back through IDURedoServices.
//
// A placed object that undo destroyed and redo brought back is a new engine object with the
// same name; records that knew the old one find the new one by that name.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationItems.h"

/// The pose of a placed object that its undo records act on.
struct DUPlacedPose {
  Engine::Ref<Engine::Transform> parent;
  int siblingIndex = 0;
  Engine::Vector3 position;
  Engine::Quaternion rotation;
  Engine::Vector3 localScale{1, 1, 1};
  bool hasChild = false;
  Engine::Vector3 childScale{1, 1, 1};
  Engine::Quaternion childRotation;
  bool childFlipX = false;

  /// The pose of object now.
  static DUPlacedPose Of(Engine::Object& object);
  /// Puts object into this pose (a dead parent leaves the object where it is).
  void ApplyTo(Engine::Object& object) const;
};

/// Finds the live placed object a record means: its handle, or the object brought back under
/// its name after the handle's object was destroyed.
class DUPlacedLookup {
 public:
  /// Remembers that the object named name now lives in object (a placement was redone).
  static void Reborn(const std::string& name, Engine::Object* object);
  /// The live object for (handle, name), or null.
  static Engine::Object* Resolve(const Engine::Ref<Engine::Object>& handle, const std::string& name);
  /// Forgets every remembered object (when the histories are cleared).
  static void Forget();
};

/// Puts a placed object back into a captured pose; its inverse captures the pose again.
class DURedoPoseRevocation : public IDURevocation {
 public:
  DURedoPoseRevocation(Engine::Object& object, DUPlacedPose pose);
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
  Engine::Object* RevocationSubject() const override;
  bool StoresWhenUndone() const override { return true; }
  const DUPlacedPose& Pose() const { return pose_; }

 private:
  Engine::Ref<Engine::Object> object_;
  std::string name_;
  DUPlacedPose pose_;
};

/// Brings back a placed object that undo destroyed; its inverse destroys it again.
class DURedoPlacementRevocation : public IDURevocation {
 public:
  DURedoPlacementRevocation(std::string name, std::function<Engine::Object*()> recreate)
      : name_(std::move(name)), recreate_(std::move(recreate)) {}
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;
  Engine::Object* RevocationSubject() const override;

 private:
  std::string name_;
  std::function<Engine::Object*()> recreate_;
  Engine::Ref<Engine::Object> reborn_;
};

/// Undoes a redone placement: the object goes away through its own RevocationInit.
class DURedoRemovalRevocation : public IDURevocation {
 public:
  DURedoRemovalRevocation(Engine::Object* object, std::string name) : object_(object), name_(std::move(name)) {}
  void Execute() override;
  std::shared_ptr<IDURevocation> CaptureInverse() override;

 private:
  Engine::Ref<Engine::Object> object_;
  std::string name_;
};

/// The inverse shared by the records that change a placed object's pose (moves, turns, scales,
/// flips, removals): the object's whole pose now. Null when the item is gone or not an object.
std::shared_ptr<IDURevocation> CapturePlacedPose(IDUDraggableRevocationItem* item);
std::shared_ptr<IDURevocation> CapturePlacedPose(Engine::Object* object);
/// The inverse of undoing a placement: a way to bring the object back. Null without services.
std::shared_ptr<IDURevocation> CapturePlacement(Engine::Object* object);
