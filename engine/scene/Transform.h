#pragma once
// Transform: position, rotation and scale of a scene object relative to its parent, and the
// object's place in the hierarchy. World values are cached and recomputed only after a change
// above them.
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentBase.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  // Hierarchy
  Transform* Parent() const { return parent_; }
  /// Re-parents (null = top level of the scene). With worldPositionStays the world pose is
  /// kept and the local values change; otherwise the local values are kept. Refuses a cycle.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Root() const;
  bool IsChildOf(const Transform* ancestor) const;  ///< true for itself too
  /// Finds a descendant by a path of names separated by '/', e.g. "Panel/Button/Label".
  Transform* Find(std::string_view path) const;
  /// Depth-first search of the whole subtree (not itself) for the first object with this name.
  Transform* FindDeep(std::string_view name) const;
  /// "Root/Child/Grandchild" from the top of the scene.
  std::string HierarchyPath() const;

  // Local pose
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World pose
  Vector3 Position() const { return LocalToWorldMatrix().GetPosition(); }
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// World scale, ignoring any skew from rotated non-uniformly scaled parents.
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 Right() const { return Rotation() * Vector3::right(); }
  Vector3 Up() const { return Rotation() * Vector3::up(); }
  Vector3 Forward() const { return Rotation() * Vector3::forward(); }

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

  const Matrix4x4& LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
  Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return WorldToLocalMatrix().MultiplyVector(v); }

  /// Set whenever the pose of this transform or one above it changes; cleared by whoever reads it.
  bool HasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

  virtual bool IsRectTransform() const { return false; }

 protected:
  /// Called after the local position was set directly (rectangle transforms derive anchors from it).
  virtual void OnLocalPositionAssigned() {}
  /// Called after the parent changed (rectangle transforms re-derive their placement).
  virtual void OnParentAssigned(bool /*worldPositionStays*/) {}
  /// Marks this transform and everything under it as moved.
  void InvalidateWorld();
  void AssignLocalPosition(Vector3 p);

 private:
  friend class SceneModel;
  friend class SceneObject;

  /// The list this transform sits in: the parent's children or the scene's top level.
  std::vector<Transform*>& Siblings() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 world_;
  mutable bool worldDirty_ = true;
  bool hasChanged_ = true;
};

}  // namespace Engine
